// The bone families as a player sees them in a turn, drawn by the real GL renderer: a wall
// rising out of the box's floor, a maze with its buttons, the arrows and the variants.
#include "attacks/bonemaze.h"
#include "attacks/bonewall.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_bone_arrow.h"
#include "attacks/bullet_bone_variants.h"
#include "battle/battle_defs.h"
#include "engine/runtime/runtime.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/screenshot.h"

namespace {

constexpr int kWhite = 0xFFFFFF, kBlack = 0;
// Screenshot colours have red in the low byte, as the game's colours do.
constexpr int kOrange = BONE_TINT_ORANGE, kAqua = BONE_TINT_AQUA;
const int kWarning =
    engine::gfx::make_color(0xa0, 0x14, 0x14);  // the dark red of a wall about to rise

}  // namespace

class BoneScreenshotTest : public BattleTest {
protected:
    BoneScreenshotTest() : BattleTest(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        BattleTest::SetUp();
        battle_test_setup().time = -1;
        battle_test_setup().bullets = 0;
        enter_battle();
        start_turn();
        while (Battle_GetState() != BATTLE_STATE_TURN) game.frames(1);
        game.frames(20);
        soul().stinv = 1;
        soul().x = 380, soul().y = 262;  // out of the way, in the box's top-right corner
    }
};

TEST_F(BoneScreenshotTest, AWallRisesBehindItsWarningAndStaysInTheBox) {
    BoneWall floor{.x = 262,
                   .y = 384,
                   .count = 12,
                   .length = 8,
                   .warn = 10,
                   .rise = 6,
                   .angle = 90,
                   .stay = 60};
    cr_bonewall(floor);
    BoneWall orange{.x = 262,
                    .y = 262,
                    .count = 4,
                    .length = 4,
                    .warn = 10,
                    .rise = 6,
                    .angle = 90,
                    .stay = 60};
    orange.has_type = true;
    orange.type = BULLET_TYPE_ORANGE;
    cr_bonewall(orange);
    game.frames(5);
    Screenshot warning = shot_kept_as("bone_wall_warning");
    // The square covers the row before any bone shows.
    EXPECT_GT(red_of(warning.color(300, 375)), 0x60);
    EXPECT_LT(blue_of(warning.color(300, 375)), 0x40);
    EXPECT_GT(warning.count(256, 358, 384, 384, kWarning), 2000);  // all along the floor
    game.frames(12);
    Screenshot up = shot_kept_as("bone_wall_up");
    for (int i = 0; i < 12; ++i) {
        int bx = 262 + 10 * i;
        EXPECT_EQ(up.color(bx, 372), kWhite) << i;      // the shaft
        EXPECT_EQ(up.color(bx + 5, 372), kBlack) << i;  // the gap to the next bone
        EXPECT_EQ(up.color(bx, 395), kBlack) << i;      // clipped by the box's floor
    }
    EXPECT_EQ(up.color(262, 372 - 12), kWhite);  // the upper cap, wider than the shaft
    EXPECT_EQ(up.color(262 - 4, 360), kWhite);
    EXPECT_GT(up.count(255, 262, 300, 275, kOrange), 20);
}

TEST_F(BoneScreenshotTest, AMazeStandsInTheBoxWithItsFourButtons) {
    auto* gen = engine::rt().create_at_depth<bonemaze_gen>(0, 0, 0);
    gen->w = 4;
    gen->xs = gen->ys = 275;
    gen->enable_puzzle = 1;
    game.frames(50);
    Screenshot s = shot_kept_as("bone_maze");
    // The border: the top edge of the first cell and the left edge of the last row.
    EXPECT_EQ(s.color(275, 260), kWhite);
    EXPECT_EQ(s.color(260, 365), kWhite);
    for (int colour : {32768, 255, 16711680, 8388736})
        EXPECT_GT(s.count(255, 255, 385, 385, colour), 300) << colour;
}

TEST_F(BoneScreenshotTest, ArrowsFanOutAroundTheSpawnerAndTheHunterShowsAboveTheBox) {
    auto* gen = engine::rt().create_at_depth<bullet_bone_arrow_gen>(200, 120, DEPTH_BULLET);
    gen->len = 20;
    auto* hunter = engine::rt().create_at_depth<bullet_bone_arrow_kessra>(480, 140, DEPTH_TOP);
    hunter->set_direction(180);
    game.frames(45);
    Screenshot s = shot_kept_as("bone_arrows");
    EXPECT_GT(s.count(100, 20, 300, 220, kWhite), 200);    // the arrows round the spawner
    EXPECT_GT(s.count(100, 20, 300, 220, kBlack), 35000);  // on the room's black
    EXPECT_EQ(s.color(320, 252), kWhite);                  // above the box
    const auto red_head = [](int c) {
        return red_of(c) > 0xC0 && green_of(c) < 0x60;
    };  // the hunter's
    EXPECT_GT(s.count_if(340, 100, 480, 180, red_head), 10);
    EXPECT_EQ(s.count(200 - 3, 120 - 3, 200 + 3, 120 + 3, kWhite),
              0);  // the spawner itself is unseen
}

TEST_F(BoneScreenshotTest, TheVariantsDrawWhereTheyStand) {
    auto* ring = engine::rt().create_at_depth<bullet_bone_circle>(0, 0, DEPTH_BULLET);
    ring->xs = 320, ring->ys = 320, ring->len = 40, ring->dir = 0;
    ring->image_yscale = 3;
    ring->image_blend = kAqua;
    auto* ray = engine::rt().create_at_depth<bullet_bone_diamond>(0, 0, DEPTH_BULLET);
    ray->xs = 320, ray->ys = 320, ray->dir = 270,
    ray->time = 120;  // 15 px below the centre, tint ignored
    ray->image_yscale = 4;
    ray->image_angle = 270;
    ray->image_blend = kOrange;
    auto* turning = engine::rt().create_at_depth<bullet_bone_3d>(290, 290, DEPTH_TOP);
    turning->len = 4;
    turning->show = 1;
    auto* flake = engine::rt().create_at_depth<bullet_bone_snowflake>(500, 120, DEPTH_TOP);
    flake->len = 8;
    flake->show = 1;
    flake->image_angle = 90;
    flake->image_blend = kAqua;
    game.frames(1);
    Screenshot s = shot_kept_as("bone_variants");
    EXPECT_GT(s.count(355, 310, 375, 330, kAqua), 10);  // the ring bone, on its radius to the right
    EXPECT_GT(s.count(310, 330, 330, 350, kWhite), 10);  // the ray bone, white whatever its tint
    EXPECT_EQ(s.color(290, 290), kWhite);                // the pseudo-3D bone facing the player
    EXPECT_GT(s.count(470, 110, 530, 130, kAqua), 40);   // the snowflake lying flat, over the room
}
