#pragma once
// The king's ninth turn, after the skeleton's promise: the blue soul jumps bones that cross
// the box while a spear falls where it stands every 120 frames, and a wave of floor bones
// spreads from where the spear struck.

#include <vector>

#include "battle/battle_turn_kit.h"

class turn_9 : public battle_turn_kit {
    WYRD_OBJECT(turn_9, battle_turn_kit)
public:
    static constexpr int kFloorBones = 30;

    std::vector<double> bone;  // the floor bones, left to right
    WYRD_FIELD(bone);
    double centeri = 0;  // the floor bone under the soul when the last spear fell
    WYRD_FIELD(centeri);

    turn_9();
    void on_create() override;
    void on_user(int event) override;
};
