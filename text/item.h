#pragma once
// The item objects: the base of every item and the texts they show. Using, describing and
// dropping an item shows a text in the dialog box, so the objects stand on the text layer; the
// inventory they fill, kept by object number in the flags, is core/item.h.

#include <string>

#include "core/item.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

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

std::string Item_GetTextHeal(double heal, bool line = true);
std::string Item_GetTextEquip(const std::string& name);
std::string Item_GetTextEat(const std::string& name);
