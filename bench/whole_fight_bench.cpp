// The whole king fight drawn, as a player meets it: the scenario runner plays
// tests/scenarios/king_fight_whole.probe on offscreen GL (this machine's software renderer with
// its default threads), from the logo and the title through the rooms, the king's walk-in, every
// turn with the fight's state as it comes, the finale and the ending. A run counts only when it
// prints exactly what the scenario expects; one that does not is played again, at most twice, and
// counted in `runs_gone_otherwise` (drawn on this machine the fight now and then goes otherwise
// than headless, where it never does).
//
// Every presented frame is timed from the previous present to its own, the GPU's work waited
// for: the logic, the drawing and the present, as a player waits for them. Frames are grouped by
// the turn object alive when they are presented (`turn_0` the opening ... `turn_24` the finale),
// by "menus" for the battle's frames between turns, and by the room before and after the fight.
// Each group reports its frames, its mean, its worst frame (the worst of all runs) and the frames
// over the 16.7 ms budget (summed over all runs).
//
// Memory: the most the process holds resident (sampled once a second of frames) while the battle
// runs, `battle_rss_mib`, to set beside the bare GL program's in launch_bench.
//
// The shader cache: "empty" gives every run a fresh MESA_SHADER_CACHE_DIR; "warm" reuses a
// folder a whole fight has filled. The driver reads its cache folder once a process, so every
// run is a process of its own.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_turn.h"
#include "engine/gfx/frame.h"
#include "engine/runtime/object_type.h"
#include "engine/runtime/runtime.h"
#include "probe/probe.h"

namespace {

namespace fs = std::filesystem;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr int kRuns = 2;
const fs::path kScenario = fs::path(WYRDFOLD_SOURCE_DIR) / "tests/scenarios/king_fight_whole";

bool rt_in_battle() {
    const engine::RoomDef* room = engine::rt().room_def();
    return room && room->name == "room_battle";
}

std::string frame_group() {
    engine::Runtime& rt = engine::rt();
    const engine::RoomDef* room = rt.room_def();
    std::string room_name = room && !room->name.empty() ? room->name : "no_room";
    if (room_name != "room_battle") return room_name;
    engine::Instance* turn = rt.first(battle_turn::type_number());
    if (!turn) return "menus";
    const engine::ObjectType* type = engine::ObjectRegistry::get().find(turn->object_index());
    return type && !type->name.empty() ? type->name : "turn";
}

double resident_mib() {
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One play-through in this (forked) process, in a fresh working folder; each frame's group and
// time go to `frames.txt` there. The exit code tells whether the run printed what it should.
[[noreturn]] void play_in_child(const fs::path& work, const fs::path& cache) {
    setenv("MESA_SHADER_CACHE_DIR", cache.c_str(), 1);
    fs::create_directory_symlink(fs::path(WYRDFOLD_SOURCE_DIR) / "locale", work / "locale");
    fs::current_path(work);
    std::ofstream frames(work / "frames.txt");
    using clock = std::chrono::steady_clock;
    clock::time_point last{};
    long presented = 0;
    double battle_rss = 0;
    engine::gfx::set_frame_presented_hook([&] {
        engine::gfx::finish_gpu_work();
        const clock::time_point now = clock::now();
        if (last != clock::time_point{}) {
            const std::string group = frame_group();
            frames << group << ' ' << std::chrono::duration<double, std::milli>(now - last).count()
                   << '\n';
            if (++presented % 60 == 0 && rt_in_battle())
                battle_rss = std::max(battle_rss, resident_mib());
        }
        last = now;
    });
    probe::Options options;
    options.video = "offscreen";
    std::ifstream script(kScenario.string() + ".probe");
    std::ostringstream out, err;
    const int rc = probe::run(options, script, out, err);
    engine::gfx::set_frame_presented_hook({});
    frames << "rss " << battle_rss << '\n';
    frames.close();
    const bool as_expected = rc == 0 && out.str() == read_file(kScenario.string() + ".expected");
    if (!as_expected)
        std::fprintf(stderr, "the scenario went otherwise (exit %d): %s\n", rc, err.str().c_str());
    std::_Exit(as_expected ? 0 : 1);
}

struct Group {
    int frames = 0, over_budget = 0;
    double total_ms = 0, worst_ms = 0;
};

// A frame over budget: its group, its place in the group and in the whole run (both from 0).
struct OverBudget {
    std::string group;
    int in_group, in_run, run;
    double ms;
};

struct Runs {
    std::map<std::string, Group> groups;
    std::vector<std::string> order;  // groups as the fight first meets them
    std::vector<OverBudget> over;
    double battle_rss_mib = 0;
    int runs = 0;

    void start_run() {
        ++runs;
        frames_in_run_ = 0;
        frames_in_group_.clear();
    }

    void add(const std::string& group, double ms) {
        if (!groups.count(group)) order.push_back(group);
        Group& g = groups[group];
        ++g.frames;
        g.total_ms += ms;
        g.worst_ms = std::max(g.worst_ms, ms);
        const int in_group = frames_in_group_[group]++;
        if (ms > kBudgetMs) {
            ++g.over_budget;
            over.push_back({group, in_group, frames_in_run_, runs, ms});
        }
        ++frames_in_run_;
    }

private:
    int frames_in_run_ = 0;
    std::map<std::string, int> frames_in_group_;
};

int g_gone_otherwise = 0;

// False when the run could not be made or did not play the fight as the scenario does.
bool play_once(const fs::path& cache, Runs& runs) {
    char pattern[] = "/tmp/wyrdfold-fight-XXXXXX";
    if (!mkdtemp(pattern)) return false;
    const fs::path work = pattern;
    const pid_t child = fork();
    if (child == 0) play_in_child(work, cache);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        fs::remove_all(work);
        return false;
    }
    std::ifstream in(work / "frames.txt");
    runs.start_run();
    std::string line;
    while (std::getline(in, line)) {
        const size_t blank = line.rfind(' ');
        if (blank == std::string::npos) continue;
        const std::string group = line.substr(0, blank);
        const double ms = std::strtod(line.c_str() + blank + 1, nullptr);
        if (group == "rss")
            runs.battle_rss_mib = std::max(runs.battle_rss_mib, ms);
        else
            runs.add(group, ms);
    }
    fs::remove_all(work);
    return true;
}

bool play(const fs::path& cache, Runs& runs) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (play_once(cache, runs)) return true;
        ++g_gone_otherwise;
    }
    return false;
}

fs::path fresh_cache() {
    char pattern[] = "/tmp/wyrdfold-shader-cache-XXXXXX";
    return mkdtemp(pattern) ? fs::path(pattern) : fs::path();
}

// A cache folder that a whole fight has filled, kept for the warm runs of this process.
const fs::path& warm_cache() {
    static const fs::path folder = [] {
        fs::path f = fresh_cache();
        Runs ignored;
        if (!play(f, ignored)) std::fprintf(stderr, "the fight that fills the warm cache failed\n");
        return f;
    }();
    return folder;
}

void report(const char* title, const Runs& runs) {
    std::printf(
        "\n%s: per group, frames of one run, mean, worst of all runs, frames over %.1f ms in all runs\n",
        title, kBudgetMs);
    for (const std::string& name : runs.order) {
        const Group& g = runs.groups.at(name);
        std::printf("  %-16s %6d  mean %6.2f ms  worst %6.2f ms  over %d\n", name.c_str(),
                    g.frames / kRuns, g.total_ms / g.frames, g.worst_ms, g.over_budget);
    }
    for (const OverBudget& o : runs.over)
        std::printf("  over budget: %s frame %d (frame %d of run %d) %.2f ms\n", o.group.c_str(),
                    o.in_group, o.in_run, o.run, o.ms);
    std::fflush(stdout);
}

void BM_WholeFightDrawn(benchmark::State& state, bool warm) {
    Runs runs;
    for (auto _ : state) {
        std::vector<fs::path> empties;
        for (int run = 0; run < kRuns; ++run) {
            fs::path cache = warm ? warm_cache() : empties.emplace_back(fresh_cache());
            if (cache.empty() || !play(cache, runs)) {
                state.SkipWithError("the whole fight did not play as its scenario");
                return;
            }
        }
        for (const fs::path& f : empties) fs::remove_all(f);
    }
    double worst = 0, highest_mean = 0;
    int over = 0, frames = 0;
    for (const auto& [name, g] : runs.groups) {
        worst = std::max(worst, g.worst_ms);
        over += g.over_budget;
        frames += g.frames;
        if (name.rfind("turn_", 0) == 0)
            highest_mean = std::max(highest_mean, g.total_ms / g.frames);
    }
    state.counters["worst_ms"] = worst;
    state.counters["frames_over_16.7ms"] = over;
    state.counters["highest_turn_mean_ms"] = highest_mean;
    state.counters["frames"] = static_cast<double>(frames) / kRuns;
    state.counters["runs_gone_otherwise"] = g_gone_otherwise;
    state.counters["battle_rss_mib"] = runs.battle_rss_mib;
    report(warm ? "warm shader cache" : "empty shader cache", runs);
}

BENCHMARK_CAPTURE(BM_WholeFightDrawn, warm_cache, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_WholeFightDrawn, empty_cache, false)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
