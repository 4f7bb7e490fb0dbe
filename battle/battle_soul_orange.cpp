#include "battle/battle_soul_orange.h"

#include <string>

#include "battle/battle.h"
#include "battle/battle_util.h"
#include "battle/effect_shadow.h"
#include "core/anim.h"
#include "core/input.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(battle_soul_orange, 53);

namespace {

constexpr double kDashLength = 100, kDashFrames = 10;
constexpr double kCooldown = 12;
constexpr double kShadowFade = 0.02;
constexpr int kDashAlarm = 1;

// The dash's own direction codes, in the order the keys are read: the last one wins.
constexpr struct {
    int input;
    double code;
} kWays[] = {{INPUT_UP, 1}, {INPUT_DOWN, 3}, {INPUT_LEFT, 2}, {INPUT_RIGHT, 0}};

}  // namespace

void battle_soul_orange::on_create() {
    become("spr_battle_soul_orange");
    dir = 0;
    cd = 0;
}

void battle_soul_orange::on_step() {
    step_and_clear_moved();
    for (const auto& w : kWays)
        if (Input_IsPressed(w.input)) dir = w.code;
    if (Battle_GetState() == BATTLE_STATE_TURN && moveable == 1) {
        walk();
        for (const auto& w : kWays)
            if (Input_IsHeld(w.input)) dir = w.code;
        if (Input_IsPressed(INPUT_MENU) && cd <= 0) dash();
    }
    if (cd > 0) cd -= 1;
    if (alarm[kDashAlarm] > 0) effect_shadow_of(*this, DEPTH_TOP, kShadowFade);
}

// The dash ignores walls; the box's walls push the heart back in afterwards.
void battle_soul_orange::dash() {
    cd = kCooldown;
    stinv = 1;
    alarm[kDashAlarm] = kDashFrames;
    moveable = 0;
    if (dir == 0 || dir == 2)
        Anim_Create(*this, "x", ANIM_TWEEN_SINE, ANIM_EASE_OUT, x, kDashLength * (1 - dir),
                    kDashFrames);
    else
        Anim_Create(*this, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, y, kDashLength * (dir - 2),
                    kDashFrames);
}

void battle_soul_orange::on_alarm(int n) {
    battle_soul_clear_moved_alarm(*this, n);
    if (n == kDashAlarm) {
        stinv = 0;
        moveable = 1;
    }
}

// The way digit in the corner shows in every state.
void battle_soul_orange::on_draw() {
    battle_util::draw_overlay_text({{40, 200, std::to_string(static_cast<int>(dir))}});
    battle_soul::on_draw();
}
