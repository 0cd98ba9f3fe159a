// CODScrollCtrl: sizes, the bars' state, scrolling, the wheel and buffered painting.
#include "ODScrollCtrl.h"

#include <limits.h>
#include <stdlib.h>

#include "MouseAnchorWnd.h"
#include "SBContainerLayout.h"
#include "SBContainerWnd.h"
#include "ODWndClass.h"

IMPLEMENT_DYNAMIC(CODScrollCtrl, CODNcMgrWnd)

BEGIN_MESSAGE_MAP(CODScrollCtrl, CODNcMgrWnd)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(WM_MBUTTONDOWN, HandleMButtonDown)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

namespace
{
SIZE Size(long cx, long cy)
{
    SIZE s = {cx, cy};
    return s;
}
int Clamp64(long long v) { return (int)(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v); }
} // namespace

void CODScrollCtrl::RegisterClassName(const char* name)
{
    ODRegisterWndClass(name, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
}

CODScrollCtrl::CODScrollCtrl()
    : m_paint(TRUE), m_scrollWindow(TRUE), m_mapMode(0), m_totalLog(Size(0, 0)), m_totalDev(Size(0, 0)),
      m_pageDev(Size(0, 0)), m_lineDev(Size(0, 0)), m_inUpdate(FALSE), m_anchor(NULL)
{
    RegisterClassName("ODScrollCtrl");
}

CODScrollCtrl::~CODScrollCtrl()
{
    SetAnchorWnd(NULL);
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CODScrollCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(GetWindowClassName(), NULL, style, rect, parent, id);
}

// ---- bars ---------------------------------------------------------------------------------------

CSBContainerWnd* CODScrollCtrl::GetContainer() const
{
    HWND parent = m_hWnd != NULL ? ::GetParent(m_hWnd) : NULL;
    CWnd* wnd = parent != NULL ? CWnd::FromHandlePermanent(parent) : NULL;
    return IsSBContainerWnd(wnd) ? static_cast<CSBContainerWnd*>(wnd) : NULL;
}

CODScrollBarCtrl* CODScrollCtrl::GetScrollBar(int bar)
{
    CSBContainerWnd* c = GetContainer();
    return c != NULL ? c->GetScrollBar(bar) : NULL;
}

int CODScrollCtrl::GetScrollPos(int bar)
{
    if (CSBContainerWnd* c = GetContainer())
        return c->GetScrollPos(bar);
    return m_hWnd != NULL ? ::GetScrollPos(m_hWnd, bar) : 0;
}

int CODScrollCtrl::SetScrollPos(int bar, int pos, BOOL redraw)
{
    redraw = redraw && m_redraw;
    if (CSBContainerWnd* c = GetContainer())
        return c->SetScrollPos(bar, pos, redraw);
    return m_hWnd != NULL ? ::SetScrollPos(m_hWnd, bar, pos, redraw) : 0;
}

void CODScrollCtrl::GetScrollRange(int bar, int* min, int* max)
{
    if (CSBContainerWnd* c = GetContainer())
        c->GetScrollRange(bar, min, max);
    else if (m_hWnd != NULL)
        ::GetScrollRange(m_hWnd, bar, min, max);
}

BOOL CODScrollCtrl::GetScrollInfo(int bar, SCROLLINFO* info, UINT mask)
{
    if (info == NULL)
        return FALSE;
    if (CSBContainerWnd* c = GetContainer())
        return c->GetScrollInfo(bar, info, mask);
    info->cbSize = sizeof *info;
    info->fMask = mask;
    return m_hWnd != NULL && ::GetScrollInfo(m_hWnd, bar, info);
}

BOOL CODScrollCtrl::SetScrollInfo(int bar, SCROLLINFO* info, BOOL redraw)
{
    if (info == NULL)
        return FALSE;
    redraw = redraw && m_redraw;
    if (CSBContainerWnd* c = GetContainer())
        return c->SetScrollInfo(bar, info, redraw);
    info->cbSize = sizeof *info;
    if (m_hWnd != NULL)
        ::SetScrollInfo(m_hWnd, bar, info, redraw);
    return m_hWnd != NULL;
}

void CODScrollCtrl::ShowScrollBar(int bar, BOOL show)
{
    if (CSBContainerWnd* c = GetContainer())
        c->ShowScrollBar(bar, show);
    else if (m_hWnd != NULL)
        ::ShowScrollBar(m_hWnd, bar, show);
}

int CODScrollCtrl::GetScrollBarSize(int bar)
{
    CSBContainerWnd* c = GetContainer();
    if (bar == SB_VERT)
        return c != NULL ? c->GetVertBarWidth() : ::GetSystemMetrics(SM_CXVSCROLL);
    if (bar == SB_HORZ)
        return c != NULL ? c->GetHorzBarHeight() : ::GetSystemMetrics(SM_CYHSCROLL);
    return 0;
}

void CODScrollCtrl::SetRedraw(BOOL redraw)
{
    CODNcMgrWnd::SetRedraw(redraw);
    if (CSBContainerWnd* c = GetContainer())
        c->SetBarsRedraw(redraw);
}

void CODScrollCtrl::CalcWindowRect(LPRECT rect, UINT type)
{
    if (rect == NULL || m_hWnd == NULL)
        return;
    if (type == 0) {
        ::AdjustWindowRectEx(rect, GetStyle(), FALSE, GetExStyle() & ~WS_EX_CLIENTEDGE);
        return;
    }
    ::AdjustWindowRectEx(rect, 0, FALSE, GetExStyle());
    if (m_mapMode == OD_MM_SCALETOFIT)
        return;
    if (m_totalDev.cy > rect->bottom - rect->top)
        rect->right += GetScrollBarSize(SB_VERT);
    if (m_totalDev.cx > rect->right - rect->left)
        rect->bottom += GetScrollBarSize(SB_HORZ);
}

UINT CODScrollCtrl::GetWheelScrollLines()
{
    static UINT lines = 0;
    static bool read = false;
    if (!read) {
        read = true;
        if (!::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0))
            lines = 3;
    }
    return lines;
}

bool CODScrollCtrl::HasBar(int bar)
{
    CODScrollBarCtrl* ctrl = GetScrollBar(bar);
    if (ctrl != NULL)
        return ctrl->m_hWnd != NULL && ::IsWindowVisible(ctrl->m_hWnd);
    return (GetStyle() & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
}

// ---- sizes --------------------------------------------------------------------------------------

void CODScrollCtrl::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line)
{
    const int oldMode = m_mapMode;
    m_mapMode = mapMode;
    m_totalLog = total;
    HDC screen = ::GetDC(NULL);
    if (mapMode > 0)
        ::SetMapMode(screen, mapMode);
    POINT p[3] = {{total.cx, total.cy}, {page.cx, page.cy}, {line.cx, line.cy}};
    ::LPtoDP(screen, p, 3);
    ::ReleaseDC(NULL, screen);
    m_totalDev = Size(labs(p[0].x), labs(p[0].y));
    m_pageDev = Size(labs(p[1].x), labs(p[1].y));
    m_lineDev = Size(labs(p[2].x), labs(p[2].y));
    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0)
        m_lineDev.cy = m_pageDev.cy / 10;
    if (m_hWnd != NULL) {
        UpdateBars();
        if (oldMode != m_mapMode)
            ::InvalidateRect(m_hWnd, NULL, TRUE);
    }
}

void CODScrollCtrl::SetScaleToFitSize(SIZE total)
{
    m_totalLog = total;
    m_mapMode = OD_MM_SCALETOFIT;
    if (m_hWnd == NULL)
        return;
    if (GetStyle() & (WS_HSCROLL | WS_VSCROLL)) {
        SetScrollPos(SB_HORZ, 0);
        SetScrollPos(SB_VERT, 0);
        ShowScrollBar(SB_BOTH, FALSE);
    }
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    m_totalDev = Size(client.right, client.bottom);
    UpdateBars();
    ::InvalidateRect(m_hWnd, NULL, TRUE);
}

POINT CODScrollCtrl::GetScrollPosition()
{
    POINT p = {GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT)};
    return p;
}

void CODScrollCtrl::ScrollToPosition(POINT pt)
{
    if (pt.x < 0 || pt.y < 0 || m_hWnd == NULL)
        return;
    POINT old = GetScrollPosition();
    SetScrollPos(SB_HORZ, pt.x);
    SetScrollPos(SB_VERT, pt.y);
    POINT now = GetScrollPosition();
    if (m_scrollWindow)
        ::ScrollWindow(m_hWnd, Clamp64((long long)old.x - now.x), Clamp64((long long)old.y - now.y), NULL, NULL);
    ::InvalidateRect(m_hWnd, NULL, FALSE);
}

void CODScrollCtrl::UpdateBars()
{
    if (m_inUpdate || m_hWnd == NULL)
        return;
    m_inUpdate = TRUE;
    const SIZE bars = Size(GetScrollBarSize(SB_VERT), GetScrollBarSize(SB_HORZ));
    RECT rect = {0, 0, 0, 0};
    SIZE client;
    bool counted = true;
    HWND parent = ::GetParent(m_hWnd);
    if (parent != NULL && ::SendMessage(parent, WM_RECALCPARENT, 0, (LPARAM)&rect) != 0) {
        client = Size(rect.right - rect.left, rect.bottom - rect.top);
        counted = false;
    } else {
        RECT r;
        ::GetClientRect(m_hWnd, &r);
        client = Size(r.right, r.bottom);
        const DWORD style = GetStyle();
        if ((style & WS_VSCROLL) && GetScrollBar(SB_VERT) == NULL)
            client.cx += bars.cx;
        if ((style & WS_HSCROLL) && GetScrollBar(SB_HORZ) == NULL)
            client.cy += bars.cy;
        if (!(client.cx > bars.cx && client.cy > bars.cy)) {
            if (r.right > 0 && r.bottom > 0)
                ShowScrollBar(SB_BOTH, FALSE);
            m_inUpdate = FALSE;
            return;
        }
    }
    long long rangeX = (long long)m_totalDev.cx - client.cx, rangeY = (long long)m_totalDev.cy - client.cy;
    POINT move = GetScrollPosition();
    bool needH = rangeX > 0, needV;
    if (!needH)
        move.x = 0;
    else if (counted)
        rangeY += bars.cy;
    needV = rangeY > 0;
    if (!needV)
        move.y = 0;
    else if (counted)
        rangeX += bars.cx;
    if (needV && !needH && rangeX > 0) {
        needH = true;
        if (counted)
            rangeY += bars.cy;
    }
    if (rangeX > 0 && move.x >= rangeX)
        move.x = (LONG)rangeX;
    if (rangeY > 0 && move.y >= rangeY)
        move.y = (LONG)rangeY;
    if (counted) {
        if (needV)
            client.cx -= bars.cx;
        if (needH)
            client.cy -= bars.cy;
    }
    ScrollToPosition(move);
    ShowScrollBar(SB_HORZ, needH);
    if (needH) {
        SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE, 0, m_totalDev.cx - 1, (UINT)(client.cx > 0 ? client.cx : 0), 0, 0};
        SetScrollInfo(SB_HORZ, &info, TRUE);
    }
    ShowScrollBar(SB_VERT, needV);
    if (needV) {
        SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE, 0, m_totalDev.cy - 1, (UINT)(client.cy > 0 ? client.cy : 0), 0, 0};
        SetScrollInfo(SB_VERT, &info, TRUE);
    }
    m_inUpdate = FALSE;
}

void CODScrollCtrl::OnSize(UINT type, int cx, int cy)
{
    CODNcMgrWnd::OnSize(type, cx, cy);
    if (m_mapMode == OD_MM_SCALETOFIT)
        SetScaleToFitSize(m_totalLog);
    else
        UpdateBars();
}

// ---- scrolling ----------------------------------------------------------------------------------

void CODScrollCtrl::OnHScroll(UINT code, UINT pos, CScrollBar* bar)
{
    if (bar != NULL && bar->SendChildNotifyLastMsg())
        return;
    OnScroll(MAKEWORD(code, 0xFF), pos, TRUE);
}

void CODScrollCtrl::OnVScroll(UINT code, UINT pos, CScrollBar* bar)
{
    if (bar != NULL && bar->SendChildNotifyLastMsg())
        return;
    OnScroll(MAKEWORD(0xFF, code), pos, TRUE);
}

BOOL CODScrollCtrl::OnScroll(UINT codes, UINT pos, BOOL doScroll)
{
    const POINT orig = GetScrollPosition();
    long long x = orig.x, y = orig.y;
    auto step = [&](BYTE code, long long* v, long line, long page) {
        switch (code) {
        case SB_TOP: *v = 0; break;
        case SB_BOTTOM: *v = INT_MAX; break;
        case SB_LINEUP: *v -= line; break;
        case SB_LINEDOWN: *v += line; break;
        case SB_PAGEUP: *v -= page; break;
        case SB_PAGEDOWN: *v += page; break;
        case SB_THUMBTRACK: *v = (int)pos; break;
        default: break;
        }
    };
    if (LOBYTE(codes) != 0xFF)
        step(LOBYTE(codes), &x, m_lineDev.cx, m_pageDev.cx);
    if (HIBYTE(codes) != 0xFF)
        step(HIBYTE(codes), &y, m_lineDev.cy, m_pageDev.cy);
    SIZE delta = Size(Clamp64(x - orig.x), Clamp64(y - orig.y));
    BOOL scrolled = OnScrollBy(delta, doScroll);
    if (doScroll) {
        if (!scrolled)
            ::InvalidateRect(m_hWnd, NULL, FALSE);
        ::UpdateWindow(m_hWnd);
    }
    return scrolled;
}

BOOL CODScrollCtrl::OnScrollBy(SIZE delta, BOOL doScroll)
{
    if (!HasBar(SB_VERT))
        delta.cy = 0;
    if (!HasBar(SB_HORZ))
        delta.cx = 0;
    const POINT orig = GetScrollPosition();
    long long next[2] = {(long long)orig.x + delta.cx, (long long)orig.y + delta.cy};
    for (int bar = 0; bar < 2; bar++) {
        SCROLLINFO info;
        memset(&info, 0, sizeof info);
        long long limit = 0;
        if (GetScrollInfo(bar, &info, SIF_RANGE | SIF_PAGE)) {
            long long page = (long long)info.nPage - 1;
            limit = (long long)info.nMax - (page > 0 ? page : 0);
        }
        if (next[bar] > limit)
            next[bar] = limit;
        if (next[bar] < 0)
            next[bar] = 0;
    }
    const int x = (int)next[0], y = (int)next[1];
    if (x == orig.x && y == orig.y)
        return FALSE;
    if (!doScroll)
        return TRUE;
    if (m_scrollWindow)
        ::ScrollWindow(m_hWnd, Clamp64((long long)orig.x - x), Clamp64((long long)orig.y - y), NULL, NULL);
    ::InvalidateRect(m_hWnd, NULL, FALSE);
    if (x != orig.x)
        SetScrollPos(SB_HORZ, x);
    if (y != orig.y)
        SetScrollPos(SB_VERT, y);
    return TRUE;
}

SIZE CODScrollCtrl::GetWheelScrollDistance(SIZE distance, BOOL horizontal, BOOL vertical)
{
    return Size(horizontal ? distance.cx / 10 : 0, vertical ? distance.cy / 10 : 0);
}

BOOL CODScrollCtrl::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    if (flags & (MK_SHIFT | MK_CONTROL))
        return FALSE;
    DoMouseWheel(flags, delta);
    return TRUE;
}

BOOL CODScrollCtrl::DoMouseWheel(UINT flags, short delta)
{
    const bool vert = HasBar(SB_VERT), horz = HasBar(SB_HORZ);
    if (!vert && !horz)
        return FALSE;
    const UINT lines = GetWheelScrollLines();
    const int n = ::MulDiv(-delta, (int)lines, WHEEL_DELTA);
    const SIZE line = vert ? Size(0, m_lineDev.cy) : Size(m_lineDev.cx, 0);
    const long page = vert ? m_pageDev.cy : m_pageDev.cx;
    long long distance;
    if (lines == WHEEL_PAGESCROLL) {
        distance = delta > 0 ? -page : page;
    } else {
        distance = (long long)(vert ? line.cy : line.cx) * n;
        if (distance > page)
            distance = page;
        if (distance < -page)
            distance = -page;
    }
    SIZE d = vert ? Size(0, Clamp64(distance)) : Size(Clamp64(distance), 0);
    BOOL scrolled = OnScrollBy(d, TRUE);
    if (scrolled)
        ::UpdateWindow(m_hWnd);
    return scrolled;
}

LRESULT CODScrollCtrl::HandleMButtonDown(WPARAM wParam, LPARAM lParam)
{
    Default();
    if (wParam & (MK_SHIFT | MK_CONTROL))
        return 0;
    if (!::GetSystemMetrics(SM_MOUSEWHEELPRESENT))
        return 1;
    // Nothing starts automatic scrolling here: a middle press only ends one that runs.
    if (m_anchor == NULL)
        return 0;
    SetAnchorWnd(NULL);
    return 1;
}

void CODScrollCtrl::SetAnchorWnd(CMouseAnchorWnd* anchor)
{
    if (anchor == m_anchor)
        return;
    CMouseAnchorWnd* old = m_anchor;
    m_anchor = anchor;
    delete old;  // its destructor destroys the window
}

// ---- painting -----------------------------------------------------------------------------------

void CODScrollCtrl::OnDraw(CDC*) {}

void CODScrollCtrl::Paint(HDC dc, const RECT& area)
{
    const int w = area.right - area.left, h = area.bottom - area.top;
    if (w <= 0 || h <= 0)
        return;
    const POINT pos = GetScrollPosition();
    HDC memory = ::CreateCompatibleDC(dc);
    HBITMAP bitmap = ::CreateCompatibleBitmap(dc, w, h);
    if (memory == NULL || bitmap == NULL) {
        if (memory != NULL)
            ::DeleteDC(memory);
        if (bitmap != NULL)
            ::DeleteObject(bitmap);
        return;
    }
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    // Content coordinates: the client point (area.left, area.top) shows content (pos + area).
    ::SetViewportOrgEx(memory, -area.left - pos.x, -area.top - pos.y, NULL);
    CDC cdc;
    cdc.Attach(memory);
    OnDraw(&cdc);
    cdc.Detach();
    ::SetViewportOrgEx(memory, 0, 0, NULL);
    ::BitBlt(dc, area.left, area.top, w, h, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
}

void CODScrollCtrl::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (m_paint && m_redraw && ::IsWindowVisible(m_hWnd)) {
        RECT clip;
        if (::GetClipBox(dc, &clip) != ERROR)
            Paint(dc, clip);
    }
    ::EndPaint(m_hWnd, &ps);
}

LRESULT CODScrollCtrl::OnPrintClient(WPARAM wParam, LPARAM)
{
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    Paint((HDC)wParam, client);
    return 0;
}
