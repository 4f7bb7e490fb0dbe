#pragma once
// An upgrade on the shop's top row. A click buys it when the shop holds more coins than its
// price, which equips it at once; every later click takes it off or puts it on again. Coins and
// both bit masks are on disk after every change.

#include <array>
#include <string>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"
#include "world/shop_panel.h"

inline constexpr int SHOP_ITEM_COUNT = 6;
inline constexpr double SHOP_ITEM_DEFAULT_PRICE = 750;

class shopitem : public engine::Instance {
    WYRD_OBJECT(shopitem, engine::Instance)
public:
    std::string itemname, itemnameE;
    WYRD_FIELD(itemname);
    WYRD_FIELD(itemnameE);
    std::array<std::string, 2> itemtext, itemtextE;  // the joke, then the effect
    WYRD_FIELD(itemtext);
    WYRD_FIELD(itemtextE);
    double itemindex = 0;  // its bit in the bought and equipped masks
    WYRD_FIELD(itemindex);
    double itemvalue = SHOP_ITEM_DEFAULT_PRICE;
    WYRD_FIELD(itemvalue);
    double col = 0;
    WYRD_FIELD(col);
    double buy = 0, equip = 0;  // the two masks as the flags hold them
    WYRD_FIELD(buy);
    WYRD_FIELD(equip);
    double is_bought = 0, is_equipped = 0;
    WYRD_FIELD(is_bought);
    WYRD_FIELD(is_equipped);
    double debug_ = 1;
    WYRD_FIELD(debug_);

    void on_create() override;
    void on_user(int event) override;  // 0: reads its two bits
    void on_step() override;
    void on_draw() override;
    // The lines the panel shows now, by hover and by what is bought and worn.
    std::vector<ShopLine> shown_lines() const;

private:
    void read_masks();
    void click();
    void pay();
    void toggle_equipped();
};

// The six upgrades as the shop lays them out: bit, price, where it stands, and its texts.
struct ShopItemDef {
    int index;
    double price;
    double x;
    const char* name;
    const char* name_english;
    std::array<const char*, 2> text, text_english;
};
extern const std::array<ShopItemDef, SHOP_ITEM_COUNT> kShopItems;
