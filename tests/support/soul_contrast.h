#pragma once
// How well the soul stands out in a picture: the heart found where the soul stands, and the ring
// of pixels that touch its shape compared with the heart's own colour.

#include <string>

#include "tests/support/screenshot.h"

struct SoulContrast {
    // The margin a ring pixel must keep from the heart's colour, as the sum of the three channel
    // differences (0 to 765): a pure red heart against black differs by 255, against the
    // brightest red of the king's bands (190, 0, 0) by only 65.
    static constexpr int kMargin = 150;
    // The share of the ring that must keep the margin; a bullet crossing the heart may take the
    // rest.
    static constexpr double kRingShare = 0.9;
    // The share of the heart's shape that must show its colour for the heart to count as seen.
    static constexpr double kSeenShare = 0.6;

    int heart = 0;       // pixels of the heart's shape
    int seen = 0;        // of them, in the heart's colour
    int ring = 0;        // pixels touching the shape from outside
    int ring_clear = 0;  // of them, at least kMargin from the heart's colour
    int colour = 0;      // the heart's colour, as the picture shows it unless a shader changes it

    bool stands_out() const {
        return heart > 0 && seen >= kSeenShare * heart && ring > 0 &&
               ring_clear >= kRingShare * ring;
    }
    std::string describe() const;
};

// The colour the soul's sprite and tint give its heart, -1 without a soul.
int soul_heart_colour();

// The soul of the running battle in the picture: its shape is looked for within a few pixels of
// where the soul stands (the camera may be shaking); colour_of_heart, when not -1, replaces the
// colour its sprite and tint give (for a picture drawn through a shader).
SoulContrast measure_soul_contrast(const Screenshot& shot, int colour_of_heart = -1);
