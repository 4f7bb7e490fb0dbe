/*
 * Drives the heart and its ghost as two points that take the same sub-steps at different lengths.
 * While keys are held walk_with_ghost moves both; once moved is back at 0 and the two are apart,
 * glide_to_ghost tweens x and y onto xx and yy. moveable is 0 during the glide, which keeps
 * on_step from walking or starting a second glide until the alarm.
 */
#include "battle/battle_soul_purple.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/block_purple.h"
#include "core/anim.h"
#include "core/input.h"
#include "core/player.h"
#include "engine/gfx/draw.h"

WYRD_REGISTER_OBJECT(battle_soul_purple, 30);

namespace {

constexpr double kSubStep = 0.1, kGhostStep = 0.2;
constexpr double kGlideFrames = 10;
constexpr int kGlideAlarm = 1;
constexpr double kGhostAlpha = 0.75;
// A finished glide lands within rounding of the ghost; that is on it.
constexpr double kOnGhost = 1e-6;

}  // namespace

void battle_soul_purple::on_create() {
    become("spr_battle_soul_purple");
    // Starting on the heart leaves nothing to glide to.
    xx = x;
    yy = y;
}

void battle_soul_purple::walk_with_ghost() {
    double speed = Player_GetSpdTotal();
    if (Input_IsHeld(INPUT_CANCEL)) speed /= 2;
    const double hw = sprite_width() / 2, hh = sprite_height() / 2;
    const struct {
        int input;
        double ux, uy;  // the way, one unit long
        double reach;
    } ways[] = {{INPUT_UP, 0, -1, hh},
                {INPUT_DOWN, 0, 1, hh},
                {INPUT_LEFT, -1, 0, hw},
                {INPUT_RIGHT, 1, 0, hw}};
    bool held[4];
    for (int i = 0; i < 4; ++i) held[i] = Input_IsHeld(ways[i].input);
    gather_obstacles();
    purple_walls_.gather(block_purple::type_number());
    // Set even when the held way is blocked, so pushing against a wall does not start the glide.
    for (bool h : held)
        if (h) moved = 1;
    const long substeps = Player_GetSpeedSubSteps(speed);
    for (long n = 0; n < substeps; ++n)
        for (int i = 0; i < 4; ++i) {
            if (!held[i]) continue;
            const auto& w = ways[i];
            const double sx = x + w.ux * w.reach, sy = y + w.uy * w.reach;
            // Walls are felt at the ghost, purple walls and platforms at the heart, and a hit at
            // either stops both. The ghost, running ahead, can thus cross a purple wall before the
            // heart meets it.
            if (in_wall(xx + w.ux * w.reach, yy + w.uy * w.reach) ||
                purple_walls_.contain(sx, sy) || in_platform(sx, sy))
                continue;
            x += w.ux * kSubStep, y += w.uy * kSubStep;
            xx += w.ux * kGhostStep, yy += w.uy * kGhostStep;
        }
}

void battle_soul_purple::glide_to_ghost() {
    moveable = 0;
    alarm[kGlideAlarm] = kGlideFrames;
    // The tween takes a change, not a target: a heart at 103 and a ghost at 106 give 3.
    Anim_Create(*this, "x", ANIM_TWEEN_SINE, ANIM_EASE_OUT, x, xx - x, kGlideFrames);
    Anim_Create(*this, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, y, yy - y, kGlideFrames);
}

void battle_soul_purple::on_step() {
    step_and_clear_moved();
    if (Battle_GetState() == BATTLE_STATE_TURN && moveable == 1) walk_with_ghost();
    const bool apart = std::fabs(xx - x) > kOnGhost || std::fabs(yy - y) > kOnGhost;
    if (moved == 0 && moveable == 1 && apart) glide_to_ghost();
}

void battle_soul_purple::on_alarm(int n) {
    battle_soul_clear_moved_alarm(*this, n);
    if (n == kGlideAlarm) moveable = 1;
}

void battle_soul_purple::on_draw() {
    if (!drawn_now()) return;
    // The ghost under the heart, so that where they meet the heart itself is seen whole.
    Soul_DrawOutlined(sprite_index, image_index, xx, yy, image_xscale, image_yscale, image_angle,
                      image_blend, image_alpha * kGhostAlpha);
    draw_heart();
}
