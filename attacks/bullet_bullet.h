#pragma once
// The CORE's bullet: it flies as fast as the square root of the CORE's heat at its making, hurts
// on any touch, and is gone once it leaves the view, or once the CORE is.

#include "battle/battle_bullet.h"

class bullet_bullet : public battle_bullet {
    WYRD_OBJECT(bullet_bullet, battle_bullet)
public:
    void on_create() override;
    void on_step() override;
    void on_outside_view() override;
};
