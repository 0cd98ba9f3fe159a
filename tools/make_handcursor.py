#!/usr/bin/env python3
"""Draws the hand cursor shown over links (a hand with its index finger pointing up) and
writes it as a Windows .cur file: one 32 x 32 monochrome image with its hot spot at the tip
of the finger.
usage: make_handcursor.py out.cur
"""
import struct
import sys

# '#' black outline, '.' white, anything else transparent; rows from the top.
HAND = [
    "     ##",
    "    #..#",
    "    #..#",
    "    #..#",
    "    #..#",
    "    #..###",
    "    #..#..##",
    "    #..#..#.##",
    "    #..#..#.#.#",
    " ## #..#..#.#..#",
    "#..##........#.#",
    "#...#..........#",
    " #.............#",
    "  #............#",
    "  #............#",
    "   #..........#",
    "   #..........#",
    "    #........#",
    "    #........#",
    "    ##########",
]
HOT_SPOT = (5, 0)
SIZE = 32


def image():
    stride = SIZE // 8
    xor_rows, and_rows = [], []
    for y in reversed(range(SIZE)):  # bottom-up, as in a DIB
        line = HAND[y] if y < len(HAND) else ""
        xor_bits, and_bits = bytearray(stride), bytearray(stride)
        for x in range(SIZE):
            c = line[x] if x < len(line) else " "
            bit = 0x80 >> (x % 8)
            if c == ".":
                xor_bits[x // 8] |= bit        # colour 1: white
            elif c != "#":
                and_bits[x // 8] |= bit        # screen shows through
        xor_rows.append(bytes(xor_bits))
        and_rows.append(bytes(and_bits))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    return header + palette + b"".join(xor_rows) + b"".join(and_rows)


def main():
    data = image()
    out = struct.pack("<HHH", 0, 2, 1)
    out += struct.pack("<BBBBHHII", SIZE, SIZE, 2, 0, HOT_SPOT[0], HOT_SPOT[1], len(data), 6 + 16)
    out += data
    with open(sys.argv[1], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
