#pragma once
// The king's eighth turn: the blue soul rides a platform that rises through rows of bones
// while a ring of fire circles it, drifts right under hands that drop fireballs, and sinks
// again; a floor of bones rises, the soul turns red as a great hand slams in, and every bone
// starts to turn.

#include "battle/battle_turn_kit.h"

class turn_8 : public battle_turn_kit {
    WYRD_OBJECT(turn_8, battle_turn_kit)
public:
    double ins1 = engine::kNoInstance;  // the platform
    WYRD_FIELD(ins1);

    turn_8();
    void on_user(int event) override;
};
