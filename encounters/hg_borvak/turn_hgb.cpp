#include "encounters/hg_borvak/turn_hgb.h"

#include "battle/battle_soul_red.h"
#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_HGB_0, 2602);

void HGB_SetTurnBox() {
    Battle_SetTurnInfo(BATTLE_TURN_INFO_TIME, -1);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_UP, 100);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_DOWN, 64);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_LEFT, 240);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_RIGHT, 240);
}

void turn_HGB_0::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) HGB_SetTurnBox();
    if (event == BATTLE_TURN_EVENT_TURN_START) start = 1;
    if (event == BATTLE_TURN_EVENT_TURN_END) Battle_SetSoul(battle_soul_red::type_number());
    battle_turn::on_user(event);
}
