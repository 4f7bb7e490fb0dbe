// The king's turns 13 to 17 played whole with a fixed seed, every frame timed: the worst frame
// and the mean, headless (the game logic and its draw calls) and on offscreen GL, where each
// frame is drawn and the GPU's work waited for. The argument pairs are the turn and GL on or off.
// Wall time and the process's CPU time (the software renderer's threads included) are both
// given: on a busy machine the wall time of a single frame says more about the machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "bench/bench_game.h"
#include "battle/battle.h"
#include "battle/battle_defs.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_menu.h"
#include "battle/battle_turn.h"
#include "battle/encounter.h"
#include "core/globals.h"
#include "engine/gfx/frame.h"
#include "engine/runtime/random.h"

namespace {

constexpr unsigned kSeed = 7;
constexpr int kMostFrames = 4000;

double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct FrameTimes {
    double worst = 0, total = 0;
    void add(double ms) {
        worst = std::max(worst, ms);
        total += ms;
    }
};

struct KingTurn : BenchGame {
    KingTurn(bool gl, double turn) : BenchGame(gl) {
        runtime->step();
        Encounter_Start(ENCOUNTER_KING_AND_SKELETON, false);
        runtime->step();
        global().fatelx = 1;  // no hit ends the run
        Battle_EndTurnPreparation();
        Battle_EndTurn();
        until([] { return Battle_GetState() == BATTLE_STATE_MENU && Battle_GetMenu() == BATTLE_MENU_BUTTON; });
        Battle_SetTurnNumber(turn);
        Battle_SetMenuChoiceButton(BATTLE_COMMAND_FIGHT, false);
        Battle_EndMenu();
        engine::rng().set_seed(kSeed);
        // The speech is taken away as it shows.
        until([this] {
            for (engine::Instance* bubble : runtime->list(battle_dialog_enemy::type_number())) runtime->destroy(bubble);
            return Battle_GetState() == BATTLE_STATE_TURN;
        });
    }
    template <class Done>
    void until(Done done) {
        for (int i = 0; i < kMostFrames && !done(); ++i) runtime->step();
    }
};

void BM_KingTurn(benchmark::State& state) {
    const double turn = static_cast<double>(state.range(0));
    const bool gl = state.range(1) != 0;
    FrameTimes wall, cpu;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KingTurn game(gl, turn);
        if (!game.ready(state, gl)) return;
        state.ResumeTiming();
        while (Battle_GetState() == BATTLE_STATE_TURN && frames < kMostFrames) {
            const auto start = std::chrono::steady_clock::now();
            const double cpu_start = cpu_ms();
            game.runtime->step();
            if (gl) engine::gfx::finish_gpu_work();
            cpu.add(cpu_ms() - cpu_start);
            wall.add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            ++frames;
        }
    }
    state.counters["worst_ms"] = wall.worst;
    state.counters["mean_ms"] = frames ? wall.total / frames : 0;
    state.counters["worst_cpu_ms"] = cpu.worst;
    state.counters["mean_cpu_ms"] = frames ? cpu.total / frames : 0;
    state.counters["frames"] = frames;
}

}  // namespace

BENCHMARK(BM_KingTurn)
    ->ArgsProduct({{13, 14, 15, 16, 17}, {0, 1}})
    ->ArgNames({"turn", "gl"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
