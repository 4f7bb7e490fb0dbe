/*
 * Draws a piece of text, a sprite or both, with optional shadow, outline and shake. Pre-draw
 * settles the offset, then the draw event that matches gui passes on to one user event, so both
 * layers share the same drawing code. Font and sprite numbers are checked against the loaded
 * assets first, and one that names nothing is skipped.
 */
#include "text/text_single.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/random.h"
#include "text/text_numbers.h"

WYRD_REGISTER_OBJECT(text_single, 1101);

namespace {

namespace gfx = engine::gfx;

constexpr double kMaxOutlineRings = 8;

int corner(const CornerColors& c, size_t i) {
    return Text_Int(c[i]);
}

// Corner entries 0, 1, 3, 2 are the drawing's top-left, top-right, bottom-right, bottom-left.
void draw_layer(const std::string& text, double x, double y, double xs, double ys, double angle,
                const CornerColors& c, double alpha) {
    gfx::draw_text_ext_transformed_color(x, y, text, -1, -1, xs, ys, angle, corner(c, 0),
                                         corner(c, 1), corner(c, 3), corner(c, 2), alpha);
}

}  // namespace

void text_single::on_pre_draw() {
    if (effect == TEXT_EFFECT_NONE) {
        _offset_x = _offset_y = 0;
    } else if (effect == TEXT_EFFECT_SHAKE) {
        // The flag flips at each pre-draw, so a new random offset is taken every second time and
        // held in between.
        if (_effect_shook) {
            _offset_x = engine::rng().random_range(-1, 1);
            _offset_y = engine::rng().random_range(-1, 1);
        }
        _effect_shook = !_effect_shook;
    }
}

void text_single::on_draw() {
    if (!gui) on_user(TEXT_SINGLE_EVENT_DRAW);
}

void text_single::on_draw_gui() {
    if (gui) on_user(TEXT_SINGLE_EVENT_DRAW);
}

void text_single::on_user(int event) {
    if (event != TEXT_SINGLE_EVENT_DRAW) return;
    int font_asset = Text_Int(font);
    if (!text.empty() && engine::Assets::get().font(font_asset)) draw_character(font_asset);
    if (engine::Assets::get().sprite(Text_Int(sprite))) draw_sprite_frame();
}

void text_single::draw_character(int font_asset) const {
    gfx::set_font(font_asset);
    gfx::set_halign(gfx::HAlign::Left);
    gfx::set_valign(gfx::VAlign::Top);
    double px = x + _offset_x, py = y + _offset_y;
    // Layers go from back to front: shadow, outline, then the text over both. The shadow's
    // distance grows with the scale, so a shadow_x of 1 at scale 2 lies 2 pixels away.
    if (shadow > 0.5)
        draw_layer(text, px + shadow_x * scale_x, py + shadow_y * scale_y, scale_x, scale_y, angle,
                   color_shadow, alpha_shadow * alpha);
    // At scale 2 this makes rings 1 and 2 on both sides along x and again along y, eight draws in
    // all. A scale below 1 gives no ring on its axis.
    if (outline > 0.5) {
        // One ring a pixel of scale; a text cannot ask for more rings than any reader could tell
        // apart.
        for (int i = 1; i <= std::min(scale_x, kMaxOutlineRings); ++i)
            for (int side : {-1, 1})
                draw_layer(text, px + side * i, py, scale_x, scale_y, angle, color_outline,
                           alpha_outline * alpha);
        for (int i = 1; i <= std::min(scale_y, kMaxOutlineRings); ++i)
            for (int side : {-1, 1})
                draw_layer(text, px, py + side * i, scale_x, scale_y, angle, color_outline,
                           alpha_outline * alpha);
    }
    draw_layer(text, px, py, scale_x, scale_y, angle, color_text, alpha_text * alpha);
}

// The sprite takes a single tint, the first corner of color_text, and shares the text's offset, so
// the two shake together. It gets neither shadow nor outline.
void text_single::draw_sprite_frame() const {
    gfx::draw_sprite_ext(Text_Int(sprite), sprite_image, x + _offset_x, y + _offset_y, scale_x,
                         scale_y, angle, corner(color_text, 0), alpha_text * alpha);
}
