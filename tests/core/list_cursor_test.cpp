// The menu list cursor: where each key leads in a column, a row and a grid, stopping or going
// round at the ends; the sounds of a move and a confirmation; and the heart's place.
#include "core/list_cursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/input.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "tests/support/game_harness.h"

namespace {

// Looks for the sound's number among the voices playing now, so a sound left from an earlier step
// counts too.
bool playing(const char* sound) {
    auto voices = engine::audio::playing_sounds();
    return std::count(voices.begin(), voices.end(), engine::sound_number(sound)) > 0;
}

// Keys are forced through state overrides instead of being typed, so a press holds until release()
// and no frame has to pass between a press and its check.
class ListCursorTest : public ::testing::Test {
protected:
    void SetUp() override { game.frames(1); }
    void TearDown() override { release(); }

    // Lets go of the earlier keys first, so a case sees just the inputs it lists.
    void press(std::initializer_list<int> inputs) {
        release();
        for (int input : inputs) Input_SetStateOverride(input, INPUT_STATE_PRESSED);
    }
    void release() {
        // Counts on the inputs from INPUT_UP to INPUT_MENU being consecutive numbers; one outside
        // that range would stay forced. Removing an override that is not set merely returns false.
        for (int input = INPUT_UP; input <= INPUT_MENU; ++input) Input_RemoveStateOverride(input);
    }

    GameHarness game;
};

TEST_F(ListCursorTest, EachKeyLeadsWhereTheListsShapeAllows) {
    const ListCursor column{};
    const ListCursor ring{.keys = ListCursor::LeftRight, .columns = 4, .wrap = true};
    // Down adds a row: from 1 it leads to 1 + 2 = 3, but from 3 it would reach 5, past the last
    // entry, so the cursor stays.
    const ListCursor grid{.keys = ListCursor::AllFour,
                          .columns = 2};  // five entries: rows 0 1 / 2 3 / 4
    // Going round stays within the column or row. Up from 0 leads to 4, the lowest entry of the
    // first column, but up from 1 leads to 3, since the second column has no third row. Entry 4 is
    // alone in its row, so right leads back to itself.
    const ListCursor round_grid{.keys = ListCursor::AllFour, .columns = 2, .wrap = true};
    struct Case {
        const char* what;
        // Refers to the cursors above, which have to outlive the table.
        const ListCursor& cursor;
        double count, at;
        std::initializer_list<int> keys;
        double to;
    } cases[] = {
        {"column down", column, 3, 1, {INPUT_DOWN}, 2},
        {"column stops at the bottom", column, 3, 2, {INPUT_DOWN}, 2},
        {"column stops at the top", column, 3, 0, {INPUT_UP}, 0},
        {"up wins over down", column, 3, 1, {INPUT_UP, INPUT_DOWN}, 0},
        {"a column ignores left and right", column, 3, 1, {INPUT_RIGHT}, 1},
        {"an empty list stays", column, 0, 0, {INPUT_DOWN}, 0},
        {"ring left from the first", ring, 4, 0, {INPUT_LEFT}, 3},
        {"ring right from the last", ring, 4, 3, {INPUT_RIGHT}, 0},
        {"a row ignores up and down", ring, 4, 2, {INPUT_UP}, 2},
        {"grid down by a row", grid, 5, 1, {INPUT_DOWN}, 3},
        {"grid down into a short row stops", grid, 5, 3, {INPUT_DOWN}, 3},
        {"grid right in a short row stops", grid, 5, 4, {INPUT_RIGHT}, 4},
        {"grid left on the first column stops", grid, 5, 2, {INPUT_LEFT}, 2},
        {"grid up then right from there", grid, 5, 2, {INPUT_UP, INPUT_RIGHT}, 1},
        {"grid up round to the column's lowest", round_grid, 5, 0, {INPUT_UP}, 4},
        {"grid up round, second column", round_grid, 5, 1, {INPUT_UP}, 3},
        {"grid down round to the column's top", round_grid, 5, 3, {INPUT_DOWN}, 1},
        {"grid right round in a short row", round_grid, 5, 4, {INPUT_RIGHT}, 4},
    };
    for (const Case& c : cases) {
        press(c.keys);
        // The position comes before the count here, the other way round than in the table; both
        // are doubles, so a swap would still compile.
        EXPECT_EQ(c.cursor.target(c.at, c.count), c.to) << c.what;
    }
}

// Each move sounds and stores once; a key that cannot move still counts as pressed, so a menu
// can let it hold back cancel and confirm.
TEST_F(ListCursorTest, MovesStoreAndSoundOncePerMove) {
    const ListCursor grid{.keys = ListCursor::AllFour, .columns = 2};
    std::vector<double> stored;
    auto store = [&](double to) { stored.push_back(to); };

    press({INPUT_DOWN, INPUT_RIGHT});
    // The vertical key goes first: 0 to 2, then right to 3. The result is the number of moves, not
    // the new position.
    EXPECT_EQ(grid.move(0, 4, store), 2);
    EXPECT_EQ(stored, (std::vector<double>{2, 3}));
    EXPECT_TRUE(playing("snd_menu_switch"));

    // The sound of the first move could still be playing and would spoil the check for silence
    // below.
    engine::audio::stop_all();
    stored.clear();
    press({INPUT_UP});
    const ListCursor column{};
    EXPECT_EQ(column.move(0, 3, store), 0);
    EXPECT_TRUE(stored.empty());
    EXPECT_FALSE(playing("snd_menu_switch"));
    EXPECT_TRUE(column.pressed());
    // Left is not among a column's keys, so it does not count as pressed.
    press({INPUT_LEFT});
    EXPECT_FALSE(column.pressed());
}

TEST_F(ListCursorTest, ConfirmSoundsAndHandsBackItsVoiceCancelIsSilent) {
    const ListCursor list{};
    int voice = -1;
    press({INPUT_CANCEL});
    EXPECT_TRUE(ListCursor::cancelled());
    EXPECT_FALSE(list.confirmed(&voice));
    EXPECT_FALSE(playing("snd_menu_confirm"));

    press({INPUT_CONFIRM});
    EXPECT_TRUE(list.confirmed(&voice));
    EXPECT_TRUE(playing("snd_menu_confirm"));
    // Silence after stopping this one voice proves that it was the voice of the confirmation.
    engine::audio::stop_sound(voice);
    EXPECT_FALSE(playing("snd_menu_confirm"));

    const ListCursor silent{.switch_sound = nullptr, .confirm_sound = nullptr};
    // Confirming works without a sound, and the old voice number is overwritten with -1.
    EXPECT_TRUE(silent.confirmed(&voice));
    EXPECT_EQ(voice, -1);
}

TEST_F(ListCursorTest, TheHeartStandsOnTheEntrysRowAndColumn) {
    const ListCursor grid{.keys = ListCursor::AllFour, .columns = 2, .x = 72, .y = 286};
    // With two columns, entry 3 is in row 1 and column 1, one default gap of 256 across and 32
    // down.
    const ListCursor::Point third = grid.place(3);
    EXPECT_EQ(third.x, 72 + 256);
    EXPECT_EQ(third.y, 286 + 32);
    const ListCursor menu{.x = 65, .y = 205, .row_gap = 36};
    // A single column puts entry 2 in row 2, so it stands 2 * 36 = 72 lower.
    EXPECT_EQ(menu.place(2).y, 205 + 72);
}

}  // namespace
