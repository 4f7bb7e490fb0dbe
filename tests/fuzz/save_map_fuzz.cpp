// libFuzzer target for the one-line map every save file holds (see run.sh).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/data/value_map.h"

namespace {
void fail(const char* why) {
    std::fprintf(stderr, "save map check failed: %s\n", why);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    auto map = engine::deserialize_map(line);
    if (!map) return 0;
    // What a load accepts, a save writes back as the same map: compared as text, since a
    // stored NaN equals nothing, itself included.
    std::string written = engine::serialize_map(*map);
    if (written.find('\n') != std::string::npos) fail("a written map holds a line break");
    auto again = engine::deserialize_map(written);
    if (!again) fail("a written map does not read back");
    if (engine::serialize_map(*again) != written) fail("a map changes on its way through a save");
    // Slots become indices and object numbers only through the checked conversion.
    for (const auto& [key, value] : *map) {
        engine::whole_int(key.number());
        engine::whole_int(value.number(), 0, 7);
    }
    return 0;
}
