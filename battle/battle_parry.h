#pragma once
// Spears to be parried: each is judged once, on its first touch, by how long ago the posture
// bar last took a press; one that lands is a heavy hit.

#include "battle/battle_bullet.h"

constexpr int PARRY_SPEAR_EVENT_LAUNCH = 2;

class battle_parry : public battle_bullet {
    WYRD_OBJECT(battle_parry, battle_bullet)
public:
    double parryed = 0;  // 1 once it has touched the heart
    WYRD_FIELD(parryed);

    void on_create() override;
    void on_step() override;
    void on_user(int event) override;

private:
    void judge();
};

class parry_spear : public battle_parry {
    WYRD_OBJECT(parry_spear, battle_parry)
};

// The practice spear: it fades in while backing away from the heart, then flies at it ever faster.
class parry_spear_0 : public battle_parry {
    WYRD_OBJECT(parry_spear_0, battle_parry)
public:
    double xs = 0, ys = 0;  // where it starts
    WYRD_FIELD(xs);
    WYRD_FIELD(ys);
    double dir = 0;  // its flight
    WYRD_FIELD(dir);

    void on_create() override;
    void on_alarm(int n) override;
    void on_user(int event) override;
};

// The parry flash: three gold rings and a burst of sparks at the heart.
class effect_parry : public engine::Instance {
    WYRD_OBJECT(effect_parry, engine::Instance)
public:
    double round_number = 3;
    WYRD_FIELD(round_number);
    double round_time = 4;  // frames between rings
    WYRD_FIELD(round_time);
    double fire_number = 10;
    WYRD_FIELD(fire_number);
    double time = 0;  // counted in its draw
    WYRD_FIELD(time);
    double col = 0;
    WYRD_FIELD(col);
    double isparry = 0;
    WYRD_FIELD(isparry);
    double _system = engine::kNoInstance;
    WYRD_FIELD(_system);

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_cleanup() override;
};
