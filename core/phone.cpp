/*
 * Serves the phone book and the storage boxes as thin views over the static flags: nothing is held
 * here, so saving those flags saves both. Phone calls share one constant SlotList, while box calls
 * check the box number and then build a list for that box. SlotList does the slot checks, the
 * storing and the compacting. The exports at the end make the same functions callable by name.
 */
#include "core/phone.h"

#include "core/flag.h"
#include "core/item.h"
#include "core/slot_list.h"
#include "engine/runtime/scripts.h"

namespace {

const SlotList kPhones{FLAG_STATIC_PHONE, PHONE_SLOT_COUNT, Phone_IsValid};

// Box 1 starts ten flags after box 0, so its slot 3 is FLAG_STATIC_BOX + 13. The stride must not
// be smaller than BOX_SLOT_COUNT, or the boxes would overlap. The cast expects a box number that
// was already checked.
SlotList box_list(double box) {
    return {FLAG_STATIC_BOX + 10 * static_cast<int>(box), BOX_SLOT_COUNT, Item_IsValid};
}

}  // namespace

// ---- phone book ----

bool Phone_IsValid(double object) {
    return Object_IsInFamily(object, PHONE_BASE);
}
bool Phone_IsSlotValid(double slot) {
    return kPhones.slot_ok(slot);
}
double Phone_Get(double slot) {
    return kPhones.get(slot);
}
bool Phone_Set(double slot, double contact) {
    return kPhones.set(slot, contact);
}

bool Phone_Update() {
    kPhones.compact();
    return true;
}

double Phone_GetNumber() {
    return kPhones.number();
}

// The check comes first because the helper turns the number into an object without testing it.
std::string Phone_GetName(double contact) {
    return Phone_IsValid(contact) ? Object_TemporaryName(contact) : "";
}

// An object that is no phone is not stored; that is a refusal, so it answers 0.
bool Phone_Add(double contact) {
    return kPhones.add(contact);
}
bool Phone_Remove(double slot) {
    return kPhones.remove(slot);
}

// A slot of -1 means a call that belongs to no slot. The contact is not compared with what the
// slot holds.
bool Phone_CallEvent(double contact, double event, double slot) {
    if (!Phone_IsValid(contact) || !(Phone_IsSlotValid(slot) || slot == -1)) return false;
    Object_TemporaryEvent(contact, "_phone_slot", slot, event);
    return true;
}

// ---- storage boxes ----

bool Box_IsBoxSlotValid(double box) {
    // The range is tested before the cast, so NaN and huge values never reach it; 0.5 fails the
    // last test.
    return box >= 0 && box < BOX_COUNT && box == static_cast<int>(box);
}
bool Box_IsSlotValid(double slot) {
    // Both boxes have the same number of slots, so box 0 answers for either.
    return box_list(0).slot_ok(slot);
}
double Box_Get(double box, double slot) {
    // A bad box reads as -1, the same answer as an emptied slot.
    return Box_IsBoxSlotValid(box) ? box_list(box).get(slot) : -1;
}
bool Box_Set(double box, double slot, double item) {
    return Box_IsBoxSlotValid(box) && box_list(box).set(slot, item);
}

bool Box_Update() {
    for (int box = 0; box < BOX_COUNT; ++box) box_list(box).compact();
    return true;
}

double Box_GetNumber(double box) {
    return Box_IsBoxSlotValid(box) ? box_list(box).number() : 0;
}
bool Box_Add(double box, double item) {
    return Box_IsBoxSlotValid(box) && box_list(box).add(item);
}
bool Box_Remove(double box, double slot) {
    return Box_IsBoxSlotValid(box) && box_list(box).remove(slot);
}

// ---- by name ----
WYRD_EXPORT(Phone_IsValid, -1);
WYRD_EXPORT(Phone_IsSlotValid, -1);
WYRD_EXPORT(Phone_Get, -1);
WYRD_EXPORT(Phone_Set, -1, -2);
WYRD_EXPORT(Phone_Update);
WYRD_EXPORT(Phone_GetNumber);
WYRD_EXPORT(Phone_GetName, -1);
WYRD_EXPORT(Phone_Add, -1);
WYRD_EXPORT(Phone_Remove, -1);
WYRD_EXPORT(Phone_CallEvent, -1, 0, -1);
WYRD_EXPORT(Box_IsBoxSlotValid, -1);
WYRD_EXPORT(Box_IsSlotValid, -1);
WYRD_EXPORT(Box_Get, -1, -1);
WYRD_EXPORT(Box_Set, -1, -1, -2);
WYRD_EXPORT(Box_Update);
WYRD_EXPORT(Box_GetNumber, -1);
WYRD_EXPORT(Box_Add, -1, -1);
WYRD_EXPORT(Box_Remove, -1, -1);
