// The shop as a player sees it, drawn by the real GL renderer: the shopkeeper over his floor
// with his tail, the upgrade row with the hovered panel lit yellow and its texts within it, the red
// practice topic, the quit button and the coins. WYRDFOLD_SHOTS=DIR also keeps the picture.
#include <gtest/gtest.h>

#include "core/flag.h"
#include "core/globals.h"
#include "engine/gfx/draw.h"
#include "engine/input/input.h"
#include "engine/runtime/room.h"
#include "engine/runtime/runtime.h"
#include "tests/support/game_harness.h"
#include "tests/support/screenshot.h"

namespace {

namespace gfx = engine::gfx;

constexpr int kBlack = 0, kWhite = 0xFFFFFF;
const int kYellow = gfx::make_color(255, 255, 0);
const int kRed = gfx::make_color(255, 0, 0);
const int kScales = gfx::make_color(0x2c, 0x9a, 0x82);
const int kHoodie = gfx::make_color(0x5e, 0x42, 0x88);

class ShopScreenshotTest : public ::testing::Test {
protected:
    ShopScreenshotTest() : game(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        game.frames(1);
    }
    GameHarness game;
};

TEST_F(ShopScreenshotTest, TheKeeperHisRowsAndTheHoveredUpgrade) {
    global().language = LANGUAGE_CHINESE;
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN, 1234);
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_SHOP_BOUGHT, 1 << SHOP_ITEM_INDULGENTIA);
    engine::input::queue_mouse_move(300, 100);  // on the Fursuit
    engine::rt().goto_room(engine::RoomRegistry::get().find("room_shop")->number);
    game.frames(180);  // the tail has come to rest
    Screenshot s = shot_kept_as("shop");

    // The hovered Fursuit (256 × 112 about (300, 100)) is framed yellow; Indulgentia white.
    EXPECT_EQ(s.color(172, 100), kYellow);
    EXPECT_EQ(s.color(300, 44), kYellow);
    EXPECT_EQ(s.color(472, 100), kWhite);
    EXPECT_GT(s.count(180, 60, 420, 145, kWhite), 200);  // its label, two lines and price
    // All of them inside its frame: no white on either side of it, none on the frame.
    EXPECT_EQ(s.count(130, 44, 172, 155, kWhite), 0);
    EXPECT_EQ(s.count(427, 44, 470, 155, kWhite), 0);
    EXPECT_EQ(s.count(172, 44, 174, 155, kWhite), 0);
    // Bought and not hovered, Indulgentia shows no text at all.
    EXPECT_EQ(s.count(480, 60, 639, 145, kWhite), 0);
    // The practice topic at x 0 is red; the quit button white with its text inside it.
    EXPECT_EQ(s.color(0, 203), kRed);
    EXPECT_EQ(s.color(36, 420), kWhite);
    EXPECT_GT(s.count(50, 402, 150, 438, kWhite), 30);
    EXPECT_EQ(s.count(0, 390, 34, 450, kWhite) + s.count(166, 390, 200, 450, kWhite),
              0);  // none beside it
    // The keeper: teal scales on his head and tail, his purple hoodie below.
    EXPECT_GT(s.count(65, 145, 135, 205, kScales), 400);
    EXPECT_GT(s.count(70, 205, 130, 265, kHoodie), 400);
    EXPECT_GT(s.count(100, 240, 230, 345, kScales), 40);
    // The coins, right-aligned before their coin at (560, 420).
    EXPECT_GT(s.count(470, 420, 539, 440, kWhite), 40);
    EXPECT_EQ(s.count(541, 420, 555, 440, kWhite), 0);
    EXPECT_NE(s.color(570, 428), kBlack);
}

}  // namespace
