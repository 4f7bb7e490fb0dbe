#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour sanitizers,
# float-to-integer overflow included) and runs each for a bounded time over its committed corpus:
#   tests/fuzz/run.sh [SECONDS]     (per target; 30 for the typer and 20 for each other by default)
# Targets: the typer's command language, the one-line map of the save files, the locale files
# (strings, sprite and font INIs) and the demo recording. New inputs go to a scratch folder,
# never into the corpora; a crash, a hang or a sanitizer report ends the run with a failure
# and leaves the input in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/../.."
out="$PWD/build/fuzz"  # absolute: a target may work in a scratch folder of its own
flags=(-std=c++20 -O1 -g -I. -fsanitize=fuzzer,address,undefined,float-cast-overflow
       -fno-sanitize-recover=undefined,float-cast-overflow)

declare -A sources=(
    [typer]="text/typer_script.cpp text/typer_tables.cpp text/escape.cpp engine/runtime/value.cpp engine/data/utf8.cpp"
    [save_map]="engine/data/value_map.cpp engine/runtime/value.cpp"
    [locale]="core/lang.cpp core/console.cpp engine/assets/assets.cpp engine/assets/page_file.cpp engine/data/image.cpp
              engine/data/files.cpp engine/runtime/scripts.cpp engine/runtime/value.cpp"
    [demo]="core/demo_recording.cpp engine/data/byte_buffer.cpp"
)
declare -A libraries=([locale]="-linih -lstb -lzstd")
declare -A extra=([typer]="-dict=tests/fuzz/typer.dict")

for target in typer save_map locale demo; do
    seconds="${1:-$([ "$target" = typer ] && echo 30 || echo 20)}"
    mkdir -p "$out/new/$target"
    # shellcheck disable=SC2086
    clang++ "${flags[@]}" "tests/fuzz/${target}_fuzz.cpp" ${sources[$target]} ${libraries[$target]:-} \
        -o "$out/${target}_fuzz"
    echo "fuzzing $target for ${seconds} s"
    # shellcheck disable=SC2086
    "$out/${target}_fuzz" "$out/new/$target" "$PWD/tests/fuzz/corpus/$target" ${extra[$target]:-} \
        -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$out/${target}-" -print_final_stats=1 2>&1 |
        { grep -v '^console: ' || true; }  # the game's lines about each broken input; pipefail keeps the status
done
