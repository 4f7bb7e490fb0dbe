#!/usr/bin/env bash
# Builds the typer's fuzz target with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs it for a bounded time over the committed corpus:
#   tests/fuzz/run.sh [SECONDS]     (30 by default)
# New inputs it finds go to a scratch folder, never into the corpus; a crash, a hang
# or a sanitizer report ends the run with a failure and leaves the input in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-30}"
out=build/fuzz
mkdir -p "$out/new"
sources=(tests/fuzz/typer_fuzz.cpp text/typer_script.cpp text/typer_tables.cpp text/escape.cpp
         engine/runtime/value.cpp engine/data/utf8.cpp)
clang++ -std=c++20 -O1 -g -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    "${sources[@]}" -o "$out/typer_fuzz"
"$out/typer_fuzz" "$out/new" tests/fuzz/corpus -dict=tests/fuzz/typer.dict -max_total_time="$seconds" \
    -max_len=4096 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$out/" -print_final_stats=1
