// The control tests' shared helpers.
#include "controls_util.h"

#include <stdlib.h>

namespace odctl {

Parent::Parent(int x, int y, int cx, int cy, DWORD style)
{
    CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1)), "parent", style, x,
             y, cx, cy, NULL, NULL);
}

Parent::~Parent()
{
    // A test may already have destroyed the window; CWnd then clears m_hWnd and nothing is left to
    // do.
    if (m_hWnd)
        DestroyWindow();
}

void Pump(int ms)
{
    DWORD end = GetTickCount() + ms;
    do {
        MSG m;
        while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        // The signed difference stays right when the tick count wraps past zero; with ms 0 the
        // queue is still run once.
        Sleep(5);
    } while ((int)(end - GetTickCount()) > 0);
}

DWORD Rgb(COLORREF c)
{
    // RGB(255, 0, 0) is 0x000000FF as a COLORREF and becomes 0x00FF0000.
    return (DWORD)GetRValue(c) << 16 | (DWORD)GetGValue(c) << 8 | GetBValue(c);
}

bool Near(DWORD pixel, COLORREF colour, int tolerance)
{
    DWORD want = Rgb(colour);
    for (int shift = 0; shift < 24; shift += 8)
        if (abs((int)(pixel >> shift & 255) - (int)(want >> shift & 255)) > tolerance)
            return false;
    return true;
}

int CountNear(const tvkit::Picture& pic, const RECT& r, COLORREF colour, int tolerance)
{
    int n = 0;
    // Right and bottom are exclusive. Parts of r outside the picture are skipped, so At is not
    // asked for pixels beyond it.
    for (int y = r.top; y < r.bottom && y < pic.height; y++)
        for (int x = r.left; x < r.right && x < pic.width; x++)
            if (x >= 0 && y >= 0 && Near(pic.At(x, y), colour, tolerance))
                n++;
    return n;
}

}  // namespace odctl
