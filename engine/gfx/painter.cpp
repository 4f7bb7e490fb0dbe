#include "engine/gfx/painter.h"

#include <cmath>

#include "engine/gfx/device.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/frame_state.h"
#include "engine/gfx/surfaces.h"

namespace engine::gfx {
namespace {

GLenum gl_factor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero:
            return GL_ZERO;
        case BlendFactor::One:
            return GL_ONE;
        case BlendFactor::SrcColor:
            return GL_SRC_COLOR;
        case BlendFactor::InvSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha:
            return GL_SRC_ALPHA;
        case BlendFactor::InvSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DestAlpha:
            return GL_DST_ALPHA;
        case BlendFactor::InvDestAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::DestColor:
            return GL_DST_COLOR;
        case BlendFactor::InvDestColor:
            return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlphaSaturate:
            return GL_SRC_ALPHA_SATURATE;
    }
    return GL_ONE;
}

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
    if (s.texture != 0 || state.shader >= 0 || !(state.blend == Blend{})) return false;
    for (const Corner& c : corners)
        if ((c.rgba >> 24) != 255) return false;
    return true;
}

}  // namespace

GlBlend gl_blend(const Blend& b, bool premultiplied_source, bool opaque) {
    GlBlend g;
    g.enabled = !opaque;
    g.src_rgb = premultiplied_source && b.src == BlendFactor::SrcAlpha ? GL_ONE : gl_factor(b.src);
    g.dst_rgb = gl_factor(b.dst);
    g.src_alpha = gl_factor(b.src_alpha);
    g.dst_alpha = gl_factor(b.dst_alpha);
    g.equation = b.equation == BlendEquation::Add ? GL_FUNC_ADD : GL_FUNC_REVERSE_SUBTRACT;
    return g;
}

DrawKey key_for(const Source& s, bool opaque) {
    DrawKey k;
    k.texture = s.texture;
    k.blend = gl_blend(draw_state().blend, s.premultiplied, opaque);
    Device& d = *device();
    k.program = draw_state().shader >= 0 ? d.programs.program(draw_state().shader) : 0;
    if (!k.program) k.program = d.programs.default_program();
    return k;
}

namespace {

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

}  // namespace

bool can_paint() {
    return device() && frame_state().has_target();
}

bool sprite_source(const Sprite& sprite, double frame, Source& out) {
    if (sprite.frames.empty() || !device()) return false;
    auto n = static_cast<long long>(sprite.frames.size());
    long long i = static_cast<long long>(std::floor(frame)) % n;
    if (i < 0) i += n;
    const SpriteFrame& f = sprite.frames[static_cast<size_t>(i)];
    BoundTexture t = device()->textures.get({TextureRef::Kind::AssetPage, f.page});
    if (!t.id) return false;
    out = {t.id,
           t.width,
           t.height,
           static_cast<double>(f.x),
           static_cast<double>(f.y),
           static_cast<double>(sprite.width),
           static_cast<double>(sprite.height),
           false};
    return true;
}

bool surface_source(int surface, Source& out) {
    Surface* s = surfaces().find(surface);
    if (!s || !s->texture) return false;
    out = {s->texture,
           s->width,
           s->height,
           0,
           0,
           static_cast<double>(s->width),
           static_cast<double>(s->height),
           true};
    return true;
}

bool glyph_source(const Glyph& glyph, Source& out) {
    if (!device() || glyph.texture.kind == TextureRef::Kind::None) return false;
    BoundTexture t = device()->textures.get(glyph.texture);
    if (!t.id) return false;
    out = {t.id,
           t.width,
           t.height,
           static_cast<double>(glyph.page_x),
           static_cast<double>(glyph.page_y),
           static_cast<double>(glyph.width),
           static_cast<double>(glyph.height),
           false};
    return true;
}

void paint_quad(const Source& source, const Quad& corners) {
    if (changes_nothing(corners)) return;
    Renderer& r = device()->renderer;
    GpuVertex* v = r.quads(key_for(source, covers_what_is_under(source, corners)), 1);
    bool pm = premultiplies(source);
    for (int i = 0; i < 4; ++i) fill(v[i], source, corners[i], pm);
    r.end_draw();
}

void paint_triangles(const Source& source, std::span<const Corner> corners) {
    size_t n = corners.size() / 3 * 3;
    if (n == 0 || changes_nothing(corners.first(n))) return;
    Renderer& r = device()->renderer;
    GpuVertex* v = r.triangles(key_for(source, covers_what_is_under(source, corners.first(n))),
                               static_cast<int>(n));
    bool pm = premultiplies(source);
    for (size_t i = 0; i < n; ++i) fill(v[i], source, corners[i], pm);
    r.end_draw();
}

}  // namespace engine::gfx
