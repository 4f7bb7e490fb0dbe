#pragma once
// The empty turn the king gives after any command but FIGHT: the menu's box and
// no time, so the turn ends in the frame it begins.

#include "battle/battle_turn.h"

class turn_non : public battle_turn {
    WYRD_OBJECT(turn_non, battle_turn)
public:
    void on_user(int event) override;
};
