// See BmpFrameButton.h.
#include "BmpFrameButton.h"

IMPLEMENT_DYNAMIC(CBmpFrameButton, CButton)

BEGIN_MESSAGE_MAP(CBmpFrameButton, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CBmpFrameButton::CBmpFrameButton()
    : m_hBitmap(NULL), m_bHot(FALSE), m_bPressed(FALSE), m_bCaptured(FALSE)
{}

CBmpFrameButton::~CBmpFrameButton()
{
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
}

void CBmpFrameButton::SetFrameBitmap(HBITMAP bitmap)
{
    if (m_hBitmap && m_hBitmap != bitmap)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = bitmap;
    if (m_hWnd)
        Invalidate(FALSE);
}

int CBmpFrameButton::GetDrawState() const
{
    if (m_hWnd && !IsWindowEnabled())
        return STATE_DISABLED;
    if (m_bPressed)
        return STATE_PRESSED;
    return m_bHot ? STATE_HOT : STATE_NORMAL;
}

BOOL CBmpFrameButton::Inside(CPoint point) const
{
    CRect rc;
    GetClientRect(&rc);
    return rc.PtInRect(point);
}

// ---- mouse and focus ----

void CBmpFrameButton::OnMouseMove(UINT, CPoint point)
{
    if (Inside(point)) {
        if (!m_bCaptured) {
            SetCapture();
            m_bCaptured = TRUE;
        }
        m_bHot = TRUE;
    } else {
        m_bHot = FALSE;
        if (m_bCaptured && !m_bPressed) {
            m_bCaptured = FALSE;
            ReleaseCapture();
        }
    }
    Invalidate(FALSE);
}

void CBmpFrameButton::OnLButtonDown(UINT, CPoint)
{
    m_bPressed = TRUE;
    if (!m_bCaptured) {
        SetCapture();
        m_bCaptured = TRUE;
    }
    Invalidate(FALSE);
}

void CBmpFrameButton::OnLButtonUp(UINT, CPoint point)
{
    const BOOL wasPressed = m_bPressed, inside = Inside(point);
    m_bPressed = FALSE;
    m_bHot = inside;
    if (!inside && m_bCaptured) {
        m_bCaptured = FALSE;
        ReleaseCapture();
    }
    Invalidate(FALSE);
    CWnd* parent = GetParent();
    if (wasPressed && inside && parent && IsWindowEnabled())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), (LPARAM)m_hWnd);
}

void CBmpFrameButton::OnCaptureChanged(CWnd* pWnd)
{
    if (!pWnd || pWnd->m_hWnd != m_hWnd)
        m_bCaptured = FALSE;
}

void CBmpFrameButton::OnSetFocus(CWnd*)
{
    Invalidate(FALSE);
}

void CBmpFrameButton::OnKillFocus(CWnd*)
{
    Invalidate(FALSE);
}

// ---- painting ----

void CBmpFrameButton::Paint(CDC& dc)
{
    CRect rc;
    GetClientRect(&rc);
    BITMAP bm;
    if (m_hBitmap && ::GetObject(m_hBitmap, sizeof bm, &bm) && bm.bmWidth >= 4) {
        const int quarter = bm.bmWidth / 4;
        HDC mem = ::CreateCompatibleDC(dc.m_hDC);
        HGDIOBJ old = ::SelectObject(mem, m_hBitmap);
        ::StretchBlt(dc.m_hDC, 0, 0, rc.Width(), rc.Height(), mem, GetDrawState() * quarter, 0,
                     quarter, bm.bmHeight, SRCCOPY);
        ::SelectObject(mem, old);
        ::DeleteDC(mem);
    }
    CString text;
    GetWindowText(text);
    if (text.IsEmpty())
        return;
    if (!m_font.GetSafeHandle())
        m_font.CreatePointFont(90, "宋体", NULL);
    HGDIOBJ oldFont =
        m_font.GetSafeHandle() ? ::SelectObject(dc.m_hDC, m_font.GetSafeHandle()) : NULL;
    ::SetBkMode(dc.m_hDC, TRANSPARENT);
    ::SetTextColor(
        dc.m_hDC, ::GetSysColor(GetDrawState() == STATE_DISABLED ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    ::DrawTextA(dc.m_hDC, text, text.GetLength(), &rc,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (oldFont)
        ::SelectObject(dc.m_hDC, oldFont);
}

void CBmpFrameButton::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

LRESULT CBmpFrameButton::OnPrintClient(WPARAM wParam, LPARAM)
{
    CDC* dc = CDC::FromHandle((HDC)wParam);
    if (dc)
        Paint(*dc);
    return 0;
}

BOOL CBmpFrameButton::OnEraseBkgnd(CDC*)
{
    return TRUE;
}
