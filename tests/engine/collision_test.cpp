/*
 * Checks whether instances overlap, and the queries that look for instances at a point, along a
 * line or in a rectangle. Sprites are built in memory with a chosen mask kind and origin, then
 * given to instances of two object types, whose type numbers tell a query what to look for. Shapes
 * follow an instance's position, scale, angle and sprite as they are when asked, so the tests
 * change those fields in place and ask again. Y grows downwards and angles turn anticlockwise.
 */
#include "engine/runtime/collision.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/runtime/runtime.h"

namespace {

// Two otherwise empty types, so that a query for one passes over instances of the other at the
// same place.
class Body : public engine::Instance {
    WYRD_OBJECT(Body, engine::Instance)
};
WYRD_REGISTER_OBJECT(Body, 9201);

class Other : public engine::Instance {
    WYRD_OBJECT(Other, engine::Instance)
};
WYRD_REGISTER_OBJECT(Other, 9202);

// A w×h sprite, solid everywhere or where solid says.
int make_sprite(int w, int h, engine::MaskKind mask, double ox, double oy,
                bool (*solid)(int, int) = nullptr) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
    // Only the alpha byte is changed: 255 where solid, 0 where not, which is what a precise mask
    // tells apart.
    if (solid)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = solid(x, y) ? 255 : 0;
    return engine::Assets::get().add_sprite("", w, h, 1, std::move(rgba), mask, ox, oy);
}

class CollisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt = std::make_unique<engine::Runtime>(engine::Runtime::Options{});
        rt->start();
        // The origin is the middle of the pixel, so scaling grows the bar evenly to both sides.
        // The dot likewise reaches 1 pixel each way from its position.
        bar = make_sprite(1, 1, engine::MaskKind::Rectangle, 0.5, 0.5);
        dot = make_sprite(2, 2, engine::MaskKind::Rectangle, 1, 1);
    }
    Body* body(double x, double y, int sprite) {
        auto* b = rt->create<Body>(x, y);
        b->sprite_index = sprite;
        return b;
    }
    std::unique_ptr<engine::Runtime> rt;
    int bar = -1, dot = -1;
};

}  // namespace

TEST_F(CollisionTest, RotatedAndScaledRectangles) {
    // A 1×1 pixel scaled into a 100×4 bar centred on (0, 0).
    auto* b = body(0, 0, bar);
    b->image_xscale = 100;
    b->image_yscale = 4;
    auto* probe = rt->create<Other>(0, 30);
    probe->sprite_index = dot;
    // Lying flat, the bar covers y from -2 to 2, far short of the dot at 29 to 31.
    EXPECT_FALSE(engine::instances_overlap(*b, *probe));
    b->image_angle = 90;  // now it stands upright and reaches y = 50
    EXPECT_TRUE(engine::instances_overlap(*b, *probe));
    b->image_angle = 45;
    // This point is about 29.7 from the centre along the bar, inside its half length of 50. Its
    // mirror image at (21, 21) is as far from the centre but square to the bar, which is only 2
    // thick on each side.
    probe->x = 21, probe->y = -21;  // up and right is on the 45° line (y grows down)
    EXPECT_TRUE(engine::instances_overlap(*b, *probe));
    probe->x = 21, probe->y = 21;
    EXPECT_FALSE(engine::instances_overlap(*b, *probe));
    b->image_xscale = -100;  // mirrored: the same bar
    probe->x = 21, probe->y = -21;
    EXPECT_TRUE(engine::instances_overlap(*b, *probe));
}

// The quick reach test passes over far bullets; it must never pass over one that touches.
// An off-centre bar (origin at one end) turned all the way round, against a dot swept past
// its tip: the answer is always what the two turned shapes themselves say.
TEST_F(CollisionTest, ReachTestNeverMissesATouchAtAnyAngle) {
    // With the origin at the left end, the bar reaches 40 to one side only, so a reach measured as
    // half its length would be too short.
    int end_bar = make_sprite(1, 1, engine::MaskKind::Rectangle, 0, 0.5);
    auto* b = body(100, 100, end_bar);
    b->image_xscale = 40, b->image_yscale = 3;
    auto* probe = rt->create<Other>(0, 0);
    probe->sprite_index = dot;
    int touches = 0;
    // 48 angles by 21 distances give 1008 cases, from well inside the tip at 40 to well beyond it.
    for (double angle = 0; angle < 360; angle += 7.5)
        for (double r = 36; r <= 46; r += 0.5) {
            b->image_angle = angle;
            // The dot is kept one degree off the bar's own direction, about 0.7 pixels to the side
            // at the tip, so its approach is not perfectly symmetrical.
            double a = (angle + 1) * 3.14159265358979 / 180;
            probe->x = 100 + r * std::cos(a), probe->y = 100 - r * std::sin(a);
            // This compares the turned shapes directly and serves as the reference for the call
            // under test.
            bool expected = engine::shapes_overlap(*b->shape(), *probe->shape());
            ASSERT_EQ(engine::instances_overlap(*b, *probe), expected) << angle << " " << r;
            touches += expected;
        }
    // If nothing had ever touched, both answers would agree on every miss and the sweep would
    // prove nothing.
    EXPECT_GT(touches, 0);
}

TEST_F(CollisionTest, ZeroScaleNeverCollidesAndInvisibleDoes) {
    auto* a = body(10, 10, dot);
    auto* b = rt->create<Other>(10, 10);
    b->sprite_index = dot;
    b->visible = false;
    EXPECT_TRUE(engine::instances_overlap(*a, *b));
    b->image_yscale = 0;
    EXPECT_FALSE(engine::instances_overlap(*a, *b));
    // The other instance still stands at this very point, but it is a Body and the query asks for
    // Other.
    EXPECT_EQ(engine::collision_point(10, 10, Other::type_number(), true, nullptr), nullptr);
}

TEST_F(CollisionTest, EllipseAndPreciseMasks) {
    int ring = make_sprite(20, 20, engine::MaskKind::Ellipse, 10, 10);
    auto* e = body(50, 50, ring);
    EXPECT_NE(engine::collision_point(50, 50, Body::type_number(), true, nullptr), nullptr);
    // The ellipse is a circle of radius 10 about (50, 50). (41, 41) is about 12.7 away, so it is
    // outside the circle yet inside the box from 40 to 60, which is what the query tests when its
    // flag is false.
    EXPECT_EQ(engine::collision_point(41, 41, Body::type_number(), true, nullptr),
              nullptr);  // a corner
    EXPECT_NE(engine::collision_point(41, 41, Body::type_number(), false, nullptr),
              nullptr);  // its box
    // Only the outermost ring of pixels is solid. With its origin at the top left, the sprite
    // covers 100 to 110 once moved, and (104.5, 104.5) falls in the hole.
    int hollow = make_sprite(10, 10, engine::MaskKind::Precise, 0, 0,
                             [](int x, int y) { return x == 0 || y == 0 || x == 9 || y == 9; });
    e->sprite_index = hollow;
    e->x = e->y = 100;
    EXPECT_NE(engine::collision_point(100.5, 104.5, Body::type_number(), true, nullptr), nullptr);
    EXPECT_EQ(engine::collision_point(104.5, 104.5, Body::type_number(), true, nullptr), nullptr);
    e->image_xscale = e->image_yscale = 2;  // precise masks scale too
    // At scale 2 the point maps back to 19.5 / 2 = 9.75, the solid last column, while (110, 110)
    // maps to pixel (5, 5) in the hole.
    EXPECT_NE(engine::collision_point(119.5, 110, Body::type_number(), true, nullptr), nullptr);
    EXPECT_EQ(engine::collision_point(110, 110, Body::type_number(), true, nullptr), nullptr);
}

TEST_F(CollisionTest, PlaceMeetingAtAHypotheticalPosition) {
    auto* mover = body(0, 0, dot);
    auto* wall = rt->create<Other>(10, 0);
    wall->sprite_index = dot;
    EXPECT_FALSE(engine::place_meeting(*mover, mover->x, mover->y, Other::type_number()));
    // At 9.5 the mover would cover 8.5 to 10.5 and the wall covers 9 to 11, so they meet. The
    // position is only tried out: the mover itself stays at 0.
    EXPECT_TRUE(engine::place_meeting(*mover, 9.5, 0, Other::type_number()));
    EXPECT_EQ(engine::instance_place(*mover, 9.5, 0, Other::type_number()), wall);
    EXPECT_FALSE(
        engine::place_meeting(*mover, 8, 0, Other::type_number()));  // edges touching do not meet
    // The line also crosses the mover at (0, 0), but only instances of Other count.
    EXPECT_NE(engine::collision_line(-5, 0, 20, 0, Other::type_number(), true, nullptr), nullptr);
    EXPECT_NE(engine::collision_rectangle(5, -5, 9.5, 5, Other::type_number(), true, nullptr),
              nullptr);
}
