// Reading a bitmap's pixels back for comparison: 0x00RRGGBB words, top row first.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>

// Turns a GDI bitmap into a flat vector of pixels and compares such a vector with raw RGB bytes,
// giving a result gtest can print. An empty vector means the read failed, and it then fails
// PixelsMatch's size check against any non-empty picture. The width and height are left unwritten
// when the handle is null or GetObject fails, so a caller should set them beforehand.
inline std::vector<DWORD> BitmapPixels(HBITMAP bmp, int* width, int* height)
{
    std::vector<DWORD> px;
    BITMAP bm;
    if (!bmp || !GetObject(bmp, sizeof bm, &bm))
        return px;
    *width = bm.bmWidth;
    *height = bm.bmHeight;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = bm.bmWidth;
    // A negative height makes GetDIBits deliver the top row first, which is what lets pixel (x, y)
    // sit at y * width + x.
    bi.bmiHeader.biHeight = -bm.bmHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    px.resize(size_t(bm.bmWidth) * bm.bmHeight);
    HDC dc = GetDC(NULL);
    int rows = GetDIBits(dc, bmp, 0, bm.bmHeight, px.data(), &bi, DIB_RGB_COLORS);
    ReleaseDC(NULL, dc);
    if (rows != bm.bmHeight)
        px.clear();
    // The fourth byte of a 32-bit BI_RGB pixel carries no colour and may hold anything, so it is
    // cleared before words are compared.
    for (DWORD& p : px)
        p &= 0xFFFFFF;
    return px;
}

// Compares with expected 8-bit red, green, blue triples, each channel within tolerance;
// reports the first differing pixel and the count of bad ones.
inline ::testing::AssertionResult PixelsMatch(const std::vector<DWORD>& got, int width,
                                              const std::vector<unsigned char>& rgb, int tolerance)
{
    // Has to come before the loop, which reads rgb[i * 3 + 2] without a bounds check.
    if (rgb.size() != got.size() * 3)
        return ::testing::AssertionFailure() << "size: got " << got.size() << " pixels, expected "
                                             << rgb.size() / 3;
    int bad = 0;
    std::string first;
    for (size_t i = 0; i < got.size(); i++) {
        int r = got[i] >> 16 & 255, g = got[i] >> 8 & 255, b = got[i] & 255;
        if (abs(r - rgb[i * 3]) > tolerance || abs(g - rgb[i * 3 + 1]) > tolerance
            || abs(b - rgb[i * 3 + 2]) > tolerance) {
            // Counts each bad pixel but builds the text only for the first.
            if (!bad++)
                first = "first at " + std::to_string(i % width) + "," + std::to_string(i / width)
                        + ": got " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b)
                        + ", expected " + std::to_string(rgb[i * 3]) + " " + std::to_string(rgb[i * 3 + 1])
                        + " " + std::to_string(rgb[i * 3 + 2]);
        }
    }
    if (bad)
        return ::testing::AssertionFailure() << bad << " bad pixels, " << first;
    return ::testing::AssertionSuccess();
}
