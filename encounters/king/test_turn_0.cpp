/*
 * When preparation starts, sets a turn time of 0 and a box reaching 64 to each side of its centre,
 * 128 x 128 in all, then creates the bubble and keeps its id.
 */
#include "encounters/king/test_turn_0.h"

#include "battle/battle_defs.h"
#include "battle/battle_dialog_enemy.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(test_turn_0, 2125);

namespace {
constexpr double kBoxHalf = 64;
}

void test_turn_0::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) {
        Battle_SetTurnInfo(BATTLE_TURN_INFO_TIME, 0);
        for (int key : {BATTLE_TURN_INFO_UP, BATTLE_TURN_INFO_DOWN, BATTLE_TURN_INFO_LEFT,
                        BATTLE_TURN_INFO_RIGHT})
            Battle_SetTurnInfo(key, kBoxHalf);
        b = turn_tools::id_of(*engine::rt().create_at_depth<battle_dialog_enemy>(420, 100, 0));
    }
    // Runs last, with the turn info already written.
    battle_turn::on_user(event);
}
