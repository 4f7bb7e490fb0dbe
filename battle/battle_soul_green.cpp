/*
 * Walks the heart during a turn; each step sets moveable from the confirm key before the walk
 * check, so a press stops the heart in that same step.
 */
#include "battle/battle_soul_green.h"

#include "battle/battle.h"
#include "core/input.h"

WYRD_REGISTER_OBJECT(battle_soul_green, 54);

void battle_soul_green::on_create() {
    become("spr_battle_soul_green");
}

// Holding confirm roots the heart whatever a turn set.
void battle_soul_green::on_step() {
    step_and_clear_moved();
    moveable = Input_IsHeld(INPUT_CONFIRM) ? 0 : 1;
    if (Battle_GetState() == BATTLE_STATE_TURN && moveable == 1) walk();
}

void battle_soul_green::on_alarm(int n) {
    battle_soul_clear_moved_alarm(*this, n);
}
