#!/usr/bin/env python3
"""Writes the small test pictures of the decoding tests, each with the pixels it must decode to.

  make_pictures.py OUTDIR [--convert PATH]

OUTDIR/<name>.bmp|.gif|.png|.jpg and, for most, OUTDIR/<name>.rgb: the expected pixels as
8-bit red, green, blue, top row first. OUTDIR/seeds_gif and OUTDIR/seeds_bmp hold the seed
corpora of the fuzz targets. With ImageMagick's convert, a JPEG, a PNG and GIFs written by an
independent encoder (interlaced, 256 colours) are made as well.
"""
import os
import struct
import subprocess
import sys
import zlib


def pattern(w, h, colours):
    """Pixel (x, y) takes colour (x + 2y) mod n: every row differs from its neighbours."""
    return [[colours[(x + 2 * y) % len(colours)] for x in range(w)] for y in range(h)]


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def write_rgb(path, rows):
    write(path, bytes(c for row in rows for px in row for c in px))


# ---------------------------------------------------------------- BMP

PAL16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
         (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
         (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
PAL256 = [((i * 37) & 255, (i * 91 + 17) & 255, (255 - i * 13) & 255) for i in range(256)]
TRUE_COLOURS = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255), (0, 0, 0),
                (200, 100, 50), (17, 34, 51)]


def bmp_bytes(w, h, bits, rows_idx, palette=None, top_down=False, header=40,
              compression=0, masks=None, pack=None):
    """rows_idx: per row a list of palette indices (bits <= 8) or packed pixel ints."""
    row_bytes = ((w * bits + 31) // 32) * 4
    data = bytearray()
    order = rows_idx if top_down else list(reversed(rows_idx))
    for row in order:
        r = bytearray()
        if bits <= 8:
            acc, n = 0, 0
            for v in row:
                acc = (acc << bits) | v
                n += bits
                if n == 8:
                    r.append(acc)
                    acc, n = 0, 0
            if n:
                r.append(acc << (8 - n))
        else:
            for v in row:
                r += pack(v)
        r += bytes(row_bytes - len(r))
        data += r
    height = -h if top_down else h
    if header == 12:
        info = struct.pack("<IHHHH", 12, w, h, 1, bits)
        table = b"".join(bytes((b, g, r)) for (r, g, b) in (palette or []))
    else:
        info = struct.pack("<IiiHHIIiiII", header, w, height, 1, bits, compression,
                           len(data), 2835, 2835, len(palette or []), 0)
        extra = b""
        if header >= 52:
            extra = struct.pack("<III", *(masks or (0, 0, 0)))
            if header >= 56:
                extra += struct.pack("<I", 0)
            extra += bytes(header - 40 - len(extra))
        info += extra
        table = b""
        if compression == 3 and header == 40:
            table = struct.pack("<III", *masks)
        table += b"".join(bytes((b, g, r, 0)) for (r, g, b) in (palette or []))
    offset = 14 + len(info) + len(table)
    size = offset + len(data)
    return struct.pack("<2sIHHI", b"BM", size, 0, 0, offset) + info + table + bytes(data)


def make_bmps(out, seeds):
    cases = []
    for bits, w, pal in ((1, 33, [(0, 0, 0), (255, 255, 255)]), (4, 9, PAL16), (8, 5, PAL256)):
        idx = [[(x * 7 + y * 3) % len(pal) for x in range(w)] for y in range(3)]
        rgb = [[pal[i] for i in row] for row in idx]
        for td in (False, True):
            cases.append(("bmp%d%s" % (bits, "_td" if td else ""),
                          bmp_bytes(w, 3, bits, idx, pal, td), rgb))
    # an 8-bit picture whose table holds only the colours it uses
    idx = [[(x + y) % 5 for x in range(6)] for y in range(2)]
    cases.append(("bmp8_short_table", bmp_bytes(6, 2, 8, idx, PAL16[:5]),
                  [[PAL16[i] for i in row] for row in idx]))
    # the old core header with a 3-byte colour table
    idx = [[(x + y) % 16 for x in range(4)] for y in range(3)]
    cases.append(("bmp4_core", bmp_bytes(4, 3, 4, idx, PAL16, header=12),
                  [[PAL16[i] for i in row] for row in idx]))

    rgb = pattern(5, 3, TRUE_COLOURS)
    bgr = lambda c: bytes((c[2], c[1], c[0]))
    for td in (False, True):
        sfx = "_td" if td else ""
        cases.append(("bmp24" + sfx, bmp_bytes(5, 3, 24, rgb, top_down=td, pack=bgr), rgb))
        cases.append(("bmp32" + sfx, bmp_bytes(5, 3, 32, rgb, top_down=td,
                                               pack=lambda c: bgr(c) + b"\0"), rgb))
    # bit fields: 32-bit with the masks after a 40-byte header and inside a 124-byte header
    m32 = (0xFF0000, 0x00FF00, 0x0000FF)
    p32 = lambda c: struct.pack("<I", (c[0] << 16) | (c[1] << 8) | c[2])
    cases.append(("bmp32_bf", bmp_bytes(5, 3, 32, rgb, compression=3, masks=m32, pack=p32), rgb))
    cases.append(("bmp32_v5_td", bmp_bytes(5, 3, 32, rgb, top_down=True, header=124,
                                           compression=3, masks=m32, pack=p32), rgb))
    # 16 bits: 5-6-5 bit fields and the plain 5-5-5 form; the expected colours are what
    # survives the fields (each field's value widened by repeating its top bits)
    w5 = lambda v: (v << 3) | (v >> 2)
    w6 = lambda v: (v << 2) | (v >> 4)
    q565 = [[(w5(c[0] >> 3), w6(c[1] >> 2), w5(c[2] >> 3)) for c in row] for row in rgb]
    q555 = [[(w5(c[0] >> 3), w5(c[1] >> 3), w5(c[2] >> 3)) for c in row] for row in rgb]
    p565 = lambda c: struct.pack("<H", ((c[0] >> 3) << 11) | ((c[1] >> 2) << 5) | (c[2] >> 3))
    p555 = lambda c: struct.pack("<H", ((c[0] >> 3) << 10) | ((c[1] >> 3) << 5) | (c[2] >> 3))
    for td in (False, True):
        sfx = "_td" if td else ""
        cases.append(("bmp16_565" + sfx, bmp_bytes(5, 3, 16, rgb, top_down=td, compression=3,
                                                   masks=(0xF800, 0x07E0, 0x001F), pack=p565), q565))
    cases.append(("bmp16_555", bmp_bytes(5, 3, 16, rgb, pack=p555), q555))

    for name, data, expect in cases:
        write(os.path.join(out, name + ".bmp"), data)
        write_rgb(os.path.join(out, name + ".rgb"), expect)
        write(os.path.join(seeds, name + ".bmp"), data)


# ---------------------------------------------------------------- GIF

def lzw_encode(indices, min_size):
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, acc, nbits = bytearray(), 0, 0
    width = min_size + 1

    def put(code):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 255)
            acc >>= 8
            nbits -= 8

    table, nxt = {}, end + 1
    put(clear)
    prefix = None
    for k in indices:
        if prefix is None:
            prefix = k
            continue
        if (prefix, k) in table:
            prefix = table[(prefix, k)]
            continue
        put(prefix)
        table[(prefix, k)] = nxt
        nxt += 1
        if nxt > (1 << width) and width < 12:
            width += 1
        if nxt == 4096:
            put(clear)
            table, nxt, width = {}, end + 1, min_size + 1
        prefix = k
    if prefix is not None:
        put(prefix)
    put(end)
    if nbits:
        out.append(acc & 255)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out += bytes((len(chunk),)) + chunk
    return bytes(out) + b"\0"


def table_bits(n):
    bits = 1
    while (2 << (bits - 1)) < n:
        bits += 1
    return bits  # table holds 2^bits entries


def pal_bytes(pal, bits):
    p = list(pal) + [(0, 0, 0)] * ((1 << bits) - len(pal))
    return b"".join(bytes(c) for c in p)


def gif_bytes(w, h, gpal, frames, bg=0, version=b"89a"):
    out = bytearray(b"GIF" + version)
    if gpal:
        gb = table_bits(len(gpal))
        out += struct.pack("<HHBBB", w, h, 0x80 | 0x70 | (gb - 1), bg, 0) + pal_bytes(gpal, gb)
    else:
        out += struct.pack("<HHBBB", w, h, 0x70, bg, 0)
    for f in frames:
        trans = f.get("trans")
        packed = (f.get("disposal", 0) << 2) | (1 if trans is not None else 0)
        out += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, packed, f.get("delay", 0), trans or 0, 0)
        fw, fh = f["w"], f["h"]
        lpal = f.get("lpal")
        flags = 0x40 if f.get("interlace") else 0
        if lpal:
            lb = table_bits(len(lpal))
            flags |= 0x80 | (lb - 1)
        out += struct.pack("<BHHHHB", 0x2C, f.get("x", 0), f.get("y", 0), fw, fh, flags)
        if lpal:
            out += pal_bytes(lpal, lb)
        rows = [f["idx"][y * fw:(y + 1) * fw] for y in range(fh)]
        if f.get("interlace"):
            order = list(range(0, fh, 8)) + list(range(4, fh, 8)) + list(range(2, fh, 4)) + \
                list(range(1, fh, 2))
            rows = [rows[y] for y in order]
        stream = f.get("raw")
        if stream is None:
            stream = lzw_encode([i for r in rows for i in r], f.get("min", 2))
        out += bytes((f.get("min", 2),)) + sub_blocks(stream)
    out += b"\x3B"
    return bytes(out)


BLACK, RED, GREEN, BLUE, WHITE = (0, 0, 0), (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)


def make_gifs(out, seeds):
    gifs = {}
    # three frames over a 4 x 2 screen with a white background: leave, background, previous;
    # the second frame brings a local table whose entry 0 is green
    gifs["anim3"] = gif_bytes(4, 2, [BLACK, RED, GREEN, BLUE, WHITE], [
        dict(w=4, h=2, idx=[1] * 8, delay=10, disposal=1),
        dict(x=1, y=0, w=2, h=1, idx=[0, 0], lpal=[GREEN, BLACK], delay=20, disposal=2),
        dict(x=2, y=1, w=2, h=1, idx=[3, 3], delay=30, disposal=3),
    ], bg=4)
    # transparent first frame: key green against a black background; then with the key
    # colour equal to the background (no key)
    gifs["trans_key"] = gif_bytes(3, 1, [BLACK, RED, GREEN, WHITE],
                                  [dict(w=3, h=1, idx=[1, 2, 1], trans=2)], bg=0)
    gifs["trans_bg"] = gif_bytes(3, 1, [BLACK, RED, GREEN, WHITE],
                                 [dict(w=3, h=1, idx=[1, 2, 1], trans=2)], bg=2)
    # ten interlaced rows, row y holding index y
    gifs["interlaced"] = gif_bytes(3, 10, PAL16, [
        dict(w=3, h=10, idx=[y for y in range(10) for _ in range(3)], interlace=True, min=4)])
    # 8-bit indices over 64 x 64: long strings, the table filling up and restarting
    big = [((x * x + y * 3) // 5 + (x ^ y)) & 255 for y in range(64) for x in range(64)]
    gifs["codes12"] = gif_bytes(64, 64, PAL256, [dict(w=64, h=64, idx=big, min=8)])
    write(os.path.join(out, "codes12.idx"), bytes(big))
    # no global table: the frame's local table is all there is
    gifs["local_only"] = gif_bytes(2, 2, None, [
        dict(w=2, h=2, idx=[0, 1, 1, 0], lpal=[RED, BLUE])])
    # LZW data that uses code 7 before it is defined (min size 2: clear 4, end 5, next 6),
    # followed by codes that a decoder skipping it would show
    bits, acc, n = [(4, 3), (1, 3), (7, 3), (2, 3), (3, 3)], 0, 0
    for code, width in bits:
        acc |= code << n
        n += width
    raw = acc.to_bytes((n + 7) // 8, "little")
    gifs["undefined_code"] = gif_bytes(4, 1, [BLACK, RED, GREEN, WHITE],
                                       [dict(w=4, h=1, idx=[], raw=raw)])
    gifs["version88a"] = gif_bytes(2, 1, [BLACK, WHITE], [dict(w=2, h=1, idx=[0, 1])],
                                   version=b"88a")

    for name, data in gifs.items():
        write(os.path.join(out, name + ".gif"), data)
        write(os.path.join(seeds, name + ".gif"), data)


# ---------------------------------------------------------------- PNG

def png_bytes(rows):
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + \
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def make_png_jpeg(out, convert):
    rgb = pattern(5, 3, TRUE_COLOURS)
    write(os.path.join(out, "rgb.png"), png_bytes(rgb))
    write_rgb(os.path.join(out, "rgb.rgb"), rgb)
    if not convert:
        return
    # JPEG: flat 8 x 8 blocks, so that the lossy coding stays close to the source
    blocks = [RED, GREEN, BLUE, WHITE]
    jrows = [[blocks[(x // 8) + 2 * (y // 8)] for x in range(16)] for y in range(16)]
    ppm = os.path.join(out, "blocks.ppm")
    write(ppm, b"P6 16 16 255\n" + bytes(c for row in jrows for px in row for c in px))
    subprocess.check_call([convert, ppm, "-quality", "95", "-sampling-factor", "1x1",
                           os.path.join(out, "blocks.jpg")])
    write_rgb(os.path.join(out, "blocks.rgb"), jrows)
    # a palette PNG written by ImageMagick
    src = os.path.join(out, "pattern.ppm")
    write(src, b"P6 5 3 255\n" + bytes(c for row in rgb for px in row for c in px))
    subprocess.check_call([convert, src, "PNG8:" + os.path.join(out, "palette.png")])
    # GIFs from an independent encoder: a 256-colour picture, and the same interlaced
    noise = os.path.join(out, "noise.ppm")
    w, h = 97, 61
    px = bytes(((x * 13 + y * 7) ^ (x * y)) & 255 for y in range(h) for x in range(w)
               for _ in range(1))
    write(noise, b"P6 %d %d 255\n" % (w, h) +
          bytes(c for v in px for c in (v, (v * 3) & 255, (255 - v))))
    for name, extra in (("im_plain", []), ("im_interlaced", ["-interlace", "GIF"])):
        gif = os.path.join(out, name + ".gif")
        subprocess.check_call([convert, noise, "-colors", "256"] + extra + [gif])
        subprocess.check_call([convert, gif, "-depth", "8", "rgb:" + os.path.join(out, name + ".rgb")])


def main():
    out = sys.argv[1]
    convert = None
    if "--convert" in sys.argv:
        convert = sys.argv[sys.argv.index("--convert") + 1] or None
    seeds_gif, seeds_bmp = os.path.join(out, "seeds_gif"), os.path.join(out, "seeds_bmp")
    for d in (out, seeds_gif, seeds_bmp):
        os.makedirs(d, exist_ok=True)
    make_bmps(out, seeds_bmp)
    make_gifs(out, seeds_gif)
    make_png_jpeg(out, convert)
    write(os.path.join(out, "stamp"), b"")


if __name__ == "__main__":
    main()
