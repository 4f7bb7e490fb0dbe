#pragma once
// Hands of fire: one that leaves a fireball every 10 frames inside its window, all of
// which fly at the soul together once the window closes; and a harmless hand that fades
// in and out.

#include "attacks/bullet_fire.h"

class bullet_hand_mother : public fire_base {
    WYRD_OBJECT(bullet_hand_mother, fire_base)
public:
    double bad1 = 0, bad2 = 0;  // the window, in frames of its clock
    WYRD_FIELD(bad1);
    WYRD_FIELD(bad2);
    double sped = 4;  // the speed its fireballs fly at
    WYRD_FIELD(sped);
    double _clock = 0;
    WYRD_FIELD(_clock);

    void on_create() override;
    void on_step() override;
};

class bullet_hand : public fire_base {
    WYRD_OBJECT(bullet_hand, fire_base)
public:
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override {}
};
