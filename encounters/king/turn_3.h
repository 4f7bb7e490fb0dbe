#pragma once
// The king's third turn: an 8 × 8 bone maze with four buttons that end the turn once pressed in
// order; the screen goes dark, and from then on the box is a small window that travels with the
// soul through the maze while cannons fire from the corners.

#include "battle/battle_turn_kit.h"

class turn_3 : public battle_turn_kit {
    WYRD_OBJECT(turn_3, battle_turn_kit)
public:
    static inline const engine::FieldRegistration<Self> wyrd_field_time_{
        "time", static_cast<double Self::*>(&Self::tl1)};
    double maze = engine::kNoInstance;
    WYRD_FIELD(maze);
    double dark = 0;  // 1 from the blackout until the light comes back
    WYRD_FIELD(dark);

    turn_3();
    void on_user(int event) override;
    void on_alarm(int n) override;  // 0: the light comes back
};
