#pragma once
// A fading after-image: whoever makes it gives it a sprite, frame, place, scale and angle; it
// fades faster every step and is gone at alpha 0.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class effect_shadow : public engine::Instance {
    WYRD_OBJECT(effect_shadow, engine::Instance)
public:
    double _fade = 0;  // alpha lost this step
    WYRD_FIELD(_fade);
    double _sped = 0.05;  // how much faster it fades each step
    WYRD_FIELD(_sped);

    void on_create() override;
    void on_step() override;
};

// An after-image of an instance as it looks now, at a depth.
effect_shadow* effect_shadow_of(const engine::Instance& source, double depth, double sped);
