#pragma once
// A particle as triangles, so a whole system draws in one call per blend mode.

#include <vector>

#include "engine/gfx/draw.h"
#include "engine/particles/particle_type.h"

namespace engine::particles {

struct ParticleLook {
    float x, y;
    float size;                // the type's size, before the shape's own extent
    float turn_cos, turn_sin;  // the rotation, counter-clockwise
    int color;
    float alpha;
};

// Appends the particle as a triangle list.
void append_particle(std::vector<gfx::Vertex>& out, ParticleShape shape, const ParticleLook& look);

}  // namespace engine::particles
