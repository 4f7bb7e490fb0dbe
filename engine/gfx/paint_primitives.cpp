// Primitives of free vertices. Strips and fans become triangle lists so that they batch with
// everything else; points and lines become pixel-wide quads.
#include <cmath>
#include <vector>

#include "engine/gfx/painter.h"
#include "engine/gfx/quad.h"

namespace engine::gfx {
namespace {

Corner corner_of(const Vertex& v) {
    return {v.x, v.y, v.u, v.v, pack_rgba(v.color, v.alpha)};
}

// Vertices left over after the last full triangle are dropped: a list of 7 gives 2 triangles,
// while a strip or fan of 5 gives 3.
std::vector<Corner> as_triangle_list(Primitive kind, std::span<const Vertex> v) {
    std::vector<Corner> out;
    auto add = [&](size_t a, size_t b, size_t c) {
        out.push_back(corner_of(v[a]));
        out.push_back(corner_of(v[b]));
        out.push_back(corner_of(v[c]));
    };
    size_t n = v.size();
    switch (kind) {
        case Primitive::TriangleList:
            for (size_t i = 0; i + 2 < n; i += 3) add(i, i + 1, i + 2);
            break;
        case Primitive::TriangleStrip:
            for (size_t i = 2; i < n; ++i) add(i - 2, i - 1, i);
            break;
        case Primitive::TriangleFan:
            for (size_t i = 2; i < n; ++i) add(0, i - 1, i);
            break;
        // Other kinds give an empty list, which triangles() ignores.
        default: break;
    }
    return out;
}

// A pixel-wide band between two vertices, keeping their colours and texture places.
Quad segment(const Vertex& a, const Vertex& b) {
    // Moves both ends from pixel corners to pixel centres, so (3, 3) becomes (3.5, 3.5).
    double ax = a.x + 0.5, ay = a.y + 0.5, bx = b.x + 0.5, by = b.y + 0.5;
    double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
    // Half a unit at right angles to the segment, to go on either side of it. With no length there
    // is no direction to divide by, so the band is taken as level.
    double nx = len > 0 ? -dy / len / 2 : 0, ny = len > 0 ? dx / len / 2 : 0.5;
    // Gives a single point one pixel of length; without it the quad would have no area.
    if (len == 0) bx += 1;
    std::uint32_t ca = pack_rgba(a.color, a.alpha), cb = pack_rgba(b.color, b.alpha);
    return {{{ax + nx, ay + ny, a.u, a.v, ca},
             {bx + nx, by + ny, b.u, b.v, cb},
             {bx - nx, by - ny, b.u, b.v, cb},
             {ax - nx, ay - ny, a.u, a.v, ca}}};
}

}  // namespace

// Without a picture the default source is used. A picture whose source cannot be found drops the
// whole draw.
void Painter::vertices(Primitive kind, std::span<const Vertex> v, const Picture* picture) {
    Source source;
    if (picture && !source_of(*picture, source)) return;
    switch (kind) {
        case Primitive::PointList:
            // A point is a segment that ends where it starts.
            for (const Vertex& p : v) quad(source, segment(p, p));
            return;
        case Primitive::LineList:
            // Takes vertices in pairs and ignores an odd last one.
            for (size_t i = 0; i + 1 < v.size(); i += 2) quad(source, segment(v[i], v[i + 1]));
            return;
        case Primitive::LineStrip:
            // Neighbouring segments share a vertex, so 4 vertices give 3 segments. Adding to i,
            // not subtracting from the size, keeps an empty span from wrapping round.
            for (size_t i = 0; i + 1 < v.size(); ++i) quad(source, segment(v[i], v[i + 1]));
            return;
        default: triangles(source, as_triangle_list(kind, v));
    }
}

}  // namespace engine::gfx
