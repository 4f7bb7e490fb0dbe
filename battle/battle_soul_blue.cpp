/*
 * Moves a heart that falls, jumps and hovers along the angle in dir. Once per frame on_step fixes
 * the jump key, the up vector and the held keys, then repeats sub_step, which walks across the
 * pull, moves along it and settles landing, hover and gravity. The moves along the pull share
 * jump: positive rises, negative falls. jumpable allows a new jump, and floatable marks one that
 * has not yet hovered.
 */
#include "battle/battle_soul_blue.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/battle_util.h"
#include "core/camera.h"
#include "core/input.h"
#include "core/player.h"

WYRD_REGISTER_OBJECT(battle_soul_blue, 98);

namespace {

constexpr double kJumpSpeed = 4;
constexpr double kSlamSpeed = -6;
constexpr double kHover = 2;
constexpr double kSideStep = 0.1;
constexpr double kPlatformReach = 0.1;  // the side keys feel for platforms this close
constexpr double kPi = 3.14159265358979323846;

double sin_deg(double a) {
    return std::sin(a * kPi / 180);
}
double cos_deg(double a) {
    return std::cos(a * kPi / 180);
}

// The key that jumps, for a soul whose up is one of the four sides; nothing for a slant.
int jump_key_for(double up) {
    if (up == 0) return INPUT_RIGHT;
    if (up == 90) return INPUT_UP;
    if (up == 180) return INPUT_LEFT;
    if (up == 270) return INPUT_DOWN;
    return -1;
}

}  // namespace

void battle_soul_blue::on_create() {
    become("spr_battle_soul_blue");
    dir = 90;
    reset();
}

void battle_soul_blue::reset() {
    jump = 0;
    jumpable = 0;
    moveable = 1;
    floatable = 0;
    step = 0.07;
    grav = 0.007;
    c = 0;
    dragged = 0;
    input = INPUT_UP;
}

double battle_soul_blue::up() const {
    // fmod keeps the sign of dir, so 450 gives 90, but -90 stays -90 and needs the added 360 to
    // become 270.
    double a = std::fmod(dir, 360);
    return a < 0 ? a + 360 : a;
}

bool battle_soul_blue::feet_in_wall() const {
    const double h = sprite_height() / 2;
    // Room y grows downward while up_y_ grows upward, hence the mixed signs: with up at 90 the
    // point is y + h.
    return in_wall(x - up_x_ * h, y + up_y_ * h);
}

// A turn may add 180 to `dir` again and again; the key follows the side it points to.
void battle_soul_blue::on_step() {
    step_and_clear_moved();
    // A slant leaves the last jump key in force.
    if (int key = jump_key_for(up()); key >= 0) input = key;
    image_angle = dir - 90;
    if (Battle_GetState() != BATTLE_STATE_TURN || moveable != 1) return;
    gather_obstacles();
    up_x_ = cos_deg(dir), up_y_ = sin_deg(dir);
    for (int key : {INPUT_UP, INPUT_DOWN, INPUT_LEFT, INPUT_RIGHT}) held_[key] = Input_IsHeld(key);
    jump_released_ = Input_IsReleased(input);
    const long substeps = Player_GetSpeedSubSteps(Player_GetSpdTotal());
    for (long n = 0; n < substeps; ++n) sub_step();
}

// Across the pull only: with up or down as the soul's up the side keys are left and right.
void battle_soul_blue::walk_across() {
    const double hw = sprite_width() / 2, hh = sprite_height() / 2;
    const bool upright = up() == 90 || up() == 270;
    const bool sideways = up() == 0 || up() == 180;
    const struct {
        int key;
        bool active;
        double wall_x, wall_y, board_x, board_y, dx, dy;
    } ways[] = {
        {INPUT_UP, sideways, 0, -hh, 0, -hh, 0, -kSideStep},
        {INPUT_LEFT, upright, -hw, 0, -kPlatformReach, 0, -kSideStep, 0},
        {INPUT_RIGHT, upright, hw, 0, kPlatformReach, 0, kSideStep, 0},
        {INPUT_DOWN, sideways, 0, hh, 0, hh, 0, kSideStep},
    };
    for (const auto& w : ways) {
        if (!w.active || !held_[w.key]) continue;
        if (in_wall(x + w.wall_x, y + w.wall_y) || in_platform(x + w.board_x, y + w.board_y))
            continue;
        x += w.dx;
        y += w.dy;
        moved = 1;
    }
}

void battle_soul_blue::land_on_wall() {
    jump = 0;
    jumpable = 1;
    // A standing heart comes here on each sub-step; dragged lets the sound and the shake play once
    // per slam.
    if (dragged != 1) return;
    battle_util::play_sound("snd_collision");
    dragged = 0;
    if (up() == 0 || up() == 180)
        Camera_Shake(3, 0, 1, 1);
    else
        Camera_Shake(0, 3, 1, 1);
}

void battle_soul_blue::sub_step() {
    const double hh = sprite_height() / 2;
    walk_across();
    // input is a plain double field, so its range is checked before it indexes the four entries of
    // held_.
    const bool jump_held = input >= 0 && input < 4 && held_[static_cast<int>(input)];
    if (jump_held && jumpable == 1) {
        // With the default step and grav the heart first rises 0.28 px per sub-step (4 * 0.07)
        // and, with the key held, tops out after about 571 sub-steps, near 80 px.
        jump = kJumpSpeed;
        jumpable = 0;
        floatable = 1;
    }
    // The hover holds the heart still along the pull. A ceiling stops a rise too, but gravity
    // below goes on, so the heart hangs there until jump turns negative.
    if (!(alarm[0] > 0) && (jump < 0 || !in_wall(x + up_x_ * hh, y - up_y_ * hh))) {
        x += up_x_ * step * jump;
        y -= up_y_ * step * jump;
        moved = 1;  // standing on a wall counts as moving
    }
    if (jump < 0 && floatable == 1) {
        floatable = 0;
        alarm[0] = kHover;
    }
    const bool grounded = feet_in_wall();
    if (grounded) land_on_wall();
    if (jump < 0 && in_platform(x, y + hh)) {
        jump = 0;
        jumpable = 1;
    }
    if (jump_released_ && floatable == 1) {
        jump = 0;
        floatable = 0;
        alarm[0] = kHover;
    }
    if (!(grounded && floatable == 0)) jump -= grav;
}

void battle_soul_blue::on_user(int event) {
    if (event == BATTLE_SOUL_EVENT_GRAVITY_RESET) {
        reset();
    } else if (event == BATTLE_SOUL_EVENT_GRAVITY_SLAM) {
        // reset comes first because it zeroes both jump and dragged; it also sets moveable to 1,
        // so a slam frees a rooted heart.
        reset();
        jump = kSlamSpeed;
        dragged = 1;
    } else {
        battle_soul::on_user(event);
    }
}
