// Pixels for the window and picture tests (see tvkit/Pixels.h).
#include "tvkit/Pixels.h"

#include <stdio.h>
#include <stdlib.h>

#include <string>

namespace tvkit {

namespace {

BITMAPINFO TopDown32(int width, int height)
{
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    return bi;
}

Picture Capture(HWND hWnd, bool whole)
{
    RECT rc = {};
    if (whole)
        ::GetWindowRect(hWnd, &rc);
    else
        ::GetClientRect(hWnd, &rc);
    if (rc.right <= rc.left || rc.bottom <= rc.top)
        return Picture();
    Dib dib(rc.right - rc.left, rc.bottom - rc.top);
    if (whole) {
        // Wine keeps each top-level window's pixels in a surface of its own, so the window's
        // DC reads what it drew, children included, whatever lies above it on the display.
        HDC wdc = ::GetWindowDC(hWnd);
        ::BitBlt(dib.dc(), 0, 0, dib.width(), dib.height(), wdc, 0, 0, SRCCOPY);
        ::ReleaseDC(hWnd, wdc);
    } else
        ::SendMessageA(hWnd, WM_PRINTCLIENT, (WPARAM)dib.dc(), PRF_CLIENT | PRF_ERASEBKGND);
    return dib.Snapshot();
}

std::string Rgb(DWORD p)
{
    char buf[16];
    snprintf(buf, sizeof buf, "0x%06lx", (unsigned long)(p & 0xFFFFFF));
    return buf;
}

}  // namespace

HBITMAP CreateDib32(int width, int height, DWORD** bits)
{
    BITMAPINFO bi = TopDown32(width, height);
    void* p = NULL;
    HBITMAP h = ::CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, &p, NULL, 0);
    *bits = h ? static_cast<DWORD*>(p) : NULL;
    return h;
}

Dib::Dib(int width, int height)
    : m_width(width), m_height(height), m_bits(NULL), m_bitmap(NULL), m_dc(NULL), m_old(NULL)
{
    m_bitmap = CreateDib32(width, height, &m_bits);
    m_dc = ::CreateCompatibleDC(NULL);
    if (m_bitmap && m_dc)
        m_old = ::SelectObject(m_dc, m_bitmap);
}

Dib::~Dib()
{
    if (m_old)
        ::SelectObject(m_dc, m_old);
    if (m_dc)
        ::DeleteDC(m_dc);
    if (m_bitmap)
        ::DeleteObject(m_bitmap);
}

DWORD Dib::At(int x, int y) const
{
    ::GdiFlush();
    return m_bits[size_t(y) * m_width + x] & 0xFFFFFF;
}

void Dib::Fill(DWORD rgb)
{
    ::GdiFlush();
    for (size_t i = 0; i < size_t(m_width) * m_height; i++)
        m_bits[i] = rgb;
}

Picture Dib::Snapshot() const
{
    Picture pic;
    if (!m_bits)
        return pic;
    ::GdiFlush();
    pic.width = m_width;
    pic.height = m_height;
    pic.pixels.assign(m_bits, m_bits + size_t(m_width) * m_height);
    for (DWORD& p : pic.pixels)
        p &= 0xFFFFFF;
    return pic;
}

Picture PrintClient(HWND hWnd)
{
    return Capture(hWnd, false);
}

Picture ScreenPixels(HWND hWnd)
{
    RECT r = {};
    ::GetWindowRect(hWnd, &r);
    if (r.right <= r.left || r.bottom <= r.top)
        return Picture();
    Dib dib(r.right - r.left, r.bottom - r.top);
    HDC screen = ::GetDC(NULL);
    ::BitBlt(dib.dc(), 0, 0, dib.width(), dib.height(), screen, r.left, r.top, SRCCOPY);
    ::ReleaseDC(NULL, screen);
    return dib.Snapshot();
}

bool RgbNear(DWORD got, DWORD want, int tolerance)
{
    for (int shift : {0, 8, 16})
        if (abs((int)((got >> shift) & 255) - (int)((want >> shift) & 255)) > tolerance)
            return false;
    return true;
}

bool ColorNear(DWORD got, COLORREF want, int tolerance)
{
    return RgbNear(got, ((DWORD)GetRValue(want) << 16) | ((DWORD)GetGValue(want) << 8) | GetBValue(want), tolerance);
}

Picture WindowPixels(HWND hWnd)
{
    return Capture(hWnd, true);
}

Picture BitmapPixels(HBITMAP bitmap)
{
    Picture pic;
    BITMAP bm;
    if (!bitmap || !::GetObject(bitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return pic;
    BITMAPINFO bi = TopDown32(bm.bmWidth, bm.bmHeight);
    pic.pixels.resize(size_t(bm.bmWidth) * bm.bmHeight);
    HDC dc = ::GetDC(NULL);
    int rows = ::GetDIBits(dc, bitmap, 0, bm.bmHeight, pic.pixels.data(), &bi, DIB_RGB_COLORS);
    ::ReleaseDC(NULL, dc);
    if (rows != bm.bmHeight)
        return Picture();
    pic.width = bm.bmWidth;
    pic.height = bm.bmHeight;
    for (DWORD& p : pic.pixels)
        p &= 0xFFFFFF;
    return pic;
}

std::vector<DWORD> BitmapPixels(HBITMAP bitmap, int* width, int* height)
{
    Picture pic = BitmapPixels(bitmap);
    *width = pic.width;
    *height = pic.height;
    return pic.pixels;
}

bool SavePicture(const Picture& pic, const char* name)
{
    ::CreateDirectoryA("..\\test-output", NULL);
    std::string path = std::string("..\\test-output\\") + name;
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    DWORD imageSize = DWORD(pic.pixels.size() * 4);
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + imageSize;
    ih.biSize = sizeof ih;
    ih.biWidth = pic.width;
    ih.biHeight = -pic.height;
    ih.biPlanes = 1;
    ih.biBitCount = 32;
    ih.biSizeImage = imageSize;
    bool ok = fwrite(&fh, sizeof fh, 1, f) == 1 && fwrite(&ih, sizeof ih, 1, f) == 1 &&
              fwrite(pic.pixels.data(), 1, imageSize, f) == imageSize;
    fclose(f);
    return ok;
}

::testing::AssertionResult SamePicture(const Picture& expected, const Picture& got, int tolerance,
                                       const char* name)
{
    if (expected.width != got.width || expected.height != got.height)
        return ::testing::AssertionFailure()
               << name << ": got " << got.width << "x" << got.height << ", expected "
               << expected.width << "x" << expected.height;
    int bad = 0, firstX = 0, firstY = 0;
    for (int y = 0; y < got.height; y++)
        for (int x = 0; x < got.width; x++) {
            DWORD e = expected.At(x, y), g = got.At(x, y);
            bool same = true;
            for (int shift = 0; shift <= 16; shift += 8)
                same = same && abs(int(e >> shift & 255) - int(g >> shift & 255)) <= tolerance;
            if (!same && bad++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    if (!bad)
        return ::testing::AssertionSuccess();
    SavePicture(expected, (std::string(name) + "-expected.bmp").c_str());
    SavePicture(got, (std::string(name) + "-got.bmp").c_str());
    return ::testing::AssertionFailure()
           << name << ": " << bad << " bad pixels, first at (" << firstX << ", " << firstY
           << "): expected " << Rgb(expected.At(firstX, firstY)) << ", got "
           << Rgb(got.At(firstX, firstY)) << " (both saved under test-output/)";
}

::testing::AssertionResult PixelsMatch(const Picture& got, const std::vector<unsigned char>& rgb,
                                       int tolerance)
{
    if (rgb.size() != got.pixels.size() * 3)
        return ::testing::AssertionFailure()
               << "size: got " << got.pixels.size() << " pixels, expected " << rgb.size() / 3;
    Picture expected;
    expected.width = got.width;
    expected.height = got.height;
    for (size_t i = 0; i < got.pixels.size(); i++)
        expected.pixels.push_back(DWORD(rgb[i * 3]) << 16 | DWORD(rgb[i * 3 + 1]) << 8 |
                                  rgb[i * 3 + 2]);
    return SamePicture(expected, got, tolerance, "decoded");
}

::testing::AssertionResult PixelsMatch(const std::vector<DWORD>& got, int width,
                                       const std::vector<unsigned char>& rgb, int tolerance)
{
    Picture pic;
    pic.width = width;
    pic.height = width > 0 ? int(got.size() / width) : 0;
    pic.pixels = got;
    for (DWORD& p : pic.pixels)
        p &= 0xFFFFFF;
    return PixelsMatch(pic, rgb, tolerance);
}

}  // namespace tvkit
