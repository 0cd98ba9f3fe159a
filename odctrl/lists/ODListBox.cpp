// CODListBox: items, selection, geometry, drawing and the mouse and key handling.
#include "ODListBox.h"

#include <stdlib.h>
#include <string.h>

#include "ImageStrip.h"
#include "ODTheme.h"
#include "SBContainerWnd.h"
#include "Surface16.h"

IMPLEMENT_DYNCREATE(CODListBox, CODScrollCtrl)

BEGIN_MESSAGE_MAP(CODListBox, CODScrollCtrl)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace
{
char* CopyText(const char* text)
{
    size_t n = text != NULL ? strlen(text) : 0;
    char* copy = (char*)malloc(n + 1);
    if (copy != NULL) {
        memcpy(copy, text != NULL ? text : "", n);
        copy[n] = '\0';
    }
    return copy;
}

void FillIf(HDC dc, const RECT& r, COLORREF color)
{
    if (color == (COLORREF)-1)
        return;
    HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(dc, &r, brush);
    ::DeleteObject(brush);
}
} // namespace

CODListBox::CODListBox()
    : m_notify(TRUE), m_itemHeight(0), m_extent(0), m_hotItem(-1), m_anchor(-1), m_topItem(-1), m_lastWidth(0),
      m_images(NULL), m_textIndent(0)
{
    m_pageSize.cx = m_pageSize.cy = 0;
    m_lineSize.cx = m_lineSize.cy = 14;
    const ODListBoxDefaults& d = g_odListBoxDefaults;
    const COLORREF colors[5] = {d.ColorNormalBk, d.ColorSelBk, d.ColorNormalText, d.ColorSelText, d.ColorHotText};
    for (int i = 0; i < 5; i++) {
        m_colors[i] = colors[i];
        m_colorSet[i] = FALSE;
    }
    memset(&m_font, 0, sizeof m_font);
    RegisterClassName("ODListBox");
}

CODListBox::~CODListBox()
{
    if (m_images != NULL) {
        m_images->Reset();
        delete m_images;
    }
    ResetContent();
}

bool CODListBox::Variable() const { return m_hWnd != NULL && (GetStyle() & LBS_OWNERDRAWVARIABLE) != 0; }

void CODListBox::Notify(UINT code)
{
    if (!m_notify || m_hWnd == NULL)
        return;
    HWND parent = ::GetParent(m_hWnd);
    if (parent != NULL)
        ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(m_hWnd), code), (LPARAM)m_hWnd);
}

void CODListBox::FillHeights(std::vector<int>* heights, ListBoxHeights* out) const
{
    out->count = GetCount();
    out->fixedHeight = m_itemHeight;
    out->heights = NULL;
    if (Variable()) {
        heights->resize((size_t)out->count);
        for (int i = 0; i < out->count; i++)
            (*heights)[(size_t)i] = At(i)->height;
        out->heights = heights->empty() ? NULL : heights->data();
        if (out->heights == NULL)
            out->fixedHeight = 0;
    }
}

// ---- items ------------------------------------------------------------------------------------

int CODListBox::AddString(const char* text, DWORD data)
{
    ODListBoxItem item;
    memset(&item, 0, sizeof item);
    item.flags = ODLBI_TEXT;
    item.image = -1;
    item.text = (char*)text;
    item.data = data;
    return InsertItem(GetCount(), &item);
}

void CODListBox::SetSizes()
{
    std::vector<int> heights;
    ListBoxHeights h;
    FillHeights(&heights, &h);
    SIZE total = GetTotalSize();
    long long sum = ListBoxTotalHeight(h);
    total.cy = sum > 0x7FFFFFFF ? 0x7FFFFFFF : (LONG)sum;
    SetScrollSizes(MM_TEXT, total, m_pageSize, m_lineSize);
}

int CODListBox::InsertItem(int index, const ODListBoxItem* source)
{
    if (source == NULL)
        return -1;
    ODListBoxItem* item = (ODListBoxItem*)malloc(sizeof *item);
    if (item == NULL)
        return -1;
    *item = *source;
    item->state = 0;
    item->text = NULL;
    if (source->flags & ODLBI_TEXT) {
        item->text = CopyText(source->text);
        if (item->text == NULL) {
            free(item);
            return -1;
        }
    }
    const int count = GetCount();
    if (!m_items.InsertAt(index >= count ? count : index, item)) {
        free(item->text);
        free(item);
        return -1;
    }
    if (Variable()) {
        MEASUREITEMSTRUCT mis;
        memset(&mis, 0, sizeof mis);
        mis.CtlType = ODT_LISTBOX;
        mis.itemID = (UINT)(GetCount() - 1);
        mis.itemData = item->data;
        MeasureItem(&mis);
        item->height = (int)mis.itemHeight;
    }
    SetSizes();
    // The position the item really went to.
    return index <= 0 ? 0 : index >= count ? count : index;
}

BOOL CODListBox::GetItem(int index, ODListBoxItem* out) const
{
    const ODListBoxItem* item = At(index);
    if (item == NULL || out == NULL)
        return FALSE;
    *out = *item;
    return TRUE;
}

void CODListBox::GetText(int index, CString& out) const
{
    const ODListBoxItem* item = At(index);
    out = item != NULL && item->text != NULL ? item->text : "";
}

DWORD CODListBox::GetItemData(int index) const
{
    const ODListBoxItem* item = At(index);
    return item != NULL ? item->data : 0;
}

int CODListBox::GetItemHeight(int index) const
{
    if (!Variable())
        return m_itemHeight;
    const ODListBoxItem* item = At(index);
    return item != NULL ? item->height : m_itemHeight;
}

void CODListBox::ResetContent()
{
    for (int i = 0; i < GetCount(); i++) {
        ODListBoxItem* item = At(i);
        free(item->text);
        free(item);
    }
    m_items.RemoveAll();
}

// ---- selection --------------------------------------------------------------------------------

int CODListBox::GetCurSel() const
{
    for (int i = 0; i < GetCount(); i++)
        if (At(i)->state & ODLBI_SELECTED)
            return i;
    return -1;
}

void CODListBox::ClearSelection()
{
    for (int i = 0; i < GetCount(); i++)
        At(i)->state &= ~(DWORD)ODLBI_SELECTED;
}

void CODListBox::SetCurSel(int index)
{
    if (m_hWnd != NULL && (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)))
        return;
    ClearSelection();
    ODListBoxItem* item = At(index);
    if (item == NULL) {
        if (m_hWnd != NULL)
            ::InvalidateRect(m_hWnd, NULL, FALSE);
        return;  // out of range: the selection is cleared, nobody is told
    }
    item->state |= ODLBI_SELECTED;
    Notify(LBN_SELCHANGE);
    if (m_hWnd != NULL)
        ::InvalidateRect(m_hWnd, NULL, FALSE);
}

void CODListBox::SetSel(int index, BOOL select)
{
    ODListBoxItem* item = At(index);
    if (item == NULL)
        return;
    if (select)
        item->state |= ODLBI_SELECTED;
    else
        item->state &= ~(DWORD)ODLBI_SELECTED;
    if (m_hWnd != NULL)
        ::InvalidateRect(m_hWnd, NULL, FALSE);
}

// ---- geometry ---------------------------------------------------------------------------------

void CODListBox::GetItemRect(int index, RECT* out)
{
    if (out == NULL)
        return;
    RECT client = {0, 0, 0, 0};
    if (m_hWnd != NULL)
        ::GetClientRect(m_hWnd, &client);
    std::vector<int> heights;
    ListBoxHeights h;
    FillHeights(&heights, &h);
    long long top = client.top + ListBoxItemTop(h, index);
    out->top = (LONG)top;
    out->bottom = (LONG)(top + ListBoxItemHeight(h, index));
    out->left = client.left;
    out->right = m_extent > 0 ? client.left + m_extent : client.right;
}

BOOL CODListBox::IsItemVisible(int index, RECT* out, BOOL partly)
{
    RECT r;
    GetItemRect(index, &r);
    if (out != NULL)
        *out = r;
    RECT client = {0, 0, 0, 0};
    if (m_hWnd != NULL)
        ::GetClientRect(m_hWnd, &client);
    POINT pos = GetScrollPosition();
    ::OffsetRect(&r, -pos.x, -pos.y);
    if (r.bottom <= client.top || r.top >= client.bottom || r.right <= client.left || r.left >= client.right)
        return FALSE;
    if (partly)
        return TRUE;
    return r.top >= client.top && r.bottom <= client.bottom && r.left >= client.left && r.right <= client.right;
}

int CODListBox::GetTopIndex()
{
    RECT client = {0, 0, 0, 0};
    if (m_hWnd != NULL)
        ::GetClientRect(m_hWnd, &client);
    POINT pos = GetScrollPosition();
    std::vector<int> heights;
    ListBoxHeights h;
    FillHeights(&heights, &h);
    m_topItem = ListBoxTopIndex(h, (long long)client.top + pos.y, (long long)client.bottom + pos.y);
    return m_topItem;
}

int CODListBox::ItemFromPoint(int x, int y)
{
    POINT pos = GetScrollPosition();
    long long cx = (long long)x + pos.x, cy = (long long)y + pos.y;
    RECT client = {0, 0, 0, 0};
    if (m_hWnd != NULL)
        ::GetClientRect(m_hWnd, &client);
    long long right = m_extent > 0 ? (long long)client.left + m_extent : client.right;
    if (cx < client.left || cx >= right)
        return -1;
    std::vector<int> heights;
    ListBoxHeights h;
    FillHeights(&heights, &h);
    return ListBoxItemFromY(h, cy - client.top);
}

void CODListBox::SetTopIndex(int index)
{
    std::vector<int> heights;
    ListBoxHeights h;
    FillHeights(&heights, &h);
    CSBContainerWnd* c = GetContainer();
    long long top = (c != NULL && !c->IsVertBarVisible()) ? 0 : ListBoxItemTop(h, index);
    SCROLLINFO info;
    memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = top > 0x7FFFFFFF ? 0x7FFFFFFF : (int)top;
    SetScrollInfo(SB_VERT, &info, TRUE);
    if (m_hWnd != NULL)
        ::InvalidateRect(m_hWnd, NULL, FALSE);
}

void CODListBox::GetLogFont(LOGFONT* out) const
{
    if (out != NULL)
        *out = m_font;
}

void CODListBox::ApplyColors()
{
    const ODListBoxDefaults& d = g_odListBoxDefaults;
    const COLORREF colors[5] = {d.ColorNormalBk, d.ColorSelBk, d.ColorNormalText, d.ColorSelText, d.ColorHotText};
    for (int i = 0; i < 5; i++)
        if (!m_colorSet[i])
            m_colors[i] = colors[i];
    if (m_hWnd != NULL)
        ::InvalidateRect(m_hWnd, NULL, TRUE);
}

void CODListBox::MeasureItem(MEASUREITEMSTRUCT*) {}

void CODListBox::DrawItem(DRAWITEMSTRUCT*) {}

// ---- drawing ----------------------------------------------------------------------------------

void CODListBox::OnDraw(CDC* cdc)
{
    if (!m_redraw || cdc == NULL || m_hWnd == NULL)
        return;
    HDC dc = cdc->m_hDC;
    const COLORREF oldText = ::GetTextColor(dc);
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    RECT view;
    ::GetClientRect(m_hWnd, &view);
    POINT pos = GetScrollPosition();
    ::OffsetRect(&view, pos.x, pos.y);
    const int count = GetCount();

    if (GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) {
        DRAWITEMSTRUCT dis;
        memset(&dis, 0, sizeof dis);
        dis.CtlType = ODT_LISTBOX;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hwndItem = m_hWnd;
        dis.hDC = dc;
        dis.rcItem = view;
        if (m_extent > 0)
            dis.rcItem.right = dis.rcItem.left + m_extent;
        DrawItem(&dis);
        for (int i = GetTopIndex(); i >= 0 && i < count && IsItemVisible(i, NULL, TRUE); i++) {
            const ODListBoxItem* item = At(i);
            dis.itemAction = ODA_SELECT;
            dis.itemID = (UINT)i;
            dis.itemData = item->data;
            dis.itemState = ((item->state & ODLBI_SELECTED) ? ODS_SELECTED : 0) | (i == m_hotItem ? 0x40 : 0);
            GetItemRect(i, &dis.rcItem);
            DrawItem(&dis);
        }
    } else {
        if (m_background != NULL && m_background->HasPixels())
            DrawBackground(cdc, &view);
        else
            FillIf(dc, view, m_colors[0]);
        HFONT font = ::CreateFontIndirectA(&m_font);
        HGDIOBJ oldFont = font != NULL ? ::SelectObject(dc, font) : NULL;
        for (int i = GetTopIndex(); i >= 0 && i < count; i++) {
            RECT rect;
            if (!IsItemVisible(i, &rect, TRUE))
                break;
            const ODListBoxItem* item = At(i);
            rect.left += m_textIndent;
            RECT area = rect;
            if ((item->flags & ODLBI_IMAGE) && m_images != NULL) {
                m_images->DrawFrame(cdc, item->image, rect.left, rect.top,
                                    (item->state & ODLBI_SELECTED) ? CImageStrip::FRAME_WASH_STRONG : 0);
                if (item->imageMode == 0) {
                    rect.left += m_images->m_frameWidth + 2;
                    area.left = rect.left - 2;
                } else {
                    area.left += m_images->m_frameWidth;
                }
            }
            if ((item->flags & ODLBI_TEXT) && item->text != NULL) {
                const bool hot = i == m_hotItem;
                FillIf(dc, area, m_colors[hot ? 1 : 0]);
                ::SetTextColor(dc, m_colors[hot ? 3 : 2]);
                ::DrawTextA(dc, item->text, -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            }
        }
        if (oldFont != NULL)
            ::SelectObject(dc, oldFont);
        if (font != NULL)
            ::DeleteObject(font);
    }
    ::SetBkMode(dc, oldMode);
    ::SetTextColor(dc, oldText);
}

// ---- messages ---------------------------------------------------------------------------------

int CODListBox::OnCreate(LPCREATESTRUCT cs)
{
    if (CODScrollCtrl::OnCreate(cs) == -1)
        return -1;
    ApplyColors();
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    m_pageSize.cx = client.right;
    m_pageSize.cy = client.bottom;
    m_lineSize.cx = m_lineSize.cy = 14;
    if (GetStyle() & LBS_OWNERDRAWFIXED) {
        MEASUREITEMSTRUCT mis;
        memset(&mis, 0, sizeof mis);
        mis.CtlType = ODT_LISTBOX;
        MeasureItem(&mis);
        m_itemHeight = (int)mis.itemHeight;
    }
    SIZE none = {0, 0};
    SetScrollSizes(MM_TEXT, none, m_pageSize, m_lineSize);
    memset(&m_font, 0, sizeof m_font);
    m_font.lfHeight = -12;
    m_font.lfWeight = 400;
    m_font.lfCharSet = 134;
    m_font.lfOutPrecision = 3;
    m_font.lfClipPrecision = 2;
    m_font.lfQuality = 1;
    m_font.lfPitchAndFamily = 2;
    strncpy(m_font.lfFaceName, "宋体", sizeof m_font.lfFaceName - 1);
    if (!(GetStyle() & LBS_OWNERDRAWFIXED))
        m_itemHeight = 12;
    ODSetWindowProps(m_hWnd, "ODListBox", ODPROP_LISTBOX);
    return 0;
}

void CODListBox::OnLButtonDown(UINT flags, CPoint point)
{
    Default();
    ::SetFocus(m_hWnd);
    const int index = ItemFromPoint(point.x, point.y);
    if (index < 0) {
        ::InvalidateRect(m_hWnd, NULL, TRUE);
        return;
    }
    const DWORD style = GetStyle();
    if (style & LBS_MULTIPLESEL) {
        At(index)->state ^= ODLBI_SELECTED;
    } else if (style & LBS_EXTENDEDSEL) {
        if (::GetAsyncKeyState(VK_CONTROL) < 0) {
            At(index)->state ^= ODLBI_SELECTED;
            m_anchor = index;
        } else {
            ClearSelection();
            if (::GetAsyncKeyState(VK_SHIFT) < 0) {
                int from = m_anchor < 0 ? 0 : m_anchor;
                if (from >= GetCount())
                    from = GetCount() - 1;
                int lo = from < index ? from : index, hi = from < index ? index : from;
                for (int i = lo; i <= hi; i++)
                    At(i)->state |= ODLBI_SELECTED;
            } else {
                At(index)->state |= ODLBI_SELECTED;
                m_anchor = index;
            }
        }
    } else {
        ClearSelection();
        At(index)->state |= ODLBI_SELECTED;
    }
    Notify(ODLBN_CLICK);
    Notify(LBN_SELCHANGE);
    ::InvalidateRect(m_hWnd, NULL, FALSE);
}

void CODListBox::OnMouseMove(UINT flags, CPoint point)
{
    Default();
    const int hot = ItemFromPoint(point.x, point.y);
    if (hot == m_hotItem)
        return;
    m_hotItem = hot;
    if (hot >= 0) {
        ClearSelection();
        SetSel(hot, TRUE);
    }
    ::InvalidateRect(m_hWnd, NULL, FALSE);
}

void CODListBox::OnSize(UINT type, int cx, int cy)
{
    CODScrollCtrl::OnSize(type, cx, cy);
    if (!Variable())
        return;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    if (client.right == m_lastWidth)
        return;
    m_lastWidth = client.right;
    for (int i = 0; i < GetCount(); i++) {
        MEASUREITEMSTRUCT mis;
        memset(&mis, 0, sizeof mis);
        mis.CtlType = ODT_LISTBOX;
        mis.itemID = (UINT)i;
        mis.itemData = At(i)->data;
        At(i)->height = 0;
        MeasureItem(&mis);
        At(i)->height = (int)mis.itemHeight;
    }
    m_pageSize.cx = client.right;
    m_pageSize.cy = client.bottom;
    SetSizes();
}

BOOL CODListBox::OnEraseBkgnd(CDC*) { return TRUE; }

void CODListBox::OnHScroll(UINT code, UINT pos, CScrollBar* bar)
{
    if (code == SB_THUMBTRACK) {
        SCROLLINFO info;
        memset(&info, 0, sizeof info);
        pos = GetScrollInfo(SB_HORZ, &info, SIF_TRACKPOS) ? (UINT)info.nTrackPos : 0;
    }
    CODScrollCtrl::OnHScroll(code, pos, bar);
}

void CODListBox::OnVScroll(UINT code, UINT pos, CScrollBar* bar)
{
    if (code == SB_THUMBTRACK) {
        SCROLLINFO info;
        memset(&info, 0, sizeof info);
        pos = GetScrollInfo(SB_VERT, &info, SIF_TRACKPOS) ? (UINT)info.nTrackPos : 0;
    }
    CODScrollCtrl::OnVScroll(code, pos, bar);
}

void CODListBox::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    Default();
    const int old = GetCurSel();
    ClearSelection();
    const int count = GetCount();
    int step = 0;
    const int next = ListBoxKeyTarget(old, key == VK_UP ? -1 : key == VK_DOWN ? 1 : 0, count, &step);
    if (count <= 0)
        return;
    m_hotItem = next;
    SetSel(next, TRUE);
    if (!IsItemVisible(next, NULL, TRUE)) {
        long long pos;
        if (next == 0)
            pos = 0;
        else if (next == count - 1)
            pos = (long long)GetItemHeight(next) * next;
        else
            pos = (long long)GetScrollPos(SB_VERT) + (long long)step * GetItemHeight(next);
        SCROLLINFO info;
        memset(&info, 0, sizeof info);
        info.cbSize = sizeof info;
        info.fMask = SIF_POS;
        info.nPos = pos < 0 ? 0 : pos > 0x7FFFFFFF ? 0x7FFFFFFF : (int)pos;
        SetScrollInfo(SB_VERT, &info, TRUE);
        ::InvalidateRect(m_hWnd, NULL, FALSE);
    }
    if (next != old)
        Notify(LBN_SELCHANGE);
}

void CODListBox::OnLButtonDblClk(UINT flags, CPoint point)
{
    Notify(LBN_DBLCLK);
    Default();
}

UINT CODListBox::OnGetDlgCode() { return (UINT)Default() | DLGC_WANTARROWS; }

LRESULT CODListBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ODChangeThemeMsg() && message != 0) {
        ODListBoxLoadDefaults();
        ApplyColors();
        if (m_hWnd != NULL)
            ::InvalidateRect(m_hWnd, NULL, TRUE);
    }
    return CODScrollCtrl::DefWindowProc(message, wParam, lParam);
}
