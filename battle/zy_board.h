#pragma once
// A platform for the gravity heart: it drifts or swings on a sine, carries the heart that stands
// on it and lifts it back on top when it sinks in. The turn's end removes it.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr int ZY_BOARD_MODE_STRAIGHT = 0;
constexpr int ZY_BOARD_MODE_SINE = 1;

class zy_board : public engine::Instance {
    WYRD_OBJECT(zy_board, engine::Instance)
public:
    double sped = 0, spey = 0;  // px added each frame
    WYRD_FIELD(sped);
    WYRD_FIELD(spey);
    double _mode = ZY_BOARD_MODE_STRAIGHT;
    WYRD_FIELD(_mode);
    double xs = 0, ys = 0;  // centre of the swing
    WYRD_FIELD(xs);
    WYRD_FIELD(ys);
    double xm = 0, ym = 0;  // swing in px; 0 = that axis does not swing
    WYRD_FIELD(xm);
    WYRD_FIELD(ym);
    double xt = 1, yt = 1;  // periods in frames
    WYRD_FIELD(xt);
    WYRD_FIELD(yt);
    double xphi = 0, yphi = 0;  // phases in whole periods
    WYRD_FIELD(xphi);
    WYRD_FIELD(yphi);
    double _sine_frame = 0;
    WYRD_FIELD(_sine_frame);
    double xp = 0, yp = 0;  // where the frame began
    WYRD_FIELD(xp);
    WYRD_FIELD(yp);
    double onboard = 0;  // 1 while it carries the heart this frame
    WYRD_FIELD(onboard);
    double color = 32768;
    WYRD_FIELD(color);

    void on_create() override;
    void on_begin_step() override;
    void on_end_step() override;
    void on_user(int event) override;

private:
    bool meets_soul(const engine::Instance& soul, double dx, double dy) const;
    void lift_soul();
};
