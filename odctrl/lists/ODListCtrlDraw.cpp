// CODListCtrl: painting. WM_PAINT and WM_PRINTCLIENT both draw through DrawItems, into an
// off-screen bitmap of the clip box unless buffering is off; rows, cells, images, check
// states, expand boxes, grid and tree lines, the focus rectangle and the empty text.
#include <string.h>

#include "ImageStrip.h"
#include "ODListCtrl.h"
#include "ODListPaint.h"

namespace
{
// With ETO_OPAQUE and no text, ExtTextOut paints the rectangle in the background colour, so there
// is no brush to create or free. The old background colour is put back for the caller.
void Fill(HDC hdc, const RECT& r, COLORREF c)
{
    COLORREF old = ::SetBkColor(hdc, c);
    ::ExtTextOutA(hdc, 0, 0, ETO_OPAQUE, &r, NULL, 0, NULL);
    ::SetBkColor(hdc, old);
}

// LineTo leaves out its end point: from x 0 to x 10 it paints 0 to 9. Callers pass one past the
// last pixel they want.
void Line(HDC hdc, int x0, int y0, int x1, int y1, COLORREF c, int width = 1)
{
    // The pen can only be deleted once the old one is selected back, since GDI does not free a pen
    // that a DC still holds.
    HPEN pen = ::CreatePen(PS_SOLID, width, c);
    HGDIOBJ old = ::SelectObject(hdc, pen);
    ::MoveToEx(hdc, x0, y0, NULL);
    ::LineTo(hdc, x1, y1);
    ::SelectObject(hdc, old);
    ::DeleteObject(pen);
}

// Every other pixel of a line, as the tree lines are drawn.
struct Dots
{
    HDC hdc;
    COLORREF color;
    // Counts the points visited. Set it to 0 before a line to make its first point a painted one.
    int phase;
};

// LineDDA calls this for each point of the line, with the Dots passed through the LPARAM. Points
// at phase 0, 2, 4 and so on are painted, the others leave the background showing.
void CALLBACK DotProc(int x, int y, LPARAM p)
{
    Dots* d = (Dots*)p;
    if ((d->phase++ & 1) == 0)
        ::SetPixel(d->hdc, x, y, d->color);
}
}  // namespace

// The DC belongs to the caller, so its state is saved first and restored on each later way out.
// Otherwise the clip exclusions made here would stay in it.
LRESULT CODListCtrl::OnPrintClient(WPARAM wdc, LPARAM)
{
    HDC hdc = (HDC)wdc;
    if (hdc == NULL || m_hWnd == NULL)
        return 0;
    ::SaveDC(hdc);
    // The header's area leaves the clip before the clip box is read, so rows are not painted over
    // the header and the buffer need not cover a strip that lies along its edge.
    if (!(m_style & ODLCS_NOHEADER) && m_header.m_hWnd != NULL)
        ::ExcludeClipRect(hdc, m_headerLaidOut.left, m_headerLaidOut.top, m_headerLaidOut.right,
                          m_headerLaidOut.bottom);
    RECT clip;
    if (::GetClipBox(hdc, &clip) == NULLREGION || ::IsRectEmpty(&clip)) {
        ::RestoreDC(hdc, -1);
        return 0;
    }
    // Stays NULL unless a palette was really selected, and so tells the later steps whether there
    // is one to select and put back.
    HPALETTE oldPal = NULL;
    if ((::GetDeviceCaps(hdc, RASTERCAPS) & RC_PALETTE) && m_palette.m_hObject != NULL) {
        oldPal = ::SelectPalette(hdc, (HPALETTE)m_palette.m_hObject, FALSE);
        ::RealizePalette(hdc);
    }
    // If either the memory DC or the bitmap cannot be created, painting falls back to drawing
    // straight into hdc, the same path as with buffering off.
    HDC mem = m_buffered ? ::CreateCompatibleDC(hdc) : NULL;
    HBITMAP bmp = mem ? ::CreateCompatibleBitmap(hdc, clip.right - clip.left, clip.bottom - clip.top) : NULL;
    if (mem != NULL && bmp != NULL) {
        HGDIOBJ oldBmp = ::SelectObject(mem, bmp);
        if (oldPal != NULL)
            ::SelectPalette(mem, (HPALETTE)m_palette.m_hObject, FALSE);
        ::SetWindowOrgEx(mem, clip.left, clip.top, NULL);
        // The window origin now sits at the clip corner, so DrawItems keeps using client
        // coordinates. With clip.left 40, client x 45 lands in bitmap column 5.
        DrawItems(CDC::FromHandle(mem));
        // A visible editor is cut out of the target DC just before the copy, so the finished
        // bitmap does not cover it. Its screen rectangle must first be mapped to client
        // coordinates.
        if (m_editWnd != NULL && ::IsWindowVisible(m_editWnd)) {
            RECT er;
            ::GetWindowRect(m_editWnd, &er);
            ::MapWindowPoints(NULL, m_hWnd, (POINT*)&er, 2);
            ::ExcludeClipRect(hdc, er.left, er.top, er.right, er.bottom);
        }
        ::BitBlt(hdc, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top, mem, clip.left, clip.top,
                 SRCCOPY);
        ::SelectObject(mem, oldBmp);
    } else {
        DrawItems(CDC::FromHandle(hdc));
    }
    // The bitmap is out of the memory DC by now and can be deleted. A memory DC may exist without
    // a bitmap, so the two are tested separately.
    if (bmp != NULL)
        ::DeleteObject(bmp);
    if (mem != NULL)
        ::DeleteDC(mem);
    if (oldPal != NULL)
        ::SelectPalette(hdc, oldPal, FALSE);
    ::RestoreDC(hdc, -1);
    return 0;
}

// BeginPaint and EndPaint run even when the list is not showing, because they validate the update
// region; without them Windows would go on sending WM_PAINT. The scroll bars are flushed
// beforehand, so an area invalidated by that can still join this paint.
void CODListCtrl::OnPaint()
{
    if (IsShowing())
        FlushScrollBars();
    PAINTSTRUCT ps;
    HDC hdc = ::BeginPaint(m_hWnd, &ps);
    if (IsShowing())
        OnPrintClient((WPARAM)hdc, 0);
    ::EndPaint(m_hWnd, &ps);
}

// TRUE reports the background as erased. DrawItems fills the whole clip box itself, so erasing
// here as well would only add flicker.
BOOL CODListCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

// The extra height counts only in variable-height mode and only when positive, and is capped at
// 0x100000. A row height of 20 with 30 extra gives 50; a NULL record gives 20. DrawItems and
// DrawTreeLines both step by this value, which keeps the lines beside their rows.
int CODListCtrl::RowHeightOf(const ODListRow* record) const
{
    int h = m_rowHeight;
    if (m_variableHeight && record != NULL && record->extraHeight > 0)
        h += record->extraHeight < 0x100000 ? record->extraHeight : 0x100000;
    return h;
}

void CODListCtrl::DrawFocusFrame(HDC hdc, RECT r)
{
    // Either a null pen style or the colour value -1 switches the frame off.
    if (m_focusPenStyle == PS_NULL || m_focusPenColor == (COLORREF)-1)
        return;
    // The grid line takes the last pixel row, and the vertical grid the last pixel column, so the
    // frame shrinks by one to stay off them. The rectangle is a copy; the caller's is untouched.
    if (m_style & ODLCS_HGRID)
        r.bottom -= 1;
    if (m_style & ODLCS_VGRID)
        r.right -= 1;
    HPEN pen = ::CreatePen(m_focusPenStyle, 1, m_focusPenColor);
    HGDIOBJ oldPen = ::SelectObject(hdc, pen);
    // Rectangle fills its inside with the current brush; the null brush keeps the row contents
    // visible. Transparent mode does the same for the gaps of a dashed pen.
    HGDIOBJ oldBrush = ::SelectObject(hdc, ::GetStockObject(NULL_BRUSH));
    int oldBk = ::SetBkMode(hdc, TRANSPARENT);
    ::Rectangle(hdc, r.left, r.top, r.right, r.bottom);
    ::SetBkMode(hdc, oldBk);
    ::SelectObject(hdc, oldBrush);
    ::SelectObject(hdc, oldPen);
    ::DeleteObject(pen);
}

// Paints from back to front: background, new-item row, rows or empty text, vertical grid, tree
// lines. Later steps draw over earlier ones, so their order decides what stays visible.
void CODListCtrl::DrawItems(CDC* dc)
{
    if (dc == NULL)
        return;
    HDC hdc = dc->GetSafeHdc();
    RECT clip;
    if (::GetClipBox(hdc, &clip) == NULLREGION || ::IsRectEmpty(&clip))
        return;
    HGDIOBJ oldFont = ::SelectObject(hdc, m_hFont != NULL ? (HGDIOBJ)m_hFont : ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(hdc, TRANSPARENT);
    const BOOL enabled = m_hWnd == NULL || ::IsWindowEnabled(m_hWnd);
    DrawBackground(dc, clip, enabled ? m_colors[ODLC_BACKGROUND] : m_colors[ODLC_3DFACE]);
    // A pending column reorder is applied here, before a column is drawn. The removal must run
    // while the old order is still in force, and the addition after the new one has been read.
    if (m_orderChanged) {
        RemoveFirstColumnExtraWidth();
        ReadColumnOrder();
        AddFirstColumnExtraWidth();
        m_orderChanged = FALSE;
    }
    // While an editor is open, no focus frame is drawn around a row.
    const BOOL focused = m_hasFocusRect && m_editWnd == NULL;
    const int hpos = GetHScrollPos();
    const int rowsWidth = m_rowsRect.right - m_rowsRect.left;
    // Rows reach at least the right edge of the rows area: columns totalling 300 in an area 500
    // wide give rows of 500, so a selection bar has no gap at its end.
    const int width = m_totalWidth > rowsWidth ? m_totalWidth : rowsWidth;

    if (m_style & ODLCS_NEWITEMROW) {
        RECT area = m_newRowRect;
        // The strip of two dialog frame heights at the bottom of the new-item area stays outside
        // the raised box.
        area.bottom -= 2 * ::GetSystemMetrics(SM_CYDLGFRAME);
        Fill(hdc, area, m_colors[ODLC_3DFACE]);
        Line(hdc, area.left, area.bottom - 1, area.left, area.top, m_colors[ODLC_3DHILIGHT]);
        Line(hdc, area.left, area.top, area.right - 1, area.top, m_colors[ODLC_3DHILIGHT]);
        Line(hdc, area.right - 1, area.top, area.right - 1, area.bottom - 1, m_colors[ODLC_3DDARKSHADOW]);
        // Drawn last, this line also takes the bottom-left pixel that the first highlight line had
        // painted.
        Line(hdc, area.left, area.bottom - 1, area.right, area.bottom - 1, m_colors[ODLC_3DDARKSHADOW]);
        ODLVITEM item;
        memset(&item, 0, sizeof item);
        item.mask = ODLVIF_STATE | ODLVIF_DATA;
        item.row = -1;
        if (GetColumnCount() > 0 && GetItem(&item)) {
            // The box stays in place while its cells shift left by the scroll position, in step
            // with the columns of the rows below.
            RECT r = {area.left - hpos, area.top, area.left - hpos + width, area.bottom};
            DrawRow(dc, r, clip, -1, &item, FALSE);
            // Row and column both -1 mean that the new-item row as a whole has the focus. With a
            // column set, DrawRow frames the cell instead.
            if (focused && m_focusRow == -1 && m_focusCol == -1)
                DrawFocusFrame(hdc, r);
        }
    }

    if (m_displayCount <= 0) {
        if (!m_emptyText.IsEmpty()) {
            RECT band = {m_rowsRect.left, m_rowsRect.top + 2, m_rowsRect.right, m_rowsRect.top + 2 + m_rowHeight};
            ::SetTextColor(hdc, m_colors[ODLC_TEXT]);
            ::DrawTextA(hdc, (LPCSTR)m_emptyText, -1, &band, DT_CENTER | DT_END_ELLIPSIS | DT_SINGLELINE | DT_NOPREFIX);
        }
    } else {
        int y = m_rowsRect.top;
        // d is a display position and row the index it maps to. Focus and odd-row shading go by d,
        // while GetRowData and the notification use row.
        for (int d = GetTopRow(); d < m_displayCount && y < clip.bottom; ++d) {
            const int row = MapRowIndex(d);
            const ODListRow* record = GetRowData(row, -1, ODLVIF_STATE);
            if (record == NULL)
                break;
            const int h = RowHeightOf(record);
            RECT r = {m_rowsRect.left - hpos, y, m_rowsRect.left - hpos + width, y + h};
            // y moves on before the clip test, so a row skipped above the clip still pushes the
            // following rows down.
            y += h;
            if (r.bottom <= clip.top)
                continue;
            ODLVITEM item;
            memset(&item, 0, sizeof item);
            item.row = row;
            item.state = record->state;
            item.extraHeight = record->extraHeight;
            item.indent = record->indent;
            item.rowColor = record->rowColor;
            item.data = (LPARAM)record->data;
            item.mask = ODLVIF_STATE | ODLVIF_DATA | ODLVIF_INDENT | ODLVIF_HEIGHT | ODLVIF_ROWCOLOR;
            // DrawRow can run the parent's handlers through NotifyParent, so the fields needed
            // afterwards are copied first and record is not read again after that call.
            const DWORD state = record->state;
            const int extra = record->extraHeight;
            const LPARAM data = (LPARAM)record->data;
            DrawRow(dc, r, clip, d, &item, d & 1);
            // The parent paints the strip below the cells. For a row at y 100 with row height 20
            // and 30 extra, the area runs from 120 to 150.
            if (m_variableHeight && extra > 0) {
                ODNMLVEXTRAAREA nm;
                memset(&nm, 0, sizeof nm);
                nm.hdr.hwndFrom = m_hWnd;
                nm.hdr.idFrom = m_hWnd ? (UINT_PTR)::GetDlgCtrlID(m_hWnd) : 0;
                nm.hdr.code = (UINT)ODLVN_EXTRAAREA;
                nm.row = row;
                nm.state = state;
                nm.hdc = hdc;
                nm.area = r;
                nm.area.top = r.top + m_rowHeight;
                nm.data = data;
                NotifyParent(&nm.hdr);
            }
            // Comes after the cells and the parent's strip, so neither can cover the line.
            if (m_style & ODLCS_HGRID)
                Line(hdc, r.left, r.bottom - 1, r.right, r.bottom - 1, m_colors[ODLC_GRID]);
            // The whole row is framed when no column has the focus or the cell focus style is off;
            // otherwise the frame is left to DrawRow.
            if (focused && d == m_focusRow && (m_focusCol == -1 || !(m_style & ODLCS_CELLFOCUS)))
                DrawFocusFrame(hdc, r);
        }
        if ((m_style & ODLCS_HGRID) && (m_style & ODLCS_OWNERDRAW)) {
            // Continues the grid below the last row. y is still that row's bottom, so with y 100
            // and row height 20 the lines fall at 119, 139 and so on.
            for (y += m_rowHeight; y - 1 < clip.bottom; y += m_rowHeight)
                Line(hdc, m_rowsRect.left, y - 1, m_rowsRect.right, y - 1, m_colors[ODLC_GRID]);
        }
    }
    if (m_style & ODLCS_VGRID) {
        // Each line takes the last pixel of its column: widths 50 and 80 starting at 0 give lines
        // at 49 and 129. They run to the clip bottom, past the last row too.
        int x = m_rowsRect.left - hpos;
        for (size_t i = 0; i < m_columnOrder.size(); ++i) {
            const int col = GetColumnFromDisplay((int)i);
            x += GetColumnWidth(col);
            Line(hdc, x - 1, m_rowsRect.top, x - 1, clip.bottom, m_colors[ODLC_GRID]);
        }
    }
    if ((m_style & ODLCS_TREELINES) && m_treeLines)
        DrawTreeLines(hdc, clip);
    ::SelectObject(hdc, oldFont);
}

// Walks the same rows as DrawItems, with the same start and heights. Each indented row gets a
// short horizontal stub and, below a parent other than the root, a vertical line up towards that
// parent.
void CODListCtrl::DrawTreeLines(HDC hdc, const RECT& clip)
{
    Dots dots = {hdc, m_colors[ODLC_TREELINE], 0};
    const int hpos = GetHScrollPos();
    const int top = GetTopRow();
    int y = m_rowsRect.top;
    for (int d = top; d < m_displayCount && y < clip.bottom; ++d) {
        const int row = MapRowIndex(d);
        const ODListRow* record = GetRowData(row, -1, ODLVIF_STATE);
        if (record == NULL)
            break;
        const int h = RowHeightOf(record);
        const ODListTreeNode* node = record->node;
        if (node != NULL && record->indent > 0) {
            // With row height 20, indent 2 and no scroll in an area starting at 0, indentX is 40
            // and x is 30: the middle of the last indent step, where DrawExpandBox centres its
            // box.
            const int indentX = m_rowsRect.left - hpos + record->indent * m_rowHeight;
            const int x = indentX - m_rowHeight / 2;
            const int cy = y + m_rowHeight / 2;
            dots.phase = 0;
            ::LineDDA(x, cy, indentX, cy, DotProc, (LPARAM)&dots);
            if (node->parent != NULL && node->parent != &m_root) {
                // The parent's row top: above the rows area when it is scrolled away.
                int parentTop = m_rowsRect.top - 10;
                // When the parent is not among the rows from the top row down to this one,
                // parentTop keeps its start value and the line ends exactly at the top of the rows
                // area.
                const int pd = GetDisplayIndex(node->parent->row);
                if (pd >= top && pd < d) {
                    // Row heights can differ, so the parent's position is found by adding up the
                    // rows above it, not by multiplying.
                    int py = m_rowsRect.top;
                    for (int k = top; k < pd; ++k)
                        py += RowHeightOf(GetRowData(MapRowIndex(k), -1, ODLVIF_STATE));
                    parentTop = py;
                }
                // Starting again at 0 makes the shared corner a painted dot in both lines.
                dots.phase = 0;
                ::LineDDA(x, cy, x, parentTop + 10, DotProc, (LPARAM)&dots);
            }
        }
        y += h;
    }
}

namespace
{
// Tiles picture over band from the band's top-left, only where it meets clip.
void TileSurface(HDC hdc, const CSurface16* picture, const RECT& band, const RECT& clip)
{
    // A NULL or empty picture gets size 0 and returns here, before the divisions by w and h below.
    const int w = picture != NULL ? picture->GetWidth() : 0, h = picture != NULL ? picture->GetHeight() : 0;
    RECT r;
    if (w <= 0 || h <= 0 || !::IntersectRect(&r, &band, &clip))
        return;
    ::SaveDC(hdc);
    ::IntersectClipRect(hdc, r.left, r.top, r.right, r.bottom);
    // Starts at the last tile edge at or before the clipped area. With band.top 10, r.top 75 and h
    // 30 that is 10 + 65 / 30 * 30 = 70, so a partial repaint meets the tiles already on screen.
    for (int y = band.top + (r.top - band.top) / h * h; y < r.bottom; y += h)
        for (int x = band.left + (r.left - band.left) / w * w; x < r.right; x += w)
            picture->DrawToDC(hdc, NULL, x, y);
    ::RestoreDC(hdc, -1);
}
}  // namespace

void CODListCtrl::DrawBackground(CDC* dc, const RECT& rect, COLORREF color)
{
    HDC hdc = dc->GetSafeHdc();
    // Without a background picture the colour is all that is painted; the edge pictures are
    // skipped as well.
    if (m_bkImage.GetWidth() <= 0 || m_bkImage.GetHeight() <= 0) {
        Fill(hdc, rect, color);
        return;
    }
    RECT area;
    if (!::IntersectRect(&area, &rect, &m_rowsRect)) {
        Fill(hdc, rect, color);
        return;
    }
    // The colour covers all of rect, because the pictures are clipped to the rows area and leave
    // the rest of it bare.
    Fill(hdc, rect, color);
    const int w = m_bkImage.GetWidth(), h = m_bkImage.GetHeight();
    const int hpos = GetHScrollPos();
    // Ties the tiles to the scrolled contents. With w 100, area.left 0 and a scroll of 30, x0 is
    // -30. Adding w before the second remainder keeps the offset from going negative.
    int x0 = area.left - ((area.left + hpos) % w + w) % w;
    int y0 = area.top - ((area.top - rect.top) % h);
    ::SaveDC(hdc);
    ::IntersectClipRect(hdc, area.left, area.top, area.right, area.bottom);
    for (int y = y0; y < area.bottom; y += h)
        for (int x = x0; x < area.right; x += w)
            m_bkImage.DrawToDC(hdc, NULL, x, y);
    ::RestoreDC(hdc, -1);
    // The edge pictures stay just below the header whatever the scroll: the left one down the
    // left edge, the top one along the top, the top-left one in the corner.
    const RECT& rows = m_rowsRect;
    const RECT left = {rows.left, rows.top, rows.left + m_headerLeft->GetWidth(), rows.bottom};
    const RECT top = {rows.left, rows.top, rows.right, rows.top + m_headerTop->GetHeight()};
    const RECT corner = {rows.left, rows.top, rows.left + m_headerTopLeft->GetWidth(),
                         rows.top + m_headerTopLeft->GetHeight()};
    TileSurface(hdc, m_headerLeft, left, area);
    TileSurface(hdc, m_headerTop, top, area);
    // The corner goes last, over the place where the left and top pictures cross.
    TileSurface(hdc, m_headerTopLeft, corner, area);
}

// Asks ODListCellColors once for the row and again for each cell, reusing one query in which only
// cellColor and focusCell change. A display position of -1 marks the new-item row.
void CODListCtrl::DrawRow(CDC* dc, const RECT& rect, const RECT& clip, int display, ODLVITEM* row, BOOL odd)
{
    HDC hdc = dc->GetSafeHdc();
    const BOOL enabled = m_hWnd == NULL || ::IsWindowEnabled(m_hWnd);
    const BOOL focused = m_hasFocusRect;
    const BOOL editing = m_editWnd != NULL;
    const ODListColorSet set = {m_colors[ODLC_BACKGROUND], m_colors[ODLC_BKSELECTED],
                                m_colors[ODLC_BKSELECTEDNOFOCUS], m_colors[ODLC_TEXT],
                                m_colors[ODLC_TEXTSELECTED], m_colors[ODLC_TEXTSELECTEDNOFOCUS],
                                m_colors[ODLC_3DFACE]};
    ODListColorQuery q;
    memset(&q, 0, sizeof q);
    q.style = m_style;
    q.enabled = enabled;
    q.focused = focused;
    q.selected = (row->state & ODLVS_SELECTED) != 0;
    q.odd = odd;
    q.newItemRow = display == -1;
    q.picture = m_bkImage.GetWidth() > 0;
    q.rowColor = row->rowColor;
    q.cellColor = -1;
    // Element 0 of an empty vector must not be touched, so an empty palette goes in as NULL with
    // count 0.
    q.palette = m_paletteColors.empty() ? NULL : &m_paletteColors[0];
    q.paletteCount = (int)m_paletteColors.size();
    const ODListColors rc = ODListCellColors(set, q);
    const RECT rowRect = rect;
    if (rc.fillRow)
        Fill(hdc, rowRect, rc.rowBack);
    ::SetBkColor(hdc, rc.rowBack);
    HGDIOBJ oldFont = NULL;
    if ((row->state & ODLVS_BOLD) && m_hBoldFont != NULL)
        oldFont = ::SelectObject(hdc, m_hBoldFont);

    const int rowNumber = row->row;
    const DWORD rowState = row->state;
    const int indent = row->indent;
    RECT plain = rect;
    // Cells take only the normal row height; the extra strip of a taller row is left to the
    // parent.
    plain.bottom = rect.top + m_rowHeight;
    int x = rect.left;
    char text[256];
    for (size_t i = 0; i < m_columnOrder.size() && x < clip.right; ++i) {
        const int col = GetColumnFromDisplay((int)i);
        const int w = GetColumnWidth(col);
        RECT cell = {x, rect.top, x + w, plain.bottom};
        // x moves on before the skip, so a column left of the clip still counts towards the next
        // one's position.
        x += w;
        if (cell.right <= clip.left || col < 0)
            continue;
        RECT content = cell;
        // The indent belongs to the first column as displayed, whichever column the user has moved
        // there.
        if (i == 0 && indent > 0)
            content.left += indent * m_rowHeight;
        ODLVITEM item;
        memset(&item, 0, sizeof item);
        // Asks for every field; the mask then tells the code below which ones the cell has, such
        // as a colour, an image or a check.
        item.mask = 0xFFFF;
        item.row = rowNumber;
        item.col = col;
        item.text = text;
        item.textMax = sizeof text;
        // The buffer serves all cells of the row in turn. Clearing it keeps one cell's text from
        // showing in the next when nothing is written to it.
        text[0] = '\0';
        if (!GetItem(&item))
            continue;
        q.cellColor = (item.mask & ODLVIF_COLOR) ? item.color : -1;
        // A single cell can take the focus when the cell focus style is set, and in the new-item
        // row even without it.
        q.focusCell = !editing && m_focusRow == display && m_focusCol == col && m_focusCol >= 0 &&
                      ((m_style & ODLCS_CELLFOCUS) || display == -1);
        const ODListColors cc = ODListCellColors(set, q);
        if (cc.fillCell)
            Fill(hdc, cell, cc.cellBack);
        ::SetTextColor(hdc, cc.text);
        // Must come before the margin is added: the box fills the last indent step, which ends at
        // content.left.
        if (i == 0 && (rowState & (ODLVS_COLLAPSED | ODLVS_EXPANDED)) && IsTree())
            DrawExpandBox(dc, content.left, cell.top, cell.bottom, (rowState & ODLVS_EXPANDED) != 0);
        content.left += m_cellMargin;
        content.right -= m_cellMargin;
        if (content.right > content.left)
            DrawCell(dc, content, &item);
        if (q.focusCell && m_hasFocusRect)
            DrawFocusFrame(hdc, cell);
    }
    if (oldFont != NULL)
        ::SelectObject(hdc, oldFont);
}

// An owner-drawn cell goes to the parent whole, and nothing more is drawn here. Otherwise image,
// check and text follow from left to right, each part returning the width it used so that the next
// starts after it.
void CODListCtrl::DrawCell(CDC* dc, const RECT& rect, ODLVITEM* item)
{
    if ((item->state & ODLVS_OWNERDRAW) || (m_style & ODLCS_OWNERDRAW)) {
        ODNMLVDRAWCELL nm;
        memset(&nm, 0, sizeof nm);
        nm.hdr.hwndFrom = m_hWnd;
        nm.hdr.idFrom = m_hWnd ? (UINT_PTR)::GetDlgCtrlID(m_hWnd) : 0;
        nm.hdr.code = (UINT)ODLVN_DRAWCELL;
        nm.item = item;
        nm.hdc = dc->GetSafeHdc();
        nm.rect = rect;
        NotifyParent(&nm.hdr);
        return;
    }
    RECT r = rect;
    const int w1 = DrawCellImage(dc, r, item);
    // With r.left 10, an image 16 wide and a margin of 3, the next part starts at 29. An image
    // that takes no width ends the cell.
    if (w1 != 0)
        r.left += w1 + m_cellMargin;
    else if (item->mask & ODLVIF_IMAGE)
        return;
    if (r.left >= r.right)
        return;
    const int w2 = DrawCellCheck(dc, r, item);
    // A check that should show but had no room ends the cell too, so the text does not slide into
    // its place.
    if (w2 != 0)
        r.left += w2 + m_cellMargin;
    else if ((item->mask & ODLVIF_CHECK) && ODListCheckLook(item->check, 0, NULL, NULL))
        return;
    if (r.left < r.right)
        DrawCellText(dc, r, item);
}

int CODListCtrl::DrawCellImage(CDC* dc, const RECT& rect, const ODLVITEM* item)
{
    ODListColumn column;
    // In a column with this format bit, a cell without an image still gives up the image width,
    // which keeps the texts of the column aligned.
    const BOOL reserves = GetColumnRecord(item->col, column) && (column.format & ODLVCF_IMAGESPACE);
    if (!(item->mask & ODLVIF_IMAGE))
        return reserves ? m_imageWidth : 0;
    if (rect.right - rect.left <= 0)
        return 0;
    // Without a strip nothing is painted, but the width is still used up. The overlay goes over
    // the image at the same place with the same flags.
    if (m_imageStrip != NULL) {
        const int y = ODListCentreTop(rect.top, rect.bottom, m_imageHeight);
        const UINT flags = ODListImageFlags(m_imageMode, item->state, (item->state & ODLVS_SELECTED) != 0,
                                            (item->state & ODLVS_FOCUSED) != 0);
        m_imageStrip->DrawFrame(dc, item->image, rect.left, y, (BYTE)flags);
        if (item->mask & ODLVIF_OVERLAY)
            m_imageStrip->DrawFrame(dc, item->overlay, rect.left, y, (BYTE)flags);
    }
    return m_imageWidth;
}

int CODListCtrl::DrawCellCheck(CDC* dc, const RECT& rect, const ODLVITEM* item)
{
    ODListColumn column;
    const BOOL reserves = GetColumnRecord(item->col, column) && (column.format & ODLVCF_CHECKSPACE);
    UINT state = 0;
    BOOL cross = FALSE;
    if (!(item->mask & ODLVIF_CHECK) || !ODListCheckLook(item->check, m_checkState, &state, &cross))
        return reserves ? m_checkWidth : 0;
    // The rectangle must be wider than the box: for a check width of 13, 13 pixels give 0 and 14
    // are enough.
    if (rect.right - rect.left <= m_checkWidth)
        return 0;
    HDC hdc = dc->GetSafeHdc();
    const int y = ODListCentreTop(rect.top, rect.bottom, m_checkHeight);
    RECT box = {rect.left, y, rect.left + m_checkWidth, y + m_checkHeight};
    // A strip replaces the system-drawn box and the red cross; the check value itself is the frame
    // number.
    if (m_checkStrip != NULL) {
        m_checkStrip->DrawFrame(dc, item->check, box.left, box.top, CImageStrip::FRAME_TRANSPARENT);
        return m_checkWidth;
    }
    ::DrawFrameControl(hdc, &box, DFC_BUTTON, state);
    if (cross) {
        RECT in = box;
        ::InflateRect(&in, -1, -1);
        if (state & DFCS_BUTTONRADIO)
            ::OffsetRect(&in, 1, 0);
        HPEN pen = ::CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
        HGDIOBJ old = ::SelectObject(hdc, pen);
        ::MoveToEx(hdc, in.left, in.top, NULL);
        ::LineTo(hdc, in.right - 1, in.bottom - 1);
        ::MoveToEx(hdc, in.right - 1, in.top, NULL);
        ::LineTo(hdc, in.left, in.bottom - 1);
        ::SelectObject(hdc, old);
        ::DeleteObject(pen);
    }
    return m_checkWidth;
}

// Returns the width the text takes up, at most that of the cell: a text 120 wide in a cell of 80
// returns 80.
int CODListCtrl::DrawCellText(CDC* dc, const RECT& rect, const ODLVITEM* item)
{
    const int width = rect.right - rect.left;
    if (!(item->mask & ODLVIF_TEXT) || item->text == NULL || width <= 0)
        return 0;
    ODListColumn column;
    // The low two bits of the format are the alignment: 1 right, 2 centred, 0 left, which is also
    // used without a column record. The value 3 draws no text.
    const DWORD align = GetColumnRecord(item->col, column) ? (column.format & 3) : 0;
    if (align == 3)
        return 0;
    SIZE size = {0, 0};
    ODListDrawCellText(dc->GetSafeHdc(), rect, item->text, (int)strlen(item->text), (int)align, &size);
    return size.cx < width ? size.cx : width;
}

// The extent handed back is the full measured size, even when the text is then cut off with an
// ellipsis.
void ODListDrawCellText(HDC hdc, const RECT& rect, const char* text, int len, int align, SIZE* extent)
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(hdc, text, len, &size);
    if (extent != NULL)
        *extent = size;
    bool plain = size.cx <= rect.right - rect.left;
    // Text with a control character goes to DrawText even if it fits. The cast matters: as signed
    // char, bytes from 0x80 up would be negative and fail the test.
    for (int i = 0; i < len && plain; ++i)
        plain = (unsigned char)text[i] >= 0x20;
    if (plain) {
        // A line that fits as it is: placed as DrawText places it, without its measuring again.
        const int x = align == 1 ? rect.right - size.cx : align == 2 ? (rect.left + rect.right - size.cx) / 2 : rect.left;
        // The two halves are rounded separately: a text 13 high in a cell of 20 starts 10 - 6 = 4
        // below the top.
        const int y = rect.top + (rect.bottom - rect.top) / 2 - size.cy / 2;
        ::ExtTextOutA(hdc, x, y, ETO_CLIPPED, &rect, text, (UINT)len, NULL);
        return;
    }
    // A cell holds data, as the editor shows and stores it: an "&" is a letter, not a mnemonic.
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
    format |= align == 1 ? DT_RIGHT : align == 2 ? DT_CENTER : DT_LEFT;
    RECT r = rect;
    ::DrawTextA(hdc, text, len, &r, format);
}

int CODListCtrl::DrawExpandBox(CDC* dc, int right, int top, int bottom, BOOL expanded)
{
    HDC hdc = dc->GetSafeHdc();
    const int h = m_rowHeight;
    const int left = right - h;
    // Centres a 9 by 9 box in the square of row height that ends at right. For a height of 20 the
    // box starts 5 pixels in from the left and the top.
    const int bx = left + (h - 9) / 2, by = top + (h - 9) / 2;
    RECT outer = {bx, by, bx + 9, by + 9};
    Fill(hdc, outer, m_colors[ODLC_3DSHADOW]);
    // The smaller fill leaves one pixel of the outer colour all round, which forms the frame.
    RECT inner = {bx + 1, by + 1, bx + 8, by + 8};
    Fill(hdc, inner, m_colors[ODLC_BACKGROUND]);
    // Paints 5 pixels through the middle, the minus sign. A collapsed row gets a vertical stroke
    // of the same length, making it a plus.
    Line(hdc, bx + 2, by + 4, bx + 7, by + 4, m_colors[ODLC_TEXT]);
    if (!expanded)
        Line(hdc, bx + 4, by + 2, bx + 4, by + 7, m_colors[ODLC_TEXT]);
    return h;
}
