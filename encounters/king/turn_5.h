#pragma once
// The king's fifth turn: the box bobs up and down inside a ring of bones that shrinks around
// it, turns aqua, and collapses through its centre; fire crosses the top of the screen.

#include "battle/battle_turn_kit.h"

class turn_5 : public battle_turn_kit {
    WYRD_OBJECT(turn_5, battle_turn_kit)
public:
    turn_5();
    void on_user(int event) override;
};
