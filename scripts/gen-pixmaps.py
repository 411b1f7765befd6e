#!/usr/bin/env python3
"""Draws the widget kit's pictures and writes them into resources/.

Every picture is drawn here from simple shapes, so the program ships only images
of its own making:

  resources/cmn/pixmaps/*.png       the 87 decoration pictures of the pixmap picker
  resources/cmn/colorscheme/*.gif   the tab images of the five colour schemes
  resources/widgets.qrc             the resource list for both folders

Run it from anywhere: python3 scripts/gen-pixmaps.py. The output is the same on
every run (no time stamps, fixed drawing), so regenerating changes nothing unless
this script changed.
"""

import math
import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
RESOURCES = os.path.join(ROOT, "resources")

# ---------------------------------------------------------------------------
# A small anti-aliased rasteriser: shapes are predicates over points, sampled
# 4 x 4 times per pixel, painted one over the other.

SAMPLES = 4


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[(0, 0, 0, 0) for _ in range(width)] for _ in range(height)]

    def fill(self, inside, colour):
        """Paints colour (r, g, b[, a]) wherever inside(x, y) holds."""
        r, g, b = colour[:3]
        alpha = colour[3] if len(colour) > 3 else 255
        for py in range(self.height):
            for px in range(self.width):
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        x = px + (sx + 0.5) / SAMPLES
                        y = py + (sy + 0.5) / SAMPLES
                        if inside(x, y):
                            hits += 1
                if hits:
                    self._blend(px, py, (r, g, b), alpha * hits / (SAMPLES * SAMPLES))

    def _blend(self, px, py, rgb, alpha):
        dr, dg, db, da = self.pixels[py][px]
        sa = alpha / 255.0
        oa = sa + (da / 255.0) * (1 - sa)
        if oa <= 0:
            return
        out = []
        for s, d in zip(rgb, (dr, dg, db)):
            out.append(int(round((s * sa + d * (da / 255.0) * (1 - sa)) / oa)))
        self.pixels[py][px] = (out[0], out[1], out[2], int(round(oa * 255)))

    def png(self):
        raw = bytearray()
        for row in self.pixels:
            raw.append(0)
            for p in row:
                raw.extend(p)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


# ---- Shape predicates -------------------------------------------------------

def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rounded_rect(x0, y0, x1, y1, radius):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_outer, r_inner):
    return lambda x, y: r_inner * r_inner <= (x - cx) ** 2 + (y - cy) ** 2 <= r_outer * r_outer


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def polygon(points):
    def inside(x, y):
        result = False
        n = len(points)
        j = n - 1
        for i in range(n):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def thick_line(x0, y0, x1, y1, half_width):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = ((x - x0) * dx + (y - y0) * dy) / length2 if length2 else 0.0
        t = min(max(t, 0.0), 1.0)
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= half_width * half_width
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


def arc(cx, cy, r, half_width, start_deg, end_deg):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - r) > half_width:
            return False
        angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return start_deg <= angle <= end_deg
    return inside


# ---- Colours ----------------------------------------------------------------

COLOURS = {
    "blue": ((47, 104, 204), (120, 165, 235)),
    "green": ((40, 140, 56), (120, 200, 120)),
    "grey": ((110, 110, 110), (180, 180, 180)),
    "orange": ((226, 122, 18), (250, 190, 110)),
    "purple": ((124, 58, 166), (190, 140, 220)),
    "red": ((200, 40, 40), (240, 130, 130)),
}
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
DARK = (40, 40, 40)


def shade(colour_name):
    return COLOURS[colour_name]


# ---- The decoration pictures ------------------------------------------------

def draw_block(c, w, h, col):
    dark, light = col
    c.fill(rect(1, 1, w - 1, h - 1), dark)
    c.fill(rect(2.5, 2.5, w - 2.5, h - 2.5), light)
    c.fill(rect(4, 4, w - 4, h - 4), dark)


def draw_bullet(c, w, h, col):
    dark, light = col
    c.fill(circle(w / 2, h / 2, w / 2 - 0.3), dark)
    c.fill(circle(w / 2 - 1.2, h / 2 - 1.2, w / 5), light)


def draw_label(c, w, h, col):
    dark, light = col
    tag = polygon([(1, 3), (8, 3), (13, h / 2), (8, h - 3), (1, h - 3)])
    c.fill(tag, dark)
    c.fill(circle(8.2, h / 2, 1.3), WHITE)
    c.fill(rect(2.5, 4.5, 5, h - 4.5), light)


def draw_marker(c, w, h, col):
    dark, light = col
    c.fill(polygon([(w / 2, 0.5), (w - 0.5, h / 2), (w / 2, h - 0.5), (0.5, h / 2)]), dark)
    c.fill(polygon([(w / 2, 3), (w - 3, h / 2), (w / 2, h / 2), (w / 2 - 0.1, h / 2)]), light)


def draw_plus(c, w, h, col):
    dark, light = col
    c.fill(union(rect(6, 1, 10, 15), rect(1, 6, 15, 10)), dark)
    c.fill(union(rect(7, 2, 9, 14), rect(2, 7, 14, 9)), light)


def draw_minus(c, w, h, col):
    dark, light = col
    c.fill(rect(1, 0.5, 15, 5.5), dark)
    c.fill(rect(2, 1.8, 14, 3), light)


def star_points(cx, cy, r_outer, r_inner, count=5):
    points = []
    for i in range(count * 2):
        r = r_outer if i % 2 == 0 else r_inner
        a = -math.pi / 2 + i * math.pi / count
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def draw_star(c, w, h, col):
    dark, light = col
    c.fill(polygon(star_points(w / 2, h / 2 + 0.6, w / 2 - 0.2, w / 4.6)), dark)
    c.fill(polygon(star_points(w / 2, h / 2 + 0.6, w / 4, w / 9)), light)


def draw_paw(c, w, h, col):
    dark, _light = col
    c.fill(ellipse(7.5, 10, 4, 3.3), dark)
    for cx, cy in ((2.4, 6.2), (5.6, 3.0), (9.4, 3.0), (12.6, 6.2)):
        c.fill(ellipse(cx, cy, 1.8, 2.3), dark)


def draw_target(c, w, h, col):
    dark, light = col
    c.fill(circle(7, 7, 6.8), dark)
    c.fill(circle(7, 7, 5.2), WHITE)
    c.fill(circle(7, 7, 3.6), dark)
    c.fill(circle(7, 7, 2.0), light)


def draw_arrow(c, w, h, col, direction):
    dark, _light = col
    if direction == "up":
        points = [(w / 2, 0.3), (w - 0.3, h - 0.3), (0.3, h - 0.3)]
    elif direction == "down":
        points = [(0.3, 0.3), (w - 0.3, 0.3), (w / 2, h - 0.3)]
    elif direction == "left":
        points = [(0.3, h / 2), (w - 0.3, 0.3), (w - 0.3, h - 0.3)]
    else:
        points = [(0.3, 0.3), (w - 0.3, h / 2), (0.3, h - 0.3)]
    c.fill(polygon(points), dark)


def draw_tick(c, w, h):
    green = COLOURS["green"][0]
    c.fill(union(thick_line(1.8, 6.5, 4.8, 9.8, 1.4), thick_line(4.8, 9.8, 10.4, 2.2, 1.4)), green)


def draw_cross(c, w, h):
    red = COLOURS["red"][0]
    c.fill(union(thick_line(2, 2, 10, 10, 1.4), thick_line(10, 2, 2, 10, 1.4)), red)


def draw_information(c, w, h):
    blue = COLOURS["blue"][0]
    c.fill(circle(w / 2, h / 2, 4.4), blue)
    c.fill(circle(w / 2, 2.5, 0.8), WHITE)
    c.fill(rect(w / 2 - 0.7, 3.8, w / 2 + 0.7, 7.2), WHITE)


def draw_rainbow(c, w, h):
    bands = [(220, 40, 40), (240, 140, 20), (240, 220, 40), (50, 170, 60), (50, 110, 220), (130, 60, 180)]
    for i, colour in enumerate(bands):
        c.fill(arc(7, 11, 6.5 - i * 1.0, 0.55, 180, 360), colour)


def draw_face(c, w, h, happy):
    c.fill(circle(6, 6, 5.8), (60, 50, 0))
    c.fill(circle(6, 6, 5.0), (250, 214, 50))
    c.fill(circle(4.2, 4.6, 0.8), DARK)
    c.fill(circle(7.8, 4.6, 0.8), DARK)
    if happy:
        c.fill(arc(6, 6.2, 3.0, 0.55, 25, 155), DARK)
    else:
        c.fill(arc(6, 11.0, 3.0, 0.55, 205, 335), DARK)


def draw_stopsign(c, w, h):
    points = []
    for i in range(8):
        a = math.pi / 8 + i * math.pi / 4
        points.append((8 + 7.7 * math.cos(a), 8 + 7.7 * math.sin(a)))
    c.fill(polygon(points), (190, 20, 20))
    inner = []
    for i in range(8):
        a = math.pi / 8 + i * math.pi / 4
        inner.append((8 + 6.3 * math.cos(a), 8 + 6.3 * math.sin(a)))
    c.fill(minus(polygon(points), polygon(inner)), WHITE)
    c.fill(rect(3.5, 7, 12.5, 9), WHITE)


def draw_thumb(c, w, h, up):
    skin = (240, 190, 130)
    edge = (150, 100, 50)

    def flip(points):
        return points if up else [(x, h - y) for x, y in points]

    fist = flip([(4, 6.5), (12.5, 6.5), (13.5, 8), (13.2, 14.2), (4, 14.2)])
    thumb = flip([(4.2, 7), (6.2, 1), (8.2, 0.8), (8.4, 6.8)])
    cuff = flip([(0.5, 7), (3.5, 7), (3.5, 14.5), (0.5, 14.5)])
    c.fill(polygon(cuff), COLOURS["blue"][0])
    c.fill(union(polygon(fist), polygon(thumb)), edge)
    inner_fist = flip([(5, 7.5), (12, 7.5), (12.4, 8.5), (12.2, 13.2), (5, 13.2)])
    c.fill(polygon(inner_fist), skin)
    for y in (9.4, 11.4):
        yy = y if up else h - y
        c.fill(rect(8, yy - 0.3, 12.3, yy + 0.3), edge)


SHAPES = [
    ("block", 16, 16, draw_block), ("bullet", 9, 9, draw_bullet), ("label", 14, 14, draw_label),
    ("marker", 13, 13, draw_marker), ("plus", 16, 16, draw_plus), ("minus", 16, 6, draw_minus),
    ("star", 14, 14, draw_star), ("paw", 15, 14, draw_paw), ("target", 14, 14, draw_target),
]
COLOUR_ORDER = ["blue", "green", "grey", "orange", "purple", "red"]
ARROWS = [("uparrow", 11, 6, "up"), ("downarrow", 11, 6, "down"), ("leftarrow", 6, 11, "left"),
          ("rightarrow", 6, 11, "right")]
SINGLES = [
    ("green-tick-12x12.png", 12, 12, draw_tick), ("red-cross-12x12.png", 12, 12, draw_cross),
    ("information-10x9.png", 10, 9, draw_information), ("rainbow-14x14.png", 14, 14, draw_rainbow),
    ("smiley-12x12.png", 12, 12, lambda c, w, h: draw_face(c, w, h, True)),
    ("unhappy-12x12.png", 12, 12, lambda c, w, h: draw_face(c, w, h, False)),
    ("stopsign-16x16.png", 16, 16, draw_stopsign),
    ("thumbsdown-14x15.png", 14, 15, lambda c, w, h: draw_thumb(c, w, h, False)),
    ("thumbsup-14x15.png", 14, 15, lambda c, w, h: draw_thumb(c, w, h, True)),
]


def pixmap_files():
    """(file name, canvas) in the order of the standard pixmap list."""
    out = []
    for name, w, h, draw in SHAPES:
        for colour in COLOUR_ORDER:
            c = Canvas(w, h)
            draw(c, w, h, shade(colour))
            out.append(("%s-%s-%dx%d.png" % (colour, name, w, h), c))
    for colour in COLOUR_ORDER:
        for name, w, h, direction in ARROWS:
            c = Canvas(w, h)
            draw_arrow(c, w, h, shade(colour), direction)
            out.append(("%s-%s-%dx%d.png" % (colour, name, w, h), c))
    for file_name, w, h, draw in SINGLES:
        c = Canvas(w, h)
        draw(c, w, h)
        out.append((file_name, c))
    return out


# ---------------------------------------------------------------------------
# GIF writing: a global colour table and LZW codes at a fixed width of 9 bits,
# a clear code before every 200 pixels so that the code width never grows.

def gif(width, height, palette, indexes):
    table = bytearray()
    for colour in palette:
        table.extend(colour)
    while len(table) < 256 * 3:
        table.extend((0, 0, 0))
    header = b"GIF89a" + struct.pack("<HHBBB", width, height, 0xF7, 0, 0) + bytes(table)
    descriptor = b"," + struct.pack("<HHHHB", 0, 0, width, height, 0)

    clear, end = 256, 257
    codes = []
    for i, index in enumerate(indexes):
        if i % 200 == 0:
            codes.append(clear)
        codes.append(index)
    codes.append(end)
    bits = 0
    nbits = 0
    data = bytearray()
    for code in codes:
        bits |= code << nbits
        nbits += 9
        while nbits >= 8:
            data.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
    if nbits:
        data.append(bits & 0xFF)
    blocks = bytearray([8])
    for start in range(0, len(data), 255):
        part = data[start:start + 255]
        blocks.append(len(part))
        blocks.extend(part)
    blocks.append(0)
    return header + descriptor + bytes(blocks) + b";"


def hex_colour(text):
    names = {"white": (255, 255, 255), "black": (0, 0, 0), "yellow": (255, 255, 0), "red": (255, 0, 0)}
    if text in names:
        return names[text]
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


# Colours 2 and 3 of each scheme; the high-contrast tabs use a slightly darker
# grey than the scheme's colour 3.
SCHEMES = {
    "SEPIA": ("#4C2626", "#BA7474"),
    "DESERT": ("#4A402E", "#B09E7C"),
    "SLATE": ("#243740", "#4F798D"),
    "HIGHCONTRAST": ("black", "#777777"),
    "GREY": ("black", "#888888"),
}


def tab_images(key):
    """The five tab images of a scheme: name -> GIF bytes."""
    edge = hex_colour(SCHEMES[key][0])
    body = hex_colour(SCHEMES[key][1])
    white = (255, 255, 255)
    out = {}
    for current in (False, True):
        outline = white if current else edge
        palette = [white, outline, body]
        suffix = "_current" if current else ""
        # The left end: a rounded top corner, a one-pixel outline, the body colour.
        w, h = 6, 55
        left = []
        for y in range(h):
            for x in range(w):
                corner = (x - 5) ** 2 + (y - 5) ** 2 > 25 and x < 5 and y < 5
                if corner:
                    left.append(0)
                elif x == 0 or y == 0 or (x < 5 and y < 5 and (x - 5) ** 2 + (y - 5) ** 2 > 16):
                    left.append(1)
                elif y == 1:
                    left.append(0)
                else:
                    left.append(2)
        out["tab_left%s" % suffix] = gif(w, h, palette, left)
        # The right part: the rest of the tab, its top outline, a highlight row and
        # a rounded top-right corner.
        w = 400
        right = []
        for y in range(h):
            for x in range(w):
                dx = x - (w - 6)
                corner = dx > 0 and y < 5 and dx ** 2 + (y - 5) ** 2 > 25
                if corner:
                    right.append(0)
                elif y == 0 or x == w - 1 or (dx > 0 and y < 5 and dx ** 2 + (y - 5) ** 2 > 16):
                    right.append(1)
                elif y == 1:
                    right.append(0)
                else:
                    right.append(2)
        out["tab_right%s" % suffix] = gif(w, h, palette, right)
    # The background of the tab strip: white above, a band of the body colour and
    # a dark line where the tabs stand.
    w, h = 26, 125
    palette = [(255, 255, 255), edge, body]
    bkgd = []
    for y in range(h):
        for x in range(w):
            if y < 60:
                bkgd.append(0)
            elif y == 60 or y == h - 1:
                bkgd.append(1)
            else:
                bkgd.append(2)
    out["tab_bkgd"] = gif(w, h, palette, bkgd)
    return out


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/cmn">']
    for file_name, canvas in pixmap_files():
        write(os.path.join(RESOURCES, "cmn", "pixmaps", file_name), canvas.png())
        qrc.append('    <file alias="pixmaps/%s">cmn/pixmaps/%s</file>' % (file_name, file_name))
    for key in SCHEMES:
        for name, data in sorted(tab_images(key).items()):
            file_name = "%s-%s.gif" % (name, key)
            write(os.path.join(RESOURCES, "cmn", "colorscheme", file_name), data)
            qrc.append('    <file alias="colorscheme/%s">cmn/colorscheme/%s</file>' % (file_name, file_name))
    qrc += ['</qresource>', '</RCC>', '']
    write(os.path.join(RESOURCES, "widgets.qrc"), "\n".join(qrc).encode("utf-8"))


if __name__ == "__main__":
    main()
