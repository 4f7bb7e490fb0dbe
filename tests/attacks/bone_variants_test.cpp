#include <cmath>

#include "attacks/after_images.h"
#include "attacks/bullet_bone_variants.h"
#include "battle/battle_defs.h"
#include "battle/battle_util.h"
#include "core/globals.h"
#include "engine/runtime/runtime.h"
#include "tests/battle/battle_fixture.h"

class BoneVariantTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        enter_endless_turn();
    }

    template <class T>
    T* make(double x, double y, double length) {
        auto* bone = engine::rt().create_at_depth<T>(x, y, DEPTH_BULLET);
        bone->image_yscale = length;
        return bone;
    }
    bool alive(engine::InstanceId id) { return engine::rt().find(id) != nullptr; }
    // One frame with the bone lying on the still soul: did it cost anything?
    bool hurt_in_a_frame() {
        Player_SetHp(92);
        global().kr = 0;
        soul()._invkr = 0;
        game.frames(1);
        return Player_GetHp() < 92;
    }
};

TEST_F(BoneVariantTest, AMachineBoneCyclesFromItsFirstAlarmAndRestsWithoutOne) {
    auto* idle = make<bullet_bone_machine>(100, 100, 1);
    auto* machine = make<bullet_bone_machine>(140, 100, 1);
    machine->maxlen = 50;
    machine->alarm[1] = 1;
    double lengths[81];
    for (double& l : lengths) {
        game.frames(1);
        l = machine->image_yscale;
    }
    // Grown over the first 20 frames, held 20, shrunk over 20, held 20, then again.
    EXPECT_LT(lengths[18], 50);
    EXPECT_NEAR(lengths[19], 50, 1e-9);
    EXPECT_NEAR(lengths[39], 50, 1e-9);
    EXPECT_LT(lengths[40], 50);
    EXPECT_NEAR(lengths[59], 3, 1e-9);
    EXPECT_NEAR(lengths[79], 3, 1e-9);
    EXPECT_GT(lengths[80], 3);
    EXPECT_DOUBLE_EQ(idle->image_yscale, 1);
}

TEST_F(BoneVariantTest, AWaveBoneSwingsBetweenFiveAndTwentyFiveUnits) {
    auto* wave = make<bullet_bone_wave>(100, 100, 1);
    wave->omega = 0;
    double low = 100, high = 0;
    for (int i = 0; i < 100; ++i) {
        game.frames(1);
        low = std::min(low, wave->image_yscale);
        high = std::max(high, wave->image_yscale);
    }
    EXPECT_NEAR(low, 5, 0.01);
    EXPECT_NEAR(high, 25, 0.01);
}

TEST_F(BoneVariantTest, LavaAndPiecesLieAlongTheirFlightAndTraceHomesIn) {
    auto* lava = make<bullet_bone_lava>(100, 300, 3.5);
    lava->set_speed(5);
    lava->set_direction(60);
    lava->spin = 10;  // no effect
    game.frames(1);
    EXPECT_NEAR(lava->image_angle, lava->direction() - 90, 1e-9);

    soul().stinv = 1;
    soul().x = 300, soul().y = 300;
    auto* trace = make<bullet_bone_trace>(300, 200, 4);  // the soul straight below
    trace->set_speed(0.8);
    trace->set_direction(0);
    game.frames(1);
    // 100 px away it turns a quarter of the way from 0 toward 270: by -22.5.
    EXPECT_NEAR(std::fmod(trace->direction() + 360, 360), 360 - 22.5, 0.5);
    EXPECT_NEAR(trace->image_angle, -90, 1e-9);
}

// The snowflake's alarm 0 splits it into two pieces that fall out of the room and go there.
TEST_F(BoneVariantTest, ASnowflakeSplitsAndItsPiecesFallOutOfTheRoom) {
    auto* flake = make<bullet_bone_snowflake>(200, 100, 8);
    flake->image_angle = 0;
    flake->alarm[0] = 2;
    auto flake_id = flake->id();
    game.frames(2);
    EXPECT_FALSE(alive(flake_id));
    auto pieces = engine::rt().list(bullet_bone_snowflake_piece::type_number());
    ASSERT_EQ(pieces.size(), 2u);
    auto& left = static_cast<bullet_bone_snowflake_piece&>(*pieces[0]);
    EXPECT_NEAR(left.direction(), 90, 1e-9);
    EXPECT_EQ(left.show, 1);
    EXPECT_EQ(left.depth, DEPTH_TOP);
    EXPECT_DOUBLE_EQ(left.image_yscale, 1.5);
    game.frames(200);
    EXPECT_EQ(engine::rt().count(bullet_bone_snowflake_piece::type_number()), 0);
}

// While it is behind, a linked bone never hurts, whatever the pseudo-3D bone's code.
TEST_F(BoneVariantTest, ALinkedBoneBehindThePseudo3DBoneIsHarmless) {
    auto* bone = make<bullet_bone_3d>(200, 150, 1);
    bone->len = 4;
    bone->_type = BULLET_TYPE_NORMAL;
    bone->image_blend = 16776960;
    auto* linked = make<bullet_bone>(0, 0, 2);
    linked->image_angle = 90;
    bone->linked1 = static_cast<double>(linked->id());
    const struct {
        double angle;
        double type, alpha;
    } rows[] = {{45, -1, 0.5}, {90, -1, 0}, {200, BULLET_TYPE_NORMAL, 1}, {0, -1, 1}};
    for (const auto& r : rows) {
        bone->_angle = r.angle;
        game.frames(1);
        EXPECT_EQ(linked->_type, r.type) << r.angle;
        EXPECT_NEAR(linked->image_alpha, r.alpha, 1e-9) << r.angle;
        EXPECT_EQ(linked->image_blend, 16776960);
    }
    // Facing the player the bone stands upright at its full length.
    bone->_angle = 0;
    game.frames(1);
    EXPECT_NEAR(bone->image_yscale, 4, 1e-9);
    EXPECT_NEAR(bone->image_angle, 0, 1e-9);
    EXPECT_NEAR(linked->x, 200 + 3 * 2, 1e-9);
    EXPECT_NEAR(linked->y, 150 + 12, 1e-9);
    // Edge-on, where the plain ratio has no value, it lies flat.
    bone->_z = 2;
    bone->_angle = 135;  // cos + z · 0.5 · sin = 0
    game.frames(1);
    EXPECT_TRUE(std::isfinite(bone->image_angle));
    EXPECT_NEAR(std::abs(bone->image_angle), 90, 1e-6);
}

TEST_F(BoneVariantTest, RingAndRayBonesKeepTheirPaths) {
    auto* ring = make<bullet_bone_circle>(0, 0, 14);
    ring->xs = 320, ring->ys = 320, ring->len = 200, ring->dir = 90;
    auto* ray = make<bullet_bone_diamond>(0, 0, 30);
    ray->xs = 320, ray->ys = 320, ray->dir = 0, ray->time = 0;
    game.frames(1);
    EXPECT_NEAR(ring->x, 320, 1e-9);
    EXPECT_NEAR(ring->y, 120, 1e-9);
    EXPECT_NEAR(ring->image_angle, 180, 1e-9);
    EXPECT_NEAR(ray->x, 320 + 175, 1e-9);
    // Swinging past the bottom of the room does not end a ring bone.
    game.frames(90);
    EXPECT_GT(ring->y, 480);
    EXPECT_TRUE(alive(ring->id()));
    game.frames(30);
    EXPECT_NEAR(ray->x, 320 + 15, 1e-9);
}

// Near the soul's sensor the bone slides 30 to 40 px along its own axis, once; the sweep goes on.
TEST_F(BoneVariantTest, AShyBoneSlidesAwayOnceAndKeepsSweeping) {
    soul().stinv = 1;
    soul().x = 320, soul().y = 320;
    engine::rt().create<zy_fatsoul>(320, 320);
    auto* bone = make<bullet_bone_Maelis>(340, 320, 16);
    bone->xs = 340, bone->ys = 320, bone->_speed = 1;
    bone->image_angle = 0;  // lying upright, so it slides down its axis
    game.frames(12);
    EXPECT_EQ(bone->triggered, 1);
    EXPECT_GE(bone->ys - 320, 30);
    EXPECT_LE(bone->ys - 320, 40);
    EXPECT_NEAR(bone->xs, 340, 1e-9);
    double ys = bone->ys, x = bone->x;
    game.frames(10);
    EXPECT_EQ(bone->ys, ys);
    EXPECT_NEAR(bone->x, x - 10, 1e-9);
}

// The order lives in the field `process` of the turn that makes these bones; until that turn is
// part of the game, only the refusal can be seen.
TEST_F(BoneVariantTest, PuzzleBonesAnswerOnlyInTheirTurnsOrderAndNeverHurt) {
    auto* second = make<bullet_bone_puzzle>(soul().x, soul().y, 6);
    second->puzzle_id = 1;
    auto second_id = second->id();
    EXPECT_FALSE(hurt_in_a_frame());
    EXPECT_TRUE(alive(second_id));
    const int turn_type = battle_util::object_named("turn_24");
    if (turn_type < 0) return;
    engine::Instance* turn = engine::rt().create(turn_type, 0, 0);
    turn->set_field("process", 0);
    EXPECT_FALSE(hurt_in_a_frame());
    EXPECT_TRUE(alive(second_id));
    turn->set_field("process", 1);
    EXPECT_FALSE(hurt_in_a_frame());
    EXPECT_FALSE(alive(second_id));
    EXPECT_EQ(turn->field("process").number(), 2);
}
