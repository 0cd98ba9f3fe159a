#!/usr/bin/env python3
"""Writes the owner-drawn menu test's picture strip: two 16 x 15 pictures side by side on
the bitmap background 0xC0C0C0, a red square (x 3..12, y 3..11) in the first and a blue one
in the second, as a 24-bit BMP."""
import struct
import sys

W, H = 32, 15
colours = [(255, 0, 0), (0, 0, 255)]
stride = (W * 3 + 3) & ~3
rows = bytearray()
for y in reversed(range(H)):
    row = bytearray()
    for x in range(W):
        px = x % 16
        r, g, b = colours[x // 16] if 3 <= px <= 12 and 3 <= y <= 11 else (192, 192, 192)
        row += bytes((b, g, r))
    rows += row + b"\0" * (stride - len(row))
header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(rows), 0, 0, 14 + 40)
info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
with open(sys.argv[1], "wb") as f:
    f.write(header + info + rows)
