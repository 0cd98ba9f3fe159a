// ODPaintBuffered: painting through an off-screen bitmap of the client's size.
#include "ODPaintBuffered.h"

void ODPaintBuffered(CDC* dc, const RECT& client, const std::function<void(CDC*)>& paint)
{
    HDC mem = ::CreateCompatibleDC(dc->m_hDC);
    HBITMAP bitmap = mem != NULL ? ::CreateCompatibleBitmap(dc->m_hDC, client.right, client.bottom) : NULL;
    if (bitmap == NULL) {
        if (mem != NULL)
            ::DeleteDC(mem);
        paint(dc);
        return;
    }
    HGDIOBJ old = ::SelectObject(mem, bitmap);
    paint(CDC::FromHandle(mem));
    ::BitBlt(dc->m_hDC, 0, 0, client.right, client.bottom, mem, 0, 0, SRCCOPY);
    ::SelectObject(mem, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(mem);
}
