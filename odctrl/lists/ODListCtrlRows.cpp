// CODListCtrl: cells through the item record, rows, focus and row state, columns and their
// widths, the index mapping, finding a row, the one-line export and the list-view messages.
#include "ODListCtrl.h"

#include <stdio.h>
#include <string.h>

namespace
{
// Copies text into buffer of size bytes, cut at a character boundary; always terminated.
// The bytes copied; nothing is written for a size of 0 or less.
int CopyToBuffer(const std::string& text, char* buffer, int size)
{
    if (buffer == NULL || size <= 0)
        return 0;
    const size_t n = ODCellCutText(text.data(), text.size(), (size_t)size - 1);
    memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return (int)n;
}
} // namespace

ODListRow* CODListCtrl::RowRecord(int row)
{
    if (row == -1)
        return &m_newRow;
    if (row < 0 || row >= (int)m_rows.size())
        return NULL;
    return &m_rows[(size_t)row];
}

// ---- index mapping --------------------------------------------------------------------------

int CODListCtrl::MapRowIndex(int display) const
{
    if (IsVirtual())
        return display;
    return m_order.MapRowIndex(display);
}

int CODListCtrl::GetDisplayIndex(int row)
{
    if (IsVirtual())
        return row;
    return m_order.GetDisplayIndex(row);
}

int CODListCtrl::GetColumnFromDisplay(int display) const
{
    if (display < 0 || display >= (int)m_columnOrder.size())
        return -1;
    const int item = m_columnOrder[(size_t)display];
    return item >= 0 && item < (int)m_itemColumn.size() ? m_itemColumn[(size_t)item] : -1;
}

int CODListCtrl::GetDisplayColumn(int col) const
{
    for (size_t d = 0; d < m_columnOrder.size(); ++d)
        if (GetColumnFromDisplay((int)d) == col)
            return (int)d;
    return -1;
}

int CODListCtrl::HeaderItemOf(int col) const
{
    if (col < 0)
        return -1;
    for (size_t i = 0; i < m_itemColumn.size(); ++i)
        if (m_itemColumn[i] == col)
            return (int)i;
    return -1;
}

// ---- cells and items ------------------------------------------------------------------------

int CODListCtrl::GetItemCount() const
{
    return IsVirtual() ? m_displayCount : (int)m_rows.size();
}

ODListRow* CODListCtrl::GetRowData(int row, int col, UINT mask)
{
    if (!IsVirtual())
        return RowRecord(row);
    if (row < -1)
        return NULL;
    if (m_cacheOn) {
        ODListRow* cached = GetCachedRow(row);
        if (cached != NULL) {
            ODCell cell;
            ODCellGet(cached->cells, col, &cell);
            const bool blank = cell.image == -1 && cell.overlay == -1 && cell.check == -1 && cell.color == -1 &&
                               !cell.hasText;
            if (col >= 0 && blank)
                SetCell(cached, row, col, mask);
            return cached;
        }
    }
    ODListRow* record = AddCachedRow(row);
    if (record == NULL)
        return NULL;
    record->cells = ODCellBlankRow(GetColumnCount());
    SetCell(record, row, col, mask);
    return record;
}

void CODListCtrl::SetRowData(int row, const ODListRow* record)
{
    if (IsVirtual() || record == NULL)
        return;
    ODListRow* target = RowRecord(row);
    if (target == NULL)
        return;
    target->cells = record->cells;
    target->rowColor = record->rowColor;
    target->extraHeight = record->extraHeight;
    target->indent = record->indent;
    target->state = record->state;
    target->data = record->data;
}

BOOL CODListCtrl::GetItem(ODLVITEM* item)
{
    if (item == NULL || item->row < -1 || item->row >= GetItemCount() || item->col < 0 ||
        item->col >= GetColumnCount())
        return FALSE;
    const ODListRow* record = GetRowData(item->row, item->col, item->mask);
    if (record == NULL)
        return FALSE;
    ODCell cell;
    ODCellGet(record->cells, item->col, &cell);
    const bool askedText = (item->mask & ODLVIF_TEXT) != 0;
    if (askedText)
        CopyToBuffer(cell.hasText ? cell.text : std::string(), item->text, item->textMax);
    else
        item->text = NULL;
    item->color = cell.color;
    item->image = cell.image;
    item->check = cell.check;
    item->overlay = cell.overlay;
    item->rowColor = record->rowColor;
    item->extraHeight = record->extraHeight;
    item->indent = record->indent;
    item->state = record->state;
    item->data = (LPARAM)record->data;
    UINT mask = ODLVIF_STATE | ODLVIF_DATA;
    if (askedText && cell.hasText)
        mask |= ODLVIF_TEXT;
    if (cell.color != -1)
        mask |= ODLVIF_COLOR;
    if (cell.image != -1)
        mask |= ODLVIF_IMAGE;
    if (cell.check != -1)
        mask |= ODLVIF_CHECK;
    if (cell.overlay != -1)
        mask |= ODLVIF_OVERLAY;
    if (record->rowColor != -1)
        mask |= ODLVIF_ROWCOLOR;
    if (record->extraHeight != 0)
        mask |= ODLVIF_HEIGHT;
    if (record->indent != -1)
        mask |= ODLVIF_INDENT;
    item->mask = mask;
    return TRUE;
}

BOOL CODListCtrl::SetItem(const ODLVITEM* item, BOOL refreshScroll)
{
    if (item == NULL || IsVirtual())
        return FALSE;
    char text[256];
    ODLVITEM current;
    memset(&current, 0, sizeof current);
    current.mask = ODLVIF_TEXT | ODLVIF_STATE;
    current.row = item->row;
    current.col = item->col;
    current.text = text;
    current.textMax = sizeof text;
    if (!GetItem(&current))
        return FALSE;
    ODListRow* record = RowRecord(item->row);
    if (record == NULL)
        return FALSE;

    ODCell cell;
    const UINT m = item->mask;
    if (m & ODLVIF_TEXT) {
        cell.hasText = item->text != NULL;
        if (cell.hasText)
            cell.text.assign(item->text, ODCellCutText(item->text, strlen(item->text), 255));
    } else {
        cell.hasText = (current.mask & ODLVIF_TEXT) != 0;
        if (cell.hasText)
            cell.text = text;
    }
    cell.color = m & ODLVIF_COLOR ? item->color : current.color;
    cell.image = m & ODLVIF_IMAGE ? item->image : current.image;
    cell.check = m & ODLVIF_CHECK ? item->check : current.check;
    cell.overlay = m & ODLVIF_OVERLAY ? item->overlay : current.overlay;
    if (!ODCellSet(&record->cells, item->col, cell))
        return FALSE;
    if (m & ODLVIF_ROWCOLOR)
        record->rowColor = item->rowColor;
    if (m & ODLVIF_HEIGHT)
        record->extraHeight = item->extraHeight;
    if (m & ODLVIF_INDENT)
        record->indent = item->indent;
    if (m & ODLVIF_DATA)
        record->data = (intptr_t)item->data;
    // Focus, selection and the tree bits belong to the control.
    const DWORD kept = ODLVS_FOCUSED | ODLVS_SELECTED | ODLVS_COLLAPSED | ODLVS_EXPANDED;
    if (m & ODLVIF_STATE)
        record->state = (item->state & ~kept) | (current.state & kept);
    if (m_scrollRedraw && m_hWnd != NULL) {
        if (!IsShowing()) {
            m_barsStale = m_barsStale || refreshScroll;
            return TRUE;
        }
        if (refreshScroll)
            UpdateScrollBars();
        RedrawRow(GetDisplayIndex(item->row));
    }
    return TRUE;
}

CString CODListCtrl::GetItemText(int row, int col)
{
    char text[256];
    ODLVITEM item;
    memset(&item, 0, sizeof item);
    item.mask = ODLVIF_TEXT;
    item.row = row;
    item.col = col;
    item.text = text;
    item.textMax = sizeof text;
    if (!GetItem(&item) || !(item.mask & ODLVIF_TEXT))
        return CString();
    return CString(text);
}

int CODListCtrl::GetItemTextToBuffer(int row, int col, char* buffer, int size)
{
    if (buffer == NULL || size <= 0)
        return 0;
    const CString text = GetItemText(row, col);
    return CopyToBuffer(std::string((const char*)text, (size_t)text.GetLength()), buffer, size);
}

BOOL CODListCtrl::SetItemText(int row, int col, const char* text)
{
    ODLVITEM item;
    memset(&item, 0, sizeof item);
    item.mask = ODLVIF_TEXT;
    item.row = row;
    item.col = col;
    item.text = (char*)text;
    return SetItem(&item);
}

// ---- rows -----------------------------------------------------------------------------------

int CODListCtrl::InsertItem(int display, const char* text, LPARAM data)
{
    if (IsVirtual())
        return -1;
    if (IsTree()) {
        const int row = InsertTreeItem(ODTVI_ROOT, ODTVI_LAST, text, data);
        return row < 0 ? -1 : GetDisplayIndex(row);
    }
    ODListRow record;
    record.cells = ODCellBlankRow(GetColumnCount() > 0 ? GetColumnCount() : 1);
    ODCell cell = ODCellBlank();
    cell.hasText = text != NULL;
    if (text != NULL)
        cell.text = text;
    ODCellSet(&record.cells, 0, cell);
    record.data = (intptr_t)data;
    const int row = (int)m_rows.size();
    m_rows.push_back(record);
    if (display < 0 || display > m_order.Count())
        display = m_order.Count();
    m_order.Insert(display, row);
    m_displayCount = m_order.Count();
    // Rows shown below the new one move down by one, and so do the focus and anchor on them.
    if (m_focusRow >= display)
        ++m_focusRow;
    if (m_anchor >= display && m_displayCount > 1)
        ++m_anchor;
    if (m_hWnd == NULL)
        return display;
    // A window that does not show (hidden, or WM_SETREDRAW off) sets its bars once it shows or
    // when they are read, and is painted whole then.
    if (!IsShowing()) {
        m_barsStale = TRUE;
        return display;
    }
    UpdateScrollBars();
    // A row below the page moves nothing in view.
    const int top = GetTopRow();
    if (display <= top + RowsPerPage(top, TRUE))
        Invalidate(FALSE);
    return display;
}

void CODListCtrl::DeleteRow(int row)
{
    ODListRow& record = m_rows[(size_t)row];
    Notify(ODLVN_DELETEITEM, row, -1, 0, (LPARAM)record.data);
    if (record.node != NULL) {
        // The children have gone before; a node left with children would have them dangle.
        ODListTreeNode* node = record.node;
        for (ODListTreeNode* c = node->firstChild; c != NULL;) {
            ODListTreeNode* next = c->next;
            ODTreeUnlink(c);
            c = next;
        }
        ODTreeUnlink(node);
        delete node;
        record.node = NULL;
    }
    m_rows.erase(m_rows.begin() + row);
    if (IsTree())
        ODTreeRenumberAfterDelete(&m_root, row);
    else
        m_order.Remove(row);
    std::vector<int> selected;
    for (int r : m_selected)
        if (r != row)
            selected.push_back(r > row ? r - 1 : r);
    m_selected.swap(selected);
    if (m_editRow == row) {
        if (m_editWnd != NULL)
            EndEdit(FALSE, NULL);
        m_editRow = -2;
    } else if (m_editRow > row) {
        --m_editRow;
    }
}

BOOL CODListCtrl::DeleteItem(int row)
{
    if (IsVirtual() || row < 0 || row >= (int)m_rows.size())
        return FALSE;
    if (IsTree() && m_rows[(size_t)row].node != NULL) {
        // The row's children go first, deepest first; their numbers are read as they shift.
        std::vector<ODListTreeNode*> nodes;
        ODTreeSubtree(m_rows[(size_t)row].node, &nodes);
        for (ODListTreeNode* n : nodes)
            DeleteRow(n->row);
    } else {
        DeleteRow(row);
    }
    if (m_bulkDelete)
        return TRUE;
    if (IsTree())
        RebuildOrder();
    else
        m_displayCount = m_order.Count();
    MoveFocusInside();
    if (m_hWnd != NULL) {
        UpdateScrollBars();
        Invalidate(FALSE);
    }
    return TRUE;
}

void CODListCtrl::MoveFocusInside()
{
    if (m_focusRow >= m_displayCount)
        m_focusRow = m_displayCount > 0 ? m_displayCount - 1 : -2;
    if (m_anchor >= m_displayCount)
        m_anchor = m_displayCount > 0 ? m_displayCount - 1 : 0;
    if (m_editRow >= (int)m_rows.size() && !IsVirtual())
        m_editRow = -2;
}

BOOL CODListCtrl::DeleteAllItems()
{
    if (IsVirtual())
        return FALSE;
    if (IsTree()) {
        std::vector<ODListTreeNode*> nodes;
        ODTreeSubtree(&m_root, &nodes);
        m_bulkDelete = TRUE;
        for (ODListTreeNode* n : nodes)
            if (n != &m_root)
                DeleteItem(n->row);
        m_bulkDelete = FALSE;
    } else {
        for (int d = 0; d < m_order.Count(); ++d) {
            const int row = m_order.MapRowIndex(d);
            if (row >= 0 && row < (int)m_rows.size())
                Notify(ODLVN_DELETEITEM, row, -1, 0, (LPARAM)m_rows[(size_t)row].data);
        }
    }
    FreeTree();
    m_order.Clear();
    m_rows.clear();
    m_selected.clear();
    m_displayCount = 0;
    m_focusRow = -2;
    m_anchor = 0;
    if (m_editWnd != NULL)
        EndEdit(FALSE, NULL);
    m_editRow = -2;
    if (m_hWnd != NULL) {
        ::SendMessageA(m_hWnd, WM_VSCROLL, SB_TOP, 0);
        UpdateScrollBars();
        Invalidate(FALSE);
    }
    return TRUE;
}

int CODListCtrl::GetFocusCell(int* col) const
{
    if (col != NULL)
        *col = m_focusCol;
    return m_focusRow;
}

BOOL CODListCtrl::SetFocusCell(int row, int col)
{
    if (col >= 0 && col < GetColumnCount() && (m_columns[(size_t)col].format & ODLVCF_NOFOCUS))
        return FALSE;
    if (row < -2 || row >= m_displayCount || col < -1 || col >= GetColumnCount())
        return FALSE;
    if (m_focusRow >= -1) {
        SetRowState(m_focusRow, 0, ODLVS_FOCUSED);
        RedrawRow(m_focusRow);
    }
    m_focusRow = row;
    m_focusCol = col;
    if (row >= -1) {
        SetRowState(row, ODLVS_FOCUSED, ODLVS_FOCUSED);
        RedrawRow(row);
    }
    return TRUE;
}

void CODListCtrl::SetRowState(int display, DWORD value, DWORD mask)
{
    const int row = MapRowIndex(display);
    if (IsVirtual()) {
        ODListRow* cached = GetCachedRow(row);
        if (cached != NULL)
            cached->state = (cached->state & ~mask) | (value & mask);
    } else {
        ODListRow* record = RowRecord(row);
        if (record == NULL)
            return;
        record->state = (record->state & ~mask) | (value & mask);
    }
    if (IsVirtual() || m_cacheOn)
        RemoveCachedRow(row);
}

DWORD CODListCtrl::GetRowState(int display)
{
    const ODListRow* record = GetRowData(MapRowIndex(display), -1, ODLVIF_STATE);
    return record != NULL ? record->state : 0;
}

void CODListCtrl::RedrawRow(int display)
{
    // A window that does not show (or draws nothing, WM_SETREDRAW) is painted whole later.
    if (m_hWnd == NULL || display < -1 || !IsShowing())
        return;
    InvalidateRect(display == -1 ? &m_newRowRect : &m_rowsRect, FALSE);
}

// ---- find and export ------------------------------------------------------------------------

namespace
{
struct FindContext
{
    CODListCtrl* list;
    ODListFindQuery query;
    int col;
    BOOL newItemRow;  // the list shows row -1
};

BOOL MatchDisplay(int display, void* context)
{
    FindContext* f = (FindContext*)context;
    if (display == -1 && !f->newItemRow)
        return FALSE;
    const int row = f->list->MapRowIndex(display);
    const ODListRow* record = f->list->GetRowData(row, f->col, ODLVIF_TEXT);
    return record != NULL && ODListMatchRow(f->query, record->cells, f->col, record->data);
}
} // namespace

int CODListCtrl::FindItem(const ODLVFINDINFO* find, int col, int start)
{
    if (find == NULL)
        return -1;
    if (IsVirtual())
        return 0;
    FindContext f;
    f.list = this;
    f.query.flags = find->flags;
    f.query.text = find->text;
    f.query.image = find->image;
    f.query.check = find->check;
    f.query.data = (intptr_t)find->data;
    f.col = col;
    f.newItemRow = (m_style & ODLCS_NEWITEMROW) != 0;
    return ODListFindWalk(m_displayCount, start, (find->flags & ODLVFI_UP) != 0, (find->flags & ODLVFI_WRAP) != 0,
                          MatchDisplay, &f);
}

void CODListCtrl::FormatItemText(CString& out, int row, char separator)
{
    std::string line;
    const ODListRow* record = GetRowData(row, -1, 0);
    const int columns = (int)m_columnOrder.size();
    for (int d = 0; d < columns; ++d) {
        const int col = GetColumnFromDisplay(d);
        if (d == 0 && IsTree() && record != NULL && record->node != NULL) {
            const ODListTreeNode* node = record->node;
            int level = 0;
            for (const ODListTreeNode* p = node; p != NULL && p != &m_root; p = p->parent)
                ++level;
            for (int i = 1; i < level; ++i)
                line += "  ";
            line += node->firstChild == NULL ? " " : node->expanded ? "-" : "+";
        }
        ODCell cell;
        ODCellGet(record != NULL ? GetRowData(row, col, ODLVIF_TEXT)->cells : std::string(), col, &cell);
        if (cell.hasText) {
            std::string text = cell.text;
            for (char& c : text)
                if (c == separator)
                    c = ' ';
            line += text;
        } else if (cell.image != -1 || cell.check != -1) {
            char number[16];
            snprintf(number, sizeof number, "%d", cell.image != -1 ? cell.image : cell.check);
            line += number;
        }
        line += d + 1 < columns ? separator : '\n';
    }
    out = line.c_str();
}

// ---- columns --------------------------------------------------------------------------------

void CODListCtrl::ReadColumnOrder()
{
    m_columnOrder.clear();
    m_itemColumn.clear();
    if (m_header.m_hWnd == NULL)
        return;
    const int count = (int)::SendMessageA(m_header.m_hWnd, HDM_GETITEMCOUNT, 0, 0);
    if (count <= 0)
        return;
    m_columnOrder.resize((size_t)count);
    if (!::SendMessageA(m_header.m_hWnd, HDM_GETORDERARRAY, (WPARAM)count, (LPARAM)m_columnOrder.data()))
        for (int i = 0; i < count; ++i)
            m_columnOrder[(size_t)i] = i;
    m_itemColumn.resize((size_t)count);
    for (int i = 0; i < count; ++i) {
        HDITEMA hd;
        memset(&hd, 0, sizeof hd);
        hd.mask = HDI_LPARAM;
        ::SendMessageA(m_header.m_hWnd, HDM_GETITEMA, (WPARAM)i, (LPARAM)&hd);
        m_itemColumn[(size_t)i] = (int)hd.lParam;
    }
    if (m_focusCol >= 0 && HeaderItemOf(m_focusCol) < 0)
        m_focusCol = GetColumnFromDisplay(count - 1);
}

int CODListCtrl::InsertColumn(int display, const char* title, DWORD format, int width, int minWidth, int maxWidth)
{
    if (m_header.m_hWnd == NULL)
        return -1;
    ODListColumn column;
    column.format = format;
    column.minWidth = minWidth > 0 ? minWidth : 0;
    column.maxWidth = maxWidth > 0 ? maxWidth : 0;
    column.reserved = 0;
    column.title = title != NULL ? title : "";
    if (width < 0)
        width = m_defaultWidth;
    if (width < column.minWidth)
        width = column.minWidth;
    if (column.maxWidth > 0 && width > column.maxWidth)
        width = column.maxWidth;
    column.width = width;

    const int col = GetColumnCount();
    const int count = (int)::SendMessageA(m_header.m_hWnd, HDM_GETITEMCOUNT, 0, 0);
    HDITEMA hd;
    memset(&hd, 0, sizeof hd);
    hd.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_LPARAM | HDI_ORDER;
    hd.pszText = (char*)(const char*)column.title;
    hd.cchTextMax = column.title.GetLength();
    hd.cxy = width;
    hd.fmt = HDF_STRING | (int)(format & 3);
    hd.lParam = col;
    hd.iOrder = display < 0 || display > count ? count : display;
    m_columns.push_back(column);
    m_totalWidth += width;
    const int item = (int)::SendMessageA(m_header.m_hWnd, HDM_INSERTITEMA, (WPARAM)count, (LPARAM)&hd);
    if (item < 0) {
        m_columns.pop_back();
        m_totalWidth -= width;
        return -1;
    }
    ODHeaderItemEx ex;
    if (m_header.GetItemEx(item, &ex)) {
        ex.column = col;
        ex.minWidth = column.minWidth;
        ex.maxWidth = column.maxWidth;
        m_header.SetItemEx(item, ex);
    }
    ReadColumnOrder();
    if (m_hWnd != NULL) {
        UpdateScrollBars();
        Invalidate(FALSE);
    }
    return col;
}

BOOL CODListCtrl::IsColumnValid(int col) const
{
    return col >= 0 && col < GetColumnCount() && HeaderItemOf(col) >= 0;
}

BOOL CODListCtrl::GetColumnRecord(int col, ODListColumn& out) const
{
    if (col < 0 || col >= GetColumnCount())
        return FALSE;
    out = m_columns[(size_t)col];
    return TRUE;
}

int CODListCtrl::GetColumnWidth(int col) const
{
    return col >= 0 && col < GetColumnCount() ? m_columns[(size_t)col].width : 0;
}

BOOL CODListCtrl::SetColumnWidth(int col, int width)
{
    const int item = HeaderItemOf(col);
    if (item < 0 || col >= GetColumnCount())
        return FALSE;
    ODListColumn& column = m_columns[(size_t)col];
    if (width < 0)
        width = m_defaultWidth;
    if (width < column.minWidth)
        width = column.minWidth;
    if (column.maxWidth > 0 && width > column.maxWidth)
        width = column.maxWidth;
    HDITEMA hd;
    memset(&hd, 0, sizeof hd);
    hd.mask = HDI_WIDTH;
    ::SendMessageA(m_header.m_hWnd, HDM_GETITEMA, (WPARAM)item, (LPARAM)&hd);
    // The record first: the header's change notification then finds nothing left to add.
    m_totalWidth += width - column.width;
    column.width = width;
    hd.cxy = width;
    ::SendMessageA(m_header.m_hWnd, HDM_SETITEMA, (WPARAM)item, (LPARAM)&hd);
    return TRUE;
}

BOOL CODListCtrl::DeleteColumn(int col)
{
    const int item = HeaderItemOf(col);
    if (item < 0)
        return FALSE;
    RemoveFirstColumnExtraWidth();
    BOOL ascending = FALSE;
    const int sort = m_header.GetSortColumn(&ascending);  // a header item: the later ones move down
    if (sort == item)
        m_header.SetSortColumn(-1, ascending);
    else if (sort > item)
        m_header.SetSortColumn(sort - 1, ascending);
    const BOOL deleted = (BOOL)::SendMessageA(m_header.m_hWnd, HDM_DELETEITEM, (WPARAM)item, 0);
    if (deleted)
        m_totalWidth -= m_columns[(size_t)col].width;
    ReadColumnOrder();
    AddFirstColumnExtraWidth();
    if (m_hWnd != NULL) {
        UpdateScrollBars();
        Invalidate(FALSE);
    }
    return deleted;
}

void CODListCtrl::AddFirstColumnExtraWidth()
{
    if (m_columnOrder.empty() || m_extraWidth < 1)
        return;
    const int col = GetColumnFromDisplay(0);
    if (col < 0 || col >= GetColumnCount())
        return;
    ODListColumn& column = m_columns[(size_t)col];
    column.minWidth += m_extraWidth;
    if (column.maxWidth >= 1)
        column.maxWidth += m_extraWidth;
    SetColumnWidth(col, column.width + m_extraWidth);
    const int item = (int)::SendMessageA(m_header.m_hWnd, HDM_ORDERTOINDEX, 0, 0);
    m_header.SetItemWidthLimits(item, column.minWidth, column.maxWidth);
    m_extraApplied = TRUE;
}

void CODListCtrl::RemoveFirstColumnExtraWidth()
{
    if (!m_extraApplied)
        return;
    const int item = m_extraItem >= 0 ? m_extraItem : (int)::SendMessageA(m_header.m_hWnd, HDM_ORDERTOINDEX, 0, 0);
    const int col = item >= 0 && item < (int)m_itemColumn.size() ? m_itemColumn[(size_t)item] : -1;
    if (col >= 0 && col < GetColumnCount()) {
        ODListColumn& column = m_columns[(size_t)col];
        column.minWidth -= m_extraWidth;
        if (column.maxWidth >= 1)
            column.maxWidth -= m_extraWidth;
        int width = column.width - m_extraWidth;
        if (column.minWidth < 1 && width < 20)
            width = 20;
        SetColumnWidth(col, width);
        m_header.SetItemWidthLimits(item, column.minWidth, column.maxWidth);
    }
    m_extraApplied = FALSE;
    m_extraItem = -1;
}

// ---- list-view messages ---------------------------------------------------------------------

LRESULT CODListCtrl::OnFindItem(WPARAM startParam, LPARAM infoParam)
{
    const LVFINDINFOA* info = (const LVFINDINFOA*)infoParam;
    if (info == NULL)
        return -1;
    ODLVFINDINFO find;
    memset(&find, 0, sizeof find);
    find.flags = ODListFindFlagsFromSystem(info->flags);
    find.text = info->psz;
    find.data = info->lParam;
    int start = (int)startParam;
    if (start == -1)
        start = -2;
    const int found = FindItem(&find, 0, start);
    return found < 0 ? -1 : found;
}

LRESULT CODListCtrl::OnGetItemText(WPARAM rowParam, LPARAM itemParam)
{
    LVITEMA* item = (LVITEMA*)itemParam;
    const int row = (int)rowParam;
    if (item == NULL || item->pszText == NULL || row < 0 || item->iSubItem < 0 || item->cchTextMax <= 0)
        return 0;
    const CString text = GetItemText(row, item->iSubItem);
    return CopyToBuffer(std::string((const char*)text, (size_t)text.GetLength()), item->pszText, item->cchTextMax);
}

LRESULT CODListCtrl::OnSetItemText(WPARAM rowParam, LPARAM itemParam)
{
    const LVITEMA* item = (const LVITEMA*)itemParam;
    const int row = (int)rowParam;
    if (item == NULL || item->pszText == NULL || row < 0 || item->iSubItem < 0)
        return 0;
    return SetItemText(row, item->iSubItem, item->pszText);
}
