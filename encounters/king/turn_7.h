#pragma once
// The king's seventh turn: bone gates slide in from both sides every 90 frames, each with a
// 26 px gap that may jump to the other side of the box just before a spear flies through; the
// flashing eye above tells which: red, the gap moves and the spear hurts a still soul's old
// place; orange, the gap stays and the spear hurts only a moving soul.

#include "battle/battle_turn_kit.h"

class turn_7 : public battle_turn_kit {
    WYRD_OBJECT(turn_7, battle_turn_kit)
public:
    double ran = 1;  // the gate's variant: 1 the gap moves, 2 it stays
    WYRD_FIELD(ran);
    double xs = 15;  // the eye's offset, mirrored for every eye
    WYRD_FIELD(xs);

    turn_7();
    void on_user(int event) override;
    void on_alarm(int n) override;
};
