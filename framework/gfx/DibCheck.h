// Checks of a packed DIB (bitmap info header, optional masks and colour table, pixels in one
// block) and of a BMP file's bytes before they reach the system.
//
// Layout: info header (biSize bytes, at least 40): size u32, width i32, height i32 (negative:
// top-down), planes u16, bits u16, compression u32 (0 RGB, 1 RLE8, 2 RLE4, 3 bit fields),
// image size u32, x/y resolution, colours used u32, colours important u32. A 40-byte header of
// a 16- or 32-bit bit-field picture is followed by three 4-byte masks; larger headers hold them.
// Then the colour table (4 bytes an entry), then the pixel rows of ((width * bits + 31) / 32) * 4
// bytes (RLE: image-size bytes). A BMP file prefixes the 14-byte file header starting "BM".
#pragma once

#include "vntypes.h"

struct DibLayout
{
    DWORD headerBytes;  // biSize
    int bitCount;       // 1, 4, 8, 16, 24 or 32
    DWORD compression;  // 0 to 3
    int colours;        // colour table entries, 0 to 256
    DWORD pixelOffset;  // from the block's start to the first pixel byte
    DWORD pixelBytes;   // bytes of pixels the system reads
};

enum { DIB_MAX_COLOURS = 256, DIB_FILE_HEADER = 14 };

// Entries of the colour table as the system counts them (colours used, else 2^bits for 8 bits
// or fewer, else none); not capped.
DWORD DibTableEntries(const BYTE* header);
// Header size + masks + colour table, for a header already checked.
DWORD DibPixelOffset(const BYTE* header);
// FALSE unless header, masks, colour table and pixels all lie inside the length bytes and
// the header describes a picture the system draws (one plane, a known depth and compression).
BOOL CheckDib(const BYTE* block, size_t length, DibLayout* out);
// The bytes of a BMP file (or a stretch of one): "BM", the 14-byte file header, then a DIB
// that passes CheckDib; the layout counts from the DIB's start (14 bytes in).
BOOL CheckBmpBytes(const BYTE* bytes, size_t length, DibLayout* out);
