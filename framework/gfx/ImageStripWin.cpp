// CImageStrip's drawing to a device context.
#include <afxwin.h>

#include "ImageStrip.h"

// Draws one frame at (x, y): without look flags the strip itself is drawn through the frame's
// rectangle, otherwise PrepareFrame fills a local surface that is freed on return.
BOOL CImageStrip::DrawFrame(CDC* dc, int index, int x, int y, BYTE flags)
{
    RECT frame;
    if (dc == NULL || !GetFrameRect(index, &frame))
        return FALSE;
    if ((flags & (FRAME_TRANSPARENT | FRAME_WASH_LIGHT | FRAME_WASH_STRONG)) == 0)
        return m_surface->DrawToDC(dc->m_hDC, &frame, x, y);
    CSurface16 work;
    BOOL keyed = FALSE;
    if (!PrepareFrame(index, flags, &work, &keyed))
        return FALSE;
    return keyed ? work.DrawKeyedToDC(dc->m_hDC, NULL, x, y) : work.DrawToDC(dc->m_hDC, NULL, x, y);
}
