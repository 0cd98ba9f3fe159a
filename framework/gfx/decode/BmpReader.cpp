// BMP header, mask, colour table and row checks (layout in BmpReader.h).
#include "BmpReader.h"

#include <cstring>

namespace {

// Checks a whole BMP held in memory and restates it in one uniform form: a 40-byte header, then
// masks or a four-byte colour table. Fields are read and written byte by byte, so their alignment
// in the file does not matter. The output is first touched after the last check, so a refusal
// leaves it as it was. The pixels are not copied: the result points into the caller's bytes, which
// must outlive it.
inline DWORD U32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (DWORD(p[3]) << 24); }
inline WORD U16(const BYTE* p) { return WORD(p[0] | (p[1] << 8)); }
inline void Put32(BYTE* p, DWORD v)
{
    p[0] = BYTE(v);
    p[1] = BYTE(v >> 8);
    p[2] = BYTE(v >> 16);
    p[3] = BYTE(v >> 24);
}
inline void Put16(BYTE* p, WORD v)
{
    p[0] = BYTE(v);
    p[1] = BYTE(v >> 8);
}

const DWORD kPlain = 0, kBitFields = 3;

}  // namespace

BOOL ReadBmp(const BYTE* bytes, int length, BmpImage* out)
{
    // Also turns away negative lengths before the cast to DWORD, and makes size - 14 below unable
    // to wrap.
    if (!bytes || !out || length < 14 + 12)
        return FALSE;
    const DWORD size = DWORD(length);
    if (bytes[0] != 'B' || bytes[1] != 'M' || U32(bytes + 2) != size)
        return FALSE;
    const DWORD dataOffset = U32(bytes + 10);
    const DWORD headerSize = U32(bytes + 14);
    const bool core = headerSize == 12;
    if (!core && (headerSize < 40 || headerSize > 124))
        return FALSE;
    if (headerSize > size - 14)
        return FALSE;
    const BYTE* h = bytes + 14;

    // 64 bits let the lowest LONG height be negated without overflow; it becomes 2147483648 and
    // fails the range check.
    long long width, height;
    WORD planes, bits;
    DWORD compression = kPlain, coloursUsed = 0;
    if (core) {
        width = U16(h + 4);
        height = U16(h + 6);
        planes = U16(h + 8);
        bits = U16(h + 10);
    } else {
        width = LONG(U32(h + 4));
        height = LONG(U32(h + 8));
        planes = U16(h + 12);
        bits = U16(h + 14);
        compression = U32(h + 16);
        coloursUsed = U32(h + 32);
    }
    bool topDown = height < 0;
    if (topDown)
        height = -height;
    if (planes != 1 || width < 1 || height < 1 || width > 65535 || height > 65535)
        return FALSE;
    switch (bits) {
    case 1: case 4: case 8: case 24:
        if (compression != kPlain)
            return FALSE;
        break;
    case 16: case 32:
        if (core || (compression != kPlain && compression != kBitFields))
            return FALSE;
        break;
    default:
        return FALSE;
    }
    if (topDown && core)
        return FALSE;

    // Where the masks and the colour table lie; all of it must end before the pixel data.
    DWORD tablePos = 14 + headerSize;
    DWORD masks[3] = {0, 0, 0};
    if (compression == kBitFields) {
        // Headers of 52 bytes or more contain the masks; after a shorter one they follow and push
        // the table back, so a 40-byte header has masks at 54 and tablePos 66.
        DWORD maskPos = headerSize >= 52 ? 14 + 40 : tablePos;
        if (headerSize < 52)
            tablePos += 12;
        if (maskPos + 12 > size || maskPos + 12 > dataOffset)
            return FALSE;
        for (int i = 0; i < 3; i++)
            masks[i] = U32(bytes + maskPos + i * 4);
    }
    int colours = 0;
    DWORD entryBytes = core ? 3 : 4;
    if (bits <= 8) {
        DWORD full = 1u << bits;
        // At 4 bits, a stored count of 0 or 300 gives 16 colours, and 5 gives 5.
        colours = int(coloursUsed == 0 || coloursUsed > full ? full : coloursUsed);
        if (tablePos > size || DWORD(colours) * entryBytes > size - tablePos
            || tablePos + DWORD(colours) * entryBytes > dataOffset)
            return FALSE;
    }

    // Rows are padded to 4 bytes: 5 pixels of 24 bits take 15 bytes, stored as 16.
    long long rowBytes = ((width * bits + 31) / 32) * 4;
    // Must come before size - dataOffset below, which could otherwise wrap. It also covers depths
    // without a colour table, which skipped the test above.
    if (dataOffset > size || dataOffset < tablePos)
        return FALSE;
    if (rowBytes * height > (long long)(size - dataOffset))
        return FALSE;

    memset(out->info, 0, sizeof out->info);
    BYTE* o = out->info;
    Put32(o, 40);
    Put32(o + 4, DWORD(width));
    Put32(o + 8, DWORD(topDown ? -height : height));
    Put16(o + 12, 1);
    Put16(o + 14, bits);
    Put32(o + 16, compression);
    Put32(o + 20, DWORD(rowBytes * height));
    Put32(o + 32, DWORD(colours));
    int infoBytes = 40;
    // Masks and table both start at byte 40 but cannot collide: masks occur only at 16 and 32
    // bits, where colours is 0.
    if (compression == kBitFields) {
        for (int i = 0; i < 3; i++)
            Put32(o + 40 + i * 4, masks[i]);
        infoBytes += 12;
    }
    // Three-byte entries of the 12-byte header widen to four here; the fourth byte stays 0 from
    // the memset. A full 8-bit table brings infoBytes to 40 + 1024 = 1064.
    for (int i = 0; i < colours; i++) {
        const BYTE* e = bytes + tablePos + i * entryBytes;
        BYTE* q = o + 40 + i * 4;
        q[0] = e[0];    // blue, green, red as stored; the fourth byte is reserved
        q[1] = e[1];
        q[2] = e[2];
        infoBytes += 4;
    }

    out->infoBytes = infoBytes;
    out->width = int(width);
    out->height = int(height);
    out->topDown = topDown;
    out->bitCount = bits;
    out->compression = compression;
    memcpy(out->masks, masks, sizeof masks);
    out->colours = colours;
    out->rowBytes = int(rowBytes);
    out->bits = bytes + dataOffset;
    out->bitsBytes = DWORD(rowBytes * height);
    return TRUE;
}
