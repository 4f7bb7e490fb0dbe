/*
 * Opens an SDL window with a GL context and carries out the window requests that arrive through
 * window::Backend. open() starts video if need be, sets the context attributes, then makes window
 * and context, and returns an object only when it has both. shared_context() adds hidden windows
 * whose contexts share objects with the main one. Creating a context in SDL also makes it current
 * on the calling thread, so the sharing code depends on which context is current before and after.
 */
#include "engine/platform/sdl_video.h"

#include <SDL.h>

#include <mutex>

namespace engine {
namespace {

void ask_for_core_33() {
    // SDL uses these when it creates the window and the context, so open() sets them before either
    // exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// Video and the GL driver, once for the whole run: they stay loaded after the
// last window closes, so a new platform (the tests make many) opens quickly.
bool start_video(bool offscreen, std::string& error) {
    static bool started = false;
    if (started) return true;
    // SDL picks its driver during init, so the hint has to come first.
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        error = std::string("no GL driver: ") + SDL_GetError();
        // Undoes the init above. started stays false, so a later call tries both steps again.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    started = true;
    return true;
}

}  // namespace

std::unique_ptr<SdlVideo> SdlVideo::open(const PlatformOptions& options, std::string& error) {
    bool offscreen = options.video == VideoMode::Offscreen;
    if (!start_video(offscreen, error)) return nullptr;
    ask_for_core_33();
    Uint32 flags = SDL_WINDOW_OPENGL | (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    SDL_Window* w = SDL_CreateWindow(options.caption.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, std::max(1, options.window_width),
                                     std::max(1, options.window_height), flags);
    if (!w) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GLContext c = SDL_GL_CreateContext(w);
    if (!c) {
        error = std::string("no GL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(w);
        return nullptr;
    }
    SDL_GL_MakeCurrent(w, c);
    // The interval applies to the current context, so this follows SDL_GL_MakeCurrent. Its result
    // is ignored: a driver that refuses vsync doesn't stop the window from opening.
    if (!offscreen) SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    return std::unique_ptr<SdlVideo>(new SdlVideo(w, c, options));
}

SdlVideo::SdlVideo(SDL_Window* window, void* context, const PlatformOptions& options)
    : window_(window),
      context_(context),
      offscreen_(options.video == VideoMode::Offscreen),
      null_display_w_(options.display_width),
      null_display_h_(options.display_height) {}

SdlVideo::~SdlVideo() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

namespace {

// A context on this window sharing the objects of the one current on this thread, made current.
// A helper makes its next context on its own thread; the sharing flag is the library's one for
// all threads, set only for as long as a context is made.
SDL_GLContext create_shared_context(SDL_Window* window) {
    // One lock for all callers, because the flag is global to SDL: without it, one thread could
    // clear the flag just before another creates its context. The flag is cleared after a failure
    // too, so open() never shares by accident.
    static std::mutex making;
    std::lock_guard<std::mutex> lock(making);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext c = SDL_GL_CreateContext(window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    return c;
}

// Owns a hidden window and its context. The window lives as long as the object, while the context
// can be closed earlier or replaced by renew().
class SdlSharedContext : public gfx::SharedContext {
public:
    SdlSharedContext(SDL_Window* window, SDL_GLContext context)
        : window_(window), context_(context) {}
    ~SdlSharedContext() override {
        if (context_) SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
    }
    bool make_current() override { return SDL_GL_MakeCurrent(window_, context_) == 0; }
    void close() override {
        // Detach before deleting, then null the pointer so the destructor doesn't delete the
        // context a second time.
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    bool renew() override {
        SDL_GLContext c = create_shared_context(window_);  // shares with this one, current here
        if (!c) {
            SDL_GL_MakeCurrent(window_, context_);  // the old one goes on
            return false;
        }
        // The new context is already current, and shared objects live on while a context of the
        // group remains, so the old one can go now.
        SDL_GL_DeleteContext(context_);
        context_ = c;
        return true;
    }

private:
    SDL_Window* window_;
    SDL_GLContext context_;
};

}  // namespace

std::unique_ptr<gfx::SharedContext> SdlVideo::shared_context() {
    SDL_Window* w = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!w) return nullptr;
    // Sharing is with whatever context is current on this thread, so the main one must be current
    // on entry. Creation changes that, hence the switch back before the result is even checked.
    SDL_GLContext c = create_shared_context(w);
    SDL_GL_MakeCurrent(window_, context_);
    if (!c) {
        SDL_DestroyWindow(w);
        return nullptr;
    }
    return std::make_unique<SdlSharedContext>(w, c);
}

void SdlVideo::swap() {
    SDL_GL_SwapWindow(window_);
}

void SdlVideo::drawable_size(int& width, int& height) {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void SdlVideo::set_caption(const std::string& caption) {
    SDL_SetWindowTitle(window_, caption.c_str());
}

void SdlVideo::set_size(int width, int height) {
    // Remembered even in fullscreen, where the next line stops the call. Ask for 800 by 600 while
    // fullscreen, and set_fullscreen(false) gives the window that size on the way back.
    windowed_w_ = width, windowed_h_ = height;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) return;
    SDL_SetWindowSize(window_, width, height);
    if (!offscreen_) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// Offscreen there is no desktop to fill: the picture takes the null display's size.
void SdlVideo::set_fullscreen(bool on) {
    if (offscreen_) {
        SDL_SetWindowSize(window_, on ? null_display_w_ : windowed_w_,
                          on ? null_display_h_ : windowed_h_);
        return;
    }
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // set_size() returns early while the window is fullscreen, so the mode has to be left first.
    if (!on) set_size(windowed_w_, windowed_h_);
}

void SdlVideo::set_cursor_visible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlVideo::display_size(int& width, int& height) {
    if (offscreen_) return false;
    SDL_DisplayMode mode;
    int index = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &mode) != 0) return false;
    width = mode.w, height = mode.h;
    return true;
}

bool SdlVideo::show_message(const std::string& caption, const std::string& text) {
    if (offscreen_) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(),
                                    window_) == 0;
}

}  // namespace engine
