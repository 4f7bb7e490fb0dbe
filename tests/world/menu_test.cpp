// The title menu: the naming grid's cursor, the six-letter limit, the special
// names, Reset, Settings and the way back from it, and the new game's start.
#include "world/menu.h"

#include "battle/battle_defs.h"
#include "battle/encounter.h"
#include "core/camera.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/player.h"
#include "engine/runtime/random.h"
#include "tests/world/world_fixture.h"

namespace {

// The helpers place the cursor by writing the menu's fields and then press real keys, so each test
// starts from a known cell but still runs the menu's own key handling.
class MenuTest : public WorldTest {
protected:
    // The title is entered before the menu is looked up. A test that enters the room again has to
    // look it up again too, as the Reset test does, because this pointer belongs to the earlier
    // visit.
    void SetUp() override {
        WorldTest::SetUp();
        enter("room_title");
        title = first<menu>();
    }
    // Works from a title without a saved summary, where Z opens naming. A failed ASSERT here
    // leaves only this helper, and the calling test runs on.
    void naming() {
        press(kZ);
        ASSERT_EQ(title->_menu, MENU_PAGE_NAMING);
    }
    // Letters count from 0: A to Z are 0 to 25, a to z are 26 to 51.
    void at_letter(double letter) {
        title->_choice_naming = 0;
        title->_choice_naming_letter = letter;
    }
    // The commands are 0 Quit, 1 Backspace and 2 Done.
    void at_command(double command) {
        title->_choice_naming = 1;
        title->_choice_naming_command = command;
    }
    // Takes letters only, since nothing else has a cell: 'K' gives 10, 'i' gives 26 + 8 = 34.
    void type(const char* letters) {
        for (const char* c = letters; *c; ++c) {
            at_letter(*c >= 'a' ? 26 + (*c - 'a') : *c - 'A');
            press(kZ);
        }
    }
    void done() {
        at_command(2);
        press(kZ);
    }
    menu* title = nullptr;
};

TEST_F(MenuTest, TheNamingCursorJumpsBetweenTheCasesAndTheCommands) {
    naming();
    // The numbers follow rows of seven, with each case starting a new row. The capitals' last row,
    // V to Z, fills columns 0 to 4, so going up from f (31, column 5) skips it and lands on T (19,
    // also column 5). Done goes up to t for the same reason.
    const struct {
        bool from_command;
        double from;
        int key;
        bool to_command;
        double to;
    } moves[] = {
        {false, 31, kUp, false, 19},     // f to T
        {false, 20, kDown, false, 32},   // U to g
        {false, 25, kRight, false, 26},  // Z to a
        {false, 51, kRight, false, 51},  // z stays
        {false, 0, kLeft, false, 0},     // A stays
        {false, 3, kUp, true, 1},        // D to Backspace
        {false, 47, kDown, true, 0},     // v to Quit
        {true, 2, kUp, false, 45},       // Done to t
        {true, 2, kDown, false, 5},      // Done to F
        {true, 0, kLeft, true, 0},       // Quit stays
    };
    for (const auto& m : moves) {
        if (m.from_command)
            at_command(m.from);
        else
            at_letter(m.from);
        press(m.key);
        EXPECT_EQ(title->_choice_naming, m.to_command ? 1 : 0) << m.from << " key " << m.key;
        // Only the cursor field of the side landed on is compared; the other may still hold a
        // value from an earlier row.
        EXPECT_EQ(m.to_command ? title->_choice_naming_command : title->_choice_naming_letter, m.to)
            << m.from << " key " << m.key;
    }
}

TEST_F(MenuTest, NamesStopAtSixLettersAndAnEmptyNameIsNotDone) {
    naming();
    done();
    EXPECT_EQ(title->_menu, MENU_PAGE_NAMING);
    // The seventh letter, g, is dropped and the first six stay.
    type("Abcdefg");
    EXPECT_EQ(title->_naming_name, "Abcdef");
    // X deletes a letter while the cursor is still on the grid; the Backspace command below does
    // the same.
    press(kX);
    EXPECT_EQ(title->_naming_name, "Abcde");
    at_command(1);
    press(kZ);
    EXPECT_EQ(title->_naming_name, "Abcd");
}

TEST_F(MenuTest, SpecialNamesInAnyCaseGiveTheirTitleAndMayGreyOutYes) {
    // A name is judged whole: "nemrai" is refused although "Nemra", one letter shorter, is
    // accepted.
    const struct {
        const char* name;
        bool valid;
    } names[] = {{"Rell", false},   {"RELL", false}, {"rell", false}, {"Nemra", true},
                 {"nemrai", false}, {"core", true},  {"Vixt", true},  {"Kiri", true}};
    for (const auto& n : names) EXPECT_EQ(Menu_JudgeName(n.name).valid, n.valid) << n.name;
    EXPECT_EQ(Menu_JudgeName("CORE").title, "Hey you are fighting me right?");
    EXPECT_EQ(Menu_JudgeName("Kiri").title, "Is this name correct?");

    naming();
    type("RELL");
    done();
    ASSERT_EQ(title->_menu, MENU_PAGE_CONFIRM);
    EXPECT_EQ(title->_confirm_valid, 0);
    press(kRight);
    EXPECT_EQ(title->_choice_confirm, 0);  // Yes cannot be chosen
    press(kZ);                             // No: back to naming, the name kept
    EXPECT_EQ(title->_menu, MENU_PAGE_NAMING);
    EXPECT_EQ(title->_naming_name, "RELL");
}

TEST_F(MenuTest, YesFadesToWhiteAndStartsANewGameWithTheNameAndTheCoinsKept) {
    // The coins are saved as well as set, while the gold is only set. The new game must bring the
    // gold to 0 and leave the 40 coins.
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN, 40);
    Flag_Save(FLAG_TYPE_DYNAMIC);
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_GOLD, 99);
    naming();
    type("Kiri");
    done();
    press(kRight);
    press(kZ);
    EXPECT_EQ(title->_menu, MENU_PAGE_STARTING);
    EXPECT_EQ(the_fader()->color, 0xFFFFFF);
    // The press accounts for the other 2 frames. Halfway through the 300-frame fade the alpha is
    // 0.5.
    game.frames(148);  // 150 frames since Yes
    EXPECT_NEAR(the_fader()->alpha, 0.5, 0.01);
    // This makes 299 frames, so the title must still be the current room.
    game.frames(149);
    EXPECT_EQ(engine::rt().room(), room("room_title"));
    game.frames(2);  // the end of frame 300 after Yes
    EXPECT_EQ(engine::rt().room(), room("room_area_0"));
    EXPECT_EQ(Player_GetName(), "Kiri");
    EXPECT_EQ(Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_GOLD).number(), 0);
    EXPECT_EQ(Flag_Get(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN).number(), 40);
    EXPECT_EQ(the_fader()->color, 0);
    game.frames(21);
    EXPECT_EQ(the_fader()->alpha, 0);
}

TEST_F(MenuTest, ResetKeepsTheSavedNameAndWithoutOneAsksForANewName) {
    Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_NAME, "Kiri");
    Flag_Save(FLAG_TYPE_INFO);
    enter("room_title");
    title = first<menu>();
    ASSERT_EQ(title->_mode, 1);
    press(kRight);
    press(kZ);
    EXPECT_EQ(title->_menu, MENU_PAGE_CONFIRM);
    EXPECT_EQ(title->_naming_name, "Kiri");
    EXPECT_EQ(title->_confirm_valid, 1);
    press(kZ);  // No goes back to the title in this mode
    EXPECT_EQ(title->_menu, MENU_PAGE_TITLE);

    // Now a summary exists but holds no name. Without the clear, "Kiri" would still be set and
    // Reset would go to the confirm page again.
    Flag_Clear(FLAG_TYPE_INFO);
    Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_LV, 3);
    Flag_Save(FLAG_TYPE_INFO);
    enter("room_title");
    title = first<menu>();
    press(kRight);
    press(kZ);
    EXPECT_EQ(title->_menu, MENU_PAGE_NAMING);
    EXPECT_EQ(title->_naming_name, "");
}

TEST_F(MenuTest, SettingsHasNothingToSetAndCancelGoesBack) {
    press(kDown);
    press(kZ);
    // The room change is checked one frame after the key press, here and after the cancel.
    game.frames(1);
    EXPECT_EQ(engine::rt().room(), room("room_settings"));
    press(kX);
    game.frames(1);
    EXPECT_EQ(engine::rt().room(), room("room_title"));
}

TEST_F(MenuTest, InEnglishEveryVisitRewritesTheTwoEncounterTexts) {
    // Pinning the hour keeps the expected text independent of when the test runs.
    engine::set_fixed_hour(0);
    global().language = LANGUAGE_ENGLISH;
    // SetUp's visit came before the language was set, so it takes a second one to write the
    // English texts.
    enter("room_title");
    EXPECT_NE(Encounter_GetMenuDialog(ENCOUNTER_KING_AND_SKELETON).find("You hear 0 times"),
              std::string::npos);
    EXPECT_EQ(Encounter_GetMenuDialog(ENCOUNTER_CREATOR),
              "{font 0}* You encountered the creator!&{sleep 30}...maybe?");
    // The pinned hour would outlast this test. The checks above are EXPECTs, which do not return
    // on failure, so this line is still reached.
    engine::set_fixed_hour(-1);
}

}  // namespace
