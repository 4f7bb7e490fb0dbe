#pragma once
// The last presented frame as pixels, for tests that look at what a player sees (offscreen GL
// only; headless there is no picture), and the ways those tests read its colours.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/platform/platform.h"

struct Screenshot {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    // The colour at a pixel, red in the low byte as the game's colours have it; -1 outside the
    // picture.
    int color(int x, int y) const;
    // Pixels of one colour within x1..x2 by y1..y2, ends included.
    int count(int x1, int y1, int x2, int y2, int wanted) const;
    // Pixels within x1..x2 by y1..y2, ends included, whose colour passes the test.
    template <class Test>
    int count_if(int x1, int y1, int x2, int y2, Test test) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += test(color(x, y)) ? 1 : 0;
        return n;
    }
};

// A colour's channels, 0 to 255.
inline int red_of(int color) {
    return color & 0xFF;
}
inline int green_of(int color) {
    return (color >> 8) & 0xFF;
}
inline int blue_of(int color) {
    return (color >> 16) & 0xFF;
}
// A colour as the art writes it, 0xRRGGBB, in the game's order.
inline int rgb(int hex) {
    return engine::gfx::make_color((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
}
// Every channel within `tolerance` of the wanted colour's.
::testing::AssertionResult near_color(int color, int wanted, int tolerance = 2);

// The last shown frame; a test failure when there is none. Also kept as NAME.png in the folder
// $WYRDFOLD_SHOTS names, if any, to look at it.
Screenshot shot_kept_as(const std::string& name);

// A platform with an offscreen GL context, where the machine can open one.
engine::PlatformOptions offscreen_platform();

// Why the running platform cannot draw for real, or nothing when it can.
std::optional<std::string> no_gl_reason();
// True when WYRDFOLD_SKIP_GFX=1 asks to skip the tests that draw, on a machine without GL.
bool gfx_tests_skipped();

// First in the set-up of a test that looks at pixels: where no GL context can be had the test
// fails, saying why, unless WYRDFOLD_SKIP_GFX=1 asks to skip it.
#define REQUIRE_GL()                                                                      \
    do {                                                                                  \
        if (const std::optional<std::string> no_gl = no_gl_reason()) {                    \
            if (gfx_tests_skipped()) GTEST_SKIP() << *no_gl;                              \
            GTEST_FAIL() << *no_gl << " (WYRDFOLD_SKIP_GFX=1 skips the tests that draw)"; \
        }                                                                                 \
    } while (false)
