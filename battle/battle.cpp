/*
 * Runs a battle from the start of its room until the result text has gone. on_create copies the
 * encounter's settings into fields, and on_room_start then uses them to fill the enemy slots,
 * build the scene and enter the menu state. After that on_step offers every block its turn. The
 * blocks written here return at once unless `_state` is theirs, then wait for a typer, a board
 * move or a frame count before moving the battle on.
 */
#include "battle/battle.h"

#include "battle/battle_board.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_enemy.h"
#include "battle/battle_fader.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_util.h"
#include "battle/encounter.h"
#include "core/bgm.h"
#include "core/console.h"
#include "core/flag.h"
#include "engine/assets/assets.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"

WYRD_REGISTER_OBJECT(battle, 1200);

namespace {

// The status line and the command buttons are the menus' own objects; the battle places them.
void create_named(const char* object, double x, double y) {
    int number = battle_util::object_named(object);
    // A negative number creates nothing, and the rest of the scene is still built.
    if (number >= 0) engine::rt().create(number, x, y);
}

double encounter_id() {
    return Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_ENCOUNTER, 0).number();
}

// A slot is empty when the id it holds finds no instance, so a destroyed typer frees its slot
// without anyone resetting `_dialog`.
bool text_slot_empty(const battle& b, int slot) {
    return !engine::rt().find(
        static_cast<engine::InstanceId>(b._dialog[static_cast<size_t>(slot)]));
}

}  // namespace

battle* the_battle() {
    if (!engine::has_runtime()) return nullptr;
    return static_cast<battle*>(engine::rt().nth(battle::type_number(), 0));
}

void battle::on_create() {
    double id = encounter_id();
    for (int slot = 0; slot < BATTLE_ENEMY_SLOT_COUNT; ++slot)
        _enemy_object[static_cast<size_t>(slot)] = Encounter_GetEnemy(id, slot);
    _menu_mercy_flee_enabled = Encounter_IsMenuMercyFleeEnabled(id) ? 1 : 0;
    _menu_dialog = Encounter_GetMenuDialog(id);
}

void battle::build_scene() {
    engine::rt().create<battle_fader>(0, 0);
    engine::rt().create<battle_board>(0, 0);
    create_named("battle_ui", 0, 0);
    const struct {
        const char* object;
        double x;
    } buttons[] = {{"battle_button_fight", 32},
                   {"battle_button_act", 185},
                   {"battle_button_item", 345},
                   {"battle_button_mercy", 500}};
    for (const auto& b : buttons) create_named(b.object, b.x, 432);
    Battle_SetSoul(battle_soul_red::type_number());
}

void battle::on_room_start() {
    build_scene();
    double music = Encounter_GetBGM(encounter_id());
    if (engine::Assets::get().sound(static_cast<int>(music))) BGM_Play(BGM_SLOT_BATTLE, music);
    for (int slot = 0; slot < BATTLE_ENEMY_SLOT_COUNT; ++slot)
        Battle_SetEnemy(_enemy_object[static_cast<size_t>(slot)], slot);
    // The menu is set as the next state before the enemies' start event but entered only after it,
    // so that event comes ahead of the move.
    Battle_SetNextState(BATTLE_STATE_MENU);
    Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_BATTLE_START);
    Battle_GotoNextState();
    Console_OutputLine("Battle initialized. Encounter ID " + engine::format_number(encounter_id()) +
                       ".");
}

void battle::on_cleanup() {
    _turn_info.clear();
}

// Each block tests the state afresh, so a state entered by one block lets the later ones run in
// the same frame. The menu block lives with the menus.
void battle::on_step() {
    step_menu();
    step_dialog();
    step_turn_preparation();
    step_turn();
    step_post_turn();
    step_result();
    step_victory();
}

void battle::step_dialog() {
    if (_state != BATTLE_STATE_DIALOG || !text_slot_empty(*this, 0)) return;
    // Queued texts go out one at a time, each once slot 0 is free. The dialog ends on a later
    // pass, with nothing queued and no enemy dialog left.
    if (!Dialog_IsEmpty())
        Battle_SetDialog(Dialog_Get() + "{pause}{end}");
    else if (!engine::rt().exists(battle_dialog_enemy::type_number()))
        Battle_EndDialog();
}

void battle::step_turn_preparation() {
    // With `_dialog_enemy_auto_end` at anything but 1, this block leaves ending the preparation to
    // another caller.
    if (_state != BATTLE_STATE_TURN_PREPARATION || _dialog_enemy_auto_end != 1) return;
    if (engine::rt().exists(battle_dialog_enemy::type_number()) || Battle_IsBoardTransforming())
        return;
    Battle_EndTurnPreparation();
}

// The turn's own frame counts: a turn that began before this step loses a frame here at once.
void battle::step_turn() {
    if (_state != BATTLE_STATE_TURN) return;
    // From 2, two steps bring the count to 0 and the third ends the turn. A negative count matches
    // neither branch, so the turn lasts until something else ends it.
    if (_turn_time > 0)
        _turn_time -= 1;
    else if (_turn_time == 0)
        Battle_EndTurn();
}

void battle::step_post_turn() {
    if (_state != BATTLE_STATE_POST_TURN || Battle_IsBoardTransforming()) return;
    // The event goes out once the board is at rest and while `_state` is still the post-turn one.
    Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_POST_TURN_END);
    Battle_GotoNextState();
}

void battle::step_result() {
    if (_state == BATTLE_STATE_RESULT && text_slot_empty(*this, 0)) Battle_End();
}
