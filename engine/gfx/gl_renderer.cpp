/*
 * Draws a batch as one indexed call and makes, clears and releases the targets that batches go
 * into. draw() sets framebuffer, program, matrix, texture and blend, then uploads the vertices and
 * indices. The renderer remembers the blend state, the matrix locations and a scratch texture
 * between draws, so the blend state must not be changed behind its back. The scissor test is
 * switched on only around work on the window and is off again afterwards.
 */
#include "engine/gfx/gl_renderer.h"

#include <algorithm>
#include <cstddef>

namespace engine::gfx {
namespace {

// Target pixels to clip space. Row 0 of every target is its top row, so sampled
// targets read the same way round as uploaded images; the window's own framebuffer keeps its
// rows bottom up, so drawing into it turns the picture over.
void clip_matrix(const Affine& m, int w, int h, bool bottom_up, float out[16]) {
    // For a 200 by 100 target and an identity transform, sx is 0.01 and sy 0.02, so pixel (50, 25)
    // lands at (-0.5, -0.5). Drawn bottom up, sy is -0.02 and the offset +1, so y becomes 0.5.
    double sx = 2.0 / w, sy = (bottom_up ? -2.0 : 2.0) / h;
    for (int i = 0; i < 16; ++i) out[i] = 0;
    // GL reads the array column by column: x comes from a, c and tx, y from b, d and ty, and the
    // translation sits in elements 12 and 13.
    out[0] = static_cast<float>(m.a * sx);
    out[1] = static_cast<float>(m.b * sy);
    out[4] = static_cast<float>(m.c * sx);
    out[5] = static_cast<float>(m.d * sy);
    out[10] = 1;
    out[12] = static_cast<float>(m.tx * sx - 1);
    out[13] = static_cast<float>(m.ty * sy - (bottom_up ? -1 : 1));
    out[15] = 1;
}

GLenum gl_factor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::InvSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::InvSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DestAlpha: return GL_DST_ALPHA;
        case BlendFactor::InvDestAlpha: return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::DestColor: return GL_DST_COLOR;
        case BlendFactor::InvDestColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
    }
    return GL_ONE;
}

void nearest_and_clamped() {
    // The default minifying filter wants mipmaps; a texture with only level 0 would be incomplete
    // and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// GL takes an attribute's place in the bound vertex buffer as a pointer.
const void* buffer_offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

GlBlend gl_blend(const GpuBlend& g) {
    const Blend& b = g.factors;
    // The order follows the fields of GlBlend. An equation other than Add becomes reverse
    // subtract, destination minus source.
    return {
        gl_factor(b.src),
        gl_factor(b.dst),
        gl_factor(b.src_alpha),
        gl_factor(b.dst_alpha),
        b.equation == BlendEquation::Add ? GLenum(GL_FUNC_ADD) : GLenum(GL_FUNC_REVERSE_SUBTRACT),
        g.enabled};
}

GlTarget make_gl_target(int width, int height) {
    GlTarget t;
    t.width = width, t.height = height;
    glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    nearest_and_clamped();
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    // On refusal both objects are deleted and an empty target is returned, so callers can test
    // framebuffer alone.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        release_gl_target(t);
        return {};
    }
    // Storage allocated without data has undefined contents; this makes it transparent black.
    clear_gl_target(t, 0, 0, false);
    return t;
}

void release_gl_target(GlTarget& t) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.texture) glDeleteTextures(1, &t.texture);
    // Zeroing the names makes a second release do nothing. Other copies of the struct still hold
    // the dead names.
    t = {};
}

void clear_gl_target(const GlTarget& t, int color, double alpha, bool keep_bars) {
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    const bool box = keep_bars && t.window;
    if (box) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(t.box_x, t.box_y, t.box_width, t.box_height);
    }
    // Red is the lowest byte: 0x00FF80 gives red 128/255, green 1 and blue 0.
    glClearColor((color & 255) / 255.0f, ((color >> 8) & 255) / 255.0f,
                 ((color >> 16) & 255) / 255.0f, static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    glClear(GL_COLOR_BUFFER_BIT);
    if (box) glDisable(GL_SCISSOR_TEST);
}

GlRenderer::GlRenderer() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    // The vertex array records the attribute layout and the element buffer binding, so draw() only
    // has to bind it again.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, buffer_offset(offsetof(GpuVertex, x)));
    glEnableVertexAttribArray(1);
    // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          buffer_offset(offsetof(GpuVertex, rgba)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, buffer_offset(offsetof(GpuVertex, u)));

    // Untextured draws sample this pixel, so they can use the same program as textured ones.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Puts GL in the state that applied_blend_ already describes; apply_blend compares against it
    // and would skip needed calls if the two differed at the start.
    glBlendFuncSeparate(applied_blend_.src_rgb, applied_blend_.dst_rgb, applied_blend_.src_alpha,
                        applied_blend_.dst_alpha);
    glBlendEquation(applied_blend_.equation);
}

GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ebo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &white_);
    if (scratch_) glDeleteTextures(1, &scratch_);
}

void GlRenderer::apply_blend(const GlBlend& b) {
    if (b == applied_blend_) return;
    if (b.enabled != applied_blend_.enabled) {
        if (b.enabled)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        applied_blend_.enabled = b.enabled;
    }
    if (!b.enabled) return;  // the factors wait, as they were set last, for the next blended draw
    // Also reached when blending has just been switched back on, so factors that changed meanwhile
    // are set now.
    glBlendFuncSeparate(b.src_rgb, b.dst_rgb, b.src_alpha, b.dst_alpha);
    if (b.equation != applied_blend_.equation) glBlendEquation(b.equation);
    applied_blend_ = b;
}

// A target cannot be read while it is drawn into: it is read from a copy instead.
GLuint GlRenderer::texture_for_sampling(const GlDraw& d) {
    const GlTarget& t = d.target;
    // The test for 0 also covers a target whose own texture is 0, where equality alone would
    // mistake an untextured draw for one that reads its target.
    if (d.texture != t.texture || d.texture == 0) return d.texture ? d.texture : white_;
    // The scratch texture is kept between draws and gets new storage only when the target's size
    // differs from the last one copied.
    if (!scratch_ || scratch_w_ != t.width || scratch_h_ != t.height) {
        if (!scratch_) glGenTextures(1, &scratch_);
        glBindTexture(GL_TEXTURE_2D, scratch_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        scratch_w_ = t.width, scratch_h_ = t.height;
    }
    glBindTexture(GL_TEXTURE_2D, scratch_);
    // Copies from the bound framebuffer, so draw() must have bound the target already. It runs for
    // each such draw, which thus sees the results of the draws before it.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, t.width, t.height);
    return scratch_;
}

GLint GlRenderer::matrix_location(GLuint program) {
    auto it = matrix_locations_.find(program);
    // A location of -1 is cached too; GL ignores a matrix sent there. Entries go by program name,
    // so one must be forgotten before its program is deleted.
    if (it == matrix_locations_.end())
        it = matrix_locations_.emplace(program, glGetUniformLocation(program, "u_matrix")).first;
    return it->second;
}

void GlRenderer::draw(const GlDraw& d) {
    const GlTarget& t = d.target;
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, t.width, t.height);
    glUseProgram(d.program);
    float matrix[16];
    clip_matrix(d.to_pixels, t.width, t.height, t.window, matrix);
    glUniformMatrix4fv(matrix_location(d.program), 1, GL_FALSE, matrix);
    // Chosen before texture_for_sampling, which binds textures itself and would otherwise disturb
    // another unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_for_sampling(d));
    apply_blend(d.blend);
    // Must come before the index upload, which goes to the element buffer of the bound vertex
    // array. The vertex buffer binding is not part of that array, so it is bound separately.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Fresh storage for each draw lets the GPU go on reading the previous batch's data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vertices.size_bytes()),
                 d.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.indices.size_bytes()),
                 d.indices.data(), GL_STREAM_DRAW);
    if (t.window) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(t.box_x, t.box_y, t.box_width, t.box_height);
    }
    // The count is of indices, not triangles: two triangles make 6. The null pointer means offset
    // 0 in the element buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indices.size()), GL_UNSIGNED_INT, nullptr);
    if (t.window) glDisable(GL_SCISSOR_TEST);
    ++draw_calls_;
}

}  // namespace engine::gfx
