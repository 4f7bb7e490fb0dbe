#pragma once
// What a real window does behind engine::window. Without one (VideoMode::None)
// the window is sizes and modes held in memory, and message boxes are only logged.

#include <string>

namespace engine::window {

class Backend {
public:
    virtual ~Backend() = default;
    virtual void set_caption(const std::string& caption) = 0;
    virtual void set_size(int width, int height) = 0;
    virtual void set_fullscreen(bool on) = 0;
    virtual void set_cursor_visible(bool visible) = 0;
    // False when the backend knows no display; the options' null display is used then.
    virtual bool display_size(int& width, int& height) = 0;
    // False when no box could be shown.
    virtual bool show_message(const std::string& caption, const std::string& text) = 0;
};

// The platform installs its window here while it has one (nullptr removes it).
void set_backend(Backend* backend);

}  // namespace engine::window
