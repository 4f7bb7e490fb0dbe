/*
 * Runs a beam weapon as a chain of alarms whose cases start tweens and set the alarms that come
 * later. The tweens write the position, _angle, _beam_scale and _beam_alpha; on_step adds the
 * pulse and the retreat, and drawing and collision read the result. The collider is a separate
 * bullet_zkbeam: on_create makes it, on_end_step places and sizes it, on_cleanup removes it. The
 * start angle and the targets are read when the glide's alarm runs out, so they have to be set
 * before then.
 */
#include "attacks/bullet_exterminator.h"

#include <cmath>
#include <numbers>

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/beam_type.h"
#include "attacks/bullet_zk.h"
#include "battle/battle_defs.h"
#include "core/anim.h"
#include "core/camera.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(bullet_exterminator, 1503);

namespace gfx = engine::gfx;

namespace {

// Both limits have to be exceeded before the collider gets any size, so a thin or fading beam is
// drawn but does not hurt.
constexpr double kHurtScale = 1.2, kHurtAlpha = 0.8;
constexpr int kStripPairs = 30;
constexpr double kStripLength = 640, kStripHalfWidth = 8;

int beam_sprite() {
    return engine::sprite_number("spr_zk_beam");
}

// Gives 0 when the sprite is not found; a beam's body then starts on top of its start piece.
double beam_piece_width() {
    const engine::Sprite* s = engine::Assets::get().sprite(beam_sprite());
    return s ? s->width : 0;
}

}  // namespace

void bullet_exterminator::on_create() {
    battle_bullet::on_create();
    default_depth(DEPTH_TOP);
    sprite_index = engine::sprite_number("spr_exterminator_head");
    image_speed = 0;
    _inst = static_cast<double>(engine::rt().create<bullet_zkbeam>(x, y)->id());
    alarm[kGlide] = 5;
}

void bullet_exterminator::on_alarm(int n) {
    switch (n) {
        case kGlide:
            _angle = angleStart;
            // Anim_Tween is given each field by name, so renaming a field means changing its
            // string too.
            Anim_Tween(*this, "_angle", ANIM_TWEEN_CIRC, ANIM_EASE_OUT, angleStart, angleTarget,
                       moveTime);
            Anim_Tween(*this, "x", ANIM_TWEEN_CIRC, ANIM_EASE_OUT, x, xTarget, moveTime);
            Anim_Tween(*this, "y", ANIM_TWEEN_CIRC, ANIM_EASE_OUT, y, yTarget, moveTime);
            attack::play_once(engine::sound_number("snd_zk_charge"));
            alarm[kIdleMouth] = 1;
            // Both times are added because the count starts now: releaseDelay runs from the end of
            // the glide.
            alarm[kStretch] = releaseDelay + moveTime;
            break;
        case kIdleMouth:
            // Runs the frame to and fro: from 0 it goes 1, 2, 1, 0, 1, turning round at either
            // end.
            image_index += mouth_step_;
            if (image_index >= 2 || image_index <= 0) mouth_step_ = -mouth_step_;
            alarm[kIdleMouth] = 6;
            break;
        case kStretch:
            Anim_Tween(*this, "image_yscale", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 1, 1.2, 6);
            // Switches the idle mouth off; left running, it would keep changing image_index under
            // the firing tween.
            alarm[kIdleMouth] = -1;
            alarm[kFire] = 1;
            break;
        case kFire:
            image_yscale = 1;
            Anim_Tween(*this, "image_index", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 2, 6, 8);
            Anim_Tween(*this, "_beam_scale", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 1,
                       1 + beamScaleDefault, 8);
            attack::play_once(engine::sound_number("ext_fire_0"));
            attack::play_once(engine::sound_number("snd_zk_release2"), 1.2);
            Camera_Shake(5, 5, 1, 1, 1, 1);
            alarm[kMouth] = releaseTime;
            alarm[kPulse] = releaseTime + 2;
            alarm[kEndTimer] = releaseTime + leaveDelay + 3;
            break;
        case kMouth:
            image_index = image_index == 6 ? 7 : 6;
            alarm[kMouth] = 3;
            break;
        // Once the fade has begun the pulse has to stay off: it writes _beam_scale on each step
        // and would undo the tween to 0.
        case kPulse: pulsing_ = !faded_; break;
        case kEndTimer:
            alarm[kLeave] = 1;
            alarm[kFade] = endDelay + 1;
            break;
        case kLeave: leaving_ = true; break;
        case kFade:
            pulsing_ = false;
            faded_ = true;
            Anim_Tween(*this, "_beam_scale", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, _beam_scale, 0,
                       endTime);
            // The alpha is gone after 10 frames, so with endTime at 20 the beam vanishes before it
            // has narrowed to nothing.
            Anim_Tween(*this, "_beam_alpha", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 1, 0, 10);
            break;
        default: break;
    }
}

void bullet_exterminator::on_step() {
    battle_bullet::on_step();
    if (leaving_) {
        // Starting from -10, twelve steps pass without movement; the thirteenth reaches 0.4, and
        // the retreat gathers speed from there.
        _exit_speed += 0.8;
        if (_exit_speed > 0) {
            x -= attack_math::along_x(_exit_speed, _angle);
            y -= attack_math::along_y(_exit_speed, _angle);
        }
    }
    if (pulsing_) {
        // The sine over pi swings the width by about 0.32 either way, and 0.35 a step makes one
        // pulse about 18 steps long. With beamScaleDefault at 1 the width runs from 0.68 to 1.32,
        // so it passes kHurtScale only near each crest.
        _beam_scale = beamScaleDefault + std::sin(_beam_phase) / std::numbers::pi;
        _beam_phase += 0.35;
    }
}

void bullet_exterminator::on_end_step() {
    if (auto* beam = static_cast<bullet_zkbeam*>(
            engine::rt().find(static_cast<engine::InstanceId>(_inst)))) {
        beam->x = x + attack_math::along_x(yScale, _angle);
        beam->y = y + attack_math::along_y(yScale, _angle);
        beam->image_angle = _angle;
        bool solid = _beam_scale > kHurtScale && _beam_alpha > kHurtAlpha;
        // A scale of 0 keeps the collider alive and following, but with no extent to touch
        // anything.
        double across = solid ? yScale * beamCollisionScale : 0;
        beam->image_xscale = 999 * across;
        beam->image_yscale = across;
    }
    // The head can be outside the room while its beam still shows, so removal also waits for the
    // alpha to run out.
    if (_beam_alpha <= 0 && attack::outside_room(*this)) engine::rt().destroy(this);
}

void bullet_exterminator::on_draw() {
    draws_ += 1;
    int color = Beam_GetColor(laserType[0]);
    // The sprite is drawn a quarter turn from the facing, so its own x axis lies across the beam;
    // that is why the y scales go in the x slot.
    gfx::draw_sprite_ext(sprite_index, image_index, x, y, yScale * image_yscale,
                         xScale * image_xscale, _angle + 90, color, image_alpha);
    draw_main_beam(color);
    draw_side_beams(color);
}

// The start piece, then a textured strip whose edges zig-zag, inverting every fourth frame.
void bullet_exterminator::draw_main_beam(int color) {
    int beam = beam_sprite();
    double across = yScale * _beam_scale * 1.5;
    double at = 9 * xScale;
    gfx::draw_sprite_ext(beam, 0, x + attack_math::along_x(at, _angle),
                         y + attack_math::along_y(at, _angle), xScale, across, _angle, color,
                         _beam_alpha);
    at += beam_piece_width() * xScale;
    double ux = attack_math::along_x(1, _angle), uy = attack_math::along_y(1, _angle);
    double nx = attack_math::along_x(1, _angle + 90), ny = attack_math::along_y(1, _angle + 90);
    std::array<gfx::Vertex, kStripPairs * 2> strip;
    double t = edge_sign_;
    for (int i = 0; i < kStripPairs; ++i) {
        // Dividing by one less than the number of pairs puts the last pair at the full length,
        // where u reaches 1.
        double along = at + i * kStripLength / (kStripPairs - 1);
        // t alternates between 2 and -2 from pair to pair. With yScale and _beam_scale at 1,
        // across is 1.5 and the half width goes 15, 9, 15 and so on.
        double half = (kStripHalfWidth + t) * across;
        double cx = x + ux * along, cy = y + uy * along;
        float u = static_cast<float>(i) / (kStripPairs - 1);
        float a = static_cast<float>(_beam_alpha);
        strip[2 * i] = {
            static_cast<float>(cx + nx * half), static_cast<float>(cy + ny * half), u, 0, color, a};
        strip[2 * i + 1] = {
            static_cast<float>(cx - nx * half), static_cast<float>(cy - ny * half), u, 1, color, a};
        t = -t;
    }
    gfx::draw_primitive_sprite(gfx::Primitive::TriangleStrip, strip, beam, 1);
    if (static_cast<long long>(draws_) % 4 == 0) edge_sign_ = -edge_sign_;
}

void bullet_exterminator::draw_side_beams(int color) const {
    int beam = beam_sprite();
    double len = 10 * xScale;
    double across = yScale * _beam_scale * 0.8;
    // The two are mirror images: each starts 10 along its own direction and 20 out to its side,
    // both times xScale, and leans 30 degrees away from the main beam.
    for (double side : {1.0, -1.0}) {
        double dir = _angle + 30 * side;
        double sx =
            x + attack_math::along_x(len, dir) + attack_math::along_x(2 * len, _angle + 90 * side);
        double sy =
            y + attack_math::along_y(len, dir) + attack_math::along_y(2 * len, _angle + 90 * side);
        gfx::draw_sprite_ext(beam, 0, sx, sy, xScale, across, dir, color, _beam_alpha);
        double body = beam_piece_width() * xScale;
        gfx::draw_sprite_ext(beam, 1, sx + attack_math::along_x(body, dir),
                             sy + attack_math::along_y(body, dir), 60, across, dir, color,
                             _beam_alpha);
    }
}

void bullet_exterminator::on_cleanup() {
    engine::rt().destroy(engine::rt().find(static_cast<engine::InstanceId>(_inst)));
}
