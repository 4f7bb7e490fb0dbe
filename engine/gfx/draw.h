#pragma once
// Drawing, as game code sees it: a draw state (colour, alpha, font, alignment,
// blend, shader, target) and calls that draw sprites, shapes, text and surfaces.
// Colours are 24-bit with red in the low byte and blue in the high byte.
// The runtime opens the passes; room-layer draws go through view 0 into the
// application surface, post-draw into the window, GUI draws onto the 640×480 GUI layer.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::gfx {

constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0x000000;

inline int make_color(int r, int g, int b) {
    return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16);
}
int make_color_hsv(double h, double s, double v);  // each on 0..255
int merge_color(int a, int b, double amount);

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class BlendMode { Normal, Add, Subtract, Max };
enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    InvSrcColor,
    SrcAlpha,
    InvSrcAlpha,
    DestAlpha,
    InvDestAlpha,
    DestColor,
    InvDestColor,
    SrcAlphaSaturate
};

// ---- draw state ----
void set_color(int color);
int get_color();
void set_alpha(double alpha);
double get_alpha();
void set_font(int font);
int get_font();
void set_halign(HAlign a);
void set_valign(VAlign a);
HAlign get_halign();
VAlign get_valign();
// Add and Subtract add or take away colour × alpha and leave the target's alpha
// alone; Max is (SrcAlpha, InvSrcColor). Free factor pairs apply to colour; alpha
// always accumulates coverage (One, InvSrcAlpha), so drawing into a transparent
// surface and then drawing that surface looks as if drawn directly.
// (InvDestColor, Zero) inverts what is below.
void set_blend_mode(BlendMode m);
void set_blend_mode_ext(BlendFactor src, BlendFactor dst);
// A blend beyond the named modes that the game draws with, readied with them by the warm-up.
void warm_up_blend(BlendFactor src, BlendFactor dst);
void set_circle_precision(int segments);  // rounded to a multiple of 4 in 4..256; 24 at start

// ---- sprites ----
void draw_sprite(int sprite, double frame, double x, double y);
void draw_sprite_ext(int sprite, double frame, double x, double y, double xscale, double yscale,
                     double angle, int color, double alpha);
void draw_sprite_part_ext(int sprite, double frame, double left, double top, double width,
                          double height, double x, double y, double xscale, double yscale,
                          int color, double alpha);
void draw_sprite_stretched_ext(int sprite, double frame, double x, double y, double width,
                               double height, int color, double alpha);
// The frame mapped onto four free corners: top-left, top-right, bottom-right, bottom-left.
void draw_sprite_pos(int sprite, double frame, double x1, double y1, double x2, double y2,
                     double x3, double y3, double x4, double y4, double alpha);

// ---- shapes ----
// A filled rectangle covers exactly x1..x2 by y1..y2; an outline is one pixel wide inside it.
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
// Corner colours: top-left, top-right, bottom-right, bottom-left.
void draw_rectangle_color(double x1, double y1, double x2, double y2, int c1, int c2, int c3,
                          int c4, bool outline);
void draw_line(double x1, double y1, double x2, double y2);
void draw_line_width_color(double x1, double y1, double x2, double y2, double width, int c1,
                           int c2);
void draw_circle_color(double x, double y, double r, int centre, int rim, bool outline);
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline);

struct Vertex {
    float x, y;
    float u = 0, v = 0;  // 0..1 across the textured frame or surface
    int color = kWhite;
    float alpha = 1;
};
enum class Primitive { PointList, LineList, LineStrip, TriangleList, TriangleStrip, TriangleFan };
void draw_primitive(Primitive kind, std::span<const Vertex> vertices);
void draw_primitive_sprite(Primitive kind, std::span<const Vertex> vertices, int sprite,
                           double frame);
void draw_primitive_surface(Primitive kind, std::span<const Vertex> vertices, int surface);

// ---- text ----
void draw_text(double x, double y, std::string_view text);
// Line separation sep (-1: the font's own), wrap width w (-1: none), corner colours TL, TR, BR, BL.
void draw_text_ext_transformed_color(double x, double y, std::string_view text, double sep,
                                     double w, double xscale, double yscale, double angle, int c1,
                                     int c2, int c3, int c4, double alpha);
double string_width(std::string_view text);
double string_height(std::string_view text);
double string_width_ext(std::string_view text, double sep, double w);
double string_height_ext(std::string_view text, double sep, double w);
// Renders a text's glyphs ahead of drawing, so that its first draw does not pay for them.
void font_warm(int font, std::string_view text);

// ---- surfaces ----
// Off-screen targets addressed in their own pixels, made clear (transparent black).
// -1 when a surface of that size cannot be made. Surface 0, the application
// surface, is 640×480 at start, can be resized, and is never freed.
int surface_create(int width, int height);
bool surface_exists(int surface);
void surface_free(int surface);
int surface_get_width(int surface);
int surface_get_height(int surface);
void surface_resize(int surface, int width, int height);
bool surface_set_target(int surface);  // pushed on the target stack
bool surface_reset_target();           // popped
void draw_clear(int color);
void draw_clear_alpha(int color, double alpha);
void draw_surface_ext(int surface, double x, double y, double xscale, double yscale, double angle,
                      int color, double alpha);
void draw_surface_part_ext(int surface, double left, double top, double width, double height,
                           double x, double y, double xscale, double yscale, int color,
                           double alpha);
void draw_surface_stretched_ext(int surface, double x, double y, double width, double height,
                                int color, double alpha);
void surface_copy(int destination, double x, double y, int source);
// A pixel of a surface (0 headless): its colour, or 0xAABBGGRR with its alpha.
// Surfaces hold colour multiplied by alpha, which is what drawing into them gives.
int surface_getpixel(int surface, int x, int y);
std::uint32_t surface_getpixel_ext(int surface, int x, int y);
int application_surface();
// Off: the engine no longer presents the application surface itself; the game draws it.
void application_surface_draw_enable(bool on);
bool application_surface_is_draw_enabled();

// ---- shaders ----
// A game shader is a GLSL 330 core program (a ShaderAsset's two files) that keeps
// to our names: attributes in_Position (vec2), in_Colour (vec4) and
// in_TextureCoord (vec2); uniform mat4 u_matrix, which takes in_Position to clip
// space; uniform sampler2D u_texture, the sprite, surface or glyph page drawn
// (a white pixel for shapes). The fragment output is the colour blended in.
// tests/engine/gfx_data/example.vsh and example.fsh are the smallest such pair.
void shader_set(int shader);
void shader_reset();
// Whether the shader builds on this GPU; false headless.
bool shader_is_compiled(int shader);
int shader_current();  // -1 for none
int shader_get_uniform(int shader, std::string_view name);
// One to four floats; headless, or for a shader that does not build, it sets nothing.
void shader_set_uniform_f(int uniform, std::span<const float> values);

// ---- GUI layer ----
// The 640×480 GUI layer maps onto the window with this scale and offset.
void display_set_gui_maximize(double xscale, double yscale, double xoffset, double yoffset);
double display_get_gui_width();
double display_get_gui_height();

// ---- what was drawn (headless tests) ----
struct DrawRecord {
    std::string op;  // "sprite", "rectangle", "text", "surface", "primitive", …
    int asset = -1;  // sprite, surface or font
    double x = 0, y = 0;
    double frame = 0;
    double xscale = 1, yscale = 1, angle = 0;
    int color = kWhite;
    double alpha = 1;
    std::string text;
    int target = -1;  // surface drawn into, -1 for the pass's own target
};
void draw_log_enable(bool on);
const std::vector<DrawRecord>& draw_log();
void draw_log_clear();

}  // namespace engine::gfx
