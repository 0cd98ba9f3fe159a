#!/usr/bin/env python3
"""Makes the Wine prefix's "宋体" (SimSun) out of one face of a TrueType collection.

    make_dialog_font.py source.ttc face-index out.ttf

The program asks for 宋体 by cell height (CreateFont(12, ...)), as SimSun's cell is exactly its
em square: 12 pixels of cell are 12 pixels per em, where its 12-pixel bitmaps live. A Song face
whose ascent and descent add up to more than its em gives 11 pixels per em there, and an
outline at 11 pixels loses strokes. So the face is written out on its own with
  - name:  family "SimSun" and, for Chinese (PRC), "宋体"; the source's copyright and licence kept;
  - OS/2 and hhea: ascent + descent = em, split as the 12-pixel strike's lines are;
  - gasp:  no smoothing up to 16 pixels per em, so that Wine draws the embedded bitmaps there.
Every other table is copied as it is.

A TrueType file: a 12-byte header (tag, table count, search fields), then one 16-byte record a
table (tag, checksum, offset, length), then the tables, each padded to 4 bytes. A collection
('ttcf') lists the offsets of such headers, its faces sharing the tables.
"""
import struct
import sys

FAMILY = "SimSun"
FAMILY_ZH = "宋体"
LANG_EN = 0x409
LANG_ZH = 0x804
KEPT_NAMES = (0, 5, 7, 13, 14)  # copyright, version, trademark, licence, licence address


def face_tables(data, index):
    """The tables of face `index` of a collection, or of a single font: {tag: bytes}."""
    base = 0
    if data[:4] == b"ttcf":
        count = struct.unpack_from(">I", data, 8)[0]
        if not 0 <= index < count:
            raise ValueError("the collection has %d faces, not face %d" % (count, index))
        base = struct.unpack_from(">I", data, 12 + 4 * index)[0]
    tables = {}
    for k in range(struct.unpack_from(">H", data, base + 4)[0]):
        tag, _, off, length = struct.unpack_from(">4sIII", data, base + 12 + 16 * k)
        if off + length > len(data):
            raise ValueError("table %r reaches past the file's end" % tag)
        tables[tag] = data[off:off + length]
    return tables


def strike_lines(eblc, ppem):
    """(ascender, descender) in pixels of the embedded strike of `ppem`, or None."""
    if not eblc:
        return None
    for s in range(struct.unpack_from(">I", eblc, 4)[0]):
        rec = 8 + 48 * s
        if eblc[rec + 44] == ppem:
            return struct.unpack_from(">bb", eblc, rec + 16)
    return None


def name_table(old):
    """A name table of the kept Windows records of `old` plus this face's own names."""
    records = []
    count, strings = struct.unpack_from(">HH", old, 2)
    for k in range(count):
        pid, eid, lang, nid, length, off = struct.unpack_from(">HHHHHH", old, 6 + 12 * k)
        if pid == 3 and eid == 1 and nid in KEPT_NAMES:
            records.append((pid, eid, lang, nid, old[strings + off:strings + off + length]))
    own = {1: FAMILY, 2: "Regular", 3: FAMILY + " Regular (Wine prefix)", 4: FAMILY, 6: FAMILY}
    for nid, text in own.items():
        records.append((3, 1, LANG_EN, nid, text.encode("utf-16-be")))
    for nid, text in {1: FAMILY_ZH, 2: "Regular", 4: FAMILY_ZH}.items():
        records.append((3, 1, LANG_ZH, nid, text.encode("utf-16-be")))
    records.sort()
    head = struct.pack(">HHH", 0, len(records), 6 + 12 * len(records))
    body = b""
    for pid, eid, lang, nid, text in records:
        head += struct.pack(">HHHHHH", pid, eid, lang, nid, len(text), len(body))
        body += text
    return head + body


def adjust(tables):
    upem = struct.unpack_from(">H", tables[b"head"], 18)[0]
    lines = strike_lines(tables.get(b"EBLC"), 12)
    if lines and lines[0] - lines[1] > 0:
        ascent = round(upem * lines[0] / (lines[0] - lines[1]))
    else:
        ascent = round(upem * 10 / 12)
    descent = upem - ascent
    os2 = bytearray(tables[b"OS/2"])
    struct.pack_into(">hhh", os2, 68, ascent, -descent, 0)   # typo ascender, descender, gap
    struct.pack_into(">HH", os2, 74, ascent, descent)        # win ascent, descent
    hhea = bytearray(tables[b"hhea"])
    struct.pack_into(">hhh", hhea, 4, ascent, -descent, 0)
    tables[b"OS/2"] = bytes(os2)
    tables[b"hhea"] = bytes(hhea)
    tables[b"gasp"] = struct.pack(">HHHHHH", 1, 2, 16, 0x0001 | 0x0004, 0xFFFF, 0x000F)
    tables[b"name"] = name_table(tables[b"name"])


def checksum(block):
    block += b"\0" * (-len(block) % 4)
    return sum(struct.unpack(">%dI" % (len(block) // 4), block)) & 0xFFFFFFFF


def write_font(tables, path):
    tags = sorted(tables)
    n = len(tags)
    power = 1
    while power * 2 <= n:
        power *= 2
    header = struct.pack(">IHHHH", 0x00010000, n, power * 16, power.bit_length() - 1,
                         n * 16 - power * 16)
    tables[b"head"] = tables[b"head"][:8] + b"\0\0\0\0" + tables[b"head"][12:]
    offset = 12 + 16 * n
    records, body = b"", b""
    for tag in tags:
        data = tables[tag]
        records += struct.pack(">4sIII", tag, checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    font = bytearray(header + records + body)
    head_at = None
    # The head table's checksum adjustment makes the whole file sum to 0xB1B0AFBA.
    for k in range(n):
        tag, _, off, _ = struct.unpack_from(">4sIII", font, 12 + 16 * k)
        if tag == b"head":
            head_at = off
    struct.pack_into(">I", font, head_at + 8, (0xB1B0AFBA - checksum(bytes(font))) & 0xFFFFFFFF)
    with open(path, "wb") as out:
        out.write(font)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__.split("\n\n")[1] + "\n")
        return 2
    with open(argv[1], "rb") as f:
        tables = face_tables(f.read(), int(argv[2]))
    adjust(tables)
    write_font(tables, argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
