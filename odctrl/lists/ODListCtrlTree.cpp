// CODListCtrl: tree nodes, expanding and collapsing, the row order rebuilt from the tree, and
// the virtual rows: the parent's cells and the row cache.
#include "ODListCtrl.h"

#include <string.h>

// ---- tree -----------------------------------------------------------------------------------

BOOL CODListCtrl::IsOwnNode(const ODListTreeNode* node) const
{
    // A node of this tree reaches the root within as many steps as there are rows.
    size_t steps = 0;
    for (const ODListTreeNode* p = node; p != NULL; p = p->parent) {
        if (p == &m_root)
            return TRUE;
        if (++steps > m_rows.size())
            return FALSE;
    }
    return FALSE;
}

ODListTreeNode* CODListCtrl::GetRowNode(int row)
{
    ODListRow* record = row >= 0 ? RowRecord(row) : NULL;
    return record != NULL ? record->node : NULL;
}

ODListTreeNode* CODListCtrl::GetNextNode(ODListTreeNode* node, UINT code)
{
    if (node == ODTVI_ROOT)
        node = &m_root;
    if (node == NULL || code > 5)
        return NULL;
    if (code == 5)
        return GetRowNode(MapRowIndex(m_focusRow));
    return ODTreeRelative(&m_root, node, code);
}

void CODListCtrl::InsertNode(int col, ODListTreeNode* parent, ODListTreeNode* position, ODListTreeNode* node,
                             BOOL ascending)
{
    if (node == NULL)
        return;
    if (parent == NULL || parent == ODTVI_ROOT)
        parent = &m_root;
    if (position == ODTVI_FIRST) {
        ODTreeLink(parent, node, ODTREE_FIRST, NULL);
    } else if (position == ODTVI_LAST || position == NULL) {
        ODTreeLink(parent, node, ODTREE_LAST, NULL);
    } else if (position == ODTVI_SORT) {
        struct Context
        {
            CODListCtrl* list;
            int col;
        } context = {this, col};
        ODTreeLinkSorted(parent, node, ascending,
                         [](const ODListTreeNode* a, const ODListTreeNode* b, void* p) {
                             const Context* c = (const Context*)p;
                             return c->list->CompareItems(a->row, a->column >= 0 ? a->column : c->col, b->row,
                                                          b->column >= 0 ? b->column : c->col);
                         },
                         &context);
    } else {
        ODTreeLink(parent, node, ODTREE_AFTER, position);
    }
}

int CODListCtrl::InsertTreeItem(ODListTreeNode* parent, ODListTreeNode* position, const char* text, LPARAM data)
{
    if (!IsTree() || IsVirtual())
        return -1;
    if (parent == NULL || parent == ODTVI_ROOT)
        parent = &m_root;
    if (!IsOwnNode(parent))
        return -1;
    ODListRow record;
    record.cells = ODCellBlankRow(GetColumnCount() > 0 ? GetColumnCount() : 1);
    ODCell cell = ODCellBlank();
    cell.hasText = text != NULL;
    if (text != NULL)
        cell.text = text;
    ODCellSet(&record.cells, 0, cell);
    record.data = (intptr_t)data;
    ODListTreeNode* node = new ODListTreeNode;
    node->row = (int)m_rows.size();
    record.node = node;
    m_rows.push_back(record);
    InsertNode(0, parent, position, node, TRUE);
    RebuildOrder();
    if (m_hWnd != NULL) {
        UpdateScrollBars();
        Invalidate(FALSE);
    }
    return node->row;
}

void CODListCtrl::RebuildOrder()
{
    m_order.Clear();
    std::vector<ODListTreeNode*> shown;
    ODTreeShownNodes(&m_root, &shown);
    for (ODListTreeNode* n : shown) {
        m_order.Insert(m_order.Count(), n->row);
        ODListRow* record = RowRecord(n->row);
        if (record == NULL)
            continue;
        record->indent = n->level;
        record->state &= ~(DWORD)(ODLVS_COLLAPSED | ODLVS_EXPANDED);
        if (n->firstChild != NULL)
            record->state |= n->expanded ? ODLVS_EXPANDED : ODLVS_COLLAPSED;
    }
    m_displayCount = m_order.Count();
}

BOOL CODListCtrl::Expand(ODListTreeNode* node, UINT code)
{
    if (!IsTree() || node == NULL || node == ODTVI_ROOT || node == &m_root || code > 2 || !IsOwnNode(node))
        return FALSE;
    ODListTreeNode* focusNode = GetRowNode(MapRowIndex(m_focusRow));
    if (m_focusRow >= -1)
        SetRowState(m_focusRow, 0, ODLVS_FOCUSED);
    node->expanded = code == 2 ? !node->expanded : code == 1;
    RebuildOrder();
    ODListTreeNode* target = ODTreeVisibleAncestor(&m_root, focusNode);
    if (target != NULL) {
        m_focusRow = GetDisplayIndex(target->row);
        SetRowState(m_focusRow, ODLVS_FOCUSED, ODLVS_FOCUSED);
        std::vector<int> kept;
        for (int r : m_selected) {
            ODListTreeNode* n = GetRowNode(r);
            if (n != NULL && ODTreeIsBelow(n, target)) {
                ODListRow* record = RowRecord(r);
                if (record != NULL)
                    record->state &= ~(DWORD)ODLVS_SELECTED;
            } else {
                kept.push_back(r);
            }
        }
        m_selected.swap(kept);
    }
    MoveFocusInside();
    if (m_hWnd != NULL) {
        UpdateScrollBars();
        if (m_focusRow >= 0)
            EnsureVisible(m_focusRow, FALSE);
        Invalidate(FALSE);
    }
    return TRUE;
}

// ---- virtual rows ---------------------------------------------------------------------------

BOOL CODListCtrl::SetItemCount(int count)
{
    if (!IsVirtual() || count < 0)
        return FALSE;
    m_displayCount = count;
    RemoveCachedRow(-2);
    MoveFocusInside();
    if (m_hWnd != NULL) {
        UpdateScrollBars();
        Invalidate(FALSE);
    }
    return TRUE;
}

ODListRow* CODListCtrl::GetCachedRow(int row) { return m_cache.Get(row); }

ODListRow* CODListCtrl::AddCachedRow(int row) { return m_cache.Add(row); }

void CODListCtrl::RemoveCachedRow(int row) { m_cache.Remove(row); }

BOOL CODListCtrl::SetCell(ODListRow* record, int row, int col, UINT mask)
{
    if (record == NULL || m_hWnd == NULL || ::GetParent(m_hWnd) == NULL)
        return FALSE;
    char text[256];
    text[0] = '\0';
    ODNMLVDISPINFO info;
    memset(&info, 0, sizeof info);
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = (UINT_PTR)::GetDlgCtrlID(m_hWnd);
    info.hdr.code = (UINT)ODLVN_GETDISPINFO;
    info.item.mask = mask;
    info.item.row = row;
    info.item.col = col;
    info.item.color = info.item.image = info.item.check = info.item.overlay = -1;
    info.item.rowColor = info.item.indent = -1;
    if (col >= 0) {
        info.item.mask |= ODLVIF_TEXT;
        info.item.text = text;
        info.item.textMax = sizeof text;
    }
    NotifyParent(&info.hdr);
    const ODLVITEM& a = info.item;
    if (col >= 0) {
        ODCell cell = ODCellBlank();
        if (a.mask & ODLVIF_IMAGE)
            cell.image = a.image;
        if (a.mask & ODLVIF_OVERLAY)
            cell.overlay = a.overlay;
        if (a.mask & ODLVIF_CHECK)
            cell.check = a.check;
        if (a.mask & ODLVIF_COLOR)
            cell.color = a.color;
        if ((a.mask & ODLVIF_TEXT) && a.text != NULL) {
            // The parent may have pointed at its own text; either way at most 255 bytes count.
            text[sizeof text - 1] = '\0';
            const size_t n = strnlen(a.text, sizeof text - 1);
            cell.hasText = TRUE;
            cell.text.assign(a.text, ODCellCutText(a.text, n, n));
        }
        ODCellSet(&record->cells, col, cell);
    }
    record->rowColor = a.mask & ODLVIF_ROWCOLOR ? a.rowColor : -1;
    record->extraHeight = a.mask & ODLVIF_HEIGHT ? a.extraHeight : 0;
    record->state = a.mask & ODLVIF_STATE ? a.state : 0;
    record->indent = a.mask & ODLVIF_INDENT ? a.indent : -1;
    return TRUE;
}
