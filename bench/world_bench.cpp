// The overworld: one frame of the long hall with the human walking (its background,
// walls and markers, characters sorted by depth) on offscreen GL with the GPU's work
// waited for (beside an empty room's frame, the presentation's own share), and the work of a warp
// between two rooms beyond its fade: the room change, the arrival room built from its map and the
// human placed on its landmark.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "core/flag.h"
#include "engine/gfx/frame.h"
#include "engine/input/input.h"
#include "engine/runtime/room.h"
#include "world/char.h"

namespace {

int room(const char* name) {
    return engine::RoomRegistry::get().find(name)->number;
}

struct InTheHall : BenchGame {
    explicit InTheHall(bool gl) : BenchGame(gl) {
        runtime->step();
        runtime->goto_room(room("Room_Final"));
        for (int i = 0; i < 3; ++i) runtime->step();
    }
};

void BM_OverworldRoomFrame(benchmark::State& state) {
    bool gl = state.range(0) != 0;
    InTheHall hall(gl);
    if (!hall.ready(state, gl)) return;
    engine::input::queue_key(engine::input::kRight, true);
    int frame = 0;
    for (auto _ : state) {
        // Walk right and back along the hall, so the view scrolls.
        if (++frame % 120 == 60) {
            engine::input::queue_key(engine::input::kRight, false);
            engine::input::queue_key(engine::input::kLeft, true);
        } else if (frame % 120 == 0) {
            engine::input::queue_key(engine::input::kLeft, false);
            engine::input::queue_key(engine::input::kRight, true);
        }
        hall.runtime->step();
        if (gl) engine::gfx::finish_gpu_work();
    }
    report_frame_rate(state);
}
BENCHMARK(BM_OverworldRoomFrame)->ArgName("gl")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same frame cost of a room that draws nothing (the ending before its logo shows),
// the presentation's own share, to set the hall's frame against.
void BM_EmptyRoomFrame(benchmark::State& state) {
    InTheHall scene(true);
    if (!scene.ready(state, true)) return;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 90 == 0) {
            scene.runtime->goto_room(room("room_theend"));
            scene.runtime->step();
        }
        scene.runtime->step();
        engine::gfx::finish_gpu_work();
    }
    report_frame_rate(state);
}
BENCHMARK(BM_EmptyRoomFrame)->Unit(benchmark::kMicrosecond);

// The frame in which a warp's room change happens: the hall left, the antechamber built.
void BM_WarpRoomChange(benchmark::State& state) {
    InTheHall hall(false);
    bool there = false;
    for (auto _ : state) {
        Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_WARP_LANDMARK, 0);
        hall.runtime->goto_room(room(there ? "Room_Final" : "room_beforeking"));
        hall.runtime->step();  // leaves, builds the arrival room
        hall.runtime->step();  // the human reads its landmark
        there = !there;
    }
}
BENCHMARK(BM_WarpRoomChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
