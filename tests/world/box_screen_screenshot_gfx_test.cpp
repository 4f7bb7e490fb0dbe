// The storage-box screen as a player sees it, drawn by the real GL renderer: its framed panel with
// the inventory on the left and the box on the right, the double rule between them, a red line
// under every empty row and the heart on the chosen one. WYRDFOLD_SHOTS=DIR also keeps the picture.
#include <gtest/gtest.h>

#include "core/item.h"
#include "engine/gfx/draw.h"
#include "engine/input/input.h"
#include "engine/runtime/room.h"
#include "engine/runtime/runtime.h"
#include "tests/support/game_harness.h"
#include "tests/support/screenshot.h"
#include "world/ui_box.h"

namespace {

namespace gfx = engine::gfx;

constexpr int kBlack = 0, kWhite = 0xFFFFFF;
const int kRed = gfx::make_color(255, 0, 0);

class BoxScreenScreenshotTest : public ::testing::Test {
protected:
    BoxScreenScreenshotTest() : game(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        game.frames(1);
        engine::rt().goto_room(engine::RoomRegistry::get().find("room_area_0")->number);
        game.frames(3);
    }

    GameHarness game;
};

}  // namespace

// Two items put away: the inventory shows six names over two red lines, the box two names over
// eight, and the heart stands on the box's third row.
TEST_F(BoxScreenScreenshotTest, TheBoxScreenShowsBothColumnsTheirEmptyRowsAndTheHeart) {
    auto* box = engine::rt().create<ui_box>(0, 0);
    game.frames(1);
    for (int i = 0; i < 2; ++i) {
        game.tap('Z');
        game.frames(1);
    }
    game.tap(engine::input::kRight);
    game.frames(1);
    for (int i = 0; i < 2; ++i) {
        game.tap(engine::input::kDown);
        game.frames(1);
    }
    ASSERT_EQ(box->_choice_mode, UI_BOX_BOX);
    ASSERT_EQ(box->_choice_item, 2);
    Screenshot s = shot_kept_as("box_screen");
    ASSERT_GT(s.width, 0);

    EXPECT_EQ(s.color(18, 18), kWhite);                  // the panel's frame
    EXPECT_EQ(s.color(30, 420), kBlack);                 // its inside
    EXPECT_EQ(s.count(321, 94, 321, 393, kWhite), 300);  // the double rule
    EXPECT_EQ(s.count(323, 94, 323, 393, kWhite), 300);
    EXPECT_EQ(s.count(322, 94, 322, 393, kWhite), 0);
    for (int row = 0; row < UI_BOX_INVENTORY_ROWS; ++row)  // red under the two empty rows only
        EXPECT_EQ(s.count(80, 93 + 32 * row, 259, 93 + 32 * row, kRed), row >= 6 ? 180 : 0) << row;
    for (int row = 0; row < UI_BOX_BOX_ROWS; ++row)
        EXPECT_EQ(s.count(382, 93 + 32 * row, 561, 93 + 32 * row, kRed), row >= 2 ? 180 : 0) << row;
    EXPECT_GT(s.count(343, 147, 359, 163, kRed), 40);    // the heart on the box's third row
    EXPECT_EQ(s.count(41, 83, 57, 99, kRed), 0);         // and not by the inventory
    EXPECT_GT(s.count(68, 72, 300, 92, kWhite), 60);     // the inventory's first name
    EXPECT_GT(s.count(370, 72, 600, 124, kWhite), 120);  // the box's two names
    EXPECT_EQ(s.count(370, 136, 600, 156, kWhite), 0);   // and nothing under them
    EXPECT_GT(s.count(104, 30, 300, 60, kWhite), 60);    // INVENTORY
    EXPECT_GT(s.count(448, 30, 600, 60, kWhite), 30);    // BOX
    EXPECT_GT(s.count(200, 406, 400, 436, kWhite), 40);  // FINISH
}
