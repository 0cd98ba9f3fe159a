// Pixels for the window and picture tests: a 32-bit DIB section to draw into, pictures of a
// window (its client area through WM_PRINTCLIENT, or the whole window as it shows) and of a
// bitmap, saving them in the build tree, and comparisons that name the first bad pixel.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace tvkit {

// A 32-bit picture, top row first; each pixel 0x00RRGGBB.
struct Picture
{
    int width = 0, height = 0;
    std::vector<DWORD> pixels;
    DWORD At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// A top-down 32-bit DIB section; *bits receives its pixels. NULL on failure.
HBITMAP CreateDib32(int width, int height, DWORD** bits);

// A top-down 32-bit DIB section selected into its own memory DC.
class Dib
{
public:
    Dib(int width, int height);
    ~Dib();
    Dib(const Dib&) = delete;
    Dib& operator=(const Dib&) = delete;

    HDC dc() const { return m_dc; }
    HBITMAP bitmap() const { return m_bitmap; }
    DWORD* bits() const { return m_bits; }  // width * height pixels, alpha byte as drawn
    int width() const { return m_width; }
    int height() const { return m_height; }
    DWORD At(int x, int y) const;  // 0x00RRGGBB, after GdiFlush
    void Fill(DWORD rgb);
    Picture Snapshot() const;

private:
    int m_width, m_height;
    DWORD* m_bits;     // the section's pixels
    HBITMAP m_bitmap;  // the section
    HDC m_dc;          // memory DC that holds it
    HGDIOBJ m_old;     // what the DC held before
};

// The client area drawn with WM_PRINTCLIENT (PRF_CLIENT | PRF_ERASEBKGND).
Picture PrintClient(HWND hWnd);
// The window's rectangle as the screen shows it (whatever lies above it included).
Picture ScreenPixels(HWND hWnd);
// The whole window as it shows, frame and children included.
Picture WindowPixels(HWND hWnd);
// A bitmap's pixels; an empty picture when it cannot be read.
Picture BitmapPixels(HBITMAP bitmap);
// The same as bare pixels with the size apart (empty when unreadable).
std::vector<DWORD> BitmapPixels(HBITMAP bitmap, int* width, int* height);

// Every channel within tolerance: RgbNear for two pixels (0x00RRGGBB), ColorNear for a pixel
// against a COLORREF (0x00BBGGRR).
bool RgbNear(DWORD got, DWORD want, int tolerance = 12);
bool ColorNear(DWORD got, COLORREF want, int tolerance = 12);

// Saves a .bmp under test-output/ beside the program folder, in the build tree.
bool SavePicture(const Picture& pic, const char* name);

// Same size and every channel within tolerance; else the first differing pixel (x, y,
// expected, got) and the count of bad pixels, and both pictures saved as <name>-expected.bmp
// and <name>-got.bmp.
::testing::AssertionResult SamePicture(const Picture& expected, const Picture& got,
                                       int tolerance = 0, const char* name = "picture");
// Against expected 8-bit red, green, blue triples (width * height * 3 bytes).
::testing::AssertionResult PixelsMatch(const Picture& got, const std::vector<unsigned char>& rgb,
                                       int tolerance);
::testing::AssertionResult PixelsMatch(const std::vector<DWORD>& got, int width,
                                       const std::vector<unsigned char>& rgb, int tolerance);

}  // namespace tvkit
