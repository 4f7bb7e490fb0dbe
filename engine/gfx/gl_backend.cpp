/*
 * Turns queued batches into GL draws and does the work that goes around the queue: surfaces,
 * clears, copies, pixel reads, uniforms and the end of a frame. The batcher hands each batch to
 * draw_batch, which looks up its target, texture and program only at that moment. Code that
 * changes or reads what queued draws use therefore flushes the batcher first, or those draws would
 * land late or with the wrong state.
 */
#include "engine/gfx/gl_backend.h"

#include <algorithm>

#include "engine/gfx/surfaces.h"
#include "engine/gfx/text_layout.h"

namespace engine::gfx {

std::unique_ptr<GlBackend> GlBackend::open(const GlHost& host, std::string& error) {
    // epoxy gives the version as ten times the major number plus the minor, so 3.3 is 33. The test
    // comes before the constructor, whose members already make GL objects.
    if (epoxy_gl_version() < 33) {
        error = "the GL context is older than 3.3";
        return nullptr;
    }
    std::unique_ptr<GlBackend> b(new GlBackend(host));
    if (!b->programs_.ok()) {
        error = "the default shader does not build: " + b->programs_.error();
        return nullptr;
    }
    return b;
}

GlBackend::GlBackend(const GlHost& host) : host_(host), screen_(host) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_texture_size_);
    // Starts even when the default program failed to build; open() then destroys the backend and
    // the destructor stops this work.
    launch_warm_up_.start_draws(host_.shared_context, GlWarmUp::launch_draws());
    if (programs_.ok())
        GlWarmUp::draw_here(programs_.default_program(), {GlWarmUp::launch_first_draw()});
}

GlBackend::~GlBackend() {
    launch_warm_up_.stop();
    warm_up_.stop();
    batcher_.set_target({}, {});
    // A GlTarget holds bare GL names and frees nothing by itself, so the surfaces still in the map
    // are released by hand.
    for (auto& [id, t] : surfaces_) release_gl_target(t);
}

// ---------------------------------------------------------------- surfaces

GlTarget* GlBackend::surface(int id) {
    auto it = surfaces_.find(id);
    return it == surfaces_.end() ? nullptr : &it->second;
}

bool GlBackend::make_surface(int id, int width, int height) {
    // The new target is made before the old one is touched, so a failure leaves the existing
    // surface as it was.
    GlTarget made = make_gl_target(width, height);
    if (!made.framebuffer) return false;
    if (GlTarget* old = surface(id)) {
        batcher_.flush();  // pending draws may still point at it
        release_gl_target(*old);
    }
    surfaces_[id] = made;
    return true;
}

void GlBackend::free_surface(int id) {
    GlTarget* t = surface(id);
    if (!t) return;
    // Queued draws find their surface by id when they are flushed; after the erase they would find
    // none and be dropped.
    batcher_.flush();
    release_gl_target(*t);
    surfaces_.erase(id);
}

// ---------------------------------------------------------------- the frame

void GlBackend::set_target(const Target& target, const Affine& to_pixels) {
    batcher_.set_target(target, to_pixels);
}

Placement GlBackend::begin_screen() {
    batcher_.flush();
    return screen_.begin();
}

void GlBackend::present_surface(int id, const Placement& at) {
    batcher_.flush();
    if (const GlTarget* from = surface(id)) screen_.present(*from, at);
}

bool GlBackend::end_frame() {
    batcher_.flush();
    if (!screen_.show()) return false;
    // Reached only after a frame was shown. The warm-ups are polled here, so a frame goes on while
    // they are still busy.
    if (warm_up_.pages_sent()) textures_.take_warmed_pages();
    if (warm_up_.done()) warm_up_.stop();
    if (launch_warm_up_.done()) launch_warm_up_.stop();
    return true;
}

GlTarget GlBackend::gl_target(const Target& target) {
    switch (target.kind) {
        case Target::Kind::Surface:
            if (const GlTarget* t = surface(target.surface)) return *t;
            break;
        // A clear still owed to the screen is settled before its target is handed out, so it
        // cannot wipe the draw that asked.
        case Target::Kind::Screen: screen_.clear_if_pending(); return screen_.target();
        case Target::Kind::None: break;
    }
    return {};
}

GLuint GlBackend::texture_of(const TextureRef& ref) {
    if (ref.kind != TextureRef::Kind::Surface) return textures_.get(ref);
    const GlTarget* t = surface(ref.index);
    return t ? t->texture : 0;
}

void GlBackend::draw_batch(const Batch& batch) {
    const GlTarget target = gl_target(batch.target);
    if (!target.exists()) return;
    const GLuint texture = texture_of(batch.key.texture);
    // Texture 0 is right for an untextured draw, which the renderer gives a white pixel. For
    // another kind it means the texture is missing, and drawing would leave a solid shape, so the
    // batch is dropped.
    if (!texture && batch.key.texture.kind != TextureRef::Kind::None) return;
    GLuint program = batch.key.shader >= 0 ? programs_.program(batch.key.shader) : 0;
    if (!program) program = programs_.default_program();
    renderer_.draw({target, batch.to_pixels, texture, gl_blend(batch.key.blend), program,
                    batch.vertices, batch.indices});
}

// ---------------------------------------------------------------- draws and pixels

void GlBackend::clear(int color, double alpha) {
    batcher_.flush();
    const GlTarget t = gl_target(batcher_.target());
    if (t.exists()) clear_gl_target(t, color, alpha, true);
}

void GlBackend::prepare_text(Font& font, std::string_view text) {
    layout_text(font, text, -1, -1, true);
}

namespace {

// Copies a w×h block of one target into another, cut to the destination.
void copy_pixels(const GlTarget& from, int fx, int fy, const GlTarget& to, int tx, int ty, int w,
                 int h) {
    // Cutting the left edge moves the source along with it: tx = -3 with fx = 0 and w = 10 gives
    // fx = 3, w = 7, tx = 0. tx is reset last because the two steps before it need the old value.
    if (tx < 0) fx -= tx, w += tx, tx = 0;
    if (ty < 0) fy -= ty, h += ty, ty = 0;
    w = std::min({w, to.width - tx, from.width - fx});
    h = std::min({h, to.height - ty, from.height - fy});
    if (w <= 0 || h <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, from.framebuffer);
    glBindTexture(GL_TEXTURE_2D, to.texture);
    // Reads from the bound framebuffer and writes to the bound texture, so the destination's
    // framebuffer is not needed and no blending applies.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, tx, ty, fx, fy, w, h);
}

}  // namespace

void GlBackend::copy_surface(int destination, int x, int y, int source) {
    const GlTarget* to = surface(destination);
    const GlTarget* from = surface(source);
    if (!to || !from) return;
    batcher_.flush();
    if (destination != source) {
        copy_pixels(*from, 0, 0, *to, x, y, from->width, from->height);
    } else if (x != 0 || y != 0) {
        // Overlapping copies go through a copy of the source.
        GlTarget temp = make_gl_target(from->width, from->height);
        if (temp.framebuffer) {
            copy_pixels(*from, 0, 0, temp, 0, 0, temp.width, temp.height);
            copy_pixels(temp, 0, 0, *from, x, y, temp.width, temp.height);
            release_gl_target(temp);
        }
    }
}

std::uint32_t GlBackend::read_pixel(int id, int x, int y) {
    const GlTarget* s = surface(id);
    if (!s) return 0;
    batcher_.flush();
    std::uint8_t px[4] = {};
    glBindFramebuffer(GL_FRAMEBUFFER, s->framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // Red ends in the lowest byte: bytes 1, 2, 3, 4 give 0x04030201. Alpha is widened to unsigned
    // first, since 255 shifted by 24 does not fit an int.
    return px[0] | px[1] << 8 | px[2] << 16 | static_cast<std::uint32_t>(px[3]) << 24;
}

bool GlBackend::save_screenshot(const std::string& path) {
    batcher_.flush();
    return screen_.save(path);
}

// ---------------------------------------------------------------- shaders and the GPU's work

void GlBackend::set_uniform(int shader, const std::string& name, std::span<const float> values) {
    GLuint program = programs_.program(shader);
    // Unlike draw_batch, this does not fall back to the default program: values for an unusable
    // shader are dropped.
    if (!program) return;
    batcher_.flush();  // earlier draws keep the old values
    // glUniform calls write to the program in use, and the program keeps the values for later
    // draws.
    renderer_.use_program(program);
    GLint location = glGetUniformLocation(program, name.c_str());
    if (location < 0) return;
    switch (values.size()) {
        case 1: glUniform1fv(location, 1, values.data()); break;
        case 2: glUniform2fv(location, 1, values.data()); break;
        case 3: glUniform3fv(location, 1, values.data()); break;
        default: glUniform4fv(location, 1, values.data()); break;
    }
}

void GlBackend::finish() {
    batcher_.flush();
    // The flush only hands the draws to GL; this waits until they are complete.
    glFinish();
}

void GlBackend::warm_up() {
    std::vector<GlWarmUp::Size> surfaces;
    // Only the sizes of surfaces that exist now are passed on.
    for (const auto& [id, t] : surfaces_) surfaces.push_back({t.width, t.height});
    warm_up_.start(host_.shared_context, surfaces);
}

}  // namespace engine::gfx
