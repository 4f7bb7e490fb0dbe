// What the king fight's opening turn costs: the whole turn from the greeting's close to the end
// of the banter, each frame timed, headless and drawn on GL, with its worst frame reported (the
// spinning box among its cannons is the heaviest).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "attacks/bullet_zk.h"
#include "battle/battle.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/encounter.h"
#include "bench/bench_game.h"
#include "core/flag.h"
#include "core/globals.h"
#include "encounters/king/king_defs.h"
#include "encounters/king/turn_0.h"

namespace {

// The showcase's frames come before it; the turn's last frame saves the flags and starts the music.
constexpr double kBanter = 1000;

turn_0* opening() {
    return static_cast<turn_0*>(engine::rt().nth(turn_0::type_number(), 0));
}

// The fight begun as a later meeting, its greeting read away at once and the player kept alive.
void open_fight(BenchGame& game) {
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_MEET_STAGE, MEET_STAGE_LATER);
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_OPENING_SEEN, 1);
    Encounter_Start(ENCOUNTER_KING_AND_SKELETON, false);
    game.runtime->step();
    global().fatelx = 1;
    for (engine::Instance* b : engine::rt().list(battle_dialog_enemy::type_number())) engine::rt().destroy(b);
}

// Every frame of the turn timed alone; GL frames wait for the renderer to finish them.
void BM_WholeOpeningTurn(benchmark::State& state) {
    const bool gl = state.range(0) != 0;
    BenchGame game(gl);
    if (!game.ready(state, gl)) return;
    double worst_ms = 0, worst_at = 0, worst_showcase_ms = 0, total_ms = 0, frames = 0, cannons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        open_fight(game);
        state.ResumeTiming();
        while (turn_0* t = opening()) {
            if (t->tl1 >= kBanter)  // the banter, read away as it comes
                for (engine::Instance* b : engine::rt().list(battle_dialog_enemy::type_number()))
                    engine::rt().destroy(b);
            const double at = t->tl1 + 1;  // the turn may end in the step
            const auto start = std::chrono::steady_clock::now();
            game.runtime->step();
            if (gl) engine::gfx::finish_gpu_work();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            if (took.count() > worst_ms) worst_ms = took.count(), worst_at = at;
            if (at < kBanter) worst_showcase_ms = std::max(worst_showcase_ms, took.count());
            total_ms += took.count();
            ++frames;
            cannons = std::max(cannons, static_cast<double>(engine::rt().count(bullet_zk_rotate::type_number())));
        }
        state.PauseTiming();
        Battle_End();
        for (int i = 0; i < 3; ++i) game.runtime->step();
        state.ResumeTiming();
    }
    state.counters["worst_frame_ms"] = worst_ms;
    state.counters["worst_at_frame"] = worst_at;
    state.counters["worst_showcase_ms"] = worst_showcase_ms;
    state.counters["mean_frame_ms"] = total_ms / frames;
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["most_cannons"] = cannons;
}
BENCHMARK(BM_WholeOpeningTurn)->ArgName("gl")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
