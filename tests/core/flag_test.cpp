/*
 * Exercises the flag store as a keyed map per flag type, held in memory and saved as one line of
 * text in a file per type. The tests set values, save, then change memory or relaunch the game,
 * and load again to see which side wins. Raw text from `Flag_GetRaw` serves as the snapshot for
 * whole-type comparisons. Failing loads and saves are checked twice over: the call must return
 * false, and the earlier contents must still be there.
 */
#include "core/flag.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/player.h"
#include "engine/data/files.h"
#include "tests/support/game_harness.h"

namespace {

class FlagTest : public ::testing::Test {
protected:
    // Runs one frame before each test body; tests that relaunch the game repeat this step
    // themselves before loading.
    void SetUp() override { game.frames(1); }
    GameHarness game;
};

// Parent folders come first because an output stream does not create them. The temporary stream
// closes at the end of its statement, so the text is written out before a following `Flag_Load`.
void write_file(const std::string& path, const std::string& text) {
    engine::create_directories(std::filesystem::path(path).parent_path().string());
    std::ofstream(path) << text;
}

}  // namespace

TEST_F(FlagTest, ReadingNeverMakesATypeAndClearingNeedsOne) {
    EXPECT_EQ(Flag_Get(42, 1, "d"), engine::Value("d"));
    // False here shows that the read above returned its default without making type 42.
    EXPECT_FALSE(Flag_Clear(42));
    Flag_Set(42, 1, 5);
    EXPECT_TRUE(Flag_Clear(42));
    EXPECT_EQ(Flag_Get(42, 1, 0), engine::Value(0));
    EXPECT_EQ(Flag_GetRaw(43), "{}");  // serialising makes the type
    EXPECT_TRUE(Flag_Clear(43));
}

TEST_F(FlagTest, SavePaths) {
    EXPECT_EQ(Flag_GetSavePath(FLAG_TYPE_STATIC), "./GLOAMVEIL_WYRDFOLD_V2./flag/0/static");
    EXPECT_EQ(Flag_GetSavePath(FLAG_TYPE_DYNAMIC), "./GLOAMVEIL_WYRDFOLD_V2./flag/0/dynamic");
    EXPECT_EQ(Flag_GetSavePath(FLAG_TYPE_INFO), "./GLOAMVEIL_WYRDFOLD_V2./flag/0/info");
    EXPECT_EQ(Flag_GetSavePath(FLAG_TYPE_TEMP), "");
    EXPECT_EQ(Flag_GetSavePath(FLAG_TYPE_SETTINGS), "./GLOAMVEIL_WYRDFOLD_V2./flag/settings");
    EXPECT_EQ(Flag_GetSavePath(FLAG_TYPE_DEMO), "./GLOAMVEIL_WYRDFOLD_V2./flag/demo/0");
    Flag_SetSaveSlot(3);
    EXPECT_EQ(Flag_GetSavePath(FLAG_TYPE_STATIC), "./GLOAMVEIL_WYRDFOLD_V2./flag/3/static");
    EXPECT_TRUE(Flag_Save(FLAG_TYPE_TEMP));  // a type without a file: nothing to do
    // Neither asking for paths nor saving a type with an empty path may create the save folder.
    EXPECT_FALSE(engine::directory_exists("./GLOAMVEIL_WYRDFOLD_V2."));
}

TEST_F(FlagTest, SaveThenLoadInANewLaunchGivesTheSameMap) {
    // Quotes, a backslash, a line break and non-ASCII text would each damage a one-line quoted
    // format if written carelessly.
    Player_SetName("A \"name\" with 名字 \\ and\nbreak");
    Flag_Set(FLAG_TYPE_STATIC, 12, 0.1);
    Flag_Set(FLAG_TYPE_STATIC, 13, 1e300);
    ASSERT_TRUE(Player_Save(0));
    std::string saved = Flag_GetRaw(FLAG_TYPE_STATIC);
    auto lines = engine::read_lines(Flag_GetSavePath(FLAG_TYPE_STATIC));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 1u);  // one line, whatever the name holds

    game.relaunch();
    game.frames(1);
    // The relaunched game must differ from the snapshot, or the equality after the load would
    // prove nothing.
    EXPECT_NE(Flag_GetRaw(FLAG_TYPE_STATIC), saved);
    ASSERT_TRUE(Player_Load(0));
    EXPECT_EQ(Flag_GetRaw(FLAG_TYPE_STATIC), saved);
    EXPECT_EQ(Flag_Get(FLAG_TYPE_STATIC, 12, 0).number(), 0.1);
    EXPECT_EQ(Player_GetName(), "A \"name\" with 名字 \\ and\nbreak");
    // The two defaults differ, so the comparison also fails when both names are missing.
    EXPECT_EQ(Flag_Get(FLAG_TYPE_INFO, FLAG_INFO_NAME, 0),
              Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_NAME, 1));
    EXPECT_EQ(Flag_Get(FLAG_TYPE_INFO, FLAG_INFO_LV, 0), engine::Value(19));
}

TEST_F(FlagTest, LoadWithoutAFileChangesNothing) {
    std::string before = Flag_GetRaw(FLAG_TYPE_STATIC);
    EXPECT_FALSE(Player_Load(0));
    EXPECT_EQ(Flag_GetRaw(FLAG_TYPE_STATIC), before);
}

TEST_F(FlagTest, ABrokenSaveFileIsRefusedAndTheTypeKept) {
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN, 40);
    std::string before = Flag_GetRaw(FLAG_TYPE_DYNAMIC);
    // The last text begins with a complete map, so a reader that stopped there would replace 40
    // with 1.
    for (const char* broken : {"{0:40", "not a map", "", "{0:\"unterminated}", "{0:1}{1:2}"}) {
        write_file(Flag_GetSavePath(FLAG_TYPE_DYNAMIC), broken);
        EXPECT_FALSE(Flag_Load(FLAG_TYPE_DYNAMIC)) << broken;
        EXPECT_EQ(Flag_GetRaw(FLAG_TYPE_DYNAMIC), before) << broken;
    }
}

TEST_F(FlagTest, LoadReplacesTheTypeWhole) {
    Flag_Set(FLAG_TYPE_DYNAMIC, 0, 40);
    ASSERT_TRUE(Flag_Save(FLAG_TYPE_DYNAMIC));
    Flag_Set(FLAG_TYPE_DYNAMIC, 5, 2);  // written after the save: gone after the load
    ASSERT_TRUE(Flag_Load(FLAG_TYPE_DYNAMIC));
    EXPECT_EQ(Flag_Get(FLAG_TYPE_DYNAMIC, 0, 0), engine::Value(40));
    EXPECT_EQ(Flag_Get(FLAG_TYPE_DYNAMIC, 5, "gone"), engine::Value("gone"));
}

TEST_F(FlagTest, AFailedWriteIsReportedAndTheOldFileKept) {
    Flag_Set(FLAG_TYPE_DYNAMIC, 0, 1);
    ASSERT_TRUE(Flag_Save(FLAG_TYPE_DYNAMIC));
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directories(Flag_GetSavePath(FLAG_TYPE_DYNAMIC) + ".tmp");
    // Memory now holds 2 while the file holds 1, so the last check can tell a kept file from a
    // rewritten one.
    Flag_Set(FLAG_TYPE_DYNAMIC, 0, 2);
    EXPECT_FALSE(Flag_Save(FLAG_TYPE_DYNAMIC));
    EXPECT_EQ(engine::read_lines(Flag_GetSavePath(FLAG_TYPE_DYNAMIC))->front(), "{0:1}");
}

// A name of 10 MiB loads whole and goes back to disk unchanged; a file larger than any save
// is refused before it is read, and the type keeps what it held.
TEST_F(FlagTest, ALongNameLoadsWholeAndAFileLargerThanAnySaveIsRefused) {
    // 10 << 20 is 10,485,760 characters.
    const std::string name(10 << 20, 'n');
    Player_SetName(name);
    ASSERT_TRUE(Player_Save(0));
    const std::string on_disk = *engine::read_text_file(Flag_GetSavePath(FLAG_TYPE_STATIC));
    game.relaunch();
    game.frames(1);
    ASSERT_TRUE(Player_Load(0));
    EXPECT_EQ(Player_GetName(), name);
    EXPECT_EQ(Player_GetShownName(), std::string(PLAYER_NAME_SHOWN, 'n'));
    // Saving again from the loaded state makes the file comparison cover both reading and writing.
    ASSERT_TRUE(Player_Save(0));
    EXPECT_EQ(*engine::read_text_file(Flag_GetSavePath(FLAG_TYPE_STATIC)), on_disk);

    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN, 40);
    // The map is well formed, so its size of just over 65 MiB is what gets it refused, not its
    // syntax.
    write_file(Flag_GetSavePath(FLAG_TYPE_DYNAMIC), "{0:\"" + std::string(65 << 20, 'c') + "\"}");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Flag_Load(FLAG_TYPE_DYNAMIC));
    std::string console = testing::internal::GetCapturedStderr();
    EXPECT_NE(console.find("more than any save"), std::string::npos) << console;
    EXPECT_EQ(Flag_Get(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN, 0), engine::Value(40));
}
