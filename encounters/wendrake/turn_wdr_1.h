#pragma once
// The second lesson, yellow: aim with the mouse and click to shoot. Fire comes at the narrow
// box from above and below, then the box widens and fire closes in from every side.

#include "battle/battle_turn_kit.h"

class turn_wdr_1 : public battle_turn_kit {
    WYRD_OBJECT(turn_wdr_1, battle_turn_kit)
public:
    turn_wdr_1();
    double _dir = 0;  // the angle of the next fire from the ring
    WYRD_FIELD(_dir);
    double _y = -20;  // which end the next fire comes from
    WYRD_FIELD(_y);
    double _d = 0;
    WYRD_FIELD(_d);
    void on_user(int event) override;
};
