#pragma once
// The pickup mode: a small heart that walks as the red one and counts what it picks up.

#include "battle/battle_soul.h"

class battle_soul_red_pixel : public battle_soul {
    WYRD_OBJECT(battle_soul_red_pixel, battle_soul)
public:
    double count = 0;  // pickups and phase changes of the turn that uses it
    WYRD_FIELD(count);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};
