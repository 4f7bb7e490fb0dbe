#pragma once
// The posture bar of the parry stance: each press of C costs energy, a perfect parry refunds it,
// holding confirm charges it while the heart stands still.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr int UI_PARRY_EVENT_PERFECT = 0;
constexpr int UI_PARRY_EVENT_GUARD = 1;
constexpr int UI_PARRY_EVENT_LANDED = 2;

class ui_parry : public engine::Instance {
    WYRD_OBJECT(ui_parry, engine::Instance)
public:
    double energy = 100;  // may rise above the maximum: perfect parries are not capped
    WYRD_FIELD(energy);
    double maxenergy = 100;  // regeneration and charging stop above this
    WYRD_FIELD(maxenergy);
    double energy_print = 100;  // the shown energy, following by 1 a frame
    WYRD_FIELD(energy_print);
    double consume_parry = 30;  // a press's cost and a perfect parry's refund
    WYRD_FIELD(consume_parry);
    double consume_hit = 0;  // lost when a spear lands
    WYRD_FIELD(consume_hit);
    double parry_time = 12;  // end of the perfect window, frames after the press
    WYRD_FIELD(parry_time);
    double defence_time = 24;  // end of the guard window
    WYRD_FIELD(defence_time);
    double pressed_time = 0;  // frames since the last accepted press
    WYRD_FIELD(pressed_time);
    double down = 0;  // 1 in the frame C is pressed
    WYRD_FIELD(down);
    double charge = 0;  // 1 in a frame confirm charges the bar
    WYRD_FIELD(charge);
    double color = 32768;  // the draining part of the bar
    WYRD_FIELD(color);
    double print_color = 0, is_parry_on = 0;
    WYRD_FIELD(print_color);
    WYRD_FIELD(is_parry_on);

    void on_create() override;
    void on_key_press(int key) override;
    void on_step() override;
    void on_user(int event) override;
    void on_draw() override;
};

// The bar of this fight, or nullptr.
ui_parry* ui_parry_instance();
