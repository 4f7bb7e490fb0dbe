/*
 * Walks the heart on turn steps while moveable is 1; count is zeroed at creation, and the step and
 * alarm leave it alone.
 */
#include "battle/battle_soul_red_pixel.h"

#include "battle/battle.h"

WYRD_REGISTER_OBJECT(battle_soul_red_pixel, 86);

void battle_soul_red_pixel::on_create() {
    become("spr_battle_soul_red_pixel");
    count = 0;
}

void battle_soul_red_pixel::on_step() {
    step_and_clear_moved();
    if (Battle_GetState() == BATTLE_STATE_TURN && moveable == 1) walk();
}

void battle_soul_red_pixel::on_alarm(int n) {
    battle_soul_clear_moved_alarm(*this, n);
}
