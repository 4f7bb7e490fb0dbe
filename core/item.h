#pragma once
// The inventory (eight slots, always compacted to the front), the equipped
// weapon and armor, and the item objects whose user events use, describe and
// drop them.

#include <string>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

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

class item : public engine::Instance {
    WYRD_OBJECT(item, engine::Instance)
public:
    double _item_slot = -1;
    WYRD_FIELD(_item_slot);
    std::string _name = "Item";
    WYRD_FIELD(_name);
    std::string _name_short = "Item";
    WYRD_FIELD(_name_short);
    std::string _name_short_serious = "Item";
    WYRD_FIELD(_name_short_serious);
    double _price_buy = 0;
    WYRD_FIELD(_price_buy);
    double _price_sell = 0;
    WYRD_FIELD(_price_sell);
    std::string _shop_description = "[SHOP& DESC& HERE]";
    WYRD_FIELD(_shop_description);

    // Use and info end by destroying the instance; drop shows its message and empties the slot.
    void on_user(int event) override;
};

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
std::string Item_GetTextHeal(double heal, bool line = true);
std::string Item_GetTextEquip(const std::string& name);
std::string Item_GetTextEat(const std::string& name);
