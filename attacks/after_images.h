#pragma once
// After-images: the trail an object draws of its own last positions, the spear's
// fading wedges, and the sensor that follows the soul so that some bones can shy away.

#include <span>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

// Draws self's sprite at each of the first `count` points, newest first (x, y pairs), at
// alpha 1 − i / count; the owner draws itself on top.
void scrDrawShadow(const engine::Instance& self, int count, std::span<const double> positions);

// A fading wedge of light from the spear's origin out to two far points.
class spearafter0 : public engine::Instance {
    WYRD_OBJECT(spearafter0, engine::Instance)
public:
    double originx = 0, originy = 0;
    WYRD_FIELD(originx);
    WYRD_FIELD(originy);
    double outx = 0, outy = 0, outx2 = 0, outy2 = 0;
    WYRD_FIELD(outx);
    WYRD_FIELD(outy);
    WYRD_FIELD(outx2);
    WYRD_FIELD(outy2);
    double color = 16777215;
    WYRD_FIELD(color);

    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

// A fading copy of the spear, turned to `angle`.
class spearafter1 : public engine::Instance {
    WYRD_OBJECT(spearafter1, engine::Instance)
public:
    double angle = 0, alpha = 0.5, color = 16777215;
    WYRD_FIELD(angle);
    WYRD_FIELD(alpha);
    WYRD_FIELD(color);

    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

// Invisible; stands on the soul every step.
class zy_fatsoul : public engine::Instance {
    WYRD_OBJECT(zy_fatsoul, engine::Instance)
public:
    void on_create() override;
    void on_step() override;
};
