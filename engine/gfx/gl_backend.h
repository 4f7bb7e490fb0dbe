/*
 * Forwards shape, picture and text draws to the painter, which works through the batcher; the
 * batcher returns finished batches to this same object as draw_batch. Surfaces, frame steps,
 * copies and reads skip the painter and are carried out on GL directly. A draw call returning
 * therefore does not mean that its pixels are in the target yet.
 */
#pragma once
// Drawing through a GL 3.3 core context: the painter's batches become draw calls, surfaces are
// textures with framebuffers, and the frame ends on the screen (gl_screen.h). The context must be
// current for the backend's whole life.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/gfx/backend.h"
#include "engine/gfx/batcher.h"
#include "engine/gfx/gl_host.h"
#include "engine/gfx/gl_programs.h"
#include "engine/gfx/gl_renderer.h"
#include "engine/gfx/gl_screen.h"
#include "engine/gfx/gl_textures.h"
#include "engine/gfx/gl_warm_up.h"
#include "engine/gfx/painter.h"

namespace engine::gfx {

// BatchSink is a private base, so outside code cannot hand batches in; only the batcher member is
// given this object as its sink. The constructor is private too, which leaves open() and its
// checks as the way to get a backend.
class GlBackend final : public Backend, private BatchSink {
public:
    // The GL context must be current. nullptr with the reason when it cannot draw.
    static std::unique_ptr<GlBackend> open(const GlHost& host, std::string& error);
    ~GlBackend() override;

    int max_surface_size() const override { return max_texture_size_; }
    bool make_surface(int surface, int width, int height) override;
    void free_surface(int surface) override;

    void set_target(const Target& target, const Affine& to_pixels) override;
    Placement begin_screen() override;
    void present_surface(int surface, const Placement& at) override;
    bool end_frame() override;

    void clear(int color, double alpha) override;
    void draw_picture(const Picture& p, const Placing& at, int color, double alpha) override {
        painter_.picture(p, at, color, alpha);
    }
    void draw_picture_part(const Picture& p, const Box& part, const Placing& at, int color,
                           double alpha) override {
        painter_.picture_part(p, part, at, color, alpha);
    }
    void draw_picture_stretched(const Picture& p, const Box& onto, int color,
                                double alpha) override {
        painter_.picture_stretched(p, onto, color, alpha);
    }
    void draw_picture_corners(const Picture& p, const std::array<Point, 4>& corners,
                              double alpha) override {
        painter_.picture_corners(p, corners, alpha);
    }
    void draw_rectangle(double x1, double y1, double x2, double y2, const FourColors& colors,
                        bool outline) override {
        painter_.rectangle(x1, y1, x2, y2, colors, outline);
    }
    void draw_line(double x1, double y1, double x2, double y2, double width, int c1,
                   int c2) override {
        painter_.line(x1, y1, x2, y2, width, c1, c2);
    }
    void draw_circle(double x, double y, double r, int centre, int rim, bool outline) override {
        painter_.circle(x, y, r, centre, rim, outline);
    }
    void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                       bool outline) override {
        painter_.triangle(x1, y1, x2, y2, x3, y3, outline);
    }
    void draw_vertices(Primitive kind, std::span<const Vertex> v, const Picture* p) override {
        painter_.vertices(kind, v, p);
    }
    void draw_text(const TextDraw& text) override { painter_.text(text); }
    void prepare_text(Font& font, std::string_view text) override;

    void copy_surface(int destination, int x, int y, int source) override;
    std::uint32_t read_pixel(int surface, int x, int y) override;
    bool save_screenshot(const std::string& path) override;

    // The first question about a shader reads and builds it, which takes time; later ones get the
    // remembered result, failures included.
    bool shader_compiled(int shader) override { return programs_.program(shader) != 0; }
    void set_uniform(int shader, const std::string& name, std::span<const float> values) override;

    // Counts draws already issued by the renderer; batches still waiting in the batcher are not in
    // it, and asking does not flush them.
    std::uint64_t draw_calls() const override { return renderer_.draw_calls(); }
    void set_one_call_per_draw(bool on) override { batcher_.set_one_call_per_draw(on); }
    void finish() override;
    void warm_up() override;
    // Blocks until both warm-ups have finished, where end_frame() only looks whether they have.
    void finish_warm_up() override {
        launch_warm_up_.wait();
        warm_up_.wait();
    }

private:
    explicit GlBackend(const GlHost& host);
    void draw_batch(const Batch& batch) override;
    // The GL side of a target; one that does not exist (a surface that could not be made) has no
    // framebuffer.
    GlTarget gl_target(const Target& target);
    GLuint texture_of(const TextureRef& ref);
    // Null for an unknown id. The pointer leads into surfaces_: adding other surfaces leaves it
    // valid, freeing this one does not.
    GlTarget* surface(int id);

    // The order of the members matters, as they are built from top to bottom and destroyed in
    // reverse. textures_ is given warm_up_ and painter_ is given batcher_, so each must come after
    // what it refers to. The renderer and the programs make GL objects while being built, so the
    // context must be current before the constructor body runs.
    GlHost host_;
    GlRenderer renderer_;
    GlPrograms programs_;
    GlWarmUp launch_warm_up_;  // the first frames' states, beside them
    GlWarmUp warm_up_;
    GlTextures textures_{warm_up_};
    GlScreen screen_;
    Batcher batcher_{*this};
    Painter painter_{batcher_};
    // Keyed by the caller's surface number. The map owns the GL objects behind its entries, but
    // erasing or overwriting an entry does not delete them; release_gl_target must be called
    // first.
    std::unordered_map<int, GlTarget> surfaces_;
    // Replaced in the constructor by the limit GL reports.
    int max_texture_size_ = 4096;
};

}  // namespace engine::gfx
