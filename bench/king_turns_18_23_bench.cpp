// The king's turns 18 to 23, each played whole with a soul that stands still: the worst frame of
// the game's logic headless, and the worst drawn frame on offscreen GL. Turns 18 and 19 end only
// themselves; with a soul that never moves they are ended after kUntimedTurnFrames, which covers
// the broken box and the first curve of turn 18 and several set-ups of turn 19.
#include "bench/king_turn_bench.h"

KING_TURN_BENCHMARKS(18, 23);

BENCHMARK_MAIN();
