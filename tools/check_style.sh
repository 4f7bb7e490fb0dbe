#!/usr/bin/env bash
# Checks that every source is laid out by .clang-format, names what it includes from a layer's
# root, and passes the checks in .clang-tidy.
#   tools/check_style.sh BUILD_DIR   (BUILD_DIR holds compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: tools/check_style.sh BUILD_DIR}

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
echo "clang-format: ${#sources[@]} files"
clang-format --dry-run -Werror "${sources[@]}"

# A layer sees another only through the names its include folder gives (build/layers/<layer>);
# a path from the including file's own folder would reach any layer unseen.
echo "includes: named from a layer's root"
if grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\.\.?/' "${sources[@]}"; then
    echo "the includes above take a path from their own file's folder" >&2
    exit 1
fi

# Every source the build compiles, but none that the build itself generated.
echo "clang-tidy: the sources in $build/compile_commands.json"
status=0
output=$(run-clang-tidy -quiet -p "$build" -j "${STYLE_JOBS:-$(nproc)}" -extra-arg=-Wno-unknown-warning-option \
    "^$(pwd)/((?!build/).)*\.cpp\$" 2>&1) || status=$?
grep -v -e '^[0-9]* warnings\? generated' -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter' \
    -e '^Running clang-tidy' -e '^clang-tidy-14 ' -e '^$' <<<"$output" || true
exit "$status"
