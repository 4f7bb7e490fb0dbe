/*
 * Gathers vertices and indices on the CPU and sends each run that shares a target, projection and
 * draw key to GL as one indexed draw. quads and triangles go through reserve, which flushes the
 * old run if anything differs, then hand the caller raw vertices to fill in. flush reads target_,
 * to_pixels_ and key_, so these may change only after the run they describe has been sent.
 * applied_blend_ mirrors GL's blend state so that unchanged settings are not sent again.
 */
#include "engine/gfx/renderer.h"

#include <algorithm>

namespace engine::gfx {
namespace {

// Target pixels to clip space. Row 0 of every target is its top row, so sampled
// targets read the same way round as uploaded images; the window's own framebuffer keeps its
// rows bottom up, so drawing into it turns the picture over.
void clip_matrix(const Affine& m, int w, int h, bool bottom_up, float out[16]) {
    // For a 640×480 target and an identity transform, x 0..640 becomes -1..1. y 0..480 becomes
    // -1..1 on a surface, but 1..-1 when bottom_up is set. The array is filled column by column,
    // as GL expects, with the translation in 12 and 13.
    double sx = 2.0 / w, sy = (bottom_up ? -2.0 : 2.0) / h;
    for (int i = 0; i < 16; ++i) out[i] = 0;
    out[0] = static_cast<float>(m.a * sx);
    out[1] = static_cast<float>(m.b * sy);
    out[4] = static_cast<float>(m.c * sx);
    out[5] = static_cast<float>(m.d * sy);
    out[10] = 1;
    out[12] = static_cast<float>(m.tx * sx - 1);
    out[13] = static_cast<float>(m.ty * sy - (bottom_up ? -1 : 1));
    out[15] = 1;
}

template <class T>
void grow_for(std::vector<T>& v, size_t more) {
    // With 4094 vertices in room for 4096, adding 4 grows the room to 8192; a single draw needing
    // more than double gets its exact size.
    if (v.size() + more > v.capacity()) v.reserve(std::max(v.capacity() * 2, v.size() + more));
}

}  // namespace

Renderer::Renderer() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array object remembers this binding but not the GL_ARRAY_BUFFER one, which is why
    // flush binds only vbo_ again by name.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, x)));
    glEnableVertexAttribArray(1);
    // Normalised, so a colour byte of 255 reaches the shader as 1.0. Programs must take position
    // at location 0, colour at 1 and texture coordinates at 2.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, rgba)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, u)));

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps, and a texture without them would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // GL starts out with the member's defaults, so apply_blend's first comparison is already
    // against the real state.
    glBlendFuncSeparate(applied_blend_.src_rgb, applied_blend_.dst_rgb, applied_blend_.src_alpha,
                        applied_blend_.dst_alpha);
    glBlendEquation(applied_blend_.equation);
    // Room for 1024 quads: 4 vertices and 6 indices each.
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ebo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &white_);
    if (scratch_) glDeleteTextures(1, &scratch_);
}

void Renderer::set_target(const RenderTarget& target, const Affine& to_pixels) {
    wanted_target_ = target;
    wanted_to_pixels_ = to_pixels;
    if (target.exists()) return;
    // This flush still draws into the old target_, so it must come before the assignment. Later
    // vertices then match the absent target and are dropped at their flush.
    flush();
    target_ = target;
    to_pixels_ = to_pixels;
}

void Renderer::reserve(const DrawKey& key, int vertices, int indices) {
    if (!(wanted_target_ == target_) || !(wanted_to_pixels_ == to_pixels_)) {
        flush();
        target_ = wanted_target_;
        to_pixels_ = wanted_to_pixels_;
    }
    if (!(key == key_)) {
        flush();
        key_ = key;
    }
    // Growing by exactly what a draw needs would copy the whole batch for every quad past the
    // first reserve; the vectors' own growth doubles, so a long batch costs in step with its size.
    grow_for(vertices_, static_cast<size_t>(vertices));
    grow_for(indices_, static_cast<size_t>(indices));
}

GpuVertex* Renderer::quads(const DrawKey& key, int quads) {
    reserve(key, quads * 4, quads * 6);
    // Read after reserve, which may have flushed and emptied the batch. With 8 vertices already
    // waiting, a quad's indices are 8, 9, 10, 8, 10, 11.
    auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int q = 0; q < quads; ++q, base += 4)
        for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + corner);
    vertices_.resize(vertices_.size() + static_cast<size_t>(quads) * 4);
    // The pointer is good only until the next call that adds vertices or flushes; the caller must
    // have written all its vertices by then.
    return &vertices_[vertices_.size() - static_cast<size_t>(quads) * 4];
}

GpuVertex* Renderer::triangles(const DrawKey& key, int vertices) {
    reserve(key, vertices, vertices);
    auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < vertices; ++i) indices_.push_back(base + static_cast<std::uint32_t>(i));
    vertices_.resize(vertices_.size() + static_cast<size_t>(vertices));
    return &vertices_[vertices_.size() - static_cast<size_t>(vertices)];
}

void Renderer::apply_blend(const GlBlend& b) {
    // Two disabled blends that differ only in their factors pass this test but stop at the return
    // below, so the recorded factors stay those GL really has.
    if (b == applied_blend_) return;
    if (b.enabled != applied_blend_.enabled) {
        if (b.enabled) glEnable(GL_BLEND);
        else glDisable(GL_BLEND);
        applied_blend_.enabled = b.enabled;
    }
    if (!b.enabled) return;  // the factors wait, as they were set last, for the next blended draw
    glBlendFuncSeparate(b.src_rgb, b.dst_rgb, b.src_alpha, b.dst_alpha);
    if (b.equation != applied_blend_.equation) glBlendEquation(b.equation);
    applied_blend_ = b;
}

// A target cannot be read while it is drawn into: it is read from a copy instead.
GLuint Renderer::texture_for_sampling(GLuint texture) {
    if (texture != target_.texture || texture == 0) return texture;
    // One scratch texture serves every target; it gets new storage only when the size differs from
    // the last copy's.
    if (!scratch_ || scratch_w_ != target_.width || scratch_h_ != target_.height) {
        if (!scratch_) glGenTextures(1, &scratch_);
        glBindTexture(GL_TEXTURE_2D, scratch_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target_.width, target_.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        scratch_w_ = target_.width, scratch_h_ = target_.height;
    }
    glBindTexture(GL_TEXTURE_2D, scratch_);
    // Copies from the framebuffer bound for reading, so flush must bind the target's before it
    // asks for the texture.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, target_.width, target_.height);
    return scratch_;
}

GLint Renderer::matrix_location(GLuint program) {
    auto it = matrix_locations_.find(program);
    // A program without u_matrix gives -1, which is remembered too and which GL ignores when the
    // uniform is set.
    if (it == matrix_locations_.end())
        it = matrix_locations_.emplace(program, glGetUniformLocation(program, "u_matrix")).first;
    return it->second;
}

void Renderer::flush() {
    // A batch with no target or no program is dropped, not kept for later, and does not count as a
    // draw call.
    if (indices_.empty() || !target_.exists() || key_.program == 0) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    glViewport(0, 0, target_.width, target_.height);
    glUseProgram(key_.program);
    float matrix[16];
    clip_matrix(to_pixels_, target_.width, target_.height, target_.window, matrix);
    glUniformMatrix4fv(matrix_location(key_.program), 1, GL_FALSE, matrix);
    glActiveTexture(GL_TEXTURE0);
    GLuint texture = texture_for_sampling(key_.texture ? key_.texture : white_);
    glBindTexture(GL_TEXTURE_2D, texture);
    apply_blend(key_.blend);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Fresh storage for every flush lets the driver leave the previous data alone while the GPU
    // may still be reading it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GpuVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    if (target_.window) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(target_.box_x, target_.box_y, target_.box_width, target_.box_height);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    // The scissor test would also clip later clears and draws into surfaces, so it is on for this
    // one draw only.
    if (target_.window) glDisable(GL_SCISSOR_TEST);
    ++draw_calls_;
    // Clearing keeps the vectors' capacity, so the next batch need not allocate again.
    vertices_.clear();
    indices_.clear();
}

void Renderer::use_program_for_uniforms(GLuint program) {
    // flush selects the batch's own program, so it has to run before the one asked for is made
    // current.
    flush();
    glUseProgram(program);
}

}  // namespace engine::gfx
