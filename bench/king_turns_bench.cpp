// The king's turns 1 to 6, each played whole with a soul that stands still: the worst frame of
// the game's logic headless, and the worst drawn frame on offscreen GL.
#include "bench/king_turn_bench.h"

KING_TURN_BENCHMARKS(1, 6);

BENCHMARK_MAIN();
