// Surfaces as game code sees them: made, freed, resized, set as targets,
// cleared, copied and drawn like sprites.
#include <cmath>

#include "engine/gfx/backend.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/draw_log.h"
#include "engine/gfx/frame_state.h"
#include "engine/gfx/surfaces.h"

namespace engine::gfx {
namespace {

// The game presenting the application surface itself tells the pointer where it went.
void note_game_image(int surface, double x, double y, double xs, double ys) {
    FrameState& f = frame_state();
    // Only an unturned draw straight into the window counts. With a surface target set, x and y
    // are that surface's pixels and would put the pointer in the wrong place.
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

Picture surface_picture(int surface) {
    return {Picture::Kind::Surface, surface};
}

}  // namespace

int surface_create(int width, int height) {
    return surfaces().create(width, height);
}
bool surface_exists(int s) {
    return surfaces().find(s) != nullptr;
}
// The table must free the surface first, because surface_changed drops from the target stack
// whatever the table no longer finds, then applies the target again.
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
// A resized surface stays a target as long as the table still finds it. For the application
// surface, surface_changed also works out the room's scale again.
void surface_resize(int s, int width, int height) {
    if (surfaces().resize(s, width, height)) frame_state().surface_changed(s);
}
// Targets nest. A false result means nothing was pushed, so a matching surface_reset_target would
// then pop an outer target.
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
    // The log records the call even when there is no target and nothing gets cleared.
    if (logging()) {
        DrawRecord r = make_record("clear", -1, 0, 0);
        r.color = color, r.alpha = alpha;
        log_draw(std::move(r));
    }
    if (frame_state().has_target()) backend().clear(color, alpha);
}

void draw_surface_ext(int s, double x, double y, double xs, double ys, double angle, int color,
                      double alpha) {
    if (logging()) log_surface(s, x, y, xs, ys, angle, color, alpha);
    // A Placement has no angle, so a turned draw leaves the pointer mapping as it was.
    if (angle == 0) note_game_image(s, x, y, xs, ys);
    if (frame_state().has_target())
        backend().draw_picture(surface_picture(s), {x, y, xs, ys, angle}, color, alpha);
}

void draw_surface_part_ext(int s, double left, double top, double width, double height, double x,
                           double y, double xs, double ys, int color, double alpha) {
    // The log gets the destination and scale but not the source rectangle. The pointer mapping
    // stays put, since a Placement describes the whole image.
    if (logging()) log_surface(s, x, y, xs, ys, 0, color, alpha);
    if (frame_state().has_target())
        backend().draw_picture_part(surface_picture(s), {left, top, width, height},
                                    {x, y, xs, ys, 0}, color, alpha);
}

void draw_surface_stretched_ext(int s, double x, double y, double w, double h, int color,
                                double alpha) {
    Surface* p = surfaces().find(s);
    // The log and the pointer need a scale rather than a size: a surface 320 wide stretched to 640
    // gives xs = 2. A missing surface gives 1.
    double xs = p ? w / p->width : 1, ys = p ? h / p->height : 1;
    if (logging()) log_surface(s, x, y, xs, ys, 0, color, alpha);
    note_game_image(s, x, y, xs, ys);
    if (frame_state().has_target())
        backend().draw_picture_stretched(surface_picture(s), {x, y, w, h}, color, alpha);
}

void surface_copy(int destination, double x, double y, int source) {
    if (!surfaces().find(destination) || !surfaces().find(source)) return;
    // lround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
    backend().copy_surface(destination, static_cast<int>(std::lround(x)),
                           static_cast<int>(std::lround(y)), source);
    // Sets the target held by the frame state again, so later draws go there whatever the copy
    // left bound.
    frame_state().apply_target();
}

std::uint32_t surface_getpixel_ext(int surface, int x, int y) {
    Surface* s = surfaces().find(surface);
    // Outside the surface, or without one, the result is 0, which a caller can't tell from a pixel
    // whose bits are all zero.
    if (!s || x < 0 || y < 0 || x >= s->width || y >= s->height) return 0;
    return backend().read_pixel(surface, x, y);
}
int surface_getpixel(int surface, int x, int y) {
    // Drops the top byte: 0xFF123456 becomes 0x123456. The result is therefore never negative.
    return static_cast<int>(surface_getpixel_ext(surface, x, y) & 0xFFFFFF);
}

int application_surface() {
    return SurfaceTable::kApplication;
}
void application_surface_draw_enable(bool on) {
    // Read when the next window pass begins. While it is off, the engine sets no placement there,
    // so the pointer keeps the last one until the game draws the surface itself.
    frame_state().set_app_surface_drawn(on);
}
bool application_surface_is_draw_enabled() {
    return frame_state().app_surface_drawn();
}

}  // namespace engine::gfx
