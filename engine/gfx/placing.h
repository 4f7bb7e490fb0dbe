#pragma once
// Where a box of pixels lands: scaled about an anchor, turned counter-clockwise about it, then
// moved to a position. Sprites, surfaces and glyphs are all placed this way.

#include "engine/gfx/transform.h"

namespace engine::gfx {

// Left and top are measured from the anchor, before scaling.
struct Box {
    double left, top, width, height;
};

struct Placing {
    double x, y, xscale, yscale, angle;
    Affine affine() const {
        if (angle == 0) return {xscale, 0, 0, yscale, x, y};  // most draws: no sine or cosine
        return Affine::translate(x, y)
            .after(Affine::rotate_degrees(angle))
            .after(Affine::scale(xscale, yscale));
    }
};

struct Point {
    double x, y;
};

}  // namespace engine::gfx
