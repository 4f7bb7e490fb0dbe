// libFuzzer target for the typer's command language (see run.sh).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/typer_checks.h"

namespace {
void fail(const char* why) {
    std::fprintf(stderr, "typer check failed: %s\n", why);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TyperChecks_Run(std::string_view(reinterpret_cast<const char*>(data), size), fail);
    return 0;
}
