// The king's turns 13 to 17, each played whole with a soul that stands still (a run of set-ups
// ended after its first ones): the worst frame of the game's logic headless, and the worst drawn
// frame on offscreen GL.
#include "bench/king_turn_bench.h"

KING_TURN_BENCHMARKS(13, 17);

BENCHMARK_MAIN();
