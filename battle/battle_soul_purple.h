#pragma once
// The ghost mode: while a key is held a ghost runs ahead at twice the heart's speed; when the
// keys are let go the heart glides onto it, through purple walls, and cannot be steered meanwhile.

#include "battle/battle_soul.h"

class battle_soul_purple : public battle_soul {
    WYRD_OBJECT(battle_soul_purple, battle_soul)
public:
    double xx = 0, yy = 0;  // the ghost
    WYRD_FIELD(xx);
    WYRD_FIELD(yy);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;

private:
    void walk_with_ghost();
    void glide_to_ghost();

    SoulObstacles purple_walls_;
};
