// Shared by the drawing tests: solid test bitmaps with one colour per frame row, colour tests
// that tolerate smoothed text, counting pixels in a rectangle, and running the message queue.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "tvkit/Pixels.h"

namespace odtest {

// A bitmap of width x (rowHeight x rows) whose row r is colours[r] (COLORREFs).
HBITMAP RowBitmap(int width, int rowHeight, const std::vector<COLORREF>& colours);

// tvkit pixels are 0x00RRGGBB; COLORREFs are 0x00BBGGRR.
inline DWORD Rgb(COLORREF c)
{
    return (DWORD)GetRValue(c) << 16 | (DWORD)GetGValue(c) << 8 | GetBValue(c);
}

// The pixel is near the colour (each channel within tolerance).
bool Near(DWORD pixel, COLORREF colour, int tolerance);

// Pixels near colour inside r, and their bounding box (empty when none).
int CountNear(const tvkit::Dib& dib, const RECT& r, COLORREF colour, int tolerance, RECT* box = NULL);

// Dispatches this thread's messages for ms milliseconds, or until done() is true.
void Pump(int ms, const std::function<bool()>& done = nullptr);

}  // namespace odtest
