// See TextFlyer.h.
#include "TextFlyer.h"

#include "BitmapUtil.h"

namespace {

// Renders each notice into a bitmap once, then moves that bitmap up the parent by timer. A text
// enters the queue, Next starts it in the current item once the item before has risen far enough,
// and OnTimer steps the flying items and invalidates the parent, whose painting calls DrawItems.
// The items form a ring, so the one before the current is the latest started.
const COLORREF kKey = RGB(255, 0, 255);
const int kGrow = 6;  // the rendered box grows this much to the right and at the bottom
const int kShadow = 2;

}  // namespace

CTextFlyItem::CTextFlyItem() : m_hParent(NULL), m_hBitmap(NULL)
{
    ::SetRectEmpty(&m_rc);
    ::SetRectEmpty(&m_rcPrev);
    ::SetRectEmpty(&m_rcStart);
}

CTextFlyItem::~CTextFlyItem()
{
    Free();
}

void CTextFlyItem::Free()
{
    // The handle is cleared after deletion, so Setup, Step and the destructor can each call this
    // on an item whose bitmap is already gone.
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = NULL;
}

BOOL CTextFlyItem::Setup(CWnd* pParent, const char* text, HFONT font, COLORREF text1, COLORREF text2, int x,
                         int startPct, int endPct, int durationMs)
{
    if (!pParent || !pParent->GetSafeHwnd() || !text)
        return FALSE;
    Free();
    HDC screen = ::GetDC(NULL);
    HDC dc = ::CreateCompatibleDC(screen);
    HGDIOBJ oldFont = ::SelectObject(dc, font);
    int len = int(strlen(text));
    SIZE sz;
    ::GetTextExtentPoint32A(dc, text, len, &sz);
    int w = sz.cx + kGrow, h = sz.cy + kGrow;
    m_hBitmap = ::CreateCompatibleBitmap(screen, w, h);
    if (m_hBitmap) {
        // The shadow is drawn first so that the text covers it. The bitmap is selected out again
        // before the DC goes, since it must be free for a later DC to select.
        HGDIOBJ oldBmp = ::SelectObject(dc, m_hBitmap);
        RECT all = {0, 0, w, h};
        HBRUSH key = ::CreateSolidBrush(kKey);
        ::FillRect(dc, &all, key);
        ::DeleteObject(key);
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, text2);
        ::TextOutA(dc, kShadow, kShadow, text, len);
        ::SetTextColor(dc, text1);
        ::TextOutA(dc, 0, 0, text, len);
        ::SelectObject(dc, oldBmp);
    }
    ::SelectObject(dc, oldFont);
    ::DeleteDC(dc);
    ::ReleaseDC(NULL, screen);
    if (!m_hBitmap)
        return FALSE;
    m_hParent = pParent->GetSafeHwnd();
    RECT client;
    ::GetClientRect(m_hParent, &client);
    int parentH = client.bottom - client.top;
    // With a client height of 600 and startPct 80 the text's top starts at 480.
    int top = parentH * startPct / 100;
    ::SetRect(&m_rcStart, x - w / 2, top, x - w / 2 + w, top + h);
    m_rc = m_rcPrev = m_rcStart;
    m_motion.Begin(top, h, parentH, startPct, endPct, durationMs);
    ::InvalidateRect(m_hParent, &m_rc, FALSE);
    return TRUE;
}

void CTextFlyItem::Step()
{
    if (m_motion.IsDone())
        return;
    m_rcPrev = m_rc;
    BOOL moving = m_motion.Step();
    if (moving) {
        // Placed from the start rectangle, not from the last place, because Risen is the total so
        // far.
        m_rc = m_rcStart;
        ::OffsetRect(&m_rc, 0, -m_motion.Risen());
    }
    RECT both;
    ::UnionRect(&both, &m_rcPrev, &m_rc);
    if (::IsWindow(m_hParent))
        ::InvalidateRect(m_hParent, &both, FALSE);
    // Released on the last tick, after the invalidation that makes the parent repaint without the
    // text.
    if (!moving)
        Free();
}

void CTextFlyItem::Draw(HDC dc) const
{
    if (m_motion.IsDone() || !m_hBitmap)
        return;
    DrawTransparentBitmap(m_hBitmap, kKey, 1, dc, m_rc.left, m_rc.top, 0, 0, FALSE);
}

BEGIN_MESSAGE_MAP(CTextFlyer, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CTextFlyer::CTextFlyer()
    : m_nCurrent(0), m_nStartX(0), m_nStartPct(80), m_nEndPct(20), m_nDuration(0), m_clr1(COLORREF(-1)),
      m_clr2(COLORREF(-1))
{
}

CTextFlyer::~CTextFlyer()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CTextFlyer::Create(CWnd* pParent, UINT nID)
{
    return CWnd::Create(NULL, "", WS_CHILD, CRect(0, 0, 0, 0), pParent, nID);
}

void CTextFlyer::SetPlace(int x, int startPct, int endPct)
{
    m_nStartX = x;
    m_nStartPct = startPct;
    m_nEndPct = endPct;
}

void CTextFlyer::SetColors(COLORREF text1, COLORREF text2)
{
    m_clr1 = text1;
    m_clr2 = text2;
}

void CTextFlyer::MakeFont()
{
    // The font is made once. Starting from the parent's font keeps the attributes not set below,
    // such as the character set.
    if (m_font.GetSafeHandle())
        return;
    LOGFONT lf;
    memset(&lf, 0, sizeof lf);
    CWnd* pParent = GetParent();
    CFont* pFont = pParent ? pParent->GetFont() : NULL;
    HGDIOBJ base = pFont && pFont->GetSafeHandle() ? pFont->GetSafeHandle() : ::GetStockObject(DEFAULT_GUI_FONT);
    ::GetObjectA(base, sizeof lf, &lf);
    lf.lfHeight = -20;
    lf.lfWidth = 0;
    lf.lfWeight = 1000;
    lstrcpynA(lf.lfFaceName, "楷体_GB2312", LF_FACESIZE);
    m_font.CreateFontIndirect(&lf);
}

BOOL CTextFlyer::AddText(const char* text)
{
    if (!text || !text[0])
        return FALSE;
    return Enqueue(text);
}

BOOL CTextFlyer::Enqueue(const char* text)
{
    if (!m_queue.Enqueue(text))
        return FALSE;
    Next();
    // Setting a timer with the same id replaces the running one, so repeated calls do not add
    // timers.
    if (m_hWnd)
        SetTimer(VN_FLY_TIMER, VN_FLY_TICK_MS, NULL);
    return TRUE;
}

void CTextFlyer::Next()
{
    const char* text = m_queue.Peek();
    if (!text)
        return;
    // With m_nCurrent 0 this is item 9. An item not yet used counts as done, hence ready, so the
    // first text starts at once.
    const CTextFlyItem& before = m_items[(m_nCurrent + VN_FLY_SLOTS - 1) % VN_FLY_SLOTS];
    if (!before.IsReady())
        return;
    // Popped only after Start, because text points into the queue's own slot, which Pop empties.
    if (Start(text))
        m_queue.Pop();
}

BOOL CTextFlyer::Start(const char* text)
{
    if (!m_hWnd || !text)
        return FALSE;
    MakeFont();
    if (m_nDuration <= 0)
        m_nDuration = VN_FLY_DEFAULT_MS;
    // 65535 is 0x00FFFF, full red and green in a COLORREF.
    if (m_clr1 == COLORREF(-1))
        m_clr1 = 65535;
    if (m_clr2 == COLORREF(-1))
        m_clr2 = 0;
    CTextFlyItem& item = m_items[m_nCurrent];
    // The ring has come round to an item still in the air, so the text has to wait.
    if (!item.IsDone())
        return FALSE;
    HFONT font = (HFONT)m_font.GetSafeHandle();
    if (!font)
        font = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
    if (!item.Setup(GetParent(), text, font, m_clr1, m_clr2, m_nStartX, m_nStartPct, m_nEndPct, m_nDuration))
        return FALSE;
    SetTimer(VN_FLY_TIMER, VN_FLY_TICK_MS, NULL);
    m_nCurrent = (m_nCurrent + 1) % VN_FLY_SLOTS;
    return TRUE;
}

BOOL CTextFlyer::IsFlying() const
{
    for (const CTextFlyItem& item : m_items)
        if (!item.IsDone())
            return TRUE;
    return FALSE;
}

void CTextFlyer::DrawItems(HDC dc) const
{
    for (const CTextFlyItem& item : m_items)
        item.Draw(dc);
}

void CTextFlyer::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != VN_FLY_TIMER) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    // Runs before the stepping, so a text started here also takes its first step in this tick.
    Next();
    RECT all;
    ::SetRectEmpty(&all);
    for (CTextFlyItem& item : m_items) {
        if (item.IsDone())
            continue;
        // A copy, since Step changes the item's rectangle.
        RECT before = item.Rect();
        item.Step();
        ::UnionRect(&all, &all, &before);
        ::UnionRect(&all, &all, &item.Rect());
    }
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent && !::IsRectEmpty(&all))
        ::InvalidateRect(hParent, &all, FALSE);
    // Enqueue and Start set the timer again.
    if (!IsFlying())
        KillTimer(VN_FLY_TIMER);
}
