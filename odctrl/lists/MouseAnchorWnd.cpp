// CMouseAnchorWnd: painting and the tracking timer.
#include "MouseAnchorWnd.h"

#include "ODScrollCtrl.h"

BEGIN_MESSAGE_MAP(CMouseAnchorWnd, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CMouseAnchorWnd::CMouseAnchorWnd(CODScrollCtrl* owner)
    : m_owner(owner), m_icon(NULL), m_cursor(NULL), m_tracking(TRUE), m_selfDelete(FALSE)
{
}

CMouseAnchorWnd::~CMouseAnchorWnd()
{
    if (m_hWnd != NULL) {
        m_selfDelete = FALSE;
        DestroyWindow();
    }
}

void CMouseAnchorWnd::Paint(CDC* dc)
{
    RECT r;
    ::GetClientRect(m_hWnd, &r);
    ::InflateRect(&r, -1, -1);
    ::Ellipse(dc->m_hDC, r.left, r.top, r.right, r.bottom);
    if (m_icon != NULL)
        ::DrawIcon(dc->m_hDC, 0, 0, m_icon);
}

void CMouseAnchorWnd::OnPaint()
{
    CPaintDC dc(this);
    Paint(&dc);
}

LRESULT CMouseAnchorWnd::OnPrintClient(WPARAM wParam, LPARAM)
{
    CDC dc;
    dc.Attach((HDC)wParam);
    Paint(&dc);
    dc.Detach();
    return 0;
}

void CMouseAnchorWnd::OnTimer(UINT id)
{
    if (id != ODANCHOR_TIMER) {
        Default();
        return;
    }
    if (m_tracking) {
        if (m_cursor != NULL)
            ::SetCursor(m_cursor);
        return;
    }
    KillTimer(ODANCHOR_TIMER);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    ShowWindow(SW_HIDE);
    // The owner forgets it; the window deletes itself once it is gone.
    if (m_owner != NULL && m_owner->GetAnchorWnd() == this)
        m_owner->ReleaseAnchorWnd();
    m_selfDelete = TRUE;
    DestroyWindow();
}

void CMouseAnchorWnd::PostNcDestroy()
{
    CWnd::PostNcDestroy();
    if (m_selfDelete)
        delete this;
}
