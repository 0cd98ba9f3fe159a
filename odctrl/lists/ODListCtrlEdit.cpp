// CODListCtrl: in-place editing (the library's editor CODListEdit or the parent's own) and
// sorting of the row order, or of every node's children in tree mode.
#include <mbstring.h>
#include <string.h>

#include "ODListCtrl.h"
#include "ODListEdit.h"
#include "ODListSort.h"

// ---- the editor -----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CODListEdit, CEdit)
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_WM_CREATE()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CODListEdit::CODListEdit(int row, int col, BOOL hasButton)
    : m_ended(FALSE), m_row(row), m_col(col), m_hasButton(hasButton), m_endKey(VK_RETURN), m_font(NULL), m_closePosted(FALSE)
{
}

// The editor owns its button and its font. The button is a child of the list, so it does not go
// down with the edit window and has to be destroyed here.
CODListEdit::~CODListEdit()
{
    if (m_button.m_hWnd != NULL)
        m_button.DestroyWindow();
    if (m_font != NULL)
        ::DeleteObject(m_font);
}

// The button is a square as wide as the cell is high, cut from the right end of the edit. A cell
// 100 by 18 gives an edit 82 wide and a button from 82 to 100. A cell no more than 10 pixels wider
// than it is high gets no button, and m_hasButton then says so to OnCreate and to the records sent
// later.
BOOL CODListEdit::PreCreateWindow(CREATESTRUCT& cs)
{
    if (m_hasButton && cs.cx > cs.cy + 10)
        cs.cx -= cs.cy;
    else
        m_hasButton = FALSE;
    return CEdit::PreCreateWindow(cs);
}

int CODListEdit::OnCreate(LPCREATESTRUCT cs)
{
    if (Default() == -1)
        return -1;
    if (m_hasButton) {
        CWnd* list = GetParent();
        // cs already holds the width narrowed by PreCreateWindow, so x + cx is where the edit ends
        // and the button begins.
        RECT r = {cs->x + cs->cx, cs->y, cs->x + cs->cx + cs->cy, cs->y + cs->cy};
        if (list == NULL || !m_button.Create("...", WS_CHILD | WS_VISIBLE, r, list, 0))
            return -1;
        m_button.SendMessage(WM_SETFONT, list->SendMessage(WM_GETFONT), TRUE);
    }
    return 0;
}

UINT CODListEdit::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

// Does not end the edit itself. Moving the focus to the list brings OnKillFocus, which calls
// NotifyEnd. m_endKey must be set before SetFocus because that report is sent inside the call. An
// edit ended by a click elsewhere reports the constructor's VK_RETURN.
BOOL CODListEdit::EndKey(UINT key)
{
    if (key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE)
        return FALSE;
    m_endKey = (int)key;
    if (CWnd* list = GetParent())
        list->SetFocus();
    return TRUE;
}

BOOL CODListEdit::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && EndKey((UINT)msg->wParam))
        return TRUE;
    // Swallowed so that Alt with a character does not reach the default handling, which would look
    // for a menu.
    if (msg->message == WM_SYSCHAR)
        return TRUE;
    return CEdit::PreTranslateMessage(msg);
}

void CODListEdit::OnKeyDown(UINT key, UINT, UINT)
{
    // Reached when the message loop does not pre-translate (a plain loop or a sent key).
    if (!EndKey(key))
        Default();
}

// Expects the cell's text to be in the window already. A click (code 1) or Return puts the caret
// at the end, Backspace removes the last character, a moving key selects the whole text and
// another character replaces it. From "abc", Backspace leaves "ab" and x leaves "x".
void CODListEdit::ApplyStartKey(UINT key)
{
    const int len = GetWindowTextLength();
    switch (key) {
    case 1:
    case VK_RETURN:
        SetSel(MAKELONG(len, len));
        break;
    case VK_BACK:
        SetSel(MAKELONG(len, len));
        if (len > 0) {
            SetSel(MAKELONG(len - 1, len));
            ReplaceSel("");
        }
        break;
    case VK_TAB: case VK_SPACE: case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME:
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
        SetSel(MAKELONG(0, -1));
        break;
    default: {
        char text[2] = {(char)key, '\0'};
        SetSel(MAKELONG(0, -1));
        ReplaceSel(text);
        break;
    }
    }
    SendMessage(EM_SCROLLCARET);
}

// Losing the focus to the editor's own button is not the end of the edit: the list's parent is
// asked for a text and the focus comes back. Any other loss goes to NotifyEnd.
void CODListEdit::OnKillFocus(CWnd* gaining)
{
    CEdit::OnKillFocus(gaining);
    if (m_hasButton && gaining != NULL && gaining->m_hWnd == m_button.m_hWnd) {
        HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
        if (owner == NULL)
            owner = ::GetParent(m_hWnd);
        // The permanent map and the class test together guard the cast below, since the window
        // above the editor need not be a CODListCtrl.
        CWnd* w = owner != NULL ? CWnd::FromHandlePermanent(owner) : NULL;
        if (w != NULL && w->IsKindOf(RUNTIME_CLASS(CODListCtrl))) {
            CODListCtrl* list = static_cast<CODListCtrl*>(w);
            char buffer[256];
            GetWindowText(buffer, sizeof buffer);
            buffer[sizeof buffer - 1] = '\0';
            ODNMLVEDIT rec;
            memset(&rec, 0, sizeof rec);
            rec.hdr.hwndFrom = list->m_hWnd;
            rec.hdr.idFrom = (UINT_PTR)::GetDlgCtrlID(list->m_hWnd);
            rec.hdr.code = (UINT)ODLVN_EDITBUTTON;
            rec.row = m_row;
            rec.col = m_col;
            rec.hasButton = m_hasButton;
            rec.editor = m_hWnd;
            rec.text = buffer;
            // A reply of 1 means the parent has put a new text into buffer. After any other reply
            // the edit keeps what was typed.
            if (list->NotifyParent(&rec.hdr) == 1) {
                buffer[sizeof buffer - 1] = '\0';  // the parent may have filled all of it
                SetWindowText(buffer);
            }
        }
        SetFocus();
        return;
    }
    NotifyEnd();
}

void CODListEdit::NotifyEnd()
{
    if (m_ended || m_hWnd == NULL)
        return;
    // Set before the message goes out, because handling it can move the focus and lead back here.
    m_ended = TRUE;
    char text[256];
    GetWindowText(text, sizeof text);
    text[sizeof text - 1] = '\0';
    ODNMLVEDIT rec;
    memset(&rec, 0, sizeof rec);
    rec.hdr.hwndFrom = m_hWnd;
    rec.hdr.idFrom = (UINT_PTR)::GetDlgCtrlID(m_hWnd);
    rec.hdr.code = (UINT)ODLVN_ENDEDIT;
    rec.row = m_row;
    rec.col = m_col;
    rec.hasButton = m_hasButton;
    rec.editor = m_hWnd;
    rec.key = m_endKey;
    rec.text = text;
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    if (owner == NULL)
        owner = ::GetParent(m_hWnd);
    const HWND self = m_hWnd;
    if (owner != NULL)
        ::SendMessageA(owner, WM_NOTIFY, (WPARAM)rec.hdr.idFrom, (LPARAM)&rec);
    // The owner may have closed the editor while it handled the message. IsWindow is asked first
    // so that m_closePosted is not read from a deleted object. When the list's EndEdit has already
    // posted the close, none is posted here.
    if (::IsWindow(self) && !m_closePosted) {
        m_closePosted = TRUE;
        ::PostMessageA(self, WM_CLOSE, 0, 0);
    }
}

// The object frees itself with its window, so it must be made with new, as EditLabel does.
void CODListEdit::PostNcDestroy()
{
    delete this;
}

// ---- beginning and ending an edit -----------------------------------------------------------

BOOL CODListCtrl::EditLabel(int display, int col, UINT startKey)
{
    // Display row -1 is the new-item row and is accepted only when the style has one.
    if (m_hWnd == NULL || display < -1 || col < 0 || (display == -1 && !(m_style & ODLCS_NEWITEMROW)) ||
        display >= m_displayCount || !IsColumnValid(col))
        return FALSE;
    // An edit still running is saved before m_editRow and m_editCol change, since EndEdit stores
    // its text by them.
    if (m_editWnd != NULL)
        EndEdit(TRUE, NULL);
    const int row = MapRowIndex(display);
    m_editRow = row;
    m_editCol = col;
    char text[256] = "";
    ODLVITEM item;
    memset(&item, 0, sizeof item);
    item.mask = ODLVIF_TEXT | ODLVIF_STATE | ODLVIF_DATA;
    item.row = row;
    item.col = col;
    item.text = text;
    item.textMax = sizeof text;
    if (!GetItem(&item) || (item.state & ODLVS_NOEDIT))
        return FALSE;
    const BOOL hasText = (item.mask & ODLVIF_TEXT) != 0;

    // The cell's rectangle.
    RECT cell = {0, 0, 0, 0};
    int y = m_rowsRect.top;
    if (display == -1) {
        cell = m_newRowRect;
        cell.bottom = cell.top + m_rowHeight;
    } else {
        // A row above the page is scrolled into view first, and the top row is then read again
        // because it may have moved. The heights of the rows between are added up: with top row
        // 10, row 13 and plain heights of 18, the cell starts 54 pixels below the rows' top.
        const int top = GetTopRow();
        if (display < top)
            EnsureVisible(display, FALSE);
        for (int d = GetTopRow(); d < display; ++d)
            y += RowHeightOf(GetRowData(MapRowIndex(d), -1, ODLVIF_STATE));
        cell.top = y;
        cell.bottom = y + m_rowHeight;
    }
    // Columns are summed in display order. With widths 50, 80 and 60 and a scroll position of 20,
    // the third column runs from 110 to 170 past the left edge of the rows.
    int x = m_rowsRect.left - GetHScrollPos();
    const int dc = GetDisplayColumn(col);
    for (int i = 0; i < dc; ++i)
        x += GetColumnWidth(GetColumnFromDisplay(i));
    cell.left = x;
    cell.right = x + GetColumnWidth(col);

    ODNMLVEDIT rec;
    memset(&rec, 0, sizeof rec);
    rec.hdr.hwndFrom = m_hWnd;
    rec.hdr.idFrom = (UINT_PTR)::GetDlgCtrlID(m_hWnd);
    rec.hdr.code = (UINT)ODLVN_BEGINEDIT;
    rec.row = row;
    rec.col = col;
    rec.rect = cell;
    rec.key = (int)startKey;
    rec.text = hasText ? text : NULL;
    rec.data = item.data;
    // A non-zero reply means the parent edits the cell itself and must have put a live window into
    // rec.editor, or the edit is refused. On zero the library's editor is used, with a button if
    // the parent set rec.hasButton.
    if (NotifyParent(&rec.hdr) != 0) {
        if (rec.editor == NULL || !::IsWindow(rec.editor))
            return FALSE;
        m_editWnd = rec.editor;
        ::SetFocus(m_editWnd);
        return TRUE;
    }
    if (!hasText)
        return FALSE;

    // The text part of the cell, 2 pixels lower.
    RECT r = cell;
    // Steps over what stands before the text. With row height 18, margin 2, indent 2 and an image
    // 16 wide, the text begins 36 + 2 + 18 = 56 pixels into the cell.
    if (GetDisplayColumn(col) == 0 && item.indent > 0)
        r.left += item.indent * m_rowHeight;
    r.left += m_cellMargin;
    if (item.mask & ODLVIF_IMAGE)
        r.left += m_imageWidth + m_cellMargin;
    if (item.mask & ODLVIF_CHECK)
        r.left += m_checkWidth + m_cellMargin;
    r.top += 2;
    if (r.right <= r.left)
        return FALSE;
    CODListEdit* editor = new CODListEdit(row, col, rec.hasButton);
    if (!editor->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, r, this, 0)) {
        delete editor;
        return FALSE;
    }
    // The editor gets a font of its own because its destructor deletes it.
    editor->m_font = ::CreateFontIndirectA((item.state & ODLVS_BOLD) ? &m_boldFont : &m_font);
    editor->SendMessage(WM_SETFONT, (WPARAM)editor->m_font, FALSE);
    editor->SetWindowText(text);
    editor->ApplyStartKey(startKey);
    // Stored before the focus moves, as OnNotify accepts an end report only from the window in
    // m_editWnd.
    m_editWnd = editor->m_hWnd;
    editor->SetFocus();
    return TRUE;
}

// Passes the editor's report on in the list's name, with the row and column the list noted when
// the edit began. A non-zero reply from the parent drops the text. Otherwise it is stored, unless
// Escape ended the edit.
LRESULT CODListCtrl::OnEditEnded(ODNMLVEDIT* from)
{
    ODNMLVEDIT rec;
    memset(&rec, 0, sizeof rec);
    rec.hdr.hwndFrom = m_hWnd;
    rec.hdr.idFrom = (UINT_PTR)::GetDlgCtrlID(m_hWnd);
    rec.hdr.code = (UINT)ODLVN_ENDEDIT;
    rec.row = m_editRow;
    rec.col = m_editCol;
    rec.hasButton = from->hasButton;
    rec.editor = from->editor;
    rec.key = from->key;
    rec.text = from->text;
    rec.data = from->data;
    const LRESULT reply = NotifyParent(&rec.hdr);
    if (::GetParent(m_hWnd) != NULL && reply != 0)
        EndEdit(FALSE, NULL);
    else
        EndEdit(rec.key != VK_ESCAPE, &rec);
    return 0;
}

// With a record the text comes from the editor's report. With NULL the list ends the edit on its
// own account, as before a scroll or a sort, and reads the text from the window.
void CODListCtrl::EndEdit(BOOL save, ODNMLVEDIT* record)
{
    if (m_editWnd == NULL)
        return;
    const HWND editor = m_editWnd;
    m_editWnd = NULL;  // a focus change below cannot end it twice
    if (save && !IsVirtual() && m_editRow >= -1) {
        if (record != NULL && record->text != NULL) {
            SetItemText(m_editRow, m_editCol, record->text);
        } else if (record == NULL) {
            char text[256];
            // GetWindowText returns 0 both for an empty text and on failure. Clearing the last
            // error first tells them apart: an empty text is stored, a failure leaves the cell as
            // it was.
            SetLastError(0);
            const int n = ::GetWindowTextA(editor, text, 255);
            if (n > 0 || ::GetLastError() == 0) {
                text[n > 0 ? (n < 254 ? n : 254) : 0] = '\0';
                SetItemText(m_editRow, m_editCol, text);
            }
        }
    }
    // Our own editor: this end counts as reported, and the close is posted here only.
    if (CODListEdit* own = dynamic_cast<CODListEdit*>(CWnd::FromHandlePermanent(editor))) {
        own->m_ended = TRUE;
        own->m_closePosted = TRUE;
    }
    ::PostMessageA(editor, WM_CLOSE, 0, 0);
    if (::GetFocus() != m_hWnd)
        m_hasFocusRect = FALSE;
    RedrawRow(m_focusRow);
}

// ---- sorting --------------------------------------------------------------------------------

namespace
{
// Lets the sorter work on positions while the comparison works on row numbers. A swap changes the
// row order alone, so row numbers kept elsewhere, such as those in m_selected, still name the same
// rows.
class OrderOps : public ODListSortOps
{
public:
    OrderOps(CODListCtrl* list, ODListRowOrder* order, int col) : m_list(list), m_order(order), m_col(col) {}
    int RowAt(int pos) override { return m_order->MapRowIndex(pos); }
    void Swap(int a, int b) override { m_order->Swap(a, b); }
    int Compare(int rowA, int rowB) override { return m_list->CompareItems(rowA, m_col, rowB, m_col); }

private:
    CODListCtrl* m_list;
    ODListRowOrder* m_order;
    int m_col;
};

struct NodeCompare
{
    CODListCtrl* list;
    int col;
};

// A node with a column of its own is compared by that column instead of the sorted one.
int CompareNodes(const ODListTreeNode* a, const ODListTreeNode* b, void* context)
{
    NodeCompare* c = (NodeCompare*)context;
    return c->list->CompareItems(a->row, a->column >= 0 ? a->column : c->col, b->row,
                                 b->column >= 0 ? b->column : c->col);
}

int Sign(int v)
{
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}
}  // namespace

// Display rows change their meaning in a sort, so the focus is held as a node or a row number
// meanwhile and turned back into a display row afterwards.
BOOL CODListCtrl::SortItems(int col, BOOL ascending)
{
    if (IsVirtual() || !IsColumnValid(col))
        return FALSE;
    // The header keeps its sort column as a header item, the number its arrow, a deletion and a
    // click use.
    if (m_header.m_hWnd != NULL)
        m_header.SetSortColumn(HeaderItemOf(col), ascending);
    if (IsTree()) {
        ODListTreeNode* focus = m_focusRow >= 0 ? GetRowNode(MapRowIndex(m_focusRow)) : NULL;
        SortChildren(col, &m_root, ascending, TRUE);
        // The display order has to follow the new links before GetDisplayIndex can find the focus
        // again.
        RebuildOrder();
        if (focus != NULL) {
            m_focusRow = GetDisplayIndex(focus->row);
            EnsureVisible(m_focusRow, FALSE);
        }
    } else {
        if (m_order.Count() == 0)
            return FALSE;
        // -2 stands for no stored row, so a focus on the new-item row (-1) stays where it is.
        const int focusRow = m_focusRow >= 0 ? MapRowIndex(m_focusRow) : -2;
        QuickSort(col, 0, m_order.Count() - 1, ascending);
        if (focusRow >= 0) {
            m_focusRow = GetDisplayIndex(focusRow);
            EnsureVisible(m_focusRow, FALSE);
        }
    }
    if (m_hWnd != NULL)
        Invalidate(FALSE);
    return TRUE;
}

void CODListCtrl::QuickSort(int col, int low, int high, BOOL ascending)
{
    if (low < 0 || high >= m_order.Count() || low >= high)
        return;
    OrderOps ops(this, &m_order, col);
    ODListQuickSort(ops, low, high, ascending);
}

// The children are copied to a vector because unlinking and linking change the chain being walked.
// All are taken out first, then put back one by one at their sorted place, each after its own
// subtree when recurse is set.
void CODListCtrl::SortChildren(int col, ODListTreeNode* node, BOOL ascending, BOOL recurse)
{
    if (node == NULL)
        return;
    std::vector<ODListTreeNode*> children;
    for (ODListTreeNode* c = node->firstChild; c != NULL; c = c->next)
        children.push_back(c);
    for (ODListTreeNode* c : children)
        ODTreeUnlink(c);
    NodeCompare context = {this, col};
    for (ODListTreeNode* c : children) {
        if (recurse && c->firstChild != NULL)
            SortChildren(col, c, ascending, TRUE);
        ODTreeLinkSorted(node, c, ascending, CompareNodes, &context);
    }
}

// The parent's compare function decides alone if there is one. Otherwise text comes first if
// either cell has it, then the check state, and the image when neither cell has a check box. A
// cell without a check box counts as -1 and so sorts before an unchecked 0.
int CODListCtrl::CompareItems(int row1, int col1, int row2, int col2)
{
    if (m_compare != NULL)
        return m_compare(row1, col1, row2, col2, m_compareValue);
    ODCell a, b;
    const ODListRow* ra = RowRecord(row1);
    const ODListRow* rb = RowRecord(row2);
    if (ra == NULL || rb == NULL)
        return 0;
    ODCellGet(ra->cells, col1, &a);
    ODCellGet(rb->cells, col2, &b);
    if (a.hasText || b.hasText)
        return Sign(_mbscmp((const unsigned char*)a.text.c_str(), (const unsigned char*)b.text.c_str()));
    if (a.check == -1 && b.check == -1)
        return Sign(a.image - b.image);
    return Sign(a.check - b.check);
}

// The same ranking for two records, except that an empty text counts as none. "" against "a" still
// compares as text and gives -1; "" against "" goes on to check state and image.
int CODListCtrl::CompareItemRecords(const ODLVITEM* a, const ODLVITEM* b)
{
    if (a == NULL || b == NULL)
        return 0;
    const BOOL ta = (a->mask & ODLVIF_TEXT) && a->text != NULL && a->text[0] != '\0';
    const BOOL tb = (b->mask & ODLVIF_TEXT) && b->text != NULL && b->text[0] != '\0';
    if (ta || tb)
        return Sign(_mbscmp((const unsigned char*)(ta ? a->text : ""), (const unsigned char*)(tb ? b->text : "")));
    const int ca = (a->mask & ODLVIF_CHECK) ? a->check : -1, cb = (b->mask & ODLVIF_CHECK) ? b->check : -1;
    const int ia = (a->mask & ODLVIF_IMAGE) ? a->image : -1, ib = (b->mask & ODLVIF_IMAGE) ? b->image : -1;
    if (ca == -1 && cb == -1)
        return Sign(ia - ib);
    return Sign(ca - cb);
}
