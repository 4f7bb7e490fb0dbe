#include <cmath>

#include "battle/block.h"
#include "engine/runtime/collision.h"
#include "tests/battle/battle_fixture.h"

namespace in = engine::input;

class SoulMovementTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        battle_test_setup().time = -1;
        battle_test_setup().bullets = 0;
        battle_test_setup().box_up = battle_test_setup().box_down = 50;
        battle_test_setup().box_left = battle_test_setup().box_right = 50;
        enter_battle();
        start_turn();
        game.frames(40);
        ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
    }

    // The soul's centre in the box's own frame: x along its turned horizontal, y along its
    // vertical.
    void local(double& lx, double& ly) {
        double a = board().angle * 3.14159265358979323846 / 180;
        double dx = soul().x - board().x, dy = soul().y - board().y;
        lx = dx * std::cos(a) - dy * std::sin(a);
        ly = dx * std::sin(a) + dy * std::cos(a);
    }
};

TEST_F(SoulMovementTest, TwoPixelsAFrameOneWithCancelHeld) {
    const struct {
        int key;
        bool slow;
        double dx, dy;
    } rows[] = {{in::kRight, false, 2, 0}, {in::kLeft, false, -2, 0}, {in::kUp, false, 0, -2},
                {in::kDown, false, 0, 2},  {in::kRight, true, 1, 0},  {in::kUp, true, 0, -1}};
    for (const auto& r : rows) {
        soul().x = board().x, soul().y = board().y;
        hold(r.key, true);
        if (r.slow) hold(in::kShift, true);
        game.frames(1);
        double x = soul().x, y = soul().y;
        game.frames(3);
        EXPECT_NEAR(soul().x - x, 3 * r.dx, 1e-9) << r.key << " " << r.slow;
        EXPECT_NEAR(soul().y - y, 3 * r.dy, 1e-9) << r.key << " " << r.slow;
        EXPECT_EQ(soul().moved, 1);
        hold(r.key, false);
        hold(in::kShift, false);
        game.frames(1);
    }
    game.frames(1);
    EXPECT_EQ(soul().moved, 0);
}

TEST_F(SoulMovementTest, OppositeKeysCancelButCountAsMoving) {
    soul().x = board().x, soul().y = board().y;
    hold(in::kUp, true);
    hold(in::kDown, true);
    game.frames(3);
    EXPECT_NEAR(soul().y, board().y, 1e-9);
    EXPECT_EQ(soul().moved, 1);
}

TEST_F(SoulMovementTest, TheSoulMovesOnlyDuringTheTurn) {
    Battle_EndTurn();
    double x = soul().x;
    hold(in::kRight, true);
    game.frames(5);
    EXPECT_EQ(soul().x, x);
}

// Pressed into every side and corner, at any angle, the soul's centre stays inside the box.
TEST_F(SoulMovementTest, TheBoxKeepsTheSoulInsideAtAnyAngle) {
    const int keys[][2] = {{in::kRight, in::kDown},
                           {in::kLeft, in::kUp},
                           {in::kRight, -1},
                           {in::kUp, -1},
                           {in::kLeft, in::kDown}};
    for (double angle : {0.0, 30.0, 45.0, 90.0, 160.0, 270.0}) {
        board().angle = angle;
        for (const auto& k : keys) {
            soul().x = board().x, soul().y = board().y;
            for (int key : k)
                if (key >= 0) hold(key, true);
            game.frames(80);
            double lx = 0, ly = 0;
            local(lx, ly);
            EXPECT_LE(std::fabs(lx), 50) << angle << " " << k[0] << " " << k[1];
            EXPECT_LE(std::fabs(ly), 50) << angle << " " << k[0] << " " << k[1];
            for (int key : k)
                if (key >= 0) hold(key, false);
            game.frames(1);
        }
    }
}

TEST_F(SoulMovementTest, ASoulInsideAWallIsPushedBackInTheSameFrame) {
    soul().x = board().x + board().right + 4;  // half in the right wall
    soul().y = board().y;
    game.frames(1);
    // Pushed until the heart's mask, 8 px either side of its centre, clears the wall's pixels.
    EXPECT_NEAR(soul().x, board().x + board().right - 7.5, 0.11);
    EXPECT_EQ(soul().moved, 0);  // being pushed is not moving
}

TEST_F(SoulMovementTest, WithoutTheFrameTheSoulCanLeaveTheBox) {
    board().enable_frame = 0;
    game.frames(1);
    engine::Instance* wall =
        engine::rt().find(static_cast<engine::InstanceId>(board()._inst_frame_right));
    EXPECT_EQ(wall->image_xscale, 0);
    EXPECT_EQ(wall->shape(), nullptr);
    hold(in::kRight, true);
    game.frames(60);
    EXPECT_GT(soul().x, board().x + board().right);
}

// The SPD comes from the save file: one past any screen carries the soul to the box's wall in
// a frame, where stepping it a tenth of a pixel at a time would stall the game.
TEST_F(SoulMovementTest, ASavedSpeedPastAnyScreenReachesTheWallInAFrame) {
    soul().x = board().x, soul().y = board().y;
    Player_SetSpd(1e9);
    hold(in::kRight, true);
    game.frames(1);
    EXPECT_NEAR(soul().x, board().x + 50 - soul().sprite_width() / 2, 1);
    hold(in::kRight, false);
}
