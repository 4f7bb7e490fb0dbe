// Sprites: whole frames placed by their origin, parts, stretched frames and
// frames on four free corners.
#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/draw_log.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/quad.h"

namespace engine::gfx {
namespace {

bool paintable_sprite(int sprite, double frame, Source& source, const Sprite*& s) {
    if (!can_paint()) return false;
    s = Assets::get().sprite(sprite);
    return s && sprite_source(*s, frame, source);
}

void log_sprite(const char* op, int sprite, double frame, double x, double y, double xs, double ys,
                double angle, int color, double alpha) {
    DrawRecord r = make_record(op, sprite, x, y);
    r.frame = frame, r.xscale = xs, r.yscale = ys, r.angle = angle, r.color = color,
    r.alpha = alpha;
    log_draw(std::move(r));
}

}  // namespace

void draw_sprite(int sprite, double frame, double x, double y) {
    draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, kWhite, draw_state().alpha);
}

void draw_sprite_ext(int sprite, double frame, double x, double y, double xs, double ys,
                     double angle, int color, double alpha) {
    if (logging()) log_sprite("sprite", sprite, frame, x, y, xs, ys, angle, color, alpha);
    Source src;
    const Sprite* s = nullptr;
    if (!paintable_sprite(sprite, frame, src, s)) return;
    Box box{-s->origin_x, -s->origin_y, static_cast<double>(s->width),
            static_cast<double>(s->height)};
    paint_quad(src, place_box(box, {x, y, xs, ys, angle}, uniform_colors(color, alpha)));
}

void draw_sprite_part_ext(int sprite, double frame, double left, double top, double width,
                          double height, double x, double y, double xs, double ys, int color,
                          double alpha) {
    if (logging()) log_sprite("sprite_part", sprite, frame, x, y, xs, ys, 0, color, alpha);
    Source src;
    const Sprite* s = nullptr;
    if (!paintable_sprite(sprite, frame, src, s)) return;
    paint_part(src, {left, top, width, height}, {x, y, xs, ys, 0}, uniform_colors(color, alpha));
}

void draw_sprite_stretched_ext(int sprite, double frame, double x, double y, double w, double h,
                               int color, double alpha) {
    if (logging()) log_sprite("sprite_stretched", sprite, frame, x, y, w, h, 0, color, alpha);
    Source src;
    const Sprite* s = nullptr;
    if (!paintable_sprite(sprite, frame, src, s)) return;
    paint_quad(src, place_box({0, 0, w, h}, {x, y, 1, 1, 0}, uniform_colors(color, alpha)));
}

void draw_sprite_pos(int sprite, double frame, double x1, double y1, double x2, double y2,
                     double x3, double y3, double x4, double y4, double alpha) {
    if (logging()) log_sprite("sprite_pos", sprite, frame, x1, y1, 1, 1, 0, kWhite, alpha);
    Source src;
    const Sprite* s = nullptr;
    if (!paintable_sprite(sprite, frame, src, s)) return;
    std::uint32_t c = pack_rgba(kWhite, alpha);
    paint_quad(src,
               Quad{{{x1, y1, 0, 0, c}, {x2, y2, 1, 0, c}, {x3, y3, 1, 1, c}, {x4, y4, 0, 1, c}}});
}

}  // namespace engine::gfx
