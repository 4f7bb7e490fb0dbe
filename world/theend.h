#pragma once
// The ending screen: the logo with "DEMO END" at frame 100, the credits at
// 300, the restart hint at 400; only F2 leads on. `fader_final` is the slow
// white-out that may stand over it.

#include "core/camera.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class theend : public engine::Instance {
    WYRD_OBJECT(theend, engine::Instance)
public:
    double _hint1 = 0, _hint2 = 0, _hint3 = 0;
    WYRD_FIELD(_hint1);
    WYRD_FIELD(_hint2);
    WYRD_FIELD(_hint3);
    double credit_music = 0;  // the music the finale handed over, which the credits name
    WYRD_FIELD(credit_music);

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override {}
    void on_draw_gui() override;
};

class fader_final : public engine::Instance {
    WYRD_OBJECT(fader_final, engine::Instance)
public:
    double color = 0xFFFFFF;
    WYRD_FIELD(color);
    double alpha = 0;
    WYRD_FIELD(alpha);
    void on_create() override { depth = DEPTH_FADER; }
    void on_step() override { alpha += 0.0005; }
    void on_draw() override {}
    void on_draw_gui() override;
};
