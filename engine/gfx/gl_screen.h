#pragma once
// The screen the window and GUI passes draw in. Shown in a window, it is the window itself: the
// screen (the window's size as the game sets it) is scaled to fit the window's real size and
// centred with black bars, as a window the player has resized needs. Offscreen it is an image of
// the window's size, which nothing shows but screenshots.
//
// Each window pass starts with the screen cleared to black. The clear waits until something
// first touches the screen, so that what covers it all can take its place.

#include <string>

#include "engine/gfx/frame.h"
#include "engine/gfx/gl_host.h"
#include "engine/gfx/gl_renderer.h"

namespace engine::gfx {

class GlScreen {
public:
    explicit GlScreen(const GlHost& host) : host_(host) {}
    ~GlScreen() { release_image(); }
    GlScreen(const GlScreen&) = delete;
    GlScreen& operator=(const GlScreen&) = delete;

    // A new window pass; says where the screen sits in the target.
    Placement begin();
    const GlTarget& target() const { return target_; }
    // Whatever draws into, reads or copies the screen asks for this first.
    void clear_if_pending() {
        if (clear_pending_) clear_now();
    }
    // A straight copy of a surface onto the screen, at a placement in screen pixels.
    void present(const GlTarget& from, const Placement& at);
    // Ends the frame; false when there was no screen to show.
    bool show();
    bool save(const std::string& path);

private:
    void clear_now();
    void use_window();
    void use_image(int width, int height);
    void release_image();

    GlHost host_;
    GlTarget target_;  // the screen image, or the window itself when it is shown
    Placement present_;
    bool clear_pending_ = false;
    bool presented_ = false;
};

}  // namespace engine::gfx
