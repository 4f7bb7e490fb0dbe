#pragma once
// The last lesson, purple: the ghost and the glide inside a frame of purple walls. No attack;
// confirming the last page of the talk ends the battle and goes back to the shop.

#include "battle/battle_turn_kit.h"

class turn_wdr_4 : public battle_turn_kit {
    WYRD_OBJECT(turn_wdr_4, battle_turn_kit)
public:
    turn_wdr_4();
};
