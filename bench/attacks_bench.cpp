// One frame of the heaviest mix the king's weapons make: 50 beam cannons holding their
// beams open across the box, 1,000 fireballs (half of them still and growing-sized, half
// circling) and 200 after-images drawn as trails, all around a soul that walks into them.
// Headless (the game logic and its draw calls), and on offscreen GL, where the frame is
// drawn and the GPU's work waited for.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "attacks/after_images.h"
#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/bullet_fire.h"
#include "attacks/bullet_zk.h"
#include "battle/battle.h"
#include "battle/battle_turn.h"
#include "battle/encounter.h"
#include "bench/bench_game.h"
#include "core/globals.h"
#include "core/player.h"
#include "engine/gfx/frame.h"
#include "engine/input/input.h"

namespace {

constexpr int kCannons = 50, kStillFire = 500, kCirclingFire = 500, kTrails = 20, kTrailLength = 10;
constexpr double kBox = 120;

// A fireball that draws the ten places it has just been, fading, under itself.
class bench_trail : public bullet_fire_circle {
    WYRD_OBJECT(bench_trail, bullet_fire_circle)
public:
    void on_step() override {
        bullet_fire_circle::on_step();
        for (size_t i = trail_.size() - 1; i >= 2; --i) trail_[i] = trail_[i - 2];
        trail_[0] = x, trail_[1] = y;
    }
    void on_draw() override {
        scrDrawShadow(*this, kTrailLength, trail_);
        draw_self();
    }

private:
    std::array<double, 2 * kTrailLength> trail_{};
};
WYRD_REGISTER_OBJECT(bench_trail, 9591);

struct Mix : BenchGame {
    explicit Mix(bool gl) : BenchGame(gl) {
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
        for (int i = 0; i < kCannons; ++i) {
            // Round the box, each facing its centre.
            double angle = i * 360.0 / kCannons;
            double cx = 320 + attack_math::along_x(220, angle),
                   cy = 320 + attack_math::along_y(220, angle);
            bullet_zk* zk = crzk(cx, cy, cx, cy, 1.6, 0.6, angle + 180, angle + 180, 5.0, 1e9,
                                 static_cast<double>(i % 3));
            zk->time_release_stay = 1e9;  // they hold their place and their beams
        }
        for (int i = 0; i < kStillFire; ++i) {
            auto* f = runtime->create<bullet_fire_0>(320 - kBox + (i * 37) % 240,
                                                     320 - kBox + (i * 53) % 240);
            f->friction = 0;
            f->typo = i % 3;
            f->alarm[0] = 1e9;
        }
        auto circling = [&](auto* f, int i) {
            f->xs = 320, f->ys = 320, f->len = 20 + i % 100, f->dir = i * 7.0, f->vr = 1 + i % 3;
        };
        for (int i = 0; i < kCirclingFire; ++i)
            circling(runtime->create<bullet_fire_circle>(0, 0), i);
        for (int i = 0; i < kTrails; ++i) circling(runtime->create<bench_trail>(0, 0), i * 5);
        engine::input::queue_key(engine::input::kRight, true);
        engine::input::queue_key(engine::input::kDown, true);
        for (int f = 0; f < 60; ++f) runtime->step();  // every beam open
    }
};

void BM_TurnWith50Cannons1000FireballsAnd200AfterImages(benchmark::State& state) {
    bool gl = state.range(0) != 0;
    Mix mix(gl);
    if (!mix.ready(state, gl)) return;
    time_battle_frames(state, mix, gl);
}
BENCHMARK(BM_TurnWith50Cannons1000FireballsAnd200AfterImages)
    ->ArgName("gl")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
