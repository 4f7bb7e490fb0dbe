// One battle frame at the command menu, its status line drawing the player's name, with a
// six-letter name and with a 10 MiB name loaded from a save file as an edited save would hold
// it: the long name must cost the frame nothing more. Headless, and on offscreen GL, where the
// frame is drawn and the GPU's work waited for.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "battle/battle.h"
#include "battle/battle_defs.h"
#include "battle/encounter.h"
#include "bench/bench_game.h"
#include "core/flag.h"
#include "core/player.h"

namespace {

// The name saved and loaded back in a scratch folder, so it is what a load gives the game.
void load_saved_name(const std::string& name) {
    const std::filesystem::path home = std::filesystem::current_path();
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / "wyrdfold-name-bench";
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);
    Player_SetName(name);
    Player_Save(0);
    Flag_Clear(FLAG_TYPE_STATIC);
    Player_Load(0);
    std::filesystem::current_path(home);
    std::filesystem::remove_all(scratch);
}

void BM_BattleMenuFrameWithSavedName(benchmark::State& state) {
    const bool gl = state.range(1) != 0;
    BenchGame game(gl);
    if (!game.ready(state, gl)) return;
    game.runtime->step();
    load_saved_name(std::string(static_cast<size_t>(state.range(0)), 'n'));
    if (Player_GetName().size() != static_cast<size_t>(state.range(0))) {
        state.SkipWithError("the saved name did not load whole");
        return;
    }
    Encounter_Start(ENCOUNTER_NOTHING, false);
    for (int i = 0; i < 5; ++i) game.runtime->step();
    if (Battle_GetState() != BATTLE_STATE_MENU) {
        state.SkipWithError("the battle did not reach its menu");
        return;
    }
    time_battle_frames(state, game, gl);
}
BENCHMARK(BM_BattleMenuFrameWithSavedName)
    ->ArgNames({"name_bytes", "gl"})
    ->ArgsProduct({{6, 10 << 20}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
