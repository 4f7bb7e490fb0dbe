#include <cmath>

#include "attacks/bullet_bone_arrow.h"
#include "battle/battle_defs.h"
#include "engine/runtime/runtime.h"
#include "tests/battle/battle_fixture.h"

class BoneArrowTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        enter_endless_turn();
        soul().stinv = 1;
    }
};

// Every 7 frames a fan of three fades in around the spawner and shoots out after 30 frames,
// drifting along with the spawner as it moves left.
TEST_F(BoneArrowTest, TheSpawnerShedsFansThatDriftWithIt) {
    auto* gen = engine::rt().create_at_depth<bullet_bone_arrow_gen>(400, 100, DEPTH_BULLET);
    gen->set_speed(2);
    gen->set_direction(180);
    game.frames(1);
    auto fan = engine::rt().list(bullet_bone_arrow::type_number());
    ASSERT_EQ(fan.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        auto& arrow = static_cast<bullet_bone_arrow&>(*fan[k]);
        EXPECT_EQ(arrow._speed, -2);
        EXPECT_NEAR(arrow.direction(), 120.0 * k, 1e-9);
        EXPECT_EQ(arrow.depth, DEPTH_TOP);
        EXPECT_EQ(arrow.image_alpha, 0);
    }
    game.frames(6);
    EXPECT_EQ(engine::rt().count(bullet_bone_arrow::type_number()), 3);
    game.frames(1);
    EXPECT_EQ(engine::rt().count(bullet_bone_arrow::type_number()), 6);
    // Still fading in, the first arrow only drifts.
    auto& first = static_cast<bullet_bone_arrow&>(*fan[0]);
    double x = first.x;
    game.frames(1);
    EXPECT_NEAR(first.x - x, -2, 1e-9);
    game.frames(60);
    EXPECT_NEAR(first.speed(), 10, 1e-9);
    EXPECT_NEAR(first.image_xscale, 0.8, 1e-9);
    EXPECT_NEAR(first.image_yscale, first.image_xscale, 1e-9);
    EXPECT_NEAR(first.image_alpha, 1, 1e-9);
}

TEST_F(BoneArrowTest, ArrowsLeavingTheRoomGo) {
    auto* arrow = engine::rt().create_at_depth<bullet_bone_arrow>(630, 100, DEPTH_TOP);
    arrow->set_speed(20);
    auto id = arrow->id();
    game.frames(3);
    EXPECT_EQ(engine::rt().find(id), nullptr);
}

// Facing 350 with the soul at 10 it turns by +20, the short way round.
TEST_F(BoneArrowTest, TheHunterTurnsTheShortWayToTheSoul) {
    soul().x = 300, soul().y = 300;
    const double reach = 200;
    const double a = 10 * 3.14159265358979 / 180;
    auto* hunter = engine::rt().create_at_depth<bullet_bone_arrow_kessra>(
        300 - reach * std::cos(a), 300 + reach * std::sin(a), DEPTH_TOP);
    hunter->set_direction(350);
    hunter->alarm[0] = 1;
    game.frames(1);
    game.frames(10);  // the turn takes step / 3 = 10 frames
    EXPECT_NEAR(std::fmod(hunter->direction() + 360, 360), 10, 0.5);
}

// The thrust falls by 2 a cycle (14, 12, 10 …) and would turn backwards after the eighth; the
// hunter then only turns and shakes.
TEST_F(BoneArrowTest, TheHuntersLungeWeakensAndNeverRunsBackwards) {
    soul().x = 300, soul().y = 300;
    auto* hunter = engine::rt().create_at_depth<bullet_bone_arrow_kessra>(100, 300, DEPTH_TOP);
    hunter->alarm[0] = 1;
    double slowest = 0, fastest_late = 0;
    for (int cycle = 0; cycle < 12; ++cycle) {
        const double s = hunter->step;
        const int length = static_cast<int>(5 * s / 3) + (cycle == 0);
        double fastest = 0;
        for (int f = 0; f < length; ++f) {
            game.frames(1);
            fastest = std::max(fastest, hunter->speed());
            slowest = std::min(slowest, hunter->speed());
            hunter->x = 100;  // keep it in sight of the soul
        }
        if (cycle == 0) {
            EXPECT_NEAR(fastest, 14, 0.1);
        }
        if (cycle >= 9)
            fastest_late = std::max(fastest_late, fastest);  // past the eighth's slowing
    }
    EXPECT_GE(slowest, 0);
    EXPECT_EQ(fastest_late, 0);
}
