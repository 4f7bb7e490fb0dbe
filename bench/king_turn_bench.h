#pragma once
// One of the king's turns played whole, as a player who never moves would meet it: the fight
// entered, the turn's FIGHT given, its speech closed, then every frame of the turn timed until
// the menu is back (a turn that only ends itself, like the maze, is ended after
// kUntimedTurnFrames). The soul cannot die, so the hits go on to the end. Reported per turn:
// `worst_ms`, the slowest frame, and `mean_ms`. Headless the frames are the game's logic; on
// offscreen GL (software on this machine) each frame is drawn and the GPU's work waited for.
//
// A benchmark file registers a range of turns, headless and drawn, in one line:
//
//     KING_TURN_BENCHMARKS(1, 6);
//     BENCHMARK_MAIN();
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "battle/battle.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_menu.h"
#include "battle/battle_turn.h"
#include "battle/encounter.h"
#include "bench/bench_game.h"
#include "core/globals.h"
#include "engine/gfx/frame.h"
#include "engine/runtime/runtime.h"

inline constexpr int kUntimedTurnFrames = 600;

namespace king_turn_bench {

inline void step(BenchGame& game, int frames = 1) {
    for (int i = 0; i < frames; ++i) game.runtime->step();
}

// From the first room to the preparation of turn n, the opening cut short.
inline void enter_turn(BenchGame& game, int n) {
    step(game);
    Encounter_Start(ENCOUNTER_KING_AND_SKELETON, false);
    step(game);
    if (Battle_GetState() == BATTLE_STATE_TURN_PREPARATION) Battle_EndTurnPreparation();
    if (Battle_GetState() == BATTLE_STATE_TURN) Battle_EndTurn();
    for (int i = 0; i < 400 && Battle_GetState() != BATTLE_STATE_MENU; ++i) step(game);
    Battle_SetTurnNumber(n);
    Battle_SetMenuChoiceButton(BATTLE_COMMAND_FIGHT, false);
    Battle_EndMenu();
    step(game);
}

// The speech taken away line by line as each comes, until the turn starts.
inline void close_speech(BenchGame& game) {
    for (int i = 0; i < 4000 && Battle_GetState() == BATTLE_STATE_TURN_PREPARATION; ++i) {
        engine::rt().for_each(battle_dialog_enemy::type_number(),
                              [](engine::Instance& bubble) { engine::rt().destroy(&bubble); });
        step(game);
    }
}

inline bool turn_under_way() {
    return Battle_GetState() == BATTLE_STATE_TURN;
}

}  // namespace king_turn_bench

inline void play_king_turn(benchmark::State& state, int n, bool gl) {
    using clock = std::chrono::steady_clock;
    double worst = 0, total = 0, frames = 0;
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
            game.runtime->step();
            if (gl) engine::gfx::finish_gpu_work();
            const double took = std::chrono::duration<double>(clock::now() - begun).count();
            worst = std::max(worst, took);
            turn_time += took;
            frames += 1;
        }
        total += turn_time;
        state.SetIterationTime(turn_time);
    }
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["mean_ms"] = frames > 0 ? total / frames * 1e3 : 0;
    state.counters["frames"] = frames / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

// Turns first..last, each headless ("logic") and on offscreen GL ("drawn"), one run apiece.
inline int register_king_turn_benchmarks(int first, int last) {
    for (int n = first; n <= last; ++n)
        for (bool gl : {false, true})
            benchmark::RegisterBenchmark(
                ("BM_KingTurn/" + std::to_string(n) + (gl ? "/drawn" : "/logic")).c_str(),
                [n, gl](benchmark::State& state) { play_king_turn(state, n, gl); })
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    return last - first + 1;
}

#define KING_TURN_BENCHMARKS(first, last) \
    static const int king_turn_benchmarks_##first##_##last = register_king_turn_benchmarks(first, last)
