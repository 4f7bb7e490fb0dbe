// Drawing without a GPU: the draw state is kept and every draw is recorded when
// the log is on, so headless tests can see what a frame would show.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"

namespace engine::gfx {
namespace {

struct SurfaceInfo {
    int width, height;
};

// Everything headless drawing remembers. Surface 0 is there from the start and next_surface begins
// at 1, so no created surface can take its id.
struct State {
    int color = kWhite;
    double alpha = 1;
    int font = -1;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    int shader = -1;
    bool log_on = false;
    std::vector<DrawRecord> log;
    std::unordered_map<int, SurfaceInfo> surfaces{{0, {640, 480}}};
    int next_surface = 1;
    // A stack with the current target at the back; empty means the pass's own target, which
    // records show as -1.
    std::vector<int> targets;
    bool app_draw = true;
    double gui_scale_x = 1, gui_scale_y = 1, gui_x = 0, gui_y = 0;
};

// Built on the first call, so it is ready even if another file's static initialiser sets draw
// state.
State& st() {
    static State s;
    return s;
}

// Stamps the target at the moment of the draw, so a later surface_set_target does not change
// records already made.
void record(DrawRecord r) {
    if (!st().log_on) return;
    r.target = st().targets.empty() ? -1 : st().targets.back();
    st().log.push_back(std::move(r));
}

DrawRecord rec(const char* op, int asset, double x, double y) {
    DrawRecord r;
    r.op = op, r.asset = asset, r.x = x, r.y = y;
    return r;
}

}  // namespace

// Hue becomes a position on a six-sector colour wheel. For (85, 255, 255): h = 85 / 255 × 6 = 2,
// so i = 2 and f = 0; p and t are 0 and v is 1, which gives pure green, 0x00FF00.
int make_color_hsv(double h, double s, double v) {
    // A negative hue counts as 0, and the fmod keeps the rest below 256, so the sector number
    // cannot pass 6.
    h = std::fmod(std::max(0.0, h), 256.0) / 255.0 * 6.0;
    s /= 255.0, v /= 255.0;
    // Hue 255 lands on exactly 6; the remainder brings it back to sector 0, red, where the
    // six-entry tables would otherwise be read past their end.
    int i = static_cast<int>(std::floor(h)) % 6;
    double f = h - std::floor(h), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r[6] = {v, q, p, p, t, v}, g[6] = {t, v, v, q, p, p}, b[6] = {p, p, t, v, v, q};
    auto byte = [](double c) { return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255)); };
    return make_color(byte(r[i]), byte(g[i]), byte(b[i]));
}

// Mixes each channel on its own, so amount 0 gives a and 1 gives b. Black and white at 0.5 give
// 127.5 a channel, rounded to 128: 0x808080.
int merge_color(int a, int b, double amount) {
    auto mix = [&](int shift) {
        double ca = (a >> shift) & 255, cb = (b >> shift) & 255;
        // The mask keeps a channel inside its byte, so it cannot spill into its neighbour when the
        // three are joined.
        return static_cast<int>(std::lround(ca + (cb - ca) * amount)) & 255;
    };
    return mix(0) | mix(8) << 8 | mix(16) << 16;
}

void set_color(int c) { st().color = c; }
int get_color() { return st().color; }
void set_alpha(double a) { st().alpha = a; }
double get_alpha() { return st().alpha; }
void set_font(int f) { st().font = f; }
int get_font() { return st().font; }
void set_halign(HAlign a) { st().halign = a; }
void set_valign(VAlign a) { st().valign = a; }
// Blends and circle precision are accepted and dropped, since a DrawRecord has no field for them.
void set_blend_mode(BlendMode) {}
void set_blend_mode_ext(BlendFactor, BlendFactor) {}
void set_circle_precision(int) {}

// The plain call takes the current alpha but not the current colour: sprites are drawn untinted.
void draw_sprite(int sprite, double frame, double x, double y) {
    draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, kWhite, st().alpha);
}
void draw_sprite_ext(int sprite, double frame, double x, double y, double xs, double ys, double angle, int color,
                     double alpha) {
    // Repeats the test in record() so that no record, with its strings, is built while the log is
    // off.
    if (!st().log_on) return;
    DrawRecord r = rec("sprite", sprite, x, y);
    r.frame = frame, r.xscale = xs, r.yscale = ys, r.angle = angle, r.color = color, r.alpha = alpha;
    record(std::move(r));
}
// The source rectangle is not recorded; a test sees only where the part was placed and how.
void draw_sprite_part_ext(int sprite, double frame, double, double, double, double, double x, double y, double xs,
                          double ys, int color, double alpha) {
    DrawRecord r = rec("sprite_part", sprite, x, y);
    r.frame = frame, r.xscale = xs, r.yscale = ys, r.color = color, r.alpha = alpha;
    record(std::move(r));
}
void draw_sprite_stretched_ext(int sprite, double frame, double x, double y, double w, double h, int color,
                               double alpha) {
    // Here xscale and yscale carry the drawn width and height in pixels, not factors.
    DrawRecord r = rec("sprite_stretched", sprite, x, y);
    r.frame = frame, r.xscale = w, r.yscale = h, r.color = color, r.alpha = alpha;
    record(std::move(r));
}
// Only the first corner is kept; the scales stay at 1.
void draw_sprite_pos(int sprite, double frame, double x1, double y1, double, double, double, double, double,
                     double, double alpha) {
    DrawRecord r = rec("sprite_pos", sprite, x1, y1);
    r.frame = frame, r.alpha = alpha;
    record(std::move(r));
}

void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
    draw_rectangle_color(x1, y1, x2, y2, st().color, st().color, st().color, st().color, outline);
}
void draw_rectangle_color(double x1, double y1, double x2, double y2, int c1, int, int, int, bool outline) {
    // The scales hold the size: corners (10, 20) and (30, 50) are recorded as x 10, y 20, xscale
    // 20, yscale 30. Of the four colours only the top-left one is kept.
    DrawRecord r = rec(outline ? "rectangle_outline" : "rectangle", -1, x1, y1);
    r.xscale = x2 - x1, r.yscale = y2 - y1, r.color = c1, r.alpha = st().alpha;
    record(std::move(r));
}
void draw_line(double x1, double y1, double x2, double y2) {
    draw_line_width_color(x1, y1, x2, y2, 1, st().color, st().color);
}
// Keeps the start point and its colour; the end point, the width and the second colour are left
// out.
void draw_line_width_color(double x1, double y1, double, double, double, int c1, int) {
    DrawRecord r = rec("line", -1, x1, y1);
    r.color = c1, r.alpha = st().alpha;
    record(std::move(r));
}
void draw_circle_color(double x, double y, double radius, int centre, int, bool) {
    DrawRecord r = rec("circle", -1, x, y);
    // Both scales hold the radius, and the colour is the centre's, not the rim's.
    r.xscale = r.yscale = radius, r.color = centre, r.alpha = st().alpha;
    record(std::move(r));
}
void draw_triangle(double x1, double y1, double, double, double, double, bool) {
    record(rec("triangle", -1, x1, y1));
}
void draw_primitive(Primitive, std::span<const Vertex> v) {
    // An empty list is still recorded, at (0, 0); the test keeps v[0] from being read when there
    // is no vertex.
    record(rec("primitive", -1, v.empty() ? 0 : v[0].x, v.empty() ? 0 : v[0].y));
}
void draw_primitive_sprite(Primitive, std::span<const Vertex> v, int sprite, double frame) {
    DrawRecord r = rec("primitive", sprite, v.empty() ? 0 : v[0].x, v.empty() ? 0 : v[0].y);
    r.frame = frame;
    record(std::move(r));
}
void draw_primitive_surface(Primitive, std::span<const Vertex> v, int surface) {
    record(rec("primitive_surface", surface, v.empty() ? 0 : v[0].x, v.empty() ? 0 : v[0].y));
}

// The two -1 arguments ask for the font's own line separation and no wrapping.
void draw_text(double x, double y, std::string_view text) {
    draw_text_ext_transformed_color(x, y, text, -1, -1, 1, 1, 0, st().color, st().color, st().color, st().color,
                                    st().alpha);
}
void draw_text_ext_transformed_color(double x, double y, std::string_view text, double, double, double xs,
                                     double ys, double angle, int c1, int, int, int, double alpha) {
    // The current font goes in the asset field, so a test can tell which font a text was drawn
    // with.
    DrawRecord r = rec("text", st().font, x, y);
    // The text is copied because the log outlives the call, and the caller's view may not.
    r.text = std::string(text), r.xscale = xs, r.yscale = ys, r.angle = angle, r.color = c1, r.alpha = alpha;
    record(std::move(r));
}
// Without fonts every text measures 0, so a position worked out from these sizes does not depend
// on the text.
double string_width(std::string_view) { return 0; }
double string_height(std::string_view) { return 0; }
double string_width_ext(std::string_view, double, double) { return 0; }
double string_height_ext(std::string_view, double, double) { return 0; }

// Ids only go up and are not reused, so a freed id does not come to name a newer surface.
int surface_create(int w, int h) {
    int id = st().next_surface++;
    st().surfaces[id] = {w, h};
    return id;
}
bool surface_exists(int s) { return st().surfaces.count(s) > 0; }
void surface_free(int s) {
    // Surface 0 is the application surface and must outlive any request to free it.
    if (s != 0) st().surfaces.erase(s);
}
// The existence test has to come first: indexing the map with an unknown id would insert it, and
// the surface would then exist.
int surface_get_width(int s) { return surface_exists(s) ? st().surfaces[s].width : -1; }
int surface_get_height(int s) { return surface_exists(s) ? st().surfaces[s].height : -1; }
void surface_resize(int s, int w, int h) {
    if (surface_exists(s)) st().surfaces[s] = {w, h};
}
bool surface_set_target(int s) {
    // A refused target is not pushed, so a caller that resets after a false return pops the target
    // below it.
    if (!surface_exists(s)) return false;
    st().targets.push_back(s);
    return true;
}
bool surface_reset_target() {
    if (st().targets.empty()) return false;
    st().targets.pop_back();
    return true;
}
void draw_clear(int color) { draw_clear_alpha(color, 1); }
// A clear is recorded like a draw, so the log shows where it falls among the others and which
// target it wiped.
void draw_clear_alpha(int color, double alpha) {
    DrawRecord r = rec("clear", -1, 0, 0);
    r.color = color, r.alpha = alpha;
    record(std::move(r));
}
void draw_surface_ext(int s, double x, double y, double xs, double ys, double angle, int color, double alpha) {
    DrawRecord r = rec("surface", s, x, y);
    r.xscale = xs, r.yscale = ys, r.angle = angle, r.color = color, r.alpha = alpha;
    record(std::move(r));
}
// Recorded as an ordinary "surface" draw; the source rectangle is left out.
void draw_surface_part_ext(int s, double, double, double, double, double x, double y, double xs, double ys,
                           int color, double alpha) {
    draw_surface_ext(s, x, y, xs, ys, 0, color, alpha);
}
// Also recorded as a "surface" draw, at scale 1 and without the requested size.
void draw_surface_stretched_ext(int s, double x, double y, double, double, int color, double alpha) {
    draw_surface_ext(s, x, y, 1, 1, 0, color, alpha);
}
// Leaves no record, as surfaces hold only a size here and there are no pixels to copy.
void surface_copy(int, double, double, int) {}
int application_surface() { return 0; }
void application_surface_draw_enable(bool on) { st().app_draw = on; }
bool application_surface_is_draw_enabled() { return st().app_draw; }

void shader_set(int s) { st().shader = s; }
void shader_reset() { st().shader = -1; }
int shader_current() { return st().shader; }
// Every name gives -1, and setting a uniform ignores its arguments, so game code can run the same
// calls here.
int shader_get_uniform(int, std::string_view) { return -1; }
void shader_set_uniform_f(int, std::span<const float>) {}

// The mapping is only stored; the GUI size below stays 640×480 whatever the scale.
void display_set_gui_maximize(double xs, double ys, double xo, double yo) {
    st().gui_scale_x = xs, st().gui_scale_y = ys, st().gui_x = xo, st().gui_y = yo;
}
double display_get_gui_width() { return 640; }
double display_get_gui_height() { return 480; }

void draw_log_enable(bool on) { st().log_on = on; }
// This is the live log, not a copy: later draws add to it and draw_log_clear empties it, so copy
// what must be kept.
const std::vector<DrawRecord>& draw_log() { return st().log; }
void draw_log_clear() { st().log.clear(); }

// Drops targets left set by the frame before, so a frame starts on the pass's own target. The log
// is not cleared and runs on across frames.
void begin_frame() { st().targets.clear(); }
void begin_room_pass(const ViewState&) {}
void begin_window_pass() {}
void begin_gui_pass() {}
void end_frame() {}
// There is no picture to save, so this reports failure and writes nothing.
bool save_screenshot(const std::string&) { return false; }

}  // namespace engine::gfx
