#pragma once
// The king's fourteenth turn: spears thrust in pairs from both sides of a wide box that squeezes
// in and out between them, while cannons fly in from the corners at the soul.

#include "battle/battle_turn_kit.h"

class turn_14 : public battle_turn_kit {
    WYRD_OBJECT(turn_14, battle_turn_kit)
public:
    turn_14();
    void on_user(int event) override;
};
