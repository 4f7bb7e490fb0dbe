/*
 * Turns a spear's first touch on the heart into a perfect parry, a guard or a hit, and tells the
 * bar which it was through user events. A spear that lands also calls the soul, whose answer comes
 * back to the spear as a collision event and leaves it as a heavy hit. The practice spear adds
 * only movement: a launch event starts its tweens, and alarms then drive the flight. A perfect
 * parry spawns a flash that runs on a counter raised in its draw and removes itself.
 */
#include "battle/battle_parry.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "battle/ui_parry.h"
#include "core/anim.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(battle_parry, 1703);
WYRD_REGISTER_OBJECT(parry_spear, 5);
WYRD_REGISTER_OBJECT(parry_spear_0, 1704);
WYRD_REGISTER_OBJECT(effect_parry, 9);

namespace {

namespace gfx = engine::gfx;
namespace particles = engine::particles;

constexpr double kBackAway = 120, kBackAwayFrames = 30, kFadeInFrames = 20;
// One frame longer than the 30 of the backing away, so the position tweens are over before the
// flight speed takes hold.
constexpr double kLaunchDelay = 31;
constexpr double kFlightSpeed = 4, kSpeedUp = 1;
constexpr int kFlyAlarm = 0, kSpeedUpAlarm = 1;
constexpr double kPi = 3.14159265358979323846;

particles::ParticleType spark() {
    particles::ParticleType t;
    t.shape = particles::ParticleShape::Pixel;
    t.size_min = 2, t.size_max = 4;
    t.color = particles::ColorFade::one(gfx::make_color(255, 0, 0));
    t.alpha_start = 1, t.alpha_end = 0;
    t.speed_min = 2, t.speed_max = 4;
    // Angles run counter-clockwise with 90 up, so the sparks fan out over the upper half and
    // gravity at 270 pulls them down.
    t.direction_min = 0, t.direction_max = 180;
    t.gravity = 0.2, t.gravity_direction = 270;
    t.orient_along_motion = true;
    t.additive = true;
    t.life_min = 30, t.life_max = 60;
    return t;
}

}  // namespace

// ---------------------------------------------------------------- parry bullet

void battle_parry::on_create() {
    battle_bullet::on_create();
    sprite_index = engine::sprite_number("spr_parry_spear");
    image_speed = 0;
    parryed = 0;
    show = 1;  // spears fly in from far outside the box, above it, so the box must not clip them
}

void battle_parry::on_step() {
    battle_soul* soul = Battle_GetSoulInstance();
    // The soul test also serves judge, which reads the soul's position without checking it again.
    if (parryed == 0 && soul && engine::instances_overlap(*this, *soul)) judge();
}

// Perfect below the bar's parry time, a guard from there to its defence time, and from then on
// the spear lands: every frame after a press counts for one of the three.
void battle_parry::judge() {
    // Marked before any event goes out, so a spear that overlaps the heart for many frames is
    // judged once.
    parryed = 1;
    ui_parry* bar = ui_parry_instance();
    battle_soul* soul = Battle_GetSoulInstance();
    // With no bar both timed cases fail and the spear lands. The limits are exclusive: a time
    // equal to parry_time is already a guard, and one equal to defence_time is a hit.
    const double t = bar ? bar->pressed_time : 0;
    if (bar && t < bar->parry_time) {
        engine::rt().user_event(*bar, UI_PARRY_EVENT_PERFECT);
        engine::rt().create_at_depth<effect_parry>(soul->x, soul->y, DEPTH_TOP);
    } else if (bar && t < bar->defence_time) {
        engine::rt().user_event(*bar, UI_PARRY_EVENT_GUARD);
    } else {
        if (bar) engine::rt().user_event(*bar, UI_PARRY_EVENT_LANDED);
        // This call takes the runtime's current instance as the bullet, so judge has to run inside
        // the spear's own event. A soul with stinv set does not answer.
        Battle_CallSoulEventBulletCollision();
    }
}

void battle_parry::on_user(int event) {
    if (event == BATTLE_BULLET_EVENT_SOUL_COLLISION)
        engine::rt().user_event_all(battle_soul::type_number(), BATTLE_SOUL_EVENT_HEAVY_HIT);
    else
        battle_bullet::on_user(event);
}

// ---------------------------------------------------------------- practice spear

void parry_spear_0::on_create() {
    battle_parry::on_create();
    // Unseen until the launch event fades it in.
    image_alpha = 0;
}

void parry_spear_0::on_user(int event) {
    if (event != PARRY_SPEAR_EVENT_LAUNCH) {
        battle_parry::on_user(event);
        return;
    }
    // The opposite of the flight direction, in radians. With dir 0 the spear backs off 120 px to
    // the left; with dir 90 it backs off 120 px downwards, as y grows down the screen and the sine
    // is negated.
    const double away = (dir + 180) * kPi / 180;
    Anim_Create(*this, "image_alpha", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 0, 1, kFadeInFrames);
    Anim_Create(*this, "x", ANIM_TWEEN_SINE, ANIM_EASE_OUT, xs, kBackAway * std::cos(away),
                kBackAwayFrames);
    Anim_Create(*this, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, ys, -kBackAway * std::sin(away),
                kBackAwayFrames);
    alarm[kFlyAlarm] = kLaunchDelay;
}

void parry_spear_0::on_alarm(int n) {
    if (n == kFlyAlarm) {
        set_direction(dir);
        set_speed(kFlightSpeed);
        // This alarm re-arms itself for the next frame, so the speed goes 4, 5, 6 and on, with no
        // upper limit.
        alarm[kSpeedUpAlarm] = 1;
    } else if (n == kSpeedUpAlarm) {
        set_speed(speed() + kSpeedUp);
        alarm[kSpeedUpAlarm] = 1;
    }
}

// ---------------------------------------------------------------- parry flash

void effect_parry::on_create() {
    default_depth(DEPTH_TOP);
    col = gfx::make_color_hsv(40, 255, 255);
    if (particles::ParticleSystem* system = particles::create_system(depth))
        _system = static_cast<double>(system->id());
}

void effect_parry::on_step() {
    // With the default values the flash goes once the count passes 4 * (3 + 7) = 40, when its
    // rings have faded out.
    if (time > round_time * (round_number + 7)) {
        engine::rt().destroy(this);
        return;
    }
    if (time == 2)
        if (particles::ParticleSystem* system =
                particles::find_system(static_cast<engine::InstanceId>(_system)))
            system->emit(spark(), x, y, static_cast<int>(fire_number));
}

// Each ring starts round_time frames after the one before, grows 4 px a frame and fades.
void effect_parry::on_draw() {
    time += 1;
    for (int i = 0; i < round_number; ++i) {
        const double grown = time - round_time * i;
        if (grown <= 0) continue;
        // Works out as 1 - grown / 20 - i / 3, held at 0 or more. Ring 0 fades out after 20
        // frames; ring 1 starts at about 0.67 and is gone after about 13.
        gfx::set_alpha(std::max(0.0, 1 + (round_time * i - time) / 4 / 5 - i / 3.0));
        gfx::draw_circle_color(x, y, grown * 4, static_cast<int>(col), static_cast<int>(col), true);
    }
    // The alpha is shared drawing state, so it is put back for whatever draws next.
    gfx::set_alpha(1);
}

// The particle system is an instance of its own and would outlive the flash if it were not
// destroyed here.
void effect_parry::on_cleanup() {
    if (engine::Instance* system = particles::find_system(static_cast<engine::InstanceId>(_system)))
        engine::rt().destroy(system);
}
