// What each soul mode's logic costs a frame, the step of the heart alone, with a direction held in
// a turn (the gravity heart standing on a platform, the time-stop heart with time stopped); and
// what the time stop's two full-screen shader passes add to a frame on offscreen GL.
#include <benchmark/benchmark.h>

#include "battle/battle.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_cyan.h"
#include "battle/battle_turn.h"
#include "battle/encounter.h"
#include "battle/zy_board.h"
#include "bench/bench_game.h"
#include "core/globals.h"
#include "engine/gfx/frame.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"

namespace {

struct Turn : BenchGame {
    explicit Turn(bool gl) : BenchGame(gl) {
        runtime->step();
        Encounter_Start(ENCOUNTER_NOTHING, false);
        runtime->step();
        Battle_SetTurnInfo(BATTLE_TURN_INFO_TIME, -1);
        Battle_EndMenu();
        while (Battle_GetState() != BATTLE_STATE_TURN) runtime->step();
        global().fatelx = 1;
    }
    battle_soul& soul() { return *Battle_GetSoulInstance(); }
};

void BM_SoulModeStep(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    Turn turn(false);
    if (mode == 98) turn.runtime->create_at_depth<zy_board>(320, 360, -601);
    Battle_SetSoul(mode);
    turn.soul().x = 320, turn.soul().y = 330;
    engine::input::queue_key(engine::input::kRight, true);
    for (int i = 0; i < 60; ++i) turn.runtime->step();
    if (mode == 19) {
        engine::input::queue_key('Z', true);
        turn.runtime->step();
    }
    battle_soul& soul = turn.soul();
    for (auto _ : state) {
        soul.on_step();
        soul.x = 320;  // walk on the spot, away from the walls
        benchmark::DoNotOptimize(soul.moved);
    }
}
BENCHMARK(BM_SoulModeStep)
    ->ArgName("mode")
    ->Args({187})
    ->Args({98})
    ->Args({53})
    ->Args({8})
    ->Args({54})
    ->Args({19})
    ->Args({30})
    ->Args({86})
    ->Unit(benchmark::kMicrosecond);

// A whole frame drawn on offscreen GL with the time-stop heart: its passes at rest (0), both at
// their strongest, warped, inverted and grey (1), or the grey inversion alone (2), as in most of
// the stop.
void BM_TimeStopFrame(benchmark::State& state) {
    const bool stopped = state.range(0) != 0;
    const bool warped = state.range(0) == 1;
    Turn turn(true);
    if (!turn.ready(state, true)) return;
    Battle_SetSoul(battle_soul_cyan::type_number());
    auto& cyan = static_cast<battle_soul_cyan&>(turn.soul());
    for (int i = 0; i < 5; ++i) turn.runtime->step();
    for (auto _ : state) {
        cyan.offset = warped ? 3 : 0;
        cyan._indensity = stopped ? 3 : 0;
        cyan._offset = stopped ? 60 : 0;
        cyan.gray = stopped ? 1 : 0;
        turn.runtime->step();
        engine::gfx::finish_gpu_work();
    }
    report_frame_rate(state);
}
BENCHMARK(BM_TimeStopFrame)
    ->ArgName("passes")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
