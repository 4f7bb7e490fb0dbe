#pragma once
// The GPU side of drawing, present only while a GL context is open. Without it
// (VideoMode::None) every drawing call still keeps the draw state, the log and
// the surface bookkeeping, and text is still laid out with real font metrics.

#include <functional>
#include <memory>
#include <string>

#include "engine/gfx/renderer.h"
#include "engine/gfx/shader_programs.h"
#include "engine/gfx/texture_cache.h"

namespace engine::gfx {

// A second GL context that shares the device's objects, for GPU work on another thread: it is
// made current there, and released there before it goes.
class SharedContext {
public:
    virtual ~SharedContext() = default;
    virtual bool make_current() = 0;
    virtual void release() = 0;
};

// What the window gives the device: a way to show the finished frame, and the
// size of the picture it shows (the default framebuffer).
struct DeviceHost {
    std::function<void()> swap;
    std::function<void(int& width, int& height)> drawable_size;
    // False when nothing ever shows the default framebuffer (the offscreen video): the frame
    // then ends in the screen image, which screenshots read, and is not copied on.
    bool shown = true;
    // nullptr when no second context can be had; made on the device's thread.
    std::function<std::unique_ptr<SharedContext>()> shared_context;
};

struct Device {
    DeviceHost host;
    Renderer renderer;
    TextureCache textures;
    ShaderPrograms programs;
    int max_texture_size = 4096;
};

// The GL context must be current. False with the reason when the context cannot draw.
bool open_device(const DeviceHost& host, std::string& error);
void close_device();
Device* device();  // nullptr without a GL context

}  // namespace engine::gfx
