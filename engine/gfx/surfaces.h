#pragma once
// The surface table: off-screen targets by number, their sizes always, and with
// a device their framebuffers and textures. Surface 0 is the application
// surface, which cannot be freed. Closing the device loses every other surface.

#include <epoxy/gl.h>

#include <unordered_map>

#include "engine/gfx/renderer.h"

namespace engine::gfx {

struct Surface {
    int width = 0, height = 0;
    GLuint framebuffer = 0, texture = 0;
    RenderTarget target() const { return {framebuffer, texture, width, height}; }
};

class SurfaceTable {
public:
    static constexpr int kApplication = 0;
    SurfaceTable();

    int create(int width, int height);  // -1 when no surface of that size can be made
    Surface* find(int id);
    bool free(int id);
    bool resize(int id, int width, int height);

    void attach_gpu();
    void detach_gpu();
    void reset();  // back to the application surface alone, 640×480

private:
    bool size_ok(int width, int height) const;
    bool make_gpu(Surface& s);
    void release_gpu(Surface& s);
    std::unordered_map<int, Surface> surfaces_;
    int next_id_ = 1;
    // The last surface found: a bullet draws into the board's and back thousands of times a frame.
    int found_id_ = -1;
    Surface* found_ = nullptr;
};

SurfaceTable& surfaces();

// Clears what is bound to the current framebuffer to one colour and alpha.
void clear_bound_framebuffer(int color, double alpha);

}  // namespace engine::gfx
