// Text as game code sees it: drawn with the current font and alignment, and measured by the
// font's real metrics whatever draws it.
#include "engine/gfx/backend.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/draw_log.h"
#include "engine/gfx/font_cache.h"
#include "engine/gfx/frame_state.h"
#include "engine/gfx/text_layout.h"

namespace engine::gfx {
namespace {

// Measures with the current font, as drawing does. The block is empty when not even the default
// font can be opened.
TextBlock measure(std::string_view text, double sep, double w) {
    Font* f = FontCache::get().font(draw_state().font);
    return f ? layout_text(*f, text, sep, w, false) : TextBlock{};
}

}  // namespace

void draw_text(double x, double y, std::string_view text) {
    int c = draw_state().color;
    // The -1 for separation and width is what string_width and string_height pass too, so plain
    // text is measured by the same layout settings it is drawn with. All four colours are alike.
    draw_text_ext_transformed_color(x, y, text, -1, -1, 1, 1, 0, c, c, c, c, draw_state().alpha);
}

void draw_text_ext_transformed_color(double x, double y, std::string_view text, double sep,
                                     double w, double xs, double ys, double angle, int c1, int c2,
                                     int c3, int c4, double alpha) {
    if (logging()) {
        DrawRecord r = make_record("text", draw_state().font, x, y);
        // The record owns a copy of the text, as the view may not outlive this call. Of the four
        // colours only c1 is logged.
        r.text = std::string(text), r.xscale = xs, r.yscale = ys, r.angle = angle, r.color = c1,
        r.alpha = alpha;
        log_draw(std::move(r));
    }
    if (frame_state().has_target())
        backend().draw_text({x, y, text, sep, w, xs, ys, angle, {c1, c2, c3, c4}, alpha});
}

double string_width(std::string_view text) {
    return measure(text, -1, -1).width;
}
double string_height(std::string_view text) {
    return measure(text, -1, -1).height();
}
// Pass the same sep and w as the draw, or the lines may break elsewhere than measured.
double string_width_ext(std::string_view text, double sep, double w) {
    return measure(text, sep, w).width;
}
double string_height_ext(std::string_view text, double sep, double w) {
    return measure(text, sep, w).height();
}

void font_warm(int font, std::string_view text) {
    // Takes the font given, not the current one. A number without a usable font readies the
    // default font instead.
    if (Font* f = FontCache::get().font(font)) backend().prepare_text(*f, text);
}

}  // namespace engine::gfx
