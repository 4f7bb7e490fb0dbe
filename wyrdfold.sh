#!/usr/bin/env bash
# Set up, build and run wyrdfold on a Debian 12 machine.
#   ./wyrdfold.sh play   install what is missing, build (release) and start the game
#   ./wyrdfold.sh test   install what is missing, build (address+undefined sanitizers) and run every test
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    build-essential cmake pkg-config git clang libclang-rt-14-dev clang-format clang-tidy
    libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libepoxy-dev libegl-dev libgl-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libopenal-dev libvorbis-dev libfreetype-dev libstb-dev libinih-dev libzstd-dev
    libbox2d-dev libkissfft-dev fonts-unifont fonts-dejavu-core fonts-wqy-zenhei xfonts-wqy fonts-comic-neue
    xvfb xdotool x11-apps python3
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local apt=(apt-get)
    [ "$(id -u)" -eq 0 ] || apt=(sudo apt-get)
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -q
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
}

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$(nproc)"
}

case "${1:-}" in
    play)
        install_missing
        build release
        exec ./build/release/wyrdfold
        ;;
    test)
        install_missing
        build asan
        tools/check_style.sh build/asan
        if [[ "${WYRDFOLD_SKIP_GFX:-}" == 1 ]]; then
            # Left out by their label rather than skipped inside: a GL driver that fails to load
            # leaks, and the leak checker would fail every test that tried it.
            echo "GL renderer: none asked for; WYRDFOLD_SKIP_GFX=1 leaves out the tests that draw (label gfx)"
            ctest --preset asan -LE gfx
        else
            # The GL the tests draw with, opened as they open it: without one the run stops here.
            ctest --preset asan -R '^gfx\.renderer$' -V | sed -n 's/^[0-9]*: \(GL renderer: \)/\1/p'
            ctest --preset asan
        fi
        tests/fuzz/run.sh
        ;;
    *)
        echo "usage: $0 play|test" >&2
        exit 2
        ;;
esac
