#pragma once
// Bombs and emitters of fire: the big bombs that fly to a point with their satellites,
// draw them in and then burst round after round, each lower in pitch; the small bomb
// that flashes and bursts; the growing bomb of the hard king; and the four emitters that
// shed rings and volleys of fireballs.

#include <vector>

#include "attacks/bullet_fire.h"

constexpr int BIGBOMB_TYPE_SPEEDING = 0;
constexpr int BIGBOMB_TYPE_STEADY = 1;

// Timeline with its clock counting steps from 0: alarm 0 [60] draws the satellites in, alarm 1
// [100] swallows them and starts the bursts, every 5 steps while the clock is below 150; alarm 2
// [150] removes it. Its `_type` is BIGBOMB_TYPE_*.
class bullet_fire_bigbomb : public fire_base {
    WYRD_OBJECT(bullet_fire_bigbomb, fire_base)
public:
    double xtarget = 0, ytarget = 0;
    WYRD_FIELD(xtarget);
    WYRD_FIELD(ytarget);
    double time_expo = 4;  // degrees the bursts turn per step of the clock
    WYRD_FIELD(time_expo);
    double dietime = 150;  // the bursts' fade and life
    WYRD_FIELD(dietime);
    double _radius = 45;
    WYRD_FIELD(_radius);
    double _offset = 0;
    WYRD_FIELD(_offset);
    double _clock = 0;
    WYRD_FIELD(_clock);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int event) override;

protected:
    struct Shape {
        int satellites;
        double last_burst_clock;
    };
    virtual Shape shape() const { return {4, 150}; }
    virtual void burst();
    void make_satellites();

private:
    void hold_satellites();
    std::vector<engine::InstanceId> satellites_;
    bool bursting_ = false, started_ = false;
};

// The larger bomb: six satellites, bursts of six until its clock reaches 180.
class bullet_fire_bigbomb2 : public bullet_fire_bigbomb {
    WYRD_OBJECT(bullet_fire_bigbomb2, bullet_fire_bigbomb)
public:
    void on_create() override;
    void on_user(int event) override;

protected:
    Shape shape() const override { return {6, 180}; }
    void burst() override;
};

// Flashes red and white every 5 frames and bursts at its alarm 0.
class bullet_fire_bomb : public fire_base {
    WYRD_OBJECT(bullet_fire_bomb, fire_base)
public:
    double typo = 0;  // 0 bursts four ways, 1 six ways curving
    WYRD_FIELD(typo);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};

// Grows from nothing and at twice its size bursts into twelve rings of twelve.
class bullet_fire_HGB_bomb : public fire_base {
    WYRD_OBJECT(bullet_fire_HGB_bomb, fire_base)
public:
    double typo = 0;
    WYRD_FIELD(typo);

    void on_create() override;
    void on_step() override;
};

// Three rings of eight in quick succession every 150 frames.
class bullet_fire_mother : public fire_base {
    WYRD_OBJECT(bullet_fire_mother, fire_base)
public:
    double _clock = 0;
    WYRD_FIELD(_clock);

    void on_create() override;
    void on_step() override;
};

// Fades in while it grows, and throws volleys of four alternating orange and aqua.
class bullet_fire_mother1 : public fire_base {
    WYRD_OBJECT(bullet_fire_mother1, fire_base)
public:
    double type = 1;  // the colour code of the next shot
    WYRD_FIELD(type);
    double dir = 0;
    WYRD_FIELD(dir);
    double time = 0;  // volleys so far
    WYRD_FIELD(time);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    // Karma like any bullet, not the fire family's heavy hit.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    void on_user(int event) override { battle_bullet::on_user(event); }
};

// A ring of six at its alarm 0, and another each time it hits the soul.
class bullet_fire_mother2 : public fire_base {
    WYRD_OBJECT(bullet_fire_mother2, fire_base)
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_user(int event) override;

private:
    void ring() const;
};

// Flies along the top of the screen shedding eight rings of bouncing fire, 16 frames apart.
class bullet_fire_mother3 : public fire_base {
    WYRD_OBJECT(bullet_fire_mother3, fire_base)
public:
    double amount = 0, maxamount = 7;
    WYRD_FIELD(amount);
    WYRD_FIELD(maxamount);
    double _base_angle = 0;
    WYRD_FIELD(_base_angle);

    void on_create() override;
    void on_alarm(int n) override;
    // Karma like any bullet, not the fire family's heavy hit.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    void on_user(int event) override { battle_bullet::on_user(event); }
};
