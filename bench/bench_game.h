#pragma once
// The real game for a benchmark: headless or on offscreen GL, with the built assets,
// started in its first room.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "core/player.h"
#include "engine/gfx/frame.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"

struct BenchGame {
    explicit BenchGame(bool gl) {
        engine::PlatformOptions options;
        options.video = gl ? engine::VideoMode::Offscreen : engine::VideoMode::None;
        options.asset_dir = WYRDFOLD_ASSET_DIR;
        platform = std::make_unique<engine::Platform>(options);
        runtime = std::make_unique<engine::Runtime>(engine::Runtime::Options{});
        runtime->start();
    }
    // False, with the run marked skipped, when GL was asked for and no context could be made.
    bool ready(benchmark::State& state, bool gl) const {
        if (!gl || platform->video_ok()) return true;
        state.SkipWithError("no offscreen GL context");
        return false;
    }
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::Runtime> runtime;
};

inline void report_frame_rate(benchmark::State& state) {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Times one battle frame an iteration (waiting for GL to finish it), with the HP put back after
// each so the hits go on, then counts the draw calls of one more frame.
inline void time_battle_frames(benchmark::State& state, BenchGame& game, bool gl) {
    for (auto _ : state) {
        game.runtime->step();
        if (gl) engine::gfx::finish_gpu_work();
        Player_SetHp(92);
    }
    std::uint64_t calls = engine::gfx::draw_call_count();
    game.runtime->step();
    state.counters["draw_calls"] = static_cast<double>(engine::gfx::draw_call_count() - calls);
    report_frame_rate(state);
}
