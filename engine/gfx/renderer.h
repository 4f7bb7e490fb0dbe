#pragma once
// The one batching renderer. Draws collect vertices while the texture, blend and
// program stay the same; any change, a new target or projection, or a read of
// the pixels sends what was collected as one draw call. Needs a current GL 3.3
// core context for its whole life.

#include <epoxy/gl.h>

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/transform.h"

namespace engine::gfx {

struct GpuVertex {
    float x, y, u, v;
    std::uint32_t rgba;  // red in the low byte, as GL reads GL_UNSIGNED_BYTE × 4
};

struct GlBlend {
    GLenum src_rgb = GL_SRC_ALPHA, dst_rgb = GL_ONE_MINUS_SRC_ALPHA;
    GLenum src_alpha = GL_ONE, dst_alpha = GL_ONE_MINUS_SRC_ALPHA;
    GLenum equation = GL_FUNC_ADD;
    // Off for draws that cover what is under them whatever it was: the pixels are written
    // without reading the target's, which the software renderer does far faster.
    bool enabled = true;
    bool operator==(const GlBlend&) const = default;
};

struct RenderTarget {
    GLuint framebuffer = 0, texture = 0;
    int width = 0, height = 0;
    // The window's own framebuffer (framebuffer 0), whose first row is its bottom one; draws into
    // it stay inside the box where the picture sits (x, y from its bottom-left, in its pixels).
    bool window = false;
    int box_x = 0, box_y = 0, box_width = 0, box_height = 0;
    bool operator==(const RenderTarget&) const = default;
    bool exists() const { return framebuffer != 0 || window; }
};

struct DrawKey {
    GLuint texture = 0;
    GlBlend blend;
    GLuint program = 0;
    bool operator==(const DrawKey&) const = default;
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Where the next draws go, and how their coordinates become the target's pixels. The
    // switch waits for the next draw, so going to a surface and back with nothing drawn in
    // between (a bullet drawing into the board and returning) keeps the batch whole.
    // Switching to no target at all flushes at once, before a framebuffer goes away.
    void set_target(const RenderTarget& target, const Affine& to_pixels);
    const RenderTarget& target() const { return wanted_target_; }

    // Room for quads × 4 vertices, drawn as two triangles each (corners in order around the quad).
    GpuVertex* quads(const DrawKey& key, int quads);
    // Vertices taken three at a time.
    GpuVertex* triangles(const DrawKey& key, int vertices);
    // Marks the end of one call of the drawing API.
    void end_draw() {
        if (one_call_per_draw_) flush();
    }
    void flush();

    // The program uniforms are set on; flushes so earlier draws keep the old values.
    void use_program_for_uniforms(GLuint program);
    void set_one_call_per_draw(bool on) { one_call_per_draw_ = on; }
    std::uint64_t draw_calls() const { return draw_calls_; }

private:
    void reserve(const DrawKey& key, int vertices, int indices);
    void apply_target();
    void apply_blend(const GlBlend& b);
    GLuint texture_for_sampling(GLuint texture);
    GLint matrix_location(GLuint program);

    std::vector<GpuVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    DrawKey key_;
    RenderTarget target_;  // what the collected vertices are for
    RenderTarget wanted_target_;
    Affine wanted_to_pixels_;
    Affine to_pixels_;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0, white_ = 0;
    GLuint scratch_ = 0;
    int scratch_w_ = 0, scratch_h_ = 0;
    std::unordered_map<GLuint, GLint> matrix_locations_;
    GlBlend applied_blend_;
    bool one_call_per_draw_ = false;
    std::uint64_t draw_calls_ = 0;
};

}  // namespace engine::gfx
