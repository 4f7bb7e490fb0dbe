/*
 * Checks replacing a whole folder of files at once, and tidying up after a replacement that was
 * cut short. New files are gathered in a sibling folder ending in .new, the old folder steps aside
 * as .old, and the new one takes its name. The tests look for those siblings by name and read the
 * files back. Each test has a scratch root of its own, emptied before and after.
 */
#include "engine/data/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class FolderReplace : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folders.
        root = fs::temp_directory_path() / ("wyrd-files-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        slot = (root / "0").string();
    }
    void TearDown() override { fs::remove_all(root); }

    static void put(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << text;
    }
    static std::string read(const std::string& path) {
        return engine::read_text_file(path).value_or("<none>");
    }

    fs::path root;
    std::string slot;
};

TEST_F(FolderReplace, TheFolderHoldsExactlyTheNewFilesAndNoLeftovers) {
    put(slot + "/a", "old a");
    put(slot + "/stale", "x");
    // The trailing slash is deliberate: the siblings must still be named after the folder, as
    // 0.new and not 0/.new.
    ASSERT_TRUE(engine::replace_folder_atomic(slot + "/", {{"a", "new a"}, {"b", "new b"}}));
    EXPECT_EQ(read(slot + "/a"), "new a");
    EXPECT_EQ(read(slot + "/b"), "new b");
    EXPECT_FALSE(fs::exists(slot + "/stale"));
    EXPECT_FALSE(fs::exists(slot + ".new"));
    EXPECT_FALSE(fs::exists(slot + ".old"));
    // A first replacement, with no folder yet, makes it and its parents.
    ASSERT_TRUE(engine::replace_folder_atomic((root / "deep/1").string(), {{"a", "1"}}));
    EXPECT_EQ(read((root / "deep/1/a").string()), "1");
}

TEST_F(FolderReplace, AFailedWriteLeavesTheOldFolderWhole) {
    put(slot + "/a", "old a");
    put(slot + "/b", "old b");
    std::string why;
    EXPECT_FALSE(
        engine::replace_folder_atomic(slot, {{"a", "new a"}, {"missing/b", "new b"}}, &why));
    EXPECT_NE(why, "");
    EXPECT_EQ(read(slot + "/a"), "old a");
    EXPECT_EQ(read(slot + "/b"), "old b");
    EXPECT_FALSE(fs::exists(slot + ".new"));
}

// Each state a crash can leave between the steps of a replacement, and what recovery makes of it.
TEST_F(FolderReplace, RecoveryLeavesOneWholeFolderAfterACrashAtAnyStep) {
    struct Case {
        const char* moment;
        bool folder, fresh, old;
        const char* expected;  // the file's content afterwards, "<none>" for no folder
    };
    // The folder is kept whenever it is there, and .old is brought back only when it is not. A
    // .new folder is thrown away in each case, since it may be half written.
    const Case cases[] = {
        {"while writing the new folder", true, true, false, "current"},
        {"first save, before its rename", false, true, false, "<none>"},
        {"after the old folder stepped aside", false, true, true, "old"},
        {"after the new folder took its name", true, false, true, "current"},
        {"nothing interrupted", true, false, false, "current"},
    };
    for (const Case& c : cases) {
        fs::remove_all(root);
        if (c.folder) put(slot + "/f", "current");
        // No case expects "half", so content from an unfinished folder would fail whichever case
        // it turned up in.
        if (c.fresh) put(slot + ".new/f", "half");
        if (c.old) put(slot + ".old/f", "old");
        engine::recover_folder(slot);
        EXPECT_EQ(read(slot + "/f"), c.expected) << c.moment;
        EXPECT_FALSE(fs::exists(slot + ".new")) << c.moment;
        EXPECT_FALSE(fs::exists(slot + ".old")) << c.moment;
    }
}

}  // namespace
