/*
 * Keeps the inventory and the equipped weapon and armor in static flags, with no copy of its own.
 * The slot functions pass their work to one SlotList, which is given Item_IsValid as its test for
 * what may be stored. Equipping and item events apply the same test themselves.
 */
#include "core/item.h"

#include "core/flag.h"
#include "core/slot_list.h"
#include "engine/runtime/scripts.h"

bool Item_IsValid(double object) {
    return Object_IsInFamily(object, ITEM_BASE);
}

namespace {
const SlotList kInventory{FLAG_STATIC_ITEM, ITEM_SLOT_COUNT, Item_IsValid};
}

bool Item_IsSlotValid(double slot) {
    return kInventory.slot_ok(slot);
}
double Item_Get(double slot) {
    return kInventory.get(slot);
}
bool Item_Set(double slot, double item) {
    return kInventory.set(slot, item);
}

bool Item_Update() {
    kInventory.compact();
    return true;
}

double Item_GetNumber() {
    return kInventory.number();
}
// An object that is no item is not stored; that is a refusal, so it answers 0.
bool Item_Add(double item) {
    return kInventory.add(item);
}
bool Item_Remove(double slot) {
    return kInventory.remove(slot);
}

std::string Item_GetName(double object) {
    return Item_IsValid(object) ? Object_TemporaryName(object) : "";
}

bool Item_CallEvent(double object, double event, double slot) {
    // Slot -1, the default, is let through beside the real slots, for an event on an item that is
    // in no slot.
    if (!Item_IsValid(object) || !(Item_IsSlotValid(slot) || slot == -1)) return false;
    Object_TemporaryEvent(object, "_item_slot", slot, event);
    return true;
}

bool Item_SetWeapon(double object) {
    // A number that is no item stops at the first test, so the flag is not written and the weapon
    // equipped before stays.
    return Item_IsValid(object) && Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_WEAPON, object);
}

bool Item_SetArmor(double object) {
    return Item_IsValid(object) && Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_ARMOR, object);
}

double Item_GetWeapon() {
    // The 0 is the fallback for a flag that holds nothing yet.
    return Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_WEAPON, 0).number();
}
double Item_GetArmor() {
    return Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_ARMOR, 0).number();
}

// ---- by name ----
WYRD_EXPORT(Item_IsValid, -1);
WYRD_EXPORT(Item_IsSlotValid, -1);
WYRD_EXPORT(Item_Get, -1);
WYRD_EXPORT(Item_Set, -1, -2);
WYRD_EXPORT(Item_Update);
WYRD_EXPORT(Item_GetNumber);
WYRD_EXPORT(Item_Add, -1);
WYRD_EXPORT(Item_Remove, -1);
WYRD_EXPORT(Item_GetName, -1);
WYRD_EXPORT(Item_CallEvent, -1, 0, -1);
WYRD_EXPORT(Item_SetWeapon, -1);
WYRD_EXPORT(Item_SetArmor, -1);
WYRD_EXPORT(Item_GetWeapon);
WYRD_EXPORT(Item_GetArmor);
