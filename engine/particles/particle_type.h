#pragma once
// What a particle looks like and how it moves over its life. A type is a plain
// value: a system keeps its own copy of each type it emitted, so changing or
// dropping a type later leaves the living particles as they were born.

#include "engine/gfx/draw.h"

namespace engine::particles {

// A particle's size scales its shape's own extent: a pixel is 1 px across, the others 16 px.
enum class ParticleShape { Pixel, Square, Disk, Ring };

// One colour, or two or three blended evenly across the particle's life.
struct ColorFade {
    int stops[3] = {gfx::kWhite, gfx::kWhite, gfx::kWhite};
    int count = 1;

    static ColorFade one(int c) { return {{c, c, c}, 1}; }
    static ColorFade two(int from, int to) { return {{from, to, to}, 2}; }
    static ColorFade three(int from, int middle, int to) { return {{from, middle, to}, 3}; }
    int at(double t) const;  // t: 0 at birth, 1 at death
    bool operator==(const ColorFade&) const = default;
};

// Ranges are drawn from engine::rng() at birth; increases apply once a frame.
// Directions and orientations are degrees counter-clockwise, 0 to the right.
struct ParticleType {
    ParticleShape shape = ParticleShape::Pixel;
    double size_min = 1, size_max = 1, size_increase = 0;
    ColorFade color;
    double alpha_start = 1, alpha_end = 1;
    double speed_min = 0, speed_max = 0, speed_increase = 0;  // pixels a frame
    double direction_min = 0, direction_max = 0;
    double gravity = 0, gravity_direction = 270;  // pixels a frame, added to the motion each frame
    double orientation_min = 0, orientation_max = 0;
    bool orient_along_motion = false;  // the orientation is then added to the motion's direction
    bool additive = false;
    int life_min = 100, life_max = 100;  // frames

    bool operator==(const ParticleType&) const = default;
};

// Why a type cannot be emitted, or nullptr.
const char* particle_type_fault(const ParticleType& t);

}  // namespace engine::particles
