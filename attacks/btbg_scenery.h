#pragma once
// Harmless scenery that turns and enemies place around the fight: layers drawn through
// the blur shader, the glow, the lava curtain, the trembling monster soul, falling bones,
// rising embers and the unused black trapezoid. None of them touches the soul.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

// A scenery layer; its creator gives it a sprite, motion, colour and `shader`.
class btbg_remote : public engine::Instance {
    WYRD_OBJECT(btbg_remote, engine::Instance)
public:
    double shader = 1;  // 1: drawn out of focus through the blur shader
    WYRD_FIELD(shader);
    double _blura = 0.0035;
    WYRD_FIELD(_blura);

    void on_create() override;
    void on_draw() override;
};

// A light over the room below the box, pulsing between white and pale yellow.
class btbg_glow : public engine::Instance {
    WYRD_OBJECT(btbg_glow, engine::Instance)
public:
    double _clock = 0;
    WYRD_FIELD(_clock);

    void on_create() override;
    void on_draw() override;
};

// Twenty swaying panels of lava whose brightness pulses every 180 frames.
class btbg_lava_gen : public engine::Instance {
    WYRD_OBJECT(btbg_lava_gen, engine::Instance)
public:
    double _clock = 0;
    WYRD_FIELD(_clock);

    void on_create() override;
    void on_draw() override;
};

// Trembles about (320, 180) until its creator sets `triggered`; broken, it stays on the last
// frame of its breaking.
class btbg_monstersoul : public engine::Instance {
    WYRD_OBJECT(btbg_monstersoul, engine::Instance)
public:
    double triggered = 0;
    WYRD_FIELD(triggered);

    void on_create() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
};

// A decorative bone falling and turning; gone below the room.
class btbg_bones : public engine::Instance {
    WYRD_OBJECT(btbg_bones, engine::Instance)
public:
    void on_create() override;
    void on_step() override;
};

// An ember rising from below the king's backdrop, fading as it goes.
class btbg_borvak_particle : public engine::Instance {
    WYRD_OBJECT(btbg_borvak_particle, engine::Instance)
public:
    void on_create() override;
    void on_step() override;
};

// Its sprite's texture as a black trapezoid; gone once it has grown past 20 wide. Nothing makes it.
class btbg_square : public engine::Instance {
    WYRD_OBJECT(btbg_square, engine::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};
