#pragma once
// Drawing without pictures, for headless runs and the scenario runner: every call is taken and
// nothing is painted, read back or shown. Surfaces are as large as asked, their pixels read as
// transparent black, no shader compiles, and no draw call is ever made.

#include "engine/gfx/backend.h"

namespace engine::gfx {

class NullBackend : public Backend {
public:
    int max_surface_size() const override { return 16384; }
    bool make_surface(int, int, int) override { return true; }
    void free_surface(int) override {}

    void set_target(const Target&, const Affine&) override {}
    Placement begin_screen() override { return {}; }
    void present_surface(int, const Placement&) override {}
    bool end_frame() override { return false; }

    void clear(int, double) override {}
    void draw_picture(const Picture&, const Placing&, int, double) override {}
    void draw_picture_part(const Picture&, const Box&, const Placing&, int, double) override {}
    void draw_picture_stretched(const Picture&, const Box&, int, double) override {}
    void draw_picture_corners(const Picture&, const std::array<Point, 4>&, double) override {}
    void draw_rectangle(double, double, double, double, const FourColors&, bool) override {}
    void draw_line(double, double, double, double, double, int, int) override {}
    void draw_circle(double, double, double, int, int, bool) override {}
    void draw_triangle(double, double, double, double, double, double, bool) override {}
    void draw_vertices(Primitive, std::span<const Vertex>, const Picture*) override {}
    void draw_text(const TextDraw&) override {}
    // Laid out without pixels: measuring the text later finds its glyphs known.
    void prepare_text(Font& font, std::string_view text) override;

    void copy_surface(int, int, int, int) override {}
    std::uint32_t read_pixel(int, int, int) override { return 0; }
    bool save_screenshot(const std::string&) override { return false; }

    bool shader_compiled(int) override { return false; }
    void set_uniform(int, const std::string&, std::span<const float>) override {}

    std::uint64_t draw_calls() const override { return 0; }
    void set_one_call_per_draw(bool) override {}
    void finish() override {}
    void warm_up() override {}
    void finish_warm_up() override {}
};

}  // namespace engine::gfx
