// CODHeaderCtrl: theme, extended records, painting, hot column, press, drag and drop.
#include "ODHeaderCtrl.h"

#include <stdlib.h>
#include <string.h>
#include <windowsx.h>

#include "ODHeaderDrag.h"
#include "ODHeaderLayout.h"
#include "ODPaintBuffered.h"
#include "ODTheme.h"
#include "Surface16.h"

// Paints a header control and runs its own column drag, leaving item storage, hit tests and column
// sizing to the system control. m_itemsEx runs parallel to the system's items by column index, so
// inserting and deleting must change both. OnLButtonDown takes a snapshot of the pressed column,
// OnMouseMove starts the drag and follows the drop position, and OnLButtonUp reorders the columns
// or lets the system report a click. OnCancelMode and OnDestroy end a drag early. Hit-test results
// are cached in members that the cursor, press and tooltip code share.
IMPLEMENT_DYNCREATE(CODHeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CODHeaderCtrl, CHeaderCtrl)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_NCHITTEST()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_WM_DESTROY()
    ON_WM_SYSCOLORCHANGE()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_STYLECHANGING, OnStyleChanging)
    ON_MESSAGE(HDM_INSERTITEMA, OnInsertItemA)
    ON_MESSAGE(HDM_INSERTITEMW, OnInsertItemW)
    ON_MESSAGE(HDM_DELETEITEM, OnDeleteItem)
    ON_MESSAGE(HDM_SETIMAGELIST, OnSetImageList)
    ON_MESSAGE(HDM_LAYOUT, OnLayout)
    ON_MESSAGE(HDM_SETHOTDIVIDER, OnSetHotDivider)
END_MESSAGE_MAP()

namespace
{
// RGB leaves the top byte zero, so this value cannot be mistaken for a colour.
const COLORREF kNoLine = 0xFFFFFFFF;
// A COLORREF is laid out as 0x00BBGGRR, so this one has red 0x96, green 0x80 and blue 0x59.
const COLORREF kArrowColor1 = 0x598096;
const COLORREF kArrowColor2 = 0x00020A;

// LineTo leaves out its end point: y0 = 2 and y1 = 18 paint rows 2 to 17.
void Line(HDC dc, COLORREF color, int x, int y0, int y1)
{
    HPEN pen = ::CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = ::SelectObject(dc, pen);
    ::MoveToEx(dc, x, y0, NULL);
    ::LineTo(dc, x, y1);
    ::SelectObject(dc, old);
    ::DeleteObject(pen);
}

// Needs at least one point, and the last point itself stays unpainted.
void Polyline(HDC dc, COLORREF color, const POINT* points, int count)
{
    HPEN pen = ::CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = ::SelectObject(dc, pen);
    ::MoveToEx(dc, points[0].x, points[0].y, NULL);
    for (int i = 1; i < count; i++)
        ::LineTo(dc, points[i].x, points[i].y);
    ::SelectObject(dc, old);
    ::DeleteObject(pen);
}

// Copies a code-page-936 text into size bytes, cut before a two-byte character that would not fit.
void CopyCut(char* out, int size, const char* text)
{
    int n = 0;
    while (text[n] != 0) {
        // A lead byte with the terminator right behind it counts as one byte, so the loop cannot
        // step over the end. With size 4 and two two-byte characters, the first fits, the second
        // would need 4 of the 3 usable bytes, and n stays 2.
        int step = ((unsigned char)text[n] >= 0x80 && text[n + 1] != 0) ? 2 : 1;
        if (n + step > size - 1)
            break;
        n += step;
    }
    memcpy(out, text, n);
    out[n] = 0;
}
} // namespace

CODHeaderCtrl::CODHeaderCtrl()
    : m_buffered(TRUE), m_spacing(6), m_imageWidth(0), m_imageHeight(0), m_arrowWidth(8), m_arrowHeight(8),
      m_dragState(0), m_hotColumn(-1), m_hotOrder(-1), m_hotResizable(TRUE), m_lastPoint(0, 0), m_hitFlags(0),
      m_pressedColumn(-1), m_resizing(FALSE), m_dropPos(-1), m_dropColor(RGB(255, 0, 0)), m_dropWnd(NULL),
      m_dropHwnd(NULL), m_clicking(FALSE), m_dragging(FALSE), m_dragWnd(NULL), m_dragHwnd(NULL), m_downFlags(0),
      m_downPoint(0, 0), m_sortAscending(FALSE), m_sortColumn(-1), m_background(new CSurface16),
      m_backgroundMode(3), m_shadow(new CSurface16), m_showSortArrow(TRUE), m_dragDrop(FALSE), m_imageList(NULL)
{
    memset(&m_pressedItem, 0, sizeof m_pressedItem);
    m_pressedText[0] = 0;
    m_itemsEx.SetSize(0, 8);
    ResetSysColors();
    const ODHeaderCtrlDefaults& d = g_odHeaderCtrlDefaults;
    // Only the colours are taken here. The pictures wait for ApplyTheme, and until then Paint
    // fills the background with m_colorBk.
    m_colorText = d.ColorText;
    m_colorDividerLight = d.ColorDividerLight;
    m_colorDividerDark = d.ColorDividerDark;
    memset(&m_font, 0, sizeof m_font);
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof m_font, &m_font);
}

CODHeaderCtrl::~CODHeaderCtrl()
{
    DestroyDragWnd();
    DestroyDropWnd();
    delete m_background;
    delete m_shadow;
    m_itemsEx.RemoveAll();
}

// The arrow colours are fixed; the face colour is the one value that follows the system.
void CODHeaderCtrl::ResetSysColors()
{
    m_arrowColor1 = kArrowColor1;
    m_arrowColor2 = kArrowColor2;
    m_colorBk = ::GetSysColor(COLOR_BTNFACE);
}

// ---- creation and theme ----

BOOL CODHeaderCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    // The system header would run a drag of its own beside ours.
    if (cs.style & HDS_DRAGDROP) {
        // Remembered before the bit is removed, because OnMouseMove later asks m_dragDrop and not
        // the window style.
        m_dragDrop = TRUE;
        cs.style &= ~HDS_DRAGDROP;
    }
    return CHeaderCtrl::PreCreateWindow(cs);
}

void CODHeaderCtrl::PreSubclassWindow()
{
    CHeaderCtrl::PreSubclassWindow();
    DWORD style = (DWORD)::GetWindowLongA(m_hWnd, GWL_STYLE);
    if (style & HDS_DRAGDROP) {
        m_dragDrop = TRUE;
        ::SetWindowLongA(m_hWnd, GWL_STYLE, (LONG)(style & ~HDS_DRAGDROP));
    }
    // Items that were there before get blank records.
    int count = (int)::SendMessageA(m_hWnd, HDM_GETITEMCOUNT, 0, 0);
    ODHeaderItemEx blank = {};
    while (m_itemsEx.GetSize() < count)
        m_itemsEx.Add(blank);
}

LRESULT CODHeaderCtrl::OnStyleChanging(WPARAM which, LPARAM lParam)
{
    STYLESTRUCT* style = (STYLESTRUCT*)lParam;
    // The system stores what is left in styleNew, so clearing the bit here keeps it out of the
    // window. A change without the bit leaves m_dragDrop as it was, since the style no longer
    // tells whether dragging is on.
    if (which == (WPARAM)GWL_STYLE && style != NULL && (style->styleNew & HDS_DRAGDROP)) {
        m_dragDrop = TRUE;
        style->styleNew &= ~HDS_DRAGDROP;
    }
    return Default();
}

int CODHeaderCtrl::OnCreate(LPCREATESTRUCT cs)
{
    if (CHeaderCtrl::OnCreate(cs) == -1)
        return -1;
    ApplyTheme();
    // Has to follow ApplyTheme, which sets mode 2.
    m_backgroundMode = 3;  // a new header tiles; a theme change stretches
    ODSetWindowProps(m_hWnd, "ODHeaderCtrl", ODPROP_HEADERCTRL);
    return 0;
}

void CODHeaderCtrl::LoadPicture(CSurface16* surface, int id)
{
    HBITMAP bitmap = id != 0 ? ODLoadImageById((UINT)id, "VnImage") : NULL;
    // An id of 0 or a failed load empties the surface, so HasPixels turns false and a picture from
    // the previous theme does not linger.
    if (bitmap == NULL || !surface->FromHBITMAP(bitmap))
        surface->Free();
    if (bitmap != NULL)
        ::DeleteObject(bitmap);
}

void CODHeaderCtrl::ApplyTheme()
{
    const ODHeaderCtrlDefaults& d = g_odHeaderCtrlDefaults;
    m_colorText = d.ColorText;
    m_colorDividerLight = d.ColorDividerLight;
    m_colorDividerDark = d.ColorDividerDark;
    LoadPicture(m_background, d.HeaderImageID);
    m_backgroundMode = 2;
    LoadPicture(m_shadow, d.LeftShadowImageID);
    if (m_hWnd != NULL)
        Invalidate();
}

LRESULT CODHeaderCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NULL is message 0, so without the second test a message number of 0 would reload the
    // theme on it. The defaults are read first because ApplyTheme copies from them.
    if (message == ODChangeThemeMsg() && message != 0) {
        ODHeaderCtrlLoadDefaults();
        ApplyTheme();
    }
    return CHeaderCtrl::DefWindowProc(message, wParam, lParam);
}

void CODHeaderCtrl::OnSysColorChange()
{
    ResetSysColors();
    Default();
}

LRESULT CODHeaderCtrl::OnSetFont(WPARAM wParam, LPARAM)
{
    HFONT font = (HFONT)wParam;
    LOGFONT lf;
    // The description is copied and Paint creates a font from it, so painting does not depend on
    // how long the caller's handle lives. A NULL or unreadable handle gives the default GUI font.
    if (font != NULL && ::GetObjectA(font, sizeof lf, &lf) == sizeof lf)
        m_font = lf;
    else
        ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof m_font, &m_font);
    return Default();
}

// ---- sort column and extended records ----

void CODHeaderCtrl::SetSortColumn(int column, BOOL ascending)
{
    // Paint looks for an equal index, so a number no column has, such as the initial -1, shows no
    // arrow.
    m_sortColumn = column;
    m_sortAscending = ascending;
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

int CODHeaderCtrl::GetSortColumn(BOOL* ascending) const
{
    if (ascending != NULL)
        *ascending = m_sortAscending;
    return m_sortColumn;
}

void CODHeaderCtrl::ShowSortArrow(BOOL show, BOOL redraw)
{
    m_showSortArrow = show;
    if (redraw && m_hWnd != NULL)
        Invalidate();
}

// The pointer leads into the array's own storage and may go stale at the next insert or delete;
// use it at once and do not keep it.
ODHeaderItemEx* CODHeaderCtrl::ItemEx(int column)
{
    if (column < 0 || column >= m_itemsEx.GetSize())
        return NULL;
    return &m_itemsEx.ElementAt(column);
}

BOOL CODHeaderCtrl::GetItemEx(int column, ODHeaderItemEx* out) const
{
    if (column < 0 || column >= m_itemsEx.GetSize() || out == NULL)
        return FALSE;
    *out = m_itemsEx.GetAt(column);
    // A fixed column reports its present width as both limits: at 80 pixels both become 80. This
    // changes the caller's copy and not the stored record.
    if ((out->flags & ODHIF_FIXEDWIDTH) && m_hWnd != NULL) {
        HDITEMA item = {};
        item.mask = HDI_WIDTH;
        ::SendMessageA(m_hWnd, HDM_GETITEMA, column, (LPARAM)&item);
        out->minWidth = out->maxWidth = item.cxy;
    }
    return TRUE;
}

BOOL CODHeaderCtrl::SetItemEx(int column, const ODHeaderItemEx& item)
{
    ODHeaderItemEx* record = ItemEx(column);
    if (record == NULL)
        return FALSE;
    *record = item;
    return TRUE;
}

LRESULT CODHeaderCtrl::OnInsertItemA(WPARAM wParam, LPARAM lParam) { return InsertItemEx(HDM_INSERTITEMA, wParam, lParam); }
LRESULT CODHeaderCtrl::OnInsertItemW(WPARAM wParam, LPARAM lParam) { return InsertItemEx(HDM_INSERTITEMW, wParam, lParam); }

LRESULT CODHeaderCtrl::InsertItemEx(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The record goes where the system puts the item: the index clamped as it clamps it,
    // then moved to the index it answers.
    const int count = m_itemsEx.GetSize();
    int at = (int)wParam;
    if (at < 0)
        at = 0;
    if (at > count)
        at = count;
    ODHeaderItemEx blank = {};
    // Added before the system inserts the item, so that code called during the insertion already
    // finds a record for it.
    m_itemsEx.InsertAt(at, blank);
    LRESULT result = CHeaderCtrl::DefWindowProc(message, wParam, lParam);
    int index = (int)result;
    // The system refused the item, so the blank record is taken out again to keep both lists
    // equally long.
    if (index < 0) {
        m_itemsEx.RemoveAt(at);
        return result;
    }
    if (index > count)
        index = count;
    // With 3 columns and a wanted index of 10, the record goes to 3. An answer of 3 leaves it
    // there, while an answer of 2 would move it to 2.
    if (index != at) {
        ODHeaderItemEx moved = m_itemsEx.GetAt(at);
        m_itemsEx.RemoveAt(at);
        m_itemsEx.InsertAt(index, moved);
    }
    return result;
}

LRESULT CODHeaderCtrl::OnDeleteItem(WPARAM wParam, LPARAM)
{
    LRESULT result = Default();
    int column = (int)wParam;
    // The record goes only after the system has deleted its item; a refused deletion leaves both
    // sides as they were.
    if (result && column >= 0 && column < m_itemsEx.GetSize())
        m_itemsEx.RemoveAt(column);
    return result;
}

LRESULT CODHeaderCtrl::OnSetImageList(WPARAM wParam, LPARAM lParam)
{
    if (wParam == 0) {  // HDSIL_NORMAL
        m_imageList = (HIMAGELIST)lParam;
        int cx = 0, cy = 0;
        // Without a readable list the size becomes 0 by 0, so a previous list's measures do not
        // reach the layout.
        if (m_imageList == NULL || !::ImageList_GetIconSize(m_imageList, &cx, &cy))
            cx = cy = 0;
        m_imageWidth = cx;
        m_imageHeight = cy;
    }
    return Default();
}

LRESULT CODHeaderCtrl::OnLayout(WPARAM, LPARAM) { return Default(); }

// ---- painting ----

void CODHeaderCtrl::DrawBackgroundPicture(CDC* dc, const RECT& rect) const
{
    if (!m_background->HasPixels())
        return;
    HBITMAP bitmap = m_background->ToHBITMAP();
    ODDrawBitmap(dc, &rect, bitmap, m_backgroundMode);
    if (bitmap != NULL)
        ::DeleteObject(bitmap);
}

void CODHeaderCtrl::Paint(CDC* dc, const RECT& clip)
{
    HDC hdc = dc->m_hDC;
    RECT client;
    GetClientRect(&client);
    if (m_background->HasPixels()) {
        DrawBackgroundPicture(dc, client);
    } else {
        HBRUSH brush = ::CreateSolidBrush(m_colorBk);
        ::FillRect(hdc, &client, brush);
        ::DeleteObject(brush);
    }
    // Drawn over the background but before the items, so that texts and dividers stay on top of
    // it.
    if (m_shadow->HasPixels())
        m_shadow->DrawToDC(hdc, NULL, client.left, client.top);

    HFONT font = ::CreateFontIndirectA(&m_font);
    HGDIOBJ oldFont = ::SelectObject(hdc, font);
    ::SetBkColor(hdc, m_colorBk);
    ::SetTextColor(hdc, m_colorText);

    const int count = GetItemCount();
    for (int order = 0; order < count; order++) {
        // The loop runs from left to right as shown, while items are addressed by index; the two
        // differ once columns have been moved.
        int column = OrderToIndex(order);
        char text[ODHEADER_TEXT_SIZE] = "";
        HDITEMA item = {};
        item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_LPARAM | HDI_BITMAP | HDI_IMAGE;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        RECT r;
        if (!GetItem(column, &item) || !GetItemRect(column, &r))
            continue;
        text[sizeof text - 1] = 0;
        // The left test is strict because the light divider lies at r.right, one pixel past the
        // column: with r.right and clip.left both 100, that line still has to be painted.
        if (r.right < clip.left || r.left >= clip.right)
            continue;
        if (item.fmt & HDF_OWNERDRAW) {
            DRAWITEMSTRUCT dis = {};
            dis.CtlType = ODT_HEADER;
            dis.CtlID = (UINT)GetDlgCtrlID();
            dis.itemID = (UINT)column;
            dis.itemAction = ODA_DRAWENTIRE;
            dis.hwndItem = m_hWnd;
            dis.hDC = hdc;
            dis.rcItem = r;
            dis.itemData = (ULONG_PTR)item.lParam;
            DrawItem(&dis);
        } else {
            DrawItem(dc, r.left + m_spacing, r.top, r.right - m_spacing, r.bottom, &item, column == m_sortColumn,
                     m_sortAscending);
        }
        // For a column from 0 to 100 in a header 20 high, the dark line is at x = 99 and the light
        // one at x = 100, both on rows 2 to 17. The light line lies in the next column's first
        // pixel, which that column's spacing normally keeps clear of its text.
        if (m_colorDividerDark != kNoLine)
            Line(hdc, m_colorDividerDark, r.right - 1, r.top + 2, r.bottom - 2);
        if (m_colorDividerLight != kNoLine)
            Line(hdc, m_colorDividerLight, r.right, r.top + 2, r.bottom - 2);
    }
    ::SelectObject(hdc, oldFont);
    ::DeleteObject(font);
}

// Empty here, for a subclass to override; an owner-drawn column otherwise shows just the
// background and its dividers.
void CODHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

void CODHeaderCtrl::DrawSortArrow(CDC* dc, const RECT& box, BOOL ascending)
{
    ODHeaderArrowLines lines;
    ODHeaderArrowPoints(box.left, box.top, box.right - box.left, box.bottom - box.top, ascending, &lines);
    Polyline(dc->m_hDC, m_arrowColor1, lines.first, lines.firstCount);
    Polyline(dc->m_hDC, m_arrowColor2, lines.second, lines.secondCount);
}

void CODHeaderCtrl::DrawItem(CDC* dc, int left, int top, int right, int bottom, HDITEM* item, BOOL isSortColumn,
                             BOOL ascending)
{
    if (dc == NULL || item == NULL)
        return;
    HDC hdc = dc->m_hDC;
    // Keeps the background picture visible behind the text.
    int oldMode = ::SetBkMode(hdc, TRANSPARENT);
    // LPSTR_TEXTCALLBACKA is a marker and not an address, so it must not be read as a string.
    const char* text = ((item->mask & HDI_TEXT) && item->pszText != NULL && item->pszText != LPSTR_TEXTCALLBACKA)
                           ? item->pszText
                           : "";
    ODHeaderLayoutIn in = {};
    in.space = {left, top, right, bottom};
    in.spacing = m_spacing;
    in.format = (UINT)item->fmt;
    in.imageUsable = m_imageList != NULL && (item->mask & HDI_IMAGE) != 0;
    in.image = {m_imageWidth, m_imageHeight};
    BITMAP bm = {};
    // GetObject answers 0 for a handle that is no bitmap, and the layout then reserves no room for
    // one.
    in.hasBitmap = (item->fmt & HDF_BITMAP) && (item->mask & HDI_BITMAP) && item->hbm != NULL &&
                   ::GetObjectA(item->hbm, sizeof bm, &bm) != 0;
    in.bitmap = {bm.bmWidth, abs(bm.bmHeight)};
    in.sortArrow = isSortColumn && m_showSortArrow;
    in.arrow = {m_arrowWidth, m_arrowHeight};
    SIZE extent = {0, 0};
    if (text[0] != 0)
        ::GetTextExtentPoint32A(hdc, text, (int)strlen(text), &extent);
    // Measured with whatever font the device context holds, so the caller has to select the
    // header's font first, as Paint does.
    in.textWidth = extent.cx;
    ODHeaderLayoutOut out;
    ODHeaderLayoutItem(in, &out);

    if (out.drawImage) {
        IMAGELISTDRAWPARAMS p = {};
        p.cbSize = sizeof p;
        p.himl = m_imageList;
        p.i = item->iImage;
        p.hdcDst = hdc;
        p.x = out.image.left;
        p.y = out.image.top;
        p.cx = out.image.right - out.image.left;
        p.cy = out.image.bottom - out.image.top;
        p.rgbBk = CLR_DEFAULT;
        p.rgbFg = CLR_DEFAULT;
        p.fStyle = ILD_NORMAL;
        p.dwRop = SRCCOPY;
        ::ImageList_DrawIndirect(&p);
    }
    // Copied pixel for pixel from the bitmap's top left corner, so a smaller box cuts the picture
    // instead of shrinking it.
    if (out.drawBitmap) {
        HDC mem = ::CreateCompatibleDC(hdc);
        if (mem != NULL) {
            HGDIOBJ old = ::SelectObject(mem, item->hbm);
            ::BitBlt(hdc, out.bitmap.left, out.bitmap.top, out.bitmap.right - out.bitmap.left,
                     out.bitmap.bottom - out.bitmap.top, mem, 0, 0, SRCCOPY);
            ::SelectObject(mem, old);
            ::DeleteDC(mem);
        }
    }
    if (out.drawArrow)
        DrawSortArrow(dc, out.arrow, ascending);
    if (out.drawText && text[0] != 0) {
        UINT flags = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;
        // The layout answers 1 for right and 2 for centre; other values keep DrawText's default,
        // left.
        if (out.textAlign == 1)
            flags |= DT_RIGHT;
        else if (out.textAlign == 2)
            flags |= DT_CENTER;
        ::DrawTextA(hdc, text, -1, &out.text, flags);
    }
    ::SetBkMode(hdc, oldMode);
}

// The screen and WM_PRINTCLIENT both come through here, so printed output is drawn the same way as
// the window.
void CODHeaderCtrl::PaintPart(CDC* dc, const RECT& part)
{
    if (m_buffered)
        ODPaintBuffered(dc, part, [&](CDC* to) { Paint(to, part); });
    else
        Paint(dc, part);
}

void CODHeaderCtrl::OnPaint()
{
    CPaintDC dc(this);
    RECT clip;
    // Leaving early still validates the window, because CPaintDC ends the paint in its destructor.
    if (::GetClipBox(dc.m_hDC, &clip) == NULLREGION || ::IsRectEmpty(&clip))
        return;
    PaintPart(&dc, clip);
}

LRESULT CODHeaderCtrl::OnPrintClient(WPARAM wParam, LPARAM)
{
    HDC target = (HDC)wParam;
    RECT client;
    GetClientRect(&client);
    if (target == NULL || ::IsRectEmpty(&client))
        return 0;
    PaintPart(CDC::FromHandle(target), client);
    return 0;
}

// ---- hot column, cursor and press ----

void CODHeaderCtrl::HitTestAt(CPoint client)
{
    HDHITTESTINFO info = {};
    info.pt = client;
    int column = (int)::SendMessageA(m_hWnd, HDM_HITTEST, 0, (LPARAM)&info);
    m_hitFlags = info.flags;
    m_hotColumn = column >= 0 ? column : -1;
    m_hotOrder = -1;
    // Outside the columns the answer stays TRUE; callers test m_hotColumn before they use it.
    m_hotResizable = TRUE;
    if (m_hotColumn >= 0) {
        HDITEMA item = {};
        item.mask = HDI_ORDER;
        if (GetItem(m_hotColumn, &item))
            m_hotOrder = item.iOrder;
        const ODHeaderItemEx* record = ItemEx(m_hotColumn);
        // A column without a record counts as resizable, as in a plain header.
        m_hotResizable = record == NULL || (record->flags & ODHIF_FIXEDWIDTH) == 0;
    }
}

UINT CODHeaderCtrl::OnNcHitTest(CPoint point)
{
    CPoint client = point;
    ScreenToClient(&client);
    m_lastPoint = client;
    // The system asks for the hit test before it sets the cursor, so OnSetCursor finds fresh
    // values without testing again.
    HitTestAt(client);
    return CHeaderCtrl::OnNcHitTest(point);
}

namespace
{
// HHT_ONDIVOPEN is the divider of a column of zero width, which needs the same treatment as an
// ordinary one.
BOOL OnDivider(UINT flags) { return (flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) != 0; }
} // namespace

BOOL CODHeaderCtrl::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    // A fixed column keeps the plain arrow over its divider; the system would show the sizing
    // cursor there. TRUE stops it from setting its own.
    if (m_hotColumn >= 0 && OnDivider(m_hitFlags) && !m_hotResizable) {
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        return TRUE;
    }
    return CHeaderCtrl::OnSetCursor(wnd, hitTest, message);
}

void CODHeaderCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    HitTestAt(point);
    if (m_hotColumn >= 0 && OnDivider(m_hitFlags) && !m_hotResizable)
        return;  // a fixed column is not fitted to its text
    Default();
}

void CODHeaderCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    m_downFlags = flags;
    m_downPoint = point;
    m_lastPoint = point;
    HitTestAt(point);  // the press acts on the column under it, with or without a hit test before
    if (m_hotColumn < 0) {
        Default();
        return;
    }
    memset(&m_pressedItem, 0, sizeof m_pressedItem);
    m_pressedText[0] = 0;
    m_pressedItem.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_LPARAM | HDI_BITMAP | HDI_IMAGE | HDI_ORDER;
    // The item points at the member buffer, so the snapshot stays readable through the whole drag,
    // for the drag picture and for the notifications sent to the parent.
    m_pressedItem.pszText = m_pressedText;
    m_pressedItem.cchTextMax = sizeof m_pressedText;
    GetItem(m_hotColumn, &m_pressedItem);
    m_pressedText[sizeof m_pressedText - 1] = 0;
    m_pressedColumn = m_hotColumn;
    if (m_hitFlags & HHT_ONHEADER) {
        RECT r;
        if (GetItemRect(m_hotColumn, &r))
            InvalidateRect(&r);
        m_clicking = TRUE;
    } else if (OnDivider(m_hitFlags)) {
        // Leaving without Default keeps the system from starting its width tracking.
        // m_pressedColumn stays set, but with m_clicking and m_resizing both off no drag can
        // begin.
        if (!m_hotResizable)
            return;  // a fixed column keeps its width
        m_resizing = TRUE;
    }
    Default();
}

// ---- drag ----

int CODHeaderCtrl::ColumnAtClient(CPoint client)
{
    RECT bounds;
    GetClientRect(&bounds);
    // The height counts too: a pointer above or below the header is over no column, so a release
    // there moves nothing.
    if (client.y < bounds.top || client.y >= bounds.bottom)
        return -1;
    const int count = GetItemCount();
    for (int column = 0; column < count; column++) {
        RECT r;
        if (GetItemRect(column, &r) && client.x >= r.left && client.x < r.right)
            return column;
    }
    return -1;
}

int CODHeaderCtrl::DropPositionAt(CPoint client)
{
    int column = ColumnAtClient(client);
    if (column < 0)
        return -1;
    HDITEMA item = {};
    item.mask = HDI_ORDER;
    RECT r;
    if (!GetItem(column, &item) || !GetItemRect(column, &r))
        return -1;
    // The result names a gap, where n lies before the column shown at place n and the column count
    // lies after the last. For a column at place 2 from x = 100 to 200, x = 150 gives 2 and x =
    // 151 gives 3.
    return item.iOrder + (client.x > (r.left + r.right) / 2 ? 1 : 0);
}

// The parent's answer comes back as it is; without a parent the 0 counts as consent.
LRESULT CODHeaderCtrl::NotifyDrag(UINT code, int button)
{
    CWnd* parent = GetParent();
    if (parent == NULL)
        return 0;
    NMHEADERA nm = {};
    nm.hdr.hwndFrom = m_hWnd;
    nm.hdr.idFrom = (UINT_PTR)GetDlgCtrlID();
    nm.hdr.code = code;
    nm.iItem = m_pressedColumn;
    nm.iButton = button;
    nm.pitem = &m_pressedItem;
    return ::SendMessageA(parent->m_hWnd, WM_NOTIFY, 0, (LPARAM)&nm);
}

void CODHeaderCtrl::OnMouseMove(UINT flags, CPoint point)
{
    m_lastPoint = point;
    if (!(flags & MK_LBUTTON) || m_pressedColumn < 0 || !m_clicking || m_resizing) {
        Default();
        return;
    }
    Default();
    // The distance must exceed the system's drag size: with a size of 4, a move of 5 pixels starts
    // the drag and one of 4 remains a click.
    if (!m_dragging && m_dragDrop &&
        (abs(point.x - m_downPoint.x) > ::GetSystemMetrics(SM_CXDRAG) ||
         abs(point.y - m_downPoint.y) > ::GetSystemMetrics(SM_CYDRAG))) {
        m_dragState = 0;
        m_dropPos = -1;
        // A nonzero answer leaves out the picture, while the capture and the drag state below are
        // set either way.
        if (NotifyDrag(HDN_BEGINDRAG, 1) == 0) {
            RECT r;
            GetItemRect(m_pressedColumn, &r);
            ClientToScreen(&r);
            CODFHDragWnd* picture = new CODFHDragWnd;
            if (picture->Create(r.left, r.top, r.right, r.bottom, this, m_pressedColumn, &m_pressedItem)) {
                m_dragWnd = picture;
                m_dragHwnd = picture->m_hWnd;
            } else {
                delete picture;  // no window: nothing deletes it but us
            }
        }
        // With the capture, moves and the release still arrive here after the pointer has left the
        // header.
        SetCapture();
        m_dragging = TRUE;
    }
    if (!m_dragging)
        return;

    CPoint screen = point;
    ClientToScreen(&screen);
    // The lookup gives NULL once the window is gone, so a stale handle is not moved.
    if (CWnd* picture = CWnd::FromHandlePermanent(m_dragHwnd)) {
        RECT r;
        picture->GetWindowRect(&r);
        ::SetWindowPos(m_dragHwnd, HWND_TOPMOST, screen.x - (r.right - r.left) / 2, screen.y - (r.bottom - r.top) / 2,
                       0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    int drop = DropPositionAt(point);
    if (drop >= 0) {
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        m_dragState = 0;
    } else {
        ::SetCursor(::LoadCursor(NULL, IDC_NO));
        m_dragState = -1;
    }
    // The gaps on both sides of the dragged column leave it where it is: from place 2, the gaps 2
    // and 3 change nothing, so no arrows are shown for them.
    if (drop == m_pressedItem.iOrder || drop == m_pressedItem.iOrder + 1)
        drop = -1;
    // The arrows are touched only when the gap changes, not at each mouse move.
    if (drop != m_dropPos) {
        m_dropPos = drop;
        UpdateDropArrows(drop);
    }
}

void CODHeaderCtrl::UpdateDropArrows(int position)
{
    const int count = GetItemCount();
    if (position < 0 || position > count + 1) {
        DestroyDropWnd();
        return;
    }
    RECT client;
    GetClientRect(&client);
    // Asks by handle, since the window may have gone and taken its object along, which would leave
    // m_dropWnd dangling.
    if (CWnd::FromHandlePermanent(m_dropHwnd) == NULL) {
        m_dropWnd = NULL;
        m_dropHwnd = NULL;
        CODFHDropWnd* arrows = new CODFHDropWnd(m_dropColor);
        if (!arrows->Create(client.bottom - client.top)) {
            delete arrows;
            return;
        }
        m_dropWnd = arrows;
        m_dropHwnd = arrows->m_hWnd;
    }
    POINT at = {0, (client.bottom - client.top) / 2};
    RECT r;
    // From the column count on there is no column to stand before, so the arrows go to the right
    // edge of the last one.
    if (position >= count) {
        if (count > 0 && GetItemRect(OrderToIndex(count - 1), &r))
            at.x = r.right;
    } else if (GetItemRect(OrderToIndex(position), &r)) {
        at.x = r.left - 1;
    }
    ClientToScreen(&at);
    m_dropWnd->MoveTo(at.x, at.y);
}

LRESULT CODHeaderCtrl::OnSetHotDivider(WPARAM byPoint, LPARAM value)
{
    // With wParam FALSE the value is the gap itself, and -1 takes the arrows away.
    int position = (int)value;
    if (byPoint) {
        CPoint client(GET_X_LPARAM(value), GET_Y_LPARAM(value));
        ScreenToClient(&client);
        position = DropPositionAt(client);
    }
    UpdateDropArrows(position);
    return position;
}

void CODHeaderCtrl::DestroyDragWnd()
{
    HWND hwnd = m_dragHwnd;
    // Both members are cleared before the window is destroyed, so messages handled during the
    // destruction find no drag picture.
    m_dragWnd = NULL;
    m_dragHwnd = NULL;
    // A window that went some other way has deleted its object already.
    if (hwnd != NULL && CWnd::FromHandlePermanent(hwnd) != NULL)
        ::DestroyWindow(hwnd);
}

void CODHeaderCtrl::DestroyDropWnd()
{
    HWND hwnd = m_dropHwnd;
    m_dropWnd = NULL;
    m_dropHwnd = NULL;
    if (hwnd != NULL && CWnd::FromHandlePermanent(hwnd) != NULL)
        ::DestroyWindow(hwnd);
}

void CODHeaderCtrl::EndDrag()
{
    DestroyDragWnd();
    // The capture is released only while it is still ours; another window may have taken it since.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    m_dragging = FALSE;
    DestroyDropWnd();
    m_dropPos = -1;
    Invalidate();
}

void CODHeaderCtrl::Reorder(int column, int drop)
{
    const int count = GetItemCount();
    if (count <= 0)
        return;
    int* order = (int*)malloc(sizeof(int) * (size_t)count);
    if (order == NULL)
        AfxThrowMemoryException();
    if (GetOrderArray(order, count)) {
        int from = 0;
        while (from < count && order[from] != column)
            from++;
        if (from < count) {
            // Taking the column out shifts the gaps to its right down by one. In order 0 1 2 3,
            // moving column 1 to gap 3 gives from = 1 and to = 2, and the result is 0 2 1 3.
            int to = from < drop ? drop - 1 : drop;
            if (to > count - 1)
                to = count - 1;
            // The first move closes the hole the column leaves, the second opens one at its new
            // place. The ranges overlap, which memmove allows and memcpy does not.
            memmove(order + from, order + from + 1, sizeof(int) * (size_t)(count - from - 1));
            memmove(order + to + 1, order + to, sizeof(int) * (size_t)(count - 1 - to));
            order[to] = column;
            SetOrderArray(count, order);
        }
    }
    free(order);
}

void CODHeaderCtrl::OnLButtonUp(UINT flags, CPoint point)
{
    m_downFlags = flags;
    m_lastPoint = point;
    const BOOL clicking = m_clicking;
    // Cleared before HDN_ENDDRAG goes out, so a mouse move handled while the parent answers does
    // not carry the drag on.
    m_clicking = FALSE;
    BOOL dragged = FALSE;
    if (m_pressedColumn >= 0) {
        if (m_resizing) {
            ::ClipCursor(NULL);
        } else if (clicking) {
            if (m_dragging) {
                // A nonzero answer from the parent keeps the old order. This must come before
                // EndDrag, which resets m_dropPos to -1.
                if (NotifyDrag(HDN_ENDDRAG, 0) == 0 && m_dropPos >= 0)
                    Reorder(m_pressedColumn, m_dropPos);
                EndDrag();
                dragged = TRUE;
            } else {
                RECT r;
                if (GetItemRect(m_pressedColumn, &r))
                    InvalidateRect(&r);
            }
        }
    }
    // The system header would report the release that ends a drag as a click on the dragged
    // column (Wine's at any point); it keeps nothing of the press beyond the next one.
    if (!dragged)
        Default();
    m_resizing = FALSE;
    m_pressedColumn = -1;
}

void CODHeaderCtrl::OnDestroy()
{
    // The popups live only as long as the drag and the window.
    DestroyDragWnd();
    DestroyDropWnd();
    m_dragging = FALSE;
    Default();
}

// Gives up the drag without reordering and without sending HDN_ENDDRAG. With m_clicking off, later
// moves of the same press go straight to the system.
void CODHeaderCtrl::OnCancelMode()
{
    m_clicking = FALSE;
    if (m_dragging)
        EndDrag();
    Default();
}

// ---- tooltips ----

INT_PTR CODHeaderCtrl::OnToolHitTest(CPoint point, TOOLINFO* ti) const
{
    INT_PTR found = CHeaderCtrl::OnToolHitTest(point, ti);
    if (found != -1)
        return found;
    // The helpers used here are not const, though they change nothing for this lookup.
    CODHeaderCtrl* self = const_cast<CODHeaderCtrl*>(this);
    int column = self->ColumnAtClient(point);
    if (column < 0)
        return -1;
    if (ti != NULL) {
        RECT r;
        self->GetItemRect(column, &r);
        memset(ti, 0, 44);
        ti->cbSize = 44;
        ti->uFlags = 0x40000000;
        ti->hwnd = m_hWnd;
        // The columns share one tool id; the column number returned below is what tells them
        // apart.
        ti->uId = ODHEADER_TOOL_ID;
        ti->rect = r;
        ti->lpszText = LPSTR_TEXTCALLBACKA;
    }
    return column;
}

BOOL CODHeaderCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    NMHDR* hdr = (NMHDR*)lParam;
    if (hdr != NULL && hdr->idFrom == ODHEADER_TOOL_ID && (hdr->code == TTN_NEEDTEXTA || hdr->code == TTN_NEEDTEXTW)) {
        // The shared id does not name a column, so the text is taken for the column of the latest
        // hit test.
        const ODHeaderItemEx* record = ItemEx(m_hotColumn);
        if (record != NULL && !record->tooltip.IsEmpty()) {
            if (hdr->code == TTN_NEEDTEXTA) {
                NMTTDISPINFOA* info = (NMTTDISPINFOA*)lParam;
                CopyCut(info->szText, sizeof info->szText, record->tooltip);
                info->lpszText = info->szText;
            } else {
                NMTTDISPINFOW* info = (NMTTDISPINFOW*)lParam;
                // Cut to 79 bytes before the conversion, because a text too long for the 80 wide
                // characters would make the conversion fail. 79 bytes give at most 79 characters,
                // which leaves room for the terminator.
                char cut[80];
                CopyCut(cut, sizeof cut, record->tooltip);
                int n = ::MultiByteToWideChar(CP_ACP, 0, cut, -1, info->szText, 80);
                if (n <= 0)
                    info->szText[0] = 0;
                info->szText[79] = 0;
                info->lpszText = info->szText;
            }
        }
        if (result != NULL)
            *result = 0;
        return TRUE;
    }
    return CHeaderCtrl::OnNotify(wParam, lParam, result);
}
