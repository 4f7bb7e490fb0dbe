#pragma once
// The GL side of one batch: into a framebuffer, with one texture, blend and program, the vertices
// and their triangles as one draw call. Also what the GL backend does to whole targets: make
// them, clear them. Needs a current GL 3.3 core context for its whole life.

#include <epoxy/gl.h>

#include <cstdint>
#include <span>
#include <unordered_map>

#include "engine/gfx/batcher.h"
#include "engine/gfx/transform.h"

namespace engine::gfx {

struct GlBlend {
    GLenum src_rgb = GL_SRC_ALPHA, dst_rgb = GL_ONE_MINUS_SRC_ALPHA;
    GLenum src_alpha = GL_ONE, dst_alpha = GL_ONE_MINUS_SRC_ALPHA;
    GLenum equation = GL_FUNC_ADD;
    bool enabled = true;
    bool operator==(const GlBlend&) const = default;
};
GlBlend gl_blend(const GpuBlend& blend);

struct GlTarget {
    GLuint framebuffer = 0, texture = 0;
    int width = 0, height = 0;
    // The window's own framebuffer (framebuffer 0), whose first row is its bottom one; draws into
    // it stay inside the box where the picture sits (x, y from its bottom-left, in its pixels).
    bool window = false;
    int box_x = 0, box_y = 0, box_width = 0, box_height = 0;
    bool exists() const { return framebuffer != 0 || window; }
};

// A texture and a framebuffer that draws into it, clear; nothing when the GPU refuses it.
GlTarget make_gl_target(int width, int height);
void release_gl_target(GlTarget& target);
// The target to one colour and alpha; with keep_bars, a shown window only inside its picture's box.
void clear_gl_target(const GlTarget& target, int color, double alpha, bool keep_bars);

struct GlDraw {
    GlTarget target;
    Affine to_pixels;
    GLuint texture = 0;  // 0: a white pixel
    GlBlend blend;
    GLuint program = 0;
    std::span<const GpuVertex> vertices;
    std::span<const std::uint32_t> indices;
};

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void draw(const GlDraw& d);
    std::uint64_t draw_calls() const { return draw_calls_; }
    // The program uniforms are set on.
    void use_program(GLuint program) { glUseProgram(program); }
    // Before the program is deleted: GL may give its name to the next one.
    void forget_program(GLuint program) { matrix_locations_.erase(program); }

private:
    void apply_blend(const GlBlend& b);
    GLuint texture_for_sampling(const GlDraw& d);
    GLint matrix_location(GLuint program);

    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0, white_ = 0;
    GLuint scratch_ = 0;
    int scratch_w_ = 0, scratch_h_ = 0;
    std::unordered_map<GLuint, GLint> matrix_locations_;
    GlBlend applied_blend_;
    std::uint64_t draw_calls_ = 0;
};

}  // namespace engine::gfx
