// The king fight's opening as the player sees it, drawn by the real GL renderer: the king's
// greeting in his bubble, the king split into two jittering images with a swipe before each, and
// the box spinning among the cannons.
#include <cmath>

#include "battle/battle_dialog_enemy.h"
#include "encounters/king/turn_0.h"
#include "engine/gfx/draw.h"
#include "tests/encounters/king_fight_fixture.h"
#include "tests/support/screenshot.h"

namespace {

namespace gfx = engine::gfx;

const int kGold = gfx::make_color(0xd8, 0xa8, 0x38);

bool reddish(int c) {
    return red_of(c) > 180 && green_of(c) < 90 && blue_of(c) < 90;
}
bool aqua(int c) {
    return red_of(c) < 90 && green_of(c) > 160 && blue_of(c) > 160;
}
// The crown's gold, also where the jitter and the translucency of a split image shift it.
bool goldish(int c) {
    return red_of(c) > 150 && green_of(c) > 100 && green_of(c) < red_of(c) && blue_of(c) < 100;
}

}  // namespace

class KingOpeningScreenshotTest : public KingFightTest {
protected:
    KingOpeningScreenshotTest() : KingFightTest(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        KingFightTest::SetUp();
        Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_MEET_STAGE, MEET_STAGE_FIRST);
        enter_king_fight();
        global().fatelx = 1;
    }
    turn_0& opening() { return only<turn_0>(); }
    // The greeting read away, then frames until the showcase's clock shows t.
    void showcase_until(double t) {
        for (engine::Instance* b : engine::rt().list(battle_dialog_enemy::type_number()))
            engine::rt().destroy(b);
        while (opening().tl1 < t) game.frames(1);
    }
};

TEST_F(KingOpeningScreenshotTest, TheKingGreetsInHisBubble) {
    game.frames(120);
    Screenshot s = shot_kept_as("king_greeting");
    EXPECT_GT(s.count(415, 75, 615, 170, gfx::kWhite), 8000);  // the bubble
    EXPECT_GT(s.count_if(425, 82, 600, 112, [](int c) { return c != gfx::kWhite; }),
              150);                                          // its words
    EXPECT_GT(s.count(290, 30, 350, 60, kGold), 20);         // the crown, above the skeleton
    EXPECT_GT(s.count_if(310, 310, 330, 330, reddish), 30);  // the heart in the small box
}

// Both images of the king show his crown; an aqua slash before the left one, a red before the
// right.
TEST_F(KingOpeningScreenshotTest, TheKingSplitsAndSwipesMirrored) {
    showcase_until(80);
    EXPECT_EQ(king().miryes, 1);
    Screenshot s = shot_kept_as("king_split");
    EXPECT_GT(s.count_if(110, 20, 210, 70, goldish), 20);
    EXPECT_GT(s.count_if(430, 20, 530, 70, goldish), 20);
    EXPECT_GT(s.count_if(70, 170, 180, 310, aqua), 300);
    EXPECT_GT(s.count_if(390, 170, 500, 310, reddish), 300);
}

// The box has turned a quarter of the way round among the cannons that glide in about it.
TEST_F(KingOpeningScreenshotTest, TheBoxSpinsAmongTheCannons) {
    showcase_until(698);  // the box a quarter of the way round, the first cannons firing
    EXPECT_NEAR(std::fmod(Battle_GetBoard()->angle, 90), -45, 1e-9);
    Screenshot s = shot_kept_as("king_box_spins");
    // The box stands on a corner: its left and right corners reach out level with its centre.
    EXPECT_GT(s.count(222, 310, 236, 330, gfx::kWhite), 10);
    EXPECT_GT(s.count(404, 310, 420, 330, gfx::kWhite), 10);
    // Cannons have glided in to either side of it.
    EXPECT_GT(s.count(140, 295, 215, 345, gfx::kWhite), 200);
    EXPECT_GT(s.count(425, 290, 495, 340, gfx::kWhite), 200);
    EXPECT_GT(s.count_if(260, 260, 380, 380, reddish), 30);
    // A square box's top edge would be a full white row at y 253; a turned one crosses it.
    EXPECT_LT(s.count(262, 253, 378, 253, gfx::kWhite), 100);
    EXPECT_GT(s.count(280, 290, 360, 350, gfx::kBlack), 2500);  // its black inside
}
