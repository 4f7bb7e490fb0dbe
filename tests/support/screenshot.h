#pragma once
// The last presented frame as pixels, for tests that look at what a player sees
// (offscreen GL only; headless there is no picture).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

struct Screenshot {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    // The colour at a pixel, red in the low byte; -1 outside the picture.
    int color(int x, int y) const;
    // Pixels of one colour within x1..x2 by y1..y2, ends included.
    int count(int x1, int y1, int x2, int y2, int wanted) const;
};

// False when there is no picture to take or it cannot be read back.
bool take_screenshot(Screenshot& out);
// The last shown frame, also kept as NAME.png in the folder WYRDFOLD_SHOTS names, if any,
// to look at it; a test failure when there is none.
Screenshot shot_kept_as(const std::string& name);

// A platform with an offscreen GL context, where the machine can open one.
engine::PlatformOptions offscreen_platform();

// Why the running platform cannot draw for real, or nothing when it can; tests that
// look at pixels skip themselves with it.
std::optional<std::string> no_gl_reason();
