#pragma once
// A pickup that falls while the box is broken: the pickup heart that touches it counts it and
// heals 40 HP. It moves as its creator sends it and ends with the turn like any bullet.

#include "battle/battle_bullet.h"

constexpr double PLAYER_FIX_HEAL = 40;

class bullet_player_fix : public battle_bullet {
    WYRD_OBJECT(bullet_player_fix, battle_bullet)
public:
    void on_create() override;
    void on_step() override;
};
