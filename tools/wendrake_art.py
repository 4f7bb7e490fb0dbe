#!/usr/bin/env python3
"""Draws the drake Wendrake, who keeps the shop and runs the practice fight, and writes him
as a pixel-art source.

    tools/wendrake_art.py   rewrites assets/art/wendrake.txt and the origins of its sprites in
                            assets/manifest.txt

He is drawn at half the size the shop and the battle show him, in three parts stacked by
their origins (face over body over legs, 60 and 80 px apart on screen), facing the player:
teal scales, a cream muzzle, ivory horns, a purple hoodie from the ruin's stone, dark jeans.
"""

import os

from puppet_art import ArtFile, Layer, box_of, outlined, union, write_origins

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

PALETTE = [
    (".", "none"), ("w", "ffffff"), ("k", "0a0812"),
    ("t", "2c9a82"), ("u", "1c6a5c"), ("v", "5cc8a8"),
    ("c", "efe2b8"), ("d", "c4b080"),
    ("h", "e8dcc0"), ("g", "a89878"),
    ("y", "ffd040"), ("s", "9ad0ff"),
    ("p", "5e4288"), ("q", "3e2a60"), ("r", "8a66b8"),
    ("j", "2e3a5c"), ("i", "1c2440"), ("m", "b83a3a"),
]

FACES = 4  # 0 calm, 1 pleased (eyes shut), 2 startled, 3 sheepish (glancing aside, a drop of sweat)


def head(face):
    L = Layer()
    # Horns first, so the head covers their roots.
    L.line(10, 9, 5, 1, 3, "h")
    L.line(23, 9, 28, 1, 3, "h")
    L.put(5, 1, "g"), L.put(28, 1, "g")
    # Fins at the cheeks.
    L.poly([(6, 11), (0, 7), (4, 17)], "u")
    L.poly([(27, 11), (33, 7), (29, 17)], "u")
    L.ellipse(16.5, 14, 11.5, 10, "t")
    L.ellipse(16.5, 7.5, 5, 2.2, "v")  # the brow's sheen
    L.ellipse(16.5, 20.5, 8, 6, "c")
    L.rect(11, 25, 22, 25, "d")
    L.put(14, 19, "u"), L.put(19, 19, "u")  # nostrils
    eyes(L, face)
    mouth(L, face)
    if face == 3:
        L.ellipse(28, 6, 1.5, 2.2, "s")
    return outlined(L)


def eyes(L, face):
    for cx in (11, 22):
        if face == 1:
            L.put(cx - 2, 13, "k"), L.put(cx - 1, 12, "k"), L.put(cx, 12, "k"), L.put(cx + 1, 13, "k")
            continue
        big = face == 2
        L.ellipse(cx - 0.5 + 0.5, 13, 2.6 if big else 2.2, 2.8 if big else 2.2, "y")
        px = cx + (1 if face == 3 else 0)
        L.rect(px, 12, px, 13 if not big else 13, "k")
        if not big:
            L.rect(px, 14, px, 14, "k")
        L.put(cx - 1, 12, "w")


def mouth(L, face):
    if face == 1:
        L.rect(14, 23, 19, 23, "k"), L.put(13, 22, "k"), L.put(20, 22, "k")
    elif face == 2:
        L.ellipse(16.5, 23, 2, 1.5, "k")
    elif face == 3:
        L.rect(14, 23, 19, 23, "k"), L.put(20, 22, "k")
    else:
        L.rect(14, 23, 19, 23, "k")


def body():
    L = Layer()
    L.rect(15, 0, 24, 4, "t")  # the neck
    L.rect(6, 6, 10, 28, "q")  # arms in their sleeves
    L.rect(29, 6, 33, 28, "q")
    L.poly([(8, 3), (31, 3), (34, 9), (32, 31), (7, 31), (5, 9)], "p")
    L.poly([(14, 3), (25, 3), (19.5, 11)], "t")  # the collar's opening
    L.rect(12, 20, 27, 27, "q")  # the pocket
    L.rect(13, 21, 26, 21, "r")
    L.line(15, 5, 14, 15, 1, "w")  # hood strings
    L.line(24, 5, 25, 15, 1, "w")
    L.rect(9, 3, 11, 3, "r"), L.rect(28, 3, 30, 3, "r")
    L.ellipse(8, 30.5, 2.6, 2.3, "t")  # hands
    L.ellipse(31, 30.5, 2.6, 2.3, "t")
    return outlined(L)


def legs():
    L = Layer()
    L.rect(5, 0, 24, 3, "i")  # the belt line
    L.rect(5, 3, 13, 30, "j")
    L.rect(16, 3, 24, 30, "j")
    L.rect(14, 3, 15, 8, "j")
    L.rect(13, 9, 13, 30, "i"), L.rect(24, 9, 24, 30, "i")
    L.ellipse(8.5, 33, 5.5, 3, "m")
    L.ellipse(20.5, 33, 5.5, 3, "m")
    L.rect(4, 34, 13, 35, "k"), L.rect(16, 34, 25, 35, "k")  # soles
    return outlined(L)


def tail_link(tip):
    L = Layer()
    if tip:
        L.poly([(0, 1), (5, -2), (7, 2), (5, 6), (0, 3)], "u")
        L.put(1, 2, "t")
    else:
        L.ellipse(2.5, 2.5, 2.5, 2.5, "t")
        L.put(1, 1, "v")
    return L


def main():
    art = ArtFile("Wendrake, the shopkeeper and the practice fight's enemy, at half size: "
                  "shown at scale 2.", PALETTE)
    art.lines[1] = "# Written by tools/wendrake_art.py; change the drawing there."
    faces = [head(f) for f in range(FACES)]
    art.picture("face", "His head: calm, pleased, startled, sheepish (wface 0 to 3).", faces,
                box_of(*faces), (16.5, 14))
    b = [body()]
    art.picture("body", "The hoodie, arms at its sides.", b, box_of(*b), (19.5, 16))
    l = [legs()]
    art.picture("legs", "Jeans and red sneakers.", l, box_of(*l), (14.5, 22))
    links = [tail_link(False), tail_link(True)]
    art.picture("tail", "A link of his tail, and its spade tip.", links, box_of(*links), (2.5, 2.5))
    art.write(os.path.join(ROOT, "assets/art/wendrake.txt"))
    write_origins(art.origins, ["wendrake"])


if __name__ == "__main__":
    main()
