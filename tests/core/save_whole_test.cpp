// A save is all or nothing: the static, dynamic and info files always come from one save.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "core/flag.h"
#include "core/player.h"
#include "engine/data/files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/game_harness.h"

namespace {

class SaveWhole : public ::testing::Test {
protected:
    void SetUp() override { game.frames(1); }
    GameHarness game;
};

// One number marks a save in all three of its files: the LV (copied into the summary) and the
// coins.
void mark(double generation) {
    Player_SetLv(generation);
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN, generation);
}

struct Loaded {
    bool found = false;
    double lv = 0, summary_lv = 0, coins = 0;
};

Loaded load_save() {
    for (int type : {FLAG_TYPE_STATIC, FLAG_TYPE_DYNAMIC, FLAG_TYPE_INFO}) Flag_Clear(type);
    Loaded l;
    l.found = Player_Load(0);
    l.lv = Player_GetLv();
    l.summary_lv = Flag_Get(FLAG_TYPE_INFO, FLAG_INFO_LV, -1).number();
    l.coins = Flag_Get(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN, -1).number();
    return l;
}

// Standard error caught in a pipe, which no file-size limit reaches (a capture file would be).
class StderrPipe {
public:
    StderrPipe() {
        EXPECT_EQ(::pipe(fds_), 0);
        std::fflush(stderr);
        saved_ = ::dup(2);
        ::dup2(fds_[1], 2);
    }
    std::string text() {
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        ::close(fds_[1]);
        std::string out;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fds_[0], buffer, sizeof buffer)) > 0;)
            out.append(buffer, static_cast<size_t>(n));
        ::close(fds_[0]);
        return out;
    }

private:
    int fds_[2] = {-1, -1}, saved_ = -1;
};

}  // namespace

TEST_F(SaveWhole, AStaticFileThatCannotBeWrittenLeavesTheWholeOldSaveAndAnswersNo) {
    mark(5);
    ASSERT_TRUE(Player_Save(0));
    mark(6);
    Player_SetName(std::string(4000, 'n'));  // only the static file outgrows the limit
    {
        FileSizeLimit limit(1000);
        EXPECT_FALSE(Player_Save(0));
    }
    Loaded l = load_save();
    EXPECT_TRUE(l.found);
    EXPECT_EQ(l.lv, 5);
    EXPECT_EQ(l.summary_lv, 5);
    EXPECT_EQ(l.coins, 5);
}

// As under "ulimit -f 0": every save fails with a console line instead of the game being
// killed, the game goes on, and once the limit is lifted it saves again.
TEST_F(SaveWhole, UnderAFileSizeLimitOfNothingSavesFailWithAWordAndTheGameGoesOn) {
    mark(1);
    {
        FileSizeLimit nothing(0);
        StderrPipe caught;
        EXPECT_FALSE(Player_Save(0));
        EXPECT_FALSE(Flag_Save(FLAG_TYPE_DYNAMIC));  // as the shop and game over save
        std::string console = caught.text();
        EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 2) << console;
        EXPECT_NE(console.find("was not saved"), std::string::npos) << console;
        EXPECT_NE(console.find("could not be saved"), std::string::npos) << console;
        game.frames(60);
    }
    EXPECT_FALSE(load_save().found);
    mark(2);
    game.frames(1);
    ASSERT_TRUE(Player_Save(0));
    Loaded l = load_save();
    EXPECT_TRUE(l.found);
    EXPECT_EQ(l.summary_lv, 2);
    EXPECT_EQ(l.coins, 2);
}

TEST_F(SaveWhole, ACrashBetweenTheFoldersRenamesIsPutRightAtTheNextLaunch) {
    mark(7);
    ASSERT_TRUE(Player_Save(0));
    std::string folder = std::string(FLAG_SAVE_FOLDER) + "0";
    std::filesystem::rename(folder, folder + ".old");  // as a kill after the old save stepped aside
    game.relaunch();
    game.frames(1);
    EXPECT_TRUE(engine::file_exists(Flag_GetSavePath(FLAG_TYPE_INFO)));  // the title sees the save
    Loaded l = load_save();
    EXPECT_TRUE(l.found);
    EXPECT_EQ(l.summary_lv, 7);
}

// A process saving over and over is killed at random moments; whatever it left must load
// as one whole save, no older than the last save it finished.
TEST_F(SaveWhole, ASaveKilledAtAnyMomentLoadsAsOneWholeSave) {
    std::mt19937 random(20261229);
    int killed_mid_save = 0;
    double on_disk = 0;  // the generation a finished save left, 0 for none
    for (int run = 1; run <= 300; ++run) {
        if (random() % 4 == 0) {  // now and then a first save, into no folder at all
            std::filesystem::remove_all(FLAG_SAVE_FOLDER);
            on_disk = 0;
        }
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        double base = run * 1000.0;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            for (int g = 1; g < 1000; ++g) {
                mark(base + g);
                if (!Player_Save(0)) ::_exit(3);
                if (::write(report[1], &g, sizeof g) != sizeof g) ::_exit(4);
            }
            ::_exit(0);
        }
        ::close(report[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "run " << run << ": the saving process stopped by itself";
        int finished = 0, g = 0;
        while (::read(report[0], &g, sizeof g) == sizeof g) finished = g;
        ::close(report[0]);

        // A kill inside a save leaves the new folder or the old one beside the slot's.
        std::string slot = std::string(FLAG_SAVE_FOLDER) + "0";
        bool inside =
            std::filesystem::exists(slot + ".new") || std::filesystem::exists(slot + ".old");
        Loaded l = load_save();
        double floor = finished > 0 ? base + finished : on_disk;
        double next = finished > 0 ? base + finished + 1 : base + 1;
        if (!l.found) {
            EXPECT_EQ(floor, 0) << "run " << run << ": a finished save is gone";
            killed_mid_save += inside;
            continue;
        }
        EXPECT_EQ(l.summary_lv, l.lv) << "run " << run;
        EXPECT_EQ(l.coins, l.lv) << "run " << run;
        EXPECT_TRUE(l.lv == floor || l.lv == next)
            << "run " << run << ": loaded " << l.lv << ", finished " << floor;
        killed_mid_save += inside || l.lv == next;
        on_disk = l.lv;
    }
    // The kills must land inside saves, not only between them, or the test shows nothing.
    EXPECT_GT(killed_mid_save, 0);
}
