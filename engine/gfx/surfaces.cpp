/*
 * Keeps each surface's number and size, while the backend holds the pixels under the same number.
 * Creating and resizing ask the backend first and record the size only if it agrees. find
 * remembers its last hit by pointer, which adding other surfaces does not disturb, but removing
 * that entry must clear it.
 */
#include "engine/gfx/surfaces.h"

#include <cstdio>

#include "engine/gfx/backend.h"

namespace engine::gfx {

SurfaceTable& surfaces() {
    static SurfaceTable table;
    return table;
}

SurfaceTable::SurfaceTable() {
    reset();
}

bool SurfaceTable::size_ok(int width, int height) const {
    int limit = backend().max_surface_size();
    return width >= 1 && height >= 1 && width <= limit && height <= limit;
}

int SurfaceTable::create(int width, int height) {
    if (!size_ok(width, height)) {
        std::fprintf(stderr, "gfx: cannot make a surface of %d×%d\n", width, height);
        return -1;
    }
    if (!backend().make_surface(next_id_, width, height)) {
        std::fprintf(stderr, "gfx: the GPU refused a surface of %d×%d\n", width, height);
        return -1;
    }
    // A number is used up only on success and is not given out again, even after reset, so an old
    // number cannot reach a newer surface.
    int id = next_id_++;
    surfaces_[id] = {width, height};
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
    backend().free_surface(id);
    // Must precede the erase, or find would return a dangling pointer for this number.
    if (found_ == &it->second) found_ = nullptr;
    surfaces_.erase(it);
    return true;
}

bool SurfaceTable::resize(int id, int width, int height) {
    Surface* s = find(id);
    if (!s || !size_ok(width, height)) return false;
    // At the same size the backend is not asked, so the surface's pixels are left alone.
    if (s->width == width && s->height == height) return true;
    if (!backend().make_surface(id, width, height)) return false;
    *s = {width, height};
    return true;
}

void SurfaceTable::make_all_anew() {
    for (auto& [id, s] : surfaces_)
        if (!backend().make_surface(id, s.width, s.height))
            std::fprintf(stderr, "gfx: surface %d could not be made\n", id);
}

void SurfaceTable::reset() {
    found_ = nullptr;
    for (auto& [id, s] : surfaces_) backend().free_surface(id);
    surfaces_.clear();
    surfaces_[kApplication] = {640, 480};
    backend().make_surface(kApplication, 640, 480);
}

}  // namespace engine::gfx
