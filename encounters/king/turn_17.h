#pragma once
// The king's seventeenth turn: bones passing down the box's left and up its right, and a column
// of fire that rises through its middle after each sounding warning.

#include "battle/battle_turn_kit.h"

class turn_17 : public battle_turn_kit {
    WYRD_OBJECT(turn_17, battle_turn_kit)
public:
    turn_17();
    void on_user(int event) override;
};
