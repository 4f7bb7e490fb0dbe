#pragma once
// A shared offscreen GL platform for the drawing tests, which skip themselves
// cleanly where no context can be made, and a way to read back what was shown.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/data/image.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"

namespace engine::gfx::testing {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    int color(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return -1;
        const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return make_color(p[0], p[1], p[2]);
    }
};

class GfxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PlatformOptions options;
        options.video = VideoMode::Offscreen;
        platform_ = std::make_unique<Platform>(options);
    }
    static void TearDownTestSuite() { platform_.reset(); }

    void SetUp() override {
        if (!platform_->video_ok())
            GTEST_SKIP() << "no offscreen GL context: " << platform_->video_error();
        Assets::get().clear();
        reset_drawing();
        window::set_fullscreen(false);
        window::set_size(640, 480);
    }
    void TearDown() override {
        set_one_draw_call_per_draw(false);
        reset_drawing();
        Assets::get().clear();
    }

    // A sprite of one colour all over; frames side by side, each its own colour.
    static int solid_sprite(int w, int h, std::vector<int> frame_colors, double ox = 0,
                            double oy = 0) {
        auto frames = static_cast<int>(frame_colors.size());
        std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * frames * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * frames; ++x) {
                int c = frame_colors[static_cast<size_t>(x / w)];
                std::uint8_t* p = &rgba[(static_cast<size_t>(y) * w * frames + x) * 4];
                p[0] = c & 255, p[1] = (c >> 8) & 255, p[2] = (c >> 16) & 255, p[3] = 255;
            }
        return Assets::get().add_sprite("", w, h, frames, rgba, MaskKind::Rectangle, ox, oy);
    }

    // What the window showed last; empty (0×0) when it could not be read back.
    static Picture shown() {
        Picture p;
        // Tests run side by side, each in its own process.
        std::string path = ::testing::TempDir() + "/gfx_shown_" + std::to_string(getpid()) + ".png";
        EXPECT_TRUE(save_screenshot(path));
        EXPECT_TRUE(load_png(path, p.width, p.height, p.rgba));
        std::remove(path.c_str());
        return p;
    }

    static inline std::unique_ptr<Platform> platform_;
};

// Channels within a few steps of each other.
inline ::testing::AssertionResult near_color(int actual, int expected, int tolerance = 2) {
    for (int shift = 0; shift < 24; shift += 8) {
        int a = (actual >> shift) & 255, e = (expected >> shift) & 255;
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure()
                   << std::hex << "colour 0x" << actual << ", expected 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine::gfx::testing
