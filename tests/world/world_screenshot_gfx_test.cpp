// The world as a player sees it, drawn by the real GL renderer: each overworld
// room with the human on its floor, the logo, the title and naming pages, the
// in-game menu, the save screen and the ending. WYRDFOLD_SHOTS=DIR also keeps the
// pictures there, to look at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/flag.h"
#include "core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "engine/runtime/room.h"
#include "engine/runtime/runtime.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/game_harness.h"
#include "tests/support/screenshot.h"
#include "world/char.h"
#include "world/menu.h"
#include "world/ui_save.h"

namespace {

namespace gfx = engine::gfx;

constexpr int kBlack = 0, kWhite = 0xFFFFFF;
const int kYellow = gfx::make_color(255, 255, 0);
const int kRed = gfx::make_color(255, 0, 0);
const int kFloor = gfx::make_color(0x2a, 0x21, 0x42);
const int kShirt = gfx::make_color(0x4a, 0x90, 0xd0);

int room_named(const char* name) { return engine::RoomRegistry::get().find(name)->number; }

// Pixels that are not black, for texts in colours of their own.
int lit(const Screenshot& s, int x1, int y1, int x2, int y2) {
    return (x2 - x1 + 1) * (y2 - y1 + 1) - s.count(x1, y1, x2, y2, kBlack);
}

class WorldScreenshotTest : public ::testing::Test {
protected:
    WorldScreenshotTest() : game(offscreen_platform()) {}

    void SetUp() override {
        if (auto why = no_gl_reason()) GTEST_SKIP() << *why;
        game.frames(1);
    }

    Screenshot shot(const char* name) {
        Screenshot s;
        EXPECT_TRUE(take_screenshot(s));
        if (const char* dir = std::getenv("WYRDFOLD_SHOTS")) gfx::save_screenshot(std::string(dir) + "/" + name + ".png");
        return s;
    }

    void enter(const char* room) {
        engine::rt().goto_room(room_named(room));
        game.frames(3);
    }

    GameHarness game;
};

TEST_F(WorldScreenshotTest, TheLogoShowsItsLettersAndLaterItsHint) {
    game.frames(2);
    Screenshot early = shot("logo");
    EXPECT_GT(early.count(130, 210, 510, 270, kWhite), 500);  // the logo's letters, centred
    EXPECT_EQ(early.count(0, 350, 639, 400, 8421504), 0);     // no hint yet
    game.frames(200);
    Screenshot hinted = shot("logo_hint");
    EXPECT_GT(hinted.count(150, 360, 490, 380, gfx::make_color(128, 128, 128)), 100);
}

TEST_F(WorldScreenshotTest, EachOverworldRoomShowsItsFloorAndTheHumanInTheMiddle) {
    for (const char* room : {"room_area_0", "Room_Final", "room_beforeking", "room_king"}) {
        enter(room);
        Screenshot s = shot(room);
        // The human stands where the camera shows it, twice its size; stone floor fills much
        // of the rest.
        engine::Instance* human = engine::rt().nth(char_player::type_number(), 0);
        const engine::gfx::ViewState& view = engine::rt().view();
        int sx = static_cast<int>((human->x - view.x) * 2), sy = static_cast<int>((human->y - view.y) * 2);
        EXPECT_GT(s.count(sx - 16, sy - 48, sx + 16, sy, kShirt), 40) << room;
        EXPECT_GT(s.count(0, 0, 639, 479, kFloor), 640 * 480 / 10) << room;
    }
}

TEST_F(WorldScreenshotTest, TheTitleShowsInstructionsAndHighlightsBeginGame) {
    enter("room_title");
    Screenshot s = shot("title");
    EXPECT_GT(s.count(170, 344, 360, 370, kYellow), 100);  // Begin Game, chosen
    EXPECT_GT(s.count(170, 384, 330, 410, kWhite), 100);   // Settings
    EXPECT_GT(lit(s, 170, 40, 600, 330), 1000);           // the instructions
}

TEST_F(WorldScreenshotTest, WithASaveTheTitleShowsItsSummaryOverTheHall) {
    Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_NAME, "Kiri");
    Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_LV, 19);
    Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_TIME, 75);
    Flag_Save(FLAG_TYPE_INFO);
    enter("room_title");
    Screenshot s = shot("title_saved");
    EXPECT_GT(s.count(140, 124, 230, 150, kWhite), 60);   // the name
    EXPECT_GT(s.count(452, 124, 530, 150, kWhite), 60);   // 1:15
    EXPECT_GT(s.count(170, 210, 330, 236, kYellow), 60);  // Continue, chosen
    EXPECT_GT(s.count(0, 300, 639, 479, kFloor), 5000);   // the hall behind
}

TEST_F(WorldScreenshotTest, TheNamingPageShowsTheGridWithTheCursorLetterInYellow) {
    enter("room_title");
    engine::Instance* title = engine::rt().nth(menu::type_number(), 0);
    title->set_field("_menu", MENU_PAGE_NAMING);
    engine::rt().user_event(*title, 0);
    game.frames(2);
    Screenshot s = shot("naming");
    EXPECT_GT(s.count(115, 150, 145, 180, kYellow), 20);  // A, under the cursor
    EXPECT_EQ(s.count(150, 150, 560, 400, kYellow), 0);   // no other letter lit
    EXPECT_GT(s.count(120, 150, 560, 400, kWhite), 1500); // the other 51 letters
}

TEST_F(WorldScreenshotTest, TheInGameMenuAndTheSaveScreenFrameTheirTexts) {
    enter("room_area_0");
    game.frames(2);
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_NAME, "Kiri");
    Input_SetStateOverride(INPUT_MENU, INPUT_STATE_PRESSED);
    game.frames(1);
    Input_RemoveStateOverride(INPUT_MENU);
    game.frames(1);
    Screenshot m = shot("ingame_menu");
    EXPECT_EQ(m.color(33, 53), kWhite);                     // the stats panel's frame
    EXPECT_EQ(m.color(40, 60), kBlack);                     // its inside
    EXPECT_GT(m.count(84, 188, 160, 260, kWhite), 100);     // ITEM, STAT
    EXPECT_GT(m.count(58, 198, 72, 212, kRed), 30);         // the soul by the first command
}

TEST_F(WorldScreenshotTest, TheSaveScreenShowsTheSummaryAndItsTwoChoices) {
    enter("room_area_0");
    game.frames(2);
    engine::rt().create<ui_save>(0, 0);
    game.frames(2);
    Screenshot s = shot("save_screen");
    EXPECT_EQ(s.color(110, 120), kWhite);                  // the panel's frame
    EXPECT_EQ(s.color(120, 130), kBlack);
    EXPECT_GT(s.count(170, 240, 240, 266, kWhite), 60);    // Save
    EXPECT_GT(s.count(350, 240, 440, 266, kWhite), 60);    // Return
    EXPECT_GT(s.count(144, 248, 158, 262, kRed), 30);      // the soul on Save
}

// A save no file could take (as under "ulimit -f 0") says so in white, never the yellow of a
// save made, and leaves no soul behind a choice.
TEST_F(WorldScreenshotTest, TheSaveScreenSaysWhenASaveFailed) {
    enter("room_area_0");
    game.frames(2);
    engine::rt().create<ui_save>(0, 0);
    game.frames(2);
    {
        FileSizeLimit nothing(0);
        game.tap('Z');
        game.frames(2);
    }
    Screenshot s = shot("save_screen_failed");
    EXPECT_GT(s.count(170, 240, 300, 266, kWhite), 150);   // "Could not
    EXPECT_GT(s.count(300, 240, 420, 266, kWhite), 100);   // save.", longer than "File saved."
    EXPECT_EQ(s.count(114, 124, 526, 286, kYellow), 0);
    EXPECT_EQ(s.count(114, 124, 526, 286, kRed), 0);
}

TEST_F(WorldScreenshotTest, TheEndingShowsTheLogoThenTheCreditsAndTheRestartHint) {
    enter("room_theend");
    game.frames(100);
    Screenshot logo_only = shot("theend_100");
    EXPECT_GT(logo_only.count(130, 210, 510, 270, kWhite), 500);
    EXPECT_GT(logo_only.count(200, 320, 440, 360, kWhite), 200);  // DEMO END
    EXPECT_EQ(logo_only.count(0, 40, 639, 120, kWhite), 0);       // no credits yet
    game.frames(300);
    Screenshot all = shot("theend");
    EXPECT_GT(all.count(0, 55, 639, 130, kWhite), 300);           // the credits
    EXPECT_GT(all.count(150, 400, 490, 420, gfx::make_color(128, 128, 128)), 100);  // F2 hint
}

}  // namespace
