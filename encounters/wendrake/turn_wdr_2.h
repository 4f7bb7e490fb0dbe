#pragma once
// The third lesson, green: block the spears on C with the posture bar slid in from the left;
// one spear every second from a random side.

#include "battle/battle_turn_kit.h"

class turn_wdr_2 : public battle_turn_kit {
    WYRD_OBJECT(turn_wdr_2, battle_turn_kit)
public:
    turn_wdr_2();
    void on_user(int event) override;
};
