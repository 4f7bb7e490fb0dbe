// Primitives of free vertices, plain or textured by a sprite frame or a surface.
// Strips and fans become triangle lists so that they batch with everything else;
// points and lines become pixel-wide quads.
#include <cmath>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/draw_log.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/quad.h"

namespace engine::gfx {
namespace {

Corner corner_of(const Vertex& v) {
    return {v.x, v.y, v.u, v.v, pack_rgba(v.color, v.alpha)};
}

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
        default:
            break;
    }
    return out;
}

// A pixel-wide band between two vertices, keeping their colours and texture places.
Quad segment(const Vertex& a, const Vertex& b) {
    double ax = a.x + 0.5, ay = a.y + 0.5, bx = b.x + 0.5, by = b.y + 0.5;
    double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
    double nx = len > 0 ? -dy / len / 2 : 0, ny = len > 0 ? dx / len / 2 : 0.5;
    if (len == 0) bx += 1;
    std::uint32_t ca = pack_rgba(a.color, a.alpha), cb = pack_rgba(b.color, b.alpha);
    return {{{ax + nx, ay + ny, a.u, a.v, ca},
             {bx + nx, by + ny, b.u, b.v, cb},
             {bx - nx, by - ny, b.u, b.v, cb},
             {ax - nx, ay - ny, a.u, a.v, ca}}};
}

void paint_primitive(Primitive kind, std::span<const Vertex> v, const Source& source) {
    switch (kind) {
        case Primitive::PointList:
            for (const Vertex& p : v) paint_quad(source, segment(p, p));
            return;
        case Primitive::LineList:
            for (size_t i = 0; i + 1 < v.size(); i += 2)
                paint_quad(source, segment(v[i], v[i + 1]));
            return;
        case Primitive::LineStrip:
            for (size_t i = 0; i + 1 < v.size(); ++i) paint_quad(source, segment(v[i], v[i + 1]));
            return;
        default:
            paint_triangles(source, as_triangle_list(kind, v));
    }
}

void log_primitive(const char* op, int asset, std::span<const Vertex> v, double frame) {
    DrawRecord r = make_record(op, asset, v.empty() ? 0 : v[0].x, v.empty() ? 0 : v[0].y);
    r.frame = frame;
    log_draw(std::move(r));
}

}  // namespace

void draw_primitive(Primitive kind, std::span<const Vertex> v) {
    if (logging()) log_primitive("primitive", -1, v, 0);
    if (can_paint()) paint_primitive(kind, v, Source{});
}

void draw_primitive_sprite(Primitive kind, std::span<const Vertex> v, int sprite, double frame) {
    if (logging()) log_primitive("primitive", sprite, v, frame);
    if (!can_paint()) return;
    const Sprite* s = Assets::get().sprite(sprite);
    Source source;
    if (s && sprite_source(*s, frame, source)) paint_primitive(kind, v, source);
}

void draw_primitive_surface(Primitive kind, std::span<const Vertex> v, int surface) {
    if (logging()) log_primitive("primitive_surface", surface, v, 0);
    Source source;
    if (can_paint() && surface_source(surface, source)) paint_primitive(kind, v, source);
}

}  // namespace engine::gfx
