// The king's turns 7 to 12, each played whole with a soul that stands still: the worst frame of
// the game's logic headless, and the worst drawn frame on offscreen GL.
#include "bench/king_turn_bench.h"

KING_TURN_BENCHMARKS(7, 12);

BENCHMARK_MAIN();
