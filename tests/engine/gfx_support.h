#pragma once
// A shared offscreen GL platform for the drawing tests, which fail where no context can be
// made (unless WYRDFOLD_SKIP_GFX=1 skips them); tests/support/screenshot.h reads back what was
// shown.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "tests/support/screenshot.h"

namespace engine::gfx::testing {

class GfxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PlatformOptions options;
        options.video = VideoMode::Offscreen;
        platform_ = std::make_unique<Platform>(options);
    }
    static void TearDownTestSuite() { platform_.reset(); }

    void SetUp() override {
        REQUIRE_GL();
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
                p[0] = red_of(c), p[1] = green_of(c), p[2] = blue_of(c), p[3] = 255;
            }
        return Assets::get().add_sprite("", w, h, frames, rgba, MaskKind::Rectangle, ox, oy);
    }

    static inline std::unique_ptr<Platform> platform_;
};

}  // namespace engine::gfx::testing
