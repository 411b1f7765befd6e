#!/usr/bin/env python3
"""Draws the tool-button icons of the chart page view and writes them into resources/.

  resources/cmn/toolbuttons/<name>-24.png and <name>-32.png
  resources/printing.qrc      the resource list (":/cmn/toolbuttons/<name>-24.png")

Every icon is drawn here from simple shapes on a 32 x 32 design grid and scaled to
each size, so the program ships only images of its own making. The output is the
same on every run: python3 scripts/gen-toolbutton-icons.py
"""

import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
RESOURCES = os.path.join(ROOT, "resources")
FOLDER = os.path.join(RESOURCES, "cmn", "toolbuttons")
SIZES = (24, 32)
SAMPLES = 4  # per pixel and axis

INK = (60, 64, 72)
PAPER = (255, 255, 255)
EDGE = (110, 116, 126)
BLUE = (46, 104, 178)
RED = (196, 40, 36)
GREEN = (64, 150, 60)
YELLOW = (240, 196, 40)
SKY = (140, 190, 235)
GREY = (170, 174, 180)
GLASS = (215, 232, 248)


# ---- Shapes: predicates over points of the 32 x 32 design grid ----------------

def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def frame(x0, y0, x1, y1, width):
    outer = rect(x0, y0, x1, y1)
    inner = rect(x0 + width, y0 + width, x1 - width, y1 - width)
    return lambda x, y: outer(x, y) and not inner(x, y)


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    return lambda x, y: (r - width) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def segment(x0, y0, x1, y1, width):
    """A stroke of the width between two points, with round ends."""
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    half2 = (width / 2.0) ** 2

    def inside(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= half2

    return inside


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result

    return inside


def dashed_frame(x0, y0, x1, y1, width, dash):
    outline = frame(x0, y0, x1, y1, width)
    return lambda x, y: outline(x, y) and int((x + y) / dash) % 2 == 0


# ---- Pieces shared by several icons --------------------------------------------

def page(x0, y0, x1, y1, fold=5):
    """A sheet with a folded top-right corner: (fill, outline) layers."""
    body = polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)])
    return [(body, PAPER), (outline_of(body, x0, y0, x1, y1), EDGE),
            (polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)]), GREY)]


def outline_of(shape, x0, y0, x1, y1, width=1.3):
    """The band of the shape within width of its edge (sampled around the point)."""
    offsets = [(width, 0), (-width, 0), (0, width), (0, -width),
               (width * 0.7, width * 0.7), (-width * 0.7, width * 0.7),
               (width * 0.7, -width * 0.7), (-width * 0.7, -width * 0.7)]
    return lambda x, y: shape(x, y) and not all(shape(x + ox, y + oy) for ox, oy in offsets)


def magnifier(cx, cy, r):
    return [(disc(cx, cy, r), GLASS), (ring(cx, cy, r, 2.4), INK),
            (segment(cx + r * 0.7, cy + r * 0.7, cx + r * 1.75, cy + r * 1.75, 3.6), INK)]


def arrow(x0, y0, x1, y1, head=4.5, width=2.2, colour=BLUE):
    """A line from (x0, y0) with a head at (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    length = (dx * dx + dy * dy) ** 0.5
    ux, uy = dx / length, dy / length
    bx, by = x1 - ux * head, y1 - uy * head
    tip = polygon([(x1, y1), (bx - uy * head * 0.8, by + ux * head * 0.8), (bx + uy * head * 0.8, by - ux * head * 0.8)])
    return [(segment(x0, y0, bx, by, width), colour), (tip, colour)]


# ---- The icons -------------------------------------------------------------------

def floppydisk():
    body = polygon([(4, 4), (25, 4), (28, 7), (28, 28), (4, 28)])
    return [(body, BLUE), (outline_of(body, 4, 4, 28, 28), (30, 70, 130)),
            (rect(9, 4, 22, 12), GREY), (rect(17, 5.5, 20, 10.5), BLUE),
            (rect(8, 16, 24, 28), PAPER), (rect(10, 19, 22, 20), GREY), (rect(10, 23, 22, 24), GREY)]


def exportpdf():
    return page(6, 2, 26, 30) + [(rect(3, 15, 22, 25), RED),
                                 (rect(6, 18, 8, 22), PAPER), (rect(11, 18, 13, 22), PAPER),
                                 (rect(16, 18, 18, 22), PAPER)]


def exportjpg():
    picture = [(rect(3, 13, 22, 27), SKY), (disc(17, 17, 2.5), YELLOW),
               (polygon([(3, 27), (3, 22), (9, 17), (15, 23), (18, 21), (22, 25), (22, 27)]), GREEN),
               (frame(3, 13, 22, 27, 1.2), INK)]
    return page(6, 2, 26, 30) + picture


def printer():
    return [(rect(9, 3, 23, 12), PAPER), (frame(9, 3, 23, 12, 1.2), EDGE),
            (polygon([(3, 11), (29, 11), (29, 23), (3, 23)]), GREY), (frame(3, 11, 29, 23, 1.3), INK),
            (disc(25, 15, 1.3), GREEN),
            (rect(8, 19, 24, 29), PAPER), (frame(8, 19, 24, 29, 1.2), EDGE),
            (rect(11, 23, 21, 24), GREY), (rect(11, 26, 18, 27), GREY)]


def printpreview():
    return page(4, 2, 22, 28) + [(rect(7, 9, 17, 10), GREY), (rect(7, 13, 15, 14), GREY)] + magnifier(19, 19, 6)


def layout_landscape():
    return page(2, 7, 30, 25, fold=6) + [(rect(6, 12, 22, 13.5), GREY), (rect(6, 16, 26, 17.5), GREY),
                                         (rect(6, 20, 18, 21.5), GREY)]


def layout_portrait():
    return page(7, 2, 25, 30, fold=6) + [(rect(10, 9, 20, 10.5), GREY), (rect(10, 13, 22, 14.5), GREY),
                                         (rect(10, 17, 22, 18.5), GREY), (rect(10, 21, 17, 22.5), GREY)]


def margins():
    return page(5, 2, 27, 30, fold=5) + [(dashed_frame(9.5, 7.5, 22.5, 25.5, 1.4, 2.5), BLUE)]


def fit_width():
    return page(5, 2, 27, 30, fold=5) + arrow(16, 16, 7, 16) + arrow(16, 16, 25, 16)


def fit_page():
    return page(5, 2, 27, 30, fold=5) + arrow(16, 16, 8, 5.5) + arrow(16, 16, 24, 26.5) + \
        arrow(16, 16, 8, 26.5) + arrow(16, 16, 24, 5.5)


def zoom_in():
    return magnifier(13, 13, 9) + [(rect(8, 12, 18, 14), INK), (rect(12, 8, 14, 18), INK)]


def zoom_out():
    return magnifier(13, 13, 9) + [(rect(8, 12, 18, 14), INK)]


def cursor_arrow():
    pointer = polygon([(8, 3), (8, 25), (13, 20.5), (17, 29), (20.5, 27.5), (16.5, 19), (23, 19)])
    return [(pointer, PAPER), (outline_of(pointer, 8, 3, 23, 29, 1.6), INK)]


def cursor_openhand():
    skin = (250, 226, 196)
    fingers = [segment(x, top, x, 18, 3.6) for x, top in ((10, 8), (14, 5.5), (18, 6), (22, 9))]
    thumb = segment(6.5, 15, 10, 21, 3.6)
    palm = polygon([(8.2, 17), (23.8, 17), (23.8, 22), (20, 28.5), (12, 28.5), (8.2, 23)])
    hand = lambda x, y: palm(x, y) or thumb(x, y) or any(finger(x, y) for finger in fingers)
    return [(hand, skin), (outline_of(hand, 4, 3, 26, 30, 1.4), INK)]


ICONS = {
    "floppydisk": floppydisk,
    "exportpdf": exportpdf,
    "exportjpg": exportjpg,
    "print": printer,
    "printpreview": printpreview,
    "layout-landscape": layout_landscape,
    "layout-portrait": layout_portrait,
    "margins": margins,
    "fit-width": fit_width,
    "fit-page": fit_page,
    "zoom-in": zoom_in,
    "zoom-out": zoom_out,
    "cursor-arrow": cursor_arrow,
    "cursor-openhand": cursor_openhand,
}


# ---- Rendering and PNG writing ------------------------------------------------------

def render(layers, size):
    scale = 32.0 / size
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            r = g = b = a = 0.0  # premultiplied
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) * scale
                    y = (py + (sy + 0.5) / SAMPLES) * scale
                    cr = cg = cb = ca = 0.0
                    for shape, colour in layers:
                        if shape(x, y):
                            cr, cg, cb = colour
                            ca = 1.0
                    r += cr * ca
                    g += cg * ca
                    b += cb * ca
                    a += ca
            n = SAMPLES * SAMPLES
            if a > 0:
                row += bytes((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
            else:
                row += bytes((0, 0, 0, 0))
        rows.append(bytes(row))
    return rows


def png(rows, size):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    os.makedirs(FOLDER, exist_ok=True)
    entries = []
    for name, draw in ICONS.items():
        layers = draw()
        for size in SIZES:
            file_name = "%s-%d.png" % (name, size)
            with open(os.path.join(FOLDER, file_name), "wb") as out:
                out.write(png(render(layers, size), size))
            entries.append('    <file alias="toolbuttons/%s">cmn/toolbuttons/%s</file>' % (file_name, file_name))
    with open(os.path.join(RESOURCES, "printing.qrc"), "w") as qrc:
        qrc.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/cmn">\n')
        qrc.write("\n".join(entries) + "\n")
        qrc.write("</qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
