#pragma once
// What turns the drawing calls into pictures. Above it, and the same whatever it is, sit the
// drawing calls, the draw state, the draw log, the surface table and the frame's passes; each
// call that would change pixels comes here once. The GL backend paints through a GL 3.3 core
// context; the null backend, which headless runs and the scenario runner use, takes every call
// and keeps no pixels, so a headless frame pays for none of the painting.
//
// Draws go into the target last set, in its coordinates, with the draw state (blend, shader,
// font, alignment) as it is at the call.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "engine/gfx/placing.h"
#include "engine/gfx/transform.h"

namespace engine::gfx {

class Font;

// What draws go into: a surface, or the screen (what the window and GUI passes draw in).
struct Target {
    enum class Kind : std::uint8_t { None, Surface, Screen };
    Kind kind = Kind::None;
    int surface = -1;
    bool operator==(const Target&) const = default;
};

// A frame of a sprite (frames wrap around) or a surface, as a textured draw shows it.
struct Picture {
    enum class Kind : std::uint8_t { Sprite, Surface };
    Kind kind = Kind::Sprite;
    int id = -1;
    double frame = 0;
};

// Top-left, top-right, bottom-right, bottom-left.
using FourColors = std::array<int, 4>;

// Text at a position, laid out with the current font and alignment: line separation (-1: the
// font's own), wrap width (-1: none), colours spread over the corners of the whole text.
struct TextDraw {
    double x, y;
    std::string_view text;
    double separation, wrap;
    double xscale, yscale, angle;
    FourColors colors;
    double alpha;
};

class Backend {
public:
    virtual ~Backend() = default;

    // ---- surfaces: the pixels behind the surface table's entries ----
    virtual int max_surface_size() const = 0;
    // Clear pixels for the surface, or new ones at a new size; false leaves it as it was.
    virtual bool make_surface(int surface, int width, int height) = 0;
    virtual void free_surface(int surface) = 0;

    // ---- the frame ----
    // Where the next draws go, and how their coordinates become the target's pixels.
    virtual void set_target(const Target& target, const Affine& to_pixels) = 0;
    // Readies the screen for the window pass and says where the screen (the window's size as
    // the game sets it) sits in what that pass draws in.
    virtual Placement begin_screen() = 0;
    // The engine showing a surface itself: a straight copy onto the screen at a placement in
    // screen pixels, blended with nothing.
    virtual void present_surface(int surface, const Placement& at) = 0;
    // Shows the frame; false when there was no picture to show.
    virtual bool end_frame() = 0;

    // ---- draws, into the current target ----
    // The whole target to one colour and alpha; a window shown with bars keeps them.
    virtual void clear(int color, double alpha) = 0;
    // Placed by its anchor (a sprite's origin, a surface's top-left), scaled and turned about it.
    virtual void draw_picture(const Picture& picture, const Placing& at, int color,
                              double alpha) = 0;
    // A box of it (from its top-left; what reaches past it is cut off), placed unturned with that
    // box's top-left at the placing's position.
    virtual void draw_picture_part(const Picture& picture, const Box& part, const Placing& at,
                                   int color, double alpha) = 0;
    // Stretched over a box whose left and top are the target's.
    virtual void draw_picture_stretched(const Picture& picture, const Box& onto, int color,
                                        double alpha) = 0;
    virtual void draw_picture_corners(const Picture& picture, const std::array<Point, 4>& corners,
                                      double alpha) = 0;
    // Shapes take the draw state's alpha.
    virtual void draw_rectangle(double x1, double y1, double x2, double y2,
                                const FourColors& colors, bool outline) = 0;
    virtual void draw_line(double x1, double y1, double x2, double y2, double width, int c1,
                           int c2) = 0;
    virtual void draw_circle(double x, double y, double r, int centre, int rim, bool outline) = 0;
    virtual void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                               bool outline) = 0;
    // Free vertices, untextured when picture is nullptr.
    virtual void draw_vertices(Primitive kind, std::span<const Vertex> vertices,
                               const Picture* picture) = 0;
    virtual void draw_text(const TextDraw& text) = 0;
    // Gets a text's glyphs ready ahead of its first draw.
    virtual void prepare_text(Font& font, std::string_view text) = 0;

    // ---- pixels ----
    virtual void copy_surface(int destination, int x, int y, int source) = 0;
    // 0xAABBGGRR; 0 where there is no such pixel.
    virtual std::uint32_t read_pixel(int surface, int x, int y) = 0;
    // The last presented frame as a PNG; false without one or when writing fails.
    virtual bool save_screenshot(const std::string& path) = 0;

    // ---- shaders ----
    virtual bool shader_compiled(int shader) = 0;
    // One to four floats.
    virtual void set_uniform(int shader, const std::string& name,
                             std::span<const float> values) = 0;

    // ---- the GPU's work ----
    virtual std::uint64_t draw_calls() const = 0;
    virtual void set_one_call_per_draw(bool on) = 0;
    virtual void finish() = 0;
    virtual void warm_up() = 0;
    virtual void finish_warm_up() = 0;
};

namespace detail {
extern Backend* current_backend;
}
// Inline, as every drawing call goes through it.
inline Backend& backend() {
    return *detail::current_backend;
}
// The backend that draws from now on (nullptr: the null one). Every surface keeps its number and
// size and is made anew, clear, in the new backend; the frame starts over outside the passes.
void set_backend(std::unique_ptr<Backend> next);

}  // namespace engine::gfx
