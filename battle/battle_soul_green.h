#pragma once
// The parry stance: the heart walks, but stands still while confirm is held, which charges the
// posture bar.

#include "battle/battle_soul.h"

class battle_soul_green : public battle_soul {
    WYRD_OBJECT(battle_soul_green, battle_soul)
public:
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};
