/*
 * Runs a particle system inside a real runtime and checks what the particles do frame by frame.
 * The fixture starts a runtime in a bare room and creates one system there; the tests describe a
 * kind of particle, emit some, step the runtime and read positions, sizes and counts straight from
 * the system. Drawing is checked through the draw log. Particles are addressed by index, so the
 * checks rely on the list keeping the order of emission.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

namespace {

using engine::particles::ColorFade;
using engine::particles::ParticleSystem;
using engine::particles::ParticleType;
using engine::particles::Region;
using engine::particles::RegionShape;

// Draws one rectangle, to show where particles fall among the instances.
class Marker : public engine::Instance {
    WYRD_OBJECT(Marker, engine::Instance)
public:
    // The log names this call "rectangle" while the system's calls are named "primitive", so the
    // two can be told apart.
    void on_draw() override { engine::gfx::draw_rectangle(0, 0, 1, 1, false); }
};
WYRD_REGISTER_OBJECT(Marker, 9410);

WYRD_ROOM(particles_room, 9400, 1200) {}
WYRD_ROOM(particles_other_room, 9401, 1201) {}

// Equal minimum and maximum leave nothing to chance, so a test can name the exact frame of death.
// The rest keeps its defaults, which the tests rely on to mean no motion.
ParticleType still(int life) {
    ParticleType t;
    t.life_min = t.life_max = life;
    return t;
}

class ParticlesTest : public ::testing::Test {
protected:
    // The runtime starts first because the system is an instance that lives in the current room. A
    // null system is a fatal failure, so the test body does not run.
    void SetUp() override {
        engine::Runtime::Options o;
        o.first_room = 9400;
        rt = std::make_unique<engine::Runtime>(o);
        rt->start();
        system = engine::particles::create_system(-1000);
        ASSERT_NE(system, nullptr);
    }
    // The draw log is not part of rt and outlives it; left on, it would go on recording in the
    // next test.
    void TearDown() override { engine::gfx::draw_log_enable(false); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt->step();
    }
    // Clearing before the step leaves only this frame's calls in the log. It is a full frame, so
    // particles also age and move by one.
    std::vector<engine::gfx::DrawRecord> drawn_frame() {
        engine::gfx::draw_log_enable(true);
        engine::gfx::draw_log_clear();
        rt->step();
        return engine::gfx::draw_log();
    }

    std::unique_ptr<engine::Runtime> rt;
    // Owned by the runtime, which ends it on destroy or when its room is left.
    ParticleSystem* system = nullptr;
};

TEST_F(ParticlesTest, EmittedParticlesAreCountedAndAllDieByTheirLongestLife) {
    ParticleType t;
    t.life_min = 20, t.life_max = 60;
    ASSERT_TRUE(system->emit(t, 100, 100, 50));
    ASSERT_TRUE(system->emit_region(t, Region{10, 20, 50, 40}, 30));
    ASSERT_TRUE(system->emit_region(t, Region{200, 200, 300, 240, RegionShape::Ellipse}, 30));
    // 50 at the point, then 30 in the rectangle (indices 50 to 79) and 30 in the ellipse (80 to
    // 109).
    EXPECT_EQ(system->count(), 110u);
    for (size_t i = 50; i < 80; ++i) {
        const auto& p = system->particles()[i];
        EXPECT_TRUE(p.x >= 10 && p.x <= 50 && p.y >= 20 && p.y <= 40) << "inside the rectangle";
    }
    for (size_t i = 80; i < 110; ++i) {
        const auto& p = system->particles()[i];
        // The box from (200, 200) to (300, 240) gives a centre of (250, 220) and half-axes of 50
        // and 20. The sum is at most 1 inside; the excess allows for float rounding.
        EXPECT_LE(std::pow((p.x - 250) / 50, 2) + std::pow((p.y - 220) / 20, 2), 1.0001)
            << "inside the ellipse";
    }
    frames(19);
    EXPECT_EQ(system->count(), 110u) << "none lives less than 20 frames";
    frames(41);
    EXPECT_EQ(system->count(), 0u) << "none lives more than 60 frames";
}

TEST_F(ParticlesTest, SpeedIncreaseAndGravityMoveThemAsSet) {
    struct Case {
        const char* what;
        // The speed changes before the move, so gravity 0.5 from rest moves 0.5 + 1 + ... + 5 =
        // 0.5 × 55 = 27.5 px in ten frames. The slowing case moves 1.5, 1 and 0.5 px, then stands
        // still.
        double speed, direction, increase, gravity, dx, dy;
    } cases[] = {
        {"right at 2", 2, 0, 0, 0, 20, 0},
        {"up at 3", 3, 90, 0, 0, 0, -30},
        {"falling from rest", 0, 0, 0, 0.5, 0, 0.5 * 55},
        {"rising faster", 0.1, 90, 0.2, 0, 0, -(0.1 * 10 + 0.2 * 55)},
        {"slowing to a stop, never back", 2, 0, -0.5, 0, 1.5 + 1 + 0.5, 0},
    };
    for (const Case& c : cases) {
        system->clear();
        ParticleType t = still(100);
        t.speed_min = t.speed_max = c.speed;
        t.direction_min = t.direction_max = c.direction;
        t.speed_increase = c.increase;
        t.gravity = c.gravity;
        system->emit(t, 100, 100);
        frames(10);
        EXPECT_NEAR(system->particles()[0].x, 100 + c.dx, 1e-3) << c.what;
        EXPECT_NEAR(system->particles()[0].y, 100 + c.dy, 1e-3) << c.what;
    }
}

TEST_F(ParticlesTest, OrientationFollowsTheMotionOrStaysFixed) {
    ParticleType t = still(100);
    t.speed_min = t.speed_max = 2;
    // Four frames of 0.5 make a downward speed of 2, equal to the speed to the right, hence 45°
    // below level.
    t.gravity = 0.5;
    t.orient_along_motion = true;
    system->emit(t, 0, 0);
    // Changing t must not touch particles already emitted: the first keeps its orientation of 0.
    t.orientation_min = t.orientation_max = 30;
    system->emit(t, 0, 0);
    t.orient_along_motion = false;
    system->emit(t, 0, 0);
    frames(4);  // moving (2, 2) a frame: down and to the right
    EXPECT_NEAR(system->particles()[0].angle(), -45, 1e-3);
    EXPECT_NEAR(system->particles()[1].angle(), -15, 1e-3) << "turned 30° against its motion";
    EXPECT_NEAR(system->particles()[2].angle(), 30, 1e-3) << "fixed";
}

TEST_F(ParticlesTest, SizesGrowAndShrinkButNeverBelowNothing) {
    ParticleType t = still(100);
    t.size_min = t.size_max = 2;
    t.size_increase = 0.5;
    system->emit(t, 0, 0);
    t.size_increase = -0.5;
    system->emit(t, 0, 0);
    frames(6);
    // 2 + 6 × 0.5 = 5, while 2 - 6 × 0.5 = -1 is held at 0.
    EXPECT_NEAR(system->particles()[0].size, 5, 1e-5);
    EXPECT_EQ(system->particles()[1].size, 0);
}

TEST(ParticleColorFade, BlendsEvenlyAcrossTheLife) {
    int red = engine::gfx::make_color(255, 0, 0), blue = engine::gfx::make_color(0, 0, 255);
    int green = engine::gfx::make_color(0, 255, 0);
    EXPECT_EQ(ColorFade::one(red).at(0.7), red);
    ColorFade two = ColorFade::two(red, blue);
    EXPECT_EQ(two.at(0), red);
    EXPECT_EQ(two.at(1), blue);
    EXPECT_EQ(two.at(0.5), engine::gfx::merge_color(red, blue, 0.5));
    ColorFade three = ColorFade::three(red, green, blue);
    EXPECT_EQ(three.at(0.5), green);
    // The middle colour sits at 0.5, so 0.25 is halfway from red to green.
    EXPECT_EQ(three.at(0.25), engine::gfx::merge_color(red, green, 0.5));
    EXPECT_EQ(three.at(0.75), engine::gfx::merge_color(green, blue, 0.5));
}

TEST_F(ParticlesTest, TheSystemDrawsAtItsDepthOneCallPerBlendMode) {
    rt->create_at_depth<Marker>(0, 0, 0);
    auto ops = [](const std::vector<engine::gfx::DrawRecord>& log) {
        std::vector<std::string> out;
        for (const auto& r : log) out.push_back(r.op);
        return out;
    };
    EXPECT_EQ(ops(drawn_frame()), (std::vector<std::string>{"rectangle"}))
        << "an empty system draws nothing";

    ParticleType t = still(10);
    t.size_min = t.size_max = 2;
    system->emit(t, 100, 50, 20);
    t.additive = true;
    system->emit(t, 100, 50, 20);
    std::vector<engine::gfx::DrawRecord> log = drawn_frame();
    // The system, at depth -1000, draws after the marker at depth 0: on top.
    EXPECT_EQ(ops(log), (std::vector<std::string>{"rectangle", "primitive", "primitive"}));
    EXPECT_FLOAT_EQ(log[1].x, 99) << "a 2-px square centred on its point";
    EXPECT_FLOAT_EQ(log[1].y, 49);

    // Greater depths are drawn first, so 10 puts the system beneath the marker at 0.
    system->depth = 10;
    EXPECT_EQ(ops(drawn_frame()),
              (std::vector<std::string>{"primitive", "primitive", "rectangle"}));
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSameParticles) {
    ParticleType t;
    t.life_min = 5, t.life_max = 40;
    t.speed_min = 0.5, t.speed_max = 3;
    t.direction_min = 0, t.direction_max = 360;
    t.size_min = 1, t.size_max = 4;
    // Lives run from 5 to 40 frames, so by frame 10 some particles may have died, and the
    // comparison covers who survives as well as where.
    auto run = [&] {
        engine::rng().set_seed(77);
        system->clear();
        system->emit_region(t, Region{0, 0, 100, 100, RegionShape::Ellipse}, 40);
        frames(10);
        std::vector<float> seen;
        for (const auto& p : system->particles()) seen.insert(seen.end(), {p.x, p.y, p.size});
        return seen;
    };
    std::vector<float> first = run();
    // Two empty lists would compare equal and prove nothing.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run(), first);
}

TEST_F(ParticlesTest, TypesNoLongerInUseAreForgottenWithoutMixingUpTheRest) {
    // 70 types of different speeds; all but the last die after a frame, so the system
    // drops the dead types and renumbers the one left.
    for (int i = 0; i < 70; ++i) {
        ParticleType t = still(i == 69 ? 100 : 1);
        t.speed_min = t.speed_max = i;
        system->emit(t, 0, 0);
    }
    frames(2);
    ASSERT_EQ(system->count(), 1u);
    // A wrong number after the renumbering would give this particle another type's speed.
    EXPECT_NEAR(system->particles()[0].x, 2 * 69, 1e-3);
    system->emit(still(100), 0, 0);
    frames(1);
    EXPECT_NEAR(system->particles()[0].x, 3 * 69, 1e-3);
    EXPECT_NEAR(system->particles()[1].x, 0, 1e-3);
}

TEST_F(ParticlesTest, BadEmissionsAreRefusedAndAddNothing) {
    ParticleType no_life = still(0), shrunk = still(10), lost = still(10), gaudy = still(10);
    shrunk.size_min = -1;
    lost.speed_max = NAN;
    gaudy.color.count = 4;
    for (const ParticleType& t : {no_life, shrunk, lost, gaudy})
        EXPECT_FALSE(system->emit(t, 0, 0, 5));
    EXPECT_FALSE(system->emit(still(10), 0, 0, -1));
    EXPECT_FALSE(system->emit(still(10), NAN, 0, 1));
    EXPECT_FALSE(system->emit_region(still(10), Region{0, 0, INFINITY, 1}, 1));
    EXPECT_TRUE(system->emit(still(10), 0, 0, 0));
    EXPECT_EQ(system->count(), 0u);

    using engine::particles::kMaxParticles;
    // Too large a request is cut, not dropped: the result is false, yet the system fills up to its
    // maximum.
    EXPECT_FALSE(system->emit(still(10), 0, 0, static_cast<int>(kMaxParticles) + 10))
        << "more than fit";
    EXPECT_EQ(system->count(), kMaxParticles);
}

TEST_F(ParticlesTest, SystemsAreFoundByIdUntilDestroyedOrTheRoomIsLeft) {
    engine::InstanceId id = system->id();
    EXPECT_EQ(engine::particles::find_system(id), system);
    auto* marker = rt->create<Marker>(0, 0);
    EXPECT_EQ(engine::particles::find_system(marker->id()), nullptr) << "not a system";
    rt->destroy(system);
    EXPECT_EQ(engine::particles::find_system(id), nullptr);

    ParticleSystem* other = engine::particles::create_system(0);
    other->emit(still(100), 0, 0, 3);
    id = other->id();
    // The step carries out the change of room, and the system goes with its room though its
    // particles had 100 frames to live.
    rt->goto_room(9401);
    rt->step();
    EXPECT_EQ(engine::particles::find_system(id), nullptr);
}

}  // namespace
