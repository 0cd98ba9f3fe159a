// Helpers of the drawing tests.
#include "draw_helpers.h"

#include <limits.h>
#include <stdlib.h>

namespace odtest {

HBITMAP RowBitmap(int width, int rowHeight, const std::vector<COLORREF>& colours)
{
    int height = rowHeight * (int)colours.size();
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = NULL;
    HBITMAP bmp = CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    if (bmp == NULL)
        return NULL;
    DWORD* px = static_cast<DWORD*>(bits);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            px[y * width + x] = Rgb(colours[y / rowHeight]);
    GdiFlush();
    return bmp;
}

bool Near(DWORD pixel, COLORREF colour, int tolerance)
{
    int r = (pixel >> 16) & 255, g = (pixel >> 8) & 255, b = pixel & 255;
    return abs(r - GetRValue(colour)) <= tolerance && abs(g - GetGValue(colour)) <= tolerance &&
           abs(b - GetBValue(colour)) <= tolerance;
}

int CountNear(const tvkit::Dib& dib, const RECT& r, COLORREF colour, int tolerance, RECT* box)
{
    int n = 0;
    RECT b = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = r.top < 0 ? 0 : r.top; y < r.bottom && y < dib.height(); y++)
        for (int x = r.left < 0 ? 0 : r.left; x < r.right && x < dib.width(); x++)
            if (Near(dib.At(x, y), colour, tolerance)) {
                n++;
                if (x < b.left)
                    b.left = x;
                if (y < b.top)
                    b.top = y;
                if (x + 1 > b.right)
                    b.right = x + 1;
                if (y + 1 > b.bottom)
                    b.bottom = y + 1;
            }
    if (box)
        *box = n ? b : RECT{0, 0, 0, 0};
    return n;
}

void Pump(int ms, const std::function<bool()>& done)
{
    DWORD start = GetTickCount();
    MSG m;
    for (;;) {
        while (PeekMessage(&m, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
        if (done && done())
            return;
        if ((int)(GetTickCount() - start) >= ms)
            return;
        Sleep(5);
    }
}

}  // namespace odtest
