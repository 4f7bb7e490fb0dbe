#pragma once
// The hard king's holding turn: the box of the whole fight and no time limit, while
// the king plays his intro; he ends it himself. At its end the soul comes back as a
// fresh red soul, visible again.

#include "battle/battle_turn.h"

class turn_HGB_0 : public battle_turn {
    WYRD_OBJECT(turn_HGB_0, battle_turn)
public:
    double start = 0;
    WYRD_FIELD(start);
    void on_user(int event) override;
};

// The box every turn of the hard fight uses, about (440, 440).
void HGB_SetTurnBox();

#include "battle/battle_turn_kit.h"

// The demo turn: four soul colours one after another (red among fire bombs, orange dashing
// through rows of fire, yellow shooting fireballs down, green parrying spears), then the end of
// the demo, a great beam, and a game over that nothing can prevent. Below 50 HP, until the beam,
// the player is healed by 40 each frame.
class turn_HGB_1 : public battle_turn_kit {
    WYRD_OBJECT(turn_HGB_1, battle_turn_kit)
public:
    turn_HGB_1();
    void on_user(int event) override;
    void on_step() override;
};
