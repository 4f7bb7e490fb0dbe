#include "engine/physics/debug_draw.h"

#include <cmath>

#include "engine/gfx/draw.h"

namespace engine::physics {
namespace {

int to_color(const b2Color& c) {
    auto byte = [](float v) {
        return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255));
    };
    return gfx::make_color(byte(c.r), byte(c.g), byte(c.b));
}

constexpr float kAxisLength = 0.4f;  // metres, the length of a drawn body axis

}  // namespace

DebugDraw::DebugDraw(double metres_per_pixel) : metres_per_pixel_(metres_per_pixel) {
    SetFlags(e_shapeBit | e_jointBit);
}

void DebugDraw::line(const b2Vec2& a, const b2Vec2& b, int color) const {
    gfx::draw_line_width_color(pixels(a.x), pixels(a.y), pixels(b.x), pixels(b.y), 1, color, color);
}

void DebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    int c = to_color(color);
    for (int32 i = 0; i < count; ++i) line(vertices[i], vertices[(i + 1) % count], c);
}

// Filled shapes are drawn as outlines too, so the view never hides what lies under it.
void DebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    DrawPolygon(vertices, count, color);
}

void DebugDraw::DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) {
    int c = to_color(color);
    gfx::draw_circle_color(pixels(centre.x), pixels(centre.y), pixels(radius), c, c, true);
}

void DebugDraw::DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                                const b2Color& color) {
    DrawCircle(centre, radius, color);
    line(centre, centre + radius * axis, to_color(color));
}

void DebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    line(p1, p2, to_color(color));
}

void DebugDraw::DrawTransform(const b2Transform& xf) {
    line(xf.p, xf.p + kAxisLength * xf.q.GetXAxis(), gfx::make_color(255, 0, 0));
    line(xf.p, xf.p + kAxisLength * xf.q.GetYAxis(), gfx::make_color(0, 255, 0));
}

void DebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
    double half = size / 2, x = pixels(p.x), y = pixels(p.y);
    int c = to_color(color);
    gfx::draw_rectangle_color(x - half, y - half, x + half, y + half, c, c, c, c, false);
}

}  // namespace engine::physics
