// CODListCtrl: mouse, keys, wheel, focus, scrolling (on the scroll-bar container when there is
// one), the header's and the editor's notifications, hit testing and the selection.
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "ODListCtrl.h"
#include "ODListInput.h"
#include "SBContainerWnd.h"

namespace
{
// Answers NULL when the parent is no scroll-bar container, and the callers then use the window's
// own bars.
CSBContainerWnd* ContainerOf(HWND wnd)
{
    HWND parent = wnd != NULL ? ::GetParent(wnd) : NULL;
    CWnd* p = parent != NULL ? CWnd::FromHandlePermanent(parent) : NULL;
    return IsSBContainerWnd(p) ? static_cast<CSBContainerWnd*>(p) : NULL;
}

BOOL KeyHeld(int vk)
{
    // The high bit says the key is down; the low bit is its toggle state and must not count.
    return (::GetKeyState(vk) & 0x8000) != 0;
}

// The selection's view of the control, in display rows.
class SelectHost : public ODListSelectHost
{
public:
    // focus points at the list's own m_focusRow, so what the selection rules set takes effect in
    // the control at once.
    SelectHost(CODListCtrl* list, int* focus) : m_list(list), m_focus(focus) {}
    DWORD GetRowState(int d) override { return m_list->GetRowState(d); }
    void SetRowState(int d, DWORD value, DWORD mask) override { m_list->SetRowState(d, value, mask); }
    void SetSelectedState(int d, DWORD value, DWORD mask) override
    {
        // The rules speak of display rows, but the list's selection is kept by row number.
        m_list->SetSelectedState(m_list->MapRowIndex(d), value, mask);
    }
    void GetSelectedRows(std::vector<int>* out) override { m_list->GetSelectedDisplayRows(out); }
    intptr_t NotifySelect(int code, int d, DWORD state) override
    {
        const int row = m_list->MapRowIndex(d);
        return m_list->Notify(code, row, -1, (int)state, 0);
    }
    int GetFocusRow() override { return *m_focus; }
    void SetFocusRow(int d) override { *m_focus = d; }
    void RedrawRows(int first, int last) override
    {
        for (int d = first; d <= last && d - first < 4096; ++d)
            m_list->RedrawRow(d);
    }
    void InvalidateAll() override { m_list->Invalidate(FALSE); }
    void UpdateNow() override { m_list->UpdateWindow(); }

private:
    CODListCtrl* m_list;
    int* m_focus;
};

// Sets the window's own bar without drawing it and answers TRUE when that left the bar's
// picture as it was (the thumb on the same pixels, the same parts and states): a page of a long
// list moves the thumb by less than a pixel, and drawing a themed bar costs more than painting
// the rows. FALSE when the picture changed or could not be compared; the caller then sets the
// bar again with drawing.
BOOL SetOwnBarQuietly(HWND wnd, int bar, SCROLLINFO* info)
{
    // A bar that is neither vertical nor horizontal has no object to compare and is left to the
    // caller.
    const LONG object = bar == SB_VERT ? OBJID_VSCROLL : bar == SB_HORZ ? OBJID_HSCROLL : 0;
    SCROLLBARINFO before, after;
    memset(&before, 0, sizeof before);
    before.cbSize = sizeof before;
    if (object == 0 || !::GetScrollBarInfo(wnd, object, &before))
        return FALSE;
    ::SetScrollInfo(wnd, bar, info, FALSE);
    memset(&after, 0, sizeof after);
    after.cbSize = sizeof after;
    return ::GetScrollBarInfo(wnd, object, &after) && memcmp(&before, &after, sizeof before) == 0;
}

// Called back by ODListHitRow while it looks for the row under a point. A row that cannot be read
// counts as having no extra height.
int ExtraHeightOf(int display, void* context)
{
    CODListCtrl* list = (CODListCtrl*)context;
    ODLVITEM item;
    memset(&item, 0, sizeof item);
    item.row = list->MapRowIndex(display);
    item.mask = ODLVIF_HEIGHT;
    return list->GetItem(&item) ? item.extraHeight : 0;
}
}  // namespace

// ---- scroll bars ----------------------------------------------------------------------------

BOOL CODListCtrl::GetBarInfo(int bar, SCROLLINFO* info) const
{
    if (m_hWnd == NULL)
        return FALSE;
    // A put-off bar update is made up for before the read, so callers such as GetTopRow see a
    // position that fits the present rows. The caller must have set info->fMask.
    if (m_barsStale)
        const_cast<CODListCtrl*>(this)->FlushScrollBars();
    info->cbSize = sizeof *info;
    if (CSBContainerWnd* c = ContainerOf(m_hWnd))
        return c->GetScrollInfo(bar, info, info->fMask);
    return ::GetScrollInfo(m_hWnd, bar, info);
}

void CODListCtrl::SetBarInfo(int bar, SCROLLINFO* info)
{
    if (m_hWnd == NULL)
        return;
    // A pending full update must come first, or it would later run on top of the values set here.
    // Called from UpdateScrollBars it does nothing, because the flag is already clear.
    FlushScrollBars();
    info->cbSize = sizeof *info;
    // While redrawing is off (WM_SETREDRAW) the window is not visible: the bar is drawn later.
    const BOOL redraw = m_scrollRedraw && IsShowing();
    if (CSBContainerWnd* c = ContainerOf(m_hWnd)) {
        const BOOL vertShown = bar == SB_VERT && c->IsVertBarVisible();
        c->SetScrollInfo(bar, info, redraw);
        // A vertical bar that went leaves the header to be drawn again.
        if (vertShown && !c->IsVertBarVisible() && m_header.m_hWnd != NULL)
            m_header.Invalidate();
    } else if (!redraw || !SetOwnBarQuietly(m_hWnd, bar, info))
        ::SetScrollInfo(m_hWnd, bar, info, redraw);
}

// Limited to the rows there are: position 50 with 20 rows gives 19. An empty list gives 0, not -1.
int CODListCtrl::GetTopRow() const
{
    SCROLLINFO si;
    si.fMask = SIF_POS;
    if (!GetBarInfo(SB_VERT, &si))
        return 0;
    return std::max(0, std::min(si.nPos, m_displayCount - 1));
}

int CODListCtrl::GetHScrollPos() const
{
    SCROLLINFO si;
    si.fMask = SIF_POS;
    if (!GetBarInfo(SB_HORZ, &si))
        return 0;
    return std::max(0, si.nPos);
}

// Rows that fit on a page from display row from, downwards (or upwards ending at from).
int CODListCtrl::RowsPerPage(int from, BOOL down)
{
    const int area = m_rowsRect.bottom - m_rowsRect.top;
    if (IsVirtual() || !m_variableHeight) {
        // Plain heights: no row needs reading (a virtual row would be fetched).
        const int fit = m_rowHeight > 0 ? area / m_rowHeight : 1;
        // No more rows than exist on that side, and at least 1. With 200 pixels, rows of 18 and
        // 100 rows, 11 fit; from row 95 downwards that leaves 5, upwards still 11.
        const int left = down ? m_displayCount - from : from + 1;
        return std::max(1, std::min(fit, left));
    }
    int used = 0, n = 0;
    // Counts whole rows. With 60 pixels and heights 18, 36 and 18 the sums are 18, 54 and 72, so
    // two rows fit. A first row higher than the area still counts as one, which keeps paging from
    // standing still.
    for (int d = from; d >= 0 && d < m_displayCount; d += down ? 1 : -1) {
        used += RowHeightOf(GetRowData(MapRowIndex(d), -1, ODLVIF_STATE));
        if (used > area)
            break;
        ++n;
    }
    return std::max(n, 1);
}

void CODListCtrl::FlushScrollBars()
{
    if (m_barsStale)
        UpdateScrollBars();
}

void CODListCtrl::UpdateScrollBars()
{
    // Cleared first: GetTopRow and SetBarInfo below flush a stale bar and would otherwise call
    // this method again without end.
    m_barsStale = FALSE;
    if (m_hWnd == NULL)
        return;
    // The page is measured upwards from the last row, so that the last row can reach the bottom
    // when heights differ. 100 rows with a page of 11 give a range of 0 to 99 and a highest
    // position of 89.
    const int page = m_displayCount > 0 ? RowsPerPage(std::max(0, m_displayCount - 1), FALSE) : 1;
    SCROLLINFO si;
    memset(&si, 0, sizeof si);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = std::max(0, m_displayCount - 1);
    si.nPage = (UINT)page;
    si.nPos = std::min(GetTopRow(), std::max(0, m_displayCount - page));
    SetBarInfo(SB_VERT, &si);
    const int width = m_rowsRect.right - m_rowsRect.left;
    // Horizontally the unit is the pixel. Columns of 500 in a width of 300 give a range of 0 to
    // 499, a page of 300 and a highest position of 200.
    si.nMax = std::max(0, m_totalWidth - 1);
    si.nPage = (UINT)std::max(0, width);
    si.nPos = std::min(GetHScrollPos(), std::max(0, m_totalWidth - width));
    // With the horizontal bar turned off it is set just when the columns fit, where no scrolling
    // is needed.
    if (m_hBarEnabled || m_totalWidth <= width)
        SetBarInfo(SB_HORZ, &si);
}

// Takes any row number and limits it, so callers need not check: with 100 rows and a last page of
// 11, row 100 becomes 89 and -1 becomes 0. The rows are painted before it returns.
void CODListCtrl::ScrollVertTo(int top)
{
    FlushScrollBars();
    const int page = m_displayCount > 0 ? RowsPerPage(m_displayCount - 1, FALSE) : 1;
    top = std::max(0, std::min(top, m_displayCount - page));
    SCROLLINFO si;
    memset(&si, 0, sizeof si);
    si.fMask = SIF_POS;
    si.nPos = top;
    SetBarInfo(SB_VERT, &si);
    if (m_style & ODLCS_NEWITEMROW)
        InvalidateRect(&m_newRowRect, FALSE);
    InvalidateRect(&m_rowsRect, FALSE);
    UpdateWindow();
}

void CODListCtrl::ScrollHorzTo(int pos)
{
    FlushScrollBars();
    const int width = m_rowsRect.right - m_rowsRect.left;
    // The upper limit is negative when the columns are narrower than the view, and the outer max
    // then gives 0.
    pos = std::max(0, std::min(pos, m_totalWidth - width));
    SCROLLINFO si;
    memset(&si, 0, sizeof si);
    si.fMask = SIF_POS;
    si.nPos = pos;
    SetBarInfo(SB_HORZ, &si);
    // The header is a window of its own and is moved left by the scroll position to stay above its
    // columns. It is at least as wide as the rows' area, so no gap shows on the right.
    if (m_header.m_hWnd != NULL)
        ::SetWindowPos(m_header.m_hWnd, NULL, -pos, m_headerLaidOut.top, std::max(width, m_totalWidth),
                       m_headerLaidOut.bottom - m_headerLaidOut.top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_style & ODLCS_NEWITEMROW)
        InvalidateRect(&m_newRowRect, FALSE);
    InvalidateRect(&m_rowsRect, FALSE);
    UpdateWindow();
}

void CODListCtrl::OnVScroll(UINT code, UINT, CScrollBar*)
{
    // The editor stands at a fixed place and would not move with its cell, so it is ended and
    // saved before the rows scroll.
    if (m_editWnd != NULL)
        EndEdit(TRUE, NULL);
    const int top = GetTopRow();
    SCROLLINFO si;
    memset(&si, 0, sizeof si);
    // The drag position is read from the bar because the one in the message has 16 bits, too few
    // for a very long list.
    si.fMask = SIF_TRACKPOS | SIF_POS;
    GetBarInfo(SB_VERT, &si);
    switch (code) {
    case SB_LINEUP: ScrollVertTo(top - 1); break;
    case SB_LINEDOWN: ScrollVertTo(top + 1); break;
    // Paging up counts the rows that end just above the top row, so with differing heights no row
    // is skipped. Paging down puts the first row that did not fit wholly at the top: from row 20
    // with 11 fitting, row 31.
    case SB_PAGEUP: ScrollVertTo(top - RowsPerPage(std::max(top - 1, 0), FALSE)); break;
    case SB_PAGEDOWN: ScrollVertTo(top + RowsPerPage(top, TRUE)); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: ScrollVertTo(si.nTrackPos); break;
    case SB_TOP: ScrollVertTo(0); break;
    case SB_BOTTOM: ScrollVertTo(m_displayCount); break;
    default: break;
    }
}

void CODListCtrl::OnHScroll(UINT code, UINT, CScrollBar*)
{
    if (m_editWnd != NULL)
        EndEdit(TRUE, NULL);
    const int pos = GetHScrollPos();
    const int width = m_rowsRect.right - m_rowsRect.left;
    SCROLLINFO si;
    memset(&si, 0, sizeof si);
    si.fMask = SIF_TRACKPOS;
    GetBarInfo(SB_HORZ, &si);
    switch (code) {
    // A line step is an eighth of the visible width and a page step all of it: 80 and 640 pixels
    // in a view 640 wide.
    case SB_LINELEFT: ScrollHorzTo(pos - width / 8); break;
    case SB_LINERIGHT: ScrollHorzTo(pos + width / 8); break;
    case SB_PAGELEFT: ScrollHorzTo(pos - width); break;
    case SB_PAGERIGHT: ScrollHorzTo(pos + width); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: ScrollHorzTo(si.nTrackPos); break;
    case SB_LEFT: ScrollHorzTo(0); break;
    case SB_RIGHT: ScrollHorzTo(m_totalWidth); break;
    default: break;
    }
}

// A row above the page becomes the top row, one below it becomes the last whole row. With partly
// set, the row just after the whole ones, which may be cut off at the bottom, is accepted as it
// is.
void CODListCtrl::EnsureVisible(int display, BOOL partly)
{
    if (m_hWnd == NULL || display < 0 || display >= m_displayCount)
        return;
    const int top = GetTopRow();
    if (display < top) {
        ScrollVertTo(display);
        return;
    }
    const int fit = RowsPerPage(top, TRUE);
    // With top row 0 and 11 rows fitting, row 15 scrolls to 15 - 11 + 1 = 5, so that rows 5 to 15
    // show.
    if (display >= top + fit + (partly ? 1 : 0))
        ScrollVertTo(display - RowsPerPage(display, FALSE) + 1);
}

void CODListCtrl::EnsureColumnVisible(int displayColumn)
{
    if (m_hWnd == NULL || displayColumn < 0 || displayColumn >= (int)m_columnOrder.size())
        return;
    int left = 0;
    for (int i = 0; i < displayColumn; ++i)
        left += GetColumnWidth(GetColumnFromDisplay(i));
    const int right = left + GetColumnWidth(GetColumnFromDisplay(displayColumn));
    const int pos = GetHScrollPos(), width = m_rowsRect.right - m_rowsRect.left;
    if (left < pos)
        ScrollHorzTo(left);
    else if (right > pos + width)
        ScrollHorzTo(std::min(left, right - width));
}

// ---- hit testing and selection --------------------------------------------------------------

int CODListCtrl::HitTest(ODLVHITTESTINFO* info)
{
    if (info == NULL)
        return -1;
    // The outputs are preset to none, so an early return leaves a complete record. pt is the one
    // field read.
    info->flags = 0;
    info->node = NULL;
    info->row = info->displayRow = -2;
    info->col = info->displayCol = -1;
    memset(&info->part, 0, sizeof info->part);
    ODListRowGeometry g;
    memset(&g, 0, sizeof g);
    g.rowsArea = m_rowsRect;
    g.newItemArea = m_newRowRect;
    g.newItemArea.bottom -= 2 * ::GetSystemMetrics(SM_CYDLGFRAME);
    g.firstShown = GetTopRow();
    g.displayCount = m_displayCount;
    g.rowHeight = m_rowHeight;
    g.variableHeight = m_variableHeight;
    g.extraHeight = ExtraHeightOf;
    g.context = this;
    int display;
    RECT rowRect;
    UINT flags = ODListHitRow(g, info->pt, &display, &rowRect);
    info->flags = flags;
    if (display == -2)
        return -2;
    info->displayRow = display;
    info->row = MapRowIndex(display);
    if (IsTree() && info->row >= 0)
        info->node = GetRowNode(info->row);
    // The extra area below a row belongs to the row but to no column, so col stays -1 and part
    // stays empty.
    if (flags & ODLVHT_ONEXTRA)
        return info->row;
    const int hpos = GetHScrollPos();
    int x = m_rowsRect.left - hpos;
    // Finds the column by adding up widths in display order. Each span leaves out its right end,
    // so a point on the border of two columns belongs to the right one.
    for (size_t i = 0; i < m_columnOrder.size(); ++i) {
        const int col = GetColumnFromDisplay((int)i);
        const int w = GetColumnWidth(col);
        if (info->pt.x >= x && info->pt.x < x + w) {
            info->displayCol = (int)i;
            info->col = col;
            info->part = rowRect;
            info->part.left = x;
            info->part.right = x + w;
            break;
        }
        x += w;
    }
    // Right of the last column the row is still reported, but the flags add ODLVHT_NOWHERE.
    if (info->col < 0) {
        info->flags |= ODLVHT_NOWHERE;
        return info->row;
    }
    // A tree node may name the column its content comes from. col then becomes that column and
    // part the first display column's span, while displayCol keeps the column under the pointer.
    if (info->node != NULL && info->node->column >= 0) {
        info->col = info->node->column;
        const int w0 = GetColumnWidth(GetColumnFromDisplay(0));
        info->part.left = m_rowsRect.left - hpos;
        info->part.right = info->part.left + w0;
    }
    ODLVITEM item;
    memset(&item, 0, sizeof item);
    item.row = info->row;
    item.col = info->col;
    item.mask = ODLVIF_IMAGE | ODLVIF_CHECK | ODLVIF_INDENT | ODLVIF_STATE;
    ODListCellParts cell;
    memset(&cell, 0, sizeof cell);
    cell.left = info->part.left;
    cell.right = info->part.right;
    cell.rowHeight = m_rowHeight;
    cell.margin = m_cellMargin;
    if (GetItem(&item)) {
        // Indent moves the content in the first display column alone, one row height for each
        // level: level 2 at height 18 is 36 pixels. The expand box is there only for nodes marked
        // collapsed or expanded.
        if (info->displayCol == 0 && (item.mask & ODLVIF_INDENT) && item.indent > 0) {
            cell.indent = item.indent * m_rowHeight;
            cell.expandBox = IsTree() && (item.state & (ODLVS_COLLAPSED | ODLVS_EXPANDED)) != 0;
        }
        if (item.mask & ODLVIF_IMAGE)
            cell.imageWidth = m_imageWidth;
        if (item.mask & ODLVIF_CHECK)
            cell.checkWidth = m_checkWidth;
    }
    info->flags |= ODListHitCellPart(cell, info->pt.x);
    return info->row;
}

// Keeps m_selected and the row's state bits in step. m_selected holds row numbers, so it stays
// right after a sort, and a row already in it is not added twice.
void CODListCtrl::SetSelectedState(int row, DWORD value, DWORD mask)
{
    const BOOL joins = (value & mask & ODLVS_SELECTED) != 0;
    std::vector<int>::iterator it = std::find(m_selected.begin(), m_selected.end(), row);
    if (joins && it == m_selected.end())
        m_selected.push_back(row);
    else if (!joins && it != m_selected.end())
        m_selected.erase(it);
    SetRowState(GetDisplayIndex(row), value, mask);
}

void CODListCtrl::GetSelectedDisplayRows(std::vector<int>* out)
{
    out->clear();
    for (int row : m_selected) {
        const int d = GetDisplayIndex(row);
        // A row without a place in the display is left out, while the new-item row (-1) is kept.
        if (d >= -1)
            out->push_back(d);
    }
}

void CODListCtrl::ClearSelection()
{
    // Works from a copy with m_selected already empty, so nothing called in the loop can upset the
    // walk. The parent is not notified from here.
    std::vector<int> rows(m_selected);
    m_selected.clear();
    for (int row : rows) {
        const int d = GetDisplayIndex(row);
        SetRowState(d, 0, ODLVS_SELECTED);
        RedrawRow(d);
    }
}

void CODListCtrl::SelectRange(int first, int last, BOOL select, BOOL keepOthers, BOOL toggle, BOOL notify)
{
    // first must be a row that exists, while last is pulled into range: 500 in a list of 100 rows
    // becomes 99.
    if (first < -1 || first >= m_displayCount || (first == -1 && !(m_style & ODLCS_NEWITEMROW)))
        return;
    last = std::max(-1, std::min(last, m_displayCount - 1));
    SelectHost host(this, &m_focusRow);
    ODListSelectRange(host, first, last, select, keepOthers, toggle, notify, (m_style & ODLCS_SINGLESEL) != 0);
}

void CODListCtrl::ApplySelectPlan(const ODListSelectPlan& p)
{
    if (!p.act)
        return;
    SelectRange(p.first, p.last, p.select, p.keepOthers, p.toggle, TRUE);
    // ODLIST_KEEP leaves the anchor where it was, so that later range selections still start from
    // the same row.
    if (p.anchor != ODLIST_KEEP)
        m_anchor = p.anchor;
    if (p.ensureVisible)
        EnsureVisible(p.first, FALSE);
}

// ---- mouse ----------------------------------------------------------------------------------

LRESULT CODListCtrl::NotifyItem(int code, int param, const ODLVHITTESTINFO* hit)
{
    if (m_hWnd == NULL || hit == NULL)
        return 0;
    ODNMLISTCTRL nm;
    memset(&nm, 0, sizeof nm);
    nm.hdr.hwndFrom = m_hWnd;
    nm.hdr.idFrom = (UINT_PTR)::GetDlgCtrlID(m_hWnd);
    nm.hdr.code = (UINT)code;
    nm.param = param;
    nm.x = hit->pt.x;
    nm.y = hit->pt.y;
    nm.hitFlags = hit->flags;
    nm.node = hit->node;
    nm.row = hit->row;
    nm.col = hit->col;
    // Just stored rows have data to send. For the new-item row, a miss or a virtual list it stays
    // 0.
    if (hit->row >= 0 && !IsVirtual()) {
        ODListRow* record = RowRecord(hit->row);
        nm.data = record != NULL ? (LPARAM)record->data : 0;
    }
    return NotifyParent(&nm.hdr);
}

void CODListCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    // Taking the focus ends an edit in the library's editor through its OnKillFocus, so its text
    // is dealt with before the click changes anything.
    SetFocus();
    ODLVHITTESTINFO hit;
    memset(&hit, 0, sizeof hit);
    hit.pt = point;
    HitTest(&hit);
    if (IsTree() && (hit.flags & ODLVHT_ONEXPANDBOX) && hit.node != NULL) {
        // The parent can stop the change with a non-zero reply. A click on the box ends here
        // either way and leaves selection and focus alone.
        if (Notify(ODLVN_EXPANDING, hit.row, hit.col, 0, 0) == 0) {
            Expand(hit.node, 2);
            Notify(ODLVN_EXPANDED, hit.row, hit.col, 0, 0);
        }
        return;
    }
    // Kept to tell a first click on a cell from a second one after the selection below has moved
    // the focus.
    const int oldFocusRow = m_focusRow, oldFocusCol = m_focusCol;
    ODListColumn column;
    // A column marked ODLVCF_NOFOCUS cannot hold the cell focus. The click then focuses the row as
    // a whole, with m_focusCol at -1.
    const BOOL takes = hit.col >= 0 && GetColumnRecord(hit.col, column) && !(column.format & ODLVCF_NOFOCUS);
    m_focusCol = (m_style & ODLCS_CELLFOCUS) && takes ? hit.col : -1;
    if (hit.displayRow == -2) {
        ClearSelection();
    } else {
        const BOOL shift = (flags & MK_SHIFT) != 0, ctrl = (flags & MK_CONTROL) != 0;
        ApplySelectPlan(ODListClickPlan(hit.displayRow, shift, ctrl, m_anchor));
        // A plain click on the cell that already had the focus opens the editor, while the first
        // click merely moves the focus there. Start key 1 puts the caret at the end of the text.
        if (!shift && !ctrl && m_focusRow == oldFocusRow && m_focusCol == oldFocusCol &&
            (m_focusRow == -1 || (m_style & ODLCS_CELLFOCUS)) && m_focusCol >= 0)
            EditLabel(m_focusRow, m_focusCol, 1);
    }
    if (m_focusCol != oldFocusCol)
        RedrawRow(m_focusRow);
    if (NotifyItem(ODLVN_LBUTTONDOWN, (int)flags, &hit) != 0)
        Default();
}

void CODListCtrl::OnRButtonDown(UINT flags, CPoint point)
{
    SetFocus();
    ODLVHITTESTINFO hit;
    memset(&hit, 0, sizeof hit);
    hit.pt = point;
    HitTest(&hit);
    // A right click selects a row that is not yet selected. On a selected row it leaves the
    // selection alone, so several selected rows stay together.
    if (hit.displayRow >= -1 && !(flags & (MK_SHIFT | MK_CONTROL)) &&
        !(GetRowState(hit.displayRow) & ODLVS_SELECTED))
        ApplySelectPlan(ODListClickPlan(hit.displayRow, FALSE, FALSE, m_anchor));
    if (NotifyItem(ODLVN_RBUTTONDOWN, (int)flags, &hit) != 0)
        Default();
}

void CODListCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    ODLVHITTESTINFO hit;
    memset(&hit, 0, sizeof hit);
    hit.pt = point;
    HitTest(&hit);
    // A non-zero reply hands the double click to the default handling and leaves the tree as it
    // is.
    if (NotifyItem(ODLVN_LBUTTONDBLCLK, (int)flags, &hit) != 0) {
        Default();
        return;
    }
    if (IsTree() && hit.node != NULL && hit.node->firstChild != NULL) {
        Expand(hit.node, 2);
        Notify(ODLVN_EXPANDED, hit.row, hit.col, 0, 0);
    }
}

void CODListCtrl::OnMouseMove(UINT flags, CPoint point)
{
    if (m_hasFocusRect && !(flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) && (m_style & ODLCS_TEXTTIPS) &&
        m_editWnd == NULL) {
        ODLVHITTESTINFO hit;
        memset(&hit, 0, sizeof hit);
        hit.pt = point;
        HitTest(&hit);
        if (hit.row >= -1 && (hit.flags & ODLVHT_ONITEMTEXT))
            ShowTextTip(hit.row, hit.col, hit.part);
    }
    Default();
}

BOOL CODListCtrl::OnMouseWheel(UINT, short delta, CPoint)
{
    int code;
    const int n = ODListWheelScroll(delta, m_wheelLines, &code);
    // Posted as ordinary scroll messages, so the wheel follows the same path through OnVScroll,
    // including the end of a running edit.
    for (int i = 0; i < n; ++i)
        PostMessage(WM_VSCROLL, (WPARAM)code, 0);
    return TRUE;
}

UINT CODListCtrl::GetMouseScrollLines()
{
    HKEY key;
    UINT lines = 3;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return lines;
    char text[32];
    DWORD size = sizeof text, type = 0;
    // The size goes to the parser because a registry string need not end in a zero. A value that
    // is missing, of another type, too long or not parsed leaves the default of 3.
    if (::RegQueryValueExA(key, "WheelScrollLines", NULL, &type, (BYTE*)text, &size) == ERROR_SUCCESS &&
        type == REG_SZ && size <= sizeof text) {
        UINT parsed;
        if (ODListParseWheelLines(text, size, &parsed))
            lines = parsed;
    }
    ::RegCloseKey(key);
    return lines;
}

// Shows no tip.
void CODListCtrl::ShowTextTip(int, int, const RECT&) {}

// ---- keys and focus -------------------------------------------------------------------------

void CODListCtrl::OnKeyDown(UINT key, UINT, UINT)
{
    // Cleared for each key, so a character can open the editor only if the plan for its own key
    // press allows it.
    m_typeAhead = FALSE;
    LPARAM data = 0;
    const int focusRow = MapRowIndex(m_focusRow);
    if (focusRow >= 0 && !IsVirtual()) {
        ODListRow* record = RowRecord(focusRow);
        data = record != NULL ? (LPARAM)record->data : 0;
    }
    ODNMLISTCTRL nm;
    memset(&nm, 0, sizeof nm);
    nm.hdr.hwndFrom = m_hWnd;
    nm.hdr.idFrom = (UINT_PTR)::GetDlgCtrlID(m_hWnd);
    nm.hdr.code = (UINT)ODLVN_KEYDOWN;
    nm.param = (int)key;
    nm.row = focusRow;
    nm.col = m_focusCol;
    nm.data = data;
    // A non-zero reply means the list applies none of its key rules, and the character that
    // follows opens no editor because m_typeAhead is still FALSE.
    if (NotifyParent(&nm.hdr) != 0) {
        Default();
        return;
    }
    const BOOL ctrl = KeyHeld(VK_CONTROL), shift = KeyHeld(VK_SHIFT);
    ODListKeyState s;
    memset(&s, 0, sizeof s);
    s.key = key;
    s.shift = shift;
    s.ctrl = ctrl;
    s.focusRow = m_focusRow;
    s.anchor = m_anchor;
    s.count = m_displayCount;
    s.newItemRow = (m_style & ODLCS_NEWITEMROW) != 0;
    s.firstShown = GetTopRow();
    s.lastShown = s.firstShown + RowsPerPage(s.firstShown, TRUE) - 1;
    ODListKeyPlan plan = ODListKeyRule(s);
    // Here the rule needs the page moved before it can name the target row. The scroll is sent,
    // not posted, so the shown rows are already new when they are read again, and scrolled tells
    // the rule that this is the second pass.
    if (plan.again) {
        SendMessage(WM_VSCROLL, (WPARAM)plan.scroll, 0);
        s.firstShown = GetTopRow();
        s.lastShown = s.firstShown + RowsPerPage(s.firstShown, TRUE) - 1;
        s.scrolled = TRUE;
        plan = ODListKeyRule(s);
    } else if (plan.scroll >= 0) {
        SendMessage(WM_VSCROLL, (WPARAM)plan.scroll, 0);
    }
    ApplySelectPlan(plan.sel);
    if (plan.horizontal) {
        // Left and Right move through the tree only while the row as a whole has the focus; with a
        // cell focused they go to the column rules.
        ODListTreeNode* node = IsTree() && m_focusCol == -1 && focusRow >= 0 ? GetRowNode(focusRow) : NULL;
        const BOOL right = key == VK_RIGHT;
        // Right on a leaf and Left on a top-level node without the new-item row are no tree
        // moves: they go on to the column and scrolling rules.
        BOOL treeMove = node != NULL;
        // Left closes an open node and otherwise goes to its parent. Right opens a closed node and
        // otherwise goes to its first child. m_root is excluded as a parent, so from a top-level
        // node Left goes to the new-item row if there is one.
        if (!treeMove) {
            // no node: the rules below
        } else if (!right && node->firstChild != NULL && node->expanded) {
            Expand(node, 0);
        } else if (!right && node->parent != NULL && node->parent != &m_root) {
            const int d = GetDisplayIndex(node->parent->row);
            ApplySelectPlan(ODListClickPlan(d, FALSE, FALSE, m_anchor));
            EnsureVisible(d, FALSE);
        } else if (!right && (m_style & ODLCS_NEWITEMROW)) {
            ApplySelectPlan(ODListClickPlan(-1, FALSE, FALSE, m_anchor));
        } else if (right && node->firstChild != NULL && !node->expanded) {
            Expand(node, 1);
        } else if (right && node->firstChild != NULL) {
            const int d = GetDisplayIndex(node->firstChild->row);
            ApplySelectPlan(ODListClickPlan(d, FALSE, FALSE, m_anchor));
            EnsureVisible(d, FALSE);
        } else {
            treeMove = FALSE;
        }
        if (treeMove) {
            // done
        } else if (m_style & ODLCS_CELLFOCUS) {
            std::vector<BOOL> takes(m_columnOrder.size());
            for (size_t i = 0; i < takes.size(); ++i) {
                ODListColumn c;
                // Indexed by display position, since the focus moves in the order the columns are
                // shown. BOOL is an int, so the vector is a plain array that can be passed by
                // pointer.
                takes[i] = GetColumnRecord(GetColumnFromDisplay((int)i), c) && !(c.format & ODLVCF_NOFOCUS);
            }
            const int at = m_focusCol >= 0 ? GetDisplayColumn(m_focusCol) : -1;
            const int next = ODListNextFocusColumn(takes.empty() ? NULL : &takes[0], (int)takes.size(), at, right);
            // Without a next column the focus goes back to the row as a whole.
            m_focusCol = next >= 0 ? GetColumnFromDisplay(next) : -1;
            if (next >= 0)
                EnsureColumnVisible(next);
            RedrawRow(m_focusRow);
        } else {
            const int width = m_rowsRect.right - m_rowsRect.left;
            ScrollHorzTo(GetHScrollPos() + (right ? width / 8 : -width / 8));
        }
    }
    // The character message of this key press arrives after this handler and reads the flag in
    // OnChar.
    if (plan.typeAhead)
        m_typeAhead = TRUE;
    Default();
}

void CODListCtrl::OnChar(UINT ch, UINT, UINT)
{
    // Typing on a focused cell opens the editor with the character as start key. If EditLabel
    // refuses, the character gets the default handling.
    if (m_typeAhead && m_focusCol != -1 && (m_focusRow == -1 || (m_style & ODLCS_CELLFOCUS)) &&
        EditLabel(m_focusRow, m_focusCol, ch))
        return;
    Default();
}

void CODListCtrl::OnSetFocus(CWnd*)
{
    m_hasFocusRect = TRUE;
    Invalidate(FALSE);
}

void CODListCtrl::OnKillFocus(CWnd* gaining)
{
    HWND to = gaining != NULL ? gaining->m_hWnd : NULL;
    // The focus rectangle stays while the focus is in a child such as the editor. The parent is
    // told of the loss in both cases.
    if (to == NULL || !::IsChild(m_hWnd, to))
        m_hasFocusRect = FALSE;
    Notify(ODLVN_KILLFOCUS, -2, -1, 0, (LPARAM)to);
    Invalidate(FALSE);
}

// In a dialog this brings the arrow keys to the list, where they would otherwise move between
// controls.
UINT CODListCtrl::OnGetDlgCode() { return DLGC_WANTARROWS; }

BOOL CODListCtrl::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return (BOOL)Default();
}

void CODListCtrl::OnSettingChange(UINT, LPCTSTR)
{
    // The wheel setting is held in a member and read again here, so the registry is not read at
    // every turn of the wheel.
    m_wheelLines = GetMouseScrollLines();
    Default();
}

// ---- frame and palette ----------------------------------------------------------------------

void CODListCtrl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* params)
{
    Default();
    // WS_BORDER: a sunken edge instead of the one-pixel line.
    if ((GetWindowLongA(m_hWnd, GWL_STYLE) & WS_BORDER) && params != NULL) {
        // The default handling has already set the one-pixel line aside, so just the difference is
        // added: with an edge of 2 and a border of 1, one more pixel on each side. OnNcPaint draws
        // into this space, so both must test the same style.
        const int dx = ::GetSystemMetrics(SM_CXEDGE) - ::GetSystemMetrics(SM_CXBORDER);
        const int dy = ::GetSystemMetrics(SM_CYEDGE) - ::GetSystemMetrics(SM_CYBORDER);
        RECT& r = params->rgrc[0];
        r.left += dx;
        r.top += dy;
        r.right -= dx;
        r.bottom -= dy;
        // A very small window could end up with its sides crossed; the client area is then empty
        // instead.
        if (r.right < r.left)
            r.right = r.left;
        if (r.bottom < r.top)
            r.bottom = r.top;
    }
}

void CODListCtrl::OnNcPaint()
{
    // The default painting comes first, as the sunken edge has to lie over its border line.
    Default();
    if (!(GetWindowLongA(m_hWnd, GWL_STYLE) & WS_BORDER))
        return;
    HDC dc = ::GetWindowDC(m_hWnd);
    RECT r;
    ::GetWindowRect(m_hWnd, &r);
    ::OffsetRect(&r, -r.left, -r.top);
    ::DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
    ::ReleaseDC(m_hWnd, dc);
}

BOOL CODListCtrl::OnQueryNewPalette()
{
    Invalidate(FALSE);
    return (BOOL)Default();
}

void CODListCtrl::OnPaletteChanged(CWnd* focusWnd)
{
    // The change this window made itself needs no repaint here.
    if (focusWnd == NULL || focusWnd->m_hWnd != m_hWnd)
        Invalidate(FALSE);
    Default();
}

// The width every row of column col needs: margin, image and check box each with a margin,
// the text's extent (bold rows in the bold font) and a margin.
int CODListCtrl::FitWidth(int col)
{
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = ::SelectObject(dc, m_hFont != NULL ? (HGDIOBJ)m_hFont : ::GetStockObject(DEFAULT_GUI_FONT));
    int widest = 0;
    char text[256];
    for (int row = 0; row < GetItemCount(); ++row) {
        ODLVITEM item;
        memset(&item, 0, sizeof item);
        item.mask = ODLVIF_TEXT | ODLVIF_STATE;
        item.row = row;
        item.col = col;
        item.text = text;
        item.textMax = sizeof text;
        // A row that cannot be read adds nothing, and a list without rows gives 0.
        if (!GetItem(&item))
            continue;
        int w = m_cellMargin;
        if (item.mask & ODLVIF_IMAGE)
            w += m_imageWidth + m_cellMargin;
        if (item.mask & ODLVIF_CHECK)
            w += m_checkWidth + m_cellMargin;
        if (item.mask & ODLVIF_TEXT) {
            ::SelectObject(dc, (item.state & ODLVS_BOLD) && m_hBoldFont != NULL ? (HGDIOBJ)m_hBoldFont
                                                                                  : (HGDIOBJ)m_hFont);
            SIZE size = {0, 0};
            ::GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
            // With margin 2, an image 16 wide and a text of 40 the row needs 2 + 18 + 42 = 62.
            w += size.cx + m_cellMargin;
        }
        widest = std::max(widest, w);
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    return widest;
}

// ---- the header's and the editor's notifications --------------------------------------------

BOOL CODListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    NMHDR* nm = (NMHDR*)lParam;
    if (nm == NULL)
        return CWnd::OnNotify(wParam, lParam, result);
    if (m_header.m_hWnd != NULL && nm->hwndFrom == m_header.m_hWnd) {
        *result = OnHeaderNotify(nm);
        return TRUE;
    }
    // Comparing with m_editWnd drops a late report from an editor that has already been ended. A
    // parent's own editor can end its edit by the same notification.
    if ((int)nm->code == ODLVN_ENDEDIT && m_editWnd != NULL && nm->hwndFrom == m_editWnd) {
        *result = OnEditEnded((ODNMLVEDIT*)lParam);
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, result);
}

LRESULT CODListCtrl::OnHeaderNotify(NMHDR* nm)
{
    NMHEADERA* h = (NMHEADERA*)nm;
    const int item = h->iItem;
    // Header items are not numbered like columns, so the item is looked up. An item without a
    // column gives -1, which each case below has to allow for.
    int col = item >= 0 && item < (int)m_itemColumn.size() ? m_itemColumn[(size_t)item] : -1;
    if (col >= GetColumnCount())
        col = -1;
    switch (nm->code) {
    case HDN_ITEMCLICKA:
    case HDN_ITEMCLICKW: {
        // Ended before the sort, because the editor would otherwise stay in place while another
        // row moves under it.
        if (m_editWnd != NULL)
            EndEdit(TRUE, NULL);
        if (col < 0)
            return 0;
        ODNMLISTCTRL rec;
        memset(&rec, 0, sizeof rec);
        rec.hdr.hwndFrom = m_hWnd;
        rec.hdr.idFrom = (UINT_PTR)::GetDlgCtrlID(m_hWnd);
        rec.hdr.code = (UINT)ODLVN_COLUMNCLICK;
        rec.param = col;
        // The parent hears of the click even in a virtual or unsorted list, and a non-zero reply
        // stops the list's own sort.
        if (NotifyParent(&rec.hdr) != 0 || IsVirtual() || (m_style & ODLCS_NOSORT))
            return 0;
        BOOL ascending = TRUE;
        // Compared as header items, because that is what SortItems stores in the header. A second
        // click on the same column turns the order round; another column starts ascending.
        if (m_header.GetSortColumn(&ascending) == item)
            ascending = !ascending;
        else
            ascending = TRUE;
        SortItems(col, ascending);
        return 0;
    }
    case HDN_BEGINDRAG:
        if (m_editWnd != NULL)
            EndEdit(TRUE, NULL);
        return 0;
    case HDN_ENDDRAG: {
        const int state = m_header.GetDragState();
        // Returning 0 lets the header put the column in its new place, and 1 refuses the move. A
        // refused drag deletes the column if the style has ODLCS_DRAGDELETE.
        if (state == 0 || state == 2) {
            m_orderChanged = TRUE;
            m_extraItem = (int)::SendMessageA(m_header.m_hWnd, HDM_ORDERTOINDEX, 0, 0);
            Invalidate(FALSE);
            return 0;
        }
        if (m_style & ODLCS_DRAGDELETE)
            DeleteColumn(col);
        return 1;
    }
    case HDN_DIVIDERDBLCLICKA:
    case HDN_DIVIDERDBLCLICKW: {
        if (m_editWnd != NULL)
            EndEdit(TRUE, NULL);
        ODNMLISTCTRL rec;
        memset(&rec, 0, sizeof rec);
        rec.hdr.hwndFrom = m_hWnd;
        rec.hdr.idFrom = (UINT_PTR)::GetDlgCtrlID(m_hWnd);
        rec.hdr.code = (UINT)ODLVN_DIVIDERDBLCLK;
        rec.param = col;
        if (NotifyParent(&rec.hdr) != 0 || IsVirtual() || col < 0)
            return 0;
        ODListColumn column;
        if (!GetColumnRecord(col, column) || (column.format & ODLVCF_NOAUTOFIT))
            return 0;
        const int width = FitWidth(col);
        // The new width is set on the header alone. Its HDN_ITEMCHANGED then brings the column
        // record, the total width and the scroll bars up to date, as for a drag by the user.
        HDITEMA hi;
        memset(&hi, 0, sizeof hi);
        hi.mask = HDI_WIDTH;
        hi.cxy = width;
        ::SendMessageA(m_header.m_hWnd, HDM_SETITEMA, (WPARAM)item, (LPARAM)&hi);
        return 0;
    }
    case HDN_ITEMCHANGEDA:
    case HDN_ITEMCHANGEDW: {
        if (m_editWnd != NULL)
            EndEdit(TRUE, NULL);
        if (col < 0 || h->pitem == NULL)
            return 0;
        ODListColumn& c = m_columns[(size_t)col];
        // The low two bits are the alignment, which the header shares with the column. The mask
        // keeps the column's other flags, such as ODLVCF_NOFOCUS.
        if (h->pitem->mask & HDI_FORMAT)
            c.format = (c.format & ~3u) | (DWORD)(h->pitem->fmt & 3);
        if (h->pitem->mask & HDI_WIDTH) {
            // The total follows by the difference, before the old width is overwritten: from 100
            // to 130 adds 30.
            m_totalWidth += h->pitem->cxy - c.width;
            c.width = h->pitem->cxy;
            // While the header is adjusting widths itself, the bars are not updated at every
            // single change.
            if (!m_header.IsAdjustingWidths())
                UpdateScrollBars();
            Invalidate(FALSE);
        }
        Notify(ODLVN_HEADERCHANGED, -2, col, 0, 0);
        return 0;
    }
    default:
        return 0;
    }
}
