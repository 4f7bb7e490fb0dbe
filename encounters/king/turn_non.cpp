/*
 * Writes a zero time and the default box sizes when preparation starts, before the base class
 * handles that same event; other events go straight to the base.
 */
#include "encounters/king/turn_non.h"

#include "battle/battle_board.h"
#include "battle/battle_defs.h"

WYRD_REGISTER_OBJECT(turn_non, 2050);

void turn_non::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) {
        Battle_SetTurnInfo(BATTLE_TURN_INFO_TIME, 0);
        Battle_SetTurnInfo(BATTLE_TURN_INFO_UP, BOARD_UP);
        Battle_SetTurnInfo(BATTLE_TURN_INFO_DOWN, BOARD_DOWN);
        Battle_SetTurnInfo(BATTLE_TURN_INFO_LEFT, BOARD_LEFT);
        Battle_SetTurnInfo(BATTLE_TURN_INFO_RIGHT, BOARD_RIGHT);
    }
    battle_turn::on_user(event);
}
