// One frame of a battle turn with 2,000 bone bullets in the box: each steps, tests
// its mask against the soul (the hits run the whole hand-shake) and draws into the
// board surface, and the board shows the surface cut out by the box; the soul walks.
// Headless (the game logic and its draw calls), and on offscreen GL, where the
// frame is drawn and the GPU's work waited for.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_bullet.h"
#include "battle/battle_soul.h"
#include "battle/battle_turn.h"
#include "battle/encounter.h"
#include "bench/bench_game.h"
#include "core/globals.h"
#include "core/player.h"
#include "engine/assets/assets.h"
#include "engine/gfx/frame.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"

namespace {

constexpr int kBullets = 2000;
constexpr double kBox = 120;  // the turn's box: 240 px square around (320, 320)

// A bone that keeps crossing the box: it leaves one side and comes back in at the other.
class bench_bone : public battle_bullet {
    WYRD_OBJECT(bench_bone, battle_bullet)
public:
    void on_step() override {
        image_angle += 3;
        if (std::fabs(x - 320) > kBox) x = 320 - std::copysign(kBox, x - 320);
        if (std::fabs(y - 320) > kBox) y = 320 - std::copysign(kBox, y - 320);
        battle_bullet::on_step();
    }
};
WYRD_REGISTER_OBJECT(bench_bone, 9590);

struct Battle : BenchGame {
    explicit Battle(bool gl) : BenchGame(gl) {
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
        int bone = engine::sprite_number("spr_bone");
        for (int i = 0; i < kBullets; ++i) {
            auto* b = runtime->create<bench_bone>(320 - kBox + (i * 37) % 240,
                                                  320 - kBox + (i * 53) % 240);
            b->sprite_index = bone;
            b->image_speed = 0;
            b->image_yscale = 1 + i % 5;
            b->image_angle = i * 7.0;
            b->set_speed(1 + i % 3);
            b->set_direction(i * 13.0);
        }
        engine::input::queue_key(engine::input::kRight, true);
        engine::input::queue_key(engine::input::kDown, true);
    }
};

void BM_BattleTurnWith2000Bullets(benchmark::State& state) {
    bool gl = state.range(0) != 0;
    Battle battle(gl);
    if (!battle.ready(state, gl)) return;
    time_battle_frames(state, battle, gl);
}
BENCHMARK(BM_BattleTurnWith2000Bullets)
    ->ArgName("gl")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
