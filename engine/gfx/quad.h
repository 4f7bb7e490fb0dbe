#pragma once
// Boxes placed the way sprites, surfaces and glyphs are (see placing.h), as the painter's quads.

#include <array>
#include <cstdint>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/placing.h"

namespace engine::gfx {

// Top-left, top-right, bottom-right, bottom-left.
using CornerColors = std::array<std::uint32_t, 4>;

inline CornerColors uniform_colors(int color, double alpha) {
    std::uint32_t c = pack_rgba(color, alpha);
    return {c, c, c, c};
}

inline Corner corner_at(const Affine& m, double x, double y, double u, double v,
                        std::uint32_t rgba) {
    Corner c{0, 0, u, v, rgba};
    m.apply(x, y, c.x, c.y);
    return c;
}

inline Quad place_box(const Box& b, const Placing& p, const CornerColors& colors) {
    const Affine m = p.affine();
    double r = b.left + b.width, d = b.top + b.height;
    return {{corner_at(m, b.left, b.top, 0, 0, colors[0]), corner_at(m, r, b.top, 1, 0, colors[1]),
             corner_at(m, r, d, 1, 1, colors[2]), corner_at(m, b.left, d, 0, 1, colors[3])}};
}

}  // namespace engine::gfx
