// What the shop and the practice fight cost a frame, headless and on offscreen GL: the shop with
// its rows, keeper and 40-link tail swinging in its physics world; the orange lesson once all
// fourteen walls of fire are out (336 fireballs, none removed off screen); the cyan lesson's 128
// spiralling fireballs while they close in.
#include <benchmark/benchmark.h>

#include "battle/battle.h"
#include "battle/battle_bullet.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_menu.h"
#include "battle/battle_turn.h"
#include "battle/encounter.h"
#include "bench/bench_game.h"
#include "engine/runtime/room.h"

namespace {

void settle(BenchGame& game) {
    for (int i = 0; i < 10; ++i) game.runtime->step();
}

// Into lesson n of the practice fight, its words closed, `frames` into the running lesson.
void enter_lesson(BenchGame& game, double n, int frames) {
    Encounter_Start(ENCOUNTER_CREATOR, false);
    game.runtime->step();
    for (int i = 0; i < 300 && !(Battle_GetState() == BATTLE_STATE_MENU); ++i) game.runtime->step();
    Battle_SetTurnNumber(n);
    Battle_SetMenuChoiceButton(BATTLE_COMMAND_MERCY, false);
    Battle_EndMenu();
    for (int i = 0; i < 300 && Battle_GetState() != BATTLE_STATE_TURN; ++i) {
        game.runtime->with<battle_dialog_enemy>(
            [&](battle_dialog_enemy& b) { game.runtime->destroy(&b); });
        game.runtime->step();
    }
    for (int i = 0; i < frames; ++i) game.runtime->step();
}

void BM_ShopFrame(benchmark::State& state) {
    const bool gl = state.range(0) != 0;
    BenchGame game(gl);
    if (!game.ready(state, gl)) return;
    settle(game);
    game.runtime->goto_room(engine::RoomRegistry::get().find("room_shop")->number);
    for (int i = 0; i < 5; ++i) game.runtime->step();
    for (auto _ : state) {
        game.runtime->step();
        if (gl) engine::gfx::finish_gpu_work();
    }
    report_frame_rate(state);
}
BENCHMARK(BM_ShopFrame)->ArgName("gl")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The walls fly on off screen for the rest of the lesson; the lesson is kept running.
void BM_OrangeLessonFullFrame(benchmark::State& state) {
    const bool gl = state.range(0) != 0;
    BenchGame game(gl);
    if (!game.ready(state, gl)) return;
    settle(game);
    enter_lesson(game, 0, 930);
    for (auto _ : state) {
        Battle_SetTurnTime(600);
        game.runtime->step();
        if (gl) engine::gfx::finish_gpu_work();
        Player_SetHp(92);
    }
    state.counters["bullets"] = game.runtime->count(battle_bullet::type_number());
    report_frame_rate(state);
}
BENCHMARK(BM_OrangeLessonFullFrame)->ArgName("gl")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The rings live about 200 frames from their spawn at frame 10; these are those frames.
void BM_CyanLessonRingsFrame(benchmark::State& state) {
    const bool gl = state.range(0) != 0;
    BenchGame game(gl);
    if (!game.ready(state, gl)) return;
    settle(game);
    enter_lesson(game, 3, 12);
    state.counters["bullets"] = game.runtime->count(battle_bullet::type_number());
    time_battle_frames(state, game, gl);
}
BENCHMARK(BM_CyanLessonRingsFrame)
    ->ArgName("gl")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(180)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
