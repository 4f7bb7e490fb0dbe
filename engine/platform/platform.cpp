#include "engine/platform/platform.h"

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"

namespace engine {
namespace {
Platform* g_platform = nullptr;
}

Platform* current_platform() { return g_platform; }

Platform::Platform(const PlatformOptions& options) : options_(options) {
    g_platform = this;
    window::set_caption(options.caption);
    window::set_size(options.window_width, options.window_height);
    std::string dir = options.asset_dir.empty() ? executable_dir() + "/assets" : options.asset_dir;
    assets_ok_ = Assets::get().load(dir, asset_error_);
}

Platform::~Platform() {
    if (g_platform == this) g_platform = nullptr;
}

bool Platform::pump_events() { return true; }

}  // namespace engine
