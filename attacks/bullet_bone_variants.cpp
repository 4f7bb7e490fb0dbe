/*
 * Gives the bone variants their own motion, length or drawing on top of the plain bone. A step
 * either runs the whole base step and then overwrites part of its result, or calls just the base
 * parts it wants, since the base's spin and length would disturb values set here. The touch comes
 * first in these steps, so it is tested before the step gives the bone its new pose. Drawing stays
 * with the base except for bones drawn into the board and the wheel, which also draws its two
 * linked bones.
 */
#include "attacks/bullet_bone_variants.h"

#include <cmath>
#include <numbers>

#include "attacks/after_images.h"
#include "attacks/attack_math.h"
#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(bullet_bone_laser, 1410);
WYRD_REGISTER_OBJECT(bullet_bone_puzzle, 1411);
WYRD_REGISTER_OBJECT(bullet_bone_lava, 1412);
WYRD_REGISTER_OBJECT(bullet_bone_machine, 1413);
WYRD_REGISTER_OBJECT(bullet_bone_wave, 1414);
WYRD_REGISTER_OBJECT(bullet_bone_trace, 1415);
WYRD_REGISTER_OBJECT(bullet_bone_snowflake, 1416);
WYRD_REGISTER_OBJECT(bullet_bone_snowflake_piece, 1417);
WYRD_REGISTER_OBJECT(bullet_bone_Maelis, 1418);
WYRD_REGISTER_OBJECT(bullet_bone_3d, 1419);
WYRD_REGISTER_OBJECT(bullet_bone_circle, 1420);
WYRD_REGISTER_OBJECT(bullet_bone_diamond, 1421);
WYRD_REGISTER_OBJECT(bullet_bone_memory1, 1422);
WYRD_REGISTER_OBJECT(bullet_bone_memory2, 1423);

namespace {

// `fmod` keeps the sign of `a`, so a wheel spinning backwards would give negative angles; -90 by
// 360 becomes 270 here.
double positive_mod(double a, double m) {
    double r = std::fmod(a, m);
    return r < 0 ? r + m : r;
}

// The wheel's bones reach across the screen, so they are drawn as big bones: a black edge, knobs
// twice the plain bone's, and a lit stripe down one side of the shaft that rounds it.
constexpr int kCapForward = 0, kShaft = 1, kCapBack = 2;  // frames of the bone sprite
constexpr double kKnob = 2, kStripeLight = 0.55, kStripeSide = 1.5;

void draw_wheel_bone(const engine::Instance& bone, double width) {
    if (bone.image_yscale == 0 || bone.image_alpha <= 0) return;
    namespace gfx = engine::gfx;
    const double a = attack_math::radians(bone.image_angle), c = std::cos(a), s = std::sin(a);
    const double half = bone.image_yscale * BONE_UNIT_PX / 2;
    const double end_x = -s * half, end_y = -c * half;  // toward the end at angle + 90
    const int sprite = bone.sprite_index, tint = static_cast<int>(bone.image_blend);
    const double alpha = bone.image_alpha, angle = bone.image_angle;
    // Draws the whole bone shifted by (ox, oy). The four black copies, one pixel to each side,
    // stay visible round the tinted one as its edge, so they must come first.
    auto parts = [&](double ox, double oy, int colour) {
        const double x = bone.x + ox, y = bone.y + oy;
        gfx::draw_sprite_ext(sprite, kShaft, x, y, 3 * width, bone.image_yscale, angle, colour,
                             alpha);
        gfx::draw_sprite_ext(sprite, kCapForward, x + end_x, y + end_y, kKnob * width, kKnob, angle,
                             colour, alpha);
        gfx::draw_sprite_ext(sprite, kCapBack, x - end_x, y - end_y, kKnob * width, kKnob, angle,
                             colour, alpha);
    };
    for (auto [ox, oy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
        parts(ox, oy, gfx::kBlack);
    parts(0, 0, tint);
    // The stripe is a third of the shaft's width and is shifted across the bone, not along it: at
    // angle 0 and width 1 it lies 1.5 px left of the centre line.
    gfx::draw_sprite_ext(sprite, kShaft, bone.x - c * kStripeSide * width,
                         bone.y + s * kStripeSide * width, width, bone.image_yscale, angle,
                         gfx::merge_color(tint, gfx::kWhite, kStripeLight), alpha);
}

}  // namespace

// ---- puzzle ----
void bullet_bone_puzzle::on_user(int event) {
    if (event != BATTLE_BULLET_EVENT_SOUL_COLLISION) return bullet_bone::on_user(event);
    // A bone touched out of order stays where it is and can be touched again later.
    if (!BonePuzzle_Advance(puzzle_id)) return;
    battle_util::play_sound("snd_correct");
    engine::rt().destroy(this);
}

// ---- lava ----
void bullet_bone_lava::on_step() {
    // The base step adds the spin first and the next line replaces the angle, so the order is what
    // makes the spin void.
    bullet_bone::on_step();
    image_angle = direction() - 90;
}

// ---- machine ----
void bullet_bone_machine::on_step() {
    // Length is left to the tweens of the alarms; `apply_length` would overwrite them whenever
    // `len` is above 0.
    touch_by_colour();
}

// Alarms 1 and 2 set each other. The tween takes a start and a change: with `maxlen` 20 it grows
// from 3 by 17 in 20 frames, rests 20 more, then shrinks by 17 and rests again.
void bullet_bone_machine::on_alarm(int n) {
    constexpr double kRest = 3, kMove = 20, kHold = 40;
    if (n == 1) {
        Anim_Create(*this, "image_yscale", ANIM_TWEEN_SINE, ANIM_EASE_OUT, kRest, maxlen - kRest,
                    kMove);
        alarm[2] = kHold;
    } else if (n == 2) {
        Anim_Create(*this, "image_yscale", ANIM_TWEEN_SINE, ANIM_EASE_OUT, maxlen, kRest - maxlen,
                    kMove);
        alarm[1] = kHold;
    } else {
        bullet_bone::on_alarm(n);
    }
}

// ---- wave ----
void bullet_bone_wave::on_step() {
    bullet_bone::on_step();
    // Replaces whatever length the base step set. `omega` counts in frames: a full swing takes
    // about 94, so two bones 47 apart move in opposition.
    image_yscale = 10 * std::sin((omega + wave_clock_) / 15) + 15;
    wave_clock_ += 1;
}

// ---- trace ----
void bullet_bone_trace::on_step() {
    touch_by_colour();
    image_angle = direction() - 90;
    battle_soul* soul = Battle_GetSoulInstance();
    if (!soul) return;
    const double d = attack_math::distance(x, y, soul->x, soul->y);
    // The share of the remaining turn made this frame: all of it within 25 px, a quarter at 100
    // px. The near case also keeps a distance of 0 out of the division.
    const double pull = d <= 25 ? 1 : 25 / d;
    const double turn =
        attack_math::wrap_turn(attack_math::direction_to(x, y, soul->x, soul->y) - direction());
    set_direction(direction() + turn * pull);
}

// ---- snowflake ----
void bullet_bone_snowflake::on_alarm(int n) {
    if (n != 0) return bullet_bone::on_alarm(n);
    // The long axis points along the angle + 90, so the pieces leave from the centre toward the
    // bone's two ends.
    for (double side : {90.0, 270.0}) {
        auto* piece = engine::rt().create_at_depth<bullet_bone_snowflake_piece>(x, y, DEPTH_TOP);
        piece->image_yscale = 1.5;
        piece->show = 1;
        piece->set_speed(3);
        piece->gravity = 0.1;
        piece->set_direction(image_angle + side);
    }
    engine::rt().destroy(this);
}

void bullet_bone_snowflake_piece::on_step() {
    touch_by_colour();
    // With `len` and `am` left at 0 this changes nothing, and a piece keeps the 1.5 units it was
    // given.
    apply_length();
    image_angle = direction() + 90;
}

// ---- Maelis ----
void bullet_bone_Maelis::on_step() {
    touch_by_colour();
    // `triggered` lets the slide start once; without it each frame of contact would add new
    // tweens.
    if (triggered == 0 && engine::place_meeting(*this, x, y, zy_fatsoul::type_number())) {
        const double r1 = engine::rng().random_range(30, 40),
                     r2 = engine::rng().random_range(30, 40);
        Anim_Create(*this, "xs", ANIM_TWEEN_SINE, ANIM_EASE_OUT, xs,
                    attack_math::along_x(r1, image_angle - 90), 10);
        Anim_Create(*this, "ys", ANIM_TWEEN_SINE, ANIM_EASE_OUT, ys,
                    attack_math::along_y(r2, image_angle - 90), 10);
        triggered = 1;
    }
    // The sweep is kept in `drift_`, apart from the tweened `xs`, so the two add up. Position is
    // rebuilt each frame, so a creator places this bone through `xs` and `ys`, not `x` and `y`.
    x = drift_ + xs;
    y = ys;
    drift_ -= _speed;
    turn_by_spin();
    apply_length();
}

// ---- pseudo-3D ----
void bullet_bone_3d::on_step() {
    touch_by_colour();
    _angle += spin;
    const double ly = std::cos(attack_math::radians(_angle));
    const double lx = 0.5 * std::sin(attack_math::radians(_angle));
    // The spoke's direction on screen as a fraction of `len`. At `_angle` 0 it is (0, 1), full
    // length and upright; at 90 with `_z` 0.7 it is (0.35, 0.35), about half as long and tilted 45
    // degrees.
    const double across = _z * lx, down = ly + _z * lx;
    image_yscale = len * std::hypot(across, down);
    // Edge-on the ratio is infinite and the bone lies flat, to either side.
    image_angle =
        down == 0 ? std::copysign(90.0, across) : std::atan(across / down) * 180 / std::numbers::pi;
    // Half the spoke's full length in pixels, at 6 px a unit, so the linked bones meet its ends.
    const double reach = 3 * len;
    const double turned = positive_mod(_angle, 360);
    place_linked(linked1, x + across * reach, y + down * reach, turned < 180, 90);
    place_linked(linked2, x - across * reach, y - down * reach, turned > 180, 270);
}

void bullet_bone_3d::place_linked(double linked, double end_x, double end_y, bool behind,
                                  double fade_around) {
    auto* bone =
        dynamic_cast<battle_bullet*>(engine::rt().find(static_cast<engine::InstanceId>(linked)));
    if (!bone) return;
    bone->visible = false;  // the wheel draws it, behind or in front of its spoke
    // Moves the centre right by half the linked bone's own length, so a flat bone begins at the
    // spoke's end.
    bone->x = end_x + 3 * bone->image_yscale;
    bone->y = end_y;
    bone->image_blend = image_blend;
    if (behind) {
        bone->_type = -1;
        // Fades out and back over the half turn behind: for `linked1` alpha is 1 at 0 degrees, 0.5
        // at 45, 0 at 90 and 1 again at 180.
        bone->image_alpha = std::abs((positive_mod(_angle, 360) - fade_around) / 180) * 2;
    } else {
        bone->_type = _type;
        bone->image_alpha = 1;
    }
}

// The bar on the far side first, then the spoke, then the bar on the near side.
void bullet_bone_3d::on_draw() {
    const bool first_behind = positive_mod(_angle, 360) < 180;
    auto* behind =
        engine::rt().find(static_cast<engine::InstanceId>(first_behind ? linked1 : linked2));
    auto* in_front =
        engine::rt().find(static_cast<engine::InstanceId>(first_behind ? linked2 : linked1));
    if (!enter_layer()) return;
    if (behind) draw_wheel_bone(*behind, image_xscale);
    draw_wheel_bone(*this, image_xscale);
    if (in_front) draw_wheel_bone(*in_front, image_xscale);
    leave_layer();
}

// ---- circle ----
void bullet_bone_circle::on_step() {
    touch_by_colour();
    image_angle = dir + 90;
    // `len` is the radius here, not the bone's length, which is why the step leaves out
    // `apply_length`: that would stretch the bone to the radius.
    x = xs + attack_math::along_x(len, dir);
    y = ys + attack_math::along_y(len, dir);
    dir += 2;
}

void bullet_bone_circle::on_outside_room() {}

void bullet_bone_circle::on_draw() {
    draw_into_board(image_blend);
}

// ---- diamond ----
void bullet_bone_diamond::on_step() {
    bullet_bone::on_step();
    // Runs from 175 px at `time` 0 to 15 at 120 and back at 240. `len` keeps its usual meaning
    // here, so the base step can run whole.
    const double reach = 80 * std::cos(time * std::numbers::pi / 120) + 95;
    x = xs + attack_math::along_x(reach, dir);
    y = ys + attack_math::along_y(reach, dir);
    time += 1;
}

// ---- white bones in the board ----
void white_board_bone::on_outside_room() {
    engine::rt().destroy(this);
}

void white_board_bone::on_draw() {
    // Passes a fixed tint, so `image_blend` has no effect on these bones.
    draw_into_board(BONE_TINT_WHITE);
}
