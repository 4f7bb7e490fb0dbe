#!/usr/bin/env python3
"""Draws the hard king and writes him as pixel-art sources.

    tools/hard_king_art.py   rewrites assets/art/hard_king_figure.txt and the origins of its
                             sprites in assets/manifest.txt

He is the king of tools/puppet_art.py hardened for war: black steel where the king wears
purple, a crimson cape, the same crown, face and beard with eyes gone red. Like the king he
is drawn at half size and shown at scale 2. Figure coordinates put his torso's origin, the
anchor the battle places him by, at (0, 0); the floor is at y 95, where the robe and the cape
hang from so that his breathing can stretch them.
"""

import math
import os

from puppet_art import (RED, TRIDENT, TRIDENT_TIP, ArtFile, Layer, box_of, edge_shade,
                        king_head, outlined, union, write_origins)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

PALETTE = [
    (".", "none"), ("w", "ffffff"), ("k", "0a0812"),
    ("x", "1e1e28"), ("y", "3a3a4c"), ("z", "62627a"),
    ("p", "3e0a12"), ("q", "6e1220"), ("r", "a01e2e"),
    ("d", "8a6420"), ("g", "d8a838"), ("h", "f4d878"),
    ("s", "dcc8b0"), ("t", "a88c78"),
    ("m", "b4b4c4"), ("n", "7c7c90"),
    ("c", "eceef6"), ("f", "a8a8bc"),
    ("e", "ff3030"), ("o", "ff9a30"), ("l", "ffe070"), ("u", "c8401c"),
    ("6", "140000"), ("7", "5c0000"), ("8", "b00000"), ("9", "d20000"), ("0", "ff0000"),
]

FLOOR = 95
HEAD = (0, -37.5)          # part 0 at (0, -75) on screen
HAND = (50, 5)             # part 2 at (100, 10)
ARM = (-25, 30)            # part 3 at (-50, 60)
HALF = (0, 37)             # spr_HGB_half at (xs, ys + 74)
TRIDENT_HELD = (63.5, -20)  # the held trident's socket, (xs + 127, ys - 40)
SHADOW_AT = (130, -55)     # spr_HGB_trident_shadow at (xs + 260, ys - 110)
TRIDENT_SHOWN = (150, 10)  # the trident in his flung-out hand at (xs + 300, ys + 20)
# His trident is the king's, with a shaft cut to 90 behind the socket, where its origin is: held
# out, its shaft reaches back into his hand; standing, it rises from the floor over his crown.
SOCKET, SHAFT = 26, 90
EYES = (0, -45)            # the flashing eyes at (xs, ys - 90)


def steel_arm(sx, sy, hx, hy, width=9):
    """A black steel sleeve with a red undershirt glint, ending in a gauntlet."""
    A = Layer()
    A.line(sx, sy, hx, hy, width, "x")
    A.line(sx, sy, hx, hy, width - 4, "y")
    A.ellipse(hx, hy, 4.5, 4.5, "y")
    A.rect(hx - 3, hy - 4, hx + 3, hy - 3, "z")
    return A


def cape(frame):
    """The crimson cape behind him, from the shoulders to the floor; frames 1 to 6 billow out."""
    C = Layer()
    lift = frame / 6
    flare = 10 * lift
    hem = [(-62 - flare, FLOOR - 6 * lift), (-30, FLOOR - 2 * math.sin(frame)), (0, FLOOR),
           (30, FLOOR - 2 * math.cos(frame)), (62 + flare, FLOOR - 8 * lift)]
    C.poly([(-30, -10), (30, -10)] + hem[::-1], "p")
    inner = [(x * 0.86, y - 2) for x, y in hem]
    C.poly([(-26, -6), (26, -6)] + inner[::-1], "q")
    for i in range(-3, 4):
        C.line(i * 8, -2, i * (18 + 2 * lift) + 3 * math.sin(frame + i), FLOOR - 4, 1.2, "p")
    return outlined(edge_shade(C, "q", "p"))


def robe():
    """The armoured skirt and greaves below the belt; the boots stand on the floor."""
    R = Layer()
    R.poly([(-22, 26), (22, 26), (32, FLOOR - 6), (-32, FLOOR - 6)], "x")
    for i in range(-3, 4):
        R.line(i * 8, 30, i * 10.5, FLOOR - 7, 1, "y")
    R.rect(-32, FLOOR - 9, 31, FLOOR - 6, "g")
    R.rect(-32, FLOOR - 9, 31, FLOOR - 9, "h")
    R.rect(-18, FLOOR - 5, -6, FLOOR, "k")
    R.rect(6, FLOOR - 5, 18, FLOOR, "k")
    R.rect(-17, FLOOR - 5, -7, FLOOR - 4, "y")
    R.rect(7, FLOOR - 5, 17, FLOOR - 4, "y")
    return outlined(edge_shade(R, "x", "k"))


def torso():
    """Breastplate, gold-rimmed pauldrons and the fur mantle, about the anchor."""
    T = Layer()
    T.poly([(-24, -10), (24, -10), (22, 30), (-22, 30)], "x")
    T.poly([(-20, -6), (-4, -6), (-6, 26), (-18, 26)], "y")
    T.rect(-2, -6, 1, 28, "r")
    for side in (-1, 1):
        cx = side * 28
        T.ellipse(cx, -4, 13, 10, "y")
        T.rect(cx - 13, -4, cx + 12, 4, "y")
        T.ellipse(cx, -6, 9, 6, "z")
        for i in range(3):
            T.rect(cx - 12, 0 + 3 * i, cx + 11, 0 + 3 * i, "x")
        T.rect(cx - 13, 5, cx + 12, 5, "g")
    T.ellipse(0, -12, 30, 9, "c")
    for i in range(-5, 6):
        T.put(i * 5, -6 + (i % 2), "f")
    T.poly([(-26, -8), (26, -8), (20, 2), (-20, 2)], "c")
    for i in range(-3, 4):
        T.rect(i * 6, -2, i * 6, 2, "f")
    return outlined(edge_shade(T, "x", "k"))


def half():
    """The war belt and its tassets, drawn over the brandishing king's waist."""
    H = Layer()
    H.rect(-24, -7, 23, 0, "d")
    H.rect(-24, -6, 23, -1, "g")
    H.rect(-5, -8, 4, 1, "h")
    H.rect(-3, -6, 2, -1, "e")
    for cx in (-16, 15):
        H.poly([(cx - 7, 1), (cx + 7, 1), (cx + 6, 12), (cx - 6, 12)], "y")
        H.rect(cx - 6, 11, cx + 5, 12, "g")
    return outlined(H)


def left_arm():
    """The left arm, its fist at the hip, about the point the battle places it by."""
    ox, oy = ARM
    return outlined(steel_arm(-30 - ox, -6 - oy, -34 - ox, 30 - oy))


def right_hand(frame):
    """0 the upper arm down to the elbow and 1 the forearm up to the fist on the trident's shaft,
    which standing he shows together; 2 the whole arm flung out, its fist closed on the shaft of
    the trident he holds out."""
    ox, oy = HAND
    sx, sy = 28 - ox, -6 - oy
    ex, ey = 46 - ox, 8 - oy
    fx, fy = TRIDENT_HELD[0] - ox, TRIDENT_HELD[1] + 20 - oy
    if frame == 0:
        A = steel_arm(sx, sy, ex, ey)
    elif frame == 1:
        A = steel_arm(ex, ey, fx, fy)
        A.rect(fx - 4, fy - 3, fx + 4, fy + 3, "y")
        A.rect(fx - 4, fy - 1, fx + 4, fy - 1, "z")
    else:
        hx, hy = TRIDENT_SHOWN[0] - (SHAFT - 10) - ox, TRIDENT_SHOWN[1] - oy
        A = steel_arm(sx, sy, hx, hy)
        A.rect(hx - 4, hy - 3, hx + 4, hy + 3, "y")
        A.rect(hx - 4, hy - 1, hx + 4, hy - 1, "z")
    return outlined(A)


def head(frame):
    """The king's crowned head; frame 1, this king's own face, has the red eyes of war."""
    return king_head(10 if frame == 1 else 8)


def cloaked():
    """Before he shows himself: a hooded shape in a tattered black cloak, eyes hidden."""
    P = Layer()
    P.poly([(-16, -64), (16, -64), (22, -40), (40, -10), (56, FLOOR), (-56, FLOOR), (-40, -10), (-22, -40)], "x")
    P.ellipse(0, -52, 16, 14, "x")
    P.poly([(-14, -60), (14, -60), (12, -38), (-12, -38)], "k")
    for i in range(-5, 6):
        P.line(i * 9, -20, i * 11, FLOOR - 2, 1, "k")
    for i in range(-6, 7):
        P.rect(i * 9 - 2, FLOOR - 3 - (i % 3), i * 9 + 2, FLOOR, "k" if i % 2 else "x")
    P.rect(-20, -70, 19, -66, "d")
    for px in (-16, -8, 0, 8, 15):
        P.rect(px, -74 - (3 if px == 0 else 0), px + 1, -70, "d")
    return outlined(edge_shade(P, "x", "k"), outer="y")


def eyes(frame):
    """His eyes lighting up in the hood, 16 px apart: a glint, a glow, a blaze."""
    E = Layer()
    for cx in (-8, 8):
        if frame >= 1:
            E.ellipse(cx, 0, 3 + frame, 1.5 + frame * 0.5, "u")
        E.rect(cx - 1 - frame, -1, cx + frame, 0, "e")
        E.rect(cx - 1, -1, cx, 0, "l")
        if frame == 2:
            E.line(cx - 9, -0.5, cx + 9, -0.5, 1, "o")
    return E


def fire(frame):
    """A wall of fire rising around him, taller each frame; its middle is the sprite's origin."""
    F = Layer()
    half_h = [37.5, 42.5, 51.5, 63.5, 66.5][frame]
    half_w = 36 + 5 * frame
    for col in range(-int(half_w), int(half_w) + 1):
        edge = 1 - (abs(col) / half_w) ** 2
        tongue = 6 * math.sin(col * 0.7 + frame * 1.3) + 4 * math.sin(col * 1.9 - frame)
        top = -half_h * (0.55 + 0.45 * edge) - tongue * edge
        for y in range(int(top), int(half_h) + 1):
            depth = (y - top) / (half_h - top + 1e-9)
            c = "l" if depth > 0.72 and abs(col) < half_w * 0.5 else "o" if depth > 0.38 else "u" if depth > 0.12 else "e"
            F.put(col, y, c)
    return F


def trident(x0, y0, colours=RED):
    """His trident pointing right, its socket at (x0, y0)."""
    S = Layer()
    for (x, y), shade in TRIDENT.items():
        if x >= SOCKET - SHAFT:
            S.put(x0 + x - SOCKET, y0 + y, colours[shade])
    return S


def summoning(frame):
    """Dark streaks drawing in to where the trident appears: frame 1 has nearly closed on it."""
    S = Layer()
    bx, by = TRIDENT_SHOWN[0] - SHADOW_AT[0], TRIDENT_SHOWN[1] - SHADOW_AT[1]
    shape = trident(bx, by)
    reach = 26 if frame == 0 else 9
    for i in range(14):
        a = i * 2 * math.pi / 14 + frame * 0.2
        mid = bx - (SHAFT - TRIDENT_TIP + SOCKET) / 2
        sx, sy = mid + math.cos(a) * (reach + 40), by - math.sin(a) * (reach + 10)
        ex, ey = mid + math.cos(a) * (reach + 20), by - math.sin(a) * reach * 0.6
        S.line(sx, sy, ex, ey, 1, "q" if i % 2 else "r")
    for p in shape.px:
        S.px[p] = "y" if frame == 0 else "z"
    return S


def write():
    art = ArtFile("The hard king, drawn at half size: the battle shows him at scale 2.", PALETTE)
    capes = [cape(f) for f in range(7)]
    art.picture("cape", "The cape (body part 5), hanging from the floor line up; frames 1 to 6 billow as he brandishes.",
                capes, box_of(*capes), (0, FLOOR))
    r = robe()
    art.picture("robe", "The armoured skirt and greaves (body part 4), hanging from the floor line up.", [r],
                box_of(r), (0, FLOOR))
    a = left_arm()
    art.picture("arm", "The left arm (body part 3), the fist at the hip.", [a], box_of(a), (0, 0))
    t = torso()
    art.picture("torso", "The torso (body part 1): breastplate, pauldrons and the fur mantle, about the anchor.", [t],
                box_of(t), (0, 0))
    hands = [right_hand(f) for f in range(3)]
    art.picture("hand", "The right arm (body part 2): 0 to the elbow, 1 the forearm on the shaft, 2 flung out.", hands,
                box_of(*hands), (0, 0))
    heads = [head(f) for f in range(2)]
    art.picture("head", "The head (body part 0): frame 1 is his own face.", heads, box_of(*heads), (0, 0))
    h = half()
    art.picture("half", "The war belt over the brandishing king's waist.", [h], box_of(h), (0, 0))
    p = cloaked()
    art.picture("pre", "Before he shows himself: the hooded shape in its cloak.", [p], box_of(p), (0, 0))
    es = [eyes(f) for f in range(3)]
    art.picture("flasheyes", "His eyes lighting up in the hood, frames 0 to 2.", es, box_of(*es), (0, 0))
    fs = [fire(f) for f in range(5)]
    art.picture("fire", "The wall of fire rising around him, frames 0 to 4.", fs, box_of(*fs), (0, 0))
    ss = [summoning(f) for f in range(2)]
    art.picture("trident_shadow", "The trident summoned: dark streaks closing on its shape.", ss,
                box_of(*ss), (0, 0))
    t = trident(0, 0)
    art.picture("trident", "His trident (the king's, its shaft cut shorter), pointing right; the origin "
                "is the socket under the tines.", [t], box_of(t), (0, 0))
    art.write(os.path.join(ROOT, "assets/art/hard_king_figure.txt"))
    return art.origins


if __name__ == "__main__":
    write_origins(write(), ["hard_king_figure"])
