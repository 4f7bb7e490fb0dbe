// The fuzz target's checks over its committed corpus, so they hold in every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/fuzz/typer_checks.h"

namespace {
// Holds the first complaint about the current entry, so knock-on failures don't hide the cause.
std::string g_failure;
void note_failure(const char* why) {
    if (g_failure.empty()) g_failure = why;
}
}  // namespace

TEST(TyperFuzzCorpus, EveryEntryPassesTheChecks) {
    auto corpus = std::filesystem::path(WYRDFOLD_SOURCE_DIR) / "tests" / "fuzz" / "corpus";
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // note_failure writes only into an empty string, so without this one bad entry would be
        // blamed on all that follow.
        g_failure.clear();
        TyperChecks_Run(bytes.str(), note_failure);
        EXPECT_EQ(g_failure, "") << entry.path().filename();
        ++entries;
    }
    // An empty folder would skip the loop and otherwise pass.
    EXPECT_GT(entries, 0);
}
