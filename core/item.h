#pragma once
// The inventory (eight slots, always compacted to the front) and the equipped
// weapon and armor, kept by item object number. The item objects, whose user
// events use, describe and drop them, show texts and so live in text/item.h;
// they answer the events and fields told here.

#include <string>

constexpr int ITEM_SLOT_COUNT = 8;
constexpr int ITEM_EVENT_USE = 0;
constexpr int ITEM_EVENT_INFO = 1;
constexpr int ITEM_EVENT_DROP = 2;

// Item object numbers that save files and the new game use.
constexpr int ITEM_BASE = 212;
constexpr int ITEM_START_WEAPON = 213;  // item_toy_knife
constexpr int ITEM_START_ARMOR = 214;   // item_furry, the faded ribbon
constexpr int ITEM_LHERO = 57;
constexpr int ITEM_I_NOODLES = 61;
constexpr int ITEM_BANDAGE = 85;  // item_bloodofjojo
constexpr int ITEM_SNOWPIE = 135;
constexpr int ITEM_STEAK = 143;
constexpr int ITEM_PIE = 145;

bool Item_IsValid(double object);
bool Item_IsSlotValid(double slot);
double Item_Get(double slot);
bool Item_Set(double slot, double item);
bool Item_Update();
double Item_GetNumber();
bool Item_Add(double item);
bool Item_Remove(double slot);
std::string Item_GetName(double item);
bool Item_CallEvent(double item, double event, double slot = -1);
bool Item_SetWeapon(double item);
bool Item_SetArmor(double item);
double Item_GetWeapon();
double Item_GetArmor();
