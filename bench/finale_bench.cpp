// What the king fight's finale costs a frame: its 9,610 frames played through, headless (logic
// only) and drawn on GL, each frame timed, with the heaviest frame, the frame it fell on and the
// mean reported. HP is put back every frame so that the run goes to the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_defs.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_menu.h"
#include "battle/encounter.h"
#include "bench/bench_game.h"
#include "core/globals.h"
#include "encounters/king/turn_24.h"

namespace {

turn_24* finale() {
    return static_cast<turn_24*>(engine::rt().nth(turn_24::type_number(), 0));
}

// From the first room into the king fight's menu, then FIGHT into turn 24 with its speech cut.
bool enter_finale(BenchGame& game) {
    engine::Runtime& rt = *game.runtime;
    for (int i = 0; i < 10; ++i) rt.step();
    global().language = LANGUAGE_ENGLISH;
    Encounter_Start(ENCOUNTER_KING_AND_SKELETON, false);
    rt.step();
    if (Battle_GetState() == BATTLE_STATE_TURN_PREPARATION) Battle_EndTurnPreparation();
    if (Battle_GetState() == BATTLE_STATE_TURN) Battle_EndTurn();
    for (int i = 0; i < 300 && Battle_GetState() != BATTLE_STATE_MENU; ++i) rt.step();
    Battle_SetTurnNumber(24);
    Battle_SetMenuChoiceButton(BATTLE_COMMAND_FIGHT, false);
    Battle_EndMenu();
    for (int i = 0; i < 600 && !(finale() && finale()->start == 1); ++i) {
        rt.with<battle_dialog_enemy>([&](battle_dialog_enemy& bubble) { rt.destroy(&bubble); });
        rt.step();
    }
    return finale() && finale()->start == 1;
}

// Each frame's time in ms, played from the finale's start to the ending room.
std::vector<double> play_finale(BenchGame& game, bool gl) {
    std::vector<double> times;
    while (finale()) {
        const auto begin = std::chrono::steady_clock::now();
        game.runtime->step();
        if (gl) engine::gfx::finish_gpu_work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        Player_SetHp(92);
    }
    return times;
}

// The finale played `runs` times over in one game; a frame's cost is the least it took in any run,
// which keeps what the frame itself costs and drops what the machine's other work added. The
// first run also pays for what is made once (shaders, textures) and so is only a warm-up on GL.
void BM_Finale(benchmark::State& state) {
    const bool gl = state.range(0) != 0;
    const int runs = static_cast<int>(state.range(1));
    for (auto _ : state) {
        BenchGame game(gl);
        if (!game.ready(state, gl)) return;
        std::vector<double> least;
        for (int run = 0; run < runs + (gl ? 1 : 0); ++run) {
            if (!enter_finale(game)) {
                state.SkipWithError("the finale did not start");
                return;
            }
            std::vector<double> times = play_finale(game, gl);
            if (gl && run == 0) continue;
            if (least.empty()) least = times;
            for (size_t i = 0; i < std::min(least.size(), times.size()); ++i) least[i] = std::min(least[i], times[i]);
        }
        const auto heaviest = std::max_element(least.begin(), least.end());
        double total = 0;
        for (double ms : least) total += ms;
        state.counters["heaviest_ms"] = *heaviest;
        state.counters["heaviest_at_frame"] = static_cast<double>(heaviest - least.begin());
        state.counters["mean_ms"] = total / static_cast<double>(least.size());
        state.counters["frames"] = static_cast<double>(least.size());
    }
}
BENCHMARK(BM_Finale)->ArgNames({"gl", "runs"})->Args({0, 5})->Args({1, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
