#pragma once
// The draw state every drawing call reads: colour, alpha, font, alignment,
// blend, shader and circle precision, plus the draw log.

#include <vector>

#include "engine/gfx/draw.h"

namespace engine::gfx {

enum class BlendEquation { Add, ReverseSubtract };

// Colour factors as chosen; alpha has its own, so that drawing into a
// transparent surface accumulates coverage (see blend_for).
struct Blend {
    BlendFactor src = BlendFactor::SrcAlpha, dst = BlendFactor::InvSrcAlpha;
    BlendFactor src_alpha = BlendFactor::One, dst_alpha = BlendFactor::InvSrcAlpha;
    BlendEquation equation = BlendEquation::Add;
    bool operator==(const Blend&) const = default;
};

Blend blend_for(BlendMode mode);
Blend blend_for(BlendFactor src, BlendFactor dst);
// Every blend a draw can come with: the named modes and the factors the game has asked to warm up.
std::vector<Blend> blends_in_use();

struct DrawState {
    int color = kWhite;
    double alpha = 1;
    int font = -1;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    Blend blend;
    int shader = -1;
    int circle_precision = 24;
    bool log_on = false;
    std::vector<DrawRecord> log;
};

inline DrawState& draw_state() {
    static DrawState s;
    return s;
}

// Packs a colour and an alpha as the GPU reads them; alpha is clamped to 0..1.
std::uint32_t pack_rgba(int color, double alpha);

}  // namespace engine::gfx
