// CODMenu: creation, measuring, placement, painting, the mouse, the keys and closing.
#include "ODMenu.h"

#include <shellapi.h>
#include <string.h>

#include "ODBuffers.h"
#include "ODDlgFont.h"

namespace {

// Draws a one-pixel frame just inside r, whose right and bottom are exclusive: for 0, 0, 10, 10
// the lines run at 0 and 9. LineTo leaves out its end point, but the next line starts there, so
// the corners are closed.
void Outline(HDC dc, const RECT& r, COLORREF colour)
{
    HPEN pen = ::CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = ::SelectObject(dc, pen);
    ::MoveToEx(dc, r.left, r.top, NULL);
    ::LineTo(dc, r.right - 1, r.top);
    ::LineTo(dc, r.right - 1, r.bottom - 1);
    ::LineTo(dc, r.left, r.bottom - 1);
    ::LineTo(dc, r.left, r.top);
    ::SelectObject(dc, old);
    ::DeleteObject(pen);
}

}  // namespace

CODMenuItem::CODMenuItem()
    : m_leftImage(NULL), m_bkImage(NULL), m_rightImage(NULL), m_state(0), m_id(0), m_marked(FALSE), m_enabled(TRUE),
      m_flags(0)
{
    // A colour of -1 means that Draw leaves that part out. The first index is 0 for the
    // background, 1 for the outline, 2 for the text and 3 for the frame around the left image; the
    // second is the item's state, where 2 is highlighted.
    for (int k = 0; k < ODMENU_KINDS; k++)
        for (int s = 0; s < ODMENU_STATES; s++)
            m_colors[k][s] = (COLORREF)-1;
    // A COLORREF is 0x00BBGGRR, so this is red 49, green 106, blue 197. AppendItem overwrites all
    // these defaults with the menu's own table.
    m_colors[0][2] = m_colors[1][2] = 0xC56A31;
    m_colors[2][2] = 0xFFFFFF;
    m_colors[2][3] = GetSysColor(COLOR_BTNSHADOW);
    memset(&m_font, 0, sizeof(m_font));
    m_font.lfHeight = 12;
    ODCopyText(m_font.lfFaceName, sizeof(m_font.lfFaceName), "宋体");
}

// The image pointers are not released here. Images registered with AddAnimatedImage belong to the
// menu, which deletes them in OnDestroy.
CODMenuItem::~CODMenuItem() {}

// Paints from back to front: fill, background image, outline, left image, text, right image. The
// state also picks the row of each image, and CODImage falls back to row 0 when the image has
// fewer rows.
void CODMenuItem::Draw(CDC* dc, const RECT* rect, int imageWidth, int textGap, int rightWidth)
{
    HDC h = dc->GetSafeHdc();
    int s = m_state < 0 || m_state >= ODMENU_STATES ? 0 : m_state;
    if (m_colors[0][s] != (COLORREF)-1)
        dc->FillSolidRect(rect, m_colors[0][s]);
    if (m_bkImage && !m_bkImage->IsEmpty())
        m_bkImage->Draw(dc, rect, s);
    if (m_colors[1][s] != (COLORREF)-1)
        Outline(h, *rect, m_colors[1][s]);
    if (m_leftImage && !m_leftImage->IsEmpty()) {
        SIZE z = m_leftImage->GetFrameSize();
        // Centres the image in its column, then moves it by one pixel. A 16 x 16 image in a
        // 17-wide column and a 20-high row lands at left + 1, top + 3. The spare pixel is the one
        // Measure adds to the widest image.
        int x = rect->left + (imageWidth - z.cx) / 2 + 1, y = rect->top + (rect->bottom - rect->top - z.cy) / 2 + 1;
        RECT r = {x, y, x + z.cx, y + z.cy};
        m_leftImage->Draw(dc, &r, s);
        if (m_colors[3][s] != (COLORREF)-1)
            Outline(h, r, m_colors[3][s]);
    }
    if (!m_text.IsEmpty()) {
        RECT r = {rect->left + imageWidth + textGap, rect->top + 1, rect->right - rightWidth, rect->bottom - 1};
        HFONT font = ::CreateFontIndirectA(&m_font);
        // The font is selected out again before it is deleted, since GDI does not delete a font
        // that is still in a DC.
        HGDIOBJ old = ::SelectObject(h, font);
        // Without a colour for the state the text keeps the DC's own colour, not an earlier item's.
        COLORREF c = m_colors[2][m_enabled ? s : 3];
        COLORREF oldColour = ::GetTextColor(h);
        if (c != (COLORREF)-1)
            ::SetTextColor(h, c);
        int oldMode = ::SetBkMode(h, TRANSPARENT);
        ::DrawTextA(h, m_text, m_text.GetLength(), &r, DT_SINGLELINE | DT_VCENTER);
        ::SetBkMode(h, oldMode);
        ::SetTextColor(h, oldColour);
        ::SelectObject(h, old);
        ::DeleteObject(font);
    }
    if (m_rightImage && !m_rightImage->IsEmpty()) {
        SIZE z = m_rightImage->GetFrameSize();
        // Mirrors the left image's placing: 16 wide in a 17-wide column, it ends one pixel before
        // the right edge.
        int right = rect->right - (rightWidth - z.cx) / 2 - 1, y = rect->top + (rect->bottom - rect->top - z.cy) / 2 + 1;
        RECT r = {right - z.cx, y, right, y + z.cy};
        m_rightImage->Draw(dc, &r, s);
    }
}

CODMenuColumn::CODMenuColumn() : m_first(0xFF0000), m_last(0xFF0000), m_thickness(20)
{
    m_gradient.SetColors(m_first, m_last);
}

// The decorations belong to the column from AddDecoration on.
CODMenuColumn::~CODMenuColumn()
{
    RemoveDecorations();
}

// Takes over the image, so the caller must not delete it. The rect is relative to the band's
// top-left corner. A NULL image is ignored.
void CODMenuColumn::AddDecoration(CODImage* image, const RECT& rect)
{
    if (image) {
        Decoration d = {image, rect};
        m_decorations.push_back(d);
    }
}

void CODMenuColumn::RemoveDecorations()
{
    for (Decoration& d : m_decorations)
        delete d.image;
    m_decorations.clear();
}

void CODMenuColumn::SetColors(COLORREF first, COLORREF last)
{
    m_first = first;
    m_last = last;
    m_gradient.SetColors(first, last);
}

// A loaded background image replaces the gradient. Decorations come next and the caption last, so
// it lies on top.
void CODMenuColumn::Draw(CDC* dc, const RECT* band, BOOL vertical)
{
    if (!m_bkImage.IsEmpty()) {
        m_bkImage.Draw(dc, band, 0);
    } else {
        m_gradient.SetDirection(vertical ? 2 : 0);
        m_gradient.Fill(dc, *band, 0, -1, 0);
    }
    for (Decoration& d : m_decorations)
        if (!d.image->IsEmpty()) {
            // A copy is shifted, so the stored rect stays relative and the next paint starts from
            // the same place.
            RECT r = d.rect;
            ::OffsetRect(&r, band->left, band->top);
            d.image->Draw(dc, &r, 0);
        }
    m_caption.Draw(dc, band);
}

void CODMenuColumn::Stop()
{
    m_bkImage.Stop(TRUE);
    m_caption.Run(FALSE);
}

// WM_ACTIVATEAPP has no entry here; DefWindowProc looks for it after the default handling.
BEGIN_MESSAGE_MAP(CODMenu, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_KILLFOCUS()
    ON_WM_DESTROY()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CODMenu::CODMenu(BOOL autoDelete)
    : m_parentMenu(NULL), m_notify(NULL), m_ownerWnd(NULL), m_autoDelete(autoDelete), m_destroying(FALSE),
      m_tracking(FALSE)
{
    const ODMenuDefaults& d = g_odMenuDefaults;
    const char* edges[ODBORDER_IMAGES] = {d.EdgeLeftImg,    d.EdgeRightImg,      d.EdgeTopImg,
                                          d.EdgeBottomImg,  d.EdgeLeftTopImg,    d.EdgeRightTopImg,
                                          d.EdgeLeftBottomImg, d.EdgeRightBottomImg};
    for (int i = 0; i < ODBORDER_IMAGES; i++)
        m_edges[i].Init(edges[i]);
    m_columnColor.Init(d.ColumnColor);
    m_textBk.Init(d.TextBkColor);
    m_imageBk.Init(d.ImageBkColor);
    m_sepHi.Init(d.SepHiLightColor);
    m_sepShadow.Init(d.SepShadowColor);
    m_itemBkNormal.Init(d.ItemBkNormalColor);
    m_itemBkMove.Init(d.ItemBkMoveColor);
    m_itemEdgeMove.Init(d.ItemEdgeMoveColor);
    m_itemTextNormal.Init(d.ItemTextNormalColor);
    m_itemTextDisable.Init(d.ItemTextDisableColor);
    ODBuiltInFont(&m_font, -12);
    // A new menu starts with insets of 2. PostNcDestroy uses 4 for a menu that is to be created
    // again.
    ResetLayout(2);
    // Copies the colours out of the members set above, so it has to come after them.
    BuildItemTable();
}

// Sets both texts because Create takes the default from m_tip, and OnMouseMove falls back to the
// default where no item supplies a tip.
void CODMenu::SetDefaultTip(const char* tip)
{
    m_defaultTip = m_tip = tip ? tip : "";
}

void CODMenu::EnableBand(int band, BOOL on)
{
    if (band >= 0 && band < ODMENU_BANDS)
        m_bandOn[band] = on;
}

// The menu owns the image from here on and deletes it in OnDestroy. The index doubles as the timer
// id by which OnTimer finds the image. OnTimer tests these ids first, so the list must stay
// shorter than the lowest ODMENU_TIMER value. Returns -1 for NULL.
int CODMenu::AddAnimatedImage(CODImage* image)
{
    if (!image)
        return -1;
    m_animated.push_back(image);
    int id = (int)m_animated.size() - 1;
    image->SetOwner(this, (UINT)id, TRUE);
    return id;
}

CODMenu::~CODMenu()
{
    // Destroying the window ends in PostNcDestroy, which would otherwise delete this object a
    // second time.
    m_autoDelete = FALSE;
    if (m_hWnd)
        DestroyWindow();
    DeleteItems();
}

// Measure raises most of these sizes and does not lower them again, so they are starting values
// that hold until the next reset. Columns, items and colours are left alone.
void CODMenu::ResetLayout(int inset)
{
    m_textGap = 8;
    m_leftInset = m_rightInset = inset;
    m_vGap = 2;
    m_extraHeight = 2;
    m_sepHeight = 5;
    m_dividerWidth = 1;
    m_imageWidth = 16;
    m_textWidth = 0;
    m_rightWidth = 16;
    m_itemHeight = 20;
    m_menuHeight = 0;
    m_columnWidth = 0;
    // Placement by alignment flags is for top-level menus; SetSubmenu switches it off for a
    // submenu.
    m_placeFlags = TRUE;
    m_hotColumn = m_hotItem = -1;
    m_delay = 500;
    m_sepIndent = TRUE;
    for (int b = 0; b < ODMENU_BANDS; b++)
        m_bandOn[b] = FALSE;
    m_openPoint.x = m_openPoint.y = 0;
    m_closeColumn = m_closeItem = -1;
    // A point the mouse is not expected to report, so that the first move is not taken for a
    // repeat.
    m_lastPoint.x = m_lastPoint.y = -32768;
}

// Must run after any change to the colour members. Items copy the table when they are appended, so
// a rebuild does not reach existing items. Entries left at -1 draw nothing, or for text keep the
// DC's colour; the frame around images is such an entry.
void CODMenu::BuildItemTable()
{
    for (int k = 0; k < ODMENU_KINDS; k++)
        for (int s = 0; s < ODMENU_STATES; s++)
            m_table[k][s] = (COLORREF)-1;
    m_table[0][0] = m_itemBkNormal.value;
    m_table[0][2] = m_itemBkMove.value;
    m_table[1][2] = m_itemEdgeMove.value;
    m_table[2][2] = m_itemTextNormal.value;
    m_table[2][3] = m_itemTextDisable.value;
}

void CODMenu::ApplyTheme()
{
    const ODMenuDefaults& d = g_odMenuDefaults;
    const char* edges[ODBORDER_IMAGES] = {d.EdgeLeftImg,    d.EdgeRightImg,      d.EdgeTopImg,
                                          d.EdgeBottomImg,  d.EdgeLeftTopImg,    d.EdgeRightTopImg,
                                          d.EdgeLeftBottomImg, d.EdgeRightBottomImg};
    for (int i = 0; i < ODBORDER_IMAGES; i++) {
        m_edges[i].Apply(edges[i]);
        CODImage* image = GetImage(i);
        ODLoadImageByName(m_edges[i].value, image);
        // Images before ODBORDER_LEFTTOP are the four sides and repeat along their edge; corners
        // are drawn once.
        image->SetDrawMode(i < ODBORDER_LEFTTOP ? CODImage::DRAW_TILED : CODImage::DRAW_NORMAL);
    }
    m_columnColor.Apply(d.ColumnColor);
    m_textBk.Apply(d.TextBkColor);
    m_imageBk.Apply(d.ImageBkColor);
    m_sepHi.Apply(d.SepHiLightColor);
    m_sepShadow.Apply(d.SepShadowColor);
    m_itemBkNormal.Apply(d.ItemBkNormalColor);
    m_itemBkMove.Apply(d.ItemBkMoveColor);
    m_itemEdgeMove.Apply(d.ItemEdgeMoveColor);
    m_itemTextNormal.Apply(d.ItemTextNormalColor);
    m_itemTextDisable.Apply(d.ItemTextDisableColor);
    // Makes items appended from now on use the theme's colours, which is why Create applies the
    // theme before it returns.
    BuildItemTable();
}

BOOL CODMenu::Create(CWnd* owner, int columns, BOOL topmost)
{
    if (columns < 0)
        columns = 0;
    if (m_hWnd)
        DestroyWindow();
    HWND ownerWnd = owner ? owner->GetSafeHwnd() : NULL;
    // The popup is owned by the root window, while m_ownerWnd keeps the window given, which
    // supplies the font and may get the focus back.
    HWND top = ownerWnd ? ::GetAncestor(ownerWnd, GA_ROOT) : NULL;
    LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW));
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, cls, "ODMenu", WS_POPUP, 0, 0, 10, 10, top, NULL))
        return FALSE;
    m_ownerWnd = ownerWnd;
    if (!topmost)
        ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Widths other than 0 also let Show take the real widths from the edge images. With all four
    // set to 0, Show leaves the images out of the layout.
    RECT widths = {1, 1, 1, 1};
    SetWidths(NULL, &widths);
    DeleteItems();
    // The two tables have the same shape: m_subs[c][i] belongs to m_items[c][i]. Code that adds a
    // row must add it to both. With 0 columns AppendItem refuses everything.
    m_items.assign(columns, std::vector<CODMenuItem*>());
    m_subs.assign(columns, std::vector<CODMenu*>());
    m_defaultTip = m_tip;
    if (!m_tooltip.m_hWnd) {
        m_tooltip.RemoveAllTools();
        if (m_tooltip.Create(this, FALSE)) {
            m_tooltip.AddTool(this, m_tip);
            m_tooltip.Activate(TRUE);
        }
    } else {
        m_tooltip.UpdateTipText(m_tip, this, 0);
    }
    for (int i = 0; i < ODBORDER_IMAGES; i++)
        GetImage(i)->SetOwner(this, 0, FALSE);
    m_bkImage.SetOwner(this, ODMENU_TIMER_BKIMAGE, TRUE);
    // Each band gets its own two timer ids, from which OnTimer works out the band by subtracting
    // the base.
    for (int b = 0; b < ODMENU_BANDS; b++) {
        m_bands[b].m_bkImage.SetOwner(this, ODMENU_TIMER_BAND_IMAGE + b, TRUE);
        m_bands[b].m_caption.SetOwner(this, ODMENU_TIMER_BAND_CAPTION + b, TRUE);
    }
    ApplyTheme();
    LOGFONT lf;
    // A window that has set no font answers NULL, and the font already in m_font then stays. Items
    // copy m_font when appended, so this has to come before them.
    HFONT font = ownerWnd ? (HFONT)::SendMessageA(ownerWnd, WM_GETFONT, 0, 0) : NULL;
    if (font && ::GetObjectA(font, sizeof(lf), &lf) == sizeof(lf))
        m_font = lf;
    return TRUE;
}

// Empty text makes a separator, stored as a NULL item that still takes a row number: "Open", "",
// "Exit" return 0, 1 and 2. A column out of range also returns 0, so that value alone does not
// show that a row was added.
int CODMenu::AppendItem(CString text, UINT commandId, CString tip, DWORD flags, int column)
{
    if (column < 0 || column >= GetColumnCount())
        return 0;
    CODMenuItem* item = NULL;
    if (!text.IsEmpty()) {
        item = new CODMenuItem;
        item->m_text = text;
        item->m_id = commandId;
        item->m_tip = tip;
        memcpy(item->m_colors, m_table, sizeof(m_table));
        item->m_font = m_font;
        item->m_flags = flags;
    }
    m_items[column].push_back(item);
    m_subs[column].push_back(NULL);
    return (int)m_items[column].size() - 1;
}

int CODMenu::GetItemCount(int column) const
{
    return column >= 0 && column < GetColumnCount() ? (int)m_items[column].size() : 0;
}

// NULL means a separator or a position out of range. Callers rely on this and pass -1, -1 when
// nothing is highlighted.
CODMenuItem* CODMenu::GetItem(int column, int item) const
{
    return item >= 0 && item < GetItemCount(column) ? m_items[column][item] : NULL;
}

CODMenu* CODMenu::GetSubmenu(int column, int item) const
{
    return item >= 0 && item < GetItemCount(column) ? m_subs[column][item] : NULL;
}

// The item must exist and not be a separator; NULL takes the submenu off. The parent link set here
// leads TopMenu up the chain and keeps the submenu from deleting itself in PostNcDestroy. Links
// must not form a circle, because TopMenu follows them until there is no parent.
BOOL CODMenu::SetSubmenu(int column, int item, CODMenu* sub)
{
    if (!GetItem(column, item) || sub == this)
        return FALSE;
    m_subs[column][item] = sub;
    if (sub) {
        sub->m_parentMenu = this;
        sub->m_placeFlags = FALSE;
    }
    return TRUE;
}

// Separators are NULL and deleting them does nothing. Submenus are only forgotten here; OnDestroy
// destroys their windows beforehand.
void CODMenu::DeleteItems()
{
    for (size_t c = 0; c < m_items.size(); c++)
        for (size_t i = 0; i < m_items[c].size(); i++)
            delete m_items[c][i];
    m_items.clear();
    m_subs.clear();
}

// Sizes one cell that all columns share. Each item is measured in its own font, and the widest
// column and the tallest column set the size for the rest.
void CODMenu::Measure()
{
    HDC dc = ::GetDC(m_hWnd);
    m_textWidth = 0;
    for (int c = 0; c < GetColumnCount(); c++) {
        bool images = false;
        int items = 0, seps = 0;
        for (CODMenuItem* item : m_items[c]) {
            if (!item) {
                seps++;
                continue;
            }
            items++;
            CODImage* side[2] = {item->m_leftImage, item->m_rightImage};
            int* width[2] = {&m_imageWidth, &m_rightWidth};
            for (int k = 0; k < 2; k++)
                if (side[k] && !side[k]->IsEmpty()) {
                    SIZE z = side[k]->GetFrameSize();
                    images = true;
                    if (z.cx + 1 > *width[k])
                        *width[k] = z.cx + 1;
                    // The row leaves room around its content: an image 24 high with an extra
                    // height of 2 makes rows of 28, while one 14 high needs 18 and leaves the
                    // default 20.
                    if (z.cy + m_extraHeight + 2 > m_itemHeight)
                        m_itemHeight = z.cy + m_extraHeight + 2;
                }
            HFONT font = ::CreateFontIndirectA(&item->m_font);
            HGDIOBJ old = ::SelectObject(dc, font);
            SIZE t = {0, 0};
            ::GetTextExtentPoint32A(dc, item->m_text, item->m_text.GetLength(), &t);
            ::SelectObject(dc, old);
            ::DeleteObject(font);
            if (t.cx > m_textWidth)
                m_textWidth = t.cx;
            if (t.cy + m_extraHeight + 2 > m_itemHeight)
                m_itemHeight = t.cy + m_extraHeight + 2;
        }
        if (!images)
            m_imageWidth = 8;
        int width = m_rightWidth + m_imageWidth + m_rightInset + m_leftInset + m_textGap + m_textWidth;
        // Three items and one separator with the default sizes take 2 + (20 + 2) * 3 + (5 + 2) * 1
        // = 75. GetItemRect walks the same gaps, so the two must change together.
        int height = m_vGap + (m_itemHeight + m_vGap) * items + (m_sepHeight + m_vGap) * seps;
        if (width > m_columnWidth)
            m_columnWidth = width;
        if (height > m_menuHeight)
            m_menuHeight = height;
    }
    ::ReleaseDC(m_hWnd, dc);
}

// The screen without the strip the taskbar takes: on 1920 x 1080 with a bar at the bottom starting
// at 1040, the result ends at 1040. Without a bar it is the whole screen.
RECT CODMenu::WorkArea(BOOL haveBar, UINT edge, const RECT& bar, int cx, int cy)
{
    RECT work = {0, 0, cx, cy};
    if (!haveBar)
        return work;
    switch (edge) {
    case ABE_LEFT: work.left = bar.right; break;
    case ABE_TOP: work.top = bar.bottom; break;
    case ABE_RIGHT: work.right = bar.left; break;
    case ABE_BOTTOM: work.bottom = bar.top; break;
    }
    return work;
}

// Aligns the menu to the point, then corrects it at the edges. With a bit of 0xC000 set it is
// pushed back inside, otherwise it flips to the other side of the point. A 200-wide menu at x 1850
// in a work area 1920 wide goes to 1720 when pushed and to 1650 when flipped.
POINT CODMenu::Place(UINT flags, int x, int y, int cx, int cy, const RECT& work)
{
    bool inside = (flags & 0xC000) != 0;
    int left = (flags & TPM_CENTERALIGN) ? x - cx / 2 : (flags & TPM_RIGHTALIGN) ? x - cx : x;
    int top = (flags & TPM_VCENTERALIGN) ? y - cy / 2 : (flags & TPM_BOTTOMALIGN) ? y - cy : y;
    if (left < work.left)
        left = inside ? work.left : x;
    if (left + cx > work.right) {
        left = inside ? work.right - cx : x - cx;
        // A flipped menu can pass the opposite edge; its left side then stays visible.
        if (!inside && left < work.left)
            left = work.left;
    }
    if (top < work.top)
        top = inside ? work.top : y;
    if (top + cy > work.bottom) {
        top = inside ? work.bottom - cy : y - cy;
        if (!inside && top < work.top)
            top = work.top;
    }
    POINT p = {left, top};
    return p;
}

void CODMenu::Show(UINT flags, int x, int y, CWnd* notify)
{
    m_notify = notify;
    if (!m_hWnd)
        return;
    RECT w;
    GetWidths(&w);
    // Edge images decide the border: the left and right widths come from the image's width, the
    // top and bottom ones from its height. A side without an image keeps its width.
    if (w.left || w.top || w.right || w.bottom) {
        int which[4] = {ODBORDER_LEFT, ODBORDER_TOP, ODBORDER_RIGHT, ODBORDER_BOTTOM};
        LONG* side[4] = {&w.left, &w.top, &w.right, &w.bottom};
        for (int k = 0; k < 4; k++) {
            CODImage* image = GetImage(which[k]);
            if (!image->IsEmpty()) {
                image->SetDrawMode(CODImage::DRAW_TILED);
                SIZE z = image->GetFrameSize();
                *side[k] = (k % 2 == 0) ? z.cx : z.cy;
            }
        }
        SetWidths(NULL, &w);
        for (int b = 0; b < ODMENU_BANDS; b++)
            if (m_bandOn[b] && !m_bands[b].m_bkImage.IsEmpty()) {
                SIZE z = m_bands[b].m_bkImage.GetFrameSize();
                // Bands numbered before ODMENU_BAND_LEFT lie across the menu, so their thickness
                // is the image's height; side bands use its width.
                m_bands[b].m_thickness = b < ODMENU_BAND_LEFT ? z.cy : z.cx;
            }
    }
    Measure();
    int columns = GetColumnCount();
    // Two columns of 104 with a divider of 1 and borders of 1 make 208 + 1 + 2 = 211. Enabled
    // bands are added below.
    int cx = columns * m_columnWidth + (columns > 0 ? (columns - 1) * m_dividerWidth : 0) + w.left + w.right;
    int cy = m_menuHeight + w.top + w.bottom;
    for (int b = 0; b < ODMENU_BANDS; b++)
        if (m_bandOn[b])
            (b < ODMENU_BAND_LEFT ? cy : cx) += m_bands[b].m_thickness;
    // A menu hidden while an item was highlighted would otherwise reappear with that item still
    // lit.
    for (auto& column : m_items)
        for (CODMenuItem* item : column)
            if (item && item->m_state == 2)
                item->m_state = 0;
    m_hotColumn = m_hotItem = -1;
    m_closeColumn = m_closeItem = -1;
    m_bkImage.SetDrawMode(CODImage::DRAW_TILED);
    for (int b = 0; b < ODMENU_BANDS; b++)
        if (m_bandOn[b] && !m_bands[b].m_bkImage.IsEmpty())
            m_bands[b].m_bkImage.SetDrawMode(CODImage::DRAW_TILED);
    APPBARDATA bar;
    memset(&bar, 0, sizeof(bar));
    bar.cbSize = sizeof(bar);
    BOOL haveBar = (BOOL)SHAppBarMessage(ABM_GETTASKBARPOS, &bar);
    RECT work = WorkArea(haveBar, bar.uEdge, bar.rc, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    POINT p = {x, y};
    if (m_placeFlags) {
        p = Place(flags, x, y, cx, cy, work);
    } else {
        // A submenu that does not fit on the right opens to the left of its parent and overlaps it
        // by its own right border: parent at 1700, width 150 and border 1 give 1551.
        if (x + cx > work.right && m_parentMenu && m_parentMenu->m_hWnd) {
            RECT pr;
            ::GetWindowRect(m_parentMenu->m_hWnd, &pr);
            p.x = pr.left - cx + w.right;
        }
        if (y + cy > work.bottom)
            p.y = work.bottom - cy;
    }
    ::SetActiveWindow(m_hWnd);
    ::SetWindowPos(m_hWnd, NULL, p.x, p.y, cx, cy, SWP_SHOWWINDOW | SWP_NOZORDER);
    // Puts each parent directly behind its child, going upwards, so the deepest menu ends on top
    // of the whole chain.
    for (CODMenu* child = this; child->m_parentMenu; child = child->m_parentMenu)
        if (child->m_parentMenu->m_hWnd)
            ::SetWindowPos(child->m_parentMenu->m_hWnd, child->m_hWnd, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SetFocus(m_hWnd);
}

// The popup has no frame of its own; the border is painted inside the client area and is taken off
// here.
void CODMenu::InnerRect(RECT* out) const
{
    ::GetClientRect(m_hWnd, out);
    RECT w;
    GetWidths(&w);
    out->left += w.left;
    out->top += w.top;
    out->right -= w.right;
    out->bottom -= w.bottom;
}

// The top and bottom bands run the whole width; the side bands lie between them.
void CODMenu::BandRect(int band, RECT* out) const
{
    RECT in;
    InnerRect(&in);
    // A disabled band counts as 0, so its neighbours take the space. With a top band of 20 and no
    // bottom band, a left band of 10 in an inner area of 211 x 77 runs from (0, 20) to (10, 77).
    // The indexes follow the order of the ODMENU_BAND values.
    int t[ODMENU_BANDS];
    for (int b = 0; b < ODMENU_BANDS; b++)
        t[b] = m_bandOn[b] ? m_bands[b].m_thickness : 0;
    switch (band) {
    case ODMENU_BAND_TOP: SetRect(out, in.left, in.top, in.right, in.top + t[0]); break;
    case ODMENU_BAND_BOTTOM: SetRect(out, in.left, in.bottom - t[1], in.right, in.bottom); break;
    case ODMENU_BAND_LEFT: SetRect(out, in.left, in.top + t[0], in.left + t[2], in.bottom - t[1]); break;
    default: SetRect(out, in.right - t[3], in.top + t[0], in.right, in.bottom - t[1]); break;
    }
}

// What is left for the columns once border and enabled bands are taken off. It has to agree with
// BandRect, or items and bands overlap.
void CODMenu::ContentRect(RECT* out) const
{
    InnerRect(out);
    if (m_bandOn[ODMENU_BAND_TOP])
        out->top += m_bands[ODMENU_BAND_TOP].m_thickness;
    if (m_bandOn[ODMENU_BAND_BOTTOM])
        out->bottom -= m_bands[ODMENU_BAND_BOTTOM].m_thickness;
    if (m_bandOn[ODMENU_BAND_LEFT])
        out->left += m_bands[ODMENU_BAND_LEFT].m_thickness;
    if (m_bandOn[ODMENU_BAND_RIGHT])
        out->right -= m_bands[ODMENU_BAND_RIGHT].m_thickness;
}

// Finds the row by adding up the heights of the rows above it. With default sizes, an item, a
// separator and an item start 2, 24 and 31 below the content's top. Fails for a bad position or
// when there is no window.
BOOL CODMenu::GetItemRect(int column, int item, RECT* out, int inflate) const
{
    if (item < 0 || item >= GetItemCount(column) || !m_hWnd)
        return FALSE;
    RECT content;
    ContentRect(&content);
    int left = content.left + column * (m_columnWidth + m_dividerWidth);
    int y = content.top + m_vGap;
    for (int i = 0; i < item; i++)
        y += (m_items[column][i] ? m_itemHeight : m_sepHeight) + m_vGap;
    int h = m_items[column][item] ? m_itemHeight : m_sepHeight;
    RECT r = {left + m_leftInset, y, left + m_columnWidth - m_rightInset, y + h};
    // For hit tests. Outer columns reach the client's edges, so the border belongs to the row
    // beside it. An inflation of 1 closes the gap of 2 between rows: 2 to 22 becomes 1 to 23,
    // where the next row then begins.
    if (inflate) {
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        if (column == 0)
            r.left = client.left;
        if (column == GetColumnCount() - 1)
            r.right = client.right;
        ::InflateRect(&r, inflate, inflate);
    }
    *out = r;
    return TRUE;
}

void CODMenu::OnPaint()
{
    CPaintDC paint(this);
    RECT client;
    GetClientRect(&client);
    // Declared after paint, so it is destroyed before it; it is built on that DC and must not
    // outlive it.
    CODBufferDC dc(&paint, &client);
    CODBorder::Draw(&dc, &client, 0);
    for (int b = 0; b < ODMENU_BANDS; b++)
        if (m_bandOn[b]) {
            RECT r;
            BandRect(b, &r);
            m_bands[b].Draw(&dc, &r, b >= ODMENU_BAND_LEFT);
        }
    RECT content;
    ContentRect(&content);
    // Every column is filled before the background image, and the items come in a second pass, so
    // that the image covers the fills but not the items.
    for (int c = 0; c < GetColumnCount(); c++) {
        int left = content.left + c * (m_columnWidth + m_dividerWidth);
        RECT strip = {left, content.top, left + m_leftInset + m_imageWidth, content.bottom};
        RECT rest = {strip.right, content.top, left + m_columnWidth, content.bottom};
        dc.FillSolidRect(&strip, m_imageBk.value);
        dc.FillSolidRect(&rest, m_textBk.value);
    }
    if (!m_bkImage.IsEmpty())
        m_bkImage.Draw(&dc, &content, 0);
    for (int c = 0; c < GetColumnCount(); c++) {
        int left = content.left + c * (m_columnWidth + m_dividerWidth);
        for (int i = 0; i < GetItemCount(c); i++) {
            RECT r;
            GetItemRect(c, i, &r, 0);
            CODMenuItem* item = m_items[c][i];
            if (item) {
                item->Draw(&dc, &r, m_imageWidth, m_textGap, m_rightWidth);
                continue;
            }
            // The shadow line lies in the middle with the light line just below it: a separator of
            // height 5 at 24 gets them at 26 and 27.
            int mid = r.top + m_sepHeight / 2;
            int from = r.left + (m_sepIndent ? m_imageWidth + m_textGap : 0);
            RECT shadow = {from, mid, r.right, mid + 1}, hi = {from, mid + 1, r.right, mid + 2};
            dc.FillSolidRect(&shadow, m_sepShadow.value);
            dc.FillSolidRect(&hi, m_sepHi.value);
        }
        if (c > 0) {
            // The divider fills the gap left of each column but the first; with columns of 104 and
            // a divider of 1, it is at 104 to 105 from the content's left.
            RECT bar = {left - m_dividerWidth, content.top, left, content.bottom};
            dc.FillSolidRect(&bar, m_columnColor.value);
        }
    }
}

// Moves the highlight for the keys and for a submenu just opened. A disabled item is recorded but
// not lit, so that the arrow keys can still go on from it. Passing -1 or a separator just clears
// the old highlight.
void CODMenu::SetHot(int column, int item)
{
    CODMenuItem* old = GetItem(m_hotColumn, m_hotItem);
    if (old) {
        old->m_state = old->m_marked ? 1 : 0;
        if (old->m_leftImage)
            old->m_leftImage->Stop(TRUE);
    }
    m_hotColumn = column;
    m_hotItem = item;
    CODMenuItem* now = GetItem(column, item);
    if (now && now->m_enabled) {
        now->m_state = 2;
        if (now->m_leftImage)
            now->m_leftImage->Play();
    }
    Invalidate();
}

void CODMenu::OnMouseMove(UINT flags, CPoint point)
{
    // Windows also sends this message when the pointer has not moved, for example when a window
    // appears under it. Without the test that would take the highlight from an item chosen by key.
    if (point.x == m_lastPoint.x && point.y == m_lastPoint.y)
        return;
    m_lastPoint = point;
    // A leave request serves for one leave only, so OnMouseLeave clears the flag and the next move
    // asks again.
    if (!m_tracking) {
        TRACKMOUSEEVENT t = {sizeof(t), TME_LEAVE, m_hWnd, 0};
        m_tracking = _TrackMouseEvent(&t);
    }
    m_hotColumn = m_hotItem = -1;
    // Away from every item the default tip shows, not the last item's.
    m_tip.Empty();
    RECT window, content;
    ::GetWindowRect(m_hWnd, &window);
    ContentRect(&content);
    // The loop does not stop at a hit, because the item highlighted before may come later and
    // still has to be reset.
    for (int c = 0; c < GetColumnCount(); c++)
        for (int i = 0; i < GetItemCount(c); i++) {
            CODMenuItem* item = m_items[c][i];
            if (!item || !item->m_enabled)
                continue;
            RECT r;
            GetItemRect(c, i, &r, 1);
            if (::PtInRect(&r, point)) {
                m_hotColumn = c;
                m_hotItem = i;
                m_tip = item->m_tip;
                // The image is started only on entering the item; further moves inside it must not
                // disturb the animation.
                if (item->m_state != 2) {
                    item->m_state = 2;
                    InvalidateRect(&r);
                    if (item->m_leftImage)
                        item->m_leftImage->Play();
                }
                if (m_subs[c][i]) {
                    // The pointer came back to the item whose submenu was about to close, so the
                    // closing is called off.
                    if (m_closeColumn == c && m_closeItem == i) {
                        KillTimer(ODMENU_TIMER_CLOSE);
                        m_closeColumn = m_closeItem = -1;
                    }
                    RECT exact;
                    GetItemRect(c, i, &exact, 0);
                    int columnLeft = content.left + c * (m_columnWidth + m_dividerWidth);
                    // Screen position at the column's right edge, level with the item. It is kept
                    // because the submenu opens only when the timer fires.
                    m_openPoint.x = window.left + columnLeft + m_columnWidth;
                    m_openPoint.y = window.top + exact.top;
                    // Setting the same id again restarts the wait, so the submenu opens once the
                    // pointer has rested for m_delay.
                    SetTimer(ODMENU_TIMER_OPEN, m_delay, NULL);
                }
            } else if (item->m_state == 2) {
                item->m_state = item->m_marked ? 1 : 0;
                InvalidateRect(&r);
                if (item->m_leftImage)
                    item->m_leftImage->Stop(TRUE);
                CODMenu* sub = m_subs[c][i];
                if (sub && sub->m_hWnd && sub->IsWindowVisible()) {
                    // The item is remembered because the highlight has moved on by the time the
                    // timer fires.
                    m_closeColumn = c;
                    m_closeItem = i;
                    SetTimer(ODMENU_TIMER_CLOSE, m_delay, NULL);
                }
            }
        }
    if (m_tip.IsEmpty())
        m_tip = m_defaultTip;
    if (m_hotItem < 0)
        KillTimer(ODMENU_TIMER_OPEN);
}

// Also forgets the last point, so that coming back at the very same spot counts as a move.
void CODMenu::OnMouseLeave()
{
    for (auto& column : m_items)
        for (CODMenuItem* item : column)
            if (item) {
                item->m_state = item->m_marked ? 1 : 0;
                if (item->m_leftImage)
                    item->m_leftImage->Stop(TRUE);
            }
    m_hotColumn = m_hotItem = -1;
    m_tracking = FALSE;
    m_lastPoint.x = m_lastPoint.y = -32768;
    Invalidate();
}

void CODMenu::OnLButtonUp(UINT flags, CPoint point)
{
    // Must come before Choose, which may delete this object. For the same reason nothing touches a
    // member after Choose.
    Default();
    for (int c = 0; c < GetColumnCount(); c++)
        for (int i = 0; i < GetItemCount(c); i++) {
            CODMenuItem* item = m_items[c][i];
            RECT r;
            if (!item || !item->m_enabled || !GetItemRect(c, i, &r, 0) || !::PtInRect(&r, point))
                continue;
            // An item with a submenu is chosen only when it has flags.
            if (item->m_flags != 0 || !m_subs[c][i])
                Choose(item);
            return;
        }
}

void CODMenu::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CODMenu::OnShowWindow(BOOL, UINT) { Default(); }

CODMenu* CODMenu::TopMenu()
{
    CODMenu* m = this;
    while (m->m_parentMenu)
        m = m->m_parentMenu;
    return m;
}

// The receiver and the id are copied first because closing the top menu deletes the items and
// perhaps the menus themselves. The command is posted, not sent, so its handler runs after this
// call has closed the chain. Callers must return without using the item or the menu.
void CODMenu::Choose(CODMenuItem* item)
{
    CWnd* notify = m_notify;
    UINT id = item->m_id;
    if (notify && ::IsWindow(notify->GetSafeHwnd()))
        ::PostMessageA(notify->m_hWnd, WM_COMMAND, id, 0);
    CODMenu* top = TopMenu();
    if (top->m_hWnd)
        top->DestroyWindow();
}

// The keyboard's way to open a submenu: no delay, and the first row is highlighted at once. For
// column 0 the border cancels out, so a menu at 300 with columns of 104 opens its submenu at 404.
// The notify window is passed on so that choices reach the same receiver.
void CODMenu::OpenSubmenu(int column, int item)
{
    CODMenuItem* entry = GetItem(column, item);
    CODMenu* sub = GetSubmenu(column, item);
    if (!entry || !entry->m_enabled || !sub || !sub->m_hWnd)
        return;
    RECT wr, w, content;
    ::GetWindowRect(m_hWnd, &wr);
    GetWidths(&w);
    ContentRect(&content);
    int x = wr.left + w.left + (column + 1) * m_columnWidth - (column == 0 ? w.left : 0);
    int y = wr.top + content.top;  // below the frame and an enabled top band
    for (int i = 0; i < item; i++)
        y += (m_items[column][i] ? m_itemHeight : m_sepHeight) + m_vGap;
    sub->Show(0, x, y, m_notify);
    sub->SetHot(0, 0);
}

// The windows are hidden, not destroyed, and can be shown again.
void CODMenu::HideSubmenus()
{
    for (auto& column : m_subs)
        for (CODMenu* sub : column)
            HideSubmenu(sub);
}

// The deepest menus first.
void CODMenu::HideSubmenu(CODMenu* sub)
{
    if (sub && sub->m_hWnd) {
        sub->HideSubmenus();
        sub->ShowWindow(SW_HIDE);
    }
}

// Moves in one direction to the next real item and stops at the column's end, so it can still
// finish on a separator there. Disabled items are not skipped. An index of -1 in an empty column
// stays as it is.
void CODMenu::SkipSeparators(int column, int* item, bool down) const
{
    int n = GetItemCount(column);
    if (down)
        while (*item < n - 1 && !GetItem(column, *item))
            ++*item;
    else
        while (*item > 0 && *item < n && !GetItem(column, *item))
            --*item;
}

void CODMenu::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    int columns = GetColumnCount();
    // Besides having nothing to select, 0 columns would make the remainders below divide by zero.
    if (columns == 0)
        return;
    int c = m_hotColumn < 0 || m_hotColumn >= columns ? 0 : m_hotColumn;
    int i = m_hotItem;
    switch (key) {
    case VK_UP:
    case VK_BACK:
        if (i <= 0) {
            // Adding columns before the remainder keeps it from going negative: with 3 columns, up
            // from the top of column 0 goes to (0 + 3 - 1) % 3 = 2.
            c = (c + columns - 1) % columns;
            i = GetItemCount(c) - 1;
        } else {
            i--;
        }
        SkipSeparators(c, &i, false);
        break;
    case VK_DOWN:
    case VK_TAB:
        // With nothing highlighted i is -1, so the first press lands on row 0 if the column has
        // rows. At the column's end the next column follows, and after the last one the first.
        if (i >= GetItemCount(c) - 1) {
            c = (c + 1) % columns;
            i = 0;
        } else {
            i++;
        }
        SkipSeparators(c, &i, true);
        break;
    case VK_HOME:
        c = 0;
        i = 0;
        SkipSeparators(c, &i, true);
        break;
    case VK_END:
        c = columns - 1;
        i = GetItemCount(c) - 1;
        SkipSeparators(c, &i, false);
        break;
    case VK_RETURN: {
        CODMenuItem* item = GetItem(c, i);
        if (item && item->m_enabled && !GetSubmenu(c, i)) {
            Choose(item);
            return;
        }
        OpenSubmenu(c, i);
        return;
    }
    case VK_RIGHT:
        OpenSubmenu(c, i);
        return;
    case VK_LEFT:
        // The parent gets the focus before this window hides. OnKillFocus then sees the focus stay
        // inside the chain and leaves the menus open.
        if (m_parentMenu && m_parentMenu->m_hWnd) {
            ::SetFocus(m_parentMenu->m_hWnd);
            ShowWindow(SW_HIDE);
        }
        return;
    case VK_ESCAPE:
        if (TopMenu()->m_hWnd)
            TopMenu()->DestroyWindow();
        return;
    default:
        if (key >= '0' && key <= '9') {
            int ordinal = key == '0' ? 10 : (int)(key - '1');
            int found = -1;
            // Counts real items only: in "Open", separator, "Save", the key 2 finds row 2.
            // Disabled items count as well.
            for (int k = 0, seen = 0; k < GetItemCount(c) && found < 0; k++)
                if (GetItem(c, k) && seen++ == ordinal)
                    found = k;
            if (found < 0)
                return;
            CODMenuItem* item = GetItem(c, found);
            if (::GetKeyState(VK_CONTROL) & 0x8000) {
                // Ctrl+digit chooses only an item with flags and no submenu.
                if (item->m_enabled && item->m_flags != 0 && !GetSubmenu(c, found))
                    Choose(item);
                return;
            }
            i = found;
            SkipSeparators(c, &i, true);
            SetHot(c, i);
            OpenSubmenu(c, i);
            return;
        }
        return;
    }
    SetHot(c, i);
}

// Shares out one stream of timer messages by id: registered images, band images, band captions,
// the background image, then the two submenu timers.
void CODMenu::OnTimer(UINT id)
{
    if (id < m_animated.size()) {
        m_animated[id]->Tick();
    } else if (id >= ODMENU_TIMER_BAND_IMAGE && id < ODMENU_TIMER_BAND_IMAGE + ODMENU_BANDS) {
        if (m_bandOn[id - ODMENU_TIMER_BAND_IMAGE])
            m_bands[id - ODMENU_TIMER_BAND_IMAGE].m_bkImage.Tick();
    } else if (id >= ODMENU_TIMER_BAND_CAPTION && id < ODMENU_TIMER_BAND_CAPTION + ODMENU_BANDS) {
        if (m_bandOn[id - ODMENU_TIMER_BAND_CAPTION])
            m_bands[id - ODMENU_TIMER_BAND_CAPTION].m_caption.Tick();
    } else if (id == ODMENU_TIMER_BKIMAGE) {
        m_bkImage.Tick();
    } else if (id == ODMENU_TIMER_OPEN) {
        // A window timer repeats, so it is ended by hand to fire once.
        KillTimer(id);
        HideSubmenus();
        // Looks at what is highlighted now, not at what started the timer. If the pointer has
        // since moved to an item without a submenu, the open ones are hidden and none is shown.
        CODMenu* sub = GetSubmenu(m_hotColumn, m_hotItem);
        if (sub && sub->m_hWnd && IsWindowVisible())
            sub->Show(0, m_openPoint.x, m_openPoint.y, m_notify);
    } else if (id == ODMENU_TIMER_CLOSE) {
        KillTimer(id);
        HideSubmenu(GetSubmenu(m_closeColumn, m_closeItem));
        m_closeColumn = m_closeItem = -1;
        ::SetFocus(m_hWnd);
    } else {
        CWnd::OnTimer(id);
    }
}

// Covers the tooltip and the whole tree of submenus below this one. Asked of the top menu, it
// tells whether the focus is still in the chain. For NULL a menu with a window answers FALSE.
BOOL CODMenu::OwnsWindow(HWND w)
{
    if (w == m_hWnd || (w != NULL && w == m_tooltip.m_hWnd))
        return TRUE;
    for (auto& column : m_subs)
        for (CODMenu* sub : column)
            if (sub && sub->m_hWnd && sub->OwnsWindow(w))
                return TRUE;
    return FALSE;
}

void CODMenu::OnKillFocus(CWnd* next)
{
    CWnd::OnKillFocus(next);
    CODMenu* top = TopMenu();
    // Destroying the chain moves the focus too and must not start a second destruction. A menu
    // already hidden has no say in closing the others.
    if (top->m_destroying || !IsWindowVisible())
        return;
    // NULL, as when the focus leaves for another program's window, counts as outside and closes
    // the chain. Nothing may follow the call, because it can delete this object.
    if (!top->OwnsWindow(next ? next->GetSafeHwnd() : NULL))
        top->DestroyWindow();
}

BOOL CODMenu::PreTranslateMessage(MSG* msg)
{
    if (m_tooltip.m_hWnd) {
        // The text is brought up to date before the tooltip sees the message, so it shows the tip
        // of the item now under the pointer.
        m_tooltip.UpdateTipText(m_tip, this, 0);
        m_tooltip.RelayEvent(msg);
    }
    return CWnd::PreTranslateMessage(msg);
}

// A zero wParam means that another application becomes active. The result is already in a local
// variable, since a menu that deletes itself is gone after DestroyWindow.
LRESULT CODMenu::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
    if (message == WM_ACTIVATEAPP && !wParam && m_hWnd && !m_destroying)
        DestroyWindow();
    return r;
}

void CODMenu::OnDestroy()
{
    if (m_destroying)
        return;
    m_destroying = TRUE;
    KillTimer(ODMENU_TIMER_OPEN);
    KillTimer(ODMENU_TIMER_CLOSE);
    m_bkImage.Stop(TRUE);
    // Only a top-level menu that still has the focus gives it back, so the focus is not pulled
    // away from another window.
    if (!m_parentMenu && m_ownerWnd && ::IsWindow(m_ownerWnd) && ::GetFocus() == m_hWnd)
        ::SetFocus(m_ownerWnd);
    for (int b = 0; b < ODMENU_BANDS; b++)
        if (m_bandOn[b])
            m_bands[b].Stop();
    // Done while the window still exists, because deleting an image stops its timer there. Items
    // still point to these images until DeleteItems below, so nothing may draw in between.
    for (CODImage* image : m_animated)
        delete image;
    m_animated.clear();
    for (auto& column : m_subs)
        for (CODMenu* sub : column)
            if (sub) {
                if (sub->m_hWnd)
                    sub->DestroyWindow();
                if (sub->m_autoDelete)
                    delete sub;
            }
    DeleteItems();
    if (m_tooltip.m_hWnd)
        m_tooltip.DestroyWindow();
    CWnd::OnDestroy();
}

void CODMenu::PostNcDestroy()
{
    // Cleared last in the destruction, so that OnDestroy and the focus handler see it set until
    // the window is gone.
    m_destroying = FALSE;
    // The class library is done with the window: a top-level menu may go now.
    if (!m_parentMenu && m_autoDelete) {
        delete this;
        return;
    }
    // From here on the object is kept: it returns to its starting layout with the bands off, so
    // that Create can make a new window for it.
    ResetLayout(4);
    m_parentMenu = NULL;
    m_tracking = FALSE;
    m_columnColor.Init(g_odMenuDefaults.ColumnColor);
    m_textBk.Init(g_odMenuDefaults.TextBkColor);
    m_imageBk.Init(g_odMenuDefaults.ImageBkColor);
    m_sepHi.Init(g_odMenuDefaults.SepHiLightColor);
    m_sepShadow.Init(g_odMenuDefaults.SepShadowColor);
    m_itemBkNormal.Init(g_odMenuDefaults.ItemBkNormalColor);
    m_itemBkMove.Init(g_odMenuDefaults.ItemBkMoveColor);
    m_itemEdgeMove.Init(g_odMenuDefaults.ItemEdgeMoveColor);
    m_itemTextNormal.Init(g_odMenuDefaults.ItemTextNormalColor);
    m_itemTextDisable.Init(g_odMenuDefaults.ItemTextDisableColor);
    CODBorder::SetColor(GetSysColor(COLOR_BTNSHADOW), 0);
    // Follows the resets above for the same reason as in the constructor: the table holds copies
    // of the values.
    BuildItemTable();
}
