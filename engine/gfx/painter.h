#pragma once
// Turns the front end's shapes into the renderer's vertices: it finds the pixels
// (a sprite frame, a surface, a glyph or none), applies the draw state's blend and
// shader, and hands the vertices over. Coordinates are those of the current
// target: the room, the window, the GUI layer or a surface's own pixels.

#include <array>
#include <cstdint>
#include <span>

#include "engine/assets/assets.h"
#include "engine/gfx/font.h"

namespace engine::gfx {

// A rectangle of pixels on a texture. Surfaces hold colour already multiplied by
// alpha (that is how drawing into them composes), and are drawn accordingly.
struct Source {
    unsigned texture = 0;  // 0: untextured (a white pixel)
    int texture_width = 1, texture_height = 1;
    double x = 0, y = 0, width = 1, height = 1;
    bool premultiplied = false;
};

struct Corner {
    double x, y;
    double u, v;  // 0..1 across the source rectangle
    std::uint32_t rgba;
};

// True when a draw would reach a picture: a device is open and a target is set.
bool can_paint();

// The frame of a sprite (frames wrap around); false when the sprite is missing.
bool sprite_source(const Sprite& sprite, double frame, Source& out);
bool surface_source(int surface, Source& out);
bool glyph_source(const Glyph& glyph, Source& out);

// How the renderer draws a source with the draw state's blend and shader; `opaque` when the draw
// covers what is under it, so blending can be left off.
struct DrawKey;
DrawKey key_for(const Source& source, bool opaque);
// The GL blend of a blend; premultiplied sources are not weighted by their alpha again.
struct GlBlend;
struct Blend;
GlBlend gl_blend(const Blend& blend, bool premultiplied_source, bool opaque);

// A quad with its corners in order around it.
using Quad = std::array<Corner, 4>;
void paint_quad(const Source& source, const Quad& corners);
// Corners taken three at a time.
void paint_triangles(const Source& source, std::span<const Corner> corners);

}  // namespace engine::gfx
