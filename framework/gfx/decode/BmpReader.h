// Reader of BMP files held in memory: checks every header field, table and row against the
// bytes and hands back a normalised bitmap header for a DIB section plus the pixel rows.
//
// Layout: file header (14): "BM", file size u32, two reserved u16, data offset u32.
// Info header at 14: size u32; size 12 (core): width u16, height u16, planes u16, bits u16,
// colour table of 3-byte entries; size 40..124: width i32, height i32 (negative: top-down),
// planes u16, bits u16, compression u32 (0 RGB, 3 bit fields), image size, x/y resolution,
// colours used, colours important; bit-field masks at 40..51 inside a header of 52 bytes or
// more, else right after a 40-byte header; colour table of 4-byte entries after them.
// Rows of ((width * bits + 31) / 32) * 4 bytes start at the data offset.
#pragma once

#include "vntypes.h"

struct BmpImage {
    // BITMAPINFOHEADER (40 bytes, little-endian) followed by three masks (bit fields) or by
    // the colour table (up to 256 RGBQUAD entries); valid as a BITMAPINFO on Windows.
    alignas(4) BYTE info[40 + 256 * 4];
    int infoBytes;          // bytes of info in use
    int width;              // pixels, >= 1
    int height;             // rows, >= 1
    BOOL topDown;           // the file's rows run top to bottom (negative height)
    int bitCount;           // 1, 4, 8, 16, 24 or 32
    DWORD compression;      // 0 plain or 3 bit fields
    DWORD masks[3];         // red, green, blue masks when compression is 3
    int colours;            // colour table entries in info (bits <= 8), else 0
    int rowBytes;           // bytes of one pixel row
    const BYTE* bits;       // first stored row, inside the caller's bytes
    DWORD bitsBytes;        // rowBytes * height, all inside the caller's bytes
};

// FALSE for anything that is not a complete BMP of a supported kind: the file-size field
// must equal length, and every header, mask, colour table and pixel row must lie inside it.
BOOL ReadBmp(const BYTE* bytes, int length, BmpImage* out);
