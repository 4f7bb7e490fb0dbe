// Frames of a particle system holding a steady crowd of sparks: emitted each frame,
// falling under gravity, turned along their motion, faded, half of them additive,
// with every event pass of a real frame (headless drawing).
#include <benchmark/benchmark.h>

#include "engine/particles/particle_system.h"
#include "engine/runtime/runtime.h"

namespace {

constexpr int kLife = 50;

class BenchFountain : public engine::Instance {
    WYRD_OBJECT(BenchFountain, engine::Instance)
public:
    engine::particles::ParticleSystem* system = nullptr;
    engine::particles::ParticleType spark, glow;
    int per_frame = 0;
    void on_step() override {
        system->emit(spark, 320, 240, per_frame / 2);
        system->emit_region(glow, {200, 200, 440, 280}, per_frame - per_frame / 2);
    }
};
WYRD_REGISTER_OBJECT(BenchFountain, 9911);

void BM_ParticleFrame(benchmark::State& state) {
    engine::Runtime rt({});
    rt.start();
    auto* f = rt.create<BenchFountain>(0, 0);
    f->system = engine::particles::create_system(-1000);
    f->per_frame = static_cast<int>(state.range(0)) / kLife;
    engine::particles::ParticleType& s = f->spark;
    s.size_min = 2, s.size_max = 4;
    s.color = engine::particles::ColorFade::two(0x0000FF, 0x00FFFF);
    s.alpha_start = 1, s.alpha_end = 0;
    s.speed_min = 2, s.speed_max = 4;
    s.direction_min = 0, s.direction_max = 180;
    s.gravity = 0.2;
    s.orient_along_motion = true;
    s.life_min = s.life_max = kLife;
    f->glow = s;
    f->glow.additive = true;
    f->glow.shape = engine::particles::ParticleShape::Disk;
    f->glow.size_min = f->glow.size_max = 0.25;
    for (int i = 0; i < kLife; ++i) rt.step();  // up to the steady crowd
    for (auto _ : state) rt.step();
    state.counters["particles"] = static_cast<double>(f->system->count());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParticleFrame)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
