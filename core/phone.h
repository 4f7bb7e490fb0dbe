#pragma once
// The phone book (eight contacts, compacted like the inventory) and the two
// storage boxes of ten item slots each. The phone objects, whose call shows a
// text, live in text/phone.h.

#include <string>

constexpr int PHONE_SLOT_COUNT = 8;
constexpr int PHONE_EVENT_CALL = 0;
constexpr int PHONE_BASE = 221;
constexpr int BOX_COUNT = 2;
constexpr int BOX_SLOT_COUNT = 10;

bool Phone_IsValid(double object);
bool Phone_IsSlotValid(double slot);
double Phone_Get(double slot);
bool Phone_Set(double slot, double phone);
bool Phone_Update();
double Phone_GetNumber();
std::string Phone_GetName(double phone);
bool Phone_Add(double phone);
bool Phone_Remove(double slot);
bool Phone_CallEvent(double phone, double event, double slot = -1);

bool Box_IsBoxSlotValid(double box);
bool Box_IsSlotValid(double slot);
double Box_Get(double box, double slot);
bool Box_Set(double box, double slot, double item);
bool Box_Update();
double Box_GetNumber(double box);
bool Box_Add(double box, double item);
bool Box_Remove(double box, double slot);
