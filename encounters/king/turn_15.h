#pragma once
// The king's fifteenth turn: stars of rising bones around the soul, each with one arm more and
// longer arms than the last, in a box that grows with them, and big fire bombs from above.

#include "battle/battle_turn_kit.h"

class turn_15 : public battle_turn_kit {
    WYRD_OBJECT(turn_15, battle_turn_kit)
public:
    double centerx = 0, centery = 0;  // the soul's place as the latest star was set
    WYRD_FIELD(centerx);
    WYRD_FIELD(centery);
    double length = 0;  // px between the soul and the arms
    WYRD_FIELD(length);
    double height = 30;  // the arms' length in bone units
    WYRD_FIELD(height);
    double edge = 3;  // arms of the next star
    WYRD_FIELD(edge);
    double inAngle = 0;  // degrees between arms
    WYRD_FIELD(inAngle);
    double boneNum = 1;  // bones in an arm
    WYRD_FIELD(boneNum);

    turn_15();
    void on_user(int event) override;
};
