#!/usr/bin/env python3
"""Draws the program's icon (three pops in a cluster) and writes it as a Windows .ico with
32 x 32 and 16 x 16 images, 32 bits per pixel with an AND mask.
usage: make_icon.py out.ico
"""
import struct
import sys

# centre x, centre y, radius (in units of the icon's size), colour (r, g, b)
POPS = [(0.30, 0.66, 0.27, (220, 40, 40)),
        (0.70, 0.66, 0.27, (40, 90, 220)),
        (0.50, 0.32, 0.27, (40, 180, 60))]


def pixel(size, x, y):
    """RGBA of pixel (x, y), y counted from the top, sampled 4 x 4 for smooth edges."""
    acc = [0.0, 0.0, 0.0, 0.0]
    for sy in range(4):
        for sx in range(4):
            u, v = (x + (sx + 0.5) / 4) / size, (y + (sy + 0.5) / 4) / size
            for cx, cy, r, (cr, cg, cb) in reversed(POPS):  # the last pop lies on top
                d2 = (u - cx) ** 2 + (v - cy) ** 2
                if d2 <= r * r:
                    # a highlight toward the upper left, darker toward the rim
                    hl = max(0.0, 1.0 - ((u - cx + r * 0.35) ** 2 + (v - cy + r * 0.35) ** 2) / (r * r * 0.25))
                    rim = 1.0 - 0.45 * d2 / (r * r)
                    for i, c in enumerate((cr, cg, cb)):
                        acc[i] += min(255.0, c * rim + 255 * hl * 0.8)
                    acc[3] += 255
                    break
    return tuple(int(round(a / 16)) for a in acc)


def image(size):
    rows = []
    mask_rows = []
    stride = ((size + 31) // 32) * 4
    for y in reversed(range(size)):  # bottom-up, as in a DIB
        row = bytearray()
        bits = bytearray(stride)
        for x in range(size):
            r, g, b, a = pixel(size, x, y)
            row += bytes((b, g, r, a))
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
        mask_rows.append(bytes(bits))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    return header + b"".join(rows) + b"".join(mask_rows)


def main():
    sizes = [32, 16]
    images = [image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for s, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", s, s, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(images)
    with open(sys.argv[1], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
