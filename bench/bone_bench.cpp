// Bones as a turn of the king fight fills the box with them: 5,000 bullet_bone, mixed in
// spin, pulse and colour code, each stepping (touch test, turn, length) and drawing its three
// parts into the board surface. Headless (the game logic and its draw calls) and on offscreen
// GL, where the frame is drawn and the GPU's work waited for. And the bone maze of width 10:
// the step in which its generator builds the maze and raises its 202 wall bones.
#include <benchmark/benchmark.h>

#include "attacks/bonemaze.h"
#include "attacks/bullet_bone.h"
#include "battle/battle.h"
#include "battle/battle_defs.h"
#include "battle/battle_turn.h"
#include "battle/encounter.h"
#include "bench/bench_game.h"
#include "core/globals.h"
#include "core/player.h"
#include "engine/gfx/frame.h"
#include "engine/runtime/runtime.h"

namespace {

constexpr int kBones = 5000;
constexpr double kBox = 120;  // the turn's box: 240 px square around (320, 320)

struct BoneBattle : BenchGame {
    explicit BoneBattle(bool gl) : BenchGame(gl) {
        runtime->step();
        Encounter_Start(ENCOUNTER_NOTHING, false);
        runtime->step();
        for (int key : {BATTLE_TURN_INFO_UP, BATTLE_TURN_INFO_DOWN, BATTLE_TURN_INFO_LEFT,
                        BATTLE_TURN_INFO_RIGHT})
            Battle_SetTurnInfo(key, kBox);
        Battle_SetTurnInfo(BATTLE_TURN_INFO_TIME, -1);
        Battle_EndMenu();
        while (Battle_GetState() != BATTLE_STATE_TURN) runtime->step();
        global().fatelx = 1;  // the hits go on all run long
    }
    void fill_with_bones() {
        for (int i = 0; i < kBones; ++i) {
            auto* b = runtime->create_at_depth<bullet_bone>(
                320 - kBox + (i * 37) % 240, 320 - kBox + (i * 53) % 240, DEPTH_BULLET);
            b->len = 1 + i % 5;
            b->image_angle = i * 7.0;
            if (i % 2) b->spin = 1 + i % 4;
            if (i % 3 == 0) b->am = 0.2, b->am_time = 30 + i % 20;
            b->_type = i % 3;
            b->image_blend = Bone_TintForType(b->_type);
        }
        // The first frames make every bone's mask and the renderer's first batches; a turn pays
        // for them once.
        for (int i = 0; i < 3; ++i) runtime->step();
    }
};

void BM_FiveThousandBones(benchmark::State& state) {
    bool gl = state.range(0) != 0;
    BoneBattle battle(gl);
    if (!battle.ready(state, gl)) return;
    battle.fill_with_bones();
    time_battle_frames(state, battle, gl);
}
BENCHMARK(BM_FiveThousandBones)->ArgName("gl")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same frame with the box empty, to take the battle's own cost away from the bones'.
void BM_EmptyTurn(benchmark::State& state) {
    bool gl = state.range(0) != 0;
    BoneBattle battle(gl);
    if (!battle.ready(state, gl)) return;
    for (auto _ : state) {
        battle.runtime->step();
        if (gl) engine::gfx::finish_gpu_work();
    }
}
BENCHMARK(BM_EmptyTurn)->ArgName("gl")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BonemazeWidth10(benchmark::State& state) {
    BoneBattle battle(false);
    for (auto _ : state) {
        auto* gen = battle.runtime->create_at_depth<bonemaze_gen>(0, 0, 0);
        gen->w = 10;
        gen->on_step();
        gen->on_step();  // the second step builds
        state.PauseTiming();
        benchmark::DoNotOptimize(gen->maze().size());
        battle.runtime->destroy(gen);
        for (auto* bone : battle.runtime->list(bullet_bone::type_number()))
            battle.runtime->destroy(bone);
        battle.runtime->step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BonemazeWidth10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
