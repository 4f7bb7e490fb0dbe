/*
 * Runs a beam cannon as a chain of alarms, each stage arming the next, while tweens drive its
 * fields by name and step_cycle adds the pulse and the retreat once their flags are set. The beam
 * that is seen and the beam that hurts are separate: draw_beam paints one, and place_collider
 * sizes the other, a bullet_zkbeam reached through the id in _inst. The end step places that
 * collider after the step has moved the cannon. The rotating cannon keeps the same cycle and
 * replaces only how it moves and blends.
 */
#include "attacks/bullet_zk.h"

#include <cmath>
#include <numbers>

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/beam_type.h"
#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "core/anim.h"
#include "core/camera.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

WYRD_REGISTER_OBJECT(bullet_zkbeam, 1500);
WYRD_REGISTER_OBJECT(bullet_zk, 1501);
WYRD_REGISTER_OBJECT(bullet_zk_rotate, 1502);

namespace gfx = engine::gfx;

namespace {

// Past this scale and brightness the beam is solid enough to hurt.
constexpr double kHurtScale = 1.2, kHurtAlpha = 0.8;
constexpr double kBeamLength = 999;
constexpr int kBeamRings = 2;  // the frames of the beam's dark rings follow its start and body

int beam_sprite() {
    return engine::sprite_number("spr_zk_beam");
}

}  // namespace

// ---------------------------------------------------------------- the collider

void bullet_zkbeam::on_create() {
    battle_bullet::on_create();
    sprite_index = beam_sprite();
    image_index = 1;
    image_speed = 0;
    image_xscale = image_yscale = 0;
    visible = false;
}

void bullet_zkbeam::on_step() {
    touch_soul(kBeamColours, _type);
}

// ---------------------------------------------------------------- the cannon

void bullet_zk::on_create() {
    battle_bullet::on_create();
    depth = DEPTH_TOP;
    sprite_index = engine::sprite_number("spr_zk_head");
    image_speed = 0;
    image_alpha = 0;
    // Until a creator sets other targets the cannon glides to where it already stands. It stays
    // transparent until kShow, one frame on, which leaves the creator time to fill in the fields
    // that glide_in reads.
    x_target = x, y_target = y;
    _inst = static_cast<double>(engine::rt().create<bullet_zkbeam>(x, y)->id());
    alarm[kShow] = 1;
}

void bullet_zk::glide_in() {
    Anim_Tween(*this, "_angle", ANIM_TWEEN_CUBIC, ANIM_EASE_OUT, angle_start, angle_target,
               time_move);
    Anim_Tween(*this, "x", ANIM_TWEEN_CUBIC, ANIM_EASE_OUT, x, x_target, time_move);
    Anim_Tween(*this, "y", ANIM_TWEEN_CUBIC, ANIM_EASE_OUT, y, y_target, time_move);
}

void bullet_zk::back_away() {
    // The speed grows by 1 before each call, so the steps are 1, 2, 3 and so on: 55 pixels back
    // after 10 frames.
    x -= attack_math::along_x(_exit_speed, _angle);
    y -= attack_math::along_y(_exit_speed, _angle);
}

bool bullet_zk::additive_beam() const {
    return _type == BEAM_TYPE_NORMAL;
}

void bullet_zk::on_alarm(int n) {
    switch (n) {
        case kShow:
            image_alpha = 1;
            _angle = angle_start;
            glide_in();
            if (!mute) attack::play_once(engine::sound_number("snd_zk_charge"));
            alarm[kSquash] = time_move + time_release_delay + 1;
            break;
        case kSquash:
            Anim_Tween(*this, "image_yscale", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 1, 0.8, 6);
            alarm[kFire] = 7;
            break;
        case kFire:
            image_yscale = 1;
            Anim_Tween(*this, "image_index", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 0, 4, 8);
            Anim_Tween(*this, "_beam_scale", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 0,
                       _beam_scale_default, 8);
            attack::play_once(engine::sound_number("snd_zk_release"));
            attack::play_once(engine::sound_number("snd_zk_release2"), 1.2);
            Camera_Shake(5, 5, 1, 1, 1, 1);
            alarm[kEndTimer] = time_release_stay + 1;
            alarm[kMouth] = 6;
            // The opening tween also lasts 8 frames. The pulse overwrites _beam_scale every step,
            // so an earlier start would fight that tween.
            alarm[kPulse] = 8;
            break;
        case kEndTimer:
            alarm[kRetreat] = 1;
            alarm[kFade] = time_beam_end_delay + 1;
            break;
        case kMouth:
            // Any frame other than 4 becomes 4, so a value caught in the middle of the opening
            // tween still settles into the 4, 5, 4 flicker.
            image_index = image_index == 4 ? 5 : 4;
            alarm[kMouth] = 4;
            break;
        // With short delays the fade comes first: a stay and an end delay of 0 put it 2 frames
        // after firing, the pulse at 8. Without the faded_ test the pulse would then bring the
        // beam's scale back.
        case kPulse: pulsing_ = !faded_; break;
        case kRetreat: retreating_ = true; break;
        case kFade:
            // The pulse has to stop before the tween starts, or step_cycle would overwrite the
            // shrinking scale. The tween begins at the present _beam_scale because the pulse can
            // end anywhere in its swing.
            pulsing_ = false;
            faded_ = true;
            Anim_Tween(*this, "_beam_scale", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, _beam_scale, 0, 10);
            Anim_Tween(*this, "_beam_alpha", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 1, 0, 10);
            break;
        default: break;
    }
}

void bullet_zk::step_cycle() {
    if (retreating_) {
        _exit_speed += 1;
        back_away();
    }
    if (pulsing_) {
        // The sine adds at most 1/π, about 0.32, so a default of 1.8 swings between 1.48 and 2.12
        // and stays above kHurtScale. Phase 0 starts it at the default, where the opening tween
        // ended, and a full swing takes about 18 frames.
        _beam_scale = _beam_scale_default + std::sin(_beam_phase) / std::numbers::pi;
        _beam_phase += 0.35;
    }
}

void bullet_zk::on_step() {
    battle_bullet::on_step();  // the head hurts like any bullet
    step_cycle();
}

void bullet_zk::place_collider() const {
    auto* beam =
        static_cast<bullet_zkbeam*>(engine::rt().find(static_cast<engine::InstanceId>(_inst)));
    if (!beam) return;
    beam->x = x + attack_math::along_x(8 * scale_y, _angle);
    beam->y = y + attack_math::along_y(8 * scale_y, _angle);
    beam->image_angle = _angle;
    // Both tests must pass, so the collider opens about 6 frames into the opening tween, once 1.8
    // × 6/8 = 1.35 exceeds 1.2, and closes early in the fade as alpha drops to 0.8.
    bool solid = _beam_scale > kHurtScale && _beam_alpha > kHurtAlpha;
    // The width ignores the pulse: with the default scales it is 2 × 1.5 = 3 for as long as the
    // beam is solid.
    double across = solid ? scale_y * _beam_collision_scale : 0;
    beam->image_xscale = solid ? kBeamLength * across : 0;
    beam->image_yscale = across;
}

void bullet_zk::leave_when_done() {
    // Alpha stays 1 until the fade, so a cannon that starts outside the room is not removed before
    // it has fired.
    if (_beam_alpha <= 0 && attack::outside_room(*this)) engine::rt().destroy(this);
}

void bullet_zk::on_end_step() {
    place_collider();
    leave_when_done();
}

void bullet_zk::on_draw() {
    int color = Beam_GetColor(_type);
    int head = sprite_index;
    // The head is drawn a quarter turn from the facing, so its own width lies across the beam.
    // That is why scale_y goes with image_yscale's partner axis here, and why the squash shortens
    // the head along the line of fire.
    gfx::draw_sprite_ext(head, image_index, x, y, scale_y * image_yscale, scale_x * image_xscale,
                         _angle + 90, color, image_alpha);
    // The dark rings first and plainly, so that a white beam still shows on the white of a flash.
    draw_beam(kBeamRings, gfx::kWhite);
    bool add = additive_beam();
    if (add) gfx::set_blend_mode(gfx::BlendMode::Add);
    draw_beam(0, color);
    if (add) gfx::set_blend_mode(gfx::BlendMode::Normal);
}

// The start piece at the mouth and the body after it, from the given pair of the beam's frames.
void bullet_zk::draw_beam(int first_frame, int color) const {
    int beam = beam_sprite();
    const engine::Sprite* s = engine::Assets::get().sprite(beam);
    double start_width = s ? s->width : 0;
    double across = scale_y * _beam_scale;
    // With scale_x 2 the start piece sits 50 pixels along the facing; the body follows one scaled
    // start width further on, or at the same point if the sprite is not found.
    double at = 25 * scale_x;
    gfx::draw_sprite_ext(beam, first_frame, x + attack_math::along_x(at, _angle),
                         y + attack_math::along_y(at, _angle), scale_x, across, _angle, color,
                         _beam_alpha);
    at += start_width * scale_x;
    gfx::draw_sprite_ext(beam, first_frame + 1, x + attack_math::along_x(at, _angle),
                         y + attack_math::along_y(at, _angle), kBeamLength, across, _angle, color,
                         _beam_alpha);
}

void bullet_zk::on_cleanup() {
    // The collider is a separate instance, so it has to go with its cannon or it would be left
    // with the last size it was given.
    engine::rt().destroy(engine::rt().find(static_cast<engine::InstanceId>(_inst)));
}

// ---------------------------------------------------------------- the rotating cannon

void bullet_zk_rotate::on_step() {
    bullet_zk::on_step();
    // Position and facing are rebuilt from the polar fields after the base step, so direct changes
    // to x, y or _angle are lost; glide_in and back_away work on len and _angle_offset instead.
    // With dir 30 and an offset of 180 the cannon faces 210, straight at its centre.
    x = centerx + attack_math::along_x(len, dir);
    y = centery + attack_math::along_y(len, dir);
    _angle = dir + _angle_offset;
    dir += rot_speed;
}

void bullet_zk_rotate::glide_in() {
    Anim_Tween(*this, "_angle_offset", ANIM_TWEEN_CUBIC, ANIM_EASE_OUT, angle_start, angle_target,
               time_move);
    Anim_Tween(*this, "len", ANIM_TWEEN_CUBIC, ANIM_EASE_OUT, len, len_target, time_move);
}

void bullet_zk_rotate::back_away() {
    // Retreat is outward along dir whichever way the head faces, unlike the base cannon, which
    // backs off against its facing.
    len += _exit_speed;
}

// ---------------------------------------------------------------- the spawner

bullet_zk* crzk(double x, double y, double x_target, double y_target, double scale_x,
                double scale_y, double angle_start, double angle_target,
                std::optional<double> release_delay, std::optional<double> beam_end_delay,
                std::optional<double> type) {
    auto* zk = engine::rt().create_at_depth<bullet_zk>(x, y, DEPTH_TOP);
    zk->x_target = x_target, zk->y_target = y_target;
    zk->scale_x = scale_x, zk->scale_y = scale_y;
    zk->angle_start = angle_start, zk->angle_target = angle_target;
    if (release_delay) zk->time_release_delay = *release_delay;
    if (beam_end_delay) zk->time_beam_end_delay = *beam_end_delay;
    // Cannon and collider each hold a _type, so both are set here; otherwise the beam would be
    // drawn by one code and hurt by another.
    if (type) {
        zk->_type = *type;
        if (auto* beam = static_cast<bullet_zkbeam*>(
                engine::rt().find(static_cast<engine::InstanceId>(zk->_inst))))
            beam->_type = *type;
    }
    return zk;
}

// ---- by name ----
WYRD_SCRIPT(crzk) {
    // Arguments 0 to 7 are read unconditionally; 8 to 10 become empty optionals when absent, which
    // leaves the cannon's defaults in place.
    auto optional = [&](size_t i) {
        return a.has(i) ? std::optional<double>(a.number(i)) : std::nullopt;
    };
    bullet_zk* zk =
        crzk(a.number(0), a.number(1), a.number(2), a.number(3), a.number(4), a.number(5),
             a.number(6), a.number(7), optional(8), optional(9), optional(10));
    return static_cast<double>(zk->id());
}
