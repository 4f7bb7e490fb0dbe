/*
 * Runs the shop screen. Creation copies the coin count out of the flags and builds the pointer,
 * the floor, the controls and the tail; each step scrolls a row if the pointer is at a side, and
 * each draw paints the shopkeeper and the coins. The coin field is the working copy: shopitem
 * checks it, lowers it on a purchase and writes it back to the flags. A row has no position of its
 * own, since scrolling shifts its instances and one counter per row tells when to stop.
 */
#include "world/shop.h"

#include <cmath>

#include "assets/asset_ids.h"
#include "core/flag.h"
#include "core/touch_controls.h"
#include "engine/gfx/draw.h"
#include "engine/input/input.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "world/quit_button.h"
#include "world/shopitem.h"
#include "world/wen_dialog.h"
#include "world/wentail.h"

WYRD_REGISTER_OBJECT(shop, 1360);

namespace {

namespace gfx = engine::gfx;

constexpr double kDepth = -1100, kControlDepth = -1;
constexpr double kGroundY = 340, kQuitX = 100, kQuitY = 420, kTailX = 100, kTailY = 260;
constexpr double kCoinX = 540, kCoinY = 420, kCoinIconX = 560;
constexpr double kScale = 2;
// Zones of the pointer that scroll a row: left or right of these, above the first line for the
// upgrades, between the two lines for the topics.
constexpr double kZoneLeft = 150, kZoneRight = 490, kZoneItems = 200, kZoneTopics = 400;

// Every instance of a row moves `dx` while its counter is within the limit; the counter runs
// on regardless, so a row held at its end only turns back once the counter has come back.
template <class T>
void scroll(double& counter, double limit, double dx) {
    // The limit is tested before the move. With 800 and steps of 6, the last move is made at 798
    // and takes the counter to 804, so a row gets 134 moves, or 804 pixels, from its start.
    if (std::fabs(counter) < limit) engine::rt().with<T>([dx](T& control) { control.x += dx; });
    counter -= dx;
}

}  // namespace

void shop::on_create() {
    depth = kDepth;
    // ShopPanel_IsHovered looks for an overlap with this instance; without it no panel would light
    // up or take a click.
    engine::rt().create<mouse>(engine::input::mouse_room_x(), engine::input::mouse_room_y());
    coin = Flag_Get(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN, 0).number();
    favor = Flag_Get(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_FAVOR, 0).number();
    engine::rt().create<ground>(0, kGroundY);
    xss = 100;
    ys = y + 90;
    engine::rt().create_at_depth<quit_button>(kQuitX, kQuitY, kControlDepth);
    lay_out_upgrades();
    lay_out_topics();
    engine::rt().create_at_depth<obj_wentail_start>(kTailX, kTailY, kDepth);
}

void shop::lay_out_upgrades() {
    for (const ShopItemDef& def : kShopItems) {
        auto* item = engine::rt().create_at_depth<shopitem>(def.x, SHOP_ITEM_ROW_Y, kControlDepth);
        item->itemname = def.name;
        item->itemnameE = def.name_english;
        item->itemtext = {def.text[0], def.text[1]};
        item->itemtextE = {def.text_english[0], def.text_english[1]};
        item->itemindex = def.index;
        item->itemvalue = def.price;
        // Event 0 picks the item's bits by itemindex, so it must come after the index is set. When
        // the item was created it could load the masks but did not know its bit yet.
        engine::rt().user_event(*item, 0);
    }
}

// The greeting is the one for the hour the shop opens.
void shop::lay_out_topics() {
    for (const WenTopic& t : WenDialog_Topics(engine::current_hour())) {
        auto* topic =
            engine::rt().create_at_depth<wen_dialog>(t.x, SHOP_TOPIC_ROW_Y, kControlDepth);
        topic->title = t.title;
        topic->dialog = t.dialog;
        topic->is_choice = t.is_choice ? 1 : 0;
        topic->choice_text = t.answers;
        topic->color = t.color;
    }
}

void shop::on_step() {
    scroll_rows(engine::input::mouse_room_x(), engine::input::mouse_room_y());
}

void shop::scroll_rows(double px, double py) {
    const bool left = px<kZoneLeft, right = px> kZoneRight;
    // Left and right cannot both hold, and between 150 and 490 neither does. A pointer at (100,
    // 150) moves the upgrades 6 to the right, one at (500, 300) moves the topics 6 to the left,
    // and a height of exactly 200 moves nothing.
    if (py < kZoneItems) {
        if (left) scroll<shopitem>(offset1, offsetmax1, SHOP_SCROLL_STEP);
        if (right) scroll<shopitem>(offset1, offsetmax1, -SHOP_SCROLL_STEP);
    } else if (py > kZoneItems && py < kZoneTopics) {
        if (left) scroll<wen_dialog>(offset2, offsetmax2, SHOP_SCROLL_STEP);
        if (right) scroll<wen_dialog>(offset2, offsetmax2, -SHOP_SCROLL_STEP);
    }
}

void shop::on_draw() {
    // on_create stored ys with y added, so base is 90 wherever the instance stands. That puts the
    // legs at 315, the body at 235 and the head at 175, before any bobbing.
    const double s = siner, base = ys - y;
    const double sway = 2 * std::sin(s / 10), bob = 1.4 * std::cos(s / 5);
    gfx::draw_sprite_ext(wenpants, legs, xss, base + 225, kScale, kScale, 0, gfx::kWhite, 1);
    gfx::draw_sprite_ext(wenbody, body, xss + sway, base + 145 + bob, kScale, kScale, 0,
                         gfx::kWhite, 1);
    gfx::draw_sprite_ext(wenface, head, xss + sway + 0.1 * std::cos(s / 10),
                         base + 85 + bob + 0.1 * std::sin(s / 5), kScale, kScale, 0, gfx::kWhite,
                         1);
    // While moving is 0 the phase stands still: at siner 0 the sway is 0 and the bob stays at 1.4.
    if (moving == 1) siner += 1;
    gfx::set_font(font_mars_needs_cunnilingus);
    gfx::set_halign(gfx::HAlign::Right);
    gfx::set_valign(gfx::VAlign::Top);
    gfx::set_color(gfx::kWhite);
    // Right-aligned, so a longer number grows to the left, away from the coin icon.
    gfx::draw_text(kCoinX, kCoinY, engine::format_number(coin));
    gfx::set_halign(gfx::HAlign::Left);
    gfx::draw_sprite(wencoin, 0, kCoinIconX, kCoinY);
}
