#pragma once
// The SDL window with its GL 3.3 core context. Offscreen it uses SDL's offscreen
// driver, which gives a real context without a display; the window is then never
// shown, its display is the options' null display, and messages go to stderr.

#include <memory>
#include <string>

#include "engine/gfx/gl_host.h"
#include "engine/platform/platform.h"
#include "engine/platform/window_backend.h"

struct SDL_Window;

namespace engine {

class SdlVideo : public window::Backend {
public:
    // nullptr with the reason when no window or context can be had.
    static std::unique_ptr<SdlVideo> open(const PlatformOptions& options, std::string& error);
    ~SdlVideo() override;
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    void swap();
    // A hidden window of its own with a context that shares this one's objects; nullptr when
    // none can be made. This context stays current.
    std::unique_ptr<gfx::SharedContext> shared_context();
    void drawable_size(int& width, int& height);

    void set_caption(const std::string& caption) override;
    void set_size(int width, int height) override;
    void set_fullscreen(bool on) override;
    void set_cursor_visible(bool visible) override;
    bool display_size(int& width, int& height) override;
    bool show_message(const std::string& caption, const std::string& text) override;

private:
    SdlVideo(SDL_Window* window, void* context, const PlatformOptions& options);
    SDL_Window* window_;
    void* context_;
    bool offscreen_;
    int null_display_w_, null_display_h_;
    int windowed_w_ = 640, windowed_h_ = 480;
};

}  // namespace engine
