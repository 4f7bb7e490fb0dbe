#include "core/item.h"

#include "core/flag.h"
#include "core/lang.h"
#include "core/player.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"
#include "text/dialog.h"
#include "text/escape.h"

WYRD_REGISTER_OBJECT(item, ITEM_BASE);

namespace {

int inventory_flag(double slot) { return FLAG_STATIC_ITEM + static_cast<int>(slot); }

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

bool Item_IsValid(double object) {
    if (object != static_cast<int>(object) || !engine::ObjectRegistry::get().exists(static_cast<int>(object)))
        return false;
    int type = static_cast<int>(object);
    return type == ITEM_BASE || engine::ObjectRegistry::get().base_parent(type) == ITEM_BASE;
}

bool Item_IsSlotValid(double slot) { return slot >= 0 && slot < ITEM_SLOT_COUNT && slot == static_cast<int>(slot); }

double Item_Get(double slot) {
    if (!Item_IsSlotValid(slot)) return -1;
    return Flag_Get(FLAG_TYPE_STATIC, inventory_flag(slot), 0).number();
}

bool Item_Set(double slot, double item) {
    if (!Item_IsSlotValid(slot) || !(Item_IsValid(item) || item == -1)) return false;
    Flag_Set(FLAG_TYPE_STATIC, inventory_flag(slot), item);
    return Item_Update();
}

// Valid items slide to the front in order; anything else stays put unless an item moves over it.
bool Item_Update() {
    int write = 0;
    for (int slot = 0; slot < ITEM_SLOT_COUNT; ++slot) {
        double held = Item_Get(slot);
        if (!Item_IsValid(held)) continue;
        Flag_Set(FLAG_TYPE_STATIC, inventory_flag(slot), -1);
        Flag_Set(FLAG_TYPE_STATIC, inventory_flag(write++), held);
    }
    return true;
}

double Item_GetNumber() {
    int n = 0;
    for (int slot = 0; slot < ITEM_SLOT_COUNT; ++slot) n += Item_IsValid(Item_Get(slot));
    return n;
}

// An object that is no item is not stored; that is a refusal, so it answers 0.
bool Item_Add(double item) {
    if (!Item_IsValid(item) || Item_GetNumber() >= ITEM_SLOT_COUNT) return false;
    return Item_Set(Item_GetNumber(), item);
}

bool Item_Remove(double slot) {
    if (!Item_IsSlotValid(slot) || !Item_IsValid(Item_Get(slot))) return false;
    return Item_Set(slot, -1);
}

std::string Item_GetName(double object) {
    if (!Item_IsValid(object)) return "";
    engine::Instance* inst = engine::rt().create(static_cast<int>(object), 0, 0);
    std::string name = inst->field("_name").to_text();
    engine::rt().destroy(inst);
    return name;
}

bool Item_CallEvent(double object, double event, double slot) {
    if (!Item_IsValid(object) || !(Item_IsSlotValid(slot) || slot == -1)) return false;
    engine::Instance* inst = engine::rt().create(static_cast<int>(object), 0, 0);
    inst->set_field("_item_slot", slot);
    engine::rt().user_event(*inst, static_cast<int>(event));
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
WYRD_SCRIPT(Item_IsValid) { return Item_IsValid(a.number(0, -1)); }
WYRD_SCRIPT(Item_IsSlotValid) { return Item_IsSlotValid(a.number(0, -1)); }
WYRD_SCRIPT(Item_Get) { return Item_Get(a.number(0, -1)); }
WYRD_SCRIPT(Item_Set) { return Item_Set(a.number(0, -1), a.number(1, -2)); }
WYRD_SCRIPT(Item_Update) { return Item_Update(); }
WYRD_SCRIPT(Item_GetNumber) { return Item_GetNumber(); }
WYRD_SCRIPT(Item_Add) { return Item_Add(a.number(0, -1)); }
WYRD_SCRIPT(Item_Remove) { return Item_Remove(a.number(0, -1)); }
WYRD_SCRIPT(Item_GetName) { return Item_GetName(a.number(0, -1)); }
WYRD_SCRIPT(Item_CallEvent) { return Item_CallEvent(a.number(0, -1), a.number(1), a.number(2, -1)); }
WYRD_SCRIPT(Item_SetWeapon) { return Item_SetWeapon(a.number(0, -1)); }
WYRD_SCRIPT(Item_SetArmor) { return Item_SetArmor(a.number(0, -1)); }
WYRD_SCRIPT(Item_GetWeapon) { return Item_GetWeapon(); }
WYRD_SCRIPT(Item_GetArmor) { return Item_GetArmor(); }
WYRD_SCRIPT(Item_GetTextHeal) { return Item_GetTextHeal(a.number(0), a.number(1, 1) > 0.5); }
WYRD_SCRIPT(Item_GetTextEquip) { return Item_GetTextEquip(a.text(0)); }
WYRD_SCRIPT(Item_GetTextEat) { return Item_GetTextEat(a.text(0)); }
