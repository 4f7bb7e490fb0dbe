// Launch, as a player meets it: a whole new process from its start to its first presented frame,
// on offscreen GL (this machine's software renderer), beside the least GL program that shows a
// picture (bare_gl_present: a window, a GL 3.3 core context, one sprite, one present).
//
// The game is the real one as the scenario runner runs it: the same start-up, assets, driver and
// first rooms. It is told "frames 1" and "print room" three times; each answer comes as soon as
// its frame is presented (offscreen: its work handed to the renderer's threads, as the bare
// program's is), so the first marks the first presented frame, the time to the second is the logo
// room's first frame, and the time to the third the frame in which the game begins readying the
// GPU for what comes later. The two programs take turns, each run with the shader cache warm or,
// for "empty", pointed at a fresh folder. Reported: the median and the worst of each, and the
// ratio of the medians; and the most memory the bare program holds (to set beside the game's in
// whole_fight_bench).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;
constexpr int kRuns = 15;
constexpr const char* kGameScript =
    "frames 1\nprint room\nframes 1\nprint room\nframes 1\nprint room\n";

struct Launch {
    bool ok = false;
    double max_rss_mib = 0;
    std::vector<double> line_ms;  // when each line of output came, from the process's start
};

// Starts `program` in `work` with `input` on its standard input, and notes when each line of its
// output arrives.
Launch run_process(const std::string& program, const std::string& input, const fs::path& work,
                   const fs::path& cache) {
    int to_child[2], from_child[2];
    if (pipe(to_child) != 0 || pipe(from_child) != 0) return {};
    const auto start = clock_type::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(to_child[0], STDIN_FILENO);
        dup2(from_child[1], STDOUT_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);  // the game's console lines
        for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1]}) close(fd);
        if (!cache.empty()) setenv("MESA_SHADER_CACHE_DIR", cache.c_str(), 1);
        if (chdir(work.c_str()) != 0) std::_Exit(127);
        execl(program.c_str(), program.c_str(), "--video", "offscreen",
              static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(to_child[0]);
    close(from_child[1]);
    // The script is short enough for the pipe's buffer; a program that stops early just leaves it.
    const bool sent = input.empty() || write(to_child[1], input.data(), input.size()) ==
                                           static_cast<ssize_t>(input.size());
    close(to_child[1]);
    Launch result;
    char c = 0;
    while (read(from_child[0], &c, 1) == 1)
        if (c == '\n')
            result.line_ms.push_back(
                std::chrono::duration<double, std::milli>(clock_type::now() - start).count());
    close(from_child[0]);
    int status = 0;
    rusage usage{};
    result.ok = sent && child > 0 && wait4(child, &status, 0, &usage) == child &&
                WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.max_rss_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return result;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double worst(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// The programs are found beside this one, as the build lays them out.
std::string beside_me(const std::string& name) {
    return (fs::read_symlink("/proc/self/exe").parent_path() / name).string();
}

fs::path temp_folder(const char* stem) {
    std::string pattern = std::string("/tmp/") + stem + "-XXXXXX";
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

void BM_LaunchToFirstFrame(benchmark::State& state, bool empty_cache) {
    const fs::path work = temp_folder("wyrdfold-launch");
    fs::create_directory_symlink(fs::path(WYRDFOLD_SOURCE_DIR) / "locale", work / "locale");
    std::vector<double> game, bare, logo, warm_up, bare_rss;
    for (auto _ : state) {
        for (int run = 0; run < kRuns; ++run) {
            const fs::path cache = empty_cache ? temp_folder("wyrdfold-launch-cache") : fs::path();
            Launch b = run_process(beside_me("bare_gl_present"), "", work, cache);
            fs::remove_all(work / "GLOAMVEIL_WYRDFOLD_V2.");
            Launch g = run_process(beside_me("../wyrdfold-probe"), kGameScript, work, cache);
            if (!cache.empty()) fs::remove_all(cache);
            if (!b.ok || b.line_ms.size() != 1 || !g.ok || g.line_ms.size() != 3) {
                state.SkipWithError("a program did not start and present");
                fs::remove_all(work);
                return;
            }
            bare.push_back(b.line_ms[0]);
            bare_rss.push_back(b.max_rss_mib);
            game.push_back(g.line_ms[0]);
            logo.push_back(g.line_ms[1] - g.line_ms[0]);
            warm_up.push_back(g.line_ms[2] - g.line_ms[1]);
        }
    }
    fs::remove_all(work);
    state.counters["game_ms"] = median(game);
    state.counters["game_worst_ms"] = worst(game);
    state.counters["bare_gl_ms"] = median(bare);
    state.counters["bare_gl_worst_ms"] = worst(bare);
    state.counters["ratio"] = median(game) / median(bare);
    state.counters["bare_gl_max_rss_mib"] = median(bare_rss);
    state.counters["logo_first_frame_ms"] = median(logo);
    state.counters["logo_first_frame_worst_ms"] = worst(logo);
    state.counters["warm_up_frame_ms"] = median(warm_up);
    state.counters["warm_up_frame_worst_ms"] = worst(warm_up);
    std::printf(
        "%s cache: game %.1f ms, bare GL %.1f ms (medians of %d), ratio %.2f; logo's first frame %.1f ms, "
        "the next %.1f ms (worst %.1f)\n",
        empty_cache ? "empty" : "warm", median(game), median(bare), kRuns,
        median(game) / median(bare), median(logo), median(warm_up), worst(warm_up));
}

BENCHMARK_CAPTURE(BM_LaunchToFirstFrame, warm_cache, false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LaunchToFirstFrame, empty_cache, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
