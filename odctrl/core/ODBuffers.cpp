// CODBufferDC, CODMemDC and CODBkSaver.
#include "ODBuffers.h"

static BOOL IsPrinterDC(CDC* dc)
{
    return dc->GetDeviceCaps(TECHNOLOGY) == DT_RASPRINTER;
}

CODBufferDC::CODBufferDC(CDC* target, const RECT* rect, BOOL copyBackground)
    : m_oldBitmap(NULL), m_target(target), m_notPrinter(FALSE)
{
    SetRectEmpty(&m_rect);
    if (target == NULL || target->GetSafeHdc() == NULL)
        return;
    if (IsPrinterDC(target)) {
        // Drawn straight to the printer through its own handles.
        m_hDC = target->m_hDC;
        m_hAttribDC = target->m_hAttribDC;
        return;
    }
    if (rect)
        m_rect = *rect;
    else
        target->GetClipBox(&m_rect);
    int w = m_rect.right - m_rect.left, h = m_rect.bottom - m_rect.top;
    if (w <= 0 || h <= 0 || !CreateCompatibleDC(target)) {
        // Nothing to buffer: draw through the target's handles as for a printer.
        m_hDC = target->m_hDC;
        m_hAttribDC = target->m_hAttribDC;
        return;
    }
    if (!m_bitmap.CreateCompatibleBitmap(target, w, h)) {
        DeleteDC();
        m_hDC = target->m_hDC;
        m_hAttribDC = target->m_hAttribDC;
        return;
    }
    m_notPrinter = TRUE;
    m_oldBitmap = SelectObject(&m_bitmap);
    SetWindowOrg(m_rect.left, m_rect.top);
    if (copyBackground)
        BitBlt(m_rect.left, m_rect.top, w, h, target, m_rect.left, m_rect.top, SRCCOPY);
}

CODBufferDC::~CODBufferDC()
{
    if (m_notPrinter) {
        m_target->BitBlt(m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, this,
                         m_rect.left, m_rect.top, SRCCOPY);
        SelectObject(m_oldBitmap);
        m_bitmap.DeleteObject();
        DeleteDC();
    } else {
        // Borrowed handles: let go without deleting.
        m_hDC = NULL;
        m_hAttribDC = NULL;
    }
}

CODMemDC::CODMemDC() : m_active(FALSE), m_oldBitmap(NULL), m_target(NULL)
{
    SetRectEmpty(&m_rect);
}

CODMemDC::~CODMemDC()
{
    End(TRUE);
}

BOOL CODMemDC::Begin(CDC* target, RECT rect)
{
    if (m_active || target == NULL || target->GetSafeHdc() == NULL)
        return FALSE;
    int w = rect.right - rect.left, h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0 || !CreateCompatibleDC(target))
        return FALSE;
    if (!m_bitmap.CreateCompatibleBitmap(target, w, h)) {
        DeleteDC();
        return FALSE;
    }
    m_oldBitmap = SelectObject(&m_bitmap);
    m_target = target;
    m_rect = rect;
    m_active = TRUE;
    return TRUE;
}

void CODMemDC::End(BOOL copyBack)
{
    if (!m_active)
        return;
    if (copyBack)
        m_target->BitBlt(m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, this, 0, 0,
                         SRCCOPY);
    SelectObject(m_oldBitmap);
    m_bitmap.DeleteObject();
    DeleteDC();
    m_active = FALSE;
}

void CODMemDC::ToMemRect(RECT* out, RECT in) const
{
    if (out == NULL)
        return;
    *out = in;
    OffsetRect(out, -m_rect.left, -m_rect.top);
}

CODBkSaver::CODBkSaver() : m_captured(FALSE)
{
}

CODBkSaver::~CODBkSaver()
{
    Reset();
}

void CODBkSaver::Reset()
{
    m_surface.Free();
    m_captured = FALSE;
}

BOOL CODBkSaver::Capture(CDC* source, const RECT* rect, const POINT* sourceOrigin)
{
    Reset();
    if (source == NULL || source->GetSafeHdc() == NULL || rect == NULL)
        return FALSE;
    int w = rect->right - rect->left, h = rect->bottom - rect->top;
    if (w <= 0 || h <= 0)
        return FALSE;
    POINT origin = sourceOrigin ? *sourceOrigin : POINT{rect->left, rect->top};
    HDC src = source->GetSafeHdc();
    HDC mem = CreateCompatibleDC(src);
    HBITMAP bmp = CreateCompatibleBitmap(src, w, h);
    if (mem && bmp) {
        HGDIOBJ old = SelectObject(mem, bmp);
        BitBlt(mem, 0, 0, w, h, src, origin.x, origin.y, SRCCOPY);
        SelectObject(mem, old);
        m_captured = m_surface.FromHBITMAP(bmp);
    }
    if (bmp)
        DeleteObject(bmp);
    if (mem)
        DeleteDC(mem);
    return m_captured;
}

BOOL CODBkSaver::Draw(CDC* target, CDC* source, const RECT* rect, const POINT* sourceOrigin)
{
    if (target == NULL || source == NULL || target->GetSafeHdc() == NULL || source->GetSafeHdc() == NULL ||
        rect == NULL)
        return FALSE;
    if (!m_captured)
        Capture(source, rect, sourceOrigin);
    if (m_captured)
        m_surface.DrawToDC(target->GetSafeHdc(), NULL, rect->left, rect->top);
    return TRUE;
}
