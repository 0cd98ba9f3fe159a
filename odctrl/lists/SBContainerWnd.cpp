// CSBContainerWnd: bars, layout, the bridge to the child and the corner square.
#include "SBContainerWnd.h"

#include "ODTheme.h"
#include "ODWndClass.h"
#include "SBContainerLayout.h"
#include "Surface16.h"

IMPLEMENT_DYNCREATE(CSBContainerWnd, CODNcMgrWnd)

BEGIN_MESSAGE_MAP(CSBContainerWnd, CODNcMgrWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
const char kClassName[] = "MFCSBContainerWnd";

RECT WindowRectIn(HWND window, HWND parent)
{
    RECT r;
    ::GetWindowRect(window, &r);
    ::MapWindowPoints(NULL, parent, (POINT*)&r, 2);
    return r;
}
} // namespace

CSBContainerWnd::CSBContainerWnd()
    : m_child(NULL), m_vertWidth(13), m_horzHeight(13), m_horzArrow(13), m_vertArrow(13), m_lastWidth(-1),
      m_lastHeight(-1), m_createdByCreate(FALSE), m_passingWheel(FALSE)
{
    ODRegisterWndClass(kClassName, CS_DBLCLKS | CS_VREDRAW | CS_HREDRAW);
    m_horz.SetArrowSize(13);
    m_vert.SetArrowSize(13);
}

CSBContainerWnd::~CSBContainerWnd()
{
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CSBContainerWnd::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style)
{
    m_createdByCreate = TRUE;
    if (!CWnd::Create(kClassName, NULL, style, rect, parent, id))
        return FALSE;
    return CreateScrollBars();
}

void CSBContainerWnd::PreSubclassWindow()
{
    CODNcMgrWnd::PreSubclassWindow();
    if (!m_createdByCreate && !CreateScrollBars())
        AfxThrowMemoryException();
}

BOOL CSBContainerWnd::CreateScrollBars()
{
    ModifyStyle(0, WS_CLIPCHILDREN);
    RECT none = {0, 0, 0, 0};
    CODScrollBarCtrl* bars[2] = {&m_horz, &m_vert};
    for (int i = 0; i < 2; i++) {
        DWORD style = WS_CHILD | WS_VISIBLE | (i == 1 ? SBS_VERT : 0);
        if (!bars[i]->Create(style, none, this, i == 0 ? SBC_HORZ_ID : SBC_VERT_ID))
            return FALSE;
        bars[i]->SetThumbColor(0xFFD7C6);
        bars[i]->SetHotTrack(0xFFB694, 0, TRUE);
        bars[i]->SetBkColor(0xBBAAAA);
    }
    ApplyTheme();
    return TRUE;
}

void CSBContainerWnd::ApplyTheme()
{
    const SBContainerDefaults& d = g_sbContainerDefaults;
    SetMinSliderSizes(d.MinSliderSize, d.MinSliderSize);
    SetArrowSizes(d.ScrollSize, d.ScrollSize);
    SetBarSizes(d.ScrollSize, d.ScrollSize);
    SetSkinMargins(SBC_BOTH, d.ScrollSize, d.ScrollSize, d.ScrollSize, d.ScrollSize);
    HBITMAP skin = d.ScrollImageID != 0 ? ODLoadImageById((UINT)d.ScrollImageID, "VnImage") : NULL;
    SetScrollImage(SBC_BOTH, skin, FALSE);
}

// ---- the child's scroll-bar calls ---------------------------------------------------------------

CODScrollBarCtrl* CSBContainerWnd::GetScrollBar(int nBar)
{
    return nBar == 0 ? &m_horz : nBar == 1 ? &m_vert : NULL;
}

int CSBContainerWnd::GetScrollPos(int nBar)
{
    CODScrollBarCtrl* bar = GetScrollBar(nBar);
    return bar != NULL ? bar->GetPos() : 0;
}

int CSBContainerWnd::SetScrollPos(int nBar, int pos, BOOL redraw)
{
    CODScrollBarCtrl* bar = GetScrollBar(nBar);
    return bar != NULL ? bar->SetPos(pos, redraw) : 0;
}

void CSBContainerWnd::GetScrollRange(int nBar, int* min, int* max)
{
    CODScrollBarCtrl* bar = GetScrollBar(nBar);
    if (bar != NULL)
        bar->GetRange(min, max);
}

BOOL CSBContainerWnd::SetScrollInfo(int nBar, SCROLLINFO* info, BOOL redraw)
{
    CODScrollBarCtrl* bar = GetScrollBar(nBar);
    return bar != NULL ? bar->SetScrollInfo(info, redraw) : FALSE;
}

BOOL CSBContainerWnd::GetScrollInfo(int nBar, SCROLLINFO* info, UINT mask)
{
    CODScrollBarCtrl* bar = GetScrollBar(nBar);
    return bar != NULL ? bar->GetScrollInfo(info, mask) : FALSE;
}

void CSBContainerWnd::ShowScrollBar(int nBar, BOOL show)
{
    const int cmd = show ? SW_SHOW : SW_HIDE;
    if (nBar == 0 || nBar == SBC_BOTH)
        m_horz.ShowWindow(cmd);
    if (nBar == 1 || nBar == SBC_BOTH)
        m_vert.ShowWindow(cmd);
    if (m_child != NULL)
        LayOut(m_horz.IsShown() != FALSE, m_vert.IsShown() != FALSE, true);
}

BOOL CSBContainerWnd::IsHorzBarVisible() const
{
    return m_horz.m_hWnd != NULL && ::IsWindowVisible(m_horz.m_hWnd);
}

BOOL CSBContainerWnd::IsVertBarVisible() const
{
    return m_vert.m_hWnd != NULL && ::IsWindowVisible(m_vert.m_hWnd);
}

void CSBContainerWnd::SetBarsRedraw(BOOL redraw)
{
    m_horz.SetRedraw(redraw);
    m_vert.SetRedraw(redraw);
}

// ---- look ---------------------------------------------------------------------------------------

void CSBContainerWnd::SetArrowSizes(int horizontal, int vertical)
{
    m_horzArrow = horizontal;
    m_vertArrow = vertical;
    m_horz.SetArrowSize(horizontal);
    m_vert.SetArrowSize(vertical);
}

void CSBContainerWnd::SetMinSliderSizes(int horizontal, int vertical)
{
    m_horz.SetMinThumbSize(horizontal);
    m_vert.SetMinThumbSize(vertical);
}

void CSBContainerWnd::SetBarSizes(int vertWidth, int horzHeight)
{
    if (vertWidth == m_vertWidth && horzHeight == m_horzHeight)
        return;
    m_vertWidth = vertWidth;
    m_horzHeight = horzHeight;
    ShowScrollBar(0, IsHorzBarVisible());
    ShowScrollBar(1, IsVertBarVisible());
}

BOOL CSBContainerWnd::SetScrollImage(int nBar, HBITMAP bitmap, BOOL)
{
    // The bars are told not to delete the bitmap: it is deleted here, once.
    BOOL ok = FALSE;
    if (nBar == 0 || nBar == 1) {
        ok = GetScrollBar(nBar)->SetSkinImage(FALSE, bitmap);
    } else if (nBar == SBC_BOTH) {
        // Both bars: the result is 0, whatever they took.
        if (bitmap == NULL) {
            // No picture: both bars draw classically.
            m_horz.SetSkinImage(FALSE, NULL);
            m_vert.SetSkinImage(FALSE, NULL);
        } else {
            CSurface16 copy;
            BOOL copied = copy.FromHBITMAP(bitmap);
            if (m_horz.SetSkinImage(FALSE, bitmap) && copied) {
                HBITMAP second = copy.ToHBITMAP();
                m_vert.SetSkinImage(FALSE, second);
                if (second != NULL)
                    ::DeleteObject(second);
            }
        }
    }
    if (bitmap != NULL)
        ::DeleteObject(bitmap);
    return ok;
}

void CSBContainerWnd::SetSkinMargins(int nBar, int w, int h, int v, int l)
{
    if (nBar == 0 || nBar == SBC_BOTH)
        m_horz.SetSkinMargins(w, h, v, l);
    if (nBar == 1 || nBar == SBC_BOTH)
        m_vert.SetSkinMargins(w, h, v, l);
}

void CSBContainerWnd::DrawSizeBox(CDC* dc, RECT* rect)
{
    if (dc == NULL || rect == NULL)
        return;
    if (m_vert.m_hWnd == NULL) {
        HBRUSH brush = ::CreateSolidBrush(0x808080);
        ::FillRect(dc->m_hDC, rect, brush);
        ::DeleteObject(brush);
        return;
    }
    ScrollBarDrawPart part;
    part.dc = dc;
    part.rect = *rect;
    part.part = (GetExStyle() & WS_EX_LEFTSCROLLBAR) ? SBPART_SIZEBOXLEFT : SBPART_SIZEBOX;
    part.state = 0;
    m_vert.DrawPart(&part);
}

// ---- layout -------------------------------------------------------------------------------------

bool CSBContainerWnd::HasLiveChild() const
{
    return m_child != NULL && m_child->m_hWnd != NULL && ::IsWindow(m_child->m_hWnd);
}

void CSBContainerWnd::LayOut(bool horzShown, bool vertShown, bool moveHidden)
{
    if (m_hWnd == NULL)
        return;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    SBContainerLayout l;
    LayOutSBContainer(client, horzShown, vertShown, (GetExStyle() & WS_EX_LEFTSCROLLBAR) != 0, m_vertWidth,
                      m_horzHeight, &l);
    auto move = [](HWND w, const RECT& r) {
        ::MoveWindow(w, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    };
    if (horzShown || moveHidden)
        move(m_horz.m_hWnd, l.horzBar);
    if (vertShown || moveHidden)
        move(m_vert.m_hWnd, l.vertBar);
    if (HasLiveChild() && l.child.right > l.child.left && l.child.bottom > l.child.top)
        move(m_child->m_hWnd, l.child);
}

void CSBContainerWnd::OnSize(UINT type, int cx, int cy)
{
    CODNcMgrWnd::OnSize(type, cx, cy);
    if (m_lastWidth == -1) {
        m_lastWidth = cx;
        m_lastHeight = cy;
        return;
    }
    if (m_child != NULL && !HasLiveChild())
        return;
    if (HasLiveChild() && m_horz.m_hWnd != NULL && m_vert.m_hWnd != NULL) {
        // Provisional move without painting the bars; the final layout follows.
        SetBarsRedraw(FALSE);
        RECT r = WindowRectIn(m_child->m_hWnd, m_hWnd);
        long long right = (long long)r.right + cx - m_lastWidth, bottom = (long long)r.bottom + cy - m_lastHeight;
        ::MoveWindow(m_child->m_hWnd, r.left, r.top, (int)(right - r.left), (int)(bottom - r.top), TRUE);
        SetBarsRedraw(TRUE);
    }
    m_lastWidth = cx;
    m_lastHeight = cy;
    LayOut(IsHorzBarVisible() != FALSE, IsVertBarVisible() != FALSE, false);
}

// ---- messages -----------------------------------------------------------------------------------

int CSBContainerWnd::OnCreate(LPCREATESTRUCT cs)
{
    if (CODNcMgrWnd::OnCreate(cs) == -1)
        return -1;
    ODSetWindowProps(m_hWnd, "SBContainer", ODPROP_SBCONTAINER);
    return 0;
}

BOOL CSBContainerWnd::OnEraseBkgnd(CDC* dc)
{
    if (m_child != NULL)
        return TRUE;
    return CODNcMgrWnd::OnEraseBkgnd(dc);
}

void CSBContainerWnd::PassScroll(UINT message)
{
    const MSG* msg = GetCurrentMessage();
    if (m_child != NULL && m_child->m_hWnd != NULL) {
        WPARAM w = msg->wParam;
        ::SendMessage(m_child->m_hWnd, message, MAKEWPARAM(LOWORD(w), HIWORD(w)), 0);
    }
    Default();
}

void CSBContainerWnd::OnHScroll(UINT, UINT, CScrollBar*) { PassScroll(WM_HSCROLL); }

void CSBContainerWnd::OnVScroll(UINT, UINT, CScrollBar*) { PassScroll(WM_VSCROLL); }

BOOL CSBContainerWnd::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    // A child that leaves the wheel to its default handling hands it back up here: that one
    // goes on to the parent instead of down again.
    if (m_child != NULL && m_child->m_hWnd != NULL && (flags & (MK_SHIFT | MK_CONTROL)) == 0 && !m_passingWheel) {
        const MSG* msg = GetCurrentMessage();
        m_passingWheel = TRUE;
        ::SendMessage(m_child->m_hWnd, WM_MOUSEWHEEL, msg->wParam, msg->lParam);
        m_passingWheel = FALSE;
        return TRUE;
    }
    return (BOOL)Default();
}

BOOL CSBContainerWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_child != NULL) {
        HWND parent = ::GetParent(m_hWnd);
        if (parent != NULL)
            return (BOOL)::SendMessage(parent, WM_COMMAND, wParam, lParam);
    }
    return CODNcMgrWnd::OnCommand(wParam, lParam);
}

BOOL CSBContainerWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* header = (const NMHDR*)lParam;
    if (m_child != NULL && header != NULL && header->hwndFrom == m_child->m_hWnd) {
        HWND parent = ::GetParent(m_hWnd);
        if (parent != NULL) {
            *result = ::SendMessage(parent, WM_NOTIFY, wParam, lParam);
            return TRUE;
        }
    }
    return CODNcMgrWnd::OnNotify(wParam, lParam, result);
}

void CSBContainerWnd::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (::IsWindowVisible(m_hWnd) && IsHorzBarVisible() && IsVertBarVisible()) {
        RECT h = WindowRectIn(m_horz.m_hWnd, m_hWnd), v = WindowRectIn(m_vert.m_hWnd, m_hWnd);
        const bool left = (GetExStyle() & WS_EX_LEFTSCROLLBAR) != 0;
        RECT box = {left ? v.left : h.right, h.top, v.right, h.bottom};
        CDC cdc;
        cdc.Attach(dc);
        DrawSizeBox(&cdc, &box);
        cdc.Detach();
    }
    ::EndPaint(m_hWnd, &ps);
}

LRESULT CSBContainerWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ODChangeThemeMsg() && message != 0) {
        SBContainerLoadDefaults();
        ApplyTheme();
        if (m_hWnd != NULL)
            ::InvalidateRect(m_hWnd, NULL, TRUE);
    }
    return CODNcMgrWnd::DefWindowProc(message, wParam, lParam);
}
