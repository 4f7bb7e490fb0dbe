#include "engine/gfx/painter.h"

#include <cmath>

#include "engine/gfx/font_cache.h"
#include "engine/gfx/surfaces.h"

namespace engine::gfx {
namespace {

// Premultiplied pixels already carry their alpha: weighting them by it again would
// darken every soft edge, so that factor becomes one and the tint takes the alpha.
bool premultiplies(const Source& s) {
    return s.premultiplied && draw_state().blend.src == BlendFactor::SrcAlpha;
}

// An untextured draw in opaque colours, blended the usual way by the default program, hides what
// is under it: the usual blend would give back exactly its own colour and an alpha of 1.
template <class Corners>
bool covers_what_is_under(const Source& s, const Corners& corners) {
    const DrawState& state = draw_state();
    if (s.texture.kind != TextureRef::Kind::None || state.shader >= 0 || !(state.blend == Blend{}))
        return false;
    for (const Corner& c : corners)
        if ((c.rgba >> 24) != 255) return false;
    return true;
}

// Fully transparent corners under a blend that weighs the source by its alpha and keeps the
// destination where that alpha is 0 (the usual blend and the additive one): nothing changes,
// so the draw is dropped, as a fader at alpha 0 covering the screen is every frame. A game
// shader may colour what it likes, so its draws always go.
template <class Corners>
bool changes_nothing(const Corners& corners) {
    const DrawState& state = draw_state();
    if (state.shader >= 0) return false;
    for (const Corner& c : corners)
        if (c.rgba >> 24) return false;
    const Blend& b = state.blend;
    auto keeps_destination = [](BlendFactor f) {
        return f == BlendFactor::InvSrcAlpha || f == BlendFactor::One;
    };
    return b.src == BlendFactor::SrcAlpha && keeps_destination(b.dst) &&
           keeps_destination(b.dst_alpha);
}

DrawKey key_for(const Source& s, bool opaque) {
    const DrawState& state = draw_state();
    return {s.texture, gpu_blend(state.blend, s.premultiplied, opaque),
            state.shader >= 0 ? state.shader : -1};
}

std::uint32_t premultiply(std::uint32_t rgba) {
    std::uint32_t a = rgba >> 24;
    auto channel = [&](int shift) {
        return ((((rgba >> shift) & 255u) * a + 127u) / 255u) << shift;
    };
    return channel(0) | channel(8) | channel(16) | (a << 24);
}

void fill(GpuVertex& out, const Source& s, const Corner& c, bool premultiply_colour) {
    out.x = static_cast<float>(c.x);
    out.y = static_cast<float>(c.y);
    out.u = static_cast<float>((s.x + c.u * s.width) / s.texture_width);
    out.v = static_cast<float>((s.y + c.v * s.height) / s.texture_height);
    out.rgba = premultiply_colour ? premultiply(c.rgba) : c.rgba;
}

bool surface_source(int surface, Source& out) {
    const Surface* s = surfaces().find(surface);
    if (!s) return false;
    out = {{TextureRef::Kind::Surface, surface},
           s->width,
           s->height,
           0,
           0,
           static_cast<double>(s->width),
           static_cast<double>(s->height),
           true};
    return true;
}

}  // namespace

GpuBlend gpu_blend(const Blend& b, bool premultiplied_source, bool opaque) {
    GpuBlend g{b, !opaque};
    if (premultiplied_source && b.src == BlendFactor::SrcAlpha) g.factors.src = BlendFactor::One;
    return g;
}

bool Painter::sprite_source(const Sprite& sprite, double frame, Source& out) {
    if (sprite.frames.empty()) return false;
    auto n = static_cast<long long>(sprite.frames.size());
    long long i = static_cast<long long>(std::floor(frame)) % n;
    if (i < 0) i += n;
    const SpriteFrame& f = sprite.frames[static_cast<size_t>(i)];
    const TexturePage* page = Assets::get().page(f.page);
    if (!page || page->width <= 0 || page->height <= 0) return false;
    out = {{TextureRef::Kind::AssetPage, f.page},
           page->width,
           page->height,
           static_cast<double>(f.x),
           static_cast<double>(f.y),
           static_cast<double>(sprite.width),
           static_cast<double>(sprite.height),
           false};
    return true;
}

bool Painter::glyph_source(const Glyph& glyph, Source& out) {
    int w = 0, h = 0;
    switch (glyph.texture.kind) {
        case TextureRef::Kind::AssetPage:
            if (const TexturePage* page = Assets::get().page(glyph.texture.index))
                w = page->width, h = page->height;
            break;
        case TextureRef::Kind::AtlasPage:
            if (glyph.texture.index >= 0 &&
                glyph.texture.index < FontCache::get().atlas().page_count())
                w = h = AtlasPage::kSize;
            break;
        default: break;
    }
    if (w <= 0 || h <= 0) return false;
    out = {glyph.texture,
           w,
           h,
           static_cast<double>(glyph.page_x),
           static_cast<double>(glyph.page_y),
           static_cast<double>(glyph.width),
           static_cast<double>(glyph.height),
           false};
    return true;
}

bool Painter::source_of(const Picture& p, Source& out) {
    if (p.kind == Picture::Kind::Surface) return surface_source(p.id, out);
    const Sprite* s = Assets::get().sprite(p.id);
    return s && sprite_source(*s, p.frame, out);
}

void Painter::quad(const Source& source, const Quad& corners) {
    if (changes_nothing(corners)) return;
    GpuVertex* v = batcher_.quads(key_for(source, covers_what_is_under(source, corners)), 1);
    bool pm = premultiplies(source);
    for (int i = 0; i < 4; ++i) fill(v[i], source, corners[i], pm);
    batcher_.end_draw();
}

void Painter::triangles(const Source& source, std::span<const Corner> corners) {
    size_t n = corners.size() / 3 * 3;
    if (n == 0 || changes_nothing(corners.first(n))) return;
    GpuVertex* v = batcher_.triangles(
        key_for(source, covers_what_is_under(source, corners.first(n))), static_cast<int>(n));
    bool pm = premultiplies(source);
    for (size_t i = 0; i < n; ++i) fill(v[i], source, corners[i], pm);
    batcher_.end_draw();
}

}  // namespace engine::gfx
