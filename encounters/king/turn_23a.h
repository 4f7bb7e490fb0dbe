#pragma once
// A placeholder after turn 23: a wide box, lava and one homing bone, and a word from whoever has
// dodged a FIGHT. Nothing in the game makes it.

#include "battle/battle_turn_kit.h"

class turn_23a : public battle_turn_kit {
    WYRD_OBJECT(turn_23a, battle_turn_kit)
public:
    double b = 0;  // its bubble
    WYRD_FIELD(b);

    turn_23a();
    void on_user(int event) override;
};
