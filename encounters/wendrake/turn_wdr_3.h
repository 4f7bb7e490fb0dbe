#pragma once
// The fourth lesson, cyan: Z stops time. Four rings of fire spiral in on the tall box; the
// lesson ends itself after 360 running frames, however long time stood still.

#include "battle/battle_turn_kit.h"

class turn_wdr_3 : public battle_turn_kit {
    WYRD_OBJECT(turn_wdr_3, battle_turn_kit)
public:
    turn_wdr_3();
    void on_user(int event) override;
};
