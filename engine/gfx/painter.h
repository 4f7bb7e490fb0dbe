#pragma once
// The GPU side of every draw: it finds the pixels a draw shows (a sprite frame, a surface, a
// glyph or none), places the corners, applies the draw state's blend and shader, and hands the
// vertices to the batcher. Coordinates are those of the current target: the room, the window,
// the GUI layer or a surface's own pixels.

#include <array>
#include <cstdint>
#include <span>

#include "engine/assets/assets.h"
#include "engine/gfx/backend.h"
#include "engine/gfx/batcher.h"
#include "engine/gfx/font.h"

namespace engine::gfx {

// A rectangle of pixels on a texture. Surfaces hold colour already multiplied by
// alpha (that is how drawing into them composes), and are drawn accordingly.
struct Source {
    TextureRef texture;  // None: untextured (a white pixel)
    int texture_width = 1, texture_height = 1;
    double x = 0, y = 0, width = 1, height = 1;
    bool premultiplied = false;
};

struct Corner {
    double x, y;
    double u, v;  // 0..1 across the source rectangle
    std::uint32_t rgba;
};

// A quad with its corners in order around it.
using Quad = std::array<Corner, 4>;

// The blend as the GPU applies it; premultiplied sources are not weighted by their alpha again,
// and opaque draws, which hide what is under them, leave blending off.
GpuBlend gpu_blend(const Blend& blend, bool premultiplied_source, bool opaque);

class Painter {
public:
    explicit Painter(Batcher& batcher) : batcher_(batcher) {}

    // What the backend interface draws (see backend.h).
    void picture(const Picture& picture, const Placing& at, int color, double alpha);
    void picture_part(const Picture& picture, const Box& part, const Placing& at, int color,
                      double alpha);
    void picture_stretched(const Picture& picture, const Box& onto, int color, double alpha);
    void picture_corners(const Picture& picture, const std::array<Point, 4>& corners, double alpha);
    void rectangle(double x1, double y1, double x2, double y2, const FourColors& colors,
                   bool outline);
    void line(double x1, double y1, double x2, double y2, double width, int c1, int c2);
    void circle(double x, double y, double r, int centre, int rim, bool outline);
    void triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline);
    void vertices(Primitive kind, std::span<const Vertex> vertices, const Picture* picture);
    void text(const TextDraw& text);

    void quad(const Source& source, const Quad& corners);
    // Corners taken three at a time.
    void triangles(const Source& source, std::span<const Corner> corners);

private:
    // False when the picture is missing (frames wrap around).
    static bool source_of(const Picture& picture, Source& out);
    static bool sprite_source(const Sprite& sprite, double frame, Source& out);
    static bool glyph_source(const Glyph& glyph, Source& out);

    Batcher& batcher_;
};

}  // namespace engine::gfx
