// From launch to the first frame of the logo room: the platform with its assets,
// the whole start-up of the game (locale, fonts, flags, modules) and its first frames.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"

namespace {

// The game reads ./locale, so the benchmark runs where the repository's locale is.
void enter_source_folder() {
    static bool done = [] {
        std::filesystem::current_path(WYRDFOLD_SOURCE_DIR);
        return true;
    }();
    (void)done;
}

void launch_to_logo(benchmark::State& state, engine::VideoMode video) {
    enter_source_folder();
    for (auto _ : state) {
        engine::PlatformOptions options;
        options.video = video;
        options.asset_dir = WYRDFOLD_ASSET_DIR;
        engine::Platform platform(options);
        if (!platform.assets_ok()) {
            state.SkipWithError(platform.asset_error().c_str());
            return;
        }
        engine::Runtime runtime({});
        while (!runtime.room_def() || runtime.room_def()->name != "room_logo") runtime.step();
        runtime.step();  // the logo room's first frame
        benchmark::DoNotOptimize(runtime.frame());
    }
}

void BM_LaunchToLogoHeadless(benchmark::State& state) {
    launch_to_logo(state, engine::VideoMode::None);
}
void BM_LaunchToLogoOffscreenGL(benchmark::State& state) {
    launch_to_logo(state, engine::VideoMode::Offscreen);
}
BENCHMARK(BM_LaunchToLogoHeadless)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LaunchToLogoOffscreenGL)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
