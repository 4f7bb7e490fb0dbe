// Frames of the dissolve of a sprite nearly as large as the room: each frame scans
// four rows of every second pixel against the sprite's mask and sends up a speck
// from each hit, tens of thousands of specks rise at once, and the sprite is drawn
// through its own surface below the scan line. A new dissolve starts whenever the
// last one has ended. Headless, and on offscreen GL with the GPU's work waited for.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/battle_death_particle.h"
#include "battle/battle_defs.h"
#include "battle/encounter.h"
#include "bench/bench_game.h"
#include "engine/assets/assets.h"
#include "engine/gfx/frame.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"

namespace {

struct Dissolving : BenchGame {
    explicit Dissolving(bool gl) : BenchGame(gl) {
        runtime->step();
        Encounter_Start(ENCOUNTER_NOTHING, false);
        runtime->step();
    }

    // The FIGHT board stretched to 546 × 464 px about the room's centre.
    void keep_one_going() {
        if (runtime->count(battle_death_particle::type_number()) > 0) return;
        auto* d = runtime->create<battle_death_particle>(320, 240);
        d->sprite = engine::sprite_number("spr_battle_menu_fight_bg");
        d->scale_y = 4;
    }
};

void BM_DissolveOfARoomSizedSprite(benchmark::State& state) {
    bool gl = state.range(0) != 0;
    Dissolving scene(gl);
    if (!scene.ready(state, gl)) return;
    double specks = 0;
    for (auto _ : state) {
        scene.keep_one_going();
        scene.runtime->step();
        if (gl) engine::gfx::finish_gpu_work();
        scene.runtime->for_each(engine::particles::kParticleSystemObject, [&](engine::Instance& i) {
            specks +=
                static_cast<double>(static_cast<engine::particles::ParticleSystem&>(i).count());
        });
    }
    state.counters["specks"] = specks / static_cast<double>(state.iterations());
    report_frame_rate(state);
}
BENCHMARK(BM_DissolveOfARoomSizedSprite)
    ->ArgName("gl")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
