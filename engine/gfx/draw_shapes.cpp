// Untextured shapes. A filled rectangle covers exactly x1..x2 by y1..y2; an
// outline is one pixel wide inside those edges. Lines are centred on the pixels
// their end points name, so whole coordinates give crisp lines.
#include "engine/gfx/backend.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/draw_log.h"
#include "engine/gfx/frame_state.h"

namespace engine::gfx {
namespace {

// The scale fields hold the shape's extent in pixels rather than a factor, and alpha is the
// current one, since shape calls take none of their own.
void log_shape(const char* op, double x, double y, double w, double h, int color) {
    DrawRecord r = make_record(op, -1, x, y);
    r.xscale = w, r.yscale = h, r.color = color, r.alpha = draw_state().alpha;
    log_draw(std::move(r));
}

}  // namespace

// The colour is read once and given to all four corners, so a plain rectangle takes the same path
// as a shaded one.
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
    int c = draw_state().color;
    draw_rectangle_color(x1, y1, x2, y2, c, c, c, c, outline);
}

void draw_rectangle_color(double x1, double y1, double x2, double y2, int c1, int c2, int c3,
                          int c4, bool outline) {
    if (logging())
        log_shape(outline ? "rectangle_outline" : "rectangle", x1, y1, x2 - x1, y2 - y1, c1);
    if (frame_state().has_target())
        backend().draw_rectangle(x1, y1, x2, y2, {c1, c2, c3, c4}, outline);
}

void draw_line(double x1, double y1, double x2, double y2) {
    int c = draw_state().color;
    draw_line_width_color(x1, y1, x2, y2, 1, c, c);
}

void draw_line_width_color(double x1, double y1, double x2, double y2, double width, int c1,
                           int c2) {
    // The scales hold the run from start to end, so the end point can be found as x + xscale, y +
    // yscale; the width is not logged.
    if (logging()) log_shape("line", x1, y1, x2 - x1, y2 - y1, c1);
    if (frame_state().has_target()) backend().draw_line(x1, y1, x2, y2, width, c1, c2);
}

void draw_circle_color(double x, double y, double r, int centre, int rim, bool outline) {
    // The radius fills both scales, and only the centre colour is logged.
    if (logging()) log_shape("circle", x, y, r, r, centre);
    if (frame_state().has_target()) backend().draw_circle(x, y, r, centre, rim, outline);
}

void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {
    // Only the first corner is logged, with a size of 0.
    if (logging()) log_shape("triangle", x1, y1, 0, 0, draw_state().color);
    if (frame_state().has_target()) backend().draw_triangle(x1, y1, x2, y2, x3, y3, outline);
}

}  // namespace engine::gfx
