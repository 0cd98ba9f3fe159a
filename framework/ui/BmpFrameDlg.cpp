// See BmpFrameDlg.h.
#include "BmpFrameDlg.h"

#include "BitmapUtil.h"

namespace {

const COLORREF kFrameKey = RGB(255, 0, 255);

}  // namespace

BEGIN_MESSAGE_MAP(CBmpFrameDlg, CDialog)
    ON_WM_ERASEBKGND()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_DESTROY()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONUP()
    ON_WM_NCRBUTTONUP()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CBmpFrameDlg::CBmpFrameDlg(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_bCloseHot(FALSE), m_bClosePressed(FALSE)
{
    for (int i = 0; i < FRAME_BITMAPS; ++i) {
        m_hFrame[i] = NULL;
        m_frameSize[i] = CSize(0, 0);
    }
}

CBmpFrameDlg::~CBmpFrameDlg()
{
    FreeFrameBitmaps();
}

void CBmpFrameDlg::FreeFrameBitmaps()
{
    for (int i = 0; i < FRAME_BITMAPS; ++i) {
        if (m_hFrame[i])
            ::DeleteObject(m_hFrame[i]);
        m_hFrame[i] = NULL;
        m_frameSize[i] = CSize(0, 0);
    }
}

BOOL CBmpFrameDlg::FrameLoaded() const
{
    for (int i = 0; i < FRAME_BITMAPS; ++i)
        if (!m_hFrame[i])
            return FALSE;
    return TRUE;
}

CSize CBmpFrameDlg::WindowSize() const
{
    RECT rc;
    ::GetWindowRect(m_hWnd, &rc);
    return CSize(rc.right - rc.left, rc.bottom - rc.top);
}

CPoint CBmpFrameDlg::ToWindow(CPoint screen) const
{
    RECT rc;
    ::GetWindowRect(m_hWnd, &rc);
    return CPoint(screen.x - rc.left, screen.y - rc.top);
}

// The close button as drawn: a quarter of its bitmap wide, 4 pixels in from the right edge,
// centred on the top-left corner's half height. Hit testing uses the same rectangle.
CRect CBmpFrameDlg::GetCloseButtonRect(int cx, int cy) const
{
    int w = m_frameSize[FRAME_CLOSE].cx / 4;
    int h = m_frameSize[FRAME_CLOSE].cy;
    int x = cx - m_frameSize[FRAME_RIGHT].cx - 4 - w;
    int y = m_frameSize[FRAME_TOP_LEFT].cy / 2 - h / 2;
    (void)cy;
    return CRect(x, y, x + w, y + h);
}

CRect CBmpFrameDlg::GetCaptionRect(int cx) const
{
    return CRect(m_frameSize[FRAME_LEFT].cx, 4, cx - m_frameSize[FRAME_RIGHT].cx, 4 + m_frameSize[FRAME_TOP].cy);
}

CRect CBmpFrameDlg::GetInnerRect(int cx, int cy) const
{
    return CRect(m_frameSize[FRAME_LEFT].cx, m_frameSize[FRAME_TOP].cy, cx - m_frameSize[FRAME_RIGHT].cx,
                 cy - m_frameSize[FRAME_BOTTOM].cy);
}

void CBmpFrameDlg::SetCloseState(BOOL bHot, BOOL bPressed)
{
    if (bHot == m_bCloseHot && bPressed == m_bClosePressed)
        return;
    m_bCloseHot = bHot;
    m_bClosePressed = bPressed;
    DrawFrame();
}

BOOL CBmpFrameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ModifyStyle(WS_SYSMENU | WS_BORDER, 0);
    return TRUE;
}

BOOL CBmpFrameDlg::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    if (m_hFrame[FRAME_BACKGROUND])
        TileBitmap(pDC->GetSafeHdc(), &rc, m_hFrame[FRAME_BACKGROUND], NULL);
    else
        ::FillRect(pDC->GetSafeHdc(), &rc, (HBRUSH)::GetStockObject(WHITE_BRUSH));
    return TRUE;
}

void CBmpFrameDlg::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    // rgrc[0] is also the whole rectangle when bCalcValidRects is FALSE.
    RECT& rc = lpncsp->rgrc[0];
    rc.left += m_frameSize[FRAME_LEFT].cx;
    rc.right -= m_frameSize[FRAME_RIGHT].cx;
    rc.top += m_frameSize[FRAME_TOP].cy;
    rc.bottom -= m_frameSize[FRAME_BOTTOM].cy;
    if (rc.right < rc.left)
        rc.right = rc.left;
    if (rc.bottom < rc.top)
        rc.bottom = rc.top;
}

void CBmpFrameDlg::OnNcPaint()
{
    DrawFrame();
}

void CBmpFrameDlg::DrawFrame()
{
    if (!m_hWnd || !FrameLoaded())
        return;
    HDC dc = ::GetWindowDC(m_hWnd);
    if (!dc)
        return;
    PaintFrame(dc);
    ::ReleaseDC(m_hWnd, dc);
}

void CBmpFrameDlg::PaintFrame(HDC dc)
{
    if (!m_hWnd || !FrameLoaded())
        return;
    CSize s = WindowSize();
    int W = s.cx, H = s.cy;
    const CSize* z = m_frameSize;
    DrawTransparentBitmap(m_hFrame[FRAME_TOP_LEFT], kFrameKey, 1, dc, 0, 0, 0, 0, FALSE);
    RECT top = {z[FRAME_TOP_LEFT].cx, 0, W - z[FRAME_TOP_RIGHT].cx, z[FRAME_TOP].cy};
    TileBitmap(dc, &top, m_hFrame[FRAME_TOP], NULL);
    DrawTransparentBitmap(m_hFrame[FRAME_TOP_RIGHT], kFrameKey, 1, dc, W - z[FRAME_TOP_RIGHT].cx, 0, 0, 0, FALSE);
    RECT left = {0, z[FRAME_TOP_LEFT].cy, z[FRAME_LEFT].cx, H - z[FRAME_BOTTOM].cy};
    TileBitmap(dc, &left, m_hFrame[FRAME_LEFT], NULL);
    RECT bottom = {z[FRAME_LEFT].cx, H - z[FRAME_BOTTOM].cy, W - z[FRAME_RIGHT].cx, H};
    TileBitmap(dc, &bottom, m_hFrame[FRAME_BOTTOM], NULL);
    RECT right = {W - z[FRAME_RIGHT].cx, z[FRAME_TOP_RIGHT].cy, W, H - z[FRAME_BOTTOM].cy};
    TileBitmap(dc, &right, m_hFrame[FRAME_RIGHT], NULL);
    DrawTransparentBitmap(m_hFrame[FRAME_BOTTOM_LEFT], kFrameKey, 1, dc, 0, H - z[FRAME_BOTTOM_LEFT].cy, 0, 0,
                          FALSE);
    DrawTransparentBitmap(m_hFrame[FRAME_BOTTOM_RIGHT], kFrameKey, 1, dc, W - z[FRAME_BOTTOM_RIGHT].cx,
                          H - z[FRAME_BOTTOM_RIGHT].cy, 0, 0, FALSE);
    CRect button = GetCloseButtonRect(W, H);
    int state = m_bCloseHot ? (m_bClosePressed ? 2 : 1) : 0;
    HDC mem = ::CreateCompatibleDC(dc);
    if (mem) {
        HGDIOBJ old = ::SelectObject(mem, m_hFrame[FRAME_CLOSE]);
        ::BitBlt(dc, button.left, button.top, button.Width(), button.Height(), mem, state * button.Width(), 0,
                 SRCCOPY);
        ::SelectObject(mem, old);
        ::DeleteDC(mem);
    }
}

void CBmpFrameDlg::OnDestroy()
{
    FreeFrameBitmaps();
    m_bCloseHot = m_bClosePressed = FALSE;
    CDialog::OnDestroy();
}

UINT CBmpFrameDlg::OnNcHitTest(CPoint point)
{
    if (m_bClosePressed && !(::GetAsyncKeyState(VK_LBUTTON) & 0x8000) && !(::GetKeyState(VK_LBUTTON) & 0x8000))
        SetCloseState(m_bCloseHot, FALSE);
    CSize s = WindowSize();
    CPoint pt = ToWindow(point);
    if (GetInnerRect(s.cx, s.cy).PtInRect(pt)) {
        SetCloseState(FALSE, m_bClosePressed);
        return HTCLIENT;
    }
    if (GetCloseButtonRect(s.cx, s.cy).PtInRect(pt)) {
        SetCloseState(TRUE, m_bClosePressed);
        return HTSYSMENU;
    }
    SetCloseState(FALSE, m_bClosePressed);
    return GetCaptionRect(s.cx).PtInRect(pt) ? HTCAPTION : HTNOWHERE;
}

void CBmpFrameDlg::OnNcLButtonDown(UINT, CPoint point)
{
    CSize s = WindowSize();
    SetCloseState(m_bCloseHot, GetCloseButtonRect(s.cx, s.cy).PtInRect(ToWindow(point)));
    Default();
}

void CBmpFrameDlg::OnNcLButtonUp(UINT, CPoint point)
{
    m_bClosePressed = FALSE;
    DrawFrame();
    CSize s = WindowSize();
    if (GetCloseButtonRect(s.cx, s.cy).PtInRect(ToWindow(point))) {
        OnCancel();
        return;
    }
    Default();
}

void CBmpFrameDlg::OnNcRButtonUp(UINT, CPoint)
{
    DrawFrame();
    Default();
}

void CBmpFrameDlg::OnSize(UINT nType, int cx, int cy)
{
    DrawFrame();
    CDialog::OnSize(nType, cx, cy);
}
