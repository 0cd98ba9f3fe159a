// CODProgress: positions, growing mode, theme, painting, pictures and hover.
#include "ODProgress.h"

#include <string.h>

#include "ODPaintBuffered.h"

// Runs a progress bar window from position change to pixels. SetPos, OffsetPos and StepIt lead to
// Move, directly or through Grow in growing mode, and Move stores the position, notifies and
// invalidates. WM_PAINT then draws everything again from m_range, m_style and the theme
// properties: border, background, bar, text. m_style mirrors the window style and selects
// orientation and mode throughout, so style changes have to go through this class's ModifyStyle. A
// theme message reloads the global defaults first and then copies them into the control.
IMPLEMENT_DYNCREATE(CODProgress, CWnd)

BEGIN_MESSAGE_MAP(CODProgress, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_TIMER()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace
{
const char kClass[] = "ODProgress";

// Runs on each Create; AfxRegisterClass returns TRUE when the class is already registered, so
// repeated calls do no harm.
void RegisterClassOnce()
{
    WNDCLASSA wc = {};
    // The bar is scaled to the client size, so a resize has to repaint the whole window, not just
    // the uncovered strip.
    wc.style = CS_HREDRAW | CS_VREDRAW;
    // MFC subclasses the window while it is being created, so messages reach the message map
    // although the class itself names DefWindowProcA.
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ::GetModuleHandleA(NULL);
    wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    wc.lpszClassName = kClass;
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
}

void Fill(HDC dc, const RECT& r, COLORREF color)
{
    HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(dc, &r, brush);
    ::DeleteObject(brush);
}

// Blends each 8-bit channel separately, num/den of the way from a to b, rounding toward a. A
// channel going from 50 to 150 at 1/4 gives 50 + 100 * 1 / 4 = 75. A den of 0 or less yields a.
COLORREF Mix(COLORREF a, COLORREF b, int num, int den)
{
    if (den <= 0)
        return a;
    auto ch = [&](int shift) {
        int x = (a >> shift) & 255, y = (b >> shift) & 255;
        return (COLORREF)((x + (y - x) * num / den) & 255) << shift;
    };
    return ch(0) | ch(8) | ch(16);
}
} // namespace

// m_style is 0 until a window is attached, so a bar without one starts out horizontal and clamped.
CODProgress::CODProgress() : m_style(0), m_hover(FALSE), m_tracking(FALSE), m_clip(NULL)
{
    m_range = {0, 100, 0, 10, 0, 0};
    const ODProgressDefaults& d = g_odProgressDefaults;
    const ODProgressBlockDefaults& b = g_odProgressBlockDefaults;
    m_colorBk.Init(d.BkgndColor);
    m_colorText.Init(d.TextColor);
    m_colorTextOnBar.Init(d.TextOnBarColor);
    m_colorBarStart.Init(d.BarStartColor);
    m_colorBarEnd.Init(d.BarEndColor);
    m_colorBorder.Init(d.BorderColor);
    m_colorBlockEdge.Init(b.BlockEdgeColor);
    m_colorBlockFace.Init(b.BlockFaceColor);
    m_borderWidth.Init(d.BorderWidth);
    m_prgMode.Init(d.PrgMode);
    m_bkMode.Init(d.BkMode);
    m_blockCount.Init(b.BlockCount);
    m_blockSpace.Init(b.BlockSpace);
    m_blockFill.Init(b.BlockFill);
}

// The region passed to SetClipRegion belongs to this object and is freed here.
CODProgress::~CODProgress()
{
    if (m_clip != NULL)
        ::DeleteObject(m_clip);
}

BOOL CODProgress::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    RegisterClassOnce();
    if (!CWnd::Create(kClass, "", style, rect, parent, id))
        return FALSE;
    return TRUE;
}

// MFC calls this for created and for subclassed windows alike, so both get their style copy and
// pictures here. The style must be read first, because LoadPictures picks the horizontal or
// vertical set from it. Any style bits set before the window existed are overwritten.
void CODProgress::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    m_style = (DWORD)::GetWindowLongA(m_hWnd, GWL_STYLE);
    LoadPictures();
}

// Drops the four pictures and loads them again from the current defaults. It runs at attach time
// and after each theme change.
void CODProgress::LoadPictures()
{
    const ODProgressDefaults& d = g_odProgressDefaults;
    const ODProgressBlockDefaults& b = g_odProgressBlockDefaults;
    const BOOL vertical = (m_style & ODPRGS_VERTICAL) != 0;
    struct
    {
        CODImage* image;
        const char* description;
        UINT timer;
    } pictures[] = {
        {&m_background, vertical ? d.VertBkImg : d.BkImg, ODPRG_TIMER_BK},
        {&m_bar, vertical ? d.VertBarImg : d.BarImg, ODPRG_TIMER_BAR},
        {&m_grow, vertical ? d.VertGrowImg : d.GrowImg, ODPRG_TIMER_GROW},
        {&m_block, vertical ? b.VertBlockImg : b.BlockImg, ODPRG_TIMER_BLOCK},
    };
    for (auto& p : pictures) {
        p.image->Unload();
        ODLoadImageByName(p.description, p.image);
        // Only a loaded picture with a window gets an owner; the timer id given here is the one
        // OnTimer maps back to the same picture.
        if (m_hWnd != NULL && !p.image->IsEmpty())
            p.image->SetOwner(this, p.timer, TRUE);
    }
}

// Reads the global defaults as they stand, so they must be reloaded before this call, as
// DefWindowProc does.
void CODProgress::ApplyTheme()
{
    const ODProgressDefaults& d = g_odProgressDefaults;
    const ODProgressBlockDefaults& b = g_odProgressBlockDefaults;
    m_colorBk.Apply(d.BkgndColor);
    m_colorText.Apply(d.TextColor);
    m_colorTextOnBar.Apply(d.TextOnBarColor);
    m_colorBarStart.Apply(d.BarStartColor);
    m_colorBarEnd.Apply(d.BarEndColor);
    m_colorBorder.Apply(d.BorderColor);
    m_colorBlockEdge.Apply(b.BlockEdgeColor);
    m_colorBlockFace.Apply(b.BlockFaceColor);
    m_borderWidth.Apply(d.BorderWidth);
    m_prgMode.Apply(d.PrgMode);
    m_bkMode.Apply(d.BkMode);
    m_blockCount.Apply(b.BlockCount);
    m_blockSpace.Apply(b.BlockSpace);
    m_blockFill.Apply(b.BlockFill);
    LoadPictures();
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

LRESULT CODProgress::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The second test keeps WM_NULL, whose value is 0, from counting as a theme change if the
    // message id is 0.
    if (message == ODChangeThemeMsg() && message != 0) {
        ODProgressLoadDefaults();
        ApplyTheme();
    }
    // The theme message is passed on as well, so default handling still sees it.
    return CWnd::DefWindowProc(message, wParam, lParam);
}

// ---- positions ----

void CODProgress::OnPosChanged(int) {}
BOOL CODProgress::OnPosChanging(int, int) { return TRUE; }

// Common end of every position change; returns the position held before the call, also when
// nothing changed or the change was refused. OnPosChanging runs before the store and OnPosChanged
// after it, so GetPos gives the old value in the first and the new one in the second.
int CODProgress::Move(long long target, BOOL force)
{
    const int old = m_range.pos;
    // A forced target in growing mode was already worked out by ODProgressGrow and is taken as it
    // is; other targets go through ODProgressTarget to fit the range.
    const int next = (m_style & ODPRGS_GROWING) && force ? (int)target : ODProgressTarget(m_range, target);
    if (next != old) {
        // With force the hook is still called but its answer is ignored, because Grow and SetPos
        // have already handed m_range to ODProgressGrow by then.
        if (!OnPosChanging(old, next) && !force)
            return old;
        m_range.pos = next;
        OnPosChanged(next);
        if (m_hWnd != NULL)
            Invalidate(FALSE);
    }
    return old;
}

int CODProgress::Grow(long long delta, BOOL relative)
{
    BOOL wrapped = FALSE;
    int target = ODProgressGrow(&m_range, delta, relative, &wrapped);
    // Toggles the flipped bit at each wrap: if set, it is in the remove mask and the add mask is
    // 0; if clear, the other way round.
    if (wrapped)
        ModifyStyle(m_style & ODPRGS_FLIPPED, ~m_style & ODPRGS_FLIPPED);
    return Move(target, TRUE);
}

int CODProgress::SetPos(int pos)
{
    if (m_style & ODPRGS_GROWING) {
        // The segment's end goes to pos, measured from the minimum.
        const int current = m_range.pos;
        // ODProgressGrow works from the position in m_range, so it is set to the minimum for the
        // call and put back afterwards. Without the restore, Move would compare against the wrong
        // old position and return it.
        m_range.pos = m_range.minimum;
        long long delta = (long long)pos - m_range.minimum;
        BOOL wrapped = FALSE;
        // A pos below the minimum counts as the minimum: with minimum 10, pos 4 gives delta -6,
        // which is passed as 0.
        int target = ODProgressGrow(&m_range, delta < 0 ? 0 : delta, FALSE, &wrapped);
        m_range.pos = current;
        if (wrapped)
            ModifyStyle(m_style & ODPRGS_FLIPPED, ~m_style & ODPRGS_FLIPPED);
        return Move(target, TRUE);
    }
    return Move(pos, FALSE);
}

int CODProgress::Offset(long long delta)
{
    if (m_style & ODPRGS_GROWING)
        return Grow(delta, TRUE);
    // Added in 64 bits, so a large step near the int limits cannot overflow before the target is
    // fitted to the range.
    return Move((long long)m_range.pos + delta, FALSE);
}

int CODProgress::OffsetPos(int delta) { return Offset(delta); }
int CODProgress::StepIt() { return Offset(m_range.step); }

int CODProgress::SetStep(int step)
{
    int old = m_range.step;
    m_range.step = step;
    return old;
}

// Refits the position without calling OnPosChanging or OnPosChanged; in growing mode the position
// stays as it is. The limits are stored unchecked, and BarRect copes with an empty or reversed
// range.
void CODProgress::SetRange(int minimum, int maximum)
{
    m_range.minimum = minimum;
    m_range.maximum = maximum;
    if (!(m_style & ODPRGS_GROWING))
        m_range.pos = ODProgressTarget(m_range, m_range.pos);
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

void CODProgress::GetRange(int* minimum, int* maximum) const
{
    if (minimum != NULL)
        *minimum = m_range.minimum;
    if (maximum != NULL)
        *maximum = m_range.maximum;
}

// Negative lengths become 0. Nothing is repainted here.
void CODProgress::SetSegmentLength(int length) { m_range.segLength = length > 0 ? length : 0; }

void CODProgress::ModifyStyle(DWORD remove, DWORD add)
{
    // Removal comes first, so a bit named in both masks ends up set.
    m_style = (m_style & ~remove) | add;
    if (m_hWnd != NULL) {
        CWnd::ModifyStyle(remove, add);
        Invalidate(FALSE);
    }
}

// Takes ownership, so the caller must not delete or reuse the region afterwards. The previous one
// is freed here.
void CODProgress::SetClipRegion(HRGN region)
{
    if (m_clip != NULL)
        ::DeleteObject(m_clip);
    m_clip = region;
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

// ---- painting ----

RECT CODProgress::BarRect(const RECT& inside) const
{
    // Maps positions to pixels in 64 bits, so the product cannot overflow. With range 0..100 and a
    // length of 200, position 25 gives 25 * 200 / 100 = 50 pixels from the left, or from the
    // bottom when vertical.
    RECT r = inside;
    const long long span = (long long)m_range.maximum - m_range.minimum;
    const BOOL vertical = (m_style & ODPRGS_VERTICAL) != 0;
    const long long length = vertical ? inside.bottom - inside.top : inside.right - inside.left;
    auto at = [&](long long value) -> long long {
        // An empty or reversed range would divide by zero or a negative span; it shows a full bar
        // from the maximum on and nothing below it.
        if (span <= 0)
            return value >= m_range.maximum ? length : 0;
        long long v = (value - m_range.minimum) * length / span;
        return v < 0 ? 0 : v > length ? length : v;
    };
    long long from = (m_style & ODPRGS_GROWING) ? at(m_range.segStart) : 0;
    long long to = at(m_range.pos);
    if (vertical) {
        r.bottom = inside.bottom - (LONG)from;
        r.top = inside.bottom - (LONG)to;
    } else {
        r.left = inside.left + (LONG)from;
        r.right = inside.left + (LONG)to;
    }
    return r;
}

void CODProgress::DrawBackground(CDC* dc, const RECT& rect)
{
    if (!m_background.IsEmpty()) {
        m_background.SetDrawMode(m_bkMode.value == 1 ? CODImage::DRAW_TILED : CODImage::DRAW_STRETCHED);
        m_background.Draw(dc, &rect, 0);
        return;
    }
    Fill(dc->m_hDC, rect, m_colorBk);
}

void CODProgress::DrawBlocks(CDC* dc, const RECT& inside, const RECT& filled)
{
    // Blocks of equal size across the bar; a block shows once the bar covers it (BlockFill 0)
    // or as soon as the bar reaches into it (BlockFill 1).
    const int count = m_blockCount.value > 0 ? m_blockCount.value : 1;
    const int space = m_blockSpace.value > 0 ? m_blockSpace.value : 0;
    const BOOL vertical = (m_style & ODPRGS_VERTICAL) != 0;
    const int length = vertical ? inside.bottom - inside.top : inside.right - inside.left;
    for (int i = 0; i < count; i++) {
        // Both edges are computed from the full length, so rounding does not add up along the bar.
        // With length 210, count 20 and space 1, block 0 is 0..9 and block 1 is 10..20, the right
        // edges excluded.
        int a = (int)((long long)length * i / count), b = (int)((long long)length * (i + 1) / count) - space;
        // When the gap swallows the block, one pixel is kept: length 10 with 20 blocks gives a = 0
        // and b = -1 for block 0, so b becomes 1.
        if (b <= a)
            b = a + 1;
        RECT block = inside;
        if (vertical) {
            block.bottom = inside.bottom - a;
            block.top = inside.bottom - b;
        } else {
            block.left = inside.left + a;
            block.right = inside.left + b;
        }
        RECT common;
        if (!::IntersectRect(&common, &block, &filled))
            continue;
        // At length 200 with 20 blocks and space 1, block 2 spans 20..29. A bar 25 pixels long
        // leaves it out with BlockFill 0, while BlockFill 1 draws the whole block, not just the
        // covered 5 pixels.
        if (m_blockFill.value == 0 && !::EqualRect(&common, &block))
            continue;
        if (!m_block.IsEmpty()) {
            m_block.SetDrawMode(CODImage::DRAW_STRETCHED);
            m_block.Draw(dc, &block, 0);
            continue;
        }
        Fill(dc->m_hDC, block, m_colorBlockEdge);
        RECT face = block;
        ::InflateRect(&face, -1, -1);
        // A block 2 pixels wide or less has no interior and stays in the edge colour alone.
        if (!::IsRectEmpty(&face))
            Fill(dc->m_hDC, face, m_colorBlockFace);
    }
}

void CODProgress::DrawBar(CDC* dc, const RECT& rect)
{
    RECT filled = BarRect(rect);
    if (::IsRectEmpty(&filled))
        return;
    if (m_prgMode.value == 1) {
        DrawBlocks(dc, rect, filled);
        return;
    }
    // Growing mode uses its own picture when there is one and otherwise falls back to the normal
    // bar picture.
    CODImage& picture = (m_style & ODPRGS_GROWING) && !m_grow.IsEmpty() ? m_grow : m_bar;
    if (!picture.IsEmpty()) {
        // The picture is fitted to the filled part, so its scale changes with the position.
        picture.SetDrawMode(CODImage::DRAW_STRETCHED);
        picture.Draw(dc, &filled, 0);
        return;
    }
    // A gradient from the start colour at the bar's beginning to the end colour at its end.
    const BOOL vertical = (m_style & ODPRGS_VERTICAL) != 0;
    const int length = vertical ? filled.bottom - filled.top : filled.right - filled.left;
    for (int i = 0; i < length; i++) {
        RECT line = filled;
        if (vertical) {
            line.bottom = filled.bottom - i;
            line.top = line.bottom - 1;
        } else {
            line.left = filled.left + i;
            line.right = line.left + 1;
        }
        // Dividing by length - 1 makes the last line exactly the end colour: 5 lines use 0/4 to
        // 4/4. A bar of one line gets the start colour.
        Fill(dc->m_hDC, line, Mix(m_colorBarStart, m_colorBarEnd, i, length > 1 ? length - 1 : 1));
    }
}

void CODProgress::DrawText(CDC* dc, const RECT& rect)
{
    char text[256];
    // The bar's text is the window text, cut to the buffer; without a window or text nothing is
    // drawn.
    if (m_hWnd == NULL || ::GetWindowTextA(m_hWnd, text, sizeof text) <= 0)
        return;
    HDC hdc = dc->m_hDC;
    HGDIOBJ oldFont = ::SelectObject(hdc, ::GetStockObject(DEFAULT_GUI_FONT));
    int oldMode = ::SetBkMode(hdc, TRANSPARENT);
    RECT r = rect;
    const UINT flags = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    // Beside the bar in the text colour, over it in the colour on the bar.
    RECT filled = BarRect(rect);
    // The same text is drawn twice at the same place with complementary clips, so a letter
    // crossing the bar's edge changes colour inside the glyph. SaveDC and RestoreDC undo the first
    // clip before the second is set.
    int saved = ::SaveDC(hdc);
    ::ExcludeClipRect(hdc, filled.left, filled.top, filled.right, filled.bottom);
    ::SetTextColor(hdc, m_colorText);
    ::DrawTextA(hdc, text, -1, &r, flags);
    ::RestoreDC(hdc, saved);
    saved = ::SaveDC(hdc);
    ::IntersectClipRect(hdc, filled.left, filled.top, filled.right, filled.bottom);
    ::SetTextColor(hdc, m_colorTextOnBar);
    ::DrawTextA(hdc, text, -1, &r, flags);
    ::RestoreDC(hdc, saved);
    ::SetBkMode(hdc, oldMode);
    ::SelectObject(hdc, oldFont);
}

void CODProgress::Paint(CDC* dc)
{
    HDC hdc = dc->m_hDC;
    RECT client;
    GetClientRect(&client);
    int saved = ::SaveDC(hdc);
    if (m_clip != NULL) {
        // The offset below is applied to a copy, since m_clip must stay in client coordinates for
        // the next paint.
        HRGN moved = ::CreateRectRgn(0, 0, 0, 0);
        ::CombineRgn(moved, m_clip, NULL, RGN_COPY);
        // Clip regions are in device units, while the drawing uses the DC's window origin.
        // Shifting by the negated origin lines them up: with origin (5, 3), client point (5, 3) is
        // device point (0, 0). RGN_AND keeps any clip already in the DC.
        POINT origin = {0, 0};
        ::GetWindowOrgEx(hdc, &origin);
        ::OffsetRgn(moved, -origin.x, -origin.y);
        ::ExtSelectClipRgn(hdc, moved, RGN_AND);
        ::DeleteObject(moved);
    }
    const int border = m_borderWidth.value > 0 ? m_borderWidth.value : 0;
    // The border is a full fill that the background then covers except for the outer frame.
    if (border > 0)
        Fill(hdc, client, m_colorBorder);
    RECT inside = client;
    ::InflateRect(&inside, -border, -border);
    if (!::IsRectEmpty(&inside)) {
        DrawBackground(dc, inside);
        DrawBar(dc, inside);
        DrawText(dc, inside);
    }
    ::RestoreDC(hdc, saved);
}

void CODProgress::OnPaint()
{
    // Constructed before the early return because its BeginPaint validates the window; otherwise
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    RECT clip;
    if (::GetClipBox(dc.m_hDC, &clip) == NULLREGION)
        return;
    RECT client;
    GetClientRect(&client);
    ODPaintBuffered(&dc, client, [this](CDC* to) { Paint(to); });
}

LRESULT CODProgress::OnPrintClient(WPARAM wParam, LPARAM)
{
    // wParam carries the caller's DC, which is painted directly without the off-screen bitmap.
    if (wParam != 0)
        Paint(CDC::FromHandle((HDC)wParam));
    return 0;
}

// Reports the background as erased, since Paint draws it; erasing first would flicker.
BOOL CODProgress::OnEraseBkgnd(CDC*) { return TRUE; }

void CODProgress::OnTimer(UINT id)
{
    CODImage* picture = id == ODPRG_TIMER_BK ? &m_background
                        : id == ODPRG_TIMER_BAR ? &m_bar
                        : id == ODPRG_TIMER_GROW ? &m_grow
                        : id == ODPRG_TIMER_BLOCK ? &m_block
                                                   : NULL;
    if (picture != NULL)
        picture->NextFrame();
    // Timers with other ids still get their default handling.
    Default();
}

void CODProgress::OnMouseMove(UINT, CPoint)
{
    // TME_LEAVE reports once per request, so it is asked for on the first move and again only
    // after OnMouseLeave clears the flag. If the request fails, the flag stays FALSE and the next
    // move retries.
    if (!m_tracking) {
        TRACKMOUSEEVENT tme = {sizeof tme, TME_LEAVE, m_hWnd, 0};
        m_tracking = ::TrackMouseEvent(&tme);
        m_hover = TRUE;
        Invalidate(FALSE);
    }
    Default();
}

void CODProgress::OnMouseLeave()
{
    m_tracking = FALSE;
    m_hover = FALSE;
    Invalidate(FALSE);
    Default();
}
