#pragma once
// The turn template the king's turns were begun from: the small box, no time, and an empty king
// bubble that waits for confirm. Nothing in the game makes it.

#include "battle/battle_turn.h"

class test_turn_0 : public battle_turn {
    WYRD_OBJECT(test_turn_0, battle_turn)
public:
    double tl1 = 0;
    WYRD_FIELD(tl1);
    double b = 0;  // its bubble
    WYRD_FIELD(b);

    void on_user(int event) override;
};
