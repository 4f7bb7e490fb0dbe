#include "tests/support/screenshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/data/image.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"

int Screenshot::color(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 4];
    return engine::gfx::make_color(p[0], p[1], p[2]);
}

int Screenshot::count(int x1, int y1, int x2, int y2, int wanted) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += color(x, y) == wanted;
    return n;
}

bool take_screenshot(Screenshot& out) {
    static std::atomic<int> counter{0};
    std::string path =
        (std::filesystem::temp_directory_path() /
         ("wyrdfold-shot-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".png"))
            .string();
    bool ok = engine::gfx::save_screenshot(path) &&
              engine::load_png(path, out.width, out.height, out.rgba);
    std::remove(path.c_str());
    return ok;
}

engine::PlatformOptions offscreen_platform() {
    engine::PlatformOptions options;
    options.video = engine::VideoMode::Offscreen;
    return options;
}

std::optional<std::string> no_gl_reason() {
    engine::Platform* platform = engine::current_platform();
    if (!platform) return "no platform";
    if (!platform->video_ok()) return "no offscreen GL context: " + platform->video_error();
    return std::nullopt;
}

Screenshot shot_kept_as(const std::string& name) {
    Screenshot s;
    EXPECT_TRUE(take_screenshot(s));
    if (const char* dir = std::getenv("WYRDFOLD_SHOTS")) engine::gfx::save_screenshot(std::string(dir) + "/" + name + ".png");
    return s;
}
