/*
 * Turns the last shown frame into pixels by saving it as a PNG and loading that file again, and
 * compares colours in the result. Also builds the offscreen platform options and tells why drawing
 * is impossible, which decides whether a picture test runs, fails or is skipped.
 */
#include "tests/support/screenshot.h"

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
    // Row by row, four bytes a pixel: in a picture 640 wide, (2, 1) starts at byte 2568.
    const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 4];
    return engine::gfx::make_color(p[0], p[1], p[2]);
}

// Places outside the picture give -1, which equals no real colour, so an area may reach past the
// edge.
int Screenshot::count(int x1, int y1, int x2, int y2, int wanted) const {
    return count_if(x1, y1, x2, y2, [wanted](int c) { return c == wanted; });
}

::testing::AssertionResult near_color(int color, int wanted, int tolerance) {
    // Channel by channel: with a tolerance of 2, 0xFF against 0xFD passes and against 0xFC fails.
    for (int shift = 0; shift < 24; shift += 8) {
        const int got = (color >> shift) & 0xFF, want = (wanted >> shift) & 0xFF;
        if (std::abs(got - want) > tolerance)
            return ::testing::AssertionFailure()
                   << std::hex << "colour 0x" << color << ", expected 0x" << wanted;
    }
    return ::testing::AssertionSuccess();
}

namespace {

// Tests run side by side, each in its own process, so the file is named after it.
bool read_back(Screenshot& out) {
    static std::atomic<int> counter{0};
    const std::string path =
        (std::filesystem::temp_directory_path() /
         ("wyrdfold-shot-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".png"))
            .string();
    const bool ok = engine::gfx::save_screenshot(path) &&
                    engine::load_png(path, out.width, out.height, out.rgba);
    // Runs whether or not the reading worked, so a failed load leaves no file behind.
    std::remove(path.c_str());
    return ok;
}

}  // namespace

Screenshot shot_kept_as(const std::string& name) {
    Screenshot s;
    EXPECT_TRUE(read_back(s)) << "no picture to read back for " << name;
    // The frame is saved a second time, as the temporary file is already gone.
    if (const char* dir = std::getenv("WYRDFOLD_SHOTS"))
        engine::gfx::save_screenshot((std::filesystem::path(dir) / (name + ".png")).string());
    return s;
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

bool gfx_tests_skipped() {
    // Only the exact value 1 skips; unset, empty or 0 does not.
    const char* skip = std::getenv("WYRDFOLD_SKIP_GFX");
    return skip && std::string(skip) == "1";
}
