#pragma once
// Beam cannons: a head that glides in while turning, charges, squashes, opens its
// mouth and fires a long beam, lets it pulse, then backs away faster and faster while
// the beam fades. The beam hurts through an invisible collider that the cannon moves
// and sizes every frame and opens only while the beam is thick and bright.
//
// Timeline of bullet_zk in frames after creation, M = time_move, R = time_release_delay,
// S = time_release_stay, E = time_beam_end_delay (defaults give the numbers in brackets):
//   1 shows and glides in · M+R+2 [42] squash · M+R+9 [49] fire · M+R+S+10 [50] end timer ·
//   M+R+S+11 [51] on: backs away · M+R+15 [55] on: mouth flickers · M+R+17 [57] on: pulse ·
//   M+R+S+E+11 [81] the beam fades over 10 frames.

#include <optional>

#include "battle/battle_bullet.h"

// The beam's hurting part: sized by its cannon, harmless at 0 × 0.
// Its `_type` is the beam colour code it hurts by.
class bullet_zkbeam : public battle_bullet {
    WYRD_OBJECT(bullet_zkbeam, battle_bullet)
public:
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
};

// Its `_type` is the beam colour code it is drawn in; the collider keeps its own.
class bullet_zk : public battle_bullet {
    WYRD_OBJECT(bullet_zk, battle_bullet)
public:
    double x_target = 0, y_target = 0;
    WYRD_FIELD(x_target);
    WYRD_FIELD(y_target);
    double angle_start = 0, angle_target = 0;
    WYRD_FIELD(angle_start);
    WYRD_FIELD(angle_target);
    double scale_x = 2, scale_y = 2;
    WYRD_FIELD(scale_x);
    WYRD_FIELD(scale_y);
    double time_move = 25;
    WYRD_FIELD(time_move);
    double time_release_delay = 15;
    WYRD_FIELD(time_release_delay);
    double time_release_stay = 0;
    WYRD_FIELD(time_release_stay);
    double time_beam_end_delay = 30;
    WYRD_FIELD(time_beam_end_delay);
    double mute = 0;
    WYRD_FIELD(mute);
    double _beam_scale_default = 1.8;
    WYRD_FIELD(_beam_scale_default);
    double _beam_collision_scale = 1.5;
    WYRD_FIELD(_beam_collision_scale);
    double _inst = engine::kNoInstance;
    WYRD_FIELD(_inst);

    // The cycle's own state; tweens reach these by name.
    double _angle = 0;  // the facing: the beam fires along it
    WYRD_FIELD(_angle);
    double _beam_scale = 0;
    WYRD_FIELD(_beam_scale);
    double _beam_alpha = 1;
    WYRD_FIELD(_beam_alpha);
    double _beam_phase = 0;
    WYRD_FIELD(_beam_phase);
    double _exit_speed = 0;
    WYRD_FIELD(_exit_speed);

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_cleanup() override;

protected:
    // Alarm 0 stays the bullets' shared lifetime.
    enum Alarm { kShow = 1, kSquash, kFire, kEndTimer, kMouth, kPulse, kRetreat, kFade };
    // What the rotating cannon does its own way.
    virtual void glide_in();
    virtual void back_away();
    virtual bool additive_beam() const;

    void step_cycle();  // pulse and retreat, every frame once they have begun

private:
    void place_collider() const;
    void leave_when_done();
    void draw_beam(int first_frame, int color) const;
    bool pulsing_ = false, retreating_ = false, faded_ = false;
};

// A cannon placed in polar form around a centre, sweeping around it all its life.
class bullet_zk_rotate : public bullet_zk {
    WYRD_OBJECT(bullet_zk_rotate, bullet_zk)
public:
    double centerx = 0, centery = 0;
    WYRD_FIELD(centerx);
    WYRD_FIELD(centery);
    double len = 0, len_target = 0;
    WYRD_FIELD(len);
    WYRD_FIELD(len_target);
    double rot_speed = 0;
    WYRD_FIELD(rot_speed);
    double dir = 0;
    WYRD_FIELD(dir);
    double _angle_offset = 0;
    WYRD_FIELD(_angle_offset);

    void on_step() override;

protected:
    void glide_in() override;
    void back_away() override;
    bool additive_beam() const override { return true; }
};

// Creates a cannon at (x, y) flying to the target; the trailing values are optional, in order.
bullet_zk* crzk(double x, double y, double x_target, double y_target, double scale_x,
                double scale_y, double angle_start, double angle_target,
                std::optional<double> release_delay = {}, std::optional<double> beam_end_delay = {},
                std::optional<double> type = {});
