// CODTooltip: tools, relayed messages, the show and autopop timers, placement, shaping and
// painting.
#include "ODTooltip.h"

#include <stdlib.h>
#include <string.h>

#include "ODTheme.h"
#include "ODToolTipDefaults.h"

// Shows a tip window for tools registered on the owner and its child windows. Messages passed to
// RelayEvent find the tool under the pointer and start the show timer; OnTimer checks that the
// pointer has rested, ShowAt measures, places and shapes the window, and OnPaint draws it.
// m_pendingTool is the tool waiting to be painted, m_shownTool the one painted last, and m_current
// a working copy of its settings that a notification may change. A tool's own setting counts when
// its mask bit is set; otherwise FillCurrent supplies the tooltip's.
static const char kTipClass[] = "CODTooltip";

// Starting values of colour entries 0 to 15, as COLORREFs with blue in the high byte: 0xFF0000 is
// blue.
static const COLORREF kBaseColors[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                         0x008080, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF,
                                         0xFF00FF, 0x00FFFF, 0xC0C0C0, 0xFFFFFF};

// Maps entries 16 to 24 onto the class defaults, so entry 17 is the background begin. The callers
// keep index in that range; a larger ODTIP_COLORS needs a longer table here.
static COLORREF ClassColor(int index)
{
    const ODToolTipDefaults& d = g_odToolTipDefaults;
    const COLORREF c[9] = {d.ColorFg,   d.ColorBkBegin, d.ColorBkMid,  d.ColorBkEnd, d.ColorLink,
                           d.ColorVisited, d.ColorHover, d.ColorShadow, d.ColorBorder};
    return c[index - 16];
}

static int RandInt(void*)
{
    return rand();
}

BEGIN_MESSAGE_MAP(CODTooltip, CWnd)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_KILLFOCUS()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CODTooltip::CODTooltip()
    : m_notify(NULL), m_owner(NULL), m_dirInForce(3), m_pendingTool(-1), m_shownTool(-1), m_styles(ODTIP_DEFAULT_STYLES),
      m_direction(3), m_effect(0), m_granularity(2), m_behaviour(0), m_autopopDelay(5000), m_initialDelay(500),
      m_imageList(NULL), m_imageWidth(0), m_imageHeight(0), m_active(TRUE)
{
    // The window class is registered once, by the first tooltip built. GetClassInfo is asked first
    // because registering a name that already exists fails.
    static bool registered = false;
    if (!registered) {
        WNDCLASS wc;
        memset(&wc, 0, sizeof wc);
        // Lets the system save the screen under the tip and restore it on hiding, sparing the
        // windows below a repaint.
        wc.style = CS_SAVEBITS;
        wc.lpfnWndProc = ::DefWindowProc;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
        wc.lpszClassName = kTipClass;
        WNDCLASS existing;
        if (!::GetClassInfo(wc.hInstance, kTipClass, &existing) && !AfxRegisterClass(&wc))
            AfxThrowResourceException();
        registered = true;
    }
    m_lastPoint.x = m_lastPoint.y = -1;
    memset(&m_font, 0, sizeof m_font);
    // FALSE leaves the theme colours unmarked, so they follow later theme changes.
    ResetColors(FALSE);
    SetDefaultSizes(TRUE);
    m_iconSize.cx = m_iconSize.cy = 0;
    m_textSize.cx = m_textSize.cy = 0;
    memset(&m_current.rect, 0, sizeof m_current.rect);
    m_current.hWnd = NULL;
    m_current.id = 0;
    m_current.icon = NULL;
    m_current.bitmap = NULL;
    m_current.mask = 0;
    m_current.styles = m_styles;
    m_current.direction = m_direction;
    m_current.effect = 0;
    m_current.behaviour = 0;
    m_current.granularity = 2;
    m_current.bkBegin = m_current.bkMid = m_current.bkEnd = m_colors[17];
}

// The window is destroyed here, while the object is still a CODTooltip, so that OnDestroy can
// still be reached.
CODTooltip::~CODTooltip()
{
    if (m_hWnd) {
        ::KillTimer(m_hWnd, ODTIP_TIMER_SHOW);
        ::KillTimer(m_hWnd, ODTIP_TIMER_AUTOPOP);
    }
    RemoveAllTools();
    m_images.clear();
    m_rgn.DeleteObject();
    m_shadowRgn.DeleteObject();
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow();
}

// Makes a hidden window of zero size; ShowAt gives it size and place. Behaviour, font and sizes
// are set here, so a caller's own values belong after Create.
BOOL CODTooltip::Create(CWnd* owner, BOOL balloon)
{
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kTipClass, NULL, WS_POPUP, 0, 0, 0, 0, owner->GetSafeHwnd(),
                  NULL, NULL))
        return FALSE;
    m_owner = owner;
    m_behaviour = ODTIP_BEH_REDELAY;
    SetDefaultFont();
    SetDefaultSizes(balloon);
    ODSetWindowProps(m_hWnd, "ODToolTip", ODPROP_TOOLTIP);
    return TRUE;
}

// Tools

void CODTooltip::FreeTool(CODToolInfo* tool, HICON keepIcon, HBITMAP keepBitmap)
{
    // keepIcon and keepBitmap are handles about to be stored again; destroying them would leave
    // the new entry with dead handles.
    if (tool->icon && tool->icon != keepIcon)
        DestroyIcon(tool->icon);
    if (tool->bitmap && tool->bitmap != keepBitmap)
        DeleteObject(tool->bitmap);
    tool->icon = NULL;
    tool->bitmap = NULL;
}

BOOL CODTooltip::AddTool(CWnd* window, const char* text, const RECT* rect, UINT id)
{
    return AddTool(window, text, NULL, NULL, rect, id);
}

// The tooltip takes over icon and bitmap when this returns TRUE; after FALSE they are still the
// caller's. mask starts at 0, so the values copied here give way to the tooltip's settings at the
// time of showing.
BOOL CODTooltip::AddTool(CWnd* window, const char* text, HICON icon, HBITMAP bitmap, const RECT* rect, UINT id)
{
    if (window == NULL || window->GetSafeHwnd() == NULL)
        return FALSE;
    CODToolInfo t;
    t.hWnd = window->GetSafeHwnd();
    t.id = id;
    if (rect)
        t.rect = *rect;
    else
        SetRectEmpty(&t.rect);
    t.icon = icon;
    t.bitmap = bitmap;
    t.text = text ? text : "";
    t.mask = 0;
    t.styles = m_styles;
    t.direction = m_direction;
    t.effect = m_effect;
    t.behaviour = m_behaviour;
    t.granularity = m_granularity;
    t.bkBegin = m_colors[17];
    t.bkMid = m_colors[18];
    t.bkEnd = m_colors[19];
    // Adding a window again replaces its entry, whatever the id or rectangle, and keeps its index.
    for (size_t i = 0; i < m_tools.size(); i++) {
        if (m_tools[i].hWnd == t.hWnd) {
            FreeTool(&m_tools[i], icon, bitmap);
            m_tools[i] = t;
            return TRUE;
        }
    }
    m_tools.push_back(t);
    return TRUE;
}

// Changes the first tool with this id; the window plays no part. A tip already started has its own
// copy in m_current and keeps the old text until the next start.
void CODTooltip::UpdateTipText(const char* text, CWnd*, UINT id)
{
    for (size_t i = 0; i < m_tools.size(); i++) {
        if (m_tools[i].id == id) {
            m_tools[i].text = text ? text : "";
            return;
        }
    }
}

// The copy shares its icon and bitmap with the stored tool, which still owns them.
BOOL CODTooltip::GetTool(int tool, CODToolInfo* out) const
{
    if (!ValidTool(tool) || out == NULL)
        return FALSE;
    *out = m_tools[tool];
    return TRUE;
}

// Takes over the handles in the new record. Those equal to the stored ones survive, so a tool can
// be read with GetTool, edited and put back.
void CODTooltip::SetTool(int tool, const CODToolInfo* in)
{
    if (!ValidTool(tool) || in == NULL)
        return;
    FreeTool(&m_tools[tool], in->icon, in->bitmap);
    m_tools[tool] = *in;
}

void CODTooltip::RemoveAllTools()
{
    for (size_t i = 0; i < m_tools.size(); i++)
        FreeTool(&m_tools[i]);
    m_tools.clear();
    m_pendingTool = m_shownTool = -1;
    // m_current copies these handles from a tool without owning them, so they go when the tools
    // do.
    m_current.icon = NULL;
    m_current.bitmap = NULL;
}

// Creates the tip on first use and returns at once when the window exists, so it can be called
// before each relay.
BOOL CODTooltip::CreateForTool(CWnd* tool, const char* text)
{
    if (m_hWnd)
        return TRUE;
    if (tool == NULL || tool->GetSafeHwnd() == NULL || text == NULL || text[0] == 0)
        return FALSE;
    RemoveAllTools();
    if (!Create(tool, FALSE))
        return FALSE;
    AddTool(tool, text);
    Activate(TRUE);
    return TRUE;
}

void CODTooltip::RelayForTool(CWnd* tool, const char* text, MSG* msg)
{
    if (m_hWnd == NULL)
        return;
    // Refreshes the tool with id 0 before the relay, so a tip started by this message has the new
    // text.
    UpdateTipText(text, tool, 0);
    RelayEvent(msg);
}

void CODTooltip::AddTipImage(const char* name, UINT id, int kind, COLORREF mask)
{
    CODTipImage img;
    img.name = name ? name : "";
    img.id = id;
    img.kind = kind;
    img.mask = mask;
    m_images.push_back(img);
}

void CODTooltip::SetImageList(HIMAGELIST list)
{
    m_imageList = list;
    m_imageWidth = m_imageHeight = 0;
    if (list)
        ImageList_GetIconSize(list, &m_imageWidth, &m_imageHeight);
}

// pt is in the owner's client coordinates. Gives the first tool whose window is under the point
// and whose rectangle holds it, or -1.
int CODTooltip::FindToolAtPoint(POINT pt)
{
    if (m_owner == NULL || m_owner->GetSafeHwnd() == NULL)
        return -1;
    HWND owner = m_owner->GetSafeHwnd();
    POINT screen = pt;
    ::ClientToScreen(owner, &screen);
    HWND under = ::WindowFromPoint(screen);
    // WindowFromPoint passes over disabled windows and can report the owner instead, so the child
    // is looked up again. ODTIP_STYLE_DISABLEDTOOLS lets that lookup find disabled children.
    if (under == owner) {
        HWND child = ::ChildWindowFromPointEx(owner, pt, (m_styles & ODTIP_STYLE_DISABLEDTOOLS) ? CWP_ALL : CWP_SKIPDISABLED);
        if (child)
            under = child;
    }
    for (size_t i = 0; i < m_tools.size(); i++) {
        const CODToolInfo& t = m_tools[i];
        if (t.hWnd != under)
            continue;
        POINT local = screen;
        ::ScreenToClient(t.hWnd, &local);
        // An empty rectangle stands for the whole window.
        if (IsRectEmpty(&t.rect) || PtInRect(&t.rect, local))
            return (int)i;
    }
    return -1;
}

// Behaviour

void CODTooltip::SetDelayTime(int which, int ms)
{
    // An autopop delay of 0 makes OnTimer start no autopop timer.
    if (which == ODTIP_DELAY_AUTOPOP)
        m_autopopDelay = ms;
    else if (which == ODTIP_DELAY_INITIAL)
        m_initialDelay = ms;
}

int CODTooltip::GetDelayTime(int which) const
{
    return which == ODTIP_DELAY_AUTOPOP ? m_autopopDelay : which == ODTIP_DELAY_INITIAL ? m_initialDelay : 0;
}

void CODTooltip::SetNotify(BOOL on)
{
    // Needs the owner, so a call before Create leaves notification off.
    m_notify = on && m_owner ? m_owner->GetSafeHwnd() : NULL;
}

BOOL CODTooltip::PointerOverTip() const
{
    if (m_hWnd == NULL || !::IsWindowVisible(m_hWnd))
        return FALSE;
    POINT cur;
    GetCursorPos(&cur);
    RECT r;
    ::GetWindowRect(m_hWnd, &r);
    // Tests the window's full rectangle, including parts outside its rounded or anchored region.
    return PtInRect(&r, cur);
}

// Stops both timers as well, so a pending show is cancelled. m_pendingTool and m_shownTool are
// left as they are.
void CODTooltip::Hide()
{
    if (m_hWnd == NULL)
        return;
    ::KillTimer(m_hWnd, ODTIP_TIMER_SHOW);
    ::KillTimer(m_hWnd, ODTIP_TIMER_AUTOPOP);
    ::ShowWindow(m_hWnd, SW_HIDE);
}

// Hide comes before SetTimer because it kills the show timer. Without a delay the timer handler is
// called directly and makes the same checks.
void CODTooltip::StartShow(int tool, BOOL delay)
{
    m_shownTool = -1;
    Hide();
    m_current = m_tools[tool];
    m_pendingTool = tool;
    if (delay)
        ::SetTimer(m_hWnd, ODTIP_TIMER_SHOW, m_initialDelay, NULL);
    else
        OnTimer(ODTIP_TIMER_SHOW);
}

void CODTooltip::RelayEvent(MSG* msg)
{
    if (msg == NULL || m_hWnd == NULL)
        return;
    switch (msg->message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Hide();
        return;
    case WM_MOUSEMOVE:
        break;
    default:
        return;
    }
    // The casts keep the sign: a captured mouse one pixel left of the window reports 0xFFFF, which
    // has to become -1 and not 65535.
    POINT screen = {(short)LOWORD(msg->lParam), (short)HIWORD(msg->lParam)};
    ::ClientToScreen(msg->hwnd, &screen);
    // Windows can send WM_MOUSEMOVE with no movement, for instance when a window appears under the
    // pointer. Taken as a move, it could hide or restart a tip that has just come up.
    if (screen.x == m_lastPoint.x && screen.y == m_lastPoint.y)
        return;
    // GetActiveWindow is null when no window of this thread is active. The point is not stored
    // then, so the same spot still counts later.
    if (!(m_styles & ODTIP_STYLE_SHOWINACTIVE) && ::GetActiveWindow() == NULL)
        return;
    m_lastPoint = screen;
    if (m_owner == NULL)
        return;
    POINT client = screen;
    ::ScreenToClient(m_owner->GetSafeHwnd(), &client);
    int tool = FindToolAtPoint(client);
    BOOL visible = ::IsWindowVisible(m_hWnd);
    if (tool < 0) {
        // Over the tip itself the lookup finds the tip's window and so no tool; this behaviour bit
        // keeps the tip up there.
        if (visible && PointerOverTip() && (m_current.behaviour & ODTIP_BEH_KEEPOVER))
            return;
        Hide();
        m_pendingTool = m_shownTool = -1;
        return;
    }
    // During the delay m_shownTool is -1, so each new point restarts the timer and the tip waits
    // for the pointer to rest. While a tip is visible, moving to another tool skips the delay.
    if (tool != m_shownTool) {
        StartShow(tool, !visible);
        return;
    }
    if (visible && (m_current.behaviour & ODTIP_BEH_KEEPOVER))
        return;
    // The pointer moved within the tool shown last: wait for a new rest, or stay hidden until the
    // pointer leaves the tool.
    if (m_current.behaviour & ODTIP_BEH_REDELAY)
        StartShow(tool, TRUE);
    else
        Hide();
}

BOOL CODTooltip::PreTranslateMessage(MSG* msg)
{
    // Clicks and keys in the tip itself hide it.
    if (msg && msg->hwnd == m_hWnd)
        RelayEvent(msg);
    return CWnd::PreTranslateMessage(msg);
}

void CODTooltip::OnTimer(UINT id)
{
    if (id == ODTIP_TIMER_SHOW) {
        // Also kills the repeating show timer, so it fires once per start.
        Hide();
        if (m_owner == NULL || !ValidTool(m_pendingTool))
            return;
        POINT cur;
        GetCursorPos(&cur);
        POINT client = cur;
        ::ScreenToClient(m_owner->GetSafeHwnd(), &client);
        // The pointer must still be at the last relayed point and over the pending tool; otherwise
        // nothing is shown until a further move starts it again.
        if (FindToolAtPoint(client) != m_pendingTool || cur.x != m_lastPoint.x || cur.y != m_lastPoint.y)
            return;
        // Read from the tool, because FillCurrent has not yet resolved m_current.direction.
        int direction = (m_tools[m_pendingTool].mask & ODTOOL_DIRECTION) ? m_tools[m_pendingTool].direction : m_direction;
        // Directions 2 and 3 start 20 pixels lower: a cursor at y 300 gives a tip point at 320.
        if (direction >= 2)
            cur.y += 20;
        ShowAt(cur);
        if (m_autopopDelay != 0 && !(m_current.behaviour & ODTIP_BEH_NOAUTOPOP))
            ::SetTimer(m_hWnd, ODTIP_TIMER_AUTOPOP, m_autopopDelay, NULL);
    } else if (id == ODTIP_TIMER_AUTOPOP) {
        // With ODTIP_BEH_AUTOPOPOVER a tip under the pointer stays; the timer keeps running and
        // tests again after the next interval.
        if (!(::IsWindowVisible(m_hWnd) && PointerOverTip() && (m_current.behaviour & ODTIP_BEH_AUTOPOPOVER)))
            Hide();
    }
    CWnd::OnTimer(id);
}

// A set mask bit keeps the tool's value, a clear one takes the tooltip's present value. Effect and
// granularity share a bit, as do the three colours.
void CODTooltip::FillCurrent()
{
    DWORD mask = m_current.mask;
    if (!(mask & ODTOOL_STYLES))
        m_current.styles = m_styles;
    if (!(mask & ODTOOL_EFFECT)) {
        m_current.effect = m_effect;
        m_current.granularity = m_granularity;
    }
    if (!(mask & ODTOOL_COLORS)) {
        m_current.bkBegin = m_colors[17];
        m_current.bkMid = m_colors[18];
        m_current.bkEnd = m_colors[19];
    }
    if (!(mask & ODTOOL_DIRECTION))
        m_current.direction = m_direction;
    if (!(mask & ODTOOL_BEHAVIOUR))
        m_current.behaviour = m_behaviour;
}

void CODTooltip::ShowAt(POINT pt)
{
    if (!m_active || m_hWnd == NULL)
        return;
    FillCurrent();
    if (m_notify && ::IsWindow(m_notify)) {
        NM_ODTOOLTIP nm;
        // The receiver works on a copy with the rectangle in the owner's coordinates. Its changes
        // reach m_current for this show but not m_tools, and it can move the tip through nm.pt.
        CODToolInfo copy = m_current;
        if (copy.hWnd && m_owner) {
            ::MapWindowPoints(copy.hWnd, m_owner->GetSafeHwnd(), (POINT*)&copy.rect, 2);
        }
        UINT ctrlId = (UINT)::GetDlgCtrlID(m_hWnd);
        nm.hdr.hwndFrom = m_hWnd;
        nm.hdr.idFrom = ctrlId;
        nm.hdr.code = ODTIPN_SHOW;
        nm.pt = &pt;
        nm.ti = &copy;
        ::SendMessage(m_notify, WM_NOTIFY, ctrlId, (LPARAM)&nm);
        // m_current keeps the rectangle relative to the tool's window.
        RECT keep = m_current.rect;
        m_current = copy;
        m_current.rect = keep;
    }
    // Tested after the notification, so the receiver can supply the text, or prevent the tip by
    // clearing text and icon.
    if (m_current.icon == NULL && m_current.text.IsEmpty())
        return;

    RECT wr;
    ::GetWindowRect(m_hWnd, &wr);
    RECT area = {0, 0, wr.right - wr.left, wr.bottom - wr.top};
    HDC screen = ::GetDC(NULL);
    // A memory context keeps the measuring off the screen. Detach has to come before DeleteDC, or
    // the CDC destructor would delete the context a second time.
    HDC mem = CreateCompatibleDC(screen);
    CDC dc;
    dc.Attach(mem);
    DrawMarkupText(&m_textSize, &dc, area, m_current.text, TRUE);
    dc.Detach();
    DeleteDC(mem);

    m_iconSize.cx = m_iconSize.cy = 0;
    ICONINFO ii;
    if (m_current.icon && GetIconInfo(m_current.icon, &ii)) {
        // An icon's hot spot is its centre, so twice the hot spot is the size: 16 gives 32. The
        // two bitmaps from GetIconInfo have to be deleted here.
        m_iconSize.cx = 2 * (LONG)ii.xHotspot;
        m_iconSize.cy = 2 * (LONG)ii.yHotspot;
        if (ii.hbmMask)
            DeleteObject(ii.hbmMask);
        if (ii.hbmColor)
            DeleteObject(ii.hbmColor);
    }
    SIZE window = ODTipWindowSize(m_textSize, m_iconSize, m_sizes, m_current.styles);
    // Effects 7 to 15 are rendered at window size; for others the buffer is reset so no earlier
    // picture remains.
    if (m_current.effect >= 7 && m_current.effect <= 15)
        ODRenderTipEffect(&m_effectBuffer, window.cx, window.cy, m_current.effect, (BYTE)m_current.granularity, 5,
                          m_current.bkBegin, m_current.bkBegin, m_current.bkMid, m_current.bkEnd, RandInt, NULL);
    else
        m_effectBuffer.Reset();

    RECT placed;
    int screenW = GetDeviceCaps(screen, HORZRES), screenH = GetDeviceCaps(screen, VERTRES);
    ::ReleaseDC(NULL, screen);
    m_dirInForce = ODTipPlace(pt, window, m_current.direction, m_current.styles, m_sizes, screenW, screenH, &placed);
    POINT clientPt = {pt.x - placed.left, pt.y - placed.top};
    // Shaped before it is shown, so the tip does not appear in its previous outline.
    Shape(window, clientPt);
    ::SetWindowPos(m_hWnd, NULL, placed.left, placed.top, window.cx + 2, window.cy + 2,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOCOPYBITS);
    ::InvalidateRect(m_hWnd, NULL, FALSE);
}

void CODTooltip::Shape(SIZE window, POINT clientPt)
{
    RECT body;
    POINT anchor[3];
    ODTipShape(window, m_dirInForce, m_current.styles, m_sizes, clientPt, &body, anchor);
    HRGN rgn;
    // A region's right and bottom edges are exclusive, hence the + 1: a body from 0 to 99 needs
    // 100.
    if (m_current.styles & ODTIP_STYLE_ROUNDED)
        rgn = CreateRoundRectRgn(body.left, body.top, body.right + 1, body.bottom + 1, m_sizes[ODTIP_SIZE_ROUNDX],
                                 m_sizes[ODTIP_SIZE_ROUNDY]);
    else
        rgn = CreateRectRgn(body.left, body.top, body.right + 1, body.bottom + 1);
    if (m_current.styles & ODTIP_STYLE_ANCHOR) {
        HRGN tri = CreatePolygonRgn(anchor, 3, ALTERNATE);
        CombineRgn(rgn, rgn, tri, RGN_OR);
        DeleteObject(tri);
    }
    // The old regions go first, since Attach expects an empty object. m_rgn then owns rgn.
    m_rgn.DeleteObject();
    m_shadowRgn.DeleteObject();
    m_rgn.Attach(rgn);
    // CombineRgn writes into an existing region, so an empty one is made first. The copy is needed
    // because SetWindowRgn takes its region over while m_rgn keeps the original.
    HRGN windowRgn = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(windowRgn, rgn, NULL, RGN_COPY);
    if (m_current.styles & ODTIP_STYLE_SHADOW) {
        HRGN shadow = CreateRectRgn(0, 0, 0, 0);
        CombineRgn(shadow, rgn, NULL, RGN_COPY);
        OffsetRgn(shadow, m_sizes[ODTIP_SIZE_SHADOWX], m_sizes[ODTIP_SIZE_SHADOWY]);
        m_shadowRgn.Attach(shadow);
        CombineRgn(windowRgn, windowRgn, shadow, RGN_OR);
    }
    ::SetWindowRgn(m_hWnd, windowRgn, FALSE);  // the system owns windowRgn now
}

void CODTooltip::OnPaint()
{
    PAINTSTRUCT ps;
    HDC hdc = ::BeginPaint(m_hWnd, &ps);
    // The first paint after a show turns the pending tool into the shown one, which RelayEvent
    // relies on. BeginPaint and EndPaint run in either case, or WM_PAINT would keep coming.
    if (ValidTool(m_pendingTool)) {
        m_shownTool = m_pendingTool;
        m_pendingTool = -1;
        if (::IsWindowVisible(m_hWnd)) {
            RECT rc;
            ::GetClientRect(m_hWnd, &rc);
            // rc becomes inclusive for DrawContent, while w and h stay the full client size.
            rc.right -= 1;
            rc.bottom -= 1;
            int w = rc.right + 1, h = rc.bottom + 1;
            HDC mem = CreateCompatibleDC(hdc);
            HBITMAP bmp = CreateCompatibleBitmap(hdc, w, h);
            HGDIOBJ old = SelectObject(mem, bmp);
            // The background is never erased: start from the window's present pixels.
            BitBlt(mem, 0, 0, w, h, hdc, 0, 0, SRCCOPY);
            CDC dc;
            dc.Attach(mem);
            DrawContent(&dc, rc);
            dc.Detach();
            BitBlt(hdc, 0, 0, w, h, mem, 0, 0, SRCCOPY);
            SelectObject(mem, old);
            DeleteObject(bmp);
            DeleteDC(mem);
        }
    }
    ::EndPaint(m_hWnd, &ps);
}

BOOL CODTooltip::OnEraseBkgnd(CDC*)
{
    // Erasing would flash the background before OnPaint copies the finished picture.
    return FALSE;
}

void CODTooltip::OnDestroy()
{
    ::KillTimer(m_hWnd, ODTIP_TIMER_SHOW);
    ::KillTimer(m_hWnd, ODTIP_TIMER_AUTOPOP);
    CWnd::OnDestroy();
}

void CODTooltip::OnKillFocus(CWnd* newWnd)
{
    CWnd::OnKillFocus(newWnd);
    Hide();
}

LRESULT CODTooltip::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Entries marked as set keep their value; the rest take the reloaded class defaults. The loop
    // starts at 16 because the base colours do not come from the theme.
    if (message == ODChangeThemeMsg()) {
        for (int i = 16; i < ODTIP_COLORS; i++)
            if (!m_colorSet[i])
                m_colors[i] = ClassColor(i);
        if (m_hWnd)
            ::InvalidateRect(m_hWnd, NULL, FALSE);
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

// Look

void CODTooltip::SetColor(int index, COLORREF color)
{
    if (index < 0 || index >= ODTIP_COLORS)
        return;
    m_colors[index] = color;
    m_colorSet[index] = TRUE;
}

COLORREF CODTooltip::GetColor(int index) const
{
    return index >= 0 && index < ODTIP_COLORS ? m_colors[index] : 0;
}

// TRUE holds the class colours at their present values through later theme changes; FALSE lets
// them follow.
void CODTooltip::ResetColors(BOOL set)
{
    for (int i = 0; i < 16; i++) {
        m_colors[i] = kBaseColors[i];
        m_colorSet[i] = FALSE;
    }
    for (int i = 16; i < ODTIP_COLORS; i++) {
        m_colors[i] = ClassColor(i);
        m_colorSet[i] = set;
    }
}

void CODTooltip::SetSize(int index, int value)
{
    if (index >= 0 && index < ODTIP_SIZES)
        m_sizes[index] = value;
}

int CODTooltip::GetSize(int index) const
{
    return index >= 0 && index < ODTIP_SIZES ? m_sizes[index] : 0;
}

void CODTooltip::SetDefaultSizes(BOOL balloon)
{
    memcpy(m_sizes, balloon ? g_odTipBalloonSizes : g_odTipPlainSizes, sizeof m_sizes);
}

// Removal comes before adding, so a bit in both ends up set. A tool with no styles of its own
// starts from the tooltip's and no longer follows them afterwards.
void CODTooltip::ModifyStyles(DWORD add, DWORD remove, int tool)
{
    if (ValidTool(tool)) {
        CODToolInfo& t = m_tools[tool];
        DWORD start = (t.mask & ODTOOL_STYLES) ? t.styles : m_styles;
        t.styles = (start & ~remove) | add;
        t.mask |= ODTOOL_STYLES;
    } else {
        m_styles = (m_styles & ~remove) | add;
    }
}

void CODTooltip::SetStyles(DWORD styles, int tool)
{
    // Removing every bit first leaves exactly the given styles.
    ModifyStyles(styles, 0xFFFFFFFF, tool);
}

void CODTooltip::SetDefaultStyles(int tool)
{
    SetStyles(ODTIP_DEFAULT_STYLES, tool);
}

DWORD CODTooltip::GetStyles(int tool) const
{
    if (ValidTool(tool) && (m_tools[tool].mask & ODTOOL_STYLES))
        return m_tools[tool].styles;
    return m_styles;
}

void CODTooltip::SetEffect(int effect, int granularity, int tool)
{
    // A valid tool gets its own effect; another index changes the tooltip's default.
    if (ValidTool(tool)) {
        m_tools[tool].effect = effect;
        m_tools[tool].granularity = granularity;
        m_tools[tool].mask |= ODTOOL_EFFECT;
    } else {
        m_effect = effect;
        m_granularity = granularity;
    }
}

void CODTooltip::SetDirection(int direction, int tool)
{
    if (direction < 0 || direction > 3)
        return;
    if (ValidTool(tool)) {
        m_tools[tool].direction = direction;
        m_tools[tool].mask |= ODTOOL_DIRECTION;
    } else {
        m_direction = direction;
    }
}

int CODTooltip::GetDirection(int tool) const
{
    if (ValidTool(tool) && (m_tools[tool].mask & ODTOOL_DIRECTION))
        return m_tools[tool].direction;
    return m_direction;
}

void CODTooltip::SetBehaviour(DWORD behaviour, int tool)
{
    if (ValidTool(tool)) {
        m_tools[tool].behaviour = behaviour;
        m_tools[tool].mask |= ODTOOL_BEHAVIOUR;
    } else {
        m_behaviour = behaviour;
    }
}

void CODTooltip::SetFont(const LOGFONT* font)
{
    if (font)
        m_font = *font;
}

void CODTooltip::SetDefaultFont()
{
    NONCLIENTMETRICS ncm;
    memset(&ncm, 0, sizeof ncm);
    // SystemParametersInfo checks cbSize, so it is set before the call. If the call fails, m_font
    // keeps its earlier value.
    ncm.cbSize = sizeof ncm;
    if (SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0))
        m_font = ncm.lfStatusFont;
}
