// CODDib: a palette bitmap of 1, 4 or 8 bits per pixel held as one packed block (header,
// palette, pixels; rows bottom-up, each padded to 4 bytes) and drawn through a DIB section.
#pragma once

#include "vntypes.h"

// The layout of the system's BITMAPINFOHEADER (40 bytes).
struct ODDibHeader
{
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

struct ODDibRgbQuad
{
    BYTE blue, green, red, reserved;
};

class CODDib
{
public:
    CODDib();
    virtual ~CODDib();

    // Operations
    BYTE* Create(int width, int height, int bitsPerPixel);  // the block, NULL for a bad size
    void Reset();
    void TintPalette(COLORREF color, int percent);
    void Fill(BYTE index);
    void SetPixel(int x, int y, BYTE index);  // y counts from the top
    void SetPaletteEntry(BYTE index, BYTE red, BYTE green, BYTE blue);
#ifdef _WIN32
    void Draw(HDC hdc, int x, int y);
#endif

    // Accessors
    int GetTotalSize() const;
    int GetPaletteSize() const { return m_paletteCount; }
    BYTE* GetBits() const;
    ODDibRgbQuad* GetPalette() const;
    int GetWidth() const { return m_header.biWidth; }
    int GetHeight() const { return m_header.biHeight; }
    int GetStride() const { return m_stride; }
    BYTE GetPixel(int x, int y) const;  // y counts from the top; 0 outside

private:
    BYTE* m_block;          // header, palette, pixels
    ODDibHeader m_header;   // copy of the block's header
    int m_stride;           // bytes per row
    int m_paletteCount;     // 2, 16 or 256 entries, else 0
    void* m_section;        // DIB section (HBITMAP), made at the first Draw
    void* m_memDC;          // memory DC (HDC) that draws it
    void* m_sectionBits;    // the section's pixels
};
