#pragma once
// The first lesson, orange: after a word on who the king is, the dash on C, and two slanted
// walls of fire closing in from the sides that only a dash gets through.

#include "battle/battle_turn_kit.h"

class turn_wdr_0 : public battle_turn_kit {
    WYRD_OBJECT(turn_wdr_0, battle_turn_kit)
public:
    turn_wdr_0();
    void on_user(int event) override;
};
