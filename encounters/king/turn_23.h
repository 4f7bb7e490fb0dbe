#pragma once
// The king's turn 23: the king announces the end, and the slams of turn 20 come faster, every
// 50 frames, each with a tighter polygon of bone walls.

#include "battle/battle_turn_kit.h"

class turn_23 : public battle_turn_kit {
    WYRD_OBJECT(turn_23, battle_turn_kit)
public:
    turn_23();
    // The next polygon: its centre, side distance, bone length, sides and bones a side.
    double centerx = 320, centery = 320, length = 38, height = 25, edge = 3, inAngle = 0,
           boneNum = 30;
    WYRD_FIELD(centerx);
    WYRD_FIELD(centery);
    WYRD_FIELD(length);
    WYRD_FIELD(height);
    WYRD_FIELD(edge);
    WYRD_FIELD(inAngle);
    WYRD_FIELD(boneNum);

    void on_user(int event) override;
};
