#pragma once
// A damage number over an enemy: it hops up and lands, shows MISS or a deflect
// instead of a number, and under a number an HP bar that falls to the new HP.
// The creator sets the fields in the frame it makes one; it shows from the next.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class battle_damage : public engine::Instance {
    WYRD_OBJECT(battle_damage, engine::Instance)
public:
    double damage = 0;  // > 0 a number, BATTLE_DAMAGE_MISS, BATTLE_DAMAGE_DEFLECT; else nothing
    WYRD_FIELD(damage);
    double color = 255;  // of the digits
    WYRD_FIELD(color);
    double display_time = 60;
    WYRD_FIELD(display_time);
    double bar_visible = 1;
    WYRD_FIELD(bar_visible);
    double bar_width = 100;
    WYRD_FIELD(bar_width);
    double bar_hp_max = 0, bar_hp_original = 0, bar_hp_target = 0;
    WYRD_FIELD(bar_hp_max);
    WYRD_FIELD(bar_hp_original);
    WYRD_FIELD(bar_hp_target);
    double bar_duration = 45;
    WYRD_FIELD(bar_duration);
    double _bar_hp = 0;
    WYRD_FIELD(_bar_hp);

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;

private:
    void draw_bar() const;
    void draw_digits() const;
};
