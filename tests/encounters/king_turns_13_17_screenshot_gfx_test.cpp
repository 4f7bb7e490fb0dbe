// Turns 13 to 17 in the middle of their play, drawn by the real GL renderer. WYRDFOLD_SHOTS names
// a folder to keep the pictures in.

#include <string>

#include "engine/gfx/draw.h"
#include "tests/encounters/king_turns_13_17_fixture.h"
#include "tests/support/screenshot.h"

namespace {

namespace gfx = engine::gfx;

bool reddish(int c) {
    return red_of(c) > 150 && green_of(c) < 80 && blue_of(c) < 80;
}
bool bluish(int c) {
    return blue_of(c) > 150 && red_of(c) < 60;
}
bool greenish(int c) {
    return green_of(c) > 90 && red_of(c) < 60 && blue_of(c) < 60;
}
bool orangish(int c) {
    return red_of(c) > 200 && green_of(c) > 90 && green_of(c) < 200 && blue_of(c) < 90;
}
bool white(int c) {
    return c == gfx::kWhite;
}

}  // namespace

class KingTurns13To17ScreenshotTest : public LateTurnTest {
protected:
    KingTurns13To17ScreenshotTest() : LateTurnTest(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        LateTurnTest::SetUp();
    }
    // The turn, `frames` into its play, as the player sees it.
    Screenshot shot_of(double turn_number, int frames, const std::string& name,
                       int setup_type = -1) {
        play_turn(turn_number, 7);
        if (setup_type >= 0) setup()->_type = setup_type;
        game.frames(frames);
        return shot_kept_as(name);
    }
};

// Seed 7 opens turn 13 with set-up 7: three green platforms across the tall box, rows of bones
// closing in on all but one of its four rows, and the blue soul standing on a platform.
TEST_F(KingTurns13To17ScreenshotTest, TurnThirteenShowsTheRowsOfBonesAndThePlatforms) {
    const Screenshot shot = shot_of(13, 60, "turn_13_setup_7");
    EXPECT_GT(shot.count_if(258, 196, 382, 380, bluish), 60);     // the soul
    EXPECT_GT(shot.count_if(258, 230, 345, 325, greenish), 150);  // the platforms
    int free_rows = 0;
    for (int row = 0; row < 4; ++row) {
        const int top = 201 + 50 * row;
        free_rows += shot.count_if(262, top, 378, top + 33, white) < 100 ? 1 : 0;
    }
    EXPECT_EQ(free_rows, 1);
    EXPECT_TRUE(white(shot.color(254, 250)) && white(shot.color(386, 250)));  // the box's sides
}

// Turn 14 as its second pair thrusts: the box squeezed to 160 px a side with two red spears
// inside on two of its three rows, and a cannon's white beam across the screen.
TEST_F(KingTurns13To17ScreenshotTest, TurnFourteenShowsTheSqueezedBoxAndTheSpears) {
    const Screenshot shot = shot_of(14, 135, "turn_14_squeeze");
    // The frame drawn just outside the sides the box had as the frame began: 160 px each way.
    EXPECT_TRUE(white(shot.color(159, 300)) && white(shot.color(163, 300)));
    EXPECT_TRUE(white(shot.color(484, 300)) && white(shot.color(488, 300)));
    EXPECT_FALSE(white(shot.color(150, 300)) || white(shot.color(492, 300)));
    int rows_with_a_spear = 0;
    for (const int row_y : {217, 281, 345})
        rows_with_a_spear += shot.count_if(162, row_y - 12, 478, row_y + 12, reddish) > 80 ? 1 : 0;
    EXPECT_EQ(rows_with_a_spear, 2);
    EXPECT_GT(shot.count_if(0, 0, 639, 479, white),
              12000);  // the beam's edges and core among the rest
}

// Turn 15 after its second star: bones around the red soul in a box grown taller and wider.
TEST_F(KingTurns13To17ScreenshotTest, TurnFifteenShowsTheStarAroundTheSoul) {
    const Screenshot shot = shot_of(15, 90, "turn_15_star");
    EXPECT_GT(shot.count_if(305, 305, 335, 335, reddish), 60);                // the soul
    EXPECT_GT(shot.count_if(246, 240, 394, 380, white), 150);                 // the arms
    EXPECT_TRUE(white(shot.color(320, 231)) && white(shot.color(243, 320)));  // the grown box
    EXPECT_GT(shot.count(250, 240, 390, 380, gfx::kBlack), 8000);  // black between the arms
}

// Turn 16 with the fan of set-up 0 firing: white beams all through the upper box and one orange.
// A beam is white at its edges and core, its glow between them half seen.
TEST_F(KingTurns13To17ScreenshotTest, TurnSixteenShowsTheFanOfBeams) {
    const Screenshot shot = shot_of(16, 75, "turn_16_beams", 0);
    EXPECT_GT(shot.count_if(0, 0, 639, 479, white), 25000);
    EXPECT_GT(shot.count_if(0, 0, 639, 479, orangish), 3000);
    EXPECT_GT(shot.count_if(260, 180, 380, 300, white), 5000);    // through the upper box
    EXPECT_GT(shot.count_if(260, 120, 330, 220, orangish), 500);  // the orange one above it
}

// Turn 17 as its first fire column rises through the middle of the box, between the passing bones.
TEST_F(KingTurns13To17ScreenshotTest, TurnSeventeenShowsTheFireColumnAndThePassingBones) {
    const Screenshot shot = shot_of(17, 110, "turn_17_fire");
    EXPECT_GT(shot.count_if(295, 258, 345, 382, white), 300);   // the flames in the middle
    EXPECT_LT(shot.count_if(356, 330, 382, 380, white), 40);    // none out by the side
    EXPECT_GT(shot.count_if(100, 60, 300, 100, white), 300);    // a bone passing down the left
    EXPECT_GT(shot.count_if(340, 110, 540, 140, white), 300);   // one passing up the right
    EXPECT_GT(shot.count_if(305, 305, 335, 335, reddish), 60);  // the heart in the flames
}
