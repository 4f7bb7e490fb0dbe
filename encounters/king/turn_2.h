#pragma once
// The king's second turn: a fire emitter swinging on a line that slowly turns above the box,
// cannons from the corners of the screen, and the box growing up to the top of the screen.

#include "battle/battle_turn_kit.h"

class turn_2 : public battle_turn_kit {
    WYRD_OBJECT(turn_2, battle_turn_kit)
public:
    static inline const engine::FieldRegistration<Self> wyrd_field_time_{
        "time", static_cast<double Self::*>(&Self::tl1)};
    double len1 = 0, dir1 = 0;  // the emitter's place on its line: how far out, and the line's turn
    WYRD_FIELD(len1);
    WYRD_FIELD(dir1);
    double c1 = engine::kNoInstance;  // the emitter
    WYRD_FIELD(c1);

    turn_2();
    void on_user(int event) override;
};
