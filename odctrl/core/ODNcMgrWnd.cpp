// CODNcMgrWnd: frame, properties, theme changes, background and the redraw switch.
#include "ODNcMgrWnd.h"

#include <initializer_list>

#include <string.h>

#include "ODTheme.h"
#include "Surface16.h"

IMPLEMENT_DYNAMIC(CODNcMgrWnd, CWnd)

BEGIN_MESSAGE_MAP(CODNcMgrWnd, CWnd)
    ON_WM_NCPAINT()
    ON_WM_CREATE()
END_MESSAGE_MAP()

extern "C" BOOL __stdcall IsSBContainerWnd(CWnd* window)
{
    if (window == NULL)
        return FALSE;
    CRuntimeClass* rc = window->GetRuntimeClass();
    return rc != NULL && rc->m_lpszClassName != NULL && strcmp(rc->m_lpszClassName, "CSBContainerWnd") == 0;
}

CODNcMgrWnd::CODNcMgrWnd()
    : m_borderColor(g_odNcMgrWndDefaults.ColorBorder), m_borderColorSet(FALSE), m_redraw(TRUE),
      m_background(new CSurface16), m_backgroundMode(0)
{
}

CODNcMgrWnd::~CODNcMgrWnd()
{
    delete m_background;
}

void CODNcMgrWnd::SetBorderColor(COLORREF color)
{
    m_borderColor = color;
    m_borderColorSet = TRUE;
}

void CODNcMgrWnd::ApplyTheme()
{
    if (!m_borderColorSet)
        m_borderColor = g_odNcMgrWndDefaults.ColorBorder;
    if (m_hWnd != NULL)
        ::PostMessage(m_hWnd, WM_NCPAINT, 1, 0);
}

void CODNcMgrWnd::DrawBackground(CDC* dc, const RECT* rect)
{
    if (dc == NULL || rect == NULL || m_background == NULL || !m_background->HasPixels())
        return;
    HBITMAP bitmap = m_background->ToHBITMAP();
    if (bitmap == NULL)
        return;
    ODDrawBitmap(dc, rect, bitmap, m_backgroundMode);
    ::DeleteObject(bitmap);
}

void CODNcMgrWnd::SetRedraw(BOOL redraw)
{
    m_redraw = redraw;
    if (m_hWnd == NULL)
        return;
    ::SendMessage(m_hWnd, WM_SETREDRAW, redraw, 0);
    HWND parent = ::GetParent(m_hWnd);
    CWnd* parentWnd = parent != NULL ? CWnd::FromHandlePermanent(parent) : NULL;
    if (IsSBContainerWnd(parentWnd)) {
        // The bars are the container's children with these ids.
        for (int id : {0xEA00, 0xEA01}) {
            HWND bar = ::GetDlgItem(parent, id);
            if (bar != NULL)
                ::SendMessage(bar, WM_SETREDRAW, redraw, 0);
        }
    }
    if (redraw) {
        ::InvalidateRect(m_hWnd, NULL, TRUE);
        ::UpdateWindow(m_hWnd);
    }
}

int CODNcMgrWnd::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    ApplyTheme();
    ODSetWindowProps(m_hWnd, "ODNcMgrWnd", ODPROP_NCMGRWND);
    return 0;
}

void CODNcMgrWnd::OnNcPaint()
{
    if (m_hWnd == NULL || !::IsWindowVisible(m_hWnd) || !m_redraw)
        return;
    Default();
    if ((GetStyle() & WS_BORDER) == 0)
        return;
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    int kind = ::GetWindowRgn(m_hWnd, region);
    ::DeleteObject(region);
    if (kind != ERROR)
        return;  // a shaped window keeps its own edge
    RECT r;
    ::GetWindowRect(m_hWnd, &r);
    HDC dc = ::GetWindowDC(m_hWnd);
    if (dc == NULL)
        return;
    HPEN pen = ::CreatePen(PS_SOLID, 1, m_borderColor);
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(HOLLOW_BRUSH));
    ::Rectangle(dc, 0, 0, r.right - r.left, r.bottom - r.top);
    ::SelectObject(dc, oldBrush);
    ::SelectObject(dc, oldPen);
    ::DeleteObject(pen);
    ::ReleaseDC(m_hWnd, dc);
}

LRESULT CODNcMgrWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ODChangeThemeMsg() && message != 0) {
        ODNcMgrWndLoadDefaults();
        ApplyTheme();
        if (m_hWnd != NULL)
            ::InvalidateRect(m_hWnd, NULL, TRUE);
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
