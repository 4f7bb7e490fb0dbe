#pragma once
// The hard king's larger beam weapon: it glides and turns into place, works its mouth
// while it charges, stretches, fires a jagged main beam flanked by two side beams, and
// creeps back slowly while the beam pulses and fades. Only the main beam hurts, through
// one collider that keeps the plain colour code.
//
// Timeline in frames after creation, with the defaults in brackets: 5 glides in, the idle
// mouth starts · 5 + releaseDelay + moveTime [65] stretch · [66] fire · + releaseTime [74] on:
// mouth flickers · [76] on: pulse · + leaveDelay [77] end timer · [78] on: backs away ·
// end timer + endDelay + 1 [108] the beam fades.

#include <array>

#include "battle/battle_bullet.h"

class bullet_exterminator : public battle_bullet {
    WYRD_OBJECT(bullet_exterminator, battle_bullet)
public:
    std::array<double, 3> laserType{0, 0, 0};  // beam colour codes; the first colours it
    WYRD_FIELD(laserType);
    double angleStart = 0, angleTarget = 0;
    WYRD_FIELD(angleStart);
    WYRD_FIELD(angleTarget);
    double xTarget = 0, yTarget = 0;
    WYRD_FIELD(xTarget);
    WYRD_FIELD(yTarget);
    double moveTime = 30;
    WYRD_FIELD(moveTime);
    double releaseDelay = 30;
    WYRD_FIELD(releaseDelay);
    double releaseTime = 8;
    WYRD_FIELD(releaseTime);
    double leaveDelay = 0;
    WYRD_FIELD(leaveDelay);
    double endDelay = 30;
    WYRD_FIELD(endDelay);
    double endTime = 20;
    WYRD_FIELD(endTime);
    double xScale = 1, yScale = 1;
    WYRD_FIELD(xScale);
    WYRD_FIELD(yScale);
    double beamScaleDefault = 1;
    WYRD_FIELD(beamScaleDefault);
    double beamCollisionScale = 1;
    WYRD_FIELD(beamCollisionScale);
    double _inst = engine::kNoInstance;
    WYRD_FIELD(_inst);

    double _angle = 0;  // the facing
    WYRD_FIELD(_angle);
    double _beam_scale = 0;
    WYRD_FIELD(_beam_scale);
    double _beam_alpha = 1;
    WYRD_FIELD(_beam_alpha);
    double _beam_phase = 0;
    WYRD_FIELD(_beam_phase);
    double _exit_speed = -10;
    WYRD_FIELD(_exit_speed);

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_cleanup() override;

private:
    // Alarm 0 stays the bullets' shared lifetime.
    enum Alarm {
        kGlide = 1,
        kIdleMouth,
        kStretch,
        kFire,
        kMouth,
        kPulse,
        kEndTimer,
        kLeave,
        kFade
    };
    void draw_main_beam(int color);
    void draw_side_beams(int color) const;
    double mouth_step_ = 1, edge_sign_ = 2, draws_ = 0;
    bool pulsing_ = false, leaving_ = false, faded_ = false;
};
