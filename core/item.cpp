#include "core/item.h"

#include "core/flag.h"
#include "core/lang.h"
#include "core/player.h"
#include "core/slot_list.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"
#include "text/dialog.h"
#include "text/escape.h"

WYRD_REGISTER_OBJECT(item, ITEM_BASE);

namespace {

std::string define_item(const std::string& name) { return Text_DefineText("ITEM", name); }

}  // namespace

void item::on_user(int event) {
    if (event == ITEM_EVENT_DROP) {
        long long r = engine::rng().irandom(18);
        int message = r > 3 ? 0 : static_cast<int>(r) + 1;
        Dialog_Add(define_item(_name) + Lang_GetString("item.drop." + std::to_string(message)));
        Dialog_Start();
        Item_Remove(_item_slot);
    }
    engine::rt().destroy(this);
}

bool Item_IsValid(double object) { return Object_IsInFamily(object, ITEM_BASE); }

namespace {
const SlotList kInventory{FLAG_STATIC_ITEM, ITEM_SLOT_COUNT, Item_IsValid};
}

bool Item_IsSlotValid(double slot) { return kInventory.slot_ok(slot); }
double Item_Get(double slot) { return kInventory.get(slot); }
bool Item_Set(double slot, double item) { return kInventory.set(slot, item); }

bool Item_Update() {
    kInventory.compact();
    return true;
}

double Item_GetNumber() { return kInventory.number(); }
// An object that is no item is not stored; that is a refusal, so it answers 0.
bool Item_Add(double item) { return kInventory.add(item); }
bool Item_Remove(double slot) { return kInventory.remove(slot); }

std::string Item_GetName(double object) { return Item_IsValid(object) ? Object_TemporaryName(object) : ""; }

bool Item_CallEvent(double object, double event, double slot) {
    if (!Item_IsValid(object) || !(Item_IsSlotValid(slot) || slot == -1)) return false;
    Object_TemporaryEvent(object, "_item_slot", slot, event);
    return true;
}

bool Item_SetWeapon(double object) {
    return Item_IsValid(object) && Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_WEAPON, object);
}

bool Item_SetArmor(double object) {
    return Item_IsValid(object) && Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_ARMOR, object);
}

double Item_GetWeapon() { return Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_WEAPON, 0).number(); }
double Item_GetArmor() { return Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_ARMOR, 0).number(); }

std::string Item_GetTextHeal(double heal, bool line) {
    std::string key = Player_GetHp() >= Player_GetHpMax() ? "item.heal.all" : "item.heal.part";
    return std::string(line ? "&" : "") + Text_DefineNumber("HP", heal) + Lang_GetString(key);
}

std::string Item_GetTextEquip(const std::string& name) { return define_item(name) + Lang_GetString("item.equip"); }
std::string Item_GetTextEat(const std::string& name) { return define_item(name) + Lang_GetString("item.eat"); }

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
WYRD_EXPORT(Item_GetTextHeal, 0, 1);
WYRD_EXPORT(Item_GetTextEquip);
WYRD_EXPORT(Item_GetTextEat);
