/*
 * Shows the place in the inventory beside the ITEM menu, reading the item count, the choice and
 * the window's first line afresh at each draw. A repeating alarm restarts the arrows' bob. The
 * object removes itself when another menu opens, and open_items makes a new one.
 */
#include "battle/battle_menu_item_scrollbar.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/battle_board.h"
#include "core/anim.h"
#include "core/item.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(battle_menu_item_scrollbar, 1224);

namespace {

constexpr double kBobEvery = 60, kBobFrames = 25, kBobReach = 5;
constexpr double kDotSpacing = 10, kShownLines = 3;

}  // namespace

void battle_menu_item_scrollbar::on_create() {
    depth = DEPTH_BATTLE_TEXT;
    battle_board* board = Battle_GetBoard();
    x = (board ? board->x + board->right : BOARD_X + BOARD_RIGHT) - 16;
    y = board ? board->y : BOARD_Y;
    _arrow = 0;
    alarm[0] = 1;
}

void battle_menu_item_scrollbar::on_alarm(int n) {
    if (n != 0) return;
    const double self = static_cast<double>(id());
    // The last bob is cleared before the next starts from 0; each takes 25 of the 60 frames
    // between alarms.
    Anim_Destroy(self, "_arrow");
    Anim_Create(self, "_arrow", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, kBobReach, kBobFrames);
    alarm[0] = kBobEvery;
}

void battle_menu_item_scrollbar::on_step() {
    if (Battle_GetMenu() != BATTLE_MENU_ITEM) engine::rt().destroy(this);
}

// The dots are centred on the box's middle line, the arrows just past the first and last.
void battle_menu_item_scrollbar::on_draw() {
    namespace gfx = engine::gfx;
    const double items = Item_GetNumber();
    // Five items put the first dot at y - 20 and the last at y + 20; four run from y - 20 to y +
    // 10.
    const double top = y - kDotSpacing * std::floor(items / 2);
    const double chosen = Battle_GetMenuChoiceItem();
    const int dot = engine::sprite_number("spr_battle_menu_item_scrollbar_dot");
    for (int i = 0; i < items; ++i)
        gfx::draw_sprite(dot, i == chosen ? 1 : 0, x, top + kDotSpacing * i);
    if (items <= kShownLines) return;
    const battle* b = the_battle();
    const double first = b ? b->_menu_choice_item_first : 0;
    const int arrow = engine::sprite_number("spr_battle_menu_item_scrollbar_arrow");
    if (first != 0) gfx::draw_sprite(arrow, 0, x, top - kDotSpacing - _arrow);
    // With five items the last window starts at 2, where the lower arrow goes away.
    if (first != items - kShownLines)
        gfx::draw_sprite_ext(arrow, 0, x, top + kDotSpacing * items + _arrow, 1, -1, 0, gfx::kWhite,
                             1);
}
