#pragma once
// The king's turn 18: the king breaks the box, the soul becomes the pickup heart and dodges a
// looping curve of fireballs in the open while pickups fall from above; each pickup collected
// brings the next, tighter curve, and the third mends the box and ends the turn. Two traps wait
// above the box: a swipe over the middle and the skeleton's slam on the right.

#include "battle/battle_turn_kit.h"

class turn_18 : public battle_turn_kit {
    WYRD_OBJECT(turn_18, battle_turn_kit)
public:
    turn_18();
    double yes = 0;  // 1 once the fireballs have begun
    WYRD_FIELD(yes);
    double rell = 0;  // 1 once the soul has flown into the right trap
    WYRD_FIELD(rell);
    double am = 0;  // the curve's size, which shrinks at the start of every phase
    WYRD_FIELD(am);

    void on_user(int event) override;
    void on_alarm(int n) override;
    void on_cleanup() override;

    // The first step of each phase of the curve, which every phase change sends the counter back
    // to.
    static constexpr double kPhaseStart = 150;
};
