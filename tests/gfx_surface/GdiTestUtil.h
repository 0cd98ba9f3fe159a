// A top-down DIB section selected into its own memory DC, for the tests that draw through
// GDI and read the pixels back.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "BitmapUtil.h"
#include "PixelCompare.h"
#include "Surface16.h"

struct TestDib
{
    int width, height, bpp;  // size and bits per pixel (16, 24 or 32)
    HBITMAP bitmap;          // the section; NULL once detached
    void* bits;              // its pixels, rows padded to 4 bytes
    HDC dc;                  // memory DC holding it
    HGDIOBJ old;             // what the DC held before

    // fill565: every pixel's starting value, widened for 24 and 32 bits.
    TestDib(int w, int h, int depth, WORD fill565)
        : width(w), height(h), bpp(depth), bitmap(CreateTopDownDIB(w, h, depth, &bits)),
          dc(CreateCompatibleDC(NULL)), old(NULL)
    {
        EXPECT_NE(bitmap, (HBITMAP)NULL);
        EXPECT_NE(dc, (HDC)NULL);
        old = SelectObject(dc, bitmap);
        SetBkColor(dc, RGB(1, 2, 3));
        SetTextColor(dc, RGB(4, 5, 6));
        COLORREF c = CSurface16::ColorFrom565(fill565);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                if (bpp == 16)
                    Row(y)[x] = fill565;
                else
                    Set32(x, y, c);
            }
    }
    ~TestDib()
    {
        if (dc != NULL) {
            SelectObject(dc, old);
            DeleteDC(dc);
        }
        if (bitmap != NULL)
            DeleteObject(bitmap);
    }
    int Pitch() const { return (width * bpp + 31) / 32 * 4; }
    WORD* Row(int y) const { return (WORD*)((BYTE*)bits + (size_t)y * Pitch()); }
    WORD Pixel16(int x, int y) const
    {
        GdiFlush();
        return Row(y)[x];
    }
    // 0x00RRGGBB, from 24 or 32 bits.
    DWORD Pixel32(int x, int y) const
    {
        GdiFlush();
        const BYTE* p = (const BYTE*)bits + (size_t)y * Pitch() + x * (bpp / 8);
        return (DWORD)p[2] << 16 | (DWORD)p[1] << 8 | p[0];
    }
    void Set32(int x, int y, COLORREF c)
    {
        BYTE* p = (BYTE*)bits + (size_t)y * Pitch() + x * (bpp / 8);
        p[0] = GetBValue(c);
        p[1] = GetGValue(c);
        p[2] = GetRValue(c);
    }
    // Hands the section over (no longer selected anywhere); the caller deletes it.
    HBITMAP Detach()
    {
        SelectObject(dc, old);
        DeleteDC(dc);
        dc = NULL;
        HBITMAP b = bitmap;
        bitmap = NULL;
        return b;
    }
};

// The pixels of a 16-bit TestDib.
inline Image565 ReadDevice16(const TestDib& dib)
{
    Image565 image(dib.width, dib.height);
    for (int y = 0; y < dib.height; y++)
        for (int x = 0; x < dib.width; x++)
            image.at(x, y) = dib.Pixel16(x, y);
    return image;
}
