// Checks of packed DIBs and BMP bytes; every field is read byte by byte (little-endian), so
// that unaligned or short blocks are safe to look at.
#include "DibCheck.h"

namespace
{
// Each byte is widened to DWORD before its shift; as an int, a top byte of 0x80 or more would be
// shifted into the sign bit.
DWORD U32(const BYTE* p) { return (DWORD)p[0] | (DWORD)p[1] << 8 | (DWORD)p[2] << 16 | (DWORD)p[3] << 24; }
WORD U16(const BYTE* p) { return (WORD)(p[0] | p[1] << 8); }

const DWORD kMinHeader = 40;
const DWORD kMaxHeader = 124;  // the largest header the system defines (version 5)
const long long kMaxSide = 1 << 16;

bool HasTrailingMasks(const BYTE* header)
{
    int bits = U16(header + 14);
    return U32(header) == kMinHeader && U32(header + 16) == 3 && (bits == 16 || bits == 32);
}
} // namespace

// Reads up to byte 35 of the header, so the caller must already know that at least that much is
// there.
DWORD DibTableEntries(const BYTE* header)
{
    DWORD used = U32(header + 32);
    int bits = U16(header + 14);
    if (used != 0)
        return used;
    return bits <= 8 ? 1u << bits : 0;
}

DWORD DibPixelOffset(const BYTE* header)
{
    DWORD entries = DibTableEntries(header);
    // The cap keeps the sum small for a huge count; CheckDib rejects such a header, so for one
    // that passed it changes nothing.
    if (entries > DIB_MAX_COLOURS)
        entries = DIB_MAX_COLOURS;
    return U32(header) + (HasTrailingMasks(header) ? 12 : 0) + 4 * entries;
}

BOOL CheckDib(const BYTE* block, size_t length, DibLayout* out)
{
    if (block == NULL || length < kMinHeader)
        return FALSE;
    DWORD size = U32(block);
    if (size < kMinHeader || size > kMaxHeader || size > length)
        return FALSE;
    // The LONG cast restores the sign, and the wider type lets even the most negative 32-bit
    // height be negated without overflow.
    long long width = (LONG)U32(block + 4);
    long long height = (LONG)U32(block + 8);
    if (height < 0)
        height = -height;
    if (width <= 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return FALSE;
    int planes = U16(block + 12), bits = U16(block + 14);
    DWORD compression = U32(block + 16);
    if (planes != 1)
        return FALSE;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return FALSE;
    switch (compression) {
    case 0: break;
    // Run-length pictures must be stored bottom-up, so a negative height is refused here and for
    // RLE4.
    case 1: if (bits != 8 || (LONG)U32(block + 8) < 0) return FALSE; break;
    case 2: if (bits != 4 || (LONG)U32(block + 8) < 0) return FALSE; break;
    case 3: if (bits != 16 && bits != 32) return FALSE; break;
    default: return FALSE;
    }
    DWORD entries = DibTableEntries(block);
    if (entries > DIB_MAX_COLOURS)
        return FALSE;
    // An 8-bit picture with a 40-byte header and colours used 0 gives 40 + 0 + 4 * 256 = 1064.
    unsigned long long offset = size + (HasTrailingMasks(block) ? 12 : 0) + 4ull * entries;
    unsigned long long pixels;
    if (compression == 1 || compression == 2)
        pixels = U32(block + 20);  // the coded stream's length
    else
        pixels = (unsigned long long)((width * bits + 31) / 32 * 4) * (unsigned long long)height;
    // Testing offset against length first keeps the subtraction from wrapping. A coded stream with
    // image size 0 fails here too.
    if (pixels == 0 || offset > length || pixels > length - offset)
        return FALSE;
    // The layout is written only on success; after FALSE the caller's struct is unchanged.
    if (out != NULL) {
        out->headerBytes = size;
        out->bitCount = bits;
        out->compression = compression;
        out->colours = (int)entries;
        out->pixelOffset = (DWORD)offset;
        out->pixelBytes = (DWORD)pixels;
    }
    return TRUE;
}

BOOL CheckBmpBytes(const BYTE* bytes, size_t length, DibLayout* out)
{
    if (bytes == NULL || length < DIB_FILE_HEADER || bytes[0] != 'B' || bytes[1] != 'M')
        return FALSE;
    return CheckDib(bytes + DIB_FILE_HEADER, length - DIB_FILE_HEADER, out);
}
