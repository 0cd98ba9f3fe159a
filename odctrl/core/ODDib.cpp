// CODDib's block, palette and pixels; the drawing is in ODDibWin.cpp.
#include "ODDib.h"

#include <stdlib.h>
#include <string.h>

// Keeps a bitmap as one allocated block and gives access to its parts by offset. Create sizes the
// block from the stride and the palette count, and GetPalette and GetBits find their areas with
// the same numbers. The pixel and palette methods do nothing while no block exists.
static_assert(sizeof(ODDibHeader) == 40, "bitmap header layout");

// Keeps the bit count of a row within an int: 32767 * 32 + 31 = 1048575.
#define ODDIB_MAX_SIDE 32767

CODDib::CODDib() : m_block(NULL), m_stride(0), m_paletteCount(0), m_section(NULL), m_memDC(NULL), m_sectionBits(NULL)
{
    memset(&m_header, 0, sizeof m_header);
}

#ifndef _WIN32
CODDib::~CODDib()
{
    Reset();
}

void CODDib::Reset()
{
    free(m_block);
    m_block = NULL;
    m_section = m_memDC = m_sectionBits = NULL;
    memset(&m_header, 0, sizeof m_header);
    m_stride = 0;
    m_paletteCount = 0;
}
#endif

BYTE* CODDib::Create(int width, int height, int bitsPerPixel)
{
    // The old bitmap goes first, so a refused size leaves the object empty rather than unchanged.
    Reset();
    if (width <= 0 || height <= 0 || width > ODDIB_MAX_SIDE || height > ODDIB_MAX_SIDE)
        return NULL;
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24 &&
        bitsPerPixel != 32)
        return NULL;
    m_paletteCount = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
    // Rounds a row up to whole 32-bit units: 10 pixels at 8 bits are 80 bits, (80 + 31) / 32 = 3
    // units, 12 bytes.
    m_stride = ((bitsPerPixel * width + 31) / 32) * 4;
    m_header.biSize = 40;
    m_header.biWidth = width;
    m_header.biHeight = height;
    m_header.biPlanes = 1;
    m_header.biBitCount = (WORD)bitsPerPixel;
    m_header.biCompression = 0;  // BI_RGB
    m_header.biSizeImage = (DWORD)m_stride * (DWORD)height;
    // GetTotalSize reads m_paletteCount and biSizeImage, so both must be set by now. The palette
    // and pixels start with undefined contents; the caller fills them.
    m_block = (BYTE*)malloc((size_t)GetTotalSize());
    if (m_block == NULL) {
        Reset();
        return NULL;
    }
    memcpy(m_block, &m_header, sizeof m_header);
    return m_block;
}

int CODDib::GetTotalSize() const
{
    return (int)sizeof(ODDibHeader) + m_paletteCount * 4 + (int)m_header.biSizeImage;
}

ODDibRgbQuad* CODDib::GetPalette() const
{
    return m_block ? (ODDibRgbQuad*)(m_block + sizeof(ODDibHeader)) : NULL;
}

BYTE* CODDib::GetBits() const
{
    return m_block ? m_block + sizeof(ODDibHeader) + m_paletteCount * 4 : NULL;
}

// Blends each entry towards the colour: 200 tinted with 100 at 25 percent gives (200 * 75 + 100 *
// 25) / 100 = 175. The result replaces the entry, so repeated calls add up.
void CODDib::TintPalette(COLORREF color, int percent)
{
    ODDibRgbQuad* pal = GetPalette();
    if (pal == NULL)
        return;
    if (percent > 100)
        percent = 100;
    if (percent < 0)
        percent = 0;
    int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    for (int i = 0; i < m_paletteCount; i++) {
        pal[i].red = (BYTE)((pal[i].red * (100 - percent) + r * percent) / 100);
        pal[i].green = (BYTE)((pal[i].green * (100 - percent) + g * percent) / 100);
        pal[i].blue = (BYTE)((pal[i].blue * (100 - percent) + b * percent) / 100);
    }
}

// Writes whole bytes, row padding included; at 4 bits one byte covers two pixels.
void CODDib::Fill(BYTE index)
{
    BYTE* bits = GetBits();
    if (bits)
        memset(bits, index, m_header.biSizeImage);
}

void CODDib::SetPixel(int x, int y, BYTE index)
{
    BYTE* bits = GetBits();
    if (bits == NULL || x < 0 || y < 0 || x >= m_header.biWidth || y >= m_header.biHeight)
        return;
    // One byte per column, as the 8-bit effects use it.
    if (x >= m_stride)
        return;
    // Rows are stored bottom-up: with height 4 and stride 12, x 2 in the top row is byte 3 * 12 +
    // 2 = 38.
    bits[(size_t)(m_header.biHeight - 1 - y) * m_stride + x] = index;
}

BYTE CODDib::GetPixel(int x, int y) const
{
    BYTE* bits = GetBits();
    if (bits == NULL || x < 0 || y < 0 || x >= m_header.biWidth || y >= m_header.biHeight || x >= m_stride)
        return 0;
    return bits[(size_t)(m_header.biHeight - 1 - y) * m_stride + x];
}

void CODDib::SetPaletteEntry(BYTE index, BYTE red, BYTE green, BYTE blue)
{
    ODDibRgbQuad* pal = GetPalette();
    if (pal == NULL || index >= m_paletteCount)
        return;
    pal[index].red = red;
    pal[index].green = green;
    pal[index].blue = blue;
    pal[index].reserved = 0;
}
