#pragma once
// The emblem: three pieces held in a triangle that shed expanding, fading ghosts of
// themselves every 60 frames. Nothing in the fight makes one yet.

#include <array>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class btbg_orvesk_1 : public engine::Instance {
    WYRD_OBJECT(btbg_orvesk_1, engine::Instance)
public:
    void on_create() override;
};

class btbg_orvesk_0 : public engine::Instance {
    WYRD_OBJECT(btbg_orvesk_0, engine::Instance)
public:
    std::array<double, 3> _emit{1, 1, 1};  // which pieces shed ghosts
    WYRD_FIELD(_emit);
    double _clock = 0;
    WYRD_FIELD(_clock);

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_cleanup() override;

private:
    void hold_pieces();
    std::array<engine::InstanceId, 3> pieces_{};
};

// A ghost that grows to six times its sprite while it fades out, in 25 frames.
class effect_all : public engine::Instance {
    WYRD_OBJECT(effect_all, engine::Instance)
public:
    double _t = 0;
    WYRD_FIELD(_t);

    void on_draw() override;
};
