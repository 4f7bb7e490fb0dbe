#!/usr/bin/env python3
"""Draws the king and the skeleton and writes them as pixel-art sources.

    tools/puppet_art.py     rewrites assets/art/king_puppet.txt and assets/art/skeleton_puppet.txt,
                            and the origins of their sprites in assets/manifest.txt

Each figure is drawn once, in layers, at half the size the battle shows it. The
king's puppet parts are his layers cut out with the piece hidden under the layer
above, so they fit without seams wherever the battle places them and still cover
each other while they bob. His other poses are the same layers with the arms and
the spear moved.
"""

import math
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# ---------------------------------------------------------------- canvas


class Layer:
    """Sparse pixels of one colour character each, in figure coordinates."""

    def __init__(self):
        self.px = {}

    def put(self, x, y, c):
        self.px[(int(x), int(y))] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(int(y0), int(y1) + 1):
            for x in range(int(x0), int(x1) + 1):
                self.put(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1:
                    self.put(x, y, c)

    def poly(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for i in range(len(pts)):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(math.floor(a + 0.5)), int(math.floor(b + 0.5))):
                    self.put(x, y, c)

    def line(self, x0, y0, x1, y1, width, c):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(n + 1):
            t = i / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            self.ellipse(x, y, width / 2, width / 2, c)

    def merge(self, other):
        self.px.update(other.px)

    def shifted(self, dx, dy):
        out = Layer()
        for (x, y), c in self.px.items():
            out.px[(x + dx, y + dy)] = c
        return out

    def mirrored(self, axis):
        out = Layer()
        for (x, y), c in self.px.items():
            out.px[(2 * axis - x - 1, y)] = c
        return out

    def bounds(self):
        xs = [p[0] for p in self.px]
        ys = [p[1] for p in self.px]
        return min(xs), min(ys), max(xs), max(ys)


def outlined(layer, outer="w", inner="k", cover=None):
    """The layer with a one-pixel outline: white where it meets the clear, dark where it meets
    another layer of the figure (cover)."""
    out = Layer()
    out.px = dict(layer.px)
    for (x, y) in list(layer.px):
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            q = (x + dx, y + dy)
            if q in layer.px or q in out.px:
                continue
            out.px[q] = inner if cover is not None and q in cover.px else outer
    return out


def edge_shade(layer, body, shade):
    """Darkens the body colour next to the layer's lower and right edges, for volume."""
    out = Layer()
    out.px = dict(layer.px)
    for (x, y), c in layer.px.items():
        if c == body and ((x + 1, y) not in layer.px or (x, y + 1) not in layer.px):
            out.px[(x, y)] = shade
    return out


def rows(layer, box, clear="."):
    x0, y0, x1, y1 = box
    return ["".join(layer.px.get((x, y), clear) for x in range(x0, x1 + 1)) for y in range(y0, y1 + 1)]


def union(*layers):
    out = Layer()
    for l in layers:
        out.merge(l)
    return out


def box_of(*layers, pad=0):
    b = [l.bounds() for l in layers if l.px]
    return (min(v[0] for v in b) - pad, min(v[1] for v in b) - pad,
            max(v[2] for v in b) + pad, max(v[3] for v in b) + pad)


class ArtFile:
    def __init__(self, title, palette):
        self.lines = ["# " + title, "# Written by tools/puppet_art.py; change the drawing there."]
        for ch, colour in palette:
            self.lines.append("palette %s %s" % (ch, colour))
        self.origins = []

    def picture(self, name, comment, frames, box, origin):
        self.lines.append("")
        self.lines.append("# " + comment)
        self.lines.append("picture " + name)
        for i, f in enumerate(frames):
            if i:
                self.lines.append("frame")
            self.lines.extend(rows(f, box))
        ox, oy = origin[0] - box[0], origin[1] - box[1]
        self.origins.append("%s origin=%s,%s" % (name, fmt(ox), fmt(oy)))

    def write(self, path):
        with open(path, "w") as f:
            f.write("\n".join(self.lines) + "\n")


def fmt(v):
    return str(int(v)) if float(v).is_integer() else str(v)


# ---------------------------------------------------------------- the king

KING_PALETTE = [
    (".", "none"), ("w", "ffffff"), ("k", "0a0812"),
    ("p", "2a1846"), ("q", "48306e"), ("r", "6c4ca0"),
    ("d", "8a6420"), ("g", "d8a838"), ("h", "f4d878"),
    ("s", "dcc8b0"), ("t", "a88c78"),
    ("m", "b4b4c4"), ("n", "7c7c90"),
    ("c", "eceef6"), ("f", "a8a8bc"),
    ("e", "ff3030"), ("x", "3c3c4c"), ("y", "9898ac"),
    ("1", "141414"), ("2", "5c5c5c"), ("3", "b0b0b0"), ("4", "d2d2d2"), ("5", "ffffff"),
    ("6", "140000"), ("7", "5c0000"), ("8", "b00000"), ("9", "d20000"), ("0", "ff0000"),
    ("a", "ffc4c4"), ("v", "9478cc"),
]

# Figure coordinates: one unit a pixel of the art, which the battle shows at scale 2. The
# normal pose places part i at (xs + partx - 130, ys + party - 220), so with the anchor at
# screen (190, 0) a part's place in the figure is (partx, party) / 2.
PARTX = [-48, 120, 54, 50, 168, 16, 0, 68]
PARTY = [62, 229, 156, 130, 70, 70, 28, 0]
AXIS = 57            # the figure's middle, under the head
HEAD_AT = (57, 25)   # where the head's origin falls: part 7 at (xs + 68 - 84, ys - 170)


def king_head(face):
    """A 30x30 head centred on its origin: crown, face and a long beard. Faces by number."""
    L = Layer()
    cx = 0
    # crown: a band and five points, the middle one tallest, each tipped with a bead
    L.rect(cx - 11, -12, cx + 10, -8, "g")
    for i, px in enumerate((-10, -5, 0, 5, 9)):
        tall = 6 if i == 2 else 4
        L.rect(cx + px - 1, -13, cx + px + 1, -13, "g")
        L.rect(cx + px, -13 - tall, cx + px, -13, "g")
        L.put(cx + px, -14 - tall, "h")
    L.rect(cx - 11, -8, cx + 10, -8, "d")
    L.rect(cx - 11, -12, cx + 10, -12, "h")
    L.rect(cx - 1, -11, cx + 1, -9, "e")
    L.rect(cx - 7, -10, cx - 6, -10, "q")
    L.rect(cx + 5, -10, cx + 6, -10, "q")
    # face
    L.ellipse(cx, -1, 10, 9, "s")
    L.rect(cx - 10, -8, cx + 9, -6, "s")
    # hair at the sides
    L.rect(cx - 11, -8, cx - 9, 4, "m")
    L.rect(cx + 8, -8, cx + 10, 4, "m")
    # beard: a long wedge, with a darker middle strand
    L.poly([(cx - 11, 1), (cx + 11, 1), (cx + 6, 12), (cx + 2, 16), (cx - 2, 16), (cx - 7, 12)], "m")
    L.poly([(cx - 2, 4), (cx + 2, 4), (cx + 1, 15), (cx - 1, 15)], "n")
    # moustache
    L.rect(cx - 6, 1, cx + 5, 2, "n")
    face_features(L, cx, face)
    return outlined(L)


def face_features(L, cx, face):
    """Eyes, brows and mouth; frame n is the face the texts ask for with kface n."""
    eye_y = -3
    left, right = cx - 5, cx + 3

    def eyes(kind):
        for ex in (left, right):
            if kind == "open":
                L.rect(ex, eye_y, ex + 1, eye_y + 1, "k")
            elif kind == "closed":
                L.rect(ex - 1, eye_y + 1, ex + 2, eye_y + 1, "k")
            elif kind == "wide":
                L.rect(ex, eye_y - 1, ex + 1, eye_y + 1, "k")
            elif kind == "red":
                L.rect(ex - 1, eye_y, ex + 2, eye_y + 1, "k")
                L.rect(ex, eye_y, ex + 1, eye_y, "e")
            elif kind == "side":
                L.rect(ex + 1, eye_y, ex + 2, eye_y + 1, "k")
            elif kind == "sad":
                L.rect(ex, eye_y + 1, ex + 1, eye_y + 1, "k")
                L.put(ex + (1 if ex == left else 0), eye_y, "k")

    def brows(kind):
        if kind == "flat":
            L.rect(left - 1, eye_y - 3, left + 2, eye_y - 3, "n")
            L.rect(right - 1, eye_y - 3, right + 2, eye_y - 3, "n")
        elif kind == "angry":
            for i in range(4):
                L.put(left - 1 + i, eye_y - 4 + i // 2, "n")
                L.put(right + 2 - i, eye_y - 4 + i // 2, "n")
        elif kind == "sad":
            for i in range(4):
                L.put(left - 1 + i, eye_y - 2 - i // 2, "n")
                L.put(right + 2 - i, eye_y - 2 - i // 2, "n")
        elif kind == "up":
            L.rect(left - 1, eye_y - 4, left + 2, eye_y - 4, "n")
            L.rect(right - 1, eye_y - 4, right + 2, eye_y - 4, "n")

    def mouth(kind):
        if kind == "shut":
            return
        if kind == "smile":
            L.rect(cx - 3, 4, cx + 2, 4, "k")
            L.put(cx - 4, 3, "k")
            L.put(cx + 3, 3, "k")
        elif kind == "open":
            L.rect(cx - 2, 4, cx + 1, 6, "k")
        elif kind == "shout":
            L.rect(cx - 3, 4, cx + 2, 7, "k")
            L.rect(cx - 2, 4, cx + 1, 4, "c")
        elif kind == "frown":
            L.rect(cx - 3, 5, cx + 2, 5, "k")
            L.put(cx - 4, 6, "k")
            L.put(cx + 3, 6, "k")

    table = {
        0: ("open", "flat", "shut"),
        1: ("open", "flat", "shut"),
        2: ("closed", "flat", "smile"),
        3: ("open", "up", "open"),
        4: ("side", "flat", "shut"),
        5: ("wide", "up", "open"),
        6: ("closed", "sad", "shut"),
        7: ("sad", "sad", "frown"),
        8: ("open", "angry", "shut"),
        9: ("red", "angry", "shout"),
        10: ("red", "angry", "shut"),
    }
    e, b, m = table[face]
    eyes(e)
    brows(b)
    mouth(m)


KING_FACES = 11


def king_body_layers():
    """The layers of the standing king, back to front, keyed by part number (0 to 6)."""
    a = AXIS
    layers = {}
    # 0: the cape behind him, wide at the hem
    cape = Layer()
    cape.poly([(a - 40, 33), (a + 40, 33), (a + 62, 150), (a - 62, 150)], "p")
    cape.poly([(a - 36, 36), (a + 36, 36), (a + 56, 150), (a - 56, 150)], "q")
    for i in range(-3, 4):
        cape.line(a + i * 13, 45, a + i * 17, 148, 1.2, "p")
    layers[0] = edge_shade(cape, "q", "p")
    # 1: the hem of the robe and the boots, below the belt
    legs = Layer()
    legs.poly([(a - 30, 110), (a + 30, 110), (a + 36, 150), (a - 36, 150)], "q")
    legs.rect(a - 36, 146, a + 36, 150, "g")
    legs.rect(a - 18, 150, a - 6, 156, "x")
    legs.rect(a + 6, 150, a + 18, 156, "x")
    layers[1] = legs
    # 3: the robe's front, gold trimmed down the middle
    robe = Layer()
    robe.poly([(a - 28, 60), (a + 28, 60), (a + 31, 116), (a - 31, 116)], "q")
    robe.rect(a - 3, 60, a + 2, 116, "g")
    robe.rect(a - 2, 60, a + 1, 116, "h")
    robe.poly([(a - 28, 60), (a - 14, 60), (a - 20, 116), (a - 31, 116)], "r")
    layers[3] = edge_shade(robe, "q", "p")
    # 2: the belt with its buckle
    belt = Layer()
    belt.rect(a - 30, 79, a + 30, 86, "d")
    belt.rect(a - 30, 80, a + 30, 85, "g")
    belt.rect(a - 5, 78, a + 4, 87, "h")
    belt.rect(a - 3, 80, a + 2, 85, "e")
    layers[2] = belt
    # 4 and 5: the gold pauldrons, the viewer's right and left
    def pauldron(side):
        P = Layer()
        cx = a + side * 30
        P.ellipse(cx, 46, 14, 11, "g")
        P.rect(cx - 14, 46, cx + 13, 55, "g")
        P.ellipse(cx, 44, 10, 7, "h")
        for i in range(3):
            P.rect(cx - 13, 49 + 3 * i, cx + 12, 49 + 3 * i, "d")
        return P
    layers[4] = pauldron(+1)
    layers[5] = pauldron(-1)
    # 6: the fur mantle across the shoulders, under the beard
    mantle = Layer()
    mantle.ellipse(a, 40, 34, 12, "c")
    mantle.rect(a - 34, 40, a + 33, 48, "c")
    for i in range(-6, 7):
        mantle.put(a + i * 5, 47 + (i % 2), "f")
        mantle.put(a + i * 5 + 1, 44, "f")
    mantle.poly([(a - 30, 48), (a + 30, 48), (a + 24, 60), (a - 24, 60)], "c")
    for i in range(-4, 5):
        mantle.rect(a + i * 6, 56, a + i * 6, 60, "f")
    layers[6] = mantle
    return layers


PART_ORDER = [0, 1, 3, 2, 4, 5, 6]   # drawn back to front as the battle draws them: 0 … 6


# ---- the trident: one drawing, in the fight's grey (which the battle tints) or in its red

# The trident points right, its grip at (0, 0): the butt 150 behind, the tines' tips 69 ahead,
# 13 rows high; as the sprite it fills columns 0 to 219, its grip on column 150.
TRIDENT_BUTT, TRIDENT_TIP, TRIDENT_HALF = -150, 69, 6
GREY = {1: "1", 2: "2", 3: "3", 4: "4", 5: "5"}
RED = {1: "6", 2: "7", 3: "8", 4: "9", 5: "0"}
GLOWING = {**RED, 1: "a"}


def trident_shades():
    """The trident as shades 1 (outline) to 5 (white), keyed by (x, y) about its grip."""
    T = {}

    def fill(x0, y0, x1, y1, shade):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                T[(x, y)] = shade

    butt = TRIDENT_BUTT
    # the pommel, then the shaft with a band of wrapping every 24 pixels
    fill(butt + 1, -2, butt + 4, 2, 3)
    fill(butt + 1, -2, butt + 4, -2, 4)
    fill(butt + 5, -1, 25, 1, 3)
    fill(butt + 5, -1, 25, -1, 4)
    fill(butt + 5, 1, 25, 1, 2)
    for x in range(butt + 20, 20, 24):
        fill(x, -1, x + 1, 1, 2)
    # the socket with two rings, the crossbar and the three tines
    fill(26, -3, 33, 3, 3)
    fill(26, -3, 33, -3, 4)
    fill(26, 3, 33, 3, 2)
    fill(28, -3, 28, 3, 5)
    fill(31, -3, 31, 3, 5)
    fill(34, -5, 37, 5, 4)
    fill(37, -5, 37, 5, 3)
    for sign in (-1, 1):
        edge, inner = 5 * sign, 4 * sign
        fill(38, min(edge, inner), 58, max(edge, inner), 5)
        fill(38, inner, 58, inner, 4)
        fill(59, edge, 62, edge, 5)          # the side tine's point
        fill(52, 3 * sign, 54, 3 * sign, 4)  # its barb, hooked back toward the middle
    fill(38, -1, 63, 1, 5)
    fill(38, 1, 63, 1, 4)
    fill(64, 0, TRIDENT_TIP - 1, 0, 5)
    fill(58, -2, 60, -2, 4)
    fill(58, 2, 60, 2, 4)
    for (x, y) in list(T):
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            q = (x + dx, y + dy)
            if q not in T and abs(q[1]) <= TRIDENT_HALF and TRIDENT_BUTT <= q[0] <= TRIDENT_TIP:
                T[q] = 1
    return T


TRIDENT = trident_shades()


def trident_sprite(colours):
    """The trident as its sprite, pointing right: column 150 is the grip."""
    L = Layer()
    for (x, y), shade in TRIDENT.items():
        L.put(x, y, colours[shade])
    return L


def trident_at(grip, angle_deg, colours=RED, length=1.0, butt=TRIDENT_BUTT):
    """The trident drawn in a pose: its grip at `grip`, pointing at angle (degrees
    counter-clockwise, y down), seen at `length` of its size along the shaft (a trident turned
    toward the viewer looks shorter), and cut at `butt` where the shaft runs out of sight."""
    a = math.radians(angle_deg)
    ux, uy = math.cos(a), -math.sin(a)
    vx, vy = math.sin(a), math.cos(a)
    reach = max(TRIDENT_TIP, -butt) * length + 2
    L = Layer()
    gx, gy = grip
    for y in range(int(gy - reach) - 1, int(gy + reach) + 2):
        for x in range(int(gx - reach) - 1, int(gx + reach) + 2):
            dx, dy = x + 0.5 - gx, y + 0.5 - gy
            tx = math.floor((dx * ux + dy * uy) / length + 0.5)
            ty = math.floor(dx * vx + dy * vy + 0.5)
            shade = TRIDENT.get((tx, ty))
            if shade is not None and tx >= butt:
                L.put(x, y, colours[shade])
    return L


# ---- arms and hands: one sleeve, one gold cuff and one fist for every pose and part

def sleeve(x0, y0, x1, y1, width):
    """A purple sleeve from (x0, y0) to (x1, y1), lit from its left side."""
    S = Layer()
    S.line(x0, y0, x1, y1, width, "r")
    n = math.hypot(x1 - x0, y1 - y0) or 1
    ox, oy = -(y1 - y0) / n, (x1 - x0) / n
    side = -1 if ox > 0 or (ox == 0 and oy < 0) else 1
    off = side * width / 4
    S.line(x0 + ox * off, y0 + oy * off, x1 + ox * off, y1 + oy * off, 2, "v")
    return edge_shade(S, "r", "q")


def upper_arm(shoulder, elbow):
    return sleeve(shoulder[0], shoulder[1], elbow[0], elbow[1], 10)


def forearm(elbow, wrist):
    """Elbow to wrist: the sleeve, then a flared gold cuff two thirds of the way down."""
    F = sleeve(elbow[0], elbow[1], wrist[0], wrist[1], 9)
    dx, dy = wrist[0] - elbow[0], wrist[1] - elbow[1]
    n = math.hypot(dx, dy) or 1
    ux, uy = dx / n, dy / n
    c0 = (wrist[0] - ux * min(9, n * 0.45), wrist[1] - uy * min(9, n * 0.45))
    c1 = (wrist[0] - ux * min(4, n * 0.2), wrist[1] - uy * min(4, n * 0.2))
    F.line(c0[0], c0[1], c1[0], c1[1], 11, "g")
    F.line(c0[0], c0[1], c0[0] + ux, c0[1] + uy, 11, "h")
    F.line(c1[0], c1[1], c1[0] - ux * 0.5, c1[1] - uy * 0.5, 11, "d")
    return F


def fist(mirror=False):
    """A fist closed on a shaft that runs left to right through its middle: four fingers over
    the shaft, the thumb on top."""
    F = Layer()
    F.ellipse(0, 0, 5, 5.5, "s")
    for x in (-2, 0, 2):
        F.rect(x, -2, x, 4, "t")
    F.rect(-3, -5, 3, -4, "s")
    F.rect(-3, -3, 3, -3, "t")
    F.rect(-4 if not mirror else 3, -4, -4 if not mirror else 3, -2, "t")
    return F


def open_hand(angle_deg):
    """A hand flung open, fingers spread along the arm's direction."""
    H = Layer()
    H.ellipse(0, 0, 4.5, 4.5, "s")
    a = math.radians(angle_deg)
    for spread in (-35, -12, 12, 35):
        b = a + math.radians(spread)
        H.line(0, 0, 7 * math.cos(b), -7 * math.sin(b), 2, "s")
    H.rect(-1, -1, 0, 0, "t")
    return H


def rotated(layer, angle_deg):
    """A small picture turned about its origin (nearest pixel), as the battle turns sprites."""
    a = math.radians(angle_deg)
    ca, sa = math.cos(a), math.sin(a)
    out = Layer()
    x0, y0, x1, y1 = layer.bounds()
    r = int(max(abs(x0), abs(x1), abs(y0), abs(y1)) * 1.5) + 2
    for y in range(-r, r + 1):
        for x in range(-r, r + 1):
            fx, fy = x + 0.5, y + 0.5
            sx = math.floor(fx * ca - fy * sa)
            sy = math.floor(fx * sa + fy * ca)
            if (sx, sy) in layer.px:
                out.put(x, y, layer.px[(sx, sy)])
    return out


class Arm:
    """One arm of a pose: shoulder, elbow, wrist, and what the hand does there."""

    def __init__(self, shoulder, elbow, hand, grip_angle=None, open_angle=None):
        self.shoulder, self.elbow, self.hand = shoulder, elbow, hand
        self.grip_angle, self.open_angle = grip_angle, open_angle

    def hand_layer(self):
        if self.open_angle is not None:
            H = open_hand(self.open_angle)
        else:
            H = rotated(fist(), self.grip_angle or 0)
        return outlined(H.shifted(round(self.hand[0]), round(self.hand[1])), outer="k")


# ---- the king's poses

SHOULDER_L, SHOULDER_R = (AXIS - 31, 49), (AXIS + 31, 49)


def king_pose(arms, trident=None, face=8):
    """The king with his arms and the trident as a pose draws them, back to front: body, upper
    arms, pauldrons and mantle, forearms, the trident, the fists, the head. The figure gets its
    white rim against the black; arms and trident have their dark outline, as in the puppet."""
    layers = king_body_layers()
    fig = union(*(layers[i] for i in (0, 1, 3, 2)))
    for arm in arms:
        fig.merge(outlined(upper_arm(arm.shoulder, arm.elbow), outer="k"))
    for i in (4, 5, 6):
        fig.merge(layers[i])
    fig = outlined(fig)
    for arm in arms:
        fig.merge(outlined(forearm(arm.elbow, arm.hand), outer="k"))
    if trident is not None:
        fig.merge(trident)
    for arm in arms:
        fig.merge(arm.hand_layer())
    fig.merge(king_head(face).shifted(*HEAD_AT))
    return fig


REGIONS = {c: i for i, group in enumerate(("pqrv", "dgh", "st", "mn", "cf", "e", "kx",
                                           "1234567890a", "w"))
           for c in group}


def flash_silhouette(fig):
    """The king in a white flash: every pixel white, with a grey line wherever one part of him
    meets another (crown, beard, mantle, arms, trident), so the flash still reads as the king."""
    S = Layer()
    for (x, y), c in fig.px.items():
        region = REGIONS.get(c, -1)
        inside = all(q in fig.px for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)))
        line = c in "k16" or (c == "w" and inside)
        for q in ((x + 1, y), (x, y + 1)):
            other = fig.px.get(q)
            if other is not None and other != "w" and c != "w" and REGIONS.get(other, -1) != region:
                line = True
        S.px[(x, y)] = "f" if line else "w"
    return S


def brandish_frames():
    """Frames 0 to 12: from the ready stance he lifts the trident, whirls it flat over his head
    (it shortens as it turns toward the viewer) and brings it level at his chest, its grip where
    the throw takes it from."""
    hip = Arm(SHOULDER_L, (AXIS - 40, 68), (AXIS - 22, 84), grip_angle=0)
    out = []
    lifts = [((101, 78), 90), ((100, 58), 80), ((98, 38), 50), ((92, 16), 15)]
    for hand, ang in lifts:
        right = Arm(SHOULDER_R, (hand[0] + 8, (SHOULDER_R[1] + hand[1]) / 2 + 10), hand, grip_angle=ang)
        butt = max(TRIDENT_BUTT, -(155 - hand[1]) / max(0.2, math.sin(math.radians(ang)))) if ang > 30 else TRIDENT_BUTT
        out.append(king_pose([hip, right], trident_at(hand, ang, butt=butt), face=8))
    whirl_hand = (AXIS + 8, -2)
    raised = Arm(SHOULDER_L, (AXIS - 46, 40), (AXIS - 50, 20), open_angle=120)
    for k in range(7):
        c = math.cos(math.radians(60 * k))
        right = Arm(SHOULDER_R, (AXIS + 44, 24), whirl_hand, grip_angle=0)
        spear = trident_at(whirl_hand, 0 if c >= 0 else 180, length=max(0.15, abs(c)))
        out.append(king_pose([raised, right], spear, face=9))
    level = (AXIS, 60)
    down = Arm(SHOULDER_R, (AXIS + 40, 72), (AXIS + 20, 40), grip_angle=-20)
    out.append(king_pose([raised, down], trident_at((AXIS + 20, 40), -20), face=9))
    left_on = Arm(SHOULDER_L, (AXIS - 44, 66), (AXIS - 46, 60), grip_angle=0)
    right_on = Arm(SHOULDER_R, (AXIS + 30, 74), level, grip_angle=0)
    out.append(king_pose([left_on, right_on], trident_at(level, 0), face=9))
    return out


SWIPE_PATH = [((100, 30), 45), ((108, 44), 10), ((104, 66), -35), ((90, 86), -80),
              ((70, 98), -120), ((48, 100), -150), ((30, 94), -170), ((22, 88), -180)]


def swipe_frames():
    """Frames 0 to 7: the wind-up with the trident raised over his right shoulder, then one
    sweep from top to bottom across him, as the slash runs."""
    out = []
    for hand, ang in SWIPE_PATH:
        elbow = ((SHOULDER_R[0] + hand[0]) / 2 + 10, (SHOULDER_R[1] + hand[1]) / 2 + 6)
        right = Arm(SHOULDER_R, elbow, hand, grip_angle=ang)
        left = Arm(SHOULDER_L, (AXIS - 42, 70), (AXIS - 24, 86), grip_angle=0)
        spear = trident_at(hand, ang, length=0.6, butt=-40)
        out.append(king_pose([left, right], spear, face=8))
    return out


def throw_figure():
    """The throw, in the ready stance's place: the right fist at the chest, where the thrown
    trident turns from, and the left arm flung back."""
    grip = (AXIS, 60)
    right = Arm(SHOULDER_R, (AXIS + 34, 72), grip, grip_angle=0)
    left = Arm(SHOULDER_L, (AXIS - 48, 56), (AXIS - 62, 46), open_angle=160)
    return king_pose([left, right], None, face=9)


# Where the normal pose's puppet places elbows and fists (figure coordinates, parts at rest):
# the spear's grip S at (75, 70); the fists 70 behind and 25 ahead of it at -30 degrees.
ELBOW_L, ELBOW_R = (8, 67), (99, 60)


def write_king():
    art = ArtFile("The king, Borvak, drawn at half size: the battle shows him at scale 2.", KING_PALETTE)
    layers = king_body_layers()
    # The upper arms belong to the pauldrons they hang from, so they bob with them; the battle
    # stretches the sleeve from the elbow to the fist on the shaft.
    layers[5] = union(outlined(upper_arm(SHOULDER_L, ELBOW_L), outer="k"), layers[5])
    layers[4] = union(outlined(upper_arm(SHOULDER_R, ELBOW_R), outer="k"), layers[4])
    # Puppet parts: each layer outlined against the layers it meets; placed by its part offset.
    names = {0: "part_cape", 1: "part_legs", 2: "part_belt", 3: "part_robe",
             4: "part_shoulder_r", 5: "part_shoulder_l", 6: "part_mantle"}
    comments = {0: "the cape behind him", 1: "the robe's hem and the boots", 2: "the belt",
                3: "the robe's front", 4: "the right pauldron and upper arm",
                5: "the left pauldron and upper arm", 6: "the fur mantle"}
    for i in PART_ORDER:
        others = Layer()
        for j in range(7):
            if j != i:
                others.merge(layers[j])
        part = outlined(layers[i], cover=others)
        box = box_of(part)
        place = (PARTX[i] / 2, PARTY[i] / 2)
        art.picture(names[i], "Normal pose, part %d: %s." % (i, comments[i]), [part], box, place)
    # The head, its origin on the spot the battle places it.
    heads = [king_head(f) for f in range(KING_FACES)]
    hbox = box_of(*heads)
    art.picture("head", "The head: frame n is the face the texts ask for with kface n.", heads, hbox, (0, 0))

    # The normal pose's trident, sleeve and fists, which the battle places and turns.
    spear = [trident_sprite(GREY), trident_sprite(GLOWING)]
    art.picture("spear", "The trident, pointing right, its grip on column 150: frame 0 in grey for "
                "the fight's tint, frame 1 in red and glowing, as it flies.", spear,
                (TRIDENT_BUTT, -TRIDENT_HALF, TRIDENT_TIP, TRIDENT_HALF), (0, 0))
    arm = outlined(forearm((0, 2), (0, 30)), outer="k")
    art.picture("arm", "The forearm's sleeve, stretched from the elbow (top) to the fist (bottom).",
                [arm], (-10, 0, 9, 31), (0, 0))
    fl, fr = outlined(fist(False), outer="k"), outlined(fist(True), outer="k")
    art.picture("hand_l", "The left fist on the shaft, centred on the grip.", [fl], box_of(fl, fr), (0, 0))
    art.picture("hand_r", "The right fist on the shaft, centred on the grip.", [fr], box_of(fl, fr), (0, 0))
    # The stand-alone spear's arm: the same forearm lying along x, stretched to reach the hand.
    ballarm = Layer()
    for (x, y), c in outlined(forearm((0, 2), (0, 21)), outer="k").px.items():
        ballarm.put(y, -x, c)
    art.picture("ballarm", "The stand-alone spear's forearm, from the elbow along x.", [ballarm],
                box_of(ballarm), (2, 0))

    # Ready: the trident grounded at his right side in his right fist, the left on his belt;
    # drawn with the head on top.
    grip = (101, 78)
    ready = king_pose([Arm(SHOULDER_L, (AXIS - 40, 68), (AXIS - 22, 84), grip_angle=0),
                       Arm(SHOULDER_R, (109, 70), grip, grip_angle=90)],
                      trident_at(grip, 90, butt=-(155 - grip[1])), face=1)
    art.picture("ready", "Standing ready, the trident grounded beside him; the head is drawn over it.",
                [ready], box_of(ready), HEAD_AT)

    brandish = brandish_frames()
    art.picture("brandish", "Brandishing the trident overhead, frames 0 to 12.", brandish,
                box_of(*brandish), HEAD_AT)

    # Swipe and flash stand where the normal pose's puppet stands (20 pixels higher than the
    # ready stance), centred on his middle so that the mirrored swipe stays in place.
    swipes = swipe_frames()
    art.picture("swipe", "Sweeping the trident, frames 0 to 7; mirrored for the other side.",
                swipes, box_of(*swipes), (AXIS, 65))
    flash0 = flash_silhouette(swipes[0])
    flash1 = flash_silhouette(throw_figure()).shifted(0, 10)
    art.picture("flash", "A white flash of him: frame 0 winding up a swipe, frame 1 throwing the "
                "trident (in the ready stance's place).", [flash0, flash1], box_of(flash0, flash1),
                (AXIS, 75))

    art.write(os.path.join(ROOT, "assets/art/king_puppet.txt"))
    return art.origins


# ---------------------------------------------------------------- the skeleton

SKELETON_PALETTE = [
    (".", "none"), ("w", "ffffff"), ("k", "0a0a10"),
    ("b", "1e3c8c"), ("u", "3a64c8"), ("l", "7aa0f0"),
    ("c", "f2f2f6"), ("f", "b8b8c8"), ("e", "60d0ff"),
    ("x", "2a2a34"), ("j", "4a4a5a"), ("s", "80c8ff"),
]


def skull(face):
    """A round skull with dark sockets and a wide grin, centred on its origin, 26 wide."""
    S = Layer()
    S.ellipse(0, -1, 12, 11, "c")
    S.rect(-9, 6, 8, 10, "c")
    S.ellipse(0, 9, 9, 3, "c")
    # cheek shade
    S.rect(-11, 3, -10, 6, "f")
    S.rect(9, 3, 10, 6, "f")
    skeleton_face(S, face)
    return outlined(S)


def skeleton_face(S, face):
    """The ten faces: 0 to 9, as the turns call them with qface."""
    ly, lx, rx = -2, -6, 4

    def socket(x, kind):
        if kind == "closed":
            S.rect(x - 2, ly + 1, x + 3, ly + 1, "k")
        elif kind == "half":
            S.rect(x - 2, ly, x + 3, ly + 2, "k")
            S.rect(x - 2, ly - 1, x + 3, ly - 1, "f")
        else:
            S.ellipse(x + 0.5, ly + 0.5, 3, 3, "k")
            if kind == "dot":
                S.rect(x, ly, x + 1, ly + 1, "c")
            elif kind == "glow":
                S.rect(x - 1, ly - 1, x + 2, ly + 2, "e")
                S.rect(x, ly, x + 1, ly + 1, "c")
            elif kind == "small":
                S.put(x, ly, "c")
    def grin(kind):
        if kind == "wide":
            S.rect(-7, 7, 6, 7, "k")
            for gx in range(-6, 7, 2):
                S.rect(gx, 6, gx, 8, "k")
            S.put(-8, 6, "k")
            S.put(7, 6, "k")
        elif kind == "flat":
            S.rect(-6, 7, 5, 7, "k")
            for gx in range(-5, 6, 2):
                S.put(gx, 8, "k")
        elif kind == "open":
            S.rect(-5, 6, 4, 9, "k")
            S.rect(-4, 6, 3, 6, "c")
        elif kind == "smirk":
            S.rect(-6, 7, 5, 7, "k")
            S.rect(4, 5, 6, 6, "k")
            for gx in range(-5, 6, 2):
                S.put(gx, 8, "k")
    # 0 plain, 1 one eye lit, 2 grin, 3 wink, 4 eyes shut, 5 no pupils, 6 look aside,
    # 7 tired, 8 the calm grin he starts with, 9 resigned, as he stops the fight
    faces = {
        0: ("dot", "dot", "wide"),
        1: ("dot", "glow", "wide"),
        2: ("dot", "dot", "smirk"),
        3: ("closed", "dot", "smirk"),
        4: ("closed", "closed", "wide"),
        5: ("empty", "empty", "flat"),
        6: ("side", "side", "flat"),
        7: ("half", "half", "flat"),
        8: ("closed", "closed", "smirk"),
        9: ("closed", "closed", "flat"),
    }
    l, r, g = faces[face]
    if l == "side":
        S.ellipse(lx + 0.5, ly + 0.5, 3, 3, "k")
        S.ellipse(rx + 0.5, ly + 0.5, 3, 3, "k")
        S.rect(lx + 1, ly, lx + 2, ly + 1, "c")
        S.rect(rx + 1, ly, rx + 2, ly + 1, "c")
    else:
        socket(lx, l)
        socket(rx, r)
    S.poly([(-1, 3), (1, 3), (0, 1)], "k")
    grin(g)


SKELETON_FACES = 10


def bony_hand(L, x, y, direction, thumb_side):
    """A skeleton's hand: a knuckled palm and three finger bones spread along `direction`
    (degrees, y down), with dark gaps between them and a thumb bone on one side."""
    a = math.radians(direction)
    ux, uy = math.cos(a), -math.sin(a)
    px, py = -uy, ux
    L.ellipse(x, y, 2.5, 2.5, "c")
    for spread in (-2, 0, 2):
        bx, by = x + ux * 2 + px * spread, y + uy * 2 + py * spread
        for i in range(5):
            L.put(math.floor(bx + ux * i), math.floor(by + uy * i), "f" if i == 2 else "c")
    for spread in (-1, 1):
        gx, gy = x + ux * 3 + px * spread, y + uy * 3 + py * spread
        for i in range(4):
            L.put(math.floor(gx + ux * i), math.floor(gy + uy * i), "k")
    tx, ty = x + px * 2.5 * thumb_side, y + py * 2.5 * thumb_side
    L.line(tx, ty, tx + (ux + px * thumb_side) * 2, ty + (uy + py * thumb_side) * 2, 1, "c")


def jacket_body(frame):
    """The torso in a blue hooded jacket, hands in the pockets; frame 1 shrugs."""
    B = Layer()
    lift = -1 if frame == 1 else 0
    B.poly([(-16, -8 + lift), (15, -8 + lift), (18, 12), (-19, 12)], "u")
    # the hood folded behind the neck
    B.ellipse(0, -9 + lift, 13, 4, "b")
    # the open front: white shirt and the zip's two edges
    B.rect(-5, -6 + lift, 4, 12, "c")
    B.rect(-6, -6 + lift, -6, 12, "l")
    B.rect(5, -6 + lift, 5, 12, "l")
    # sleeves and the fur trim at the cuffs
    B.poly([(-16, -7 + lift), (-22, 8), (-17, 10)], "b")
    B.poly([(15, -7 + lift), (21, 8), (16, 10)], "b")
    B.rect(-23, 8, -16, 10, "c")
    B.rect(15, 8, 22, 10, "c")
    # bony hands hanging from the cuffs
    bony_hand(B, -20, 10, 270, 1)
    bony_hand(B, 19, 10, 270, -1)
    B.rect(-14, 5, -9, 5, "b")
    B.rect(8, 5, 13, 5, "b")
    # neck bone
    B.rect(-2, -12 + lift, 1, -9 + lift, "c")
    return outlined(edge_shade(B, "u", "b"))


def legs_picture(frame):
    """Shorts and bony shins in slippers, from the jacket's hem down."""
    L = Layer()
    L.rect(-17, 0, 16, 7, "x")
    L.rect(-1, 3, 0, 7, "j")
    L.rect(-14, 8, -10, 18, "c")
    L.rect(9, 8, 13, 18, "c")
    L.rect(-17, 18, -8, 21, "j")
    L.rect(7, 18, 16, 21, "j")
    L.rect(-17, 21, -8, 21, "x")
    L.rect(7, 21, 16, 21, "x")
    return outlined(L)


def sweat_drop(frame):
    """A drop of sweat beside the skull; it slides down over its three frames."""
    D = Layer()
    dy = frame * 2
    D.poly([(12, -8 + dy), (14, -3 + dy), (10, -3 + dy)], "s")
    D.ellipse(12, -2 + dy, 2.5, 2.5, "s")
    D.put(11, -3 + dy, "w")
    return D


def strike_frames(direction):
    """The slam gesture: body and legs with one arm swung through five frames, drawn at the
    battle's (xss, 165); the skull is drawn over it apart."""
    out = []
    for f in range(5):
        T = Layer()
        body = jacket_body(0)
        T.merge(body.shifted(0, -2))
        T.merge(legs_picture(0).shifted(0, 11))
        t = f / 4
        if direction == "side":
            ang = math.radians(120 - 150 * t)
        elif direction == "up":
            ang = math.radians(-60 + 150 * t)
        else:
            ang = math.radians(110 - 200 * t)
        sx, sy = 15, -6
        hx, hy = sx + 20 * math.cos(ang), sy - 20 * math.sin(ang)
        A = Layer()
        A.line(sx, sy, hx, hy, 6, "b")
        A.line(sx, sy, hx, hy, 3, "u")
        bony_hand(A, hx, hy, math.degrees(ang), 1)
        # the blue glow of the magic at the hand
        A.put(int(hx) + 1, int(hy) - 3, "e")
        A.put(int(hx) - 3, int(hy) + 1, "e")
        T.merge(outlined(A))
        out.append(T)
    return out


def write_skeleton():
    art = ArtFile("The skeleton, Rell, drawn at half size: the battle shows him at scale 2.",
                  SKELETON_PALETTE)
    legs = [legs_picture(0)]
    art.picture("legs", "Legs: shorts, shins and slippers, hung from the jacket's hem.", legs,
                box_of(*legs), (0, 9))
    bodies = [jacket_body(0), jacket_body(1)]
    art.picture("body", "The jacket: frame 0 at rest, 1 a shrug.", bodies, box_of(*bodies), (0, 0))
    faces = [skull(f) for f in range(SKELETON_FACES)]
    art.picture("face", "The skull: ten faces, 0 to 9, as qface names them.", faces,
                box_of(*faces), (0, 0))
    drops = [sweat_drop(f) for f in range(3)]
    art.picture("sweat", "A drop of sweat sliding down beside the skull.", drops, box_of(*drops),
                (0, -15))
    for d in ("side", "up", "down"):
        frames = strike_frames(d)
        art.picture("strike_" + d, "The slam gesture (%s), frames 0 to 4." % d, frames,
                    box_of(*frames), (0, 0))
    art.write(os.path.join(ROOT, "assets/art/skeleton_puppet.txt"))
    return art.origins


def write_origins(origins, art_files):
    """Each sprite drawn from these art files gets the origin its picture was drawn around."""
    by_picture = dict(line.split(" origin=") for line in origins)
    path = os.path.join(ROOT, "assets/manifest.txt")
    with open(path) as f:
        text = f.read()
    text = re.sub(r"(art:(?:%s)#(\w+)\s+)origin=\S+" % "|".join(art_files),
                  lambda m: m.group(1) + "origin=" + by_picture[m.group(2)], text)
    with open(path, "w") as f:
        f.write(text)


if __name__ == "__main__":
    write_origins(write_king() + write_skeleton(), ["king_puppet", "skeleton_puppet"])
