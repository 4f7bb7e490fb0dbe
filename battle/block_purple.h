#pragma once
// A purple wall: it stops only the ghost mode's heart, which may still glide through it.
// Not a `block`, so every other mode and the box's push pass it by.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class block_purple : public engine::Instance {
    WYRD_OBJECT(block_purple, engine::Instance)
public:
    double block_enabled = 1;
    WYRD_FIELD(block_enabled);
    double pushSoulDirection = 270;
    WYRD_FIELD(pushSoulDirection);

    void on_create() override;
};

// A purple wall at a place, scaled, at the walls' depth; answers it.
block_purple* cr_purb(double x, double y, double xscale, double yscale);
