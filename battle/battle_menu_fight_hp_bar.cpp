/*
 * Draws one enemy's HP bar to the right of the target list's text, level with that enemy's row.
 * The row is looked up again at each draw, and nothing shows while the list's typer or the row is
 * missing. The bar removes itself once the menu is no longer the target list.
 */
#include "battle/battle_menu_fight_hp_bar.h"

#include "battle/battle.h"
#include "battle/battle_board.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"
#include "text/text_typer.h"

WYRD_REGISTER_OBJECT(battle_menu_fight_hp_bar, 196);

namespace gfx = engine::gfx;

namespace {

constexpr double kBarHeight = 17, kRowHeight = 32;
constexpr double kAfterText = 32, kBelowBoxTop = 25;

text_typer* list_typer() {
    battle* b = the_battle();
    if (!b) return nullptr;
    return static_cast<text_typer*>(
        engine::rt().find(static_cast<engine::InstanceId>(b->_dialog[0])));
}

}  // namespace

void battle_menu_fight_hp_bar::on_create() {
    depth = DEPTH_BATTLE_TEXT;
}

void battle_menu_fight_hp_bar::on_step() {
    if (Battle_GetMenu() != BATTLE_MENU_FIGHT_ENEMY) engine::rt().destroy(this);
}

// With no HP scale there is nothing to share the width out by, so the bar shows empty.
void battle_menu_fight_hp_bar::on_draw() {
    const text_typer* list = list_typer();
    const double row = Battle_ConvertEnemySlotToMenuChoiceEnemy(enemy_slot);
    if (!list || row < 0) return;
    battle_board* board = Battle_GetBoard();
    const double left = list->x + list->width + kAfterText;
    // Row 0 starts 25 px below the box's top edge and row 2 at 25 + 64 = 89 px.
    const double top =
        (board ? board->y - board->up : BOARD_Y - BOARD_UP) + kBelowBoxTop + kRowHeight * row;
    gfx::set_alpha(1);
    gfx::set_color(gfx::make_color(255, 0, 0));
    gfx::draw_rectangle(left, top, left + width, top + kBarHeight, false);
    if (hp_max > 0 && hp > 0) {
        gfx::set_color(gfx::make_color(0, 255, 0));
        // A width of 101 with 5 of 20 HP gives 25.25 px of green over the red.
        gfx::draw_rectangle(left, top, left + width / hp_max * hp, top + kBarHeight, false);
    }
    gfx::set_color(gfx::kWhite);
}
