#pragma once
// The king's spears, thrown and slid across the box by his turns: coloured by their code
// (red, orange or aqua; any other code keeps the creator's tint and never hurts), a heavy
// hit on a touch, drawn through the scan-line jitter. They have no leaving-the-room rule:
// each lives until its alarm 0, the turn's end or its creator.

#include "battle/battle_bullet.h"

class bullet_spear : public battle_bullet {
    WYRD_OBJECT(bullet_spear, battle_bullet)
public:
    double shd_enable = 1;  // 1 draws through the jitter shader
    WYRD_FIELD(shd_enable);
    double _drawn = 0;  // frames drawn, the shader's clock
    WYRD_FIELD(_drawn);

    void on_create() override;
    void on_step() override;
    void on_user(int event) override;
    void on_draw() override;

private:
    int time_uniform_ = -1;
};

// The tint of a bullet colour code: red, orange or aqua; `current` for any other code.
int Spear_TintForType(double code, int current);
