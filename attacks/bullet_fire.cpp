/*
 * Moves the fireballs and answers their touches. fire_base sets the common look and turns a soul
 * collision into the heavy hit, and the other classes add their own motion and exceptions. Those
 * with a colour code call touch_soul with typo in place of the base step. Some fly by direction
 * and speed, while the spirals, the curve and the chasing circle work out x and y afresh on each
 * step from a centre in (xs, ys).
 */
#include "attacks/bullet_fire.h"

#include <cmath>

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "battle/battle_board.h"
#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(bullet_fire_0, 1540);
WYRD_REGISTER_OBJECT(bullet_fire_norm, 1541);
WYRD_REGISTER_OBJECT(bullet_fire_g, 1542);
WYRD_REGISTER_OBJECT(bullet_fire_hand, 1543);
WYRD_REGISTER_OBJECT(bullet_fire_circle, 1544);
WYRD_REGISTER_OBJECT(bullet_fire_HGB_circle, 1545);
WYRD_REGISTER_OBJECT(bullet_fire_HGB_yellow, 1546);
WYRD_REGISTER_OBJECT(bullet_fire_touhou, 1547);
WYRD_REGISTER_OBJECT(bullet_fire_around, 1548);
WYRD_REGISTER_OBJECT(bullet_fire, 1549);
WYRD_REGISTER_OBJECT(bullet_fire_board, 1550);

namespace {

// The platforms of the gravity soul's turns.
bool on_platform(const engine::Instance& self) {
    // The name is looked up on the first call and the result kept; a negative number means there
    // is no such object, and nothing then counts as a platform.
    static const int platform = battle_util::object_named("zy_board");
    return platform >= 0 && engine::place_meeting(self, self.x, self.y, platform);
}

}  // namespace

// ---------------------------------------------------------------- shared

void fire_base::on_create() {
    battle_bullet::on_create();
    show = 1;
    sprite_index = engine::sprite_number("spr_fire");
    image_speed = 0.25;
}

void fire_base::on_user(int event) {
    if (event == BATTLE_BULLET_EVENT_SOUL_COLLISION)
        attack::heavy_hit();
    else
        battle_bullet::on_user(event);
}

// ---------------------------------------------------------------- the typed fireball

void bullet_fire_0::on_create() {
    fire_base::on_create();
    // Has to follow the base on_create, which sets show to 1.
    show = 0;
    friction = -0.08;
    alarm[0] = 240;
    xs = x, ys = y;
}

void bullet_fire_0::on_step() {
    touch_soul(kBulletColours, typo);
    // Only image_xscale is tested, and image_yscale grows along with it. From 0 the seventeenth
    // step gives 1.02 and ends the growth; a fireball made at 1 or more keeps its size.
    if (image_xscale < 1) image_xscale += 0.06, image_yscale += 0.06;
}

// ---------------------------------------------------------------- plain, bouncing and waiting fire

void bullet_fire_norm::on_user(int event) {
    if (event == BATTLE_BULLET_EVENT_SOUL_COLLISION && image_alpha <= 0.3) return;
    fire_base::on_user(event);
}

void bullet_fire_g::on_step() {
    fire_base::on_step();
    // done keeps the fireball from turning again while it still overlaps the platform. Negating
    // the angle flips only the vertical part: 300, down and right, becomes -300, which is 60, up
    // and right.
    if (done == 0 && on_platform(*this)) {
        set_direction(-direction());
        done = 1;
    }
}

// Takes alarm 0 for the launch and does not pass it to the base. With no soul present the fireball
// keeps the direction it had and still gets its speed.
void bullet_fire_hand::on_alarm(int n) {
    if (n != 0) return;
    if (battle_soul* soul = Battle_GetSoulInstance())
        set_direction(attack_math::direction_to(x, y, soul->x, soul->y));
    set_speed(sped);
}

// ---------------------------------------------------------------- spirals

void bullet_fire_circle::spiral() {
    // The place is set before len and dir change, so the first step uses the values the creator
    // gave.
    x = xs + attack_math::along_x(len, dir);
    y = ys + attack_math::along_y(len, dir);
    len += vi;
    dir += vr;
    // The test looks at the radius alone, so an outward spiral shrinks too while it is near the
    // centre: from len 0 with vi 2 it loses 0.1 at 2, 4, 6 and 8, and goes on at 0.6 of its size.
    // An inward one from scale 1 is gone in about ten steps.
    if (len < 10) image_xscale -= 0.1, image_yscale -= 0.1;
    if (image_xscale < 0) engine::rt().destroy(this);
}

void bullet_fire_circle::on_step() {
    fire_base::on_step();
    spiral();
}

void bullet_fire_HGB_circle::on_step() {
    touch_soul(kBulletColours, typo);
    spiral();
}

// A time stop holds radius, angle and flicker, and gives back what it held. One made while
// time stood still never stopped, so the end of the stop has nothing to give it.
void bullet_fire_HGB_circle::on_user(int event) {
    if (event == BATTLE_BULLET_EVENT_TIMESTOP_FREEZE) {
        // A second freeze would save the zeros set by the first, and the spiral would never move
        // again.
        if (holding_) return;
        holding_ = true;
        held_vi_ = vi, held_vr_ = vr, held_image_speed_ = image_speed;
        vi = vr = image_speed = 0;
    } else if (event == BATTLE_BULLET_EVENT_TIMESTOP_RESUME) {
        if (!holding_) return;
        holding_ = false;
        vi = held_vi_, vr = held_vr_, image_speed = held_image_speed_;
    } else {
        bullet_fire_circle::on_user(event);
    }
}

// ---------------------------------------------------------------- the shootable fireball

void bullet_fire_HGB_yellow::on_step() {
    if (dying == 0) {
        touch_soul(kBulletColours, typo);
        static const int shot = battle_util::object_named("bullet_player");
        // dying is tested again because a soul collision reported during touch_soul sets it, and a
        // fireball already going out should not use up a shot.
        if (dying == 0 && shot >= 0) {
            if (engine::Instance* hit = engine::instance_place(*this, x, y, shot)) {
                battle_util::play_sound("snd_damage");
                engine::rt().destroy(hit);
                dying = 1;
            }
        }
    }
    // Not an else, so the jitter and fade begin in the same step as the hit.
    if (dying != 0) {
        x += engine::rng().random_range(-4, 4);
        y += engine::rng().random_range(-4, 4);
        image_alpha -= 0.1;
        if (image_alpha <= 1e-9)
            engine::rt().destroy(this);  // ten steps of 0.1 do not sum to exactly 1
    }
}

void bullet_fire_HGB_yellow::on_user(int event) {
    // Touching the soul puts the fireball out as well; since on_step then skips touch_soul, it
    // does not hit twice.
    if (event == BATTLE_BULLET_EVENT_SOUL_COLLISION) dying = 1;
    fire_base::on_user(event);
}

// ---------------------------------------------------------------- the looping curve

void bullet_fire_touhou::on_step() {
    // Adds two circling arms, the second turning k times as fast as the first; b must not be 0.
    // With the defaults the arms are 165 and 164.5 long, so the curve swings between 0.5 and 329.5
    // from its centre. sigma sets a fireball back along the same curve.
    double theta = t - sigma, k = a / b - 1;
    x = ((a - b) * std::cos(theta) + b * center * std::cos(k * theta)) * am + xs;
    y = ((a - b) * std::sin(theta) + b * center * std::sin(k * theta)) * am + ys;
    xs += attack_math::along_x(_speed, _angle);
    ys += attack_math::along_y(_speed, _angle);
    fire_base::on_step();
    t += omega;
}

// ---------------------------------------------------------------- the soul-chasing circle

void bullet_fire_around::on_create() {
    fire_base::on_create();
    show = 0;
    image_xscale = image_yscale = 1.5;
    alarm[0] = 25;
}

void bullet_fire_around::on_step() {
    fire_base::on_step();
    // The radius swings 10 either way about once in 126 steps, while 3 degrees a step makes a full
    // turn in 120.
    double radius = len + 10 * std::sin(_clock / 20);
    x = xs + attack_math::along_x(radius, dir);
    y = ys + attack_math::along_y(radius, dir);
    dir += 3;
    _clock += 1;
}

void bullet_fire_around::on_alarm(int n) {
    if (n != 0) return;
    if (battle_soul* soul = Battle_GetSoulInstance()) {
        // The glide aims at where the soul is now and does not follow it. It takes 20 of the 25
        // frames, so the centre rests for 5 before the next one.
        Anim_Tween(*this, "xs", ANIM_TWEEN_SINE, ANIM_EASE_OUT, xs, soul->x, 20);
        Anim_Tween(*this, "ys", ANIM_TWEEN_SINE, ANIM_EASE_OUT, ys, soul->y, 20);
    }
    // Set again even when there was no soul, so the chase picks up once one exists.
    alarm[0] = 25;
}

// ---------------------------------------------------------------- the unused two

void bullet_fire::on_create() {
    fire_base::on_create();
    gravity = 0.1;
    gravity_direction = 90;
    alarm[1] = 25;
}

void bullet_fire::on_step() {
    fire_base::on_step();
    x += engine::rng().random_range(-0.5, 0.5);
    y += engine::rng().random_range(-0.5, 0.5);
}

void bullet_fire::on_alarm(int n) {
    if (n != 1) return;
    // Only the pull changes; the upward speed gained so far, about 25 * 0.1 = 2.5, stays, so the
    // path bends instead of turning sharply.
    gravity = 0.2;
    gravity_direction = engine::rng().choose({0.0, 180.0});
}

void bullet_fire_board::on_step() {
    if (on_platform(*this)) set_direction(-direction());
}
