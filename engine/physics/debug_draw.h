#pragma once
// Box2D's debug drawing turned into draw calls in room pixels.

#include <box2d/b2_draw.h>

namespace engine::physics {

class DebugDraw final : public b2Draw {
public:
    explicit DebugDraw(double metres_per_pixel);

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

private:
    void line(const b2Vec2& a, const b2Vec2& b, int color) const;
    double pixels(float metres) const { return metres / metres_per_pixel_; }
    double metres_per_pixel_;
};

}  // namespace engine::physics
