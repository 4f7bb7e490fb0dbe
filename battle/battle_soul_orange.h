#pragma once
// The dash mode: walks as the red heart, and on the menu key dashes 100 px in 10 frames through
// bullets, leaving after-images, at most once every 12 frames.

#include "battle/battle_soul.h"

class battle_soul_orange : public battle_soul {
    WYRD_OBJECT(battle_soul_orange, battle_soul)
public:
    double dir = 0;  // the last way pressed: 0 right, 1 up, 2 left, 3 down
    WYRD_FIELD(dir);
    double cd = 0;  // frames until the next dash
    WYRD_FIELD(cd);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;

private:
    void dash();
};
