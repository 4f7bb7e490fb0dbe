#pragma once
// The king's sixth turn: the soul turns blue among pulsing bones while pairs of spears thrust in
// from both sides, squeezing the box each time; the box sways gently all the while. The soul
// stays blue into the turns after it.

#include "battle/battle_turn_kit.h"

class turn_6 : public battle_turn_kit {
    WYRD_OBJECT(turn_6, battle_turn_kit)
public:
    double ran = 1;  // which side the newest pair's left spear keeps to: +1 below, -1 above
    WYRD_FIELD(ran);
    double c1 = engine::kNoInstance, c2 = engine::kNoInstance;  // the newest pair: left, right
    WYRD_FIELD(c1);
    WYRD_FIELD(c2);

    turn_6();
    void on_user(int event) override;
};
