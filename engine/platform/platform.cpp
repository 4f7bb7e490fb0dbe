#include "engine/platform/platform.h"

#include <SDL.h>
#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/audio/output.h"
#include "engine/gfx/backend.h"
#include "engine/gfx/gl_backend.h"
#include "engine/input/input.h"
#include "engine/platform/sdl_events.h"
#include "engine/platform/sdl_video.h"
#include "engine/platform/window.h"

namespace engine {
namespace {
Platform* g_platform = nullptr;

// Blocks this large get mappings of their own, and a heap keeps at most this much free at its
// top. Left to itself, glibc raises both limits after the first large block it frees (a
// decoded texture page) to that block's size and twice it, and from then on every thread's heap
// may keep that much free for good: the game's footprint would depend on which of its threads
// happened to free what first.
constexpr int kOwnMappingBytes = 4 << 20, kKeptFreeBytes = 4 << 20;

void fix_heap_limits() {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}
}  // namespace

Platform* current_platform() {
    return g_platform;
}

Platform::Platform(const PlatformOptions& options) : options_(options) {
    g_platform = this;
    fix_heap_limits();
    // A file-size limit would kill the game at the write that passes it, losing everything
    // since the last save; ignored, the write fails with EFBIG and is reported like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    window::set_caption(options.caption);
    window::set_size(options.window_width, options.window_height);
    std::string dir = options.asset_dir.empty() ? executable_dir() + "/assets" : options.asset_dir;
    // The asset tables load beside the sound's and the GL driver's start-up: decoding their
    // pictures takes about as long, and neither of those reads them.
    std::thread loading([this, &dir] { assets_ok_ = Assets::get().load(dir, asset_error_); });
    audio::start(options.audio);
    if (options.video == VideoMode::None)
        video_ok_ = true;
    else
        open_video();
    loading.join();
    malloc_trim(0);  // the decoder's scratch on that thread goes back, not kept for it
}

void Platform::open_video() {
    video_ = SdlVideo::open(options_, video_error_);
    if (video_) {
        SdlVideo* v = video_.get();
        gfx::GlHost host{[v] { v->swap(); }, [v](int& w, int& h) { v->drawable_size(w, h); },
                         options_.video != VideoMode::Offscreen,
                         [v] { return v->shared_context(); }};
        if (auto gl = gfx::GlBackend::open(host, video_error_)) {
            gfx::set_backend(std::move(gl));
            video_ok_ = true;
        }
    }
    if (!video_ok_) {
        std::fprintf(stderr, "platform: drawing headless: %s\n", video_error_.c_str());
        video_.reset();
        return;
    }
    window::set_backend(video_.get());
    events_ = std::make_unique<SdlEvents>(options_.video == VideoMode::Window);
}

Platform::~Platform() {
    audio::stop();
    events_.reset();
    if (video_) {
        window::set_backend(nullptr);
        gfx::set_backend(nullptr);
        video_.reset();
    }
    if (g_platform == this) g_platform = nullptr;
}

bool Platform::pump_events() {
    return !events_ || events_->pump();
}

}  // namespace engine
