#pragma once
// The king's tenth turn: a maze of bones fills the grown box, the screen goes black for ten
// frames, and from then on only a small window round the soul shows the maze while beam
// cannons fire from the corners; it ends when the soul presses the maze's four buttons.

#include "battle/battle_turn_kit.h"

class turn_10 : public battle_turn_kit {
    WYRD_OBJECT(turn_10, battle_turn_kit)
public:
    // The counter goes by `time` in this turn.
    static inline const engine::FieldRegistration<Self> wyrd_field_time_{
        "time", static_cast<double Self::*>(&Self::tl1)};
    double maze = engine::kNoInstance;  // the maze's generator
    WYRD_FIELD(maze);

    turn_10();
    void on_user(int event) override;
    void on_alarm(int n) override;
};
