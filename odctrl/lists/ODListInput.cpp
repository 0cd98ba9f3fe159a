// The list control's hit tests, range selection, click and key rules and wheel count.
#include "ODListInput.h"

#include <stdint.h>

#include <algorithm>

static int RowHeightAt(const ODListRowGeometry& g, int display)
{
    int h = g.rowHeight;
    if (g.variableHeight && g.extraHeight) {
        int extra = g.extraHeight(display, g.context);
        if (extra > 0)
            h = (int)std::min<int64_t>((int64_t)h + extra, INT32_MAX / 2);
    }
    return h;
}

static BOOL Inside(const RECT& r, POINT pt)
{
    return pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom;
}

UINT ODListHitRow(const ODListRowGeometry& g, POINT pt, int* display, RECT* rowRect)
{
    *display = -2;
    if (g.newItemArea.right > g.newItemArea.left && g.newItemArea.bottom > g.newItemArea.top &&
        Inside(g.newItemArea, pt)) {
        *display = -1;
        if (rowRect)
            *rowRect = g.newItemArea;
        return ODLVHT_ONNEWITEM;
    }
    UINT flags = 0;
    if (pt.y < g.rowsArea.top)
        flags |= ODLVHT_ABOVE;
    if (pt.y >= g.rowsArea.bottom)
        flags |= ODLVHT_BELOW;
    if (pt.x >= g.rowsArea.right)
        flags |= ODLVHT_TORIGHT;
    if (pt.x < g.rowsArea.left)
        flags |= ODLVHT_TOLEFT;
    if (flags)
        return flags;
    int64_t y = g.rowsArea.top;
    for (int d = std::max(g.firstShown, 0); d < g.displayCount && y <= pt.y; ++d) {
        int h = RowHeightAt(g, d);
        if (pt.y < y + h) {
            *display = d;
            if (rowRect) {
                rowRect->left = g.rowsArea.left;
                rowRect->right = g.rowsArea.right;
                rowRect->top = (LONG)y;
                rowRect->bottom = (LONG)(y + h);
            }
            return (pt.y >= y + g.rowHeight) ? ODLVHT_ONEXTRA : 0;
        }
        y += h;
    }
    return ODLVHT_NOWHERE;
}

int ODListLastFullyShown(const ODListRowGeometry& g)
{
    if (g.displayCount <= 0)
        return -2;
    int first = std::min(std::max(g.firstShown, 0), g.displayCount - 1);
    int last = first;
    int64_t y = g.rowsArea.top;
    for (int d = first; d < g.displayCount; ++d) {
        y += RowHeightAt(g, d);
        if (y > g.rowsArea.bottom)
            break;
        last = d;
    }
    return last;
}

int ODListHitColumn(const int* lefts, const int* rights, int count, int x)
{
    for (int i = 0; i < count; ++i) {
        if (x >= lefts[i] && x < rights[i])
            return i;
    }
    return -1;
}

UINT ODListHitCellPart(const ODListCellParts& c, int x)
{
    int64_t start = (int64_t)c.left + std::max(c.indent, 0);
    if (c.expandBox && x < start && x >= start - c.rowHeight)
        return ODLVHT_ONEXPANDBOX;
    if (x < start)
        return ODLVHT_NOWHERE;
    int64_t pos = start + c.margin;
    if (c.imageWidth > 0) {
        if (x >= pos && x < pos + c.imageWidth)
            return ODLVHT_ONITEMIMAGE;
        pos += c.imageWidth + c.margin;
    }
    if (c.checkWidth > 0) {
        if (x >= pos && x < pos + c.checkWidth)
            return ODLVHT_ONITEMCHECK;
        pos += c.checkWidth + c.margin;
    }
    if (x >= pos && x < (int64_t)c.right - c.margin)
        return ODLVHT_ONITEMTEXT;
    return ODLVHT_NOWHERE;
}

// One row's selected bit changed to newState, asked first when notifying; FALSE when vetoed.
static BOOL ChangeSelected(ODListSelectHost& host, int d, DWORD newState, BOOL notify)
{
    if (notify && host.NotifySelect(ODLVN_ITEMCHANGING, d, newState) != 0)
        return FALSE;
    host.SetSelectedState(d, newState, 2);
    if (notify)
        host.NotifySelect(ODLVN_ITEMCHANGED, d, newState);
    return TRUE;
}

void ODListSelectRange(ODListSelectHost& host, int first, int last, BOOL select, BOOL keepOthers, BOOL toggle,
                       BOOL notify, BOOL singleSelection)
{
    std::vector<int> selected;
    if (singleSelection) {
        last = first;
        keepOthers = FALSE;
        if (select) {
            host.GetSelectedRows(&selected);
            for (int d : selected)
                host.SetSelectedState(d, 0, 2);
            host.InvalidateAll();
        }
    }
    int oldFocus = host.GetFocusRow();
    if (oldFocus >= -1 && oldFocus != first) {
        host.SetRowState(oldFocus, 0, 1);
        host.RedrawRows(oldFocus, oldFocus);
    }
    host.SetFocusRow(first);
    host.SetRowState(first, 1, 1);

    int lo = std::min(first, last), hi = std::max(first, last);
    if (select) {
        for (int d = lo; d <= hi; ++d) {
            DWORD state = host.GetRowState(d);
            DWORD next = toggle ? (state ^ 2) : (state | 2);
            if (next != state)
                ChangeSelected(host, d, next, notify);
        }
    }
    host.RedrawRows(lo, hi);
    if (select && !keepOthers) {
        selected.clear();
        host.GetSelectedRows(&selected);
        for (int d : selected) {
            if (d >= lo && d <= hi)
                continue;
            DWORD state = host.GetRowState(d);
            if (ChangeSelected(host, d, state & ~2u, notify))
                host.RedrawRows(d, d);
        }
    }
    host.UpdateNow();
}

static ODListSelectPlan Plan(int first, int last, BOOL select, BOOL keepOthers, BOOL toggle, int anchor)
{
    ODListSelectPlan p;
    p.act = TRUE;
    p.first = first;
    p.last = last;
    p.select = select;
    p.keepOthers = keepOthers;
    p.toggle = toggle;
    p.anchor = anchor;
    p.ensureVisible = FALSE;
    return p;
}

static ODListSelectPlan NoPlan()
{
    ODListSelectPlan p = Plan(-2, -2, FALSE, FALSE, FALSE, ODLIST_KEEP);
    p.act = FALSE;
    return p;
}

ODListSelectPlan ODListClickPlan(int row, BOOL shift, BOOL ctrl, int anchor)
{
    if (shift && ctrl)
        return Plan(row, anchor, TRUE, TRUE, FALSE, row);
    if (shift)
        return Plan(row, anchor, TRUE, FALSE, FALSE, ODLIST_KEEP);
    if (ctrl)
        return Plan(row, row, TRUE, TRUE, TRUE, row);
    return Plan(row, row, TRUE, FALSE, FALSE, row);
}

// The focus moves to target: with Ctrl alone, with Shift the range from the anchor, else the
// target alone (becoming the anchor).
static ODListSelectPlan MoveTo(const ODListKeyState& s, int target, BOOL ctrlMovesAnchor)
{
    ODListSelectPlan p;
    if (s.ctrl)
        p = Plan(target, target, FALSE, TRUE, FALSE, ctrlMovesAnchor ? target : ODLIST_KEEP);
    else if (s.shift)
        p = Plan(target, s.anchor, TRUE, FALSE, FALSE, ODLIST_KEEP);
    else
        p = Plan(target, target, TRUE, FALSE, FALSE, target);
    p.ensureVisible = TRUE;
    return p;
}

ODListKeyPlan ODListKeyRule(const ODListKeyState& s)
{
    ODListKeyPlan k;
    k.scroll = -1;
    k.again = FALSE;
    k.horizontal = FALSE;
    k.typeAhead = FALSE;
    k.sel = NoPlan();
    const int lowest = s.newItemRow ? -1 : 0;
    const BOOL realFocus = s.focusRow >= lowest && s.focusRow < s.count;
    switch (s.key) {
    case ODVK_ESCAPE:
        break;
    case ODVK_SPACE:
        if (realFocus)
            k.sel = Plan(s.focusRow, s.focusRow, TRUE, TRUE, s.ctrl, ODLIST_KEEP);
        break;
    case ODVK_PRIOR:
    case ODVK_NEXT: {
        if (s.count <= 0)
            break;
        const BOOL down = s.key == ODVK_NEXT;
        int target = down ? s.lastShown : s.firstShown;
        target = std::min(std::max(target, 0), s.count - 1);
        BOOL canScroll = down ? target < s.count - 1 : target > 0;
        if (s.focusRow == target && !s.scrolled && canScroll) {
            k.scroll = down ? 3 : 2;  // SB_PAGEDOWN, SB_PAGEUP
            k.again = TRUE;
            break;
        }
        k.sel = MoveTo(s, target, TRUE);
        break;
    }
    case ODVK_HOME:
    case ODVK_END: {
        if (s.count <= 0)
            break;
        const BOOL end = s.key == ODVK_END;
        const int target = end ? s.count - 1 : 0;
        if (s.focusRow == target)
            break;
        k.scroll = end ? 7 : 6;  // SB_BOTTOM, SB_TOP
        int anchor = s.shift ? s.anchor : target;
        k.sel = Plan(target, anchor, !s.ctrl, FALSE, FALSE, s.shift ? ODLIST_KEEP : target);
        break;
    }
    case ODVK_UP:
    case ODVK_DOWN: {
        int target;
        if (s.key == ODVK_UP) {
            if (s.focusRow < 1) {
                if (!(s.newItemRow && s.focusRow == 0))
                    break;
                target = -1;
            } else {
                target = std::min(s.focusRow, s.count) - 1;
            }
        } else {
            if (s.focusRow >= s.count - 1)
                break;
            int from = s.focusRow;
            if (from < -1)
                from = (s.count > 0 && !s.newItemRow) ? -1 : -2;
            target = from + 1;
        }
        if (target < lowest || target >= s.count)
            break;
        k.sel = MoveTo(s, target, FALSE);
        break;
    }
    case ODVK_LEFT:
    case ODVK_RIGHT:
        k.horizontal = TRUE;
        break;
    default:
        k.typeAhead = !s.ctrl;
        break;
    }
    return k;
}

int ODListNextFocusColumn(const BOOL* takes, int count, int column, BOOL right)
{
    if (right) {
        for (int c = std::max(column + 1, 0); c < count; ++c) {
            if (takes[c])
                return c;
        }
        return column;
    }
    for (int c = std::min(column, count) - 1; c >= 0; --c) {
        if (takes[c])
            return c;
    }
    return -1;
}

int ODListWheelScroll(int delta, UINT lines, int* code)
{
    const BOOL up = delta > 0;
    int64_t n;
    BOOL pages = lines == ODLIST_PAGESCROLL;
    if (!pages && lines > ODLIST_MAXWHEELLINES) {
        pages = TRUE;
        if (delta != 0 && delta / 120 == 0)
            delta = up ? 120 : -120;
    }
    if (pages)
        n = delta / 120;
    else
        n = (int64_t)delta * (int64_t)lines / 120;
    *code = (pages ? 2 : 0) + (up ? 0 : 1);
    return (int)(n < 0 ? -n : n);
}

BOOL ODListParseWheelLines(const char* bytes, size_t size, UINT* lines)
{
    if (bytes == NULL)
        return FALSE;
    size_t len = 0;
    while (len < size && bytes[len] != '\0')
        ++len;
    if (len == 2 && bytes[0] == '-' && bytes[1] == '1') {
        *lines = ODLIST_PAGESCROLL;
        return TRUE;
    }
    if (len == 0 || len > 10)
        return FALSE;
    uint64_t v = 0;
    for (size_t i = 0; i < len; ++i) {
        if (bytes[i] < '0' || bytes[i] > '9')
            return FALSE;
        v = v * 10 + (uint64_t)(bytes[i] - '0');
    }
    if (v > 0xFFFFFFFFull)
        return FALSE;
    *lines = (UINT)v;
    return TRUE;
}
