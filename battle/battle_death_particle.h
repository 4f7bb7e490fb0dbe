#pragma once
// A sprite that dissolves into rising white specks, scanned from its top down:
// the creator sets `sprite`, `scale_x`, `scale_y` and `image_angle` in the frame
// it makes one. A probe instance carries the sprite as its shape, so the scan
// emits only where the sprite has pixels.

#include "engine/particles/particle_type.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class battle_death_particle_collision : public engine::Instance {
    WYRD_OBJECT(battle_death_particle_collision, engine::Instance)
};

class battle_death_particle : public engine::Instance {
    WYRD_OBJECT(battle_death_particle, engine::Instance)
public:
    double sprite = -1;
    WYRD_FIELD(sprite);
    double scale_x = 1, scale_y = 1;
    WYRD_FIELD(scale_x);
    WYRD_FIELD(scale_y);
    double _line = 0;  // the scan line, in room rows
    WYRD_FIELD(_line);
    double _system = engine::kNoInstance, _probe = engine::kNoInstance;
    WYRD_FIELD(_system);
    WYRD_FIELD(_probe);
    double _surface = -1;
    WYRD_FIELD(_surface);

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_cleanup() override;

private:
    engine::Instance* probe() const;
    void start();
    void scan_row(const engine::Instance& probe);
    double sprite_bottom() const;

    engine::particles::ParticleType speck_;
};
