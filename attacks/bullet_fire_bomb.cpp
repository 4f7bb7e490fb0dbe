/*
 * Turns bombs and emitters into sprays of the fireballs from bullet_fire. The shots go through the
 * fire helper, directly or by way of fire_ring and burst_fireball, and callers then adjust the
 * returned fireball. The big bombs share one sequence of steps and alarms, in which shape() and
 * burst() are the parts the second one replaces. Clocks and alarms count the same steps, so the
 * times in on_create, on_step and on_alarm have to be changed together.
 */
#include "attacks/bullet_fire_bomb.h"

#include <algorithm>
#include <cmath>

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/beam_type.h"
#include "battle/battle_defs.h"
#include "core/anim.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(bullet_fire_bigbomb, 1555);
WYRD_REGISTER_OBJECT(bullet_fire_bigbomb2, 1556);
WYRD_REGISTER_OBJECT(bullet_fire_bomb, 1557);
WYRD_REGISTER_OBJECT(bullet_fire_HGB_bomb, 1558);
WYRD_REGISTER_OBJECT(bullet_fire_mother, 1559);
WYRD_REGISTER_OBJECT(bullet_fire_mother1, 1560);
WYRD_REGISTER_OBJECT(bullet_fire_mother2, 1561);
WYRD_REGISTER_OBJECT(bullet_fire_mother3, 1562);

namespace gfx = engine::gfx;

namespace {

// Colours keep red in the low byte, as the plain 255 used for the small bomb's red flash shows.
constexpr int kOrange = 4235519, kAqua = 16776960;

template <class T>
T* fire(double x, double y, double depth, double direction, double speed) {
    auto* f = attack::spawn<T>(x, y, depth);
    f->set_direction(direction);
    f->set_speed(speed);
    return f;
}

// A ring of typed fireballs, `count` directions evenly round from `first`.
void fire_ring(double x, double y, int count, double first, double speed, double scale) {
    // 360.0 keeps the division from cutting fractions off. With count 8 and first 45 the
    // directions run 45, 90 and on to 360.
    for (int i = 0; i < count; ++i) {
        auto* f = fire<bullet_fire_0>(x, y, DEPTH_BULLET, first + i * 360.0 / count, speed);
        f->image_xscale = f->image_yscale = scale;
    }
}

// A fading burst fireball of the big bombs.
void burst_fireball(double x, double y, double direction, double speed, double life) {
    auto* f = fire<bullet_fire_norm>(x, y, DEPTH_TOP, direction, speed);
    // Friction takes 0.02 off the speed each frame: a ball sent at 4 with a life of 150 loses 3
    // and ends at 1.
    f->friction = 0.02;
    Anim_Tween(*f, "image_alpha", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, 1, 0, life);
    // The same life drives the fade and the removal, so the ball goes as it becomes invisible;
    // bullet_fire_norm stops hurting earlier, at an alpha of 0.3.
    f->alarm[0] = life;
}

}  // namespace

// ---------------------------------------------------------------- big bombs

void bullet_fire_bigbomb::on_create() {
    fire_base::on_create();
    sprite_index = engine::sprite_number("spr_fire_bigbomb");
    image_speed = 0;
    image_xscale = image_yscale = 1.5;
    _offset = engine::rng().random(90);
    // shape() is virtual and this is not a constructor, so the larger bomb gets its own numbers
    // here although it runs this same on_create.
    alarm[0] = 60, alarm[1] = 100, alarm[2] = shape().last_burst_clock;
    make_satellites();
}

void bullet_fire_bigbomb::make_satellites() {
    for (int i = 0; i < shape().satellites; ++i)
        satellites_.push_back(attack::spawn<bullet_fire_norm>(x, y, DEPTH_TOP)->id());
}

void bullet_fire_bigbomb::hold_satellites() {
    int n = shape().satellites;
    for (int i = 0; i < n; ++i)
        if (engine::Instance* s = engine::rt().find(satellites_[static_cast<size_t>(i)])) {
            // Four degrees a step carries the satellites round once in 90 steps, spaced evenly;
            // with four of them they stand 90 degrees apart.
            double angle = _clock * 4 + i * 360.0 / n + _offset;
            s->x = x + attack_math::along_x(_radius, angle);
            s->y = y + attack_math::along_y(_radius, angle);
        }
}

void bullet_fire_bigbomb::burst() {
    // Unless steady, later rounds fly faster: 1.8 at clock 100, 2.2 at 105 and 5.4 at 145.
    double speed = _type == BIGBOMB_TYPE_STEADY ? 4 : 1.8 + 0.4 * (_clock - 100) / 5;
    for (int i = 0; i < 4; ++i)
        burst_fireball(x, y, _clock * time_expo + i * 90 + _offset, speed, dietime);
}

void bullet_fire_bigbomb::on_step() {
    fire_base::on_step();
    // The flight starts in the first step, not in on_create, because the creator can set xtarget
    // and ytarget only once the bomb exists.
    if (!started_) {
        started_ = true;
        Anim_Tween(*this, "x", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, x, xtarget, 60);
        Anim_Tween(*this, "y", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, y, ytarget, 60);
    }
    hold_satellites();
    if (bursting_) {
        // Shrinking stops at nothing: past it the bomb would grow back mirrored and hit again.
        image_xscale = std::max(0.0, image_xscale - 0.02);
        image_yscale = std::max(0.0, image_yscale - 0.02);
        // _clock goes up by whole ones, so the comparison with 0 is exact. The upper limit leaves
        // out a round on the very step the bomb is due to go.
        if (std::fmod(_clock, 5) == 0 && _clock < shape().last_burst_clock) {
            // The pitch falls from about 0.67 at clock 100 to 0.52 at 145.
            attack::play_once(engine::sound_number("Laser_Shoot3"), 1 - _clock / 300);
            burst();
        }
    }
    _clock += 1;
}

void bullet_fire_bigbomb::on_alarm(int n) {
    if (n == 0) {
        // Alarm 0 marks a stage here and alarm 2 does the removing. Pulling in takes 40 frames
        // from frame 60, so the satellites reach the centre just as alarm 1 is due at 100.
        Anim_Tween(*this, "_radius", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, _radius, 0, 40);
        attack::play_once(engine::sound_number("Laser_00"));
    } else if (n == 1) {
        attack::play_once(engine::sound_number("WarpDrive_00"));
        for (engine::InstanceId id : satellites_) engine::rt().destroy(engine::rt().find(id));
        satellites_.clear();
        bursting_ = true;
    } else if (n == 2) {
        engine::rt().destroy(this);
    }
}

void bullet_fire_bigbomb::on_user(int event) {
    if (event == BATTLE_BULLET_EVENT_SOUL_COLLISION && image_alpha <= 0.3) return;
    fire_base::on_user(event);
}

void bullet_fire_bigbomb2::on_create() {
    bullet_fire_bigbomb::on_create();
    // Has to follow the base on_create, which sets 1.5.
    image_xscale = image_yscale = 1.8;
}

void bullet_fire_bigbomb2::burst() {
    // This burst does not read _type, time_expo or dietime, so setting them changes nothing here.
    // The speed climbs from 2 at clock 100 to 11 at 175, and each round is turned 15 degrees from
    // the last.
    double speed = 2 + 0.6 * (_clock - 100) / 5;
    for (int i = 0; i < 6; ++i) burst_fireball(x, y, _clock * 3 + i * 60 + _offset, speed, 240);
}

// Unlike the first big bomb, the second hurts however far it has faded.
void bullet_fire_bigbomb2::on_user(int event) {
    fire_base::on_user(event);  // NOLINT(bugprone-parent-virtual-call)
}

// ---------------------------------------------------------------- the small bomb

void bullet_fire_bomb::on_create() {
    fire_base::on_create();
    sprite_index = engine::sprite_number("spr_fire_bomb");
    image_speed = 0;
    default_depth(DEPTH_TOP);
    image_xscale = image_yscale = 1.5;
    // Alarms 1 and 2 set each other in turn for the flashing, while alarm 0 runs beside them and
    // ends it by destroying the bomb.
    alarm[0] = 45, alarm[1] = 5;
}

void bullet_fire_bomb::on_step() {
    touch_soul(kBulletColours, typo);
}

void bullet_fire_bomb::on_alarm(int n) {
    if (n == 1) {
        image_blend = 255;
        alarm[2] = 5;
    } else if (n == 2) {
        image_blend = gfx::kWhite;
        alarm[1] = 5;
    } else if (n == 0) {
        // Four ways; or six, each pulled toward the next one's way so that they curve.
        int ways = typo == 1 ? 6 : 4;
        for (int k = 0; k < ways; ++k) {
            double dir = ways == 6 ? 45 + 60 * k : 45 + 90 * k;
            auto* f = fire<bullet_fire_0>(x, y, DEPTH_TOP, dir, 10);
            // bullet_fire_0 turns show off in its own on_create, so it is put back here after the
            // spawn.
            f->show = 1;
            // The first ball leaves at 45 and is pulled toward 105; the last leaves at 345 and is
            // pulled toward 405, which is 45 again, so the pattern closes.
            if (ways == 6) f->gravity = 0.7, f->gravity_direction = 45 + 60 * (k + 1);
        }
        attack::play_once(engine::sound_number("snd_break_1"));
        engine::rt().destroy(this);
    }
}

void bullet_fire_HGB_bomb::on_create() {
    fire_base::on_create();
    sprite_index = engine::sprite_number("spr_fire_bomb");
    image_speed = 0;
    image_xscale = image_yscale = 0;
}

void bullet_fire_HGB_bomb::on_step() {
    touch_soul(kBulletColours, typo);
    image_xscale += 0.06, image_yscale += 0.06;
    // At 0.06 a step the scale is 1.98 after 33 steps and passes 2 on the 34th, when the burst
    // below runs once and the bomb is destroyed.
    if (image_xscale < 2) return;
    attack::play_once(engine::sound_number("snd_magicattack"));
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            // Each of the twelve directions gets twelve balls at speeds from 8 to 24.5. The faster
            // ones are larger, up to 2.3, so the rings draw apart as they fly.
            auto* f = fire<bullet_fire_norm>(x, y, DEPTH_BULLET, i * 30, 8 + 1.5 * j);
            f->image_xscale = f->image_yscale = 1.2 + 0.1 * j;
        }
    engine::rt().destroy(this);
}

// ---------------------------------------------------------------- emitters

void bullet_fire_mother::on_create() {
    fire_base::on_create();
    sprite_index = engine::sprite_number("spr_fire_mother");
    image_speed = 0;
    image_xscale = image_yscale = 2;
}

void bullet_fire_mother::on_step() {
    fire_base::on_step();
    double phase = std::fmod(_clock, 150);
    // The clock starts at 0, so the first ring leaves on the first step; the next two follow 12
    // steps apart, and then there is a pause until 150.
    if (phase == 0 || phase == 12 || phase == 24) fire_ring(x, y, 8, 45, 2.7, 1);
    _clock += 1;
}

void bullet_fire_mother1::on_create() {
    fire_base::on_create();
    sprite_index = engine::sprite_number("spr_fire_mother");
    image_speed = 0;
    show = 0;
    image_xscale = image_yscale = 0;
    image_alpha = 0;
    alarm[0] = 5;
}

void bullet_fire_mother1::on_step() {
    fire_base::on_step();
    if (image_xscale < 3) image_xscale = image_yscale = std::min(3.0, image_xscale + 0.1);
    // Tied to the scale, so both are full after 30 steps. The volleys start at frame 5, while the
    // emitter is still faint.
    image_alpha = image_xscale / 3;
}

// Each shot takes the present code and flips it; the fourth is given the code once more, so
// the volleys run orange, aqua, orange, orange, then aqua, orange, aqua, aqua …
void bullet_fire_mother1::on_alarm(int n) {
    if (n != 0) return;
    auto colour = [](bullet_fire_0& f, double code) {
        f.typo = code;
        f.image_blend = code == 1 ? kOrange : kAqua;
    };
    auto flip = [this] { type = type == 1 ? 2 : 1; };
    // All four shots leave from one point, 8 px from the centre toward dir, and not from four
    // sides.
    double sx = x + attack_math::along_x(8, dir), sy = y + attack_math::along_y(8, dir);
    // Declared outside the loop because the fourth shot is coloured again after it.
    bullet_fire_0* shot = nullptr;
    for (int k = 0; k < 4; ++k) {
        shot = fire<bullet_fire_0>(sx, sy, DEPTH_BULLET, dir + 90 * k, 1.2);
        // Starting from 0 lets bullet_fire_0 grow the shot to size in flight.
        shot->image_xscale = shot->image_yscale = 0;
        colour(*shot, type);
        flip();
    }
    colour(*shot, type);
    flip();
    // Six volleys turn the cross by 90 degrees, so its directions repeat every 24 frames.
    dir += 15;
    time += 1;
    alarm[0] = 4;
}

void bullet_fire_mother2::on_create() {
    fire_base::on_create();
    sprite_index = engine::sprite_number("spr_fire_mother");
    image_speed = 0;
    image_xscale = image_yscale = 2;
    alarm[0] = 60;
}

void bullet_fire_mother2::ring() const {
    // At scale 2 these balls are past the size where bullet_fire_0 grows them, so they stay large.
    fire_ring(x, y, 6, 60, 2.7, 2);
}

void bullet_fire_mother2::on_alarm(int n) {
    if (n != 0) return;
    ring();
    engine::rt().destroy(this);
}

void bullet_fire_mother2::on_user(int event) {
    if (event == BATTLE_BULLET_EVENT_SOUL_COLLISION) ring();
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): karma, not the fire family's heavy hit
    battle_bullet::on_user(event);
}

void bullet_fire_mother3::on_create() {
    fire_base::on_create();
    sprite_index = engine::sprite_number("spr_fire_mother");
    image_speed = 0;
    image_xscale = image_yscale = 3;
    // Drawn once and used by each ring, so the balls of successive rings fly in parallel.
    _base_angle = engine::rng().random(100);
    alarm[0] = 2;
}

void bullet_fire_mother3::on_alarm(int n) {
    if (n != 0) return;
    set_hspeed(3.5);
    amount += 1;
    for (int i = 0; i < 16; ++i) {
        auto* f = fire<bullet_fire_g>(x, y, DEPTH_TOP, i * 22.5 + _base_angle, 1.3);
        // Negative friction speeds the balls up by 0.06 a frame from their slow 1.3.
        f->friction = -0.06;
        f->image_xscale = f->image_yscale = 2;
    }
    // amount is raised before this test, so maxamount counts the repeats: with 7 the alarm is set
    // again after rings 1 to 7, and the eighth is the last. The emitter itself flies on.
    if (amount <= maxamount) alarm[0] = 16;
}
