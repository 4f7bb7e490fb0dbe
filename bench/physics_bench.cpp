// One physics frame of a hanging 41-body chain with limited joints that collide with
// their neighbours, and of the debug view that draws it (headless drawing).
#include <benchmark/benchmark.h>

#include "engine/physics/room_physics.h"
#include "engine/runtime/runtime.h"

namespace {

class BenchLink : public engine::Instance {
    WYRD_OBJECT(BenchLink, engine::Instance)
};
WYRD_REGISTER_OBJECT(BenchLink, 9921);

// Builds the chain link by link, laid out level at y 260, then lets it fall for a while, so both
// benchmarks start from the same moving pose.
engine::physics::World& hanging_chain(engine::Runtime& rt) {
    using namespace engine::physics;
    World& world = *create_world();
    auto* previous = rt.create<BenchLink>(100, 260);
    BodyDef root;
    // The static root holds one end in place; without it the whole chain would simply fall.
    root.kind = BodyKind::Static;
    world.add_body(*previous, root);
    BodyDef link;
    link.fixtures = {FixtureDef::box(3, 2)};
    link.angular_damping = link.linear_damping = 0.5;
    for (int i = 1; i <= 40; ++i) {
        auto* next = rt.create<BenchLink>(100 + 3 * i, 260);
        world.add_body(*next, link);
        RevoluteJointDef j;
        j.body_a = previous->id(), j.body_b = next->id();
        // No step runs while building, so previous->x is still its spawn position: for i = 1 the
        // anchor is 103, exactly where the new link was created.
        j.anchor_x = previous->x + 3, j.anchor_y = 260;
        // The first joint, at the root, swings without a limit; limits and neighbour collisions
        // begin with the second.
        j.limit = i > 1, j.upper_angle = 15, j.collide_connected = i > 1;
        world.add_revolute_joint(j);
        previous = next;
    }
    // 120 steps of 1/60 make two simulated seconds.
    for (int i = 0; i < 120; ++i) world.step(1.0 / 60);  // swinging, not yet asleep
    return world;
}

void BM_ChainStep(benchmark::State& state) {
    engine::Runtime rt({});
    rt.start();
    engine::physics::World& world = hanging_chain(rt);
    for (auto _ : state) engine::physics::step_frame();
    benchmark::DoNotOptimize(&world);
}
BENCHMARK(BM_ChainStep)->Unit(benchmark::kMicrosecond);

void BM_ChainDebugView(benchmark::State& state) {
    engine::Runtime rt({});
    rt.start();
    engine::physics::World& world = hanging_chain(rt);
    // Nothing steps the world here, so every iteration draws the same pose.
    for (auto _ : state) world.draw_debug();
}
BENCHMARK(BM_ChainDebugView)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
