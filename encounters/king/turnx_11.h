#pragma once
// A draft of turn 11 that brings in the posture bar: green spears rise and swing to be parried,
// then the box narrows under thin beams while spears cross it. Nothing in the game makes it.

#include "battle/battle_turn_kit.h"

class turnx_11 : public battle_turn_kit {
    WYRD_OBJECT(turnx_11, battle_turn_kit)
public:
    double xr = 1;  // the side of the next rising spear, flipped each time
    WYRD_FIELD(xr);

    turnx_11();
    void on_create() override;
    void on_user(int event) override;
};
