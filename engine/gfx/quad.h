#pragma once
// Boxes placed the way sprites, surfaces and glyphs are: scaled about an anchor,
// turned counter-clockwise about it, then moved to a position.

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/painter.h"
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

inline Quad place_box_by(const Box& b, const Affine& m, const CornerColors& colors) {
    double r = b.left + b.width, d = b.top + b.height;
    return {{corner_at(m, b.left, b.top, 0, 0, colors[0]), corner_at(m, r, b.top, 1, 0, colors[1]),
             corner_at(m, r, d, 1, 1, colors[2]), corner_at(m, b.left, d, 0, 1, colors[3])}};
}

inline Quad place_box(const Box& b, const Placing& p, const CornerColors& colors) {
    return place_box_by(b, p.affine(), colors);
}

// A part of a source (a box within it, from its top-left) placed unturned at p. A
// part reaching past the source is cut to it, and what is left stays where it was.
inline void paint_part(Source src, const Box& part, const Placing& p, const CornerColors& colors) {
    double l = std::max(0.0, part.left), t = std::max(0.0, part.top);
    double r = std::min(src.width, part.left + part.width),
           b = std::min(src.height, part.top + part.height);
    if (r <= l || b <= t) return;
    src.x += l, src.y += t, src.width = r - l, src.height = b - t;
    Placing at{p.x + (l - part.left) * p.xscale, p.y + (t - part.top) * p.yscale, p.xscale,
               p.yscale, 0};
    paint_quad(src, place_box({0, 0, r - l, b - t}, at, colors));
}

}  // namespace engine::gfx
