// Each lesson of the practice fight as a player sees it, drawn by the real GL renderer: the
// shopkeeper above the box, the box framed white at the lesson's size and the heart in the
// lesson's colour. WYRDFOLD_SHOTS=DIR also keeps the pictures.
#include "battle/battle_board.h"
#include "battle/battle_soul.h"
#include "engine/gfx/draw.h"
#include "tests/encounters/practice_fight_fixture.h"
#include "tests/support/screenshot.h"

namespace {

namespace gfx = engine::gfx;

constexpr int kWhite = 0xFFFFFF;
const int kScales = gfx::make_color(0x2c, 0x9a, 0x82);

class PracticeScreenshotTest : public PracticeFightTest {
protected:
    PracticeScreenshotTest() : PracticeFightTest(offscreen_platform()) {}
    void SetUp() override {
        REQUIRE_GL();
        PracticeFightTest::SetUp();
    }
};

struct Shot {
    int lesson;
    int frames;         // into the lesson
    int heart;          // its colour
    bool keeper_shown;  // the cyan lesson's tall box covers him
    const char* name;
};

TEST_F(PracticeScreenshotTest, EachLessonShowsItsBoxItsHeartAndTheKeeper) {
    const Shot kShots[] = {
        {0, 450, gfx::make_color(0xff, 0x8c, 0x00), true, "practice_orange"},
        {1, 400, gfx::make_color(0xff, 0xff, 0x00), true, "practice_yellow"},
        {2, 300, gfx::make_color(0x00, 0xc0, 0x00), true, "practice_green"},
        {3, 150, gfx::make_color(0x00, 0xff, 0xff), false, "practice_cyan"},
        {4, 120, gfx::make_color(0xd5, 0x35, 0xd9), true, "practice_purple"},
    };
    for (const Shot& c : kShots) {
        SCOPED_TRACE(c.name);
        enter_practice();
        run_lesson(c.lesson);
        soul().x = board().x;
        soul().y = board().y;
        game.frames(c.frames);
        soul().x = board().x;  // a still, steady heart at the box's middle, whatever hit it
        soul().y = board().y;
        soul().set_speed(0);
        soul()._inv = soul()._invkr = 0;
        soul().image_alpha = 1;
        game.frames(1);
        const Screenshot s = shot_kept_as(c.name);
        const int x = static_cast<int>(board().x), y = static_cast<int>(board().y);
        EXPECT_EQ(s.color(x, y - static_cast<int>(board().up) - 3), kWhite);
        EXPECT_EQ(s.color(x - static_cast<int>(board().left) - 3, y), kWhite);
        EXPECT_EQ(s.color(x + static_cast<int>(board().right) + 2, y), kWhite);
        EXPECT_TRUE(near_color(s.color(x, y), c.heart, 0x30));  // within a little in every channel
        if (c.keeper_shown) {
            EXPECT_GT(s.count(270, 35, 370, 100, kScales), 300);  // his head above the box
        }
    }
}

}  // namespace
