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
