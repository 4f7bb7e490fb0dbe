#pragma once
// One of the king's turns played whole, as a player who never moves would meet it: the fight
// entered, the turn's FIGHT given, its speech closed, then every frame of the turn timed until
// the menu is back (a turn that only ends itself, like the maze, is ended after
// kUntimedTurnFrames). The soul cannot die, so the hits go on to the end. Reported per turn:
// `worst_ms`, the slowest frame, `worst_frame`, where in the turn it came, `worst_cpu_ms`, the
// most CPU time the game's thread spent on one frame (which waiting for a busy machine's cores
// does not add to), and `mean_ms`. A seed plays the same turn every time, so the turn is played
// kRuns times and each worst is the least of the runs' worst: a frame that only waited for the
// shared machine in one run does not count. Headless the frames are the game's logic; on
// offscreen GL (software on this machine) each frame is drawn and the GPU's work waited for.
//
// A benchmark file registers a range of turns, headless and drawn, in one line:
//
//     KING_TURN_BENCHMARKS(1, 6);
//     BENCHMARK_MAIN();
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <string>

#include "battle/battle.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_menu.h"
#include "battle/battle_turn.h"
#include "battle/encounter.h"
#include "bench/bench_game.h"
#include "core/globals.h"
#include "engine/gfx/frame.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"

inline constexpr int kUntimedTurnFrames = 600;
inline constexpr int kRuns = 3;

namespace king_turn_bench {

inline void step(BenchGame& game, int frames = 1) {
    for (int i = 0; i < frames; ++i) game.runtime->step();
}

inline void destroy_bubbles() {
    engine::rt().for_each(battle_dialog_enemy::type_number(),
                          [](engine::Instance& bubble) { engine::rt().destroy(&bubble); });
}

// From the first room to turn n's FIGHT, the opening's greeting taken away and the opening cut
// short.
inline void enter_turn(BenchGame& game, int n) {
    step(game);
    Encounter_Start(ENCOUNTER_KING_AND_SKELETON, false);
    step(game);
    destroy_bubbles();
    if (Battle_GetState() == BATTLE_STATE_TURN_PREPARATION) Battle_EndTurnPreparation();
    if (Battle_GetState() == BATTLE_STATE_TURN) Battle_EndTurn();
    for (int i = 0; i < 400 && Battle_GetState() != BATTLE_STATE_MENU; ++i) step(game);
    Battle_SetTurnNumber(n);
    Battle_SetMenuChoiceButton(BATTLE_COMMAND_FIGHT, false);
    Battle_EndMenu();
    step(game);
}

// The reply to the FIGHT confirmed away and the turn's speech taken away line by line as each
// comes, until the turn starts.
inline void close_speech(BenchGame& game) {
    constexpr int kConfirm = 'Z';
    for (int i = 0; i < 4000 && (Battle_GetState() == BATTLE_STATE_DIALOG ||
                                 Battle_GetState() == BATTLE_STATE_TURN_PREPARATION);
         ++i) {
        destroy_bubbles();
        engine::input::queue_key(kConfirm, i % 2 == 0);
        step(game);
    }
    engine::input::queue_key(kConfirm, false);
}

inline bool turn_under_way() {
    return Battle_GetState() == BATTLE_STATE_TURN;
}

}  // namespace king_turn_bench

// The slowest frame of a run by one clock, and the least of that over the runs.
struct WorstFrame {
    double run = 0, run_at = 0, least = std::numeric_limits<double>::infinity(), least_at = 0;
    void frame(double seconds, int at) {
        if (seconds > run) run = seconds, run_at = at;
    }
    void end_run() {
        if (run < least) least = run, least_at = run_at;
        run = 0;
    }
    double ms() const { return std::isfinite(least) ? least * 1e3 : 0; }
};

inline double thread_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline void play_king_turn(benchmark::State& state, int n, bool gl) {
    using clock = std::chrono::steady_clock;
    // The software renderer rasterises in the game's own thread unless told otherwise
    // (LP_NUM_THREADS), so the thread's CPU time is all of a frame's work, drawing included.
    if (gl) setenv("LP_NUM_THREADS", "0", 0);
    WorstFrame wall, cpu;
    double total = 0, frames = 0;
    for (auto _ : state) {
        BenchGame game(gl);
        if (!game.ready(state, gl)) return;
        king_turn_bench::enter_turn(game, n);
        king_turn_bench::close_speech(game);
        global().fatelx = 1;
        const bool untimed = Battle_GetTurnInfo(BATTLE_TURN_INFO_TIME, 0) < 0;
        double turn_time = 0;
        for (int i = 0; king_turn_bench::turn_under_way() && i < 20000; ++i) {
            if (untimed && i == kUntimedTurnFrames) Battle_EndTurn();
            const auto begun = clock::now();
            const double cpu_begun = thread_cpu_seconds();
            game.runtime->step();
            if (gl) engine::gfx::finish_gpu_work();
            const double took = std::chrono::duration<double>(clock::now() - begun).count();
            wall.frame(took, i);
            cpu.frame(thread_cpu_seconds() - cpu_begun, i);
            turn_time += took;
            frames += 1;
        }
        wall.end_run();
        cpu.end_run();
        total += turn_time;
        state.SetIterationTime(turn_time);
    }
    state.counters["worst_ms"] = wall.ms();
    state.counters["worst_frame"] = wall.least_at;  // counted from the turn's start
    state.counters["worst_cpu_ms"] = cpu.ms();
    state.counters["mean_ms"] = frames > 0 ? total / frames * 1e3 : 0;
    state.counters["frames"] = frames / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

// Turns first..last, each headless ("logic") and on offscreen GL ("drawn").
inline int register_king_turn_benchmarks(int first, int last) {
    for (int n = first; n <= last; ++n)
        for (bool gl : {false, true})
            benchmark::RegisterBenchmark(
                ("BM_KingTurn/" + std::to_string(n) + (gl ? "/drawn" : "/logic")).c_str(),
                [n, gl](benchmark::State& state) { play_king_turn(state, n, gl); })
                ->UseManualTime()
                ->Iterations(kRuns)
                ->Unit(benchmark::kMillisecond);
    return last - first + 1;
}

#define KING_TURN_BENCHMARKS(first, last) \
    static const int king_turn_benchmarks_##first##_##last = register_king_turn_benchmarks(first, last)
