// See WebNoticeDlg.h.
#include "WebNoticeDlg.h"

#include "BitmapUtil.h"
#include "VnLinkPolicy.h"

namespace {

const UINT WM_DESTROY_NOTICE = WM_APP + 0x129;  // destroys the window after the browser's event
const char kDefaultTitle[] = "温馨提示";

}  // namespace

BEGIN_MESSAGE_MAP(CWebNoticeDlg, CBmpFrameDlg)
    ON_WM_SIZE()
    ON_WM_NCPAINT()
    ON_NOTIFY(WBN_WINDOWCLOSING, VN_IDC_WEBNOTICE_BROWSER, OnWindowClosing)
    ON_MESSAGE(WM_DESTROY_NOTICE, OnDestroyNotice)
END_MESSAGE_MAP()

CWebNoticeDlg::CWebNoticeDlg(CWnd* pOwner)
    : CBmpFrameDlg(VN_IDD_WEBNOTICE, NULL), m_pOwner(pOwner), m_strTitle(kDefaultTitle), m_nWidth(0), m_nHeight(0)
{
    ::SetRectEmpty(&m_rcBrowser);
    m_titleFont.CreateFont(12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "宋体");
}

CWebNoticeDlg::~CWebNoticeDlg()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CWebNoticeDlg::Create(int width, int height)
{
    if (m_hWnd)
        DestroyWindow();  // the browser goes with it
    if (!CDialog::Create(VN_IDD_WEBNOTICE, NULL))
        return FALSE;
    if (!LoadFrameBitmaps()) {
        DestroyWindow();
        return FALSE;
    }
    BuildRegion();
    if (!m_browser.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, VN_IDC_WEBNOTICE_BROWSER)) {
        DestroyWindow();
        return FALSE;
    }
    Resize(width, height);
    return TRUE;
}

void CWebNoticeDlg::SetTitle(CString text)
{
    if (text.IsEmpty())
        return;
    m_strTitle = CString(kDefaultTitle) + " - " + text;
    if (m_hWnd)
        DrawFrame();
}

BOOL CWebNoticeDlg::Navigate(CString url)
{
    if (!m_hWnd || !m_browser.m_hWnd)
        return FALSE;
    if (!VnIsWebPageAddress(url))
        return FALSE;
    m_browser.Navigate(url, NULL, NULL, NULL, NULL);
    m_strUrl = url;
    if (!IsWindowVisible())
        ShowWindow(SW_SHOW);
    if (!m_browser.IsWindowVisible())
        m_browser.ShowWindow(SW_SHOW);
    return TRUE;
}

void CWebNoticeDlg::Resize(int width, int height)
{
    if (!m_hWnd || !m_browser.m_hWnd)
        return;
    RECT work;
    if (!::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0))
        ::SetRect(&work, 0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    int minW = m_frameSize[FRAME_LEFT].cx + m_frameSize[FRAME_RIGHT].cx + 1;
    int minH = m_frameSize[FRAME_TOP].cy + m_frameSize[FRAME_BOTTOM].cy + 1;
    int maxW = work.right - work.left, maxH = work.bottom - work.top;
    width = width > maxW ? maxW : width;
    height = height > maxH ? maxH : height;
    width = width < minW ? minW : width;
    height = height < minH ? minH : height;
    m_nWidth = width;
    m_nHeight = height;
    SetWindowPos(&wndNoTopMost, 0, 0, width, height, SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    CenterWindow(m_pOwner);
    ::SetRect(&m_rcBrowser, 0, 0, width - m_frameSize[FRAME_LEFT].cx - m_frameSize[FRAME_RIGHT].cx,
              height - m_frameSize[FRAME_TOP].cy - m_frameSize[FRAME_BOTTOM].cy);
    m_browser.MoveWindow(&m_rcBrowser, TRUE);
}

BOOL CWebNoticeDlg::LoadFrameBitmaps()
{
    FreeFrameBitmaps();
    for (int i = 0; i < FRAME_BITMAPS; ++i) {
        LPCTSTR name = MAKEINTRESOURCE(VN_IDB_WEBFRAME_FIRST + i);
        HINSTANCE module = AfxFindResourceHandle(name, RT_BITMAP);
        HBITMAP bitmap = module ? ::LoadBitmapA(module, name) : NULL;
        int cx = 0, cy = 0;
        if (!bitmap || !GetBitmapSize(bitmap, &cx, &cy)) {
            if (bitmap)
                ::DeleteObject(bitmap);
            return FALSE;  // those loaded so far are freed with the window or the object
        }
        m_hFrame[i] = bitmap;
        m_frameSize[i] = CSize(cx, cy);
    }
    return TRUE;
}

void CWebNoticeDlg::BuildRegion()
{
    if (!m_hWnd || !m_hFrame[FRAME_TOP_LEFT] || !m_hFrame[FRAME_TOP_RIGHT] || !m_hFrame[FRAME_BOTTOM_LEFT] ||
        !m_hFrame[FRAME_BOTTOM_RIGHT])
        return;
    CRect wr;
    GetWindowRect(&wr);
    int W = wr.Width(), H = wr.Height();
    HRGN region = ::CreateRectRgn(0, 0, W, H);
    if (!region)
        return;
    struct Corner {
        int index;
        int keyX, keyY;  // the outer corner pixel; -1 the last column or row
    } const corners[] = {{FRAME_TOP_LEFT, 0, 0}, {FRAME_TOP_RIGHT, -1, 0}, {FRAME_BOTTOM_RIGHT, -1, -1},
                         {FRAME_BOTTOM_LEFT, 0, -1}};
    for (const Corner& c : corners) {
        CSize z = m_frameSize[c.index];
        int x = c.keyX < 0 ? W - z.cx : 0;
        int y = c.keyY < 0 ? H - z.cy : 0;
        HRGN cell = ::CreateRectRgn(x, y, x + z.cx, y + z.cy);
        if (cell) {
            ::CombineRgn(region, region, cell, RGN_DIFF);
            ::DeleteObject(cell);
        }
    }
    for (const Corner& c : corners) {
        HRGN shape = BitmapToRegion(m_hFrame[c.index], c.keyX, c.keyY);
        if (!shape)
            continue;
        RECT box;
        ::GetRgnBox(shape, &box);
        int dx = c.keyX < 0 ? W - box.right + box.left : 0;
        int dy = c.keyY < 0 ? H - (box.bottom - box.top) : 0;
        ::OffsetRgn(shape, dx, dy);
        ::CombineRgn(region, region, shape, RGN_OR);
        ::DeleteObject(shape);
    }
    if (!SetWindowRgn(region, TRUE))
        ::DeleteObject(region);
}

void CWebNoticeDlg::PaintFrame(HDC dc)
{
    CBmpFrameDlg::PaintFrame(dc);
    if (!m_hWnd)
        return;
    CSize s = WindowSize();
    RECT rc = {0, 8, s.cx, s.cy};
    HGDIOBJ old = ::SelectObject(dc, m_titleFont.GetSafeHandle());
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::SetBkMode(dc, TRANSPARENT);
    ::DrawTextA(dc, m_strTitle, m_strTitle.GetLength(), &rc, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    ::SelectObject(dc, old);
}

void CWebNoticeDlg::OnCancel()
{
    DestroyWindow();
}

void CWebNoticeDlg::OnOK()
{
    // no default button: Enter leaves the notice open
}

void CWebNoticeDlg::OnSize(UINT nType, int cx, int cy)
{
    CBmpFrameDlg::OnSize(nType, cx, cy);
    BuildRegion();
}

void CWebNoticeDlg::OnNcPaint()
{
    DrawFrame();
}

void CWebNoticeDlg::OnWindowClosing(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The browser is inside its own event: it is destroyed afterwards, by a posted message.
    NMWEBBROWSERCLOSING* nm = reinterpret_cast<NMWEBBROWSERCLOSING*>(pNMHDR);
    nm->bCancel = TRUE;
    PostMessage(WM_DESTROY_NOTICE);
    *pResult = 0;
}

LRESULT CWebNoticeDlg::OnDestroyNotice(WPARAM, LPARAM)
{
    DestroyWindow();
    return 0;
}
