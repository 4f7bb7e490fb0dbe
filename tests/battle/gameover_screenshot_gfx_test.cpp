// The game-over tally board as the player sees it, drawn by the real GL renderer:
// three rows of white text on black, each ending in a gold coin with a square hole.
#include <gtest/gtest.h>

#include "battle/gameover.h"
#include "core/flag.h"
#include "engine/gfx/draw.h"
#include "engine/platform/platform.h"
#include "engine/runtime/room.h"
#include "tests/support/game_harness.h"
#include "tests/support/screenshot.h"

namespace {

namespace gfx = engine::gfx;

constexpr int kBlack = 0, kWhite = 0xFFFFFF, kRed = 0x0000FF;
const int kGold = gfx::make_color(0xFF, 0xC8, 0x30);
const int kRim = gfx::make_color(0x8A, 0x5A, 0x00);

class GameoverScreenshotTest : public ::testing::Test {
protected:
    GameoverScreenshotTest() : game(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        game.frames(1);
    }

    GameHarness game;
};

}  // namespace

TEST_F(GameoverScreenshotTest, TheTallyBoardShowsDeathsTurnsAndTheTotalInCoins) {
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_DEATHS, 2);
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_TURN, 10);
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_X, 320);
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_Y, 300);
    engine::rt().goto_room(engine::RoomRegistry::get().find("room_gameover")->number);
    game.frames(41);
    const Screenshot cracked = shot_kept_as("gameover_heart");
    EXPECT_GT(cracked.count(310, 290, 330, 310, kRed), 100);      // the breaking heart
    EXPECT_EQ(cracked.count(0, 0, 639, 250, kBlack), 640 * 251);  // alone on the screen
    game.frames(180);
    const Screenshot board = shot_kept_as("gameover_board");
    ASSERT_EQ(board.width, 640);
    ASSERT_EQ(board.height, 480);
    // Every cell of the board holds white letters or digits, each at its place.
    const struct {
        int x, y, w;
        const char* what;
    } cells[] = {{160, 120, 60, "DEATHS"}, {260, 120, 30, ": 3"},   {320, 120, 10, "="},
                 {400, 120, 20, "15"},     {160, 200, 50, "TURNS"}, {260, 200, 40, ": 10"},
                 {320, 200, 10, "="},      {400, 200, 30, "150"},   {240, 280, 70, "TOTAL :"},
                 {400, 280, 30, "165"}};
    for (const auto& c : cells)
        EXPECT_GT(board.count(c.x, c.y, c.x + c.w, c.y + 16, kWhite), 10) << c.what;
    // Between and around the rows: black; the heart and its shards are gone.
    EXPECT_EQ(board.count(100, 150, 540, 190, kWhite), 0);
    EXPECT_EQ(board.count(100, 230, 540, 270, kWhite), 0);
    EXPECT_EQ(board.count(0, 300, 639, 479, kBlack), 640 * 180);
    EXPECT_EQ(board.count(0, 0, 639, 479, kRed), 0);
    // The coins: gold with a dark rim and a clear square hole, one a row at x 460.
    for (int row : {120, 200, 280}) {
        EXPECT_EQ(board.color(460 + 5, row + 3), kGold) << row;
        EXPECT_EQ(board.color(460 + 1, row + 7), kRim) << row;
        EXPECT_EQ(board.color(460 + 7, row + 7), kBlack) << row;
        EXPECT_GT(board.count(460, row, 475, row + 15, kGold), 30) << row;
    }
}
