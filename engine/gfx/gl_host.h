#pragma once
// What the window gives the GL backend: a way to show the finished frame, the size of the picture
// it shows (the default framebuffer), and second contexts for work on other threads.

#include <functional>
#include <memory>

namespace engine::gfx {

// A second GL context that shares the backend's objects, for GPU work on another thread: it is
// made current there, and closed there when the work is done, which lets it go and deletes it
// (freeing what the driver built in it takes milliseconds, better spent there than in a frame).
// What it was made on goes with the object, on the thread that made it.
class SharedContext {
public:
    virtual ~SharedContext() = default;
    virtual bool make_current() = 0;
    virtual void close() = 0;
    // Lets the current context go for a new one in its place, current on this thread and sharing
    // the same objects (its own, such as framebuffers, go with the old): the driver keeps some of
    // what it builds for a context until that context goes. False, the old kept, when no new one
    // can be had.
    virtual bool renew() = 0;
};

struct GlHost {
    std::function<void()> swap;
    std::function<void(int& width, int& height)> drawable_size;
    // False when nothing ever shows the default framebuffer (the offscreen video): the frame
    // then ends in the screen image, which screenshots read, and is not copied on.
    bool shown = true;
    // nullptr when no second context can be had; made on the backend's thread.
    std::function<std::unique_ptr<SharedContext>()> shared_context;
};

}  // namespace engine::gfx
