#pragma once
// The default mode: the heart walks, stopped by walls and platforms.

#include "battle/battle_soul.h"

class battle_soul_red : public battle_soul {
    WYRD_OBJECT(battle_soul_red, battle_soul)
public:
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};
