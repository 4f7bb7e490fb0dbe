// Sprite frames and surfaces: placed by their anchor, in parts, stretched, or on four free corners.
#include <algorithm>

#include "engine/gfx/painter.h"
#include "engine/gfx/quad.h"

namespace engine::gfx {
namespace {

// A part of a source (a box within it, from its top-left) placed unturned at p. A
// part reaching past the source is cut to it, and what is left stays where it was.
void paint_part(Painter& painter, Source src, const Box& part, const Placing& p,
                const CornerColors& colors) {
    double l = std::max(0.0, part.left), t = std::max(0.0, part.top);
    double r = std::min(src.width, part.left + part.width),
           b = std::min(src.height, part.top + part.height);
    if (r <= l || b <= t) return;
    src.x += l, src.y += t, src.width = r - l, src.height = b - t;
    Placing at{p.x + (l - part.left) * p.xscale, p.y + (t - part.top) * p.yscale, p.xscale,
               p.yscale, 0};
    painter.quad(src, place_box({0, 0, r - l, b - t}, at, colors));
}

}  // namespace

void Painter::picture(const Picture& picture, const Placing& at, int color, double alpha) {
    Source src;
    Box box{0, 0, 0, 0};
    if (picture.kind == Picture::Kind::Sprite) {
        const Sprite* s = Assets::get().sprite(picture.id);
        if (!s || !sprite_source(*s, picture.frame, src)) return;
        box = {-s->origin_x, -s->origin_y, src.width, src.height};
    } else {
        if (!source_of(picture, src)) return;
        box = {0, 0, src.width, src.height};
    }
    quad(src, place_box(box, at, uniform_colors(color, alpha)));
}

void Painter::picture_part(const Picture& picture, const Box& part, const Placing& at, int color,
                           double alpha) {
    Source src;
    if (source_of(picture, src)) paint_part(*this, src, part, at, uniform_colors(color, alpha));
}

void Painter::picture_stretched(const Picture& picture, const Box& onto, int color, double alpha) {
    Source src;
    if (source_of(picture, src))
        quad(src, place_box({0, 0, onto.width, onto.height}, {onto.left, onto.top, 1, 1, 0},
                            uniform_colors(color, alpha)));
}

void Painter::picture_corners(const Picture& picture, const std::array<Point, 4>& p, double alpha) {
    Source src;
    if (!source_of(picture, src)) return;
    std::uint32_t c = pack_rgba(kWhite, alpha);
    quad(src, Quad{{{p[0].x, p[0].y, 0, 0, c},
                    {p[1].x, p[1].y, 1, 0, c},
                    {p[2].x, p[2].y, 1, 1, c},
                    {p[3].x, p[3].y, 0, 1, c}}});
}

}  // namespace engine::gfx
