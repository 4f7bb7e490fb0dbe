// Texts as a player sees them, drawn by the real GL renderer in the game's pixel letters: the
// title's instructions whole on the screen, the credits on their dark band over the hall, the
// STAT page inside its panel, turn 14's narration inside the box and the first room's sign in
// the dialog box. WYRDFOLD_SHOTS=DIR also keeps the pictures there, to look at them.
#include <gtest/gtest.h>

#include <string>

#include "core/flag.h"
#include "core/input.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/room.h"
#include "tests/encounters/king_fight_fixture.h"
#include "tests/support/screenshot.h"
#include "world/char.h"
#include "world/ui_menu.h"

namespace {

namespace gfx = engine::gfx;

constexpr int kBlack = 0, kWhite = 0xFFFFFF;
const int kLightGrey = gfx::make_color(192, 192, 192);
const int kGrey = gfx::make_color(128, 128, 128);

class TextScreenshotTest : public KingFightTest {
protected:
    TextScreenshotTest() : KingFightTest(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        KingFightTest::SetUp();
    }
    void enter(const char* room) {
        engine::rt().goto_room(engine::RoomRegistry::get().find(room)->number);
        game.frames(3);
    }
    // Pixels that are not black.
    static int lit(const Screenshot& s, int x1, int y1, int x2, int y2) {
        return (x2 - x1 + 1) * (y2 - y1 + 1) - s.count(x1, y1, x2, y2, kBlack);
    }
};

TEST_F(TextScreenshotTest, TheTitlesInstructionsAreWholeOnTheScreen) {
    enter("room_title");
    Screenshot s = shot_kept_as("text_title");
    // "[C or CTRL] - Menu (In-game)", the longest line, ends well before the right edge.
    EXPECT_GT(s.count(170, 170, 520, 200, kLightGrey), 300);
    EXPECT_EQ(s.count(560, 40, 639, 330, kLightGrey), 0);
}

TEST_F(TextScreenshotTest, WithASaveTheCreditsStandOnADarkBandOverTheCarpet) {
    Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_NAME, "Kiri");
    Flag_Save(FLAG_TYPE_INFO);
    enter("room_title");
    Screenshot s = shot_kept_as("text_title_saved");
    EXPECT_GT(lit(s, 300, 380, 400, 430), 4000);  // the carpet runs down to the band
    const int band = 101 * 40;                    // and behind the credits only black and grey
    EXPECT_EQ(s.count(300, 440, 400, 479, kBlack) + s.count(300, 440, 400, 479, kGrey), band);
    EXPECT_GT(s.count(20, 440, 620, 479, kGrey), 300);
}

TEST_F(TextScreenshotTest, TheStatPageStaysInsideItsPanel) {
    enter("room_area_0");
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_NAME, "WWWWWW");
    engine::Instance* menu = engine::rt().create<ui_menu>(0, 0);
    game.frames(1);
    menu->set_field("_menu", 3);
    engine::rt().user_event(*menu, 0);
    game.frames(2);
    Screenshot s = shot_kept_as("text_stat");
    EXPECT_EQ(s.color(190, 60), kWhite);                 // the stats page's frame
    EXPECT_GT(s.count(216, 84, 330, 110, kWhite), 60);   // the name
    EXPECT_GT(s.count(216, 436, 400, 463, kWhite), 60);  // GOLD, inside the panel
    EXPECT_GT(s.count(384, 240, 520, 290, kWhite), 60);  // EXP and NEXT
    EXPECT_EQ(s.count(340, 230, 380, 300, kWhite), 0);   // between the columns: AT ends before EXP
    EXPECT_EQ(s.count(518, 60, 526, 460, kWhite), 0);    // nothing runs into the right frame
}

TEST_F(TextScreenshotTest, TurnFourteensNarrationStaysInsideTheBox) {
    enter_turn(14);
    through_preparation();
    Battle_EndTurn();
    reach_menu();
    game.frames(200);  // typed to its end
    Screenshot s = shot_kept_as("text_turn14");
    EXPECT_GT(lit(s, 60, 268, 300, 300), 300);                // "* Don't watch me,"
    EXPECT_GT(lit(s, 400, 268, 590, 300), 200);               // "... keep attacking."
    EXPECT_EQ(s.count(612, 268, 639, 300, kWhite), 0);        // nothing past the box's frame
    EXPECT_EQ(s.count(60, 310, 590, 370, kBlack), 531 * 61);  // the box's black under the line
}

TEST_F(TextScreenshotTest, TheFirstRoomsSignReadsInsideTheDialogBox) {
    enter("room_area_0");
    engine::Instance* sign = nullptr;
    for (engine::Instance* i : engine::rt().list(char_sign::type_number()))
        if (i->object_index() == char_sign::type_number()) sign = i;
    ASSERT_NE(sign, nullptr);
    engine::rt().user_event(*sign, CHAR_EVENT_INTERACT);
    for (int i = 0; i < 40; ++i) press(kKeyCancel);  // typed to its end
    Screenshot s = shot_kept_as("text_sign");
    const bool top = s.color(33, 12) == kWhite;
    const int field = top ? 16 : 326;
    EXPECT_EQ(s.color(33, field + 20), kWhite);                        // the box's frame
    EXPECT_GT(s.count(60, field + 10, 450, field + 80, kWhite), 500);  // both lines of the sign
    EXPECT_GT(s.count(60, field + 50, 450, field + 80, kWhite), 150);  // the second among them
    EXPECT_EQ(s.count(560, field + 2, 600, field + 136, kWhite), 0);   // ending well inside it
}

}  // namespace
