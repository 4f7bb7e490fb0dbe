/*
 * Holds the table of upgrades and the panel that sells one and switches it on and off. What is
 * bought and what is equipped are two bit masks in the dynamic flags, shared by all items; each
 * item works on its own copy and reloads it at the end of every step. Event 0 turns the masks into
 * the item's own two bits once the shop has set its index, and after that the click path keeps
 * those bits up to date. Coins are checked and taken on the shop instance.
 */
#include "world/shopitem.h"

#include "assets/asset_ids.h"
#include "core/flag.h"
#include "core/globals.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"
#include "world/shop.h"
#include "world/shop_panel.h"

WYRD_REGISTER_OBJECT(shopitem, 1361);

// The index is the item's bit in the saved masks: two entries with the same one would share a
// purchase, and renumbering would change what an existing save owns. The places run from -600 to
// 900, so some items start off the left edge and come in as the row scrolls.
const std::array<ShopItemDef, SHOP_ITEM_COUNT> kShopItems = {{
    {SHOP_ITEM_FURSUIT,
     260,
     300,
     "兽装",
     "Fursuit",
     {"让你变成福瑞！11", "不知道为什么，柏瓦克的攻击力降低了！"},
     {"Make you become furry!11", "idk why but Borvak ATK down!"}},
    {SHOP_ITEM_INDULGENTIA,
     333,
     600,
     "赎罪券",
     "Indulgentia",
     {"你感到你的罪恶从背上滑下去了...", "受到的KR伤害大大降低！"},
     {"Your sins are slipping off your back...", "your KR down!"}},
    {SHOP_ITEM_RAGE_OF_DUST,
     114,
     -300,
     "卡其脱离太",
     "Rage of Dust",
     {"来自火星的神秘力量", "你在主世界可以按空格跑步！"},
     {"mysterious power from Mars", "you can press space to run in Overworld!"}},
    {SHOP_ITEM_TAIL,
     999,
     0,
     "温德雷的尾巴",
     "Wendrake tail",
     {"为什么我要卖这个？？", "买了之后可以与尾巴进行互动（？？）"},
     {"why would I sell this??",
      "you can interact with the tail!!(?"
      "?)"}},
    {SHOP_ITEM_ADRENALINE,
     777,
     900,
     "肾上腺素",
     "adrenaline",
     {"瞬间就可以让你燃起来！", "战斗中按Q使用可恢复所有HP(最多五次)"},
     {"make you back to life instantly", "Press Q to heal in battle(no more than 5 times)"}},
    {SHOP_ITEM_MUSIC_SELECTOR,
     100,
     -600,
     "背景音乐选择器",
     "Music selector",
     {"你可以选择不同的背景音乐了！", "装备后获得新的背景音乐"},
     {"You can choose a different bgm!", "new bgm when equipped"}},
}};

namespace {

constexpr double kPanelScaleX = 16, kPanelScaleY = 7;

// Gives 1 or 0. For mask 5, binary 101, index 0 gives 1, index 1 gives 0 and index 2 gives 1.
double bit_of(double mask, double index) {
    return static_cast<double>((static_cast<long long>(mask) >> static_cast<int>(index)) & 1);
}

double flag_of(int slot) {
    return Flag_GetShopMask(slot);
}

shop* the_shop() {
    return static_cast<shop*>(engine::rt().nth(shop::type_number(), 0));
}

bool in_english() {
    return global().language == LANGUAGE_ENGLISH;
}

}  // namespace

void shopitem::on_create() {
    sprite_index = spr_shop_panel;
    image_xscale = kPanelScaleX;
    image_yscale = kPanelScaleY;
    image_speed = 0;
    read_masks();
}

void shopitem::read_masks() {
    buy = flag_of(FLAG_DYNAMIC_SHOP_BOUGHT);
    equip = flag_of(FLAG_DYNAMIC_SHOP_EQUIPPED);
}

void shopitem::on_user(int event) {
    if (event != 0) return;
    is_bought = bit_of(buy, itemindex);
    is_equipped = bit_of(equip, itemindex);
}

void shopitem::on_step() {
    const bool hovered = ShopPanel_IsHovered(*this);
    image_blend = hovered ? SHOP_COLOR_YELLOW : SHOP_COLOR_WHITE;
    col = hovered ? 1 : 0;
    if (hovered && ShopPanel_IsClicked()) click();
    // A click stores the whole mask, not one bit, so this copy has to take in what the other items
    // wrote or their bits would be lost.
    read_masks();
}

// Buying needs more coins than the price: with exactly the price the click is refused.
void shopitem::click() {
    shop* keeper = the_shop();
    if (is_bought == 0 && keeper && keeper->coin > itemvalue) pay();
    // pay sets is_bought, so this test passes in the same click and a new purchase is equipped at
    // once. With 300 coins, the item priced 260 leaves 40.
    if (is_bought == 1) toggle_equipped();
}

// Called only with a keeper present and the item not yet bought. The bit is added, not OR-ed, so a
// second call would carry into the next item's bit.
void shopitem::pay() {
    shop& keeper = *the_shop();
    is_bought = 1;
    buy += 1 << static_cast<int>(itemindex);
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_SHOP_BOUGHT, buy);
    keeper.coin -= itemvalue;
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN, keeper.coin);
    Flag_Save(FLAG_TYPE_DYNAMIC);
    engine::audio::play_sound(snd_buyitem, 0, false);
}

void shopitem::toggle_equipped() {
    const double bit = 1 << static_cast<int>(itemindex);
    // Adding and subtracting work only while is_equipped agrees with the mask. For index 2 the bit
    // is 4: mask 1 becomes 5, and the next click makes it 1 again.
    equip += is_equipped == 1 ? -bit : bit;
    is_equipped = 1 - is_equipped;
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_SHOP_EQUIPPED, equip);
    Flag_Save(FLAG_TYPE_DYNAMIC);
    engine::audio::play_sound(snd_item_equip, 0, false);
}

// An owned item that is not hovered shows no lines, and an unowned one shows just its name.
// Hovering, taken from col as on_step left it, gives the name, two texts and then the price or the
// equipped state.
std::vector<ShopLine> shopitem::shown_lines() const {
    const bool chinese = !in_english();
    const auto& text = chinese ? itemtext : itemtextE;
    std::vector<ShopLine> lines;
    if (is_bought == 0 || col == 1) lines.push_back({-30, chinese ? itemname : itemnameE});
    if (col != 1) return lines;
    lines.push_back({-5, text[0]});
    lines.push_back({10, text[1]});
    std::string last;
    if (is_bought == 0)
        last = engine::format_number(itemvalue) + " WN";
    else if (is_equipped == 1)
        last = chinese ? "已装备" : "EQUIPPED";
    else
        last = chinese ? "未装备" : "UNEQUIPPED";
    lines.push_back({25, last});
    return lines;
}

void shopitem::on_draw() {
    ShopPanel_Draw(*this);
    ShopPanel_DrawLines(*this, shown_lines(), !in_english());
}
