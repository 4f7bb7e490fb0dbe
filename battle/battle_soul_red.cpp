/*
 * Walks the heart on turn steps while moveable is 1, and passes its alarms to the shared soul
 * helper.
 */
#include "battle/battle_soul_red.h"

#include "battle/battle.h"

WYRD_REGISTER_OBJECT(battle_soul_red, 187);

void battle_soul_red::on_create() {
    become("spr_battle_soul_red");
}

void battle_soul_red::on_step() {
    step_and_clear_moved();
    if (Battle_GetState() == BATTLE_STATE_TURN && moveable == 1) walk();
}

void battle_soul_red::on_alarm(int n) {
    battle_soul_clear_moved_alarm(*this, n);
}
