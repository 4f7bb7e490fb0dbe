// What the hard king's music visualiser costs a frame: one tick decoded and its spectrum taken,
// the frame heard turned into bars, and the backdrop drawn. Measured as whole headless frames
// with and without it, so the difference is the visualiser's share.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "encounters/hg_borvak/effect_gborvak.h"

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

}  // namespace

BENCHMARK_MAIN();
