/*
 * Checks the battle box: where its background, frame and walls lie, how they turn, how long a
 * resize takes, and how its surface is drawn. The layout tests run a frame and then read the
 * fields the board worked out. The timing tests set a box in the fixture's setup before entering
 * the battle, start a turn and count frames, since the turn waits in its preparation state until
 * the box has stopped moving.
 */
#include "battle/battle_turn.h"
#include "battle/block.h"
#include "core/anim.h"
#include "engine/gfx/draw.h"
#include "tests/battle/battle_fixture.h"

namespace {

// The board keeps its walls as ids stored in doubles, so they are cast back before the lookup.
engine::Instance* wall(double id) {
    return engine::rt().find(static_cast<engine::InstanceId>(id));
}

}  // namespace

TEST_F(BattleTest, TheMenuBoxSpans37To603And255To385) {
    enter_battle();
    game.frames(1);
    battle_board& b = board();
    // The sides are distances from the centre (320, 320): 283 to the left gives 320 - 283 = 37,
    // and 65 up gives 320 - 65 = 255.
    EXPECT_EQ(b._bg_x, 37);
    EXPECT_EQ(b._bg_y, 255);
    EXPECT_EQ(b._bg_x + b._bg_width, 603);
    EXPECT_EQ(b._bg_y + b._bg_height, 385);
    // The frame is 5 px wide around the box; the walls reach 1000 px beyond it.
    EXPECT_EQ(b._frame_up_x, 32);
    EXPECT_EQ(b._frame_up_y, 250);
    // The bars cover the corners: the top one is 566 + 2 × 5 = 576 wide, and the right one is 130
    // + 2 × 5 = 140 high.
    EXPECT_EQ(b._frame_up_width, 576);
    EXPECT_EQ(b._frame_up_height, 5);
    EXPECT_EQ(b._frame_right_x, 603);
    EXPECT_EQ(b._frame_right_height, 140);
    EXPECT_EQ(b._frame_down_y, 385);
    engine::Instance* up = wall(b._inst_frame_up);
    // A wall's scale is its size in pixels. The top wall starts 1000 px left of the box and is 566
    // + 2 × 1000 wide, so it reaches past both corners.
    EXPECT_EQ(up->x, 37 - 1000);
    EXPECT_EQ(up->y, 255 - 1000);
    EXPECT_EQ(up->image_xscale, 566 + 2000);
    EXPECT_EQ(up->image_yscale, 1000);
    EXPECT_EQ(wall(b._inst_frame_right)->x, 603);
    EXPECT_EQ(wall(b._inst_frame_down)->y, 385);
    // Each wall pushes the soul back into the box. Angles run counter-clockwise from the right, so
    // the top wall pushes down, at 270.
    const struct {
        double id, push;
    } walls[] = {{b._inst_frame_up, 270},
                 {b._inst_frame_left, 0},
                 {b._inst_frame_down, 90},
                 {b._inst_frame_right, 180}};
    for (const auto& w : walls)
        EXPECT_EQ(static_cast<block*>(wall(w.id))->pushSoulDirection, w.push);
}

TEST_F(BattleTest, TurnedBoxTurnsItsCornersAndWalls) {
    enter_battle();
    board().angle = 90;
    game.frames(1);
    // (x − left, y − up) turned a quarter counter-clockwise about (320, 320).
    EXPECT_NEAR(board()._bg_x, 320 - 65, 1e-9);
    EXPECT_NEAR(board()._bg_y, 320 + 283, 1e-9);
    EXPECT_EQ(wall(board()._inst_frame_left)->image_angle, 90);
    EXPECT_EQ(board()._surface_x, 37);  // the surface is cut out, never turned
}

// 124 px at 10 px a frame is a 12-frame tween: its last value lands in the 12th frame, it is
// gone in the 13th, and the turn starts in that frame.
TEST_F(BattleTest, A124PixelResizeTakes12FramesAndTheTurnStartsOnThe13th) {
    battle_test_setup().box_left = battle_test_setup().box_right = 283 - 124;
    enter_battle();
    start_turn();
    ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN_PREPARATION);
    game.frames(11);
    EXPECT_GT(board().left, 159);
    game.frames(1);
    EXPECT_EQ(board().left, 159);
    EXPECT_TRUE(Battle_IsBoardTransforming());
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN_PREPARATION);
    game.frames(1);
    EXPECT_FALSE(Battle_IsBoardTransforming());
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
}

// A change of 0 px still makes a tween, so the preparation state lasts one frame even when the box
// has nowhere to go.
TEST_F(BattleTest, AnUnchangedLayoutStillWaitsOneTweenAdvance) {
    battle_test_setup().box_left = battle_test_setup().box_right = 283;
    enter_battle();
    start_turn();
    EXPECT_TRUE(Battle_IsBoardTransforming());
    game.frames(1);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
}

// A half frame rounds up; a speed of 0 or less takes the group's fixed duration (key 16).
TEST_F(BattleTest, ResizeDurationsRoundHalvesUpAndFallBackOnTheDurationWithoutSpeed) {
    // At speed 10, 25 px is 2.5 frames and becomes 3, while 24 px is 2.4 and becomes 2. At speed
    // 4, 10 px is 2.5 and becomes 3.
    const struct {
        double speed, change;
        int frames;
    } rows[] = {{10, 25, 3}, {10, 24, 2}, {4, 10, 3}, {0, 124, 30}, {-5, 124, 30}};
    for (const auto& r : rows) {
        battle_test_setup().box_left = 283 - r.change;
        battle_test_setup().box_right = 283;
        enter_battle();
        // Must come before start_turn, which starts the resize.
        Battle_SetTurnInfo(BATTLE_TURN_INFO_SIZE_SPEED, r.speed);
        start_turn();
        int frames = 0;
        // The limit of 100 keeps a preparation that never ends from hanging the test. The count
        // comes out one above the tween's length because the turn starts in the frame after the
        // last value.
        while (Battle_GetState() == BATTLE_STATE_TURN_PREPARATION && frames < 100)
            game.frames(1), ++frames;
        EXPECT_EQ(frames, r.frames + 1) << r.speed << " " << r.change;
        EXPECT_EQ(board().left, 283 - r.change);
        Battle_End();
        game.frames(1);
    }
}

TEST_F(BattleTest, OnlyTheSixTweenedFieldsCountAsTransforming) {
    enter_battle();
    game.frames(1);
    double id = static_cast<double>(board().id());
    Anim_Create(id, "angle", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 0, 90, 20);
    Anim_Create(id, "alpha", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 1, -1, 20);
    board().up = 100;  // written directly
    EXPECT_FALSE(Battle_IsBoardTransforming());
    for (const char* field : {"x", "y", "up", "down", "left", "right"}) {
        // Each tween is destroyed before the next is made, so a field is tested on its own.
        Anim_Create(id, field, ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 10, 0, 2);
        EXPECT_TRUE(Battle_IsBoardTransforming()) << field;
        Anim_Destroy(id, field);
    }
    EXPECT_FALSE(Battle_IsBoardTransforming());
}

TEST_F(BattleTest, TheBoxReturnsToTheMenuLayoutAfterTheTurn) {
    battle_test_setup().box_up = 100;
    battle_test_setup().time = 5;
    enter_battle();
    start_turn();
    // Enough frames for the resize, the short turn and the way back to the menu box.
    game.frames(60);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_MENU);
    EXPECT_EQ(board().up, 65);
    EXPECT_EQ(board().left, 283);
}

TEST_F(BattleTest, TheSurfaceIsClearedEveryFrameAndCutOutByTheTurnedBox) {
    enter_battle();
    game.frames(1);
    engine::gfx::draw_log_enable(true);
    game.frames(1);
    int surface = static_cast<int>(Battle_GetBoardSurface());
    // With `into` set it counts draws made onto the surface, otherwise draws that use the surface
    // as their picture.
    auto count = [&](const char* op, bool into) {
        int n = 0;
        for (const auto& r : engine::gfx::draw_log())
            n += r.op == op && (into ? r.target == surface : r.asset == surface);
        return n;
    };
    EXPECT_EQ(count("clear", true), 1);
    EXPECT_EQ(count("surface", false), 1);
    board().angle = 30;
    // Without this the upright box's "surface" record from the frame before would still be
    // counted.
    engine::gfx::draw_log_clear();
    game.frames(1);
    EXPECT_EQ(count("surface", false), 0);
    EXPECT_EQ(count("primitive_surface", false), 1);
    engine::gfx::draw_log_enable(false);
}

// A turn that ends while the box still moves to its layout: the way back replaces that tween, so
// the menu opens on the menu box and not on the turn's.
TEST_F(BattleTest, ATurnEndedWhileTheBoxMovesStillReturnsToTheMenuBox) {
    battle_test_setup().open_with_turn = true;
    battle_test_setup().time = -1;
    // The menu's left side is 283, so 20 is 263 px away and the box is still moving two frames in.
    battle_test_setup().box_left = 20;
    enter_battle();
    game.frames(2);
    ASSERT_TRUE(Battle_IsBoardTransforming());
    EXPECT_TRUE(Battle_EndTurn());
    game.frames(60);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_MENU);
    EXPECT_EQ(board().left, 283);
}
