// One frame of 2,000 moving, rotated bullets, each testing its mask against one
// soul in its step, with every event pass of a real frame (headless drawing).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/room.h"
#include "engine/runtime/runtime.h"

namespace {

int g_hits = 0;

class BenchSoul : public engine::Instance {
    WYRD_OBJECT(BenchSoul, engine::Instance)
};
WYRD_REGISTER_OBJECT(BenchSoul, 9901);

class BenchBullet : public engine::Instance {
    WYRD_OBJECT(BenchBullet, engine::Instance)
public:
    void on_step() override {
        image_angle += 3;
        if (x < 0 || x > 640 || y < 0 || y > 480) x = 320 + std::fmod(x + 1000, 300) - 150, y = 100;
        engine::rt().for_each(BenchSoul::type_number(), [&](engine::Instance& soul) {
            if (engine::instances_overlap(*this, soul)) ++g_hits;
        });
    }
};
WYRD_REGISTER_OBJECT(BenchBullet, 9902);

// A room of its own, so the game's start-up does not lead the frame elsewhere.
WYRD_ROOM(bench_room, 9900, 9900) {}

int sprite(int w, int h, engine::MaskKind kind) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
    return engine::Assets::get().add_sprite("", w, h, 1, std::move(rgba), kind, w / 2.0, h / 2.0);
}

void BM_FrameWith2000Bullets(benchmark::State& state) {
    engine::Runtime::Options options;
    options.first_room = 9900;
    engine::Runtime rt(options);
    rt.start();
    int heart = sprite(16, 16, engine::MaskKind::Precise);
    int bone = sprite(6, 20, engine::MaskKind::Rectangle);
    rt.create<BenchSoul>(320, 320)->sprite_index = heart;
    for (int i = 0; i < 2000; ++i) {
        auto* b = rt.create<BenchBullet>(40 + (i * 37) % 560, 260 + (i * 53) % 200);
        b->sprite_index = bone;
        b->image_angle = i * 7.0;
        b->image_yscale = 1 + (i % 5);
        b->set_speed(1 + (i % 3));
        b->set_direction(i * 13.0);
    }
    rt.set_draw_enabled(state.range(0) != 0);
    for (auto _ : state) rt.step();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(g_hits);
}
BENCHMARK(BM_FrameWith2000Bullets)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
