#include "encounters/king/effect_borvak.h"

#include <algorithm>
#include <cmath>

#include "attacks/btbg_scenery.h"
#include "encounters/king/king_defs.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(effect_borvak, 73);

namespace {

namespace gfx = engine::gfx;

constexpr int kBands = 6;
constexpr double kWidth = 640, kHeight = 480;
constexpr double kUpperHue = 180, kFullHue = 255;
constexpr double kWrapAfter = 1800, kEmberEvery = 3, kBoneEvery = 7;

int band_color(double hue, int k) {
    return gfx::make_color_hsv(hue, 255, 40 + 30 * k);
}

void band(double top, double bottom, int color) {
    gfx::set_color(color);
    gfx::draw_rectangle(0, top, kWidth, bottom, false);
}

// Six bands that each reach from one edge (`anchor`) to their own far edge, every band drawn over
// the ones before it, as full-width opaque rectangles. Each is drawn only where no later band
// covers it, so every pixel is filled once and the picture is the same as six stacked rectangles.
// Every later band reaches the anchor, so together they cover one span around it, and what shows
// of a band is the part of it beyond that span, on one side.
void band_stack(double anchor, const double (&far_edge)[kBands], const int (&color)[kBands]) {
    double covered_from = anchor, covered_to = anchor;
    for (int k = kBands - 1; k >= 0; --k) {
        const double from = std::min(anchor, far_edge[k]), to = std::max(anchor, far_edge[k]);
        if (from < covered_from)
            band(from, covered_from, color[k]);
        else if (to > covered_to)
            band(covered_to, to, color[k]);
        covered_from = std::min(covered_from, from);
        covered_to = std::max(covered_to, to);
    }
}

// The inversion's blend is readied with the others before the fight.
[[maybe_unused]] const bool kInversionWarmedUp =
    (gfx::warm_up_blend(gfx::BlendFactor::InvDestColor, gfx::BlendFactor::Zero), true);

bool every(double frames, double n) {
    return std::fmod(frames, n) == 0;
}

}  // namespace

void effect_borvak::on_create() {
    depth = -198;
}

void effect_borvak::on_draw() {
    gfx::set_alpha(1);
    if (rtx == BACKDROP_MODE_EMBERS || rtx == BACKDROP_MODE_BONES) draw_lower_bands();
    if (rtx == BACKDROP_MODE_EMBERS || rtx == BACKDROP_MODE_BONES || rtx == BACKDROP_MODE_UPPER)
        draw_upper_bands();
    if (rtx == BACKDROP_MODE_RAINBOW) draw_rainbow();
    gfx::set_color(gfx::kWhite);
    if (tl1 > kWrapAfter) tl1 = 0;
    emit();
    tl1 += 1;
}

// Six bands rising from the bottom, later ones lower and brighter, over a period of 360 frames.
void effect_borvak::draw_lower_bands() const {
    const double p = 2 * M_PI * tl1 / 360;
    double top[kBands];
    int color[kBands];
    for (int k = 0; k < kBands; ++k) {
        top[k] = 360 + effecty + 20 * k + (80 - 10 * k) * std::cos(p);
        color[k] = band_color(colo, k);
    }
    band_stack(kHeight, top, color);
}

void effect_borvak::draw_upper_bands() const {
    const double p = 2 * M_PI * tl1 / 360;
    double bottom[kBands];
    int color[kBands];
    for (int k = 0; k < kBands; ++k) {
        bottom[k] = -90 + effecty - 20 * k - (80 - 10 * k) * std::sin(p);
        color[k] = band_color(kUpperHue, k);
    }
    band_stack(0, bottom, color);
}

void effect_borvak::draw_rainbow() {
    double top[kBands];
    int color[kBands];
    for (int k = 0; k < kBands; ++k) {
        double hue = colo + 20 * (k + 1);
        if (hue > kFullHue) hue -= kFullHue;
        top[k] = 360 + 20 * k + (80 - 10 * k) * std::sin(tl1 / 45);
        color[k] = band_color(hue, k);
    }
    band_stack(kHeight, top, color);
    colo += 3;
    if (colo > kFullHue) colo = 0;
}

// One unit in front of the bands: embers rise from below the room, bones fall from above it.
void effect_borvak::emit() {
    engine::Runtime& r = engine::rt();
    if (rtx == BACKDROP_MODE_EMBERS && every(tl1, kEmberEvery)) {
        const double ember_x = -100 + engine::rng().random(r.room_width() + 200);
        r.create_at_depth(btbg_borvak_particle::type_number(), ember_x, r.room_height() + 10,
                          depth - 1);
    } else if (rtx == BACKDROP_MODE_BONES && every(tl1, kBoneEvery)) {
        r.create_at_depth(btbg_bones::type_number(), engine::rng().random(641), -50, depth - 1);
    }
}

// Every pixel drawn before this point of the GUI pass turns into its complement.
void effect_borvak::on_draw_gui() {
    if (rtx != BACKDROP_MODE_INVERT) return;
    gfx::set_blend_mode_ext(gfx::BlendFactor::InvDestColor, gfx::BlendFactor::Zero);
    gfx::set_color(gfx::kWhite);
    gfx::set_alpha(1);
    gfx::draw_rectangle(0, 0, kWidth, kHeight, false);
    gfx::set_blend_mode(gfx::BlendMode::Normal);
}
