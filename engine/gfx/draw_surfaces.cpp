// Surfaces as game code sees them: made, freed, resized, set as targets,
// cleared, copied and drawn like sprites.
#include <algorithm>
#include <cmath>

#include "engine/gfx/device.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/draw_log.h"
#include "engine/gfx/frame_state.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/quad.h"
#include "engine/gfx/surfaces.h"

namespace engine::gfx {
namespace {

void flush() {
    if (device()) device()->renderer.flush();
}

// The game presenting the application surface itself tells the pointer where it went.
void note_game_image(int surface, double x, double y, double xs, double ys) {
    FrameState& f = frame_state();
    if (surface == SurfaceTable::kApplication && f.pass() == Pass::Window &&
        f.current_surface_target() < 0)
        f.set_game_image_placement({x, y, xs, ys});
}

void log_surface(int s, double x, double y, double xs, double ys, double angle, int color,
                 double alpha) {
    DrawRecord r = make_record("surface", s, x, y);
    r.xscale = xs, r.yscale = ys, r.angle = angle, r.color = color, r.alpha = alpha;
    log_draw(std::move(r));
}

// Copies a w×h block of one surface into another, cut to the destination.
void copy_pixels(const Surface& from, int fx, int fy, const Surface& to, int tx, int ty, int w,
                 int h) {
    if (tx < 0) fx -= tx, w += tx, tx = 0;
    if (ty < 0) fy -= ty, h += ty, ty = 0;
    w = std::min({w, to.width - tx, from.width - fx});
    h = std::min({h, to.height - ty, from.height - fy});
    if (w <= 0 || h <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, from.framebuffer);
    glBindTexture(GL_TEXTURE_2D, to.texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, tx, ty, fx, fy, w, h);
}

}  // namespace

int surface_create(int width, int height) {
    return surfaces().create(width, height);
}
bool surface_exists(int s) {
    return surfaces().find(s) != nullptr;
}
void surface_free(int s) {
    if (surfaces().free(s)) frame_state().surface_changed(s);
}
int surface_get_width(int s) {
    Surface* p = surfaces().find(s);
    return p ? p->width : -1;
}
int surface_get_height(int s) {
    Surface* p = surfaces().find(s);
    return p ? p->height : -1;
}
void surface_resize(int s, int width, int height) {
    if (surfaces().resize(s, width, height)) frame_state().surface_changed(s);
}
bool surface_set_target(int s) {
    return frame_state().push_target(s);
}
bool surface_reset_target() {
    return frame_state().pop_target();
}

void draw_clear(int color) {
    draw_clear_alpha(color, 1);
}
void draw_clear_alpha(int color, double alpha) {
    if (logging()) {
        DrawRecord r = make_record("clear", -1, 0, 0);
        r.color = color, r.alpha = alpha;
        log_draw(std::move(r));
    }
    if (!can_paint()) return;
    Renderer& r = device()->renderer;
    r.flush();
    const RenderTarget& t = r.target();
    if (!t.exists()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    if (t.window) {  // the picture's box, not the bars around it
        glEnable(GL_SCISSOR_TEST);
        glScissor(t.box_x, t.box_y, t.box_width, t.box_height);
    }
    clear_bound_framebuffer(color, alpha);
    glDisable(GL_SCISSOR_TEST);
}

void draw_surface_ext(int s, double x, double y, double xs, double ys, double angle, int color,
                      double alpha) {
    if (logging()) log_surface(s, x, y, xs, ys, angle, color, alpha);
    if (angle == 0) note_game_image(s, x, y, xs, ys);
    Source src;
    if (!can_paint() || !surface_source(s, src)) return;
    paint_quad(src, place_box({0, 0, src.width, src.height}, {x, y, xs, ys, angle},
                              uniform_colors(color, alpha)));
}

void draw_surface_part_ext(int s, double left, double top, double width, double height, double x,
                           double y, double xs, double ys, int color, double alpha) {
    if (logging()) log_surface(s, x, y, xs, ys, 0, color, alpha);
    Source src;
    if (!can_paint() || !surface_source(s, src)) return;
    paint_part(src, {left, top, width, height}, {x, y, xs, ys, 0}, uniform_colors(color, alpha));
}

void draw_surface_stretched_ext(int s, double x, double y, double w, double h, int color,
                                double alpha) {
    Surface* p = surfaces().find(s);
    double xs = p ? w / p->width : 1, ys = p ? h / p->height : 1;
    if (logging()) log_surface(s, x, y, xs, ys, 0, color, alpha);
    note_game_image(s, x, y, xs, ys);
    Source src;
    if (!can_paint() || !surface_source(s, src)) return;
    paint_quad(src, place_box({0, 0, w, h}, {x, y, 1, 1, 0}, uniform_colors(color, alpha)));
}

void surface_copy(int destination, double x, double y, int source) {
    Surface* to = surfaces().find(destination);
    Surface* from = surfaces().find(source);
    if (!to || !from || !to->texture || !from->texture) return;
    flush();
    int tx = static_cast<int>(std::lround(x)), ty = static_cast<int>(std::lround(y));
    if (destination != source) {
        copy_pixels(*from, 0, 0, *to, tx, ty, from->width, from->height);
    } else if (tx != 0 || ty != 0) {
        // Overlapping copies go through a copy of the source.
        int temp = surfaces().create(from->width, from->height);
        if (Surface* t = surfaces().find(temp)) {
            copy_pixels(*surfaces().find(source), 0, 0, *t, 0, 0, t->width, t->height);
            Surface* self = surfaces().find(source);
            copy_pixels(*t, 0, 0, *self, tx, ty, t->width, t->height);
            surfaces().free(temp);
        }
    }
    frame_state().apply_target();
}

std::uint32_t surface_getpixel_ext(int surface, int x, int y) {
    Surface* s = surfaces().find(surface);
    if (!s || !s->framebuffer || x < 0 || y < 0 || x >= s->width || y >= s->height) return 0;
    flush();
    std::uint8_t px[4] = {};
    glBindFramebuffer(GL_FRAMEBUFFER, s->framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    return px[0] | px[1] << 8 | px[2] << 16 | static_cast<std::uint32_t>(px[3]) << 24;
}
int surface_getpixel(int surface, int x, int y) {
    return static_cast<int>(surface_getpixel_ext(surface, x, y) & 0xFFFFFF);
}

int application_surface() {
    return SurfaceTable::kApplication;
}
void application_surface_draw_enable(bool on) {
    frame_state().set_app_surface_drawn(on);
}
bool application_surface_is_draw_enabled() {
    return frame_state().app_surface_drawn();
}

}  // namespace engine::gfx
