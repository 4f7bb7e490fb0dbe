// What the hard king's music visualiser costs a frame: one tick decoded and its spectrum taken,
// the frame heard turned into bars, and the backdrop drawn. Measured as whole headless frames
// with and without it, so the difference is the visualiser's share.
#include <benchmark/benchmark.h>

#include "battle/battle.h"
#include "battle/battle_menu.h"
#include "battle/encounter.h"
#include "bench/bench_game.h"
#include "encounters/hg_borvak/effect_gborvak.h"
#include "encounters/hg_borvak/enemy_hg_borvak.h"
#include "engine/input/input.h"

namespace {

void BM_HeadlessFrame(benchmark::State& state) {
    BenchGame game(false);
    const bool with_visualiser = state.range(0) != 0;
    // Once the first room has settled, so that the visualiser stays in it.
    for (int i = 0; i < 10; ++i) game.runtime->step();
    effect_Gborvak* v = with_visualiser ? game.runtime->create<effect_Gborvak>(0, 0) : nullptr;
    int frames = 0;
    for (auto _ : state) {
        game.runtime->step();
        // The song is about 45 seconds; start it again before it ends so every frame decodes.
        if (v && ++frames % 2400 == 0) v->play_file(effect_Gborvak::music_path());
    }
}
BENCHMARK(BM_HeadlessFrame)->ArgName("visualiser")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole frame of the hard fight in its grown 880×660 window, on GL when the machine has it:
// the king standing in the visualiser's glow, and the demo turn's box with its fire coming in.
void BM_GrownBattleFrame(benchmark::State& state) {
    const bool gl = state.range(0) != 0;
    BenchGame game(gl);
    if (!game.ready(state, gl)) return;
    engine::Runtime& rt = *game.runtime;
    Encounter_Start(ENCOUNTER_KING_HARD, false);
    for (int i = 0; i < HGB_GROWTH_FRAMES + 3; ++i) rt.step();
    // On from the grown window straight to the intro's end, then any command for the demo turn.
    static_cast<enemy_HG_Borvak*>(rt.nth(enemy_HG_Borvak::type_number(), 0))->tl0 = HGB_INTRO_END;
    for (int i = 0; i < 20; ++i) rt.step();
    Battle_SetMenuChoiceButton(BATTLE_COMMAND_MERCY);
    Battle_EndMenu();
    for (int i = 0; i < 400 && Battle_GetState() != BATTLE_STATE_TURN; ++i) {
        engine::input::queue_key('Z', i % 10 == 0);
        rt.step();
    }
    for (int i = 0; i < 480; ++i) rt.step();  // into the orange soul's rows of fire
    time_battle_frames(state, game, gl);
}
BENCHMARK(BM_GrownBattleFrame)->ArgName("gl")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
