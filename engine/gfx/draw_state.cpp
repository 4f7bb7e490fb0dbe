/*
 * Keeps the settings that later draws read, and turns blend modes and colours into the forms
 * drawing uses. Setters change only the shared state, so they affect draws made after them. Blends
 * given to warm_up_blend go on a separate list, which blends_in_use joins to the named modes.
 */
#include "engine/gfx/draw_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::gfx {

// Alpha goes in the top byte above the colour: red 0x0000FF at 0.5 gives 127.5, rounded to 128, so
// 0x800000FF. The mask keeps stray high bits of the colour out of the alpha.
std::uint32_t pack_rgba(int color, double alpha) {
    auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
    return (static_cast<std::uint32_t>(color) & 0xFFFFFFu) | (a << 24);
}

// Additive and subtractive drawing leave alpha alone: into a transparent surface
// they then add light that shows exactly as if drawn straight onto the screen.
Blend blend_for(BlendMode mode) {
    using F = BlendFactor;
    switch (mode) {
        case BlendMode::Normal: return {};
        case BlendMode::Add: return {F::SrcAlpha, F::One, F::Zero, F::One, BlendEquation::Add};
        case BlendMode::Subtract:
            // ReverseSubtract takes the source from the target; with Zero and One the target's
            // alpha stays as it was.
            return {F::SrcAlpha, F::One, F::Zero, F::One, BlendEquation::ReverseSubtract};
        case BlendMode::Max:
            return {F::SrcAlpha, F::InvSrcColor, F::One, F::InvSrcAlpha, BlendEquation::Add};
    }
    return {};
}

Blend blend_for(BlendFactor src, BlendFactor dst) {
    return {src, dst, BlendFactor::One, BlendFactor::InvSrcAlpha, BlendEquation::Add};
}

namespace {
std::vector<Blend>& extra_blends() {
    static std::vector<Blend> blends;
    return blends;
}
}  // namespace

void warm_up_blend(BlendFactor src, BlendFactor dst) {
    extra_blends().push_back(blend_for(src, dst));
}

// The named modes come first, then the extras in the order given; a pair registered twice appears
// twice.
std::vector<Blend> blends_in_use() {
    std::vector<Blend> out;
    for (BlendMode m : {BlendMode::Normal, BlendMode::Add, BlendMode::Subtract, BlendMode::Max})
        out.push_back(blend_for(m));
    for (const Blend& b : extra_blends()) out.push_back(b);
    return out;
}

void set_color(int c) {
    draw_state().color = c & 0xFFFFFF;
}
int get_color() {
    return draw_state().color;
}
void set_alpha(double a) {
    draw_state().alpha = a;
}
double get_alpha() {
    return draw_state().alpha;
}
void set_font(int f) {
    draw_state().font = f;
}
int get_font() {
    return draw_state().font;
}
void set_halign(HAlign a) {
    draw_state().halign = a;
}
void set_valign(VAlign a) {
    draw_state().valign = a;
}
HAlign get_halign() {
    return draw_state().halign;
}
VAlign get_valign() {
    return draw_state().valign;
}
void set_blend_mode(BlendMode m) {
    draw_state().blend = blend_for(m);
}
void set_blend_mode_ext(BlendFactor src, BlendFactor dst) {
    draw_state().blend = blend_for(src, dst);
}
void set_circle_precision(int segments) {
    // Rounds up to a multiple of 4 before clamping: 24 stays 24, 25 becomes 28, 0 becomes 4 and
    // 1000 becomes 256.
    draw_state().circle_precision = std::clamp((segments + 3) / 4 * 4, 4, 256);
}

int make_color_hsv(double h, double s, double v) {
    h = std::fmod(std::max(0.0, h), 256.0) / 255.0 * 6.0;
    s /= 255.0, v /= 255.0;
    // Hue 255 gives exactly 6, and the remainder returns it to sector 0, inside the six-entry
    // tables.
    int i = static_cast<int>(std::floor(h)) % 6;
    double f = h - std::floor(h), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r[6] = {v, q, p, p, t, v}, g[6] = {t, v, v, q, p, p}, b[6] = {p, p, t, v, v, q};
    auto byte = [](double c) {
        return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255));
    };
    return make_color(byte(r[i]), byte(g[i]), byte(b[i]));
}

// Channels are mixed apart and rounded: 0x000000 to 0x0000FF at 0.25 gives 63.75, so 64, or
// 0x000040.
int merge_color(int a, int b, double amount) {
    auto mix = [&](int shift) {
        double ca = (a >> shift) & 255, cb = (b >> shift) & 255;
        return static_cast<int>(std::lround(ca + (cb - ca) * amount)) & 255;
    };
    return mix(0) | mix(8) << 8 | mix(16) << 16;
}

}  // namespace engine::gfx
