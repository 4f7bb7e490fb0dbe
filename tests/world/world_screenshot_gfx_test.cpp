// The world as a player sees it, drawn by the real GL renderer: each overworld
// room with the human on its floor, the first room's sign read by its edge with
// no black beyond the room, the king in view as he speaks at the walk-in, a pillar
// standing above the human in front of it, the logo, the title and naming pages,
// the in-game menu, the save screen and the ending. WYRDFOLD_SHOTS=DIR also keeps
// the pictures there, to look at them.
#include <gtest/gtest.h>

#include "core/flag.h"
#include "core/input.h"
#include "encounters/king/king_defs.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "engine/runtime/room.h"
#include "engine/runtime/runtime.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/game_harness.h"
#include "tests/support/screenshot.h"
#include "text/ui_dialog.h"
#include "world/char.h"
#include "world/char_vixtoron.h"
#include "world/menu.h"
#include "world/pillar.h"
#include "world/ui_save.h"

namespace {

namespace gfx = engine::gfx;

constexpr int kBlack = 0, kWhite = 0xFFFFFF;
const int kYellow = gfx::make_color(255, 255, 0);
const int kRed = gfx::make_color(255, 0, 0);
const int kFloor = gfx::make_color(0x2a, 0x21, 0x42);
const int kShirt = gfx::make_color(0x4a, 0x90, 0xd0);
const int kDarkStone = gfx::make_color(0x15, 0x0c, 0x24);
const int kStoneLit = gfx::make_color(0x5e, 0x42, 0x88),
          kStoneMid = gfx::make_color(0x48, 0x30, 0x6c);
const int kKingGold = gfx::make_color(0xd8, 0xa8, 0x38),
          kKingGrey = gfx::make_color(0x7a, 0x7a, 0x88);
const int kHotCrack = gfx::make_color(0x8a, 0x22, 0x32),
          kStarYellow = gfx::make_color(0xff, 0xe0, 0x40);
const int kLogoEdge = gfx::make_color(0x5e, 0x42, 0x88);  // the purple rim of the logo's letters
constexpr int kDialogTop = 320;  // the dialog box at the bottom of the screen

int room_named(const char* name) {
    return engine::RoomRegistry::get().find(name)->number;
}

// Pixels that are not black, for texts in colours of their own.
int lit(const Screenshot& s, int x1, int y1, int x2, int y2) {
    return (x2 - x1 + 1) * (y2 - y1 + 1) - s.count(x1, y1, x2, y2, kBlack);
}

// Whole rows, then whole columns, of black above the dialog box: the view looking past the room.
int black_bands(const Screenshot& s) {
    int bands = 0;
    for (int y = 0; y < kDialogTop; ++y) bands += s.count(0, y, 639, y, kBlack) == 640;
    for (int x = 0; x < 640; ++x) bands += s.count(x, 0, x, kDialogTop - 1, kBlack) == kDialogTop;
    return bands;
}

class WorldScreenshotTest : public ::testing::Test {
protected:
    WorldScreenshotTest() : game(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        game.frames(1);
    }

    void enter(const char* room) {
        engine::rt().goto_room(room_named(room));
        game.frames(3);
    }
    engine::Instance& human() { return *engine::rt().nth(char_player::type_number(), 0); }
    void confirm() {
        Input_SetStateOverride(INPUT_CONFIRM, INPUT_STATE_PRESSED);
        game.frames(1);
        Input_RemoveStateOverride(INPUT_CONFIRM);
    }

    GameHarness game;
};

TEST_F(WorldScreenshotTest, TheLogoShowsItsLettersAndLaterItsHint) {
    game.frames(2);
    Screenshot early = shot_kept_as("logo");
    EXPECT_GT(early.count(130, 210, 510, 270, kWhite), 500);  // the logo's letters, centred
    EXPECT_GT(early.count(130, 210, 510, 270, kLogoEdge), 2000);
    EXPECT_EQ(early.count(200, 320, 440, 360, kWhite), 0);  // the logo alone, no DEMO END
    EXPECT_EQ(early.count(0, 350, 639, 400, 8421504), 0);   // no hint yet
    game.frames(200);
    Screenshot hinted = shot_kept_as("logo_hint");
    EXPECT_GT(hinted.count(150, 360, 490, 380, gfx::make_color(128, 128, 128)), 100);
}

TEST_F(WorldScreenshotTest, EachOverworldRoomShowsItsFloorAndTheHumanInTheMiddle) {
    const struct {
        const char* room;
        int x1, y1, x2, y2, colour, pixels;  // what only this room shows about the human
        const char* what;
    } kRooms[] = {
        {"room_area_0", 360, 100, 410, 150, gfx::make_color(255, 255, 0), 100, "the save star"},
        {"Room_Final", 480, 140, 600, 340, gfx::make_color(0xa0, 0x78, 0x40), 200,
         "the hall's two signs"},
        {"room_beforeking", 205, 50, 240, 110, gfx::make_color(0x2e, 0x1d, 0x48), 600,
         "the pillars"},
        {"room_king", 262, 0, 378, 370, gfx::make_color(0xb8, 0x3a, 0x3a), 30000, "the red carpet"},
    };
    for (const auto& [room, x1, y1, x2, y2, colour, pixels, what] : kRooms) {
        enter(room);
        Screenshot s = shot_kept_as(room);
        EXPECT_GT(s.count(x1, y1, x2, y2, colour), pixels) << room << ": " << what;
        // The human stands where the camera shows it, twice its size; stone floor fills much
        // of the rest.
        engine::Instance* human = engine::rt().nth(char_player::type_number(), 0);
        const engine::gfx::ViewState& view = engine::rt().view();
        int sx = static_cast<int>((human->x - view.x) * 2),
            sy = static_cast<int>((human->y - view.y) * 2);
        EXPECT_GT(s.count(sx - 16, sy - 48, sx + 16, sy, kShirt), 40) << room;
        EXPECT_GT(s.count(0, 0, 639, 479, kFloor), 640 * 480 / 10) << room;
    }
}

// The sign by the first room's north-west corner, read from below: the view reaches past the
// room's grid above and to the left, where the ruin's dark stone goes on, with no black band.
TEST_F(WorldScreenshotTest, TheFirstRoomsSignIsReadWithTheRuinDrawnToTheViewsEdges) {
    enter("room_area_0");
    const engine::Instance* sign = nullptr;  // the sign itself, not the save point it is a base of
    engine::rt().with<char_sign>([&](char_sign& c) {
        if (c.object_index() == char_sign::type_number()) sign = &c;
    });
    ASSERT_NE(sign, nullptr);
    human().x = sign->x;
    human().y = sign->y + 14;
    human().set_field("dir", DIR::UP);
    game.frames(1);
    confirm();
    game.frames(120);
    Screenshot s = shot_kept_as("area_0_sign");
    EXPECT_EQ(s.color(100, kDialogTop + 2), kWhite);                 // the dialog box's frame
    EXPECT_GT(s.count(60, 340, 600, 460, kWhite), 300);              // the sign's words in it
    EXPECT_GT(s.count(60, 376, 450, 406, kWhite), 150);              // its second line
    EXPECT_GT(s.count(0, 0, 639, 20, kDarkStone), 640 * 10);         // stone above the room's wall
    EXPECT_GT(s.count(0, 0, 12, kDialogTop - 1, kDarkStone), 2000);  // and left of it
    EXPECT_EQ(black_bands(s), 0);
}

// The king speaks at the walk-in standing in view, above the human he walked up and above the
// dialog box, in a view the hall's picture fills to its edges.
TEST_F(WorldScreenshotTest, TheKingIsInViewWhileHeSpeaksAtTheWalkIn) {
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_MEET_STAGE, MEET_STAGE_FIRST);
    enter("room_king");
    for (int f = 0; f < 300 && engine::rt().count(ui_dialog::type_number()) == 0; ++f)
        game.frames(1);
    ASSERT_EQ(engine::rt().count(ui_dialog::type_number()), 1);
    game.frames(240);  // the silent beat, then his first words
    Screenshot s = shot_kept_as("king_walk_in");
    EXPECT_GT(s.count(260, 20, 380, 140, kKingGold), 50);   // his crown and trident's gold
    EXPECT_GT(s.count(260, 20, 380, 140, kKingGrey), 100);  // his beard
    EXPECT_GT(s.count(290, 190, 350, 240, kShirt), 40);     // the human, below him
    EXPECT_EQ(s.color(100, kDialogTop + 2), kWhite);
    EXPECT_EQ(black_bands(s), 0);
}

// In front of the pillar at the long hall's east end, stopped by its foot, the human covers the
// foot and the pillar's shaft and capital show above its head.
TEST_F(WorldScreenshotTest, ThePillarShowsAboveTheHumanItStops) {
    enter("Room_Final");
    const engine::Instance* east = nullptr;
    engine::rt().with<pillar>([&](pillar& p) {
        if (!east || p.x > east->x) east = &p;
    });
    ASSERT_NE(east, nullptr);
    human().x = east->x;
    human().y = east->bbox().bottom + 7;
    game.frames(2);
    Screenshot s = shot_kept_as("pillar_in_front");
    // The human at the view's middle, its head at y 192; the pillar's lit stone above it.
    EXPECT_GT(s.count(300, 196, 340, 240, kShirt), 40);
    EXPECT_GT(s.count(300, 160, 340, 190, kStoneLit) + s.count(300, 160, 340, 190, kStoneMid), 60);
    EXPECT_GT(s.count(380, 100, 639, 300, kDarkStone), 30000);  // the hall ends beside it
}

// From the long hall the warm passage opens south below the human, its floor glowing through
// its cracks, and the CORE's star waits down it, off the way along the hall.
TEST_F(WorldScreenshotTest, TheCoresStarWaitsDownAWarmPassageOffTheHall) {
    enter("Room_Final");
    const engine::Instance& star = *engine::rt().nth(char_vixtoron::type_number(), 0);
    human().x = star.x;
    human().y = star.y - 70;
    game.frames(2);
    Screenshot s = shot_kept_as("core_passage");
    EXPECT_GT(s.count(0, 0, 639, 250, kFloor), 30000);        // the hall around the human
    EXPECT_GT(s.count(270, 260, 370, 479, kHotCrack), 300);   // the passage's glowing cracks
    EXPECT_EQ(s.count(0, 300, 250, 479, kHotCrack), 0);       // only in the passage
    EXPECT_GT(s.count(290, 350, 350, 400, kStarYellow), 60);  // the star, down it
}

TEST_F(WorldScreenshotTest, TheTitleShowsInstructionsAndHighlightsBeginGame) {
    enter("room_title");
    Screenshot s = shot_kept_as("title");
    EXPECT_GT(s.count(170, 344, 360, 370, kYellow), 100);  // Begin Game, chosen
    EXPECT_GT(s.count(170, 384, 330, 410, kWhite), 100);   // Settings
    EXPECT_GT(lit(s, 170, 40, 600, 330), 1000);            // the instructions
}

TEST_F(WorldScreenshotTest, WithASaveTheTitleShowsItsSummaryOverTheHall) {
    Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_NAME, "Kiri");
    Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_LV, 19);
    Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_TIME, 75);
    Flag_Save(FLAG_TYPE_INFO);
    enter("room_title");
    Screenshot s = shot_kept_as("title_saved");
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
    Screenshot s = shot_kept_as("naming");
    EXPECT_GT(s.count(115, 150, 145, 180, kYellow), 20);   // A, under the cursor
    EXPECT_EQ(s.count(150, 150, 560, 400, kYellow), 0);    // no other letter lit
    EXPECT_GT(s.count(120, 150, 560, 400, kWhite), 1500);  // the other 51 letters
}

TEST_F(WorldScreenshotTest, TheInGameMenuAndTheSaveScreenFrameTheirTexts) {
    enter("room_area_0");
    game.frames(2);
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_NAME, "Kiri");
    Input_SetStateOverride(INPUT_MENU, INPUT_STATE_PRESSED);
    game.frames(1);
    Input_RemoveStateOverride(INPUT_MENU);
    game.frames(1);
    Screenshot m = shot_kept_as("ingame_menu");
    EXPECT_EQ(m.color(33, 53), kWhite);                  // the stats panel's frame
    EXPECT_EQ(m.color(40, 60), kBlack);                  // its inside
    EXPECT_GT(m.count(84, 188, 160, 260, kWhite), 100);  // ITEM, STAT
    EXPECT_GT(m.count(58, 198, 72, 212, kRed), 30);      // the soul by the first command
}

TEST_F(WorldScreenshotTest, TheSaveScreenShowsTheSummaryAndItsTwoChoices) {
    enter("room_area_0");
    game.frames(2);
    engine::rt().create<ui_save>(0, 0);
    game.frames(2);
    Screenshot s = shot_kept_as("save_screen");
    EXPECT_EQ(s.color(110, 120), kWhite);  // the panel's frame
    EXPECT_EQ(s.color(120, 130), kBlack);
    EXPECT_GT(s.count(170, 240, 240, 266, kWhite), 60);  // Save
    EXPECT_GT(s.count(350, 240, 440, 266, kWhite), 60);  // Return
    EXPECT_GT(s.count(144, 248, 158, 262, kRed), 30);    // the soul on Save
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
    Screenshot s = shot_kept_as("save_screen_failed");
    EXPECT_EQ(s.color(110, 120), kWhite);  // the panel's frame
    EXPECT_EQ(s.color(120, 130), kBlack);
    EXPECT_GT(s.count(140, 144, 500, 166, kWhite), 150);  // the summary line
    EXPECT_GT(s.count(170, 240, 300, 266, kWhite), 150);  // "Could not
    EXPECT_GT(s.count(290, 240, 420, 266, kWhite), 60);   // save.", past where "File saved." ends
    EXPECT_EQ(s.count(114, 124, 526, 286, kYellow), 0);
    EXPECT_EQ(s.count(114, 124, 526, 286, kRed), 0);
}

TEST_F(WorldScreenshotTest, TheEndingShowsTheLogoThenTheCreditsAndTheRestartHint) {
    enter("room_theend");
    game.frames(100);
    Screenshot logo_only = shot_kept_as("theend_100");
    EXPECT_GT(logo_only.count(130, 210, 510, 270, kWhite), 500);
    EXPECT_GT(logo_only.count(130, 210, 510, 270, kLogoEdge), 2000);
    EXPECT_GT(logo_only.count(200, 320, 440, 360, kWhite), 200);  // DEMO END
    EXPECT_EQ(logo_only.count(0, 40, 639, 120, kWhite), 0);       // no credits yet
    game.frames(300);
    Screenshot all = shot_kept_as("theend");
    EXPECT_GT(all.count(0, 55, 639, 130, kWhite), 300);                             // the credits
    EXPECT_GT(all.count(150, 400, 490, 420, gfx::make_color(128, 128, 128)), 100);  // F2 hint
}

}  // namespace
