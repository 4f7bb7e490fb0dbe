#pragma once
// The time-stop mode: the heart walks, and confirm stops time for 800 frames: the turn and the
// bullets that answer the stop stand still, the practice enemy stops bobbing, the sounds pause,
// and the screen warps around the heart, inverts inside a growing circle and turns grey. Time
// can stop again 900 frames after it last stopped.

#include <array>
#include <vector>

#include "battle/battle_soul.h"

class battle_soul_cyan : public battle_soul {
    WYRD_OBJECT(battle_soul_cyan, battle_soul)
public:
    double cd = 1;  // frames until time can stop again
    WYRD_FIELD(cd);
    double timestop_start = 0;  // 1 while time stands still
    WYRD_FIELD(timestop_start);
    double timestop_timer = 0;  // frames since time stopped
    WYRD_FIELD(timestop_timer);
    double offset = 0;  // strength of the warp
    WYRD_FIELD(offset);
    double _indensity = 0;  // strength of the inversion
    WYRD_FIELD(_indensity);
    double _offset = 0;  // the inverted circle's growth, in frames
    WYRD_FIELD(_offset);
    double gray = 0;  // 1 = the world is grey
    WYRD_FIELD(gray);
    std::array<double, 2> center{0.5, 0.5};  // the heart on the screen, 0..1 on each axis
    WYRD_FIELD(center);
    double sur_id = -1;  // the warp's work surface
    WYRD_FIELD(sur_id);
    double player_movetime = 0;
    WYRD_FIELD(player_movetime);
    double tl1 = 0;
    WYRD_FIELD(tl1);
    std::array<double, 2> _center{0.5, 0.5};
    WYRD_FIELD(_center);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw_gui() override;
    void on_cleanup() override;

private:
    void stop_time();
    void run_stopped_frame();
    // Time runs again: at the end of the stop, or early when the turn ends first.
    void restart_time(bool early);
    void tell_bullets(int event);
    // The 640×480 surface the warp draws into, made on first use; -1 when none can be made.
    int work_surface();

    std::vector<int> paused_sounds_;  // what was playing when time stopped
};

constexpr double TIMESTOP_LENGTH = 800;
constexpr double TIMESTOP_COOLDOWN = 900;
