// Text: laid out by the current font and alignment, then drawn glyph by glyph,
// scaled and turned about the text's position, with colours spread over the
// four corners of the whole text. Unturned text at whole scales lands on whole
// pixels, so pixel fonts stay crisp.
#include <algorithm>
#include <cmath>

#include "engine/gfx/font_cache.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/quad.h"
#include "engine/gfx/text_layout.h"

namespace engine::gfx {
namespace {

bool whole(double v) {
    return v != 0 && v == std::floor(v);
}

std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        double ca = (a >> shift) & 255u, cb = (b >> shift) & 255u;
        out |= static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

// The block the corner colours spread over, in text coordinates.
struct ColorField {
    double left, top, width, height;
    CornerColors corners;
    bool uniform;

    std::uint32_t at(double x, double y) const {
        if (uniform) return corners[0];
        double s = width > 0 ? std::clamp((x - left) / width, 0.0, 1.0) : 0;
        double t = height > 0 ? std::clamp((y - top) / height, 0.0, 1.0) : 0;
        return mix(mix(corners[0], corners[1], s), mix(corners[3], corners[2], s), t);
    }
};

double align_offset(HAlign a, double width) {
    return a == HAlign::Left ? 0 : a == HAlign::Center ? -width / 2 : -width;
}

double valign_offset(VAlign a, double height) {
    return a == VAlign::Top ? 0 : a == VAlign::Middle ? -height / 2 : -height;
}

void paint_glyph(Painter& painter, const Source& src, const Glyph& g, double lx, double ly,
                 const Placing& p, bool snap, const ColorField& colors) {
    Box box{lx, ly, static_cast<double>(g.width), static_cast<double>(g.height)};
    CornerColors c{colors.at(lx, ly), colors.at(lx + g.width, ly),
                   colors.at(lx + g.width, ly + g.height), colors.at(lx, ly + g.height)};
    if (!snap) {
        painter.quad(src, place_box(box, p, c));
        return;
    }
    // Halves go the same way everywhere, so neighbours never gain or lose a pixel between them.
    double x = std::floor(p.x + lx * p.xscale + 0.5), y = std::floor(p.y + ly * p.yscale + 0.5);
    painter.quad(src, place_box({0, 0, box.width, box.height}, {x, y, p.xscale, p.yscale, 0}, c));
}

}  // namespace

void Painter::text(const TextDraw& t) {
    const DrawState& st = draw_state();
    Font* font = FontCache::get().font(st.font);
    if (!font) return;
    TextBlock block = layout_text(*font, t.text, t.separation, t.wrap, true);
    const CornerColors corners{pack_rgba(t.colors[0], t.alpha), pack_rgba(t.colors[1], t.alpha),
                               pack_rgba(t.colors[2], t.alpha), pack_rgba(t.colors[3], t.alpha)};
    const Placing p{t.x, t.y, t.xscale, t.yscale, t.angle};
    double top = valign_offset(st.valign, block.height());
    bool uniform = std::all_of(corners.begin(), corners.end(),
                               [&](std::uint32_t c) { return c == corners[0]; });
    ColorField colors{
        align_offset(st.halign, block.width), top, block.width, block.height(), corners, uniform};
    bool snap = p.angle == 0 && whole(p.xscale) && whole(p.yscale);
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        double lx = align_offset(st.halign, line.width);
        double ly = top + block.line_step * static_cast<double>(i);
        for (size_t k = line.first; k < line.first + line.count; ++k) {
            const Glyph& g = *block.glyphs[k].glyph;
            Source src;
            if (g.width <= 0 || g.height <= 0 || !glyph_source(g, src)) continue;
            paint_glyph(*this, src, g, lx + block.glyphs[k].x + g.left, ly + g.top, p, snap,
                        colors);
        }
    }
}

}  // namespace engine::gfx
