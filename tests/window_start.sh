#!/usr/bin/env bash
# The game as a player starts it: the real wyrdfold binary in a real window under a
# virtual X server, driven by key presses from the logo through the language
# question to the title, and read back by a picture of the X screen. It checks the
# window path (window, letterbox, presentation, keyboard) that the offscreen tests
# do not take. Without Xvfb, xdotool or xwd it skips (exit 77).
#   tests/window_start.sh GAME SOURCE_DIR
set -uo pipefail
game=$(realpath "$1")
source_dir=$(realpath "$2")
for tool in Xvfb xdotool xwd python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
display=":$((90 + RANDOM % 500))"
xvfb_pid="" game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
ln -s "$source_dir/locale" "$work/locale"

Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# The tests around it draw offscreen; this one wants the real X window.
(cd "$work" && unset SDL_VIDEODRIVER && ALSOFT_DRIVERS=null exec "$game") >"$work/game.log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 300); do  # a sanitized build on a busy machine takes a while to open it
    window=$(xdotool search --onlyvisible --name '^wyrdfold$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window appeared"; cat "$work/game.log"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null

# What the window shows: "title" (Begin Game lit), "question" (the language box is up) or "other".
look() {
    xwd -root -silent >"$work/screen.xwd"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    python3 - "$work/screen.xwd" "$X" "$Y" "$WIDTH" "$HEIGHT" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
wx, wy, ww, wh = (int(v) for v in sys.argv[2:6])
header = struct.unpack(">25I", data[:100])
header_size, bits_per_pixel, bytes_per_line, ncolors = header[0], header[11], header[12], header[19]
pixels = data[header_size + ncolors * 12:]
def rgb(gx, gy):  # a point of the 640x480 game image, in the window
    x, y = wx + gx * ww // 640, wy + gy * wh // 480
    o = y * bytes_per_line + x * (bits_per_pixel // 8)
    return pixels[o + 2], pixels[o + 1], pixels[o]
def count(x1, y1, x2, y2, test):
    return sum(1 for y in range(y1, y2) for x in range(x1, x2) if test(*rgb(x, y)))
yellow = lambda r, g, b: r > 200 and g > 200 and b < 60
white = lambda r, g, b: r > 200 and g > 200 and b > 200
if count(170, 344, 360, 372, yellow) > 150 and count(170, 40, 600, 330, lambda r, g, b: r + g + b > 200) > 1000:
    print("title")
elif count(32, 320, 40, 472, white) > 600:  # the dialog box's white frame
    print("question")
else:
    print("other")
PY
}

sleep 1
xdotool key --window "$window" z  # the logo asks for the language
seen=""
for _ in $(seq 40); do
    sleep 1
    seen=$(look)
    [ "$seen" = title ] && break
    # English, then confirm: a page still typing ignores confirm, a waiting one closes.
    if [ "$seen" = question ]; then xdotool key --window "$window" Right; sleep 0.2; xdotool key --window "$window" z; fi
done
if [ "$seen" != title ]; then
    echo "FAIL: the title never showed (last seen: $seen)"
    cat "$work/game.log"
    exit 1
fi
echo "the title shows in the window"
exit 0
