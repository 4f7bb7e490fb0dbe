/*
 * Turns one particle into triangles appended to the caller's vertex list. append_particle works
 * out half the particle's width from its size and shape, then hands over to square, disk or ring,
 * which all write through triangle. Vertices already in the list stay as they are, so many
 * particles can be gathered into one mesh.
 */
#include "engine/particles/particle_mesh.h"

#include <array>
#include <cmath>

namespace engine::particles {
namespace {

constexpr float kRingInner = 0.75f;  // the hole's radius, as a share of the ring's

float extent(ParticleShape shape) {
    return shape == ParticleShape::Pixel ? 1.0f : 16.0f;
}

// A circle's corners, fewer for small ones, where more would not show.
struct Circle {
    std::vector<float> cos, sin;  // one more than the corners: the first again
    size_t corners() const { return cos.size() - 1; }
};

Circle make_circle(int corners) {
    Circle c;
    // Runs one past the last corner so that disk and ring can read i + 1 without wrapping round.
    for (int i = 0; i <= corners; ++i) {
        double a = 2 * M_PI * i / corners;
        c.cos.push_back(static_cast<float>(std::cos(a)));
        c.sin.push_back(static_cast<float>(std::sin(a)));
    }
    return c;
}

const Circle& circle_for(float radius) {
    // Built once and shared. Radius 3 gets 6 corners, 4 gets 12 and 16 gets 24.
    static const std::array<Circle, 3> circles{make_circle(6), make_circle(12), make_circle(24)};
    return circles[radius < 4 ? 0 : radius < 16 ? 1 : 2];
}

inline void triangle(std::vector<gfx::Vertex>& out, const ParticleLook& l, float x1, float y1,
                     float x2, float y2, float x3, float y3) {
    out.push_back({x1, y1, 0, 0, l.color, l.alpha});
    out.push_back({x2, y2, 0, 0, l.color, l.alpha});
    out.push_back({x3, y3, 0, 0, l.color, l.alpha});
}

// Turned counter-clockwise on screen, where y grows downward.
void square(std::vector<gfx::Vertex>& out, const ParticleLook& l, float half) {
    float c = l.turn_cos, s = l.turn_sin;
    // With turn_cos 0 and turn_sin 1, a quarter turn, the offset (1, 0) becomes (0, -1): from
    // right to up.
    auto px = [&](float dx, float dy) { return l.x + dx * c + dy * s; };
    auto py = [&](float dx, float dy) { return l.y + dy * c - dx * s; };
    float ax = px(-half, -half), ay = py(-half, -half), bx = px(half, -half), by = py(half, -half);
    float cx = px(half, half), cy = py(half, half), dx = px(-half, half), dy = py(-half, half);
    triangle(out, l, ax, ay, bx, by, cx, cy);
    triangle(out, l, ax, ay, cx, cy, dx, dy);
}

// A fan around the centre, written as separate triangles: 12 corners give 36 vertices. The
// particle's turn is not used, nor is it in ring.
void disk(std::vector<gfx::Vertex>& out, const ParticleLook& l, float r) {
    const Circle& u = circle_for(r);
    for (size_t i = 0; i < u.corners(); ++i)
        triangle(out, l, l.x, l.y, l.x + r * u.cos[i], l.y + r * u.sin[i], l.x + r * u.cos[i + 1],
                 l.y + r * u.sin[i + 1]);
}

void ring(std::vector<gfx::Vertex>& out, const ParticleLook& l, float r) {
    const Circle& u = circle_for(r);
    float h = r * kRingInner;
    // Each step fills the band between the outer and inner circles with two triangles and leaves
    // the hole undrawn. At radius 8 the band runs from 6 to 8.
    for (size_t i = 0; i < u.corners(); ++i) {
        float ox1 = l.x + r * u.cos[i], oy1 = l.y + r * u.sin[i];
        float ox2 = l.x + r * u.cos[i + 1], oy2 = l.y + r * u.sin[i + 1];
        float ix1 = l.x + h * u.cos[i], iy1 = l.y + h * u.sin[i];
        float ix2 = l.x + h * u.cos[i + 1], iy2 = l.y + h * u.sin[i + 1];
        triangle(out, l, ox1, oy1, ox2, oy2, ix2, iy2);
        triangle(out, l, ox1, oy1, ix2, iy2, ix1, iy1);
    }
}

}  // namespace

void append_particle(std::vector<gfx::Vertex>& out, ParticleShape shape, const ParticleLook& look) {
    float half = look.size * extent(shape) / 2;
    // A particle that has shrunk to size 0 adds no vertices.
    if (half <= 0) return;
    switch (shape) {
        case ParticleShape::Pixel:
        case ParticleShape::Square: square(out, look, half); return;
        case ParticleShape::Disk: disk(out, look, half); return;
        case ParticleShape::Ring: ring(out, look, half); return;
    }
}

}  // namespace engine::particles
