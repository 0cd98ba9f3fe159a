// CODScrollBarCtrl: window, mouse and timers, hover, keys and the two looks.
#include "ODScrollBarCtrl.h"

#include <initializer_list>

#include "ODScrollBarDefaults.h"
#include "ODTheme.h"
#include "ODWndClass.h"
#include "Surface16.h"

// Runs and paints a scroll bar as a window of its own. m_model keeps the range, page, position and
// track position and does the layout and hit testing; the handlers here keep the press, drag and
// hover flags, invalidate the window and tell the parent through Report. Arrow and page presses go
// from OnLButtonDown to Step and on through two timers until OnLButtonUp, while a thumb drag runs
// through OnMouseMove. Of the input handlers only OnKeyDown sets the position; for the rest the
// parent has to answer with SetPos or SetScrollInfo. Paint composes the parts off screen, and
// DrawPart sends each to the skinned or the classic look.
IMPLEMENT_DYNAMIC(CODScrollBarCtrl, CWnd)

BEGIN_MESSAGE_MAP(CODScrollBarCtrl, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_TIMER()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEWHEEL()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace
{
const char kClassName[] = "ODScrollBarCtrl";

// An inverted rectangle counts as empty too, which lets the drawing code pass on layouts that had
// no room for a part.
bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

void Fill(HDC dc, const RECT& r, COLORREF color)
{
    HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(dc, &r, brush);
    ::DeleteObject(brush);
}

// A 3-D frame: light on the top and left, dark on the bottom and right.
void Frame3D(HDC dc, const RECT& r, COLORREF light, COLORREF dark)
{
    if (Empty(r))
        return;
    RECT e;
    // The light edges stop one pixel short, so the dark ones own the top-right and bottom-left
    // corners: in a 10 by 10 rectangle the top line covers x 0 to 8 and the right line fills
    // column 9.
    e = {r.left, r.top, r.right - 1, r.top + 1};
    Fill(dc, e, light);
    e = {r.left, r.top, r.left + 1, r.bottom - 1};
    Fill(dc, e, light);
    e = {r.left, r.bottom - 1, r.right, r.bottom};
    Fill(dc, e, dark);
    e = {r.right - 1, r.top, r.right, r.bottom};
    Fill(dc, e, dark);
}
} // namespace

// An orientation of -1 means undecided: Create or PreSubclassWindow settles it. m_pressedPart and
// m_lastHot use -1 for no part.
CODScrollBarCtrl::CODScrollBarCtrl()
    : m_shown(FALSE), m_bkColor(::GetSysColor(COLOR_SCROLLBAR)),
      m_thumbColor(::GetSysColor(COLOR_BTNFACE)), m_hotThumbColor(::GetSysColor(COLOR_BTNSHADOW)),
      m_hotUnused(0), m_hotTrack(FALSE), m_pagePressed(FALSE), m_orientation(-1),
      m_firstPressed(FALSE), m_secondPressed(FALSE), m_thumbDragged(FALSE), m_buttonDown(FALSE),
      m_hoverTracking(FALSE), m_cursorInside(FALSE), m_pressedPart(-1), m_dragOffset(0),
      m_dragCursor(), m_lastHot(-1), m_redraw(TRUE), m_paintAtTrack(FALSE), m_skin(new CSurface16)
{
    // The class must be registered before Create names it. The two redraw styles invalidate the
    // whole window on a size change, which is needed because the layout depends on the client
    // size.
    ODRegisterWndClass(kClassName, CS_VREDRAW | CS_HREDRAW);
    m_model.SetSystemThumb(::GetSystemMetrics(SM_CXHTHUMB));
    m_model.SetFixedSliderSize(-1);
    SetSkinMargins(11, 11, 11, 11);
}

CODScrollBarCtrl::~CODScrollBarCtrl()
{
    // The window is destroyed here, while the object is still a CODScrollBarCtrl and m_skin still
    // exists, so messages sent during destruction find valid members.
    if (m_hWnd != NULL)
        DestroyWindow();
    delete m_skin;
}

BOOL CODScrollBarCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // The orientation is fixed before the window exists, because PreSubclassWindow runs inside
    // CWnd::Create and leaves a decided value alone.
    m_orientation = (style & SBS_VERT) ? 0 : 1;
    // WS_HSCROLL and WS_VSCROLL would make Windows add its own scroll bars to this window, so they
    // are removed.
    return CWnd::Create(kClassName, NULL, style & ~(WS_HSCROLL | WS_VSCROLL), rect, parent, id);
}

void CODScrollBarCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    // This is still -1 when an existing window is subclassed without Create, so its own style
    // decides.
    if (m_orientation == -1)
        m_orientation = (GetStyle() & SBS_VERT) ? 0 : 1;
    ApplyTheme();
    ODSetWindowProps(m_hWnd, "ScrollBarEx", ODPROP_SCROLLBAREX);
}

void CODScrollBarCtrl::ApplyTheme()
{
    m_model.SetFixedSliderSize(g_odScrollBarDefaults.FixedSliderSize);
    // A size of -1 means no fixed slider; the thumb size set earlier in the model then stays in
    // force.
    if (g_odScrollBarDefaults.FixedSliderSize != -1)
        m_model.SetThumbSize(CScrollBarModel::THUMB_PIXELS, g_odScrollBarDefaults.FixedSliderSize);
}

LRESULT CODScrollBarCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The test against 0 keeps a missing theme message id from matching WM_NULL.
    if (message == ODChangeThemeMsg() && message != 0) {
        // The defaults are reloaded first because ApplyTheme reads them from the global.
        ODScrollBarLoadDefaults();
        ApplyTheme();
        if (m_hWnd != NULL)
            ::InvalidateRect(m_hWnd, NULL, TRUE);
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

// ---- scroll information -----------------------------------------------------------------------

void CODScrollBarCtrl::Repaint()
{
    if (m_hWnd != NULL)
        ::InvalidateRect(m_hWnd, NULL, FALSE);
}

// Applies the fields named in fMask and returns TRUE if there was at least one. The model gets the
// new range and page before the position. The track position comes last because the other three
// setters clear m_paintAtTrack, which SetTrackPos sets again when redraw is TRUE.
BOOL CODScrollBarCtrl::SetScrollInfo(const SCROLLINFO* info, BOOL redraw)
{
    if (info == NULL)
        return FALSE;
    BOOL any = FALSE;
    if (info->fMask & SIF_RANGE) {
        SetRange(info->nMin, info->nMax, redraw);
        any = TRUE;
    }
    if (info->fMask & SIF_PAGE) {
        SetPage((int)info->nPage, redraw);
        any = TRUE;
    }
    if (info->fMask & SIF_POS) {
        SetPos(info->nPos, redraw);
        any = TRUE;
    }
    if (info->fMask & SIF_TRACKPOS) {
        SetTrackPos(info->nTrackPos, redraw);
        any = TRUE;
    }
    return any;
}

// The mask argument chooses the fields; info->fMask is not looked at, and fields outside the mask
// keep their contents.
BOOL CODScrollBarCtrl::GetScrollInfo(SCROLLINFO* info, UINT mask)
{
    if (info == NULL)
        return FALSE;
    BOOL any = FALSE;
    if (mask & SIF_RANGE) {
        info->nMin = m_model.GetMin();
        info->nMax = m_model.GetMax();
        any = TRUE;
    }
    if (mask & SIF_PAGE) {
        info->nPage = (UINT)m_model.GetPage();
        any = TRUE;
    }
    if (mask & SIF_POS) {
        info->nPos = m_model.GetPos();
        any = TRUE;
    }
    if (mask & SIF_TRACKPOS) {
        info->nTrackPos = m_model.GetTrackPos();
        any = TRUE;
    }
    return any;
}

void CODScrollBarCtrl::SetRange(int min, int max, BOOL redraw)
{
    m_paintAtTrack = FALSE;
    // When the model turns the range down, the bar is hidden and disabled whatever redraw says.
    if (!m_model.SetRange(min, max)) {
        ShowWindow(SW_HIDE);
        if (m_hWnd != NULL)
            ::EnableWindow(m_hWnd, FALSE);
        Repaint();
        return;
    }
    // Only a call with redraw brings a hidden bar back. It also enables the window, so it undoes
    // an earlier EnableBar(FALSE).
    if (redraw && m_hWnd != NULL) {
        ShowWindow(SW_SHOW);
        ::EnableWindow(m_hWnd, TRUE);
    }
    if (redraw)
        Repaint();
}

void CODScrollBarCtrl::SetPage(int page, BOOL redraw)
{
    m_paintAtTrack = FALSE;
    m_model.SetPage(page);
    if (redraw)
        Repaint();
}

int CODScrollBarCtrl::SetPos(int pos, BOOL redraw)
{
    // From here on the thumb is drawn at the position again, unless a drag is running, when Paint
    // keeps using the track position.
    m_paintAtTrack = FALSE;
    int old = m_model.SetPos(pos);
    if (redraw)
        Repaint();
    return old;
}

int CODScrollBarCtrl::SetTrackPos(int pos, BOOL redraw)
{
    int old = m_model.SetTrackPos(pos);
    if (redraw) {
        // The thumb is now drawn at the track position although the position itself is unchanged.
        // This lasts until a range, page or position is set or the mouse button is released.
        m_paintAtTrack = TRUE;
        Repaint();
    }
    return old;
}

// ---- look -------------------------------------------------------------------------------------

void CODScrollBarCtrl::SetBkColor(COLORREF color)
{
    m_bkColor = color;
    Repaint();
}

void CODScrollBarCtrl::SetThumbColor(COLORREF color)
{
    m_thumbColor = color;
    Repaint();
}

// Nothing is invalidated here, so the new settings show at the next repaint.
void CODScrollBarCtrl::SetHotTrack(COLORREF hot, int unused, BOOL enable)
{
    m_hotThumbColor = hot;
    m_hotUnused = unused;
    m_hotTrack = enable;
}

void CODScrollBarCtrl::EnableBar(BOOL enable)
{
    if (m_hWnd == NULL)
        return;
    ::EnableWindow(m_hWnd, enable);
    Repaint();
}

BOOL CODScrollBarCtrl::ShowWindow(int show)
{
    // The wish is recorded even without a window. SW_HIDE is 0, so every other command counts as
    // shown.
    m_shown = show != 0;
    return m_hWnd != NULL ? ::ShowWindow(m_hWnd, show) : FALSE;
}

// With deleteSource the bitmap is deleted on each path, failures included, so the caller must not
// use it afterwards. A NULL bitmap drops the current skin and returns FALSE.
BOOL CODScrollBarCtrl::SetSkinImage(BOOL deleteSource, HBITMAP bitmap)
{
    if (m_skin == NULL) {
        if (deleteSource && bitmap != NULL)
            ::DeleteObject(bitmap);
        return FALSE;
    }
    m_skin->Free();
    BOOL ok = bitmap != NULL && m_skin->FromHBITMAP(bitmap);
    // A failed load may leave the surface half filled; freeing it makes sure the old or a partial
    // skin is not drawn.
    if (!ok)
        m_skin->Free();
    if (deleteSource && bitmap != NULL)
        ::DeleteObject(bitmap);
    Repaint();
    return ok;
}

// Maps the skin picture into cells, the first index being 1 for vertical and 0 for horizontal.
// With all four sizes 11, the vertical columns start at x 0 (first arrow), 11 (second arrow), 22
// (thumb) and 33 (page), the horizontal ones at 44, 55, 66 and 77, and the size boxes stand at 88.
// The rows at y 0, 11 and 22 are the normal, hot and pressed looks that DrawSkinned selects.
void CODScrollBarCtrl::SetSkinMargins(int w, int h, int v, int l)
{
    m_skinW = w;
    m_skinH = h;
    m_skinV = v;
    m_skinL = l;
    // The halves round up, so 11 gives 6; they are the lengths of the thumb's end pieces on
    // screen.
    m_halfW = (w + 1) / 2;
    m_halfH = (h + 1) / 2;
    m_halfV = (v + 1) / 2;
    m_halfL = (l + 1) / 2;
    for (int row = 0; row < 3; row++) {
        // Vertical cells: rows of L at x = 0.
        Cell* c = m_cells[1][row];
        int y = row * l;
        // The part numbers index the cells directly. Slots 6 and 7 are extra and hold the middle
        // and end of the thumb.
        c[SBPART_FIRSTARROW] = {0, y, v, l};
        c[SBPART_SECONDARROW] = {v, y, v, l};
        // The page cell is one pixel long in the scroll direction and is stretched over the whole
        // page area.
        c[SBPART_PAGEBEFORE] = {3 * v, y, v, 1};
        c[SBPART_PAGEAFTER] = {3 * v, y, v, 1};
        // The negative size makes DrawSkinned skip this cell.
        c[SBPART_NONE] = {-1, -1, -1, -1};
        c[SBPART_THUMB] = {2 * v, y, v, l / 2};           // thumb start
        c[6] = {2 * v, y + l / 2, v, 1};                   // thumb middle
        c[7] = {2 * v, y + l / 2, v, l / 2};               // thumb end
        // Horizontal cells: rows of H from x = 4V.
        c = m_cells[0][row];
        y = row * h;
        int x = 4 * v;
        c[SBPART_FIRSTARROW] = {x, y, w, h};
        c[SBPART_SECONDARROW] = {x + w, y, w, h};
        c[SBPART_PAGEBEFORE] = {x + 3 * w, y, 1, h};
        c[SBPART_PAGEAFTER] = {x + 3 * w, y, 1, h};
        c[SBPART_NONE] = {-1, -1, -1, -1};
        c[SBPART_THUMB] = {x + 2 * w, y, w / 2, h};
        c[6] = {x + 2 * w + w / 2, y, 1, h};
        c[7] = {x + 2 * w + w / 2, y, w / 2, h};
    }
    m_sizeBox[0] = {4 * v + 4 * w, 0, v, h};
    m_sizeBox[1] = {4 * v + 4 * w, h, v, h};
}

// ---- geometry ---------------------------------------------------------------------------------

void CODScrollBarCtrl::GetGeometry(ScrollBarGeometry* out, bool atTrack) const
{
    // Without a window the layout is computed from an empty client rectangle.
    RECT client = {0, 0, 0, 0};
    if (m_hWnd != NULL)
        ::GetClientRect(m_hWnd, &client);
    m_model.Layout(client, IsVertical(), atTrack, out);
}

int CODScrollBarCtrl::HitTest(int x, int y) const
{
    ScrollBarGeometry g;
    // During a drag the thumb is drawn at the track position, so hits are tested against that
    // layout.
    GetGeometry(&g, m_thumbDragged != FALSE);
    return m_model.HitTest(g, IsVertical(), x, y);
}

// ---- mouse ------------------------------------------------------------------------------------

void CODScrollBarCtrl::Report(UINT code)
{
    HWND parent = m_hWnd != NULL ? ::GetParent(m_hWnd) : NULL;
    if (parent == NULL)
        return;
    // Only 16 bits of the position fit into the message: 70000 arrives as 4464. A parent with
    // larger ranges has to ask GetScrollInfo. The last argument is 0, as for a window's standard
    // scroll bar.
    int pos = code == SB_THUMBTRACK ? m_model.GetTrackPos() : m_model.GetPos();
    ::SendMessage(parent, IsVertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, (WORD)pos), 0);
}

// One step of an arrow or page press, made at once by OnLButtonDown with the click point and then
// by the repeat timer with NULL, which stands for the current cursor position.
void CODScrollBarCtrl::Step(const POINT* at)
{
    if (m_pressedPart < 0 || m_thumbDragged)
        return;
    POINT p;
    if (at != NULL) {
        p = *at;
    } else {
        ::GetCursorPos(&p);
        ::ScreenToClient(m_hWnd, &p);
    }
    // A page press pauses when the thumb arrives under the cursor, because the hit is then the
    // thumb and no longer the page area.
    const bool still = HitTest(p.x, p.y) == m_pressedPart;
    // Hit codes of a vertical bar are 30 higher, so 32 and a horizontal 2 both become 2, the page
    // before the thumb.
    const int base = IsVertical() ? 30 : 0;
    const int which = m_pressedPart - base;
    if (which == 0)
        m_firstPressed = still;
    else if (which == 1)
        m_secondPressed = still;
    else
        m_cursorInside = still;
    Repaint();
    // Off the part, only the pressed look goes. The timer keeps running, so stepping resumes when
    // the cursor returns.
    if (!still)
        return;
    ::UpdateWindow(m_hWnd);
    // The order must match the part numbers 0 to 3. The left and right codes of a horizontal bar
    // have the same values as these.
    static const UINT codes[4] = {SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN};
    if (which >= 0 && which <= 3)
        Report(codes[which]);
}

void CODScrollBarCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_hWnd == NULL || !::IsWindowEnabled(m_hWnd))
        return;
    Default();
    ::SetFocus(m_hWnd);
    const int hit = HitTest(point.x, point.y);
    // The thumb has one hit code for both orientations, so no 30 is taken off it.
    const int which = hit == SBHT_THUMB ? SBHT_THUMB : hit - (IsVertical() ? 30 : 0);
    if (hit == SBHT_NOWHERE)
        return;
    if (which == 0)
        m_firstPressed = TRUE;
    else if (which == 1)
        m_secondPressed = TRUE;
    else if (which == 2 || which == 3)
        m_pagePressed = TRUE;
    else if (which == SBHT_THUMB)
        m_thumbDragged = TRUE;
    else
        return;
    m_buttonDown = TRUE;
    // This must be set before Step is called below, since Step returns at once while no part is
    // pressed.
    m_pressedPart = hit;
    ::SetCapture(m_hWnd);
    if (which == SBHT_THUMB) {
        ScrollBarGeometry g;
        // The thumb is measured at the position, not at the track position, which may still be
        // left over from an earlier drag.
        GetGeometry(&g, false);
        int along = IsVertical() ? point.y : point.x;
        // This is how far into the thumb it was grabbed: a click at y 46 on a thumb starting at 40
        // gives 6. DragPos receives it with each move, so the thumb need not jump to the cursor.
        m_dragOffset = (SHORT)(along - (IsVertical() ? g.thumb.top : g.thumb.left));
        m_dragCursor = point;
        // Paint uses the track position as soon as m_thumbDragged is set, so it must start out
        // equal to the position.
        m_model.SetTrackPos(m_model.GetPos());
    } else {
        ::SetTimer(m_hWnd, SBTIMER_DELAY, 430, NULL);
        // The first step follows the click directly; the next ones come after the 430 ms delay and
        // then every 50 ms.
        POINT at = {point.x, point.y};
        Step(&at);
    }
    m_cursorInside = TRUE;
    Repaint();
}

void CODScrollBarCtrl::OnLButtonUp(UINT flags, CPoint point)
{
    // A release without a press that began on this bar is ignored.
    if (!m_buttonDown)
        return;
    m_pressedPart = -1;
    // The press state is cleared before the capture is released, because ReleaseCapture sends
    // WM_CAPTURECHANGED straight away.
    m_buttonDown = FALSE;
    ::KillTimer(m_hWnd, SBTIMER_DELAY);
    ::KillTimer(m_hWnd, SBTIMER_REPEAT);
    m_firstPressed = m_secondPressed = m_thumbDragged = FALSE;
    m_pagePressed = FALSE;
    // The thumb returns to the model's position, so a parent that wants the dragged place kept
    // must have set it in answer to SB_THUMBTRACK. Nothing is reported on release.
    m_paintAtTrack = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    Repaint();
}

void CODScrollBarCtrl::OnMouseMove(UINT flags, CPoint point)
{
    if (m_hWnd == NULL)
        return;
    if (m_buttonDown) {
        if (m_thumbDragged) {
            m_dragCursor = point;
            ScrollBarGeometry g;
            GetGeometry(&g, true);
            SCROLLINFO info;
            memset(&info, 0, sizeof info);
            info.cbSize = sizeof info;
            info.fMask = SIF_TRACKPOS;
            info.nTrackPos = m_model.DragPos(g, IsVertical() ? point.y : point.x, m_dragOffset);
            // With redraw TRUE this goes through SetTrackPos, so only the track position moves. It
            // has to come before Report, which reads the new value from the model.
            SetScrollInfo(&info, TRUE);
            Report(SB_THUMBTRACK);
        } else if (m_pagePressed) {
            RECT client;
            ::GetClientRect(m_hWnd, &client);
            // Any point in the client area brings the page highlight back here; the next timer
            // step narrows the test to the pressed part.
            BOOL inside = ::PtInRect(&client, point);
            if (inside != m_cursorInside) {
                m_cursorInside = inside;
                Repaint();
            }
        }
        // Hover is not followed while a button press is in progress.
        return;
    }
    const int hit = HitTest(point.x, point.y);
    if (!m_hoverTracking) {
        // A leave request works once, so it is made on entry and again after OnMouseLeave has
        // cleared m_hoverTracking. If it fails, the flag stays FALSE and the next move tries
        // again.
        TRACKMOUSEEVENT tme = {sizeof tme, TME_LEAVE, m_hWnd, 0};
        m_hoverTracking = ::TrackMouseEvent(&tme);
        m_lastHot = hit;
        Repaint();
    } else if (hit != m_lastHot) {
        m_lastHot = hit;
        Repaint();
    }
}

void CODScrollBarCtrl::OnMouseLeave()
{
    TRACKMOUSEEVENT tme = {sizeof tme, TME_LEAVE | TME_CANCEL, m_hWnd, 0};
    ::TrackMouseEvent(&tme);
    m_hoverTracking = FALSE;
    m_lastHot = -1;
    Repaint();
}

void CODScrollBarCtrl::OnTimer(UINT id)
{
    // The long first delay fires once and hands over to the fast repeat.
    if (id == SBTIMER_DELAY) {
        ::KillTimer(m_hWnd, SBTIMER_DELAY);
        ::SetTimer(m_hWnd, SBTIMER_REPEAT, 50, NULL);
    } else if (id == SBTIMER_REPEAT) {
        Step(NULL);
    } else {
        CWnd::OnTimer(id);
    }
}

BOOL CODScrollBarCtrl::OnSetCursor(CWnd* wnd, UINT hit, UINT message)
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    // TRUE ends the processing of the message, so the arrow set here stays.
    return TRUE;
}

BOOL CODScrollBarCtrl::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    // Each wheel message asks for one page whatever the size of delta; a delta of 0 reports
    // nothing.
    if (delta > 0)
        Report(SB_PAGEUP);
    else if (delta < 0)
        Report(SB_PAGEDOWN);
    return (BOOL)Default();
}

void CODScrollBarCtrl::OnKillFocus(CWnd* newWnd)
{
    CWnd::OnKillFocus(newWnd);
    Repaint();
    // The parent is told through WM_COMMAND with the control id and SBN_KILLFOCUS, in the form of
    // a control notification.
    HWND parent = ::GetParent(m_hWnd);
    if (parent != NULL)
        ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(m_hWnd), SBN_KILLFOCUS), (LPARAM)m_hWnd);
}

UINT CODScrollBarCtrl::OnGetDlgCode()
{
    // Wanting the arrow keys keeps a dialog from using them to move the focus. A bar with
    // WS_TABSTOP asks for Tab as well.
    return (GetStyle() & WS_TABSTOP) ? DLGC_WANTARROWS | DLGC_WANTTAB : DLGC_WANTARROWS;
}

// Home and End move the position here and then report it. Other keys get only the default
// handling.
void CODScrollBarCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    Default();
    int old = m_model.GetPos();
    if (key == VK_HOME)
        m_model.SetPos(m_model.GetMin());
    else if (key == VK_END)
        m_model.SetPos(m_model.GetHighest());
    else
        return;
    // Home at the minimum or End at the highest position changes nothing, so the parent is not
    // told.
    if (m_model.GetPos() == old)
        return;
    Repaint();
    Report(key == VK_HOME ? SB_TOP : SB_BOTTOM);
}

void CODScrollBarCtrl::OnCaptureChanged(CWnd* wnd)
{
    Default();
    Repaint();
}

// ---- painting ---------------------------------------------------------------------------------

void CODScrollBarCtrl::OnPaint()
{
    // BeginPaint and EndPaint validate the update region even when nothing is drawn; otherwise
    // WM_PAINT would keep coming.
    PAINTSTRUCT ps;
    ::BeginPaint(m_hWnd, &ps);
    ::EndPaint(m_hWnd, &ps);
    if (!::IsWindowVisible(m_hWnd) || !m_redraw)
        return;
    // This DC is not clipped to the update region, so Paint can renew the whole client area.
    HDC dc = ::GetDC(m_hWnd);
    CDC cdc;
    cdc.Attach(dc);
    Paint(&cdc);
    // The CDC must let go of the handle, or its destructor would delete a DC that has to be
    // released instead.
    cdc.Detach();
    ::ReleaseDC(m_hWnd, dc);
}

LRESULT CODScrollBarCtrl::OnPrintClient(WPARAM wParam, LPARAM)
{
    CDC cdc;
    cdc.Attach((HDC)wParam);
    Paint(&cdc);
    // The DC belongs to the sender of the message, so it is detached and not deleted.
    cdc.Detach();
    return 0;
}

int CODScrollBarCtrl::PartState(int part, const ScrollBarGeometry& g) const
{
    int state = ::IsWindowEnabled(m_hWnd) ? 0 : SBSTATE_DISABLED;
    const int base = IsVertical() ? 30 : 0;
    switch (part) {
    case SBPART_FIRSTARROW:
    case SBPART_SECONDARROW: {
        // For an arrow, pressed wins over hot, so the two states are not combined.
        BOOL pressed = part == SBPART_FIRSTARROW ? m_firstPressed : m_secondPressed;
        if (pressed)
            state |= SBSTATE_PRESSED;
        else if (m_hotTrack && m_lastHot == base + part)
            state |= SBSTATE_HOT;
        break;
    }
    case SBPART_THUMB:
        // Without hot tracking the thumb shows neither hot nor pressed, not even during a drag.
        if (!m_hotTrack)
            break;
        if (m_thumbDragged) {
            // Pressed; hot only while the cursor is over the thumb's place at the position,
            // wherever the dragged thumb stands.
            state |= SBSTATE_PRESSED;
            ScrollBarGeometry atPos;
            GetGeometry(&atPos, false);
            if (::PtInRect(&atPos.thumb, m_dragCursor))
                state |= SBSTATE_HOT;
        } else if (m_lastHot == SBHT_THUMB) {
            state |= SBSTATE_HOT;
        }
        break;
    default:
        break;
    }
    return state;
}

// Draws all parts into a memory bitmap of the client size and copies it over in one go, so the
// half-finished stages are not seen. Both OnPaint and OnPrintClient end here.
void CODScrollBarCtrl::Paint(CDC* target)
{
    if (m_hWnd == NULL || target == NULL)
        return;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    if (Empty(client))
        return;
    HDC memory = ::CreateCompatibleDC(target->m_hDC);
    HBITMAP bitmap = ::CreateCompatibleBitmap(target->m_hDC, client.right, client.bottom);
    // Either handle can fail on its own, so the one that was created is freed.
    if (memory == NULL || bitmap == NULL) {
        if (memory != NULL)
            ::DeleteDC(memory);
        if (bitmap != NULL)
            ::DeleteObject(bitmap);
        return;
    }
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    CDC dc;
    dc.Attach(memory);
    ScrollBarGeometry g;
    GetGeometry(&g, m_paintAtTrack || m_thumbDragged);
    const int disabled = ::IsWindowEnabled(m_hWnd) ? 0 : SBSTATE_DISABLED;

    ScrollBarDrawPart part;
    part.dc = &dc;
    part.rect = client;
    part.part = SBPART_BACKGROUND;
    part.state = disabled;
    // The background comes first because the others are drawn over it; the classic page highlight
    // even works by inverting it.
    DrawPart(&part);
    const int base = IsVertical() ? 30 : 0;
    // The highlight needs the cursor inside as well as the press. A vertical press of 33 gives
    // part 3, the page after the thumb.
    if (m_pagePressed && m_cursorInside && (m_pressedPart == base + 2 || m_pressedPart == base + 3)) {
        part.part = m_pressedPart - base;
        part.rect = part.part == SBPART_PAGEBEFORE ? g.pageBefore : g.pageAfter;
        part.state = SBSTATE_PRESSED | disabled;
        DrawPart(&part);
    }
    for (int p : {SBPART_FIRSTARROW, SBPART_SECONDARROW}) {
        part.part = p;
        part.rect = p == SBPART_FIRSTARROW ? g.firstArrow : g.secondArrow;
        part.state = PartState(p, g);
        DrawPart(&part);
    }
    part.part = SBPART_THUMB;
    part.rect = g.thumb;
    part.state = PartState(SBPART_THUMB, g);
    if (!Empty(g.thumb))
        DrawPart(&part);
    // The CDC is detached first, as the memory DC is deleted by hand below. The old bitmap is
    // selected back before that, because a bitmap still selected into a DC cannot be deleted.
    dc.Detach();
    ::BitBlt(target->m_hDC, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
}

void CODScrollBarCtrl::DrawPart(ScrollBarDrawPart* part)
{
    // SBPART_NONE is turned away here, so neither look has to handle it.
    if (part == NULL || part->dc == NULL || part->part == SBPART_NONE)
        return;
    if (m_skin != NULL && m_skin->HasPixels())
        DrawSkinned(part);
    else
        DrawClassic(part);
}

void CODScrollBarCtrl::DrawClassic(ScrollBarDrawPart* part)
{
    HDC dc = part->dc->m_hDC;
    RECT r = part->rect;
    const bool vertical = IsVertical();
    switch (part->part) {
    case SBPART_BACKGROUND:
        if (part->state & SBSTATE_DISABLED) {
            Fill(dc, r, m_bkColor);
        } else {
            // 8 x 8 checkerboard of grey (top-left) and the background colour.
            HDC patternDC = ::CreateCompatibleDC(dc);
            // The bitmap is made from dc and not from patternDC: a new memory DC holds a
            // monochrome bitmap, and the pattern would lose its colours.
            HBITMAP pattern = ::CreateCompatibleBitmap(dc, 8, 8);
            HGDIOBJ old = ::SelectObject(patternDC, pattern);
            for (int y = 0; y < 8; y++)
                for (int x = 0; x < 8; x++)
                    ::SetPixel(patternDC, x, y, ((x + y) & 1) ? m_bkColor : RGB(0x7F, 0x7F, 0x7F));
            ::SelectObject(patternDC, old);
            ::DeleteDC(patternDC);
            HBRUSH brush = ::CreatePatternBrush(pattern);
            // Fixing the brush origin at 0,0 puts the grey pixel in the top-left corner; the
            // previous origin is put back afterwards.
            POINT origin;
            ::SetBrushOrgEx(dc, 0, 0, &origin);
            ::FillRect(dc, &r, brush);
            ::SetBrushOrgEx(dc, origin.x, origin.y, NULL);
            ::DeleteObject(brush);
            ::DeleteObject(pattern);
        }
        break;
    case SBPART_PAGEBEFORE:
    case SBPART_PAGEAFTER:
        // Inverting a second time would restore the background, so this must run once per painted
        // background.
        if (!Empty(r))
            ::InvertRect(dc, &r);
        break;
    case SBPART_FIRSTARROW:
    case SBPART_SECONDARROW: {
        UINT state = part->part == SBPART_FIRSTARROW ? (vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT)
                                                     : (vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT);
        if (part->state & SBSTATE_DISABLED)
            state |= DFCS_INACTIVE;
        if (part->state & SBSTATE_PRESSED)
            state |= DFCS_PUSHED;
        if (!Empty(r))
            ::DrawFrameControl(dc, &r, DFC_SCROLL, state);
        break;
    }
    case SBPART_THUMB: {
        if (Empty(r))
            break;
        COLORREF fill = (part->state & SBSTATE_HOT) ? m_hotThumbColor : m_thumbColor;
        Fill(dc, r, fill);
        // The light side has the fill colour, so only the black bottom and right edges of the
        // outer frame stand out; the inner frame adds the raised look.
        Frame3D(dc, r, fill, RGB(0, 0, 0));
        RECT inner = r;
        ::InflateRect(&inner, -1, -1);
        Frame3D(dc, inner, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
        // The grip: four 3-D lines two pixels thick around the centre.
        const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT), dark = ::GetSysColor(COLOR_BTNSHADOW);
        // With the centre at 50 the lines start at 44, 47, 50 and 53, leaving one pixel free
        // between them.
        for (int offset : {-6, -3, 0, 3}) {
            RECT a, b;
            if (vertical) {
                int c = (r.top + r.bottom) / 2 + offset;
                a = {r.left + 2, c, r.right - 2, c + 1};
                b = {r.left + 2, c + 1, r.right - 2, c + 2};
            } else {
                int c = (r.left + r.right) / 2 + offset;
                a = {c, r.top + 2, c + 1, r.bottom - 2};
                b = {c + 1, r.top + 2, c + 2, r.bottom - 2};
            }
            // In a vertical thumb from 0 to 10 the centre is 5: the line at -1 is left out, and
            // those at 2, 5 and 8 are drawn.
            if (!Empty(a) && a.top >= r.top && (vertical ? b.bottom <= r.bottom : b.right <= r.right)) {
                Fill(dc, a, light);
                Fill(dc, b, dark);
            }
        }
        break;
    }
    case SBPART_SIZEBOX:
    case SBPART_SIZEBOXLEFT:
        ::DrawFrameControl(dc, &r, DFC_SCROLL,
                           part->part == SBPART_SIZEBOX ? DFCS_SCROLLSIZEGRIP : DFCS_SCROLLSIZEGRIPRIGHT);
        break;
    default:
        break;
    }
}

void CODScrollBarCtrl::DrawSkinned(ScrollBarDrawPart* part)
{
    // The bitmap is fetched for each part drawn and deleted at the end of the method. Without one
    // the part falls back to the classic look.
    HBITMAP skin = m_skin->ToHBITMAP();
    if (skin == NULL) {
        DrawClassic(part);
        return;
    }
    HDC dc = part->dc->m_hDC;
    HDC skinDC = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(skinDC, skin);
    // Pressed wins over hot. There is no row for disabled, so a disabled part uses the normal one.
    const int row = (part->state & SBSTATE_PRESSED) ? 2 : (part->state & SBSTATE_HOT) ? 1 : 0;
    const bool vertical = IsVertical();
    const Cell* cells = m_cells[vertical ? 1 : 0][row];
    const RECT r = part->rect;
    auto stretch = [&](const RECT& to, const Cell& c) {
        // Empty targets and cells without a positive size are skipped, which spares the callers
        // below their own checks.
        if (!Empty(to) && c.w > 0 && c.h > 0)
            ::StretchBlt(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, skinDC, c.x, c.y, c.w, c.h,
                         SRCCOPY);
    };
    switch (part->part) {
    case SBPART_FIRSTARROW:
    case SBPART_SECONDARROW:
    case SBPART_PAGEBEFORE:
    case SBPART_PAGEAFTER:
        stretch(r, cells[part->part]);
        break;
    case SBPART_BACKGROUND: {
        ScrollBarGeometry g;
        // The same choice of position as in Paint is needed here, so that the page areas meet the
        // thumb. Only these two areas are filled; the arrows and the thumb are drawn later as
        // parts of their own.
        GetGeometry(&g, m_paintAtTrack || m_thumbDragged);
        stretch(g.pageBefore, cells[SBPART_PAGEBEFORE]);
        stretch(g.pageAfter, cells[SBPART_PAGEAFTER]);
        break;
    }
    case SBPART_THUMB: {
        // The thumb is two fixed ends and a stretched middle. For a vertical thumb from 0 to 40
        // with size 11, half is 6: the start covers 0 to 6, the middle 6 to 35 and the end 34 to
        // 40.
        const int half = vertical ? m_halfL : m_halfW;
        const int size = vertical ? m_skinL : m_skinW;
        RECT a = r, b = r, c = r;
        if (vertical) {
            a.bottom = r.top + half;
            b.top = a.bottom;
            // A thumb no longer than size gives an empty middle, which stretch skips.
            b.bottom = b.top + (r.bottom - r.top - size);
            c.top = r.bottom - half;
        } else {
            a.right = r.left + half;
            b.left = a.right;
            b.right = b.left + (r.right - r.left - size);
            c.left = r.right - half;
        }
        stretch(a, cells[SBPART_THUMB]);
        stretch(b, cells[6]);
        // The end is drawn last, so it covers the pixel it shares with the middle when size is
        // odd.
        stretch(c, cells[7]);
        break;
    }
    case SBPART_SIZEBOX:
    case SBPART_SIZEBOXLEFT:
        // The two size box part numbers must be consecutive, as the difference is the index into
        // m_sizeBox.
        stretch(r, m_sizeBox[part->part - SBPART_SIZEBOX]);
        break;
    default:
        break;
    }
    ::SelectObject(skinDC, old);
    ::DeleteDC(skinDC);
    ::DeleteObject(skin);
}
