#!/usr/bin/env bash
# The game as a player starts it: the real wyrdfold binary in a real window under a
# virtual X server, driven by key presses from the logo through the language
# question to the title, and read back by a picture of the X screen. It checks the
# window path (window, letterbox, presentation, keyboard) that the offscreen tests
# do not take; then the window is made wider and taller than the game's and must show the
# picture at its own aspect, centred between black bars. Without Xvfb, xdotool or xwd it skips
# (exit 77).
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

# What the window shows: "title" (Begin Game lit), "question" (the language box is up) or "other";
# with "bars", whether the window's edges beside the letterboxed picture are black ("black" or
# "not black"). The 640x480 picture is read where it sits, scaled to fit the window and centred.
look() {
    xwd -root -silent >"$work/screen.xwd"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    python3 - "$work/screen.xwd" "$X" "$Y" "$WIDTH" "$HEIGHT" "${1:-}" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
wx, wy, ww, wh = (int(v) for v in sys.argv[2:6])
scale = min(ww / 640, wh / 480)
ox, oy = (ww - 640 * scale) / 2, (wh - 480 * scale) / 2
header = struct.unpack(">25I", data[:100])
header_size, bits_per_pixel, bytes_per_line, ncolors = header[0], header[11], header[12], header[19]
pixels = data[header_size + ncolors * 12:]
yellow = lambda r, g, b: r > 200 and g > 200 and b < 60
def window_rgb(x, y):  # a pixel of the window
    o = (wy + y) * bytes_per_line + (wx + x) * (bits_per_pixel // 8)
    return pixels[o + 2], pixels[o + 1], pixels[o]
def rgb(gx, gy):  # a point of the 640x480 game image, in the window
    return window_rgb(int(ox + gx * scale), int(oy + gy * scale))
if sys.argv[6] == "span":  # how wide Begin Game's yellow is across the window, and the scale
    xs = [x for y in range(int(oy + 344 * scale), int(oy + 372 * scale)) for x in range(ww)
          if yellow(*window_rgb(x, y))]
    print(max(xs) - min(xs) + 1 if xs else 0, scale)
    sys.exit(0)
if sys.argv[6] == "bars":
    edges = [(x, y) for y in range(0, wh, 4) for x in range(0, ww, 4)
             if x < ox - 1 or x > ox + 640 * scale or y < oy - 1 or y > oy + 480 * scale]
    lit = sum(1 for x, y in edges if sum(window_rgb(x, y)) > 30)
    print("black" if edges and lit == 0 else "not black")
    sys.exit(0)
def count(x1, y1, x2, y2, test):
    return sum(1 for y in range(y1, y2) for x in range(x1, x2) if test(*rgb(x, y)))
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
read -r unscaled _ <<<"$(look span)"

# A window made larger, wider than the picture's aspect: it is not stretched, but scaled to fit
# and centred, with black bars at the sides.
xdotool windowmove --sync "$window" 0 0 2>/dev/null
xdotool windowsize --sync "$window" 760 520 2>/dev/null
sleep 1
seen=$(look)
bars=$(look bars)
read -r scaled scale <<<"$(look span)"
# Scaled evenly, Begin Game is as much wider as the picture's scale says (stretched, it would be
# wider still: the window grew more across than down).
even=$(python3 -c "print(1 if $unscaled > 0 and abs($scaled / $unscaled - $scale) < 0.03 else 0)")
if [ "$seen" != title ] || [ "$bars" != black ] || [ "$even" != 1 ]; then
    echo "FAIL: the resized window does not letterbox the picture (seen: $seen, bars: $bars," \
         "Begin Game $unscaled px wide, then $scaled at scale $scale)"
    exit 1
fi
echo "the resized window shows the title letterboxed"
exit 0
