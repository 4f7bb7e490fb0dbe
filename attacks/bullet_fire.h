#pragma once
// Fireballs: the typed fireball that grows and speeds up, the plain ones of the bursts,
// the ones that bounce off a platform, the hand's aimed fire, spirals, the shootable
// yellow ones, the looping curve and the circle that chases the soul. Almost all answer a
// touch with the heavy hit; none is removed for leaving the screen.

#include "battle/battle_bullet.h"

// What the fireballs share: the heavy hit, and drawing straight to the screen unless a
// fireball's `show` is 0.
class fire_base : public battle_bullet {
    WYRD_OBJECT(fire_base, battle_bullet)
public:
    void on_create() override;
    void on_user(int event) override;
};

// Grows from any scale below 1 to 1 and speeds up by 0.08 a frame; gone after 240 frames.
class bullet_fire_0 : public fire_base {
    WYRD_OBJECT(bullet_fire_0, fire_base)
public:
    double typo = 0;
    WYRD_FIELD(typo);
    double xs = 0, ys = 0;
    WYRD_FIELD(xs);
    WYRD_FIELD(ys);

    void on_create() override;
    void on_step() override;
};

// Flies as its creator sends it; harmless once faded to 0.3.
class bullet_fire_norm : public fire_base {
    WYRD_OBJECT(bullet_fire_norm, fire_base)
public:
    void on_user(int event) override;
};

// Bounces once off a platform, mirrored about the horizontal.
class bullet_fire_g : public fire_base {
    WYRD_OBJECT(bullet_fire_g, fire_base)
public:
    double done = 0;
    WYRD_FIELD(done);

    void on_step() override;
};

// Waits where it was left, then flies at where the soul is at its alarm 0.
class bullet_fire_hand : public fire_base {
    WYRD_OBJECT(bullet_fire_hand, fire_base)
public:
    double sped = 0;
    WYRD_FIELD(sped);

    void on_alarm(int n) override;
};

// A spiral about (xs, ys): the radius changes by vi and the angle by vr a frame; it shrinks
// away inside 10 px of the centre.
class bullet_fire_circle : public fire_base {
    WYRD_OBJECT(bullet_fire_circle, fire_base)
public:
    double xs = 0, ys = 0, dir = 0, vr = 0, vi = 0, len = 0;
    WYRD_FIELD(xs);
    WYRD_FIELD(ys);
    WYRD_FIELD(dir);
    WYRD_FIELD(vr);
    WYRD_FIELD(vi);
    WYRD_FIELD(len);

    void on_step() override;

protected:
    void spiral();
};

// The spiral with a colour code, which a time stop holds still.
class bullet_fire_HGB_circle : public bullet_fire_circle {
    WYRD_OBJECT(bullet_fire_HGB_circle, bullet_fire_circle)
public:
    double typo = 0;
    WYRD_FIELD(typo);

    void on_step() override;
    void on_user(int event) override;

private:
    bool holding_ = false;  // stopped by a time stop it heard begin
    double held_vi_ = 0, held_vr_ = 0, held_image_speed_ = 1;
};

// A yellow-soul shot puts it out: it jitters and fades in 10 frames, harmless from the hit on.
class bullet_fire_HGB_yellow : public fire_base {
    WYRD_OBJECT(bullet_fire_HGB_yellow, fire_base)
public:
    double typo = 0;
    WYRD_FIELD(typo);
    double dying = 0;
    WYRD_FIELD(dying);

    void on_step() override;
    void on_user(int event) override;
};

// A looping curve about (xs, ys), which itself drifts by _speed toward _angle.
class bullet_fire_touhou : public fire_base {
    WYRD_OBJECT(bullet_fire_touhou, fire_base)
public:
    double xs = 0, ys = 0, _speed = 0, _angle = 0, t = 0, a = 200, b = 35, sigma = 0, omega = 0.01,
           am = 1, center = 4.7;
    WYRD_FIELD(xs);
    WYRD_FIELD(ys);
    WYRD_FIELD(_speed);
    WYRD_FIELD(_angle);
    WYRD_FIELD(t);
    WYRD_FIELD(a);
    WYRD_FIELD(b);
    WYRD_FIELD(sigma);
    WYRD_FIELD(omega);
    WYRD_FIELD(am);
    WYRD_FIELD(center);

    void on_step() override;
};

// Circles a centre that glides to the soul every 25 frames, its radius breathing.
class bullet_fire_around : public fire_base {
    WYRD_OBJECT(bullet_fire_around, fire_base)
public:
    double len = 0, dir = 0, xs = 0, ys = 0, _clock = 0;
    WYRD_FIELD(len);
    WYRD_FIELD(dir);
    WYRD_FIELD(xs);
    WYRD_FIELD(ys);
    WYRD_FIELD(_clock);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};

// Rises, then after 25 frames is pulled to one side, jittering. Nothing makes it.
class bullet_fire : public fire_base {
    WYRD_OBJECT(bullet_fire, fire_base)
public:
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};

// Turns back on touching a platform. Nothing makes it.
class bullet_fire_board : public fire_base {
    WYRD_OBJECT(bullet_fire_board, fire_base)
public:
    void on_step() override;
};
