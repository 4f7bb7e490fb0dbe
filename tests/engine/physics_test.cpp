/*
 * Steps the physics world and compares the instances' positions and angles with values worked out
 * by hand. The fixture starts a runtime in a bare room and creates that room's world; the tests
 * make instances, give them bodies, join these and step, and the world writes the motion back to
 * the instances. Whole frames are run only to change rooms. Lengths are room pixels with y
 * downward, 10 to the metre, and angles are degrees counter-clockwise. Joints are held by number,
 * with -1 for a refused one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/physics/room_physics.h"
#include "engine/runtime/runtime.h"

namespace {

using engine::physics::BodyDef;
using engine::physics::BodyKind;
using engine::physics::FixtureDef;
using engine::physics::RevoluteJointDef;
using engine::physics::World;

// Has no events of its own, so it moves only through the world or the test.
class Piece : public engine::Instance {
    WYRD_OBJECT(Piece, engine::Instance)
};
WYRD_REGISTER_OBJECT(Piece, 9310);

WYRD_ROOM(physics_room, 9300, 1100) {}
WYRD_ROOM(physics_other_room, 9301, 1101) {}

constexpr double kFrame = 1.0 / 60;

// Without damping nothing slows a fall, which the exact sums below need. The swinging tests pass
// some, so that things come to rest.
BodyDef dynamic_body(FixtureDef f, double damping = 0) {
    BodyDef d;
    d.fixtures = {f};
    d.linear_damping = d.angular_damping = damping;
    return d;
}

// Adds no fixture: a root only has to hold one end of a joint still.
BodyDef static_body() {
    BodyDef d;
    d.kind = BodyKind::Static;
    return d;
}

// A tail like the shop's: a static root and 40 links 3 px apart to its right, the first
// joint free, the others bending 0 to 15° with their neighbours colliding.
struct Tail {
    engine::Instance* root = nullptr;
    std::vector<engine::Instance*> links;
    // joints[i] ties links[i] to the piece before it, which for joints[0] is the root.
    std::vector<int> joints;
    engine::Instance* end() const { return links.back(); }
};

// Works outward from the root, because a joint is refused unless the bodies at both its ends
// exist.
Tail build_tail(engine::Runtime& rt, World& world, double x, double y) {
    Tail t;
    t.root = rt.create<Piece>(x, y);
    world.add_body(*t.root, static_body());
    engine::Instance* previous = t.root;
    for (int i = 1; i <= 40; ++i) {
        engine::Instance* link = rt.create<Piece>(x + 3 * i, y);
        EXPECT_TRUE(world.add_body(*link, dynamic_body(FixtureDef::circle(1), 0.5)));
        RevoluteJointDef j;
        j.body_a = previous->id(), j.body_b = link->id();
        // The anchor falls on the new link's own centre: link 2 stands at x + 6, and its neighbour
        // at x + 3 gives x + 3 + 3.
        j.anchor_x = previous->x + 3, j.anchor_y = y;
        // With its limit off, the first joint lets the whole tail swing down from its level start.
        j.limit = i > 1;
        j.lower_angle = 0, j.upper_angle = i > 1 ? 15 : 360;
        j.collide_connected = i > 1;
        t.joints.push_back(world.add_revolute_joint(j));
        EXPECT_GE(t.joints.back(), 0);
        t.links.push_back(link);
        previous = link;
    }
    return t;
}

// Steps the world alone, so no events or other passes of the runtime take place.
void run(World& w, int frames) {
    for (int i = 0; i < frames; ++i) w.step(kFrame);
}

class PhysicsTest : public ::testing::Test {
protected:
    // The runtime starts first so that there is a current room for the world to belong to.
    void SetUp() override {
        engine::Runtime::Options o;
        o.first_room = 9300;
        rt = std::make_unique<engine::Runtime>(o);
        rt->start();
        world = engine::physics::create_world();
        ASSERT_NE(world, nullptr);
    }
    void TearDown() override { engine::gfx::draw_log_enable(false); }

    // A piece pinned at (100, 100) by its left end to a static root, its centre 10 px right.
    int pinned_piece(RevoluteJointDef j, engine::Instance*& piece) {
        auto* root = rt->create<Piece>(100, 100);
        world->add_body(*root, static_body());
        piece = rt->create<Piece>(110, 100);
        // The damping makes the piece settle within the few hundred frames the tests give it.
        world->add_body(*piece, dynamic_body(FixtureDef::box(20, 4), 2));
        j.body_a = root->id(), j.body_b = piece->id();
        j.anchor_x = 100, j.anchor_y = 100;
        return world->add_revolute_joint(j);
    }

    std::unique_ptr<engine::Runtime> rt;
    // Not owned by the fixture; it goes when its room is left.
    World* world = nullptr;
};

TEST_F(PhysicsTest, TheTailHangsBelowItsRootAndComesToRest) {
    Tail tail = build_tail(*rt, *world, 100, 260);
    run(*world, 1200);
    engine::Instance* end = tail.end();
    EXPECT_NEAR(end->x, 100, 12);
    EXPECT_GT(end->y, 260 + 100);  // nearly its whole 120 px below the root
    for (const engine::Instance* link : tail.links)
        EXPECT_GE(link->y, 260 - 0.01) << "no link rises above the root";
    double x = end->x, y = end->y;
    // One more step tells rest from a slow swing, which could have the right position just in
    // passing.
    world->step(kFrame);
    EXPECT_LT(std::hypot(end->x - x, end->y - y), 0.05) << "the tail is at rest";
    // Starts at 1 because joint 0 has no limit. The 2.5° on either side of 0 to 15 allows for a
    // limit that gives a little.
    for (size_t i = 1; i < tail.joints.size(); ++i) {
        double a = *world->joint_angle(tail.joints[i]);
        EXPECT_GE(a, -2.5) << "joint " << i;
        EXPECT_LE(a, 17.5) << "joint " << i;
    }
}

TEST_F(PhysicsTest, JointLimitsHoldCounterClockwiseAngles) {
    // Gravity turns the piece clockwise (a negative angle) until a limit stops it.
    struct Case {
        bool limit;
        // rest is the final angle in degrees, from a level start at 0. With -30..0 the piece falls
        // to -30; with -45..-20 it starts outside the range and still ends at -45; with no limit
        // it hangs straight down at -90.
        double lower, upper, rest;
    } cases[] = {{true, 0, 30, 0}, {true, -30, 0, -30}, {true, -45, -20, -45}, {false, 0, 0, -90}};
    for (const Case& c : cases) {
        RevoluteJointDef j;
        j.limit = c.limit, j.lower_angle = c.lower, j.upper_angle = c.upper;
        engine::Instance* piece = nullptr;
        int joint = pinned_piece(j, piece);
        ASSERT_GE(joint, 0);
        run(*world, 600);
        double rad = c.rest * M_PI / 180;
        EXPECT_NEAR(*world->joint_angle(joint), c.rest, 2.5)
            << "limits " << c.lower << ".." << c.upper;
        EXPECT_NEAR(piece->image_angle, c.rest, 2.5);
        // The centre circles the pin at 10 px: at -30° it lies at x = 100 + 8.66 and y = 100 + 5,
        // below the pin because y grows downward.
        EXPECT_NEAR(piece->x, 100 + 10 * std::cos(rad), 0.6);
        EXPECT_NEAR(piece->y, 100 - 10 * std::sin(rad), 0.6);
        // The next case pins a piece in the same place, so this one has to go first.
        rt->destroy(piece);
    }
}

TEST_F(PhysicsTest, LimitsCanBeChangedAndSwitchedOffLater) {
    RevoluteJointDef j;
    j.limit = true, j.lower_angle = 0, j.upper_angle = 10;
    engine::Instance* piece = nullptr;
    int joint = pinned_piece(j, piece);
    run(*world, 120);
    EXPECT_NEAR(*world->joint_angle(joint), 0, 2.5);
    // Moving the limit must set the piece falling again, though it has had two seconds to come to
    // rest against the old one.
    EXPECT_TRUE(world->set_joint_limits(joint, -20, 10));
    run(*world, 300);
    EXPECT_NEAR(*world->joint_angle(joint), -20, 2.5);
    EXPECT_TRUE(world->set_joint_limit_enabled(joint, false));
    run(*world, 600);
    EXPECT_NEAR(*world->joint_angle(joint), -90, 2.5);
}

TEST_F(PhysicsTest, AForcePullsTheTailTowardIt) {
    Tail tail = build_tail(*rt, *world, 100, 260);
    run(*world, 1200);
    engine::Instance* end = tail.end();
    double rest_x = end->x;
    for (int i = 0; i < 30; ++i) {
        // Given at the link's current position, so the pull stays on its centre while the tail
        // moves.
        ASSERT_TRUE(world->apply_force(end->id(), end->x, end->y, 2, 0));
        world->step(kFrame);
    }
    EXPECT_GT(end->x, rest_x + 10);
    run(*world, 2400);  // let go: it swings back under the root
    EXPECT_NEAR(end->x, rest_x, 3);
}

TEST_F(PhysicsTest, AForceOffTheCentreTurnsTheBody) {
    auto* box = rt->create<Piece>(300, 200);
    world->add_body(*box, dynamic_body(FixtureDef::box(20, 20)));
    // At 0.1 m to the pixel the box covers 4 m², so its weight is 4 × 0.5 × 10 = 20.
    double weight = 20 * 20 * 0.01 * 0.5 * 10;  // area in m² × density × gravity
    for (int i = 0; i < 10; ++i) {
        // A force lasts for one step. If it stayed in effect, ten rounds would pile up and lift
        // the box, and the check on y would fail.
        world->apply_force(box->id(), box->x, box->y, 0, -weight);  // held up at the centre
        world->apply_force(box->id(), box->x, box->y - 10, 1, 0);   // pushed right at the top edge
        world->step(kFrame);
    }
    EXPECT_GT(box->x, 300);
    EXPECT_NEAR(box->y, 200, 0.01);
    // A force of 1 acting 1 m from the centre turns this box of mass 2 by roughly 0.66° in ten
    // frames, just past the 0.5 asked for.
    EXPECT_LT(box->image_angle, -0.5) << "pushing the top to the right turns it clockwise";
}

TEST_F(PhysicsTest, InstancesFollowTheirBodies) {
    auto* falling = rt->create<Piece>(50, 20);
    falling->image_angle = 30;
    world->add_body(*falling, dynamic_body(FixtureDef::circle(4)));
    auto* fixed = rt->create<Piece>(400, 20);
    world->add_body(*fixed, static_body());
    fixed->x = 420;  // a static body leaves its instance where the game puts it
    run(*world, 60);
    // One second at 10 m/s² with 10 px a metre, stepped frame by frame: a little over 50 px.
    EXPECT_NEAR(falling->y, 20 + 10 * kFrame * kFrame * 1830 * 10, 0.01);
    EXPECT_NEAR(falling->x, 50, 1e-4);
    EXPECT_NEAR(falling->image_angle, 30, 1e-4);
    EXPECT_EQ(fixed->x, 420);
}

TEST_F(PhysicsTest, StepFrameStepsTheRoomsWorldOnceAtTheRoomSpeed) {
    auto* falling = rt->create<Piece>(50, 20);
    world->add_body(*falling, dynamic_body(FixtureDef::circle(4)));
    engine::physics::step_frame();
    // One step falls 10 / 3600 × 10 = 0.028 px. A second would make it 0.083, well outside the
    // tolerance.
    EXPECT_NEAR(falling->y, 20 + 10 * kFrame * kFrame * 10, 1e-3);
    EXPECT_EQ(engine::physics::create_world(), world) << "a room keeps its one world";
}

TEST_F(PhysicsTest, TheWorldGoesWithTheRoomAndBodiesWithTheirInstances) {
    Tail tail = build_tail(*rt, *world, 100, 260);
    EXPECT_EQ(world->body_count(), 41u);
    EXPECT_EQ(world->joint_count(), 40u);
    rt->destroy(tail.links[19]);  // the 20th link: its two joints go with it
    world->step(kFrame);
    EXPECT_EQ(world->body_count(), 40u);
    EXPECT_EQ(world->joint_count(), 38u);
    // The lost link hung between joints[19], to the link before it, and joints[20], to the link
    // after it.
    EXPECT_FALSE(world->joint_exists(tail.joints[19]));
    EXPECT_FALSE(world->joint_exists(tail.joints[20]));
    // The number of a vanished joint is refused, not taken for another joint.
    EXPECT_FALSE(world->set_joint_limit_enabled(tail.joints[20], false));

    rt->goto_room(9301);
    // The room changes during this step, so the fixture's world pointer must not be used from here
    // on.
    rt->step();
    EXPECT_EQ(engine::physics::current_world(), nullptr);
    engine::physics::step_frame();  // nothing to step, nothing breaks
    rt->goto_room(9300);
    rt->step();
    EXPECT_EQ(engine::physics::current_world(), nullptr) << "coming back makes no world by itself";
    World* fresh = engine::physics::create_world();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->body_count(), 0u);
}

TEST_F(PhysicsTest, BadRequestsAreRefusedAndChangeNothing) {
    engine::physics::WorldDef bad;
    bad.metres_per_pixel = 0;
    EXPECT_EQ(World::create(bad), nullptr);
    bad = {};
    bad.gravity_y = NAN;
    EXPECT_EQ(World::create(bad), nullptr);

    auto* a = rt->create<Piece>(0, 0);
    auto* b = rt->create<Piece>(10, 0);
    ASSERT_TRUE(world->add_body(*a, dynamic_body(FixtureDef::box(4, 4))));
    // One fault each: no height, a negative radius, a negative density.
    FixtureDef flat = FixtureDef::box(4, 0), dot = FixtureDef::circle(-1),
               heavy = FixtureDef::box(4, 4);
    heavy.density = -1;
    // All three must leave b without a body, which the count of 1 and the first refused joint
    // confirm.
    for (const FixtureDef& f : {flat, dot, heavy})
        EXPECT_FALSE(world->add_body(*b, dynamic_body(f)));
    EXPECT_FALSE(world->add_body(*a, dynamic_body(FixtureDef::box(4, 4))))
        << "one body per instance";
    EXPECT_EQ(world->body_count(), 1u);

    RevoluteJointDef j;
    j.body_a = a->id(), j.body_b = b->id();
    EXPECT_EQ(world->add_revolute_joint(j), -1) << "b has no body";
    ASSERT_TRUE(world->add_body(*b, dynamic_body(FixtureDef::box(4, 4))));
    j.lower_angle = 10, j.upper_angle = 5;
    EXPECT_EQ(world->add_revolute_joint(j), -1) << "reversed limits";
    // The upper limit is still 5, so the range is in order again and the only fault left is that
    // both ends are a.
    j.body_b = a->id(), j.lower_angle = 0;
    EXPECT_EQ(world->add_revolute_joint(j), -1) << "a body pinned to itself";
    EXPECT_EQ(world->joint_count(), 0u);

    // The same definition with b at the other end is accepted, so the refusals came from the
    // faults alone.
    j.body_b = b->id();
    int joint = world->add_revolute_joint(j);
    ASSERT_GE(joint, 0);
    EXPECT_FALSE(world->set_joint_limits(joint, 5, -5));
    EXPECT_FALSE(world->apply_force(engine::kNoInstance, 0, 0, 1, 1));
    EXPECT_FALSE(world->apply_force(a->id(), 0, 0, INFINITY, 0));
    EXPECT_TRUE(world->remove_joint(joint));
    EXPECT_FALSE(world->remove_joint(joint));
    EXPECT_FALSE(world->joint_angle(joint).has_value());
    EXPECT_TRUE(world->remove_body(a->id()));
    EXPECT_FALSE(world->remove_body(a->id()));
}

TEST_F(PhysicsTest, TheDebugViewDrawsEveryFixtureAndJointInRoomPixels) {
    auto* box = rt->create<Piece>(200, 100);
    world->add_body(*box, dynamic_body(FixtureDef::box(20, 10)));
    auto* ball = rt->create<Piece>(300, 150);
    world->add_body(*ball, static_body());
    // An instance can have only one body, so the bare one is removed before the round one is
    // added.
    world->remove_body(ball->id());
    BodyDef round = static_body();
    round.fixtures = {FixtureDef::circle(8)};
    world->add_body(*ball, round);
    RevoluteJointDef j;
    j.body_a = ball->id(), j.body_b = box->id(), j.anchor_x = 250, j.anchor_y = 120;
    ASSERT_GE(world->add_revolute_joint(j), 0);

    engine::gfx::draw_log_enable(true);
    engine::gfx::draw_log_clear();
    // The world has not been stepped, so the bodies are still exactly where they were made.
    world->draw_debug();
    std::vector<engine::gfx::DrawRecord> log = engine::gfx::draw_log();
    // Matches a line's starting point only. The four edges of a box begin at four different
    // corners, so finding the corners finds the edges.
    auto starts_at = [&](double x, double y) {
        return std::any_of(log.begin(), log.end(), [&](const auto& r) {
            return r.op == "line" && std::abs(r.x - x) < 0.01 && std::abs(r.y - y) < 0.01;
        });
    };
    for (auto [x, y] : {std::pair{190, 95}, {210, 95}, {210, 105}, {190, 105}})
        EXPECT_TRUE(starts_at(x, y)) << "a box edge from (" << x << ", " << y << ")";
    auto circle =
        std::find_if(log.begin(), log.end(), [](const auto& r) { return r.op == "circle"; });
    ASSERT_NE(circle, log.end());
    EXPECT_NEAR(circle->x, 300, 0.01);
    // For a circle the record carries the radius in xscale.
    EXPECT_NEAR(circle->xscale, 8, 0.01);
    EXPECT_TRUE(starts_at(300, 150)) << "the circle's axis";
    size_t lines =
        std::count_if(log.begin(), log.end(), [](const auto& r) { return r.op == "line"; });
    // Four box edges and the circle's axis already make five.
    EXPECT_GT(lines, 5u) << "the joint adds lines of its own";
}

}  // namespace
