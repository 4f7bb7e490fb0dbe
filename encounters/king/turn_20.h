#pragma once
// The king's turn 20: the tired skeleton slams the blue soul against a random side every 70
// frames while a polygon of bone walls rises around the box's middle.

#include "battle/battle_turn_kit.h"

class turn_20 : public battle_turn_kit {
    WYRD_OBJECT(turn_20, battle_turn_kit)
public:
    turn_20();
    // The next polygon: its centre, side distance, bone length, sides and bones a side.
    double centerx = 320, centery = 320, length = 45, height = 25, edge = 3, inAngle = 0,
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
