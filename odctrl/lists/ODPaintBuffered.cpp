// ODPaintBuffered: painting through an off-screen bitmap of the painted area's size.
#include "ODPaintBuffered.h"

// Draws the area into a memory bitmap and blits it in one step, so half-drawn states don't reach
// dc; paint runs exactly once on either path.
void ODPaintBuffered(CDC* dc, const RECT& area, const std::function<void(CDC*)>& paint)
{
    const int w = area.right - area.left, h = area.bottom - area.top;
    HDC mem = ::CreateCompatibleDC(dc->m_hDC);
    HBITMAP bitmap = mem != NULL ? ::CreateCompatibleBitmap(dc->m_hDC, w, h) : NULL;
    if (bitmap == NULL) {
        if (mem != NULL)
            ::DeleteDC(mem);
        paint(dc);
        return;
    }
    // The old bitmap goes back in before DeleteObject, which fails on a bitmap still selected into
    // a DC.
    HGDIOBJ old = ::SelectObject(mem, bitmap);
    ::SetWindowOrgEx(mem, area.left, area.top, NULL);
    paint(CDC::FromHandle(mem));
    ::SetWindowOrgEx(mem, 0, 0, NULL);
    ::BitBlt(dc->m_hDC, area.left, area.top, w, h, mem, 0, 0, SRCCOPY);
    ::SelectObject(mem, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(mem);
}
