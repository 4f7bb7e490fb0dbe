/*
 * Draws the king's spear as an object of its own, with his hands and sleeves fitted to it on each
 * draw. The field angle is the master value that tweens and keys change; the step copies it to
 * image_angle for the sprite. Drawing also advances the sway, then places the hands along the
 * shaft and joins them to shoulders read from the king's body parts.
 */
#include "encounters/king/borvakspear.h"

#include <cmath>

#include "assets/asset_ids.h"
#include "attacks/after_images.h"
#include "attacks/attack_math.h"
#include "battle/debug.h"
#include "encounters/king/enemy_borvak.h"
#include "engine/gfx/draw.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(borvakspear, 2007);

namespace {

namespace gfx = engine::gfx;
namespace in = engine::input;

constexpr double kScale = 2, kReach = 55, kArmLength = 20;
constexpr int kKeyB = 'B', kNumpad4 = in::kNumpad0 + 4, kNumpad5 = in::kNumpad0 + 5;

using attack_math::Point;
using attack_math::polar;

double length_of(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}
// The y difference is negated because screen y grows downward; the result lies between -180 and
// 180, with 90 straight up.
double direction_of(Point from, Point to) {
    return std::atan2(-(to.y - from.y), to.x - from.x) * 180 / M_PI;
}

// A sleeve from a shoulder to a hand, or nothing when the hand is too close to reach with it.
void arm(Point shoulder, Point hand, double shortest) {
    // The sleeve is 40 px long at scale 2, so a hand 80 px away doubles its length. The limits
    // 0.35 and 0.6 hide it below 14 and 24 px.
    const double stretch = length_of(shoulder, hand) / (kArmLength * kScale);
    if (stretch < shortest) return;
    gfx::draw_sprite_ext(spr_borvakb_ballarm_0, 0, shoulder.x, shoulder.y, kScale * stretch, kScale,
                         direction_of(shoulder, hand), gfx::kWhite, 1);
}

}  // namespace

void borvakspear::on_create() {
    sprite_index = spr_borvakspear_0;
    image_xscale = image_yscale = kScale;
    image_blend = 255;
}

void borvakspear::on_step() {
    if (in::key_down(kKeyB)) angle -= 16;
    image_angle = angle;
}

void borvakspear::on_draw() {
    siner += 1;
    // These steps add up: over about 94 draws the spear sinks some 9 px and turns 0.6 degrees,
    // then returns.
    y += 0.3 * std::sin(siner / 15);
    angle += 0.02 * std::sin(siner / 15);
    if (engine::rt().count(debug::type_number()) > 0) {
        if (in::key_down(kNumpad4)) angle -= 8;
        if (in::key_down(kNumpad5)) leave_after_images();
    }
    draw_self();
    const Point at{x, y};
    Point step = polar(kReach, angle);
    // The left hand holds 55 px behind the spear's origin, the right 110 px ahead of it.
    const Point left{at.x - step.x, at.y - step.y};
    Point right{at.x + 2 * step.x, at.y + 2 * step.y};
    engine::rt().with<enemy_Borvak>([&](enemy_Borvak& king) {
        const Point left_shoulder{king.xs + king.partx[5] - 116, king.ys + king.party[5] - 156};
        Point right_shoulder{king.xs + king.partx[4] - 96, king.ys + king.party[4] - 156};
        // Too far for the right arm: the hand slides in along the shaft by half the excess.
        const double reach = length_of(right_shoulder, right);
        if (reach > 100) {
            // At a reach of 140 the step falls from 55 to 35, putting the hand 70 px along the
            // shaft instead of 110. At exactly 100 nothing changes, so the hand does not jump.
            step = polar(kReach - (reach - 100) / 2, angle);
            right = {at.x + 2 * step.x, at.y + 2 * step.y};
        }
        // Only a hand up and to the left passes 100 degrees; one down and to the left gives a
        // negative angle.
        if (direction_of(right_shoulder, right) > 100) right_shoulder.y -= 12;
        arm(left_shoulder, left, 0.35);
        arm(right_shoulder, right, 0.6);
    });
    // Drawn after the sleeves so that the hands cover their ends, and outside the king's block so
    // that they appear without him.
    gfx::draw_sprite_ext(spr_spearhandr, 0, right.x, right.y, kScale, kScale, angle, gfx::kWhite,
                         1);
    gfx::draw_sprite_ext(spr_spearhandl, 0, left.x, left.y, kScale, kScale, angle, gfx::kWhite, 1);
}

// A glowing trace of the shaft and three fading copies around it, then a turn.
void borvakspear::leave_after_images() {
    auto* trace = engine::rt().create<spearafter0>(x, y);
    const Point out = polar(320, angle + 2), out2 = polar(320, angle - 10);
    trace->originx = x;
    trace->originy = y;
    trace->outx = x + out.x;
    trace->outy = y + out.y;
    trace->outx2 = x + out2.x;
    trace->outy2 = y + out2.y;
    trace->color = image_blend;
    const struct { double turn, fade; } copies[] = {{-4, 0.017}, {-10, 0.034}, {8, 0.034}};
    for (const auto& c : copies) {
        auto* copy = engine::rt().create<spearafter1>(x, y);
        copy->angle = angle + c.turn;
        copy->alpha -= c.fade;
        copy->color = image_blend;
    }
    // The turn comes last, so the copies are set around the old angle, and the one at -10 marks
    // where the shaft goes next.
    angle -= 10;
}
