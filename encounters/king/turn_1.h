#pragma once
// The king's first numbered turn: the blue soul in a tall box, fire emitters sliding along its
// lower and upper edges from either side, and the gravity turning over twice.

#include "battle/battle_turn_kit.h"

class turn_1 : public battle_turn_kit {
    WYRD_OBJECT(turn_1, battle_turn_kit)
public:
    static inline const engine::FieldRegistration<Self> wyrd_field_time_{
        "time", static_cast<double Self::*>(&Self::tl1)};

    turn_1();
    void on_user(int event) override;
};
