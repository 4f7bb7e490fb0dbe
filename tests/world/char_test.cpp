// Walking the overworld: speed, diagonals, walls and sliding along them, depth by
// the feet, running with the upgrade and its sound, talking to signs, the locks.
#include "assets/asset_ids.h"
#include "battle/block.h"
#include "core/flag.h"
#include "engine/audio/audio.h"
#include "tests/world/world_fixture.h"
#include "text/ui_dialog.h"
#include "world/ui_menu.h"
#include "world/ui_save.h"

namespace {

class CharTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        enter("room_area_0");
    }
    // A wall of one room pixel by many, standing right of the human.
    block* wall_at(double x, double y, double w, double h) {
        auto* b = engine::rt().create<block>(x, y);
        b->sprite_index = spr_pixel;
        b->image_xscale = w;
        b->image_yscale = h;
        return b;
    }
};

TEST_F(CharTest, WalksTwoPixelsAFrameAndGlidesOneFrameAfterTheKey) {
    double x0 = human()->x;
    game.key(kRight, true);
    game.frames(10);
    EXPECT_NEAR(human()->x - x0, 20, 1e-6);
    game.key(kRight, false);
    game.frames(3);
    EXPECT_NEAR(human()->x - x0, 22, 1e-6);  // the frame already counted is walked
    EXPECT_EQ(human()->dir, DIR::RIGHT);
    EXPECT_EQ(human()->sprite_index, spr_player_side);
    EXPECT_GT(human()->image_xscale, 0);
}

TEST_F(CharTest, DiagonalsFaceTheVerticalDirectionAndLeftIsTheMirroredSide) {
    const struct {
        int vertical, horizontal;
        double facing, dx, dy;
    } cases[] = {{kUp, kRight, DIR::UP, 2, -2}, {kDown, kLeft, DIR::DOWN, -2, 2}};
    for (const auto& c : cases) {
        double x0 = human()->x, y0 = human()->y;
        game.key(c.vertical, true);
        game.key(c.horizontal, true);
        game.frames(1);
        game.key(c.vertical, false);
        game.key(c.horizontal, false);
        EXPECT_EQ(human()->dir, c.facing);
        EXPECT_NEAR(human()->x - x0, c.dx, 1e-6);
        EXPECT_NEAR(human()->y - y0, c.dy, 1e-6);
        game.frames(3);
    }
    hold(kLeft, 2);
    EXPECT_EQ(human()->dir, DIR::LEFT);
    EXPECT_EQ(human()->sprite_index, spr_player_side);
    EXPECT_LT(human()->image_xscale, 0);
}

TEST_F(CharTest, AWallStopsTheHumanAndADiagonalSlidesAlongIt) {
    engine::Box feet = human()->bbox();
    wall_at(feet.right + 5, feet.top - 200, 4, 400);
    game.key(kRight, true);
    game.frames(10);
    EXPECT_LE(human()->bbox().right, feet.right + 5);
    EXPECT_GT(human()->bbox().right, feet.right + 5 - 0.1);  // within a sub-step of the wall
    double x_at_wall = human()->x, y0 = human()->y;
    game.key(kUp, true);
    game.frames(5);
    game.key(kUp, false);
    game.key(kRight, false);
    EXPECT_EQ(human()->x, x_at_wall);
    EXPECT_NEAR(human()->y, y0 - 10, 1e-6);
}

TEST_F(CharTest, DepthFollowsTheFeet) {
    game.frames(1);
    EXPECT_EQ(human()->depth, -2000 - human()->y);
    EXPECT_LT(human()->depth, first<char_sign>()->depth);  // the human stands below the sign
}

TEST_F(CharTest, SpaceRunsOnlyWithTheUpgradeEquipedWhenTheRoomBegan) {
    double x0 = human()->x;
    game.key(kSpace, true);
    hold(kRight, 5);
    game.key(kSpace, false);
    EXPECT_NEAR(human()->x - x0, 12, 1e-6);
    EXPECT_FALSE(engine::audio::is_playing(snd_kaqi));

    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_SHOP_EQUIPPED, 1 << 2);
    enter("room_area_0");
    game.key(kSpace, true);
    game.frames(1);
    EXPECT_TRUE(engine::audio::is_playing(snd_kaqi));
    x0 = human()->x;
    hold(kRight, 5);
    EXPECT_NEAR(human()->x - x0, 24, 1e-6);
    EXPECT_EQ(human()->_stat, 1);
    game.key(kSpace, false);
    game.frames(12);
    EXPECT_TRUE(engine::audio::is_playing(snd_kaqi));
    game.frames(2);
    EXPECT_FALSE(engine::audio::is_playing(snd_kaqi));
}

TEST_F(CharTest, TheRunSoundStopsWhenTheHumanLeavesTheRoomBeforeItsTail) {
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_SHOP_EQUIPPED, 1 << 2);
    enter("room_area_0");
    game.key(kSpace, true);
    game.frames(2);
    game.key(kSpace, false);
    game.frames(2);
    engine::rt().goto_room(room("Room_Final"));
    game.frames(30);
    EXPECT_FALSE(engine::audio::is_playing(snd_kaqi));
}

TEST_F(CharTest, ConfirmTalksToTheSignInFrontWhichKeepsItsFacing) {
    char_sign* sign = first<char_sign>();
    put_human(sign->x, sign->y + 14);
    human()->dir = DIR::UP;
    press(kZ);
    EXPECT_EQ(count<ui_dialog>(), 1);
    EXPECT_EQ(sign->dir, DIR::DOWN);
    EXPECT_EQ(human()->_moveable_dialog, 0);
    // Held by the dialog box, the human neither walks nor opens the menu.
    double y0 = human()->y;
    hold(kUp, 3);
    press(kC);
    EXPECT_EQ(human()->y, y0);
    EXPECT_EQ(count<ui_menu>(), 0);
}

// The save point answers from every side a human stands on, facing it: beside it with the feet
// level with its own, a little higher or a little lower (where a sideways probe at the feet alone
// missed its star), below it and above it; turned away, it does not.
TEST_F(CharTest, TheSavePointAnswersConfirmFromEachOfItsFourSides) {
    const struct {
        const char* side;
        double dx, dy, facing;
        bool answers;
    } cases[] = {
        {"left, level", -16, 0, DIR::RIGHT, true},
        {"left, higher", -16, -12, DIR::RIGHT, true},
        {"left, lower", -16, 8, DIR::RIGHT, true},
        {"right, level", 16, 0, DIR::LEFT, true},
        {"right, higher", 16, -12, DIR::LEFT, true},
        {"right, lower", 16, 8, DIR::LEFT, true},
        {"below", 0, 14, DIR::UP, true},
        {"above", 0, -14, DIR::DOWN, true},
        {"left, turned away", -16, 0, DIR::LEFT, false},
    };
    for (const auto& c : cases) {
        enter("room_area_0");
        char_save* point = first<char_save>();
        put_human(point->x + c.dx, point->y + c.dy);
        human()->dir = c.facing;
        press(kZ);
        EXPECT_EQ(count<ui_save>(), c.answers ? 1 : 0) << c.side;
    }
}

TEST_F(CharTest, ConfirmWithNobodyInFrontDoesNothing) {
    put_human(120, 260);
    press(kZ);
    EXPECT_EQ(count<ui_dialog>(), 0);
}

}  // namespace
