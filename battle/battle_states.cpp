// The battle's states: what entering each one does, and the scripts that leave them.
#include <cmath>

#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_bullet.h"
#include "battle/battle_enemy.h"
#include "battle/battle_turn.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"
#include "text/dialog.h"

namespace {

void turn_event(int event) {
    engine::rt().user_event_all(battle_turn::type_number(), event);
}

// The tween settings of one group of box fields, read from five consecutive turn-info keys.
struct TweenGroup {
    double curve, ease, mode, speed, duration;

    // In mode 0 each field takes as long as its change needs at the group's speed; a half frame
    // rounds up, so the box never outruns its speed. A speed of 0 or less would never arrive
    // (or run backwards), so such a group takes its fixed duration instead.
    double frames_for(double change) const {
        if (mode != 0 || !(speed > 0)) return duration;
        return std::floor(std::fabs(change) / speed + 0.5);
    }
};

TweenGroup read_group(int first_key) {
    return {Battle_GetTurnInfo(first_key, ANIM_TWEEN_LINEAR),
            Battle_GetTurnInfo(first_key + 1, ANIM_EASE_OUT), Battle_GetTurnInfo(first_key + 2, 0),
            Battle_GetTurnInfo(first_key + 3, 10), Battle_GetTurnInfo(first_key + 4, 30)};
}

// Tweens the box from where it stands to the layout of keys 1 to 16 (offset 0) or 17 to 32
// (offset 16). The keys after the turn default to the menu layout, not to the turn's keys.
void tween_board(int offset) {
    battle_board* board = Battle_GetBoard();
    if (!board) return;
    const TweenGroup move = read_group(offset + BATTLE_TURN_INFO_MOVE_TWEEN);
    const TweenGroup size = read_group(offset + BATTLE_TURN_INFO_SIZE_TWEEN);
    const struct {
        const char* field;
        double present;
        int key;
        double fallback;
        const TweenGroup& group;
    } fields[] = {{"x", board->x, BATTLE_TURN_INFO_X, BOARD_X, move},
                  {"y", board->y, BATTLE_TURN_INFO_Y, BOARD_Y, move},
                  {"up", board->up, BATTLE_TURN_INFO_UP, BOARD_UP, size},
                  {"down", board->down, BATTLE_TURN_INFO_DOWN, BOARD_DOWN, size},
                  {"left", board->left, BATTLE_TURN_INFO_LEFT, BOARD_LEFT, size},
                  {"right", board->right, BATTLE_TURN_INFO_RIGHT, BOARD_RIGHT, size}};
    double id = static_cast<double>(board->id());
    for (const auto& f : fields) {
        double change = Battle_GetTurnInfo(offset + f.key, f.fallback) - f.present;
        // A tween left over from the last layout would drag the box back once this one ends.
        Anim_Destroy(id, f.field);
        // Started even for no change: the box then counts as moving until the next tween advance.
        Anim_Create(id, f.field, f.group.curve, f.group.ease, f.present, change,
                    f.group.frames_for(change));
    }
}

void place_soul_in_box() {
    battle_board* board = Battle_GetBoard();
    if (!board) return;
    double x = board->x + Battle_GetTurnInfo(BATTLE_TURN_INFO_SOUL_X, 0);
    double y = board->y + Battle_GetTurnInfo(BATTLE_TURN_INFO_SOUL_Y, 0);
    battle_util::move_souls(x, y);
}

bool in_state(double state) {
    return Battle_GetState() == state;
}

}  // namespace

double Battle_GetState() {
    battle* b = the_battle();
    return b ? b->_state : BATTLE_STATE_NONE;
}

bool Battle_SetState(double state) {
    battle* b = the_battle();
    if (!b) return false;
    b->_state = state;
    if (state == BATTLE_STATE_MENU) {
        Battle_SetNextState(BATTLE_STATE_DIALOG);
        Battle_SetMenuChoiceEnemy(0, false);
        Battle_SetMenuChoiceAction(0, false);
        Battle_SetMenu(BATTLE_MENU_BUTTON, false);
        Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_MENU_START);
    } else if (state == BATTLE_STATE_DIALOG) {
        Battle_SetNextState(BATTLE_STATE_TURN_PREPARATION);
        Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_DIALOG_START);
    } else if (state == BATTLE_STATE_TURN_PREPARATION) {
        // The turn writes its keys in event 0, so they count in this same entry.
        Battle_SetNextState(BATTLE_STATE_TURN);
        Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_TURN_PREPARATION_START);
        turn_event(BATTLE_TURN_EVENT_PREPARATION_START);
        Battle_SetTurnTime(Battle_GetTurnInfo(BATTLE_TURN_INFO_TIME, 0));
        place_soul_in_box();
        tween_board(0);
    } else if (state == BATTLE_STATE_TURN) {
        Battle_SetNextState(BATTLE_STATE_POST_TURN);
        Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_TURN_START);
        turn_event(BATTLE_TURN_EVENT_TURN_START);
    } else if (state == BATTLE_STATE_POST_TURN) {
        Battle_SetNextState(BATTLE_STATE_MENU);
        tween_board(BATTLE_TURN_INFO_END);
        Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_POST_TURN_START);
    }
    // The result state and any other value are only stored.
    return true;
}

double Battle_GetNextState() {
    battle* b = the_battle();
    return b ? b->_state_next : -1;
}

void Battle_SetNextState(double state) {
    if (battle* b = the_battle()) b->_state_next = state;
}

void Battle_GotoNextState() {
    Battle_SetState(Battle_GetNextState());
}

bool Battle_EndDialog() {
    if (!in_state(BATTLE_STATE_DIALOG)) return false;
    Dialog_Clear();
    Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_DIALOG_END);
    Battle_GotoNextState();
    return true;
}

bool Battle_EndTurnPreparation() {
    if (!in_state(BATTLE_STATE_TURN_PREPARATION)) return false;
    Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_TURN_PREPARATION_END);
    turn_event(BATTLE_TURN_EVENT_PREPARATION_END);
    Battle_GotoNextState();
    return true;
}

bool Battle_EndTurn() {
    if (!in_state(BATTLE_STATE_TURN)) return false;
    Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_TURN_END);
    turn_event(BATTLE_TURN_EVENT_TURN_END);
    engine::rt().user_event_all(battle_bullet::type_number(), BATTLE_BULLET_EVENT_TURN_END);
    static const int platform = battle_util::object_named("zy_board");
    if (platform >= 0) engine::rt().user_event_all(platform, BATTLE_BULLET_EVENT_TURN_END);
    Battle_GotoNextState();
    return true;
}

// ---- by name ----
WYRD_EXPORT(Battle_GetState);
WYRD_EXPORT(Battle_SetState, BATTLE_STATE_NONE);
WYRD_EXPORT(Battle_GetNextState);
WYRD_EXPORT(Battle_SetNextState, -1);
WYRD_EXPORT(Battle_GotoNextState);
WYRD_EXPORT(Battle_EndDialog);
WYRD_EXPORT(Battle_EndTurnPreparation);
WYRD_EXPORT(Battle_EndTurn);
