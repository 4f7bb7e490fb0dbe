#include "attacks/bullet_bone.h"

#include <cmath>
#include <numbers>

#include "battle/battle_board.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(bullet_bone, 1400);

namespace {
constexpr int kCapForward = 0, kShaft = 1, kCapBack = 2;  // frames of the bone sprite

int bone_sprite() {
    static const int sprite = engine::sprite_number("spr_bone");
    return sprite;
}
}  // namespace

int Bone_TintForType(double code) {
    switch (static_cast<int>(std::fmod(code, 3))) {
        case 1: return BONE_TINT_ORANGE;
        case 2: return BONE_TINT_AQUA;
        default: return BONE_TINT_WHITE;
    }
}

namespace {
// The parts of a bone whose angle has the given cosine and sine.
void draw_turned(double x, double y, double length, double angle, double cos_a, double sin_a,
                 int tint, double alpha, double width) {
    // The long axis points along angle + 90; each cap stands half the length from the centre.
    const double half = length * BONE_UNIT_PX / 2;
    const double dx = -sin_a * half, dy = -cos_a * half;
    const int sprite = bone_sprite();
    namespace gfx = engine::gfx;
    gfx::draw_sprite_ext(sprite, kShaft, x, y, 3 * width, length, angle, tint, alpha);
    gfx::draw_sprite_ext(sprite, kCapForward, x + dx, y + dy, width, 1, angle, tint, alpha);
    gfx::draw_sprite_ext(sprite, kCapBack, x - dx, y - dy, width, 1, angle, tint, alpha);
}
}  // namespace

void Bone_Draw(double x, double y, double length, double angle, int tint, double alpha,
               double width) {
    const double r = angle * std::numbers::pi / 180;
    draw_turned(x, y, length, angle, std::cos(r), std::sin(r), tint, alpha, width);
}

void bullet_bone::on_create() {
    sprite_index = bone_sprite();
    image_speed = 0;
}

void bullet_bone::apply_length() {
    // A pulse without a period would divide by zero; such a bone rests at its length instead.
    if (am > 0 && am_time != 0) {
        image_yscale = len * (1 + am * std::sin(2 * std::numbers::pi * pulse_clock_ / am_time));
        pulse_clock_ += 1;
    } else if (len > 0) {
        image_yscale = len;
    }
}

void bullet_bone::on_step() {
    touch_by_colour();
    turn_by_spin();
    apply_length();
}

void bullet_bone::on_outside_room() {
    remove_when_outside();
}

void bullet_bone::draw_bone(int tint, double width) {
    if (image_yscale == 0 || !enter_layer()) return;
    double c, s;
    angle_trig(c, s);
    draw_turned(x, y, image_yscale, image_angle, c, s, tint, image_alpha, width);
    leave_layer();
}

void bullet_bone::draw_into_board(int tint) {
    if (!engine::gfx::surface_set_target(static_cast<int>(Battle_GetBoardSurface()))) return;
    double c, s;
    angle_trig(c, s);
    draw_turned(x, y, image_yscale, image_angle, c, s, tint, image_alpha, 1);
    engine::gfx::surface_reset_target();
}

void bullet_bone::on_draw() {
    draw_bone(image_blend);
}
