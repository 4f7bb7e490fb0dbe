// The CORE fight as the player sees it, drawn by the real GL renderer: purple heat glowing in
// from both screen edges over black, the thermometer on its panel beside the debug overlay's
// figures with a short red column above its bulb, and the line that tells the player how to get
// out.
#include "battle/battle.h"
#include "battle/encounter.h"
#include "encounters/core/enemy_vxtneo.h"
#include "engine/gfx/draw.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/screenshot.h"

namespace {

bool purple(int c) {
    return red_of(c) > 40 && blue_of(c) > 40 && green_of(c) < 16 &&
           std::abs(red_of(c) - blue_of(c)) < 12;
}

}  // namespace

class CoreScreenshotTest : public BattleTest {
protected:
    CoreScreenshotTest() : BattleTest(offscreen_platform()) {}
    void SetUp() override {
        REQUIRE_GL();
        BattleTest::SetUp();
        Encounter_Start(ENCOUNTER_CORE, false);
        game.frames(100);  // the heat has settled at its floor
    }
};

TEST_F(CoreScreenshotTest, PurpleHeatAtTheEdgesTheThermometerAndTheWayOut) {
    const Screenshot shot = shot_kept_as("core_fight");
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    // The walls: black at the screen's edges, purple toward the middle, black between them.
    for (int x : {110, 600})
        EXPECT_TRUE(purple(shot.color(x, 235))) << x << " " << std::hex << shot.color(x, 235);
    EXPECT_LT(red_of(shot.color(1, 235)), 12);
    EXPECT_LT(red_of(shot.color(638, 235)), 140);
    EXPECT_GT(red_of(shot.color(638, 235)), red_of(shot.color(501, 235)));
    EXPECT_EQ(shot.color(320, 100), 0);
    // The thermometer at (200, 200): the red bulb, mercury 1.29 px a degree above it, and the
    // empty dark tube higher up.
    EXPECT_EQ(shot.color(197, 206), engine::gfx::make_color(0xe0, 0x28, 0x28));
    EXPECT_EQ(shot.color(198, 190), engine::gfx::make_color(0xe0, 0x28, 0x28))
        << "5 degrees of mercury";
    EXPECT_EQ(shot.color(198, 150), engine::gfx::make_color(0x1c, 0x24, 0x30));
    // The debug overlay's column of figures stands clear of it: its white letters at the top
    // left, with none of the thermometer's panel, tube or mercury among them.
    EXPECT_GT(shot.count(8, 16, 150, 130, engine::gfx::kWhite), 300);
    namespace gfx = engine::gfx;
    for (int thermometer : {gfx::make_color(0x3c, 0x38, 0x48), gfx::make_color(0x5c, 0x56, 0x6c),
                            gfx::make_color(0x1c, 0x24, 0x30), gfx::make_color(0xe0, 0x28, 0x28)})
        EXPECT_EQ(shot.count(0, 16, 150, 130, thermometer), 0) << std::hex << thermometer;
    // The way out, in white letters along the top.
    EXPECT_GT(shot.count(200, 4, 500, 24, engine::gfx::kWhite), 100);
}
