// CODStatic: set-up, theme, painting through a buffer, hover and the link click.
#include "ODStatic.h"
#include "ODDlgFont.h"

#include <string.h>

#include "ODTheme.h"
#include "VnLinkOpener.h"

// Draws a static control in three layers, background, markup text and frame, put together in one
// buffer. Creation and subclassing both lead to Setup, which copies in the theme's values, hands
// the window's text to the mover m_txt and sets up the tooltip. Mouse moves tell the mover where
// the pointer is; the link cursor, the tooltip and the click then ask it for the text under the
// pointer. A theme message runs ApplyTheme again, which changes just the values the program has
// not set.
IMPLEMENT_DYNAMIC(CODStatic, CStatic)

BEGIN_MESSAGE_MAP(CODStatic, CStatic)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_TIMER()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_SETCURSOR()
    ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

namespace {

}  // namespace

// There is no window yet, so this only copies values and clears their set flags. The frame widths
// and the image wait for ApplyTheme in Setup.
CODStatic::CODStatic() : m_linkCursor(NULL), m_hovering(FALSE), m_wasScrolling(FALSE)
{
    const ODStaticDefaults& d = g_odStaticDefaults;
    m_borderColor.Init(d.BorderColor);
    m_borderWidth.Init(d.BorderWidth);
    m_bkStart.Init(d.BkStartColor);
    m_bkEnd.Init(d.BkEndColor);
    m_bkMode.Init(d.BkMode);
    m_stopOnHover.Init(d.TxtMovStopOnFocus);
    m_bkImg.Init(d.BkImg);
    m_focusCursor.Init(d.FocusCursor);
    SetColors(m_bkStart.value, m_bkEnd.value);
}

CODStatic::~CODStatic()
{
    if (m_linkCursor)
        DestroyCursor(m_linkCursor);
}

// MFC calls PreSubclassWindow from its creation hook, before the window has stored its text, so
// Setup runs twice on this path. The second run reads the real text, so each step in Setup must
// stand being repeated.
BOOL CODStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CStatic::Create(text, style, rect, parent, id))
        return FALSE;
    Setup();
    return TRUE;
}

void CODStatic::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    Setup();
}

// SS_NOTIFY is needed for the mouse: without it a static control lets mouse hits fall through to
// the parent and sends no STN_CLICKED, so neither hover nor links would work.
void CODStatic::Setup()
{
    ApplyTheme();
    ::SetWindowLongA(m_hWnd, GWL_STYLE, ::GetWindowLongA(m_hWnd, GWL_STYLE) | SS_NOTIFY);
    ODSetWindowProps(m_hWnd, "ODStatic", ODPROP_STATIC);
    m_txt.SetOwner(this, ODSTATIC_TIMER_TEXT, TRUE);
    m_image.SetOwner(this, ODSTATIC_TIMER_IMAGE, TRUE);
    TakeFont();
    // The length leaves out the terminator, hence n + 1 below. It may also exceed the real length,
    // which ReleaseBuffer finds again from the zero.
    int n = ::GetWindowTextLengthA(m_hWnd);
    CString text;
    if (n > 0) {
        ::GetWindowTextA(m_hWnd, text.GetBuffer(n + 1), n + 1);
        text.ReleaseBuffer();
    }
    m_txt.SetText(text);
    m_tooltip.CreateForTool(this, m_tipText);
}

void CODStatic::SetTipText(const char* text)
{
    m_tipText = text ? text : "";
    // While the mouse is inside, m_lastTip belongs to OnMouseMove, which chooses again between the
    // cell's tip and this text at the next move.
    if (!m_hovering)
        m_lastTip = m_tipText;
    m_tooltip.CreateForTool(this, m_tipText);
}

BOOL CODStatic::PreTranslateMessage(MSG* msg)
{
    m_tooltip.RelayForTool(this, m_lastTip, msg);
    return CStatic::PreTranslateMessage(msg);
}

void CODStatic::TakeFont()
{
    LOGFONT lf;
    if (ODFindDialogFont(m_hWnd, &lf))
        m_txt.SetLogFont(&lf);
}

void CODStatic::ApplyTheme()
{
    const ODStaticDefaults& d = g_odStaticDefaults;
    m_txt.ApplyDefaults();
    m_borderColor.Apply(d.BorderColor);
    m_borderWidth.Apply(d.BorderWidth);
    m_bkStart.Apply(d.BkStartColor);
    m_bkEnd.Apply(d.BkEndColor);
    m_bkMode.Apply(d.BkMode);
    m_stopOnHover.Apply(d.TxtMovStopOnFocus);
    m_bkImg.Apply(d.BkImg);
    m_focusCursor.Apply(d.FocusCursor);
    CODBorder::SetColor(m_borderColor.value, 0);
    int w = m_borderWidth.value;
    RECT widths = {w, w, w, w};
    SetWidths(NULL, &widths);
    SetColors(m_bkStart.value, m_bkEnd.value);
    LoadBkImage();
    // Drops the saved parent pixels, so the next DrawSnapshot captures them afresh.
    m_bk.Reset();
    // In mode 2 the parent must repaint the area below as well. With 1-pixel borders, a 100 x 40
    // client whose corner is at (20, 30) in the parent gives origin (21, 31) and area 21, 31, 119,
    // 69.
    if (m_bkMode.value == 2 && m_hWnd != NULL) {
        RECT inner;
        InnerRect(&inner);
        POINT origin;
        if (ParentOrigin(inner, &origin)) {
            RECT area = {origin.x, origin.y, origin.x + inner.right - inner.left, origin.y + inner.bottom - inner.top};
            ::InvalidateRect(::GetParent(m_hWnd), &area, TRUE);
        }
    }
}

LRESULT CODStatic::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A failed message registration yields 0, which is also WM_NULL; the second test keeps a
    // WM_NULL from applying the theme. The theme is not read here, only the class record, so the
    // reload must have run before.
    if (message == ODChangeThemeMsg() && message != 0) {
        ApplyTheme();
        Invalidate();
    }
    return CStatic::DefWindowProc(message, wParam, lParam);
}

// ---- text ----

void CODStatic::SetText(const char* markup)
{
    m_txt.SetText(markup ? markup : "");
    if (m_hWnd)
        Invalidate();
}

void CODStatic::SetTextFont(LOGFONT* font)
{
    m_txt.SetLogFont(font);
    if (m_hWnd)
        Invalidate();
}

void CODStatic::SetMoverText(const char* text)
{
    m_txt.SetPlainText(text ? text : "");
    if (m_hWnd)
        Invalidate();
}

// Feeds the mover, then lets the base class store the same text, so reading the window text
// returns the markup.
LRESULT CODStatic::OnSetText(WPARAM, LPARAM text)
{
    m_txt.SetText(text ? (const char*)text : "");
    return Default();
}

int CODStatic::SetBkMode(int mode)
{
    int old = m_bkMode.value;
    // Set marks the mode as the program's even when the value is unchanged, so later themes leave
    // it alone.
    m_bkMode.Set(mode);
    LoadBkImage();
    if (old != mode && m_hWnd)
        Invalidate();
    return old;
}

void CODStatic::SetBkImage(const char* description)
{
    // The description is kept in any mode; outside mode 1 it waits until the mode becomes 1.
    m_bkImg.Set(description ? description : "");
    if (m_bkMode.value == 1) {
        LoadBkImage();
        if (m_hWnd)
            Invalidate();
    }
}

// The background image is the description's picture in mode 1, tiled, and none otherwise; a
// description that loads nothing (empty among them) leaves no earlier picture behind.
void CODStatic::LoadBkImage()
{
    m_image.Unload();
    if (m_bkMode.value != 1)
        return;
    ODLoadImageByName(m_bkImg.value, &m_image);
    m_image.SetDrawMode(CODImage::DRAW_TILED);
}

// ---- geometry ----

void CODStatic::InnerRect(RECT* out) const
{
    ::GetClientRect(m_hWnd, out);
    RECT w;
    GetWidths(&w);
    out->left += w.left;
    out->top += w.top;
    out->right -= w.right;
    out->bottom -= w.bottom;
}

// Where inner (client coordinates) lies in the parent's client area.
BOOL CODStatic::ParentOrigin(const RECT& inner, POINT* out) const
{
    HWND parent = ::GetParent(m_hWnd);
    if (parent == NULL)
        return FALSE;
    POINT p = {inner.left, inner.top};
    ::MapWindowPoints(m_hWnd, parent, &p, 1);
    *out = p;
    return TRUE;
}

// Lets a caller supply the parent's picture, in the parent's client coordinates, in place of the
// parent window's DC that DrawSnapshot would read.
void CODStatic::CaptureBackground(CDC* parentImage)
{
    RECT inner;
    InnerRect(&inner);
    POINT origin;
    if (parentImage == NULL || !ParentOrigin(inner, &origin))
        return;
    m_bk.Capture(parentImage, &inner, &origin);
}

// Resizes to the image in mode 1, or to the text when byText is set; otherwise content stays 0 and
// the window keeps its size. Content of 80 x 16 with 1-pixel borders gives 82 x 18. out receives
// the resulting window size, or 0 x 0 without a window.
void CODStatic::AutoSize(SIZE* out, BOOL byText)
{
    SIZE content = {0, 0};
    if (m_bkMode.value == 1 && !byText)
        content = m_image.GetFrameSize();
    else if (byText && m_hWnd) {
        CClientDC dc(this);
        content = m_txt.GetContentSize(&dc);
    }
    RECT w;
    GetWidths(&w);
    if (content.cx != 0 && content.cy != 0 && m_hWnd)
        ::SetWindowPos(m_hWnd, NULL, 0, 0, content.cx + w.left + w.right, content.cy + w.top + w.bottom,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (out) {
        RECT r = {0, 0, 0, 0};
        if (m_hWnd)
            ::GetWindowRect(m_hWnd, &r);
        out->cx = r.right - r.left;
        out->cy = r.bottom - r.top;
    }
}

// ---- painting ----

void CODStatic::OnPaint()
{
    CPaintDC dc(this);
    Paint(&dc);
}

LRESULT CODStatic::OnPrintClient(WPARAM dc, LPARAM)
{
    CDC* target = CDC::FromHandle((HDC)dc);
    Paint(target);
    return 0;
}

// Claims the erase as done: Paint covers the whole client area, and a separate erase would
// flicker.
BOOL CODStatic::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// The order matters: the text goes over the background, and the frame comes last over the full
// client area, while the other two get the inner rectangle.
void CODStatic::Paint(CDC* target)
{
    RECT client, inner;
    GetClientRect(&client);
    InnerRect(&inner);
    CODBufferDC dc(target, &client);
    DrawBackground(&dc, &inner);
    DrawText(&dc, &inner);
    DrawBorder(&dc, &client);
}

void CODStatic::DrawSnapshot(CDC* dc, const RECT* rect)
{
    if (!m_bk.IsCaptured()) {
        HWND parent = ::GetParent(m_hWnd);
        POINT origin;
        HDC pdc = parent ? ::GetDC(parent) : NULL;
        if (pdc && ParentOrigin(*rect, &origin)) {
            // The DC came from GetDC and must go back through ReleaseDC. Without the Detach below,
            // the CDC destructor would delete it first.
            CDC parentDC;
            parentDC.Attach(pdc);
            m_bk.Capture(&parentDC, rect, &origin);
            parentDC.Detach();
        }
        if (pdc)
            ::ReleaseDC(parent, pdc);
    }
    m_bk.Draw(dc, dc, rect, NULL);
}

void CODStatic::DrawBackground(CDC* dc, RECT* rect)
{
    if (m_bkMode.value == 2) {
        DrawSnapshot(dc, rect);
    } else if (m_bkMode.value == 1 && !m_image.IsEmpty()) {
        // The parent's pixels go under the image, so they show wherever it leaves gaps. In mode 1
        // with no image loaded, the gradient is drawn instead.
        DrawSnapshot(dc, rect);
        m_image.Draw(dc, rect, 0);
    } else {
        Fill(dc, *rect, 0, -1, 0);
    }
    // An icon held by the static replaces whatever background was just drawn with the parent's
    // pixels.
    HICON icon = (HICON)::SendMessageA(m_hWnd, STM_GETICON, 0, 0);
    if (icon) {
        DrawSnapshot(dc, rect);
        ::DrawIcon(dc->GetSafeHdc(), rect->left, rect->top, icon);
    }
}

void CODStatic::DrawText(CDC* dc, RECT* rect)
{
    m_txt.Draw(dc, rect);
}

void CODStatic::DrawBorder(CDC* dc, RECT* rect)
{
    CODBorder::Draw(dc, rect, 0);
}

void CODStatic::OnTimer(UINT id)
{
    if (id == ODSTATIC_TIMER_TEXT)
        m_txt.Tick();
    else if (id == ODSTATIC_TIMER_IMAGE)
        m_image.Tick();
    Default();
}

// ---- mouse ----

void CODStatic::OnMouseMove(UINT flags, CPoint pt)
{
    // The first move after entry only records whether the text was running and asks for
    // WM_MOUSELEAVE. Windows grants that request for one leave, so it is repeated on each entry.
    // Cells are looked up from the second move on.
    if (!m_hovering) {
        m_hovering = TRUE;
        m_wasScrolling = m_txt.IsRunning();
        if (m_stopOnHover.value && m_wasScrolling)
            m_txt.Run(FALSE);
        TRACKMOUSEEVENT t = {sizeof(t), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&t);
    } else {
        m_txt.SetMousePos(TRUE, pt);
        CString link, tip;
        // Kind 1 asks for the cell's link, kind 2 for its tooltip text.
        if (m_txt.GetHoverText(&link, 1) && !link.IsEmpty()) {
            if (m_linkCursor == NULL && m_focusCursor.value != 0)
                m_linkCursor = ODLoadCursor((UINT)m_focusCursor.value);
            if (m_linkCursor)
                ::SetCursor(m_linkCursor);
        }
        if (m_txt.GetHoverText(&tip, 2) && !tip.IsEmpty())
            m_lastTip = tip;
        else
            m_lastTip = m_tipText;
        m_tooltip.CreateForTool(this, m_lastTip);
    }
    Default();
}

void CODStatic::OnMouseLeave()
{
    m_hovering = FALSE;
    POINT none = {-1, -1};
    m_txt.SetMousePos(FALSE, none);
    // Restarts only a text that was running on entry; one the program had stopped stays stopped.
    if (m_stopOnHover.value && m_wasScrolling)
        m_txt.Run(TRUE);
    Default();
}

// TRUE ends the handling here; the default would put the class cursor back on each move and undo
// the link cursor set in OnMouseMove.
BOOL CODStatic::OnSetCursor(CWnd*, UINT, UINT)
{
    return TRUE;
}

// Takes the link from the hover position last given to the mover, not from the click itself. The
// cell is marked visited only after the link opened.
void CODStatic::OnClicked()
{
    CString link;
    if (!m_txt.GetHoverText(&link, 1) || link.IsEmpty())
        return;
    // Only web addresses are opened; anything else is refused without running.
    if (!VnOpenLink(link)) {
        MessageBeep(MB_OK);
        CString message;
        message.Format("Unable to execute file %s\n", (LPCTSTR)link);
        AfxMessageBox(message, MB_OK);
        return;
    }
    m_txt.MarkHoverVisited();
    Invalidate();
}

// The tooltip's owner is the static's top-level window, which outlives the static.
void CODStatic::OnDestroy()
{
    if (m_tooltip.m_hWnd)
        m_tooltip.DestroyWindow();
    m_txt.Run(FALSE);
    // Cleared after destruction so that the destructor does not destroy the cursor a second time.
    if (m_linkCursor) {
        DestroyCursor(m_linkCursor);
        m_linkCursor = NULL;
    }
    CStatic::OnDestroy();
}
