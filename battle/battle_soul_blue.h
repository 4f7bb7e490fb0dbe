#pragma once
// The gravity mode: the heart falls toward its feet, jumps toward `dir`, floats while the jump
// key is held, hovers two frames at the top, lands on walls and platforms, and can be slammed.

#include "battle/battle_soul.h"

constexpr int BATTLE_SOUL_EVENT_GRAVITY_RESET = 3;
constexpr int BATTLE_SOUL_EVENT_GRAVITY_SLAM = 4;

class battle_soul_blue : public battle_soul {
    WYRD_OBJECT(battle_soul_blue, battle_soul)
public:
    double dir = 90;  // the soul's up; gravity pulls toward dir + 180
    WYRD_FIELD(dir);
    double jump = 0;  // speed along dir in jump units, negative while falling
    WYRD_FIELD(jump);
    double jumpable = 0;
    WYRD_FIELD(jumpable);
    double floatable = 0;
    WYRD_FIELD(floatable);
    double step = 0.07;  // px per sub-step per jump unit
    WYRD_FIELD(step);
    double grav = 0.007;  // jump units lost per sub-step
    WYRD_FIELD(grav);
    double dragged = 0;  // slammed and not yet landed
    WYRD_FIELD(dragged);
    double input = 0;  // the jump key
    WYRD_FIELD(input);
    double c = 0;
    WYRD_FIELD(c);
    double sur = 0;
    WYRD_FIELD(sur);

    void on_create() override;
    void on_step() override;
    void on_user(int event) override;

private:
    void reset();
    void sub_step();
    void walk_across();
    void land_on_wall();
    // Degrees of `dir` on 0..360.
    double up() const;
    bool feet_in_wall() const;

    // Read once a step: `dir` as a unit vector (y upward) and the keys, which hold still in a
    // frame.
    double up_x_ = 0, up_y_ = 1;
    bool held_[4] = {};
    bool jump_released_ = false;
};
