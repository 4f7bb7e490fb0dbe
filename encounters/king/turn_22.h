#pragma once
// The king's turn 22: big fire bombs every 100 frames, and a star of bones around the soul that
// gains two arms each time while the box grows upward and to the sides.

#include "battle/battle_turn_kit.h"

class turn_22 : public battle_turn_kit {
    WYRD_OBJECT(turn_22, battle_turn_kit)
public:
    turn_22();
    // The next star: its centre (the soul's place), arm distance, bone length and arms.
    double centerx = 0, centery = 0, length = 0, height = 30, edge = 3, inAngle = 0, boneNum = 2;
    WYRD_FIELD(centerx);
    WYRD_FIELD(centery);
    WYRD_FIELD(length);
    WYRD_FIELD(height);
    WYRD_FIELD(edge);
    WYRD_FIELD(inAngle);
    WYRD_FIELD(boneNum);

    void on_create() override;
    void on_user(int event) override;
};
