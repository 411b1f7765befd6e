#!/usr/bin/env python3
"""Draws the program's window icon, resources/shell/Vorlin-96x96.png.

The picture is made here from simple shapes: a rounded square with a small
pedigree (one animal, its two parents, their four parents) in white. The output
is the same on every run, so regenerating changes nothing unless this script did.

Run it from anywhere: python3 scripts/gen-app-icon.py
"""

import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUTPUT = os.path.join(ROOT, "resources", "shell", "Vorlin-96x96.png")
SIZE = 96
SAMPLES = 4  # per axis, for smooth edges

BACKGROUND = (46, 110, 92)
FOREGROUND = (250, 247, 236)


def rounded_square(x, y):
    r, lo, hi = 18.0, 2.0, SIZE - 2.0
    cx = min(max(x, lo + r), hi - r)
    cy = min(max(y, lo + r), hi - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and lo <= x <= hi and lo <= y <= hi


def segment(x, y, x0, y0, x1, y1, half_width):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
    px, py = x0 + t * dx, y0 + t * dy
    return (x - px) ** 2 + (y - py) ** 2 <= half_width * half_width


def disc(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


# The subject on the left, parents in the middle, grandparents on the right.
NODES = [(20, 48, 8.0), (48, 28, 6.5), (48, 68, 6.5), (76, 18, 5.0), (76, 38, 5.0), (76, 58, 5.0), (76, 78, 5.0)]
LINKS = [(0, 1), (0, 2), (1, 3), (1, 4), (2, 5), (2, 6)]


def foreground(x, y):
    for cx, cy, r in NODES:
        if disc(x, y, cx, cy, r):
            return True
    for a, b in LINKS:
        ax, ay, _ = NODES[a]
        bx, by, _ = NODES[b]
        # A bracket: across to the middle, up or down, across to the parent.
        mx = (ax + bx) / 2.0
        if (segment(x, y, ax, ay, mx, ay, 1.6) or segment(x, y, mx, ay, mx, by, 1.6)
                or segment(x, y, mx, by, bx, by, 1.6)):
            return True
    return False


def pixel(px, py):
    inside = fore = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = px + (sx + 0.5) / SAMPLES
            y = py + (sy + 0.5) / SAMPLES
            if rounded_square(x, y):
                inside += 1
                if foreground(x, y):
                    fore += 1
    n = SAMPLES * SAMPLES
    if inside == 0:
        return (0, 0, 0, 0)
    f = fore / inside
    rgb = tuple(int(round(b + (c - b) * f)) for b, c in zip(BACKGROUND, FOREGROUND))
    return rgb + (int(round(255 * inside / n)),)


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
    with open(OUTPUT, "wb") as f:
        f.write(png(SIZE, SIZE, rows))


if __name__ == "__main__":
    main()
