// The king fight's menu as the player sees it after the opening, drawn by the real GL renderer:
// the king in his normal pose with the spear in his arms, the skeleton beside him, the red bands
// of the backdrop below the box, and the king breaking the MERCY button in a white flash.
#include "battle/battle_menu.h"
#include "battle/encounter.h"
#include "core/globals.h"
#include "encounters/king/effect_borvak.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "engine/gfx/draw.h"
#include "tests/encounters/king_fight_fixture.h"
#include "tests/support/screenshot.h"

namespace {

namespace gfx = engine::gfx;

const int kGold = gfx::make_color(0xd8, 0xa8, 0x38), kBeard = gfx::make_color(0xb4, 0xb4, 0xc4);
const int kRobe = gfx::make_color(0x48, 0x30, 0x6e), kFur = gfx::make_color(0xec, 0xee, 0xf6);
const int kBone = gfx::make_color(0xf2, 0xf2, 0xf6), kSocket = gfx::make_color(0x0a, 0x0a, 0x10);
const int kJacket = gfx::make_color(0x3a, 0x64, 0xc8);

// A pure red of the backdrop's bands (hue 0): some red, no green, no blue.
bool band_red(int color) {
    return red_of(color) > 30 && green_of(color) == 0 && blue_of(color) == 0;
}

}  // namespace

class KingFightScreenshotTest : public KingFightTest {
protected:
    KingFightScreenshotTest() : KingFightTest(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        KingFightTest::SetUp();
        enter_king_fight();
        skip_opening();
        // The fight's look once the opening has ended.
        king().state = KING_POSE_NORMAL;
        king().xs = 260;
        king().moving = skeleton().moving = 1;
        skeleton().xss = 440;
        skeleton().heads = 2;
        backdrop().rtx = BACKDROP_MODE_EMBERS;
    }
    // The MERCY-break scene begun, and straight on to the throw and from it to the break.
    void break_the_mercy_button() {
        king().state = KING_POSE_RETURN;
        game.frames(1);
        for (int scene_alarm : {4, 5, 6}) {
            king().alarm[static_cast<size_t>(scene_alarm)] = 1;
            game.frames(2);
        }
    }
};

TEST_F(KingFightScreenshotTest, TheMenuShowsTheKingTheSkeletonAndTheBackdrop) {
    game.frames(30);
    const Screenshot shot = shot_kept_as("king_fight_menu");
    // The king, one figure about x 244: crown, beard, fur mantle and robe, top to bottom.
    EXPECT_GT(shot.count(220, 10, 270, 50, kGold), 20);
    EXPECT_GT(shot.count(220, 60, 270, 110, kBeard), 40);
    EXPECT_GT(shot.count(170, 70, 320, 130, kFur), 200);
    EXPECT_GT(shot.count(190, 140, 300, 240, kRobe), 500);
    // The skeleton at x 440: a white skull with dark sockets over a blue jacket.
    EXPECT_GT(shot.count(415, 95, 465, 140, kBone), 300);
    EXPECT_GT(shot.count(420, 105, 460, 125, kSocket), 8);
    EXPECT_GT(shot.count(410, 145, 470, 185, kJacket), 150);
    // The backdrop's red bands at the bottom of the screen, beside the box and the buttons.
    EXPECT_TRUE(band_red(shot.color(10, 470)));
    EXPECT_TRUE(band_red(shot.color(630, 476)));
    EXPECT_EQ(shot.color(320, 252), gfx::kWhite);  // the box's frame stands in front of it all
    EXPECT_EQ(shot.color(34, 320), gfx::kWhite);   // as wide as the menu has it
}

// At the moment the button breaks the screen flashes white; the king in his throw shows through
// as it begins.
TEST_F(KingFightScreenshotTest, TheMercyBreakFlashesTheScreenWhite) {
    break_the_mercy_button();
    game.frames(50);
    const Screenshot shot = shot_kept_as("king_fight_mercy_flash");
    int white = shot.count(0, 0, 639, 479, gfx::kWhite);
    EXPECT_GT(white, 640 * 480 * 9 / 10);
    const auto faintly_shown = [](int c) {
        return c != gfx::kWhite && red_of(c) > 0xf0 && green_of(c) > 0xf0 && blue_of(c) > 0xf0;
    };
    EXPECT_GT(shot.count_if(0, 0, 639, 479, faintly_shown), 10000) << "the fight through the flash";
}

// Once the flash has faded the fight comes back without the MERCY button, and nothing is left
// where it stood: the thrown spear has plunged wholly below the screen, its butt included.
TEST_F(KingFightScreenshotTest, AfterTheMercyBreakNothingStandsRightOfItem) {
    break_the_mercy_button();
    game.frames(200);  // the spear's plunge, the fight's return and the flash fading away
    const Screenshot shot = shot_kept_as("king_fight_after_mercy");
    EXPECT_GT(shot.count(345, 432, 455, 474, gfx::make_color(0xff, 0x80, 0x28)), 300)
        << "ITEM is back";
    EXPECT_EQ(shot.count(470, 420, 639, 479, 0), 170 * 60) << "black right of ITEM";
}
