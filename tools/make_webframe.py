#!/usr/bin/env python3
"""Draws the ten bitmaps of the web notice window's frame as 24-bit BMP files: four corners
(magenta outside their rounded edge), four edges, the client background tile and the close
button (normal, hot, pressed and unused states side by side).
usage: make_webframe.py out_dir
Writes webframe_tl.bmp, _t, _tr, _l, _r, _bl, _b, _br, _bg and _close.
"""
import os
import sys

import struct


class Image:
    """A 24-bit picture with what the frame's drawing needs."""

    def __init__(self, size, fill=(0, 0, 0)):
        self.size = size
        self.px = [[fill] * size[0] for _ in range(size[1])]

    def putpixel(self, xy, colour):
        x, y = xy
        if 0 <= x < self.size[0] and 0 <= y < self.size[1]:
            self.px[y][x] = colour

    def getpixel(self, xy):
        return self.px[xy[1]][xy[0]]

    def line(self, a, b, colour, width=1):
        (x0, y0), (x1, y1) = a, b
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            x = x0 + (x1 - x0) * i // n
            y = y0 + (y1 - y0) * i // n
            for k in range(width):
                self.putpixel((x + k, y), colour)

    def save(self, path):
        w, h = self.size
        stride = (w * 3 + 3) & ~3
        rows = b""
        for y in range(h - 1, -1, -1):
            row = b"".join(struct.pack("BBB", c[2], c[1], c[0]) for c in self.px[y])
            rows += row + b"\0" * (stride - w * 3)
        head = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
        with open(path, "wb") as f:
            f.write(head + info + rows)

KEY = (255, 0, 255)
TOP_H = 28      # caption band: corners and top edge
BOTTOM_H = 6    # bottom corners and edge
LEFT_W = 4
RIGHT_W = 6
CORNER_W = 12
RADIUS = 7
OUTLINE = (40, 70, 120)


def caption_colour(y, height):
    # from a light blue at the top to a deeper one at the bottom of the band
    t = y / max(1, height - 1)
    top, bottom = (150, 190, 235), (70, 120, 190)
    return tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))


def band(width, height, colour_at):
    img = Image((width, height))
    for y in range(height):
        for x in range(width):
            img.putpixel((x, y), colour_at(x, y))
    return img


def rounded(img, corner):
    """Keys the pixels outside a quarter circle at the given outer corner and outlines it."""
    w, h = img.size
    cx = RADIUS if corner in ("tl", "bl") else w - 1 - RADIUS
    cy = RADIUS if corner in ("tl", "tr") else h - 1 - RADIUS
    for y in range(h):
        for x in range(w):
            inx = x < cx if corner in ("tl", "bl") else x > cx
            iny = y < cy if corner in ("tl", "tr") else y > cy
            if inx and iny:
                d2 = (x - cx) ** 2 + (y - cy) ** 2
                if d2 > RADIUS * RADIUS:
                    img.putpixel((x, y), KEY)
                elif d2 > (RADIUS - 1) ** 2:
                    img.putpixel((x, y), OUTLINE)
    return img


def outline_edges(img, left=False, right=False, top=False, bottom=False):
    w, h = img.size
    if left:
        img.line((0, 0), (0, h - 1), OUTLINE)
    if right:
        img.line((w - 1, 0), (w - 1, h - 1), OUTLINE)
    if top:
        img.line((0, 0), (w - 1, 0), OUTLINE)
    if bottom:
        img.line((0, h - 1), (w - 1, h - 1), OUTLINE)
    return img


def close_button():
    q = 16
    img = Image((4 * q, q))
    faces = [((70, 120, 190), (235, 240, 250)), ((215, 80, 70), (255, 255, 255)),
             ((150, 40, 35), (230, 230, 230)), ((120, 120, 120), (200, 200, 200))]
    for i, (face, cross) in enumerate(faces):
        x0 = i * q
        # the caption's colours behind the button, so that it sits in the band
        for y in range(q):
            for x in range(q):
                img.putpixel((x0 + x, y), caption_colour(y + (TOP_H - q) // 2, TOP_H))
        for y in range(1, q - 1):
            for x in range(1, q - 1):
                corner = (x in (1, q - 2)) and (y in (1, q - 2))
                if corner:
                    continue
                edge = x in (1, q - 2) or y in (1, q - 2)
                img.putpixel((x0 + x, y), OUTLINE if edge else face)
        off = 1 if i == 2 else 0
        img.line((x0 + 5 + off, 5 + off), (x0 + 10 + off, 10 + off), cross, 2)
        img.line((x0 + 10 + off, 5 + off), (x0 + 5 + off, 10 + off), cross, 2)
    return img


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    cap = lambda x, y: caption_colour(y, TOP_H)
    deep = lambda x, y: (70, 120, 190)
    pics = {
        "tl": rounded(outline_edges(band(CORNER_W, TOP_H, cap), left=True, top=True), "tl"),
        "t": outline_edges(band(8, TOP_H, cap), top=True),
        "tr": rounded(outline_edges(band(CORNER_W, TOP_H, cap), right=True, top=True), "tr"),
        "l": outline_edges(band(LEFT_W, 8, deep), left=True),
        "r": outline_edges(band(RIGHT_W, 8, deep), right=True),
        "bl": rounded(outline_edges(band(CORNER_W, BOTTOM_H, deep), left=True, bottom=True), "bl"),
        "b": outline_edges(band(8, BOTTOM_H, deep), bottom=True),
        "br": rounded(outline_edges(band(CORNER_W, BOTTOM_H, deep), right=True, bottom=True), "br"),
        "bg": band(16, 16, lambda x, y: (246, 248, 252) if (x + y) % 8 else (236, 241, 249)),
        "close": close_button(),
    }
    for name, img in pics.items():
        img.save(os.path.join(out, "webframe_%s.bmp" % name))


if __name__ == "__main__":
    main()
