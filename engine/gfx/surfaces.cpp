#include "engine/gfx/surfaces.h"

#include <cstdio>

#include "engine/gfx/device.h"

namespace engine::gfx {

SurfaceTable& surfaces() {
    static SurfaceTable table;
    return table;
}

SurfaceTable::SurfaceTable() {
    reset();
}

void clear_bound_framebuffer(int color, double alpha) {
    glClearColor((color & 255) / 255.0f, ((color >> 8) & 255) / 255.0f,
                 ((color >> 16) & 255) / 255.0f,
                 static_cast<float>(alpha < 0   ? 0
                                    : alpha > 1 ? 1
                                                : alpha));
    glClear(GL_COLOR_BUFFER_BIT);
}

bool SurfaceTable::size_ok(int width, int height) const {
    int limit = device() ? device()->max_texture_size : 16384;
    return width >= 1 && height >= 1 && width <= limit && height <= limit;
}

bool SurfaceTable::make_gpu(Surface& s) {
    glGenTextures(1, &s.texture);
    glBindTexture(GL_TEXTURE_2D, s.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, s.width, s.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &s.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        release_gpu(s);
        return false;
    }
    clear_bound_framebuffer(0, 0);
    return true;
}

void SurfaceTable::release_gpu(Surface& s) {
    if (!device()) return;
    // Pending draws may still point at it.
    device()->renderer.flush();
    if (s.framebuffer) glDeleteFramebuffers(1, &s.framebuffer);
    if (s.texture) glDeleteTextures(1, &s.texture);
    s.framebuffer = s.texture = 0;
}

int SurfaceTable::create(int width, int height) {
    if (!size_ok(width, height)) {
        std::fprintf(stderr, "gfx: cannot make a surface of %d×%d\n", width, height);
        return -1;
    }
    Surface s{width, height};
    if (device() && !make_gpu(s)) {
        std::fprintf(stderr, "gfx: the GPU refused a surface of %d×%d\n", width, height);
        return -1;
    }
    int id = next_id_++;
    surfaces_[id] = s;
    return id;
}

Surface* SurfaceTable::find(int id) {
    if (id == found_id_ && found_) return found_;
    auto it = surfaces_.find(id);
    if (it == surfaces_.end()) return nullptr;
    found_id_ = id, found_ = &it->second;
    return found_;
}

bool SurfaceTable::free(int id) {
    auto it = surfaces_.find(id);
    if (id == kApplication || it == surfaces_.end()) return false;
    release_gpu(it->second);
    if (found_ == &it->second) found_ = nullptr;
    surfaces_.erase(it);
    return true;
}

bool SurfaceTable::resize(int id, int width, int height) {
    Surface* s = find(id);
    if (!s || !size_ok(width, height)) return false;
    if (s->width == width && s->height == height) return true;
    Surface bigger{width, height};
    if (device() && !make_gpu(bigger)) return false;
    release_gpu(*s);
    *s = bigger;
    return true;
}

void SurfaceTable::attach_gpu() {
    for (auto& [id, s] : surfaces_)
        if (!s.framebuffer && !make_gpu(s))
            std::fprintf(stderr, "gfx: surface %d could not be made\n", id);
}

void SurfaceTable::detach_gpu() {
    found_ = nullptr;
    for (auto it = surfaces_.begin(); it != surfaces_.end();) {
        release_gpu(it->second);
        it = it->first == kApplication ? std::next(it) : surfaces_.erase(it);
    }
}

void SurfaceTable::reset() {
    found_ = nullptr;
    for (auto& [id, s] : surfaces_) release_gpu(s);
    surfaces_.clear();
    surfaces_[kApplication] = {640, 480};
    if (device()) make_gpu(surfaces_[kApplication]);
}

}  // namespace engine::gfx
