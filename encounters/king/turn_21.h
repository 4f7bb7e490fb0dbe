#pragma once
// The king's turn 21: every 120 frames a beam cannon flies in from a corner, and two spears,
// one from the left and one from above or below, thrust in while the box closes from the
// vertical spear's side and opens again.

#include "battle/battle_turn_kit.h"

class turn_21 : public battle_turn_kit {
    WYRD_OBJECT(turn_21, battle_turn_kit)
public:
    turn_21();
    double cxk2 = 1;  // the side of the last vertical spear: 1 above, -1 below
    WYRD_FIELD(cxk2);

    void on_user(int event) override;
};
