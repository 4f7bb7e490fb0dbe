#pragma once
// The shooter mode: the heart aims at the mouse, and each click fires a shot that kicks the
// heart back the other way. Walls do not stop it; the box pushes it back in.

#include "battle/battle_soul.h"

// Seconds into the gunshot where a shot's sound starts: the hammer's click is cut off.
constexpr double YELLOW_SHOT_SOUND_START = 0.2;

class battle_soul_yellow : public battle_soul {
    WYRD_OBJECT(battle_soul_yellow, battle_soul)
public:
    double xx = 0, yy = 0;  // the aim point
    WYRD_FIELD(xx);
    WYRD_FIELD(yy);

    void on_create() override;
    void on_step() override;
    void on_draw() override;

private:
    void shoot();
};
