// libFuzzer target for the demo recording's packed form (see run.sh).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/demo_recording.h"

namespace {
// Aborts because libFuzzer reports a crash, and keeps the input behind it, where a plain return
// would count as success.
void fail(const char* why) {
    std::fprintf(stderr, "demo check failed: %s\n", why);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto recording =
        read_demo_recording(std::string_view(reinterpret_cast<const char*>(data), size));
    // Refusing malformed input is a correct outcome.
    if (!recording) return 0;
    // Multiplied in 64 bits so a large frame count cannot wrap; the indexing below relies on this
    // match.
    if (recording->samples.size() != std::uint64_t(recording->frames) * recording->frame_size())
        fail("the samples are not the frames the header promises");
    // Replayed as the player does: every frame's rate, then each input's state.
    unsigned sum = 0;
    for (std::uint32_t f = 0; f < recording->frames; ++f)
        for (size_t i = 0; i < recording->frame_size(); ++i)
            sum += recording->samples[f * recording->frame_size() + i];
    // Compares decoded fields, not bytes, so two packings of one recording may differ.
    auto again = read_demo_recording(write_demo_recording(*recording));
    if (!again || again->seed != recording->seed || again->inputs != recording->inputs ||
        again->frames != recording->frames || again->samples != recording->samples)
        fail("a recording changes when it is written back");
    // The result is 0 whatever the sum, as libFuzzer expects.
    return static_cast<int>(sum & 0);
}
