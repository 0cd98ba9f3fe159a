// The list control as a window under Wine: its window class, properties, header and layout;
// cells through the item record; rows deleted with their notifications; columns; the tree;
// virtual rows fetched from the parent; and the list-view messages beside a real system list
// view given the same rows.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "ODListCtrl.h"
#include "SBContainerWnd.h"
#include "ODTheme.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/MsgSeqAfx.h"
#include "tvkit/Pixels.h"
#include "ListsTestUtil.h"

using namespace tvkit;

namespace
{
// A parent of 400 x 300 with a list control of 300 x 200 (id 7) and, when asked, columns.
// The parent's answers to the list's notifications are kept (code, row, column, data).
struct ListFixture
{
    struct Note
    {
        int code, row, col;
        LPARAM data;
    };
    TestParent owner{600, 380, 400, 300};
    RecordedWnd<CODListCtrl> list;
    std::vector<Note> notes;
    // -2056: fills the asked cell with "r<row>c<col>" and counts the questions.
    bool virtualAnswers = false;
    bool fillWholeBuffer = false;  // answer with every byte of the buffer set, no terminator
    int fetches = 0;

    explicit ListFixture(DWORD style = 0, int columns = 3)
    {
        owner.answer = [this](UINT m, WPARAM, LPARAM lp, LRESULT* result) {
            if (m != WM_NOTIFY)
                return false;
            const NMHDR* hdr = (const NMHDR*)lp;
            if (hdr->hwndFrom != list.m_hWnd)
                return false;
            const int code = (int)hdr->code;
            if (code == ODLVN_GETDISPINFO) {
                ODLVITEM& item = ((ODNMLVDISPINFO*)lp)->item;
                notes.push_back({code, item.row, item.col, 0});
                ++fetches;
                if (fillWholeBuffer && item.text != NULL) {
                    memset(item.text, 'q', (size_t)item.textMax);
                    item.mask = ODLVIF_TEXT;
                } else if (virtualAnswers && item.col >= 0 && item.text != NULL) {
                    snprintf(item.text, (size_t)item.textMax, "r%dc%d", item.row, item.col);
                    item.mask = ODLVIF_TEXT | ODLVIF_IMAGE;
                    item.image = item.col;
                }
            } else {
                const ODNMLISTCTRL* n = (const ODNMLISTCTRL*)lp;
                notes.push_back({code, n->row, n->col, n->data});
            }
            *result = 0;
            return true;
        };
        RECT r = {10, 10, 310, 210};
        EXPECT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | style, r, CWnd::FromHandle(owner.hwnd()), 7));
        for (int c = 0; c < columns; ++c) {
            char title[16];
            snprintf(title, sizeof title, "Col %d", c);
            EXPECT_EQ(list.InsertColumn(c, title, 0, 80), c);
        }
    }
    // Rows "row <i>" with data 100 + i.
    void AddRows(int n)
    {
        for (int i = 0; i < n; ++i) {
            char text[16];
            snprintf(text, sizeof text, "row %d", i);
            list.InsertItem(list.GetItemCount(), text, 100 + i);
        }
    }
    HWND Header() const { return ::GetWindow(list.m_hWnd, GW_CHILD); }
};

ODLVITEM ItemOf(int row, int col, UINT mask, char* buffer = NULL, int size = 0)
{
    ODLVITEM item;
    memset(&item, 0, sizeof item);
    item.row = row;
    item.col = col;
    item.mask = mask;
    item.text = buffer;
    item.textMax = size;
    return item;
}

// Rows of the same texts in a real system list view (report style, three columns).
struct SystemList
{
    HWND hwnd;
    SystemList(HWND parent, const std::vector<std::string>& rows)
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&icc);
        hwnd = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT, 0, 0, 300, 200, parent, (HMENU)8,
                               NULL, NULL);
        for (int c = 0; c < 3; ++c) {
            LVCOLUMNA col = {};
            col.mask = LVCF_WIDTH;
            col.cx = 80;
            SendMessageA(hwnd, LVM_INSERTCOLUMNA, (WPARAM)c, (LPARAM)&col);
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            LVITEMA item = {};
            item.mask = LVIF_TEXT | LVIF_PARAM;
            item.iItem = (int)i;
            item.pszText = (char*)rows[i].c_str();
            item.lParam = 100 + (LPARAM)i;
            SendMessageA(hwnd, LVM_INSERTITEMA, 0, (LPARAM)&item);
        }
    }
    ~SystemList() { DestroyWindow(hwnd); }
};
} // namespace

TEST(ListCtrlWnd, ClassPropertiesHeaderAndLayout)
{
    ListFixture f;
    char name[32];
    ASSERT_TRUE(::GetClassNameA(f.list.m_hWnd, name, sizeof name));
    EXPECT_STREQ(name, "ODListCtrl");
    WNDCLASSA wc;
    ASSERT_TRUE(::GetClassInfoA(AfxGetInstanceHandle(), "ODListCtrl", &wc));
    EXPECT_EQ(wc.style, (UINT)(CS_DBLCLKS | CS_VREDRAW | CS_HREDRAW));
    EXPECT_EQ(wc.hCursor, (HCURSOR)NULL);
    EXPECT_EQ((INT_PTR)::GetPropA(f.list.m_hWnd, "ODCtrl"), 4096);
    EXPECT_EQ((INT_PTR)::GetPropA(f.list.m_hWnd, "ODListCtrl"), 4105);

    HWND header = f.Header();
    ASSERT_NE(header, (HWND)NULL);
    EXPECT_EQ(::GetDlgCtrlID(header), 0);
    EXPECT_EQ(f.list.GetHeader()->m_hWnd, header);
    EXPECT_EQ(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 3);

    // The row height follows the parent's font (none: the GUI font): text height + leading + 2.
    HDC dc = ::GetDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICA tm;
    ::GetTextMetricsA(dc, &tm);
    ::SelectObject(dc, old);
    ::ReleaseDC(NULL, dc);
    EXPECT_EQ(f.list.GetRowHeight(), tm.tmHeight + tm.tmExternalLeading + 2);

    // The rows area starts under the header, which spans the client's width.
    RECT hr;
    ::GetWindowRect(header, &hr);
    ::MapWindowPoints(NULL, f.list.m_hWnd, (POINT*)&hr, 2);
    EXPECT_GT(hr.bottom - hr.top, 0);
    EXPECT_EQ(hr.right - hr.left, 300);
    EXPECT_EQ(f.list.GetRowsRect().top, hr.bottom);
    EXPECT_EQ(f.list.GetRowsRect().bottom, 200);
    EXPECT_TRUE(::IsRectEmpty(&f.list.GetNewRowRect()));

    // A resize lays out again.
    ::SetWindowPos(f.list.m_hWnd, NULL, 0, 0, 250, 150, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(f.list.GetRowsRect().right, 250);
    EXPECT_EQ(f.list.GetRowsRect().bottom, 150);
}

TEST(ListCtrlWnd, LayoutStyles)
{
    const int frame = ::GetSystemMetrics(SM_CYDLGFRAME);
    {
        ListFixture f(ODLCS_NOHEADER);
        EXPECT_EQ(f.list.GetRowsRect().top, 0);
        EXPECT_EQ(f.list.GetHeaderRect().bottom - f.list.GetHeaderRect().top, 0);
    }
    {
        ListFixture f(ODLCS_NEWITEMROW);
        const RECT nr = f.list.GetNewRowRect();
        RECT hr;
        ::GetWindowRect(f.Header(), &hr);
        const int headerHeight = hr.bottom - hr.top;
        EXPECT_EQ(nr.top, headerHeight);
        EXPECT_EQ(nr.bottom - nr.top, f.list.GetRowHeight() + 2 * frame);
        EXPECT_EQ(f.list.GetRowsRect().top, nr.bottom);
        EXPECT_EQ(f.list.GetHeaderRect().bottom, nr.bottom);
    }
    {
        ListFixture f(ODLCS_HGRID);  // grid lines: one pixel more per row
        ListFixture g;
        EXPECT_EQ(f.list.GetRowHeight(), g.list.GetRowHeight() + 1);
    }
}

TEST(ListCtrlWnd, CellsThroughTheItemRecord)
{
    ListFixture f;
    f.AddRows(3);
    char buffer[64];

    // A NULL text reads back without text; an empty text with text of length 0.
    ODLVITEM set = ItemOf(1, 1, ODLVIF_TEXT);
    set.text = NULL;
    ASSERT_TRUE(f.list.SetItem(&set));
    ODLVITEM get = ItemOf(1, 1, ODLVIF_TEXT, buffer, sizeof buffer);
    ASSERT_TRUE(f.list.GetItem(&get));
    EXPECT_EQ(get.mask & ODLVIF_TEXT, 0u);
    set.text = (char*)"";
    ASSERT_TRUE(f.list.SetItem(&set));
    get = ItemOf(1, 1, ODLVIF_TEXT, buffer, sizeof buffer);
    strcpy(buffer, "junk");
    ASSERT_TRUE(f.list.GetItem(&get));
    EXPECT_EQ(get.mask & ODLVIF_TEXT, (UINT)ODLVIF_TEXT);
    EXPECT_STREQ(buffer, "");

    // Every field, then the mask rebuilt from what is present; "|" becomes a blank.
    ODLVITEM all = ItemOf(2, 2, 0x3FF);
    all.text = (char*)"a|b";
    all.color = 1;
    all.image = 2;
    all.check = 3;
    all.overlay = 4;
    all.rowColor = 5;
    all.extraHeight = 6;
    all.indent = 7;
    all.data = 99;
    all.state = ODLVS_BOLD | ODLVS_SELECTED | 0x1000;
    ASSERT_TRUE(f.list.SetItem(&all));
    get = ItemOf(2, 2, ODLVIF_TEXT, buffer, sizeof buffer);
    ASSERT_TRUE(f.list.GetItem(&get));
    EXPECT_EQ(get.mask, 0x3FFu);
    EXPECT_STREQ(buffer, "a b");
    EXPECT_EQ(get.color, 1);
    EXPECT_EQ(get.image, 2);
    EXPECT_EQ(get.check, 3);
    EXPECT_EQ(get.overlay, 4);
    EXPECT_EQ(get.rowColor, 5);
    EXPECT_EQ(get.extraHeight, 6);
    EXPECT_EQ(get.indent, 7);
    EXPECT_EQ(get.data, 99);
    // The selected bit is the control's: SetItem leaves it as it was.
    EXPECT_EQ(get.state, (DWORD)(ODLVS_BOLD | 0x1000));
    // Without the text bit nothing is copied and the pointer comes back NULL.
    get = ItemOf(2, 2, 0, buffer, sizeof buffer);
    ASSERT_TRUE(f.list.GetItem(&get));
    EXPECT_EQ(get.text, nullptr);
    EXPECT_EQ(get.mask, 0x3FEu);
    // A field left out of the mask keeps its value; the other cells of the row stay.
    ODLVITEM image = ItemOf(2, 2, ODLVIF_IMAGE);
    image.image = 9;
    ASSERT_TRUE(f.list.SetItem(&image));
    EXPECT_EQ(std::string(f.list.GetItemText(2, 2)), "a b");
    EXPECT_EQ(std::string(f.list.GetItemText(2, 0)), "row 2");

    // Row -1 is the new-item row.
    ASSERT_TRUE(f.list.SetItemText(-1, 0, "new"));
    EXPECT_EQ(std::string(f.list.GetItemText(-1, 0)), "new");
    EXPECT_EQ(std::string(f.list.GetItemText(0, 0)), "row 0");

    // Refusals: no record, rows and columns outside.
    struct Bad
    {
        int row, col;
    } bad[] = {{-2, 0}, {3, 0}, {0, -1}, {0, 3}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(testing::Message() << b.row << "," << b.col);
        get = ItemOf(b.row, b.col, ODLVIF_TEXT, buffer, sizeof buffer);
        EXPECT_FALSE(f.list.GetItem(&get));
        EXPECT_FALSE(f.list.SetItem(&get));
    }
    EXPECT_FALSE(f.list.GetItem(NULL));
    EXPECT_FALSE(f.list.SetItem(NULL));
}

TEST(ListCtrlWnd, TextBuffersAreBoundedAndTerminated)
{
    ListFixture f;
    f.AddRows(1);
    ASSERT_TRUE(f.list.SetItemText(0, 0, "ab\xC4\xE3" "cd"));  // a double-byte character at 2..3
    struct Case
    {
        int size;
        const char* expect;  // NULL: nothing written
        int length;
    } cases[] = {{0, NULL, 0}, {-5, NULL, 0}, {1, "", 0}, {3, "ab", 2}, {4, "ab", 2}, {5, "ab\xC4\xE3", 4},
                 {64, "ab\xC4\xE3" "cd", 6}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.size);
        char buffer[64];
        memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(f.list.GetItemTextToBuffer(0, 0, buffer, k.size), k.length);
        if (k.expect == NULL) {
            EXPECT_EQ(buffer[0], 'x');
        } else {
            EXPECT_STREQ(buffer, k.expect);
        }
        // The list-view message answers the same way.
        memset(buffer, 'x', sizeof buffer);
        LVITEMA lv = {};
        lv.iSubItem = 0;
        lv.pszText = buffer;
        lv.cchTextMax = k.size;
        EXPECT_EQ(SendMessageA(f.list.m_hWnd, LVM_GETITEMTEXTA, 0, (LPARAM)&lv), k.length);
        if (k.expect == NULL) {
            EXPECT_EQ(buffer[0], 'x');
        } else {
            EXPECT_STREQ(buffer, k.expect);
        }
    }
    // Texts longer than 255 bytes are cut when stored.
    std::string longText(400, 'z');
    ASSERT_TRUE(f.list.SetItemText(0, 1, longText.c_str()));
    EXPECT_EQ(f.list.GetItemText(0, 1).GetLength(), 255);
}

TEST(ListCtrlWnd, DeletingRowsNotifiesAndKeepsFocusInside)
{
    ListFixture f;
    f.AddRows(4);
    MsgRecorder rec;
    rec.Flush();
    rec.WatchParent(f.owner.hwnd());
    rec.Ignore(WM_PARENTNOTIFY);
    IgnoreActivation(rec);
    ASSERT_TRUE(f.list.SetFocusCell(3, -1));
    f.notes.clear();
    ASSERT_TRUE(f.list.DeleteItem(1));
    EXPECT_SEQUENCE(rec, {{WM_NOTIFY, sent | parent | code, 0, 0, (UINT)ODLVN_DELETEITEM}});
    ASSERT_EQ(f.notes.size(), 1u);
    EXPECT_EQ(f.notes[0].row, 1);
    EXPECT_EQ(f.notes[0].data, 101);
    EXPECT_EQ(f.list.GetItemCount(), 3);
    EXPECT_EQ(std::string(f.list.GetItemText(1, 0)), "row 2");
    // The focus was on the last display row, which is gone: it moves to the new last one.
    EXPECT_EQ(f.list.GetFocusCell(), 2);
    EXPECT_FALSE(f.list.DeleteItem(3));
    EXPECT_FALSE(f.list.DeleteItem(-1));

    // Deleting all: one notification per row in display order, then nothing is left.
    f.notes.clear();
    rec.Clear();
    ASSERT_TRUE(f.list.DeleteAllItems());
    ASSERT_EQ(f.notes.size(), 3u);
    const LPARAM data[] = {100, 102, 103};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.notes[(size_t)i].code, ODLVN_DELETEITEM);
        EXPECT_EQ(f.notes[(size_t)i].row, i);
        EXPECT_EQ(f.notes[(size_t)i].data, data[i]);
    }
    EXPECT_EQ(f.list.GetItemCount(), 0);
    EXPECT_EQ(f.list.GetFocusCell(), -2);

    // A masked code is not sent; destroying the window deletes every row.
    f.AddRows(2);
    f.list.SetNotifyMask(~(1u << (-2048 - ODLVN_DELETEITEM)));
    f.notes.clear();
    f.list.DeleteItem(0);
    EXPECT_TRUE(f.notes.empty());
    f.list.SetNotifyMask(0xFFFFFFFF);
    f.list.DestroyWindow();
    ASSERT_EQ(f.notes.size(), 1u);
    EXPECT_EQ(f.notes[0].data, 101);
}

// Rows added while the list does not show (WM_SETREDRAW off, or hidden) leave its bars alone
// until it shows again or the list itself reads them; then they hold every row.
TEST(ListCtrlWnd, ScrollBarsCatchUpWithRowsAddedWhileNotShowing)
{
    enum How { kRedrawOn, kShown, kReadWhileHidden };
    struct Case
    {
        const char* name;
        How how;
    } cases[] = {
        {"redraw back on", kRedrawOn},
        {"shown and painted", kShown},
        {"read while hidden", kReadWhileHidden},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListFixture f;
        f.AddRows(2);
        if (c.how == kRedrawOn)
            f.list.SendMessage(WM_SETREDRAW, FALSE, 0);
        else
            f.list.ShowWindow(SW_HIDE);
        ASSERT_FALSE(::IsWindowVisible(f.list.m_hWnd));
        f.AddRows(38);
        SCROLLINFO si = {sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
        ASSERT_TRUE(::GetScrollInfo(f.list.m_hWnd, SB_VERT, &si));
        EXPECT_EQ(si.nMax, 1);  // not yet brought up to date
        switch (c.how) {
        case kRedrawOn:
            f.list.SendMessage(WM_SETREDRAW, TRUE, 0);
            break;
        case kShown:
            f.list.ShowWindow(SW_SHOW);
            f.list.UpdateWindow();
            break;
        case kReadWhileHidden:
            // Scrolling to the last row while hidden needs the whole range.
            f.list.EnsureVisible(39, FALSE);
            break;
        }
        ASSERT_TRUE(::GetScrollInfo(f.list.m_hWnd, SB_VERT, &si));
        EXPECT_EQ(si.nMin, 0);
        EXPECT_EQ(si.nMax, 39);
        ASSERT_GT(si.nPage, 1u);
        ASSERT_LT(si.nPage, 40u);
        EXPECT_EQ(f.list.GetTopRow(), c.how == kReadWhileHidden ? 40 - (int)si.nPage : 0);
    }
}

// In a scroll-bar container: the header is drawn again when the vertical bar goes, and only then
// (the list clips its children: repainting the rows leaves the header alone).
TEST(ListCtrlWnd, AVerticalBarThatGoesRepaintsTheHeader)
{
    struct Case
    {
        const char* what;
        int deleted;   // rows deleted from the end of 40, -1 all at once
        bool barGoes;
    } cases[] = {
        {"the bar stays", 1, false},
        {"the bar goes", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestParent owner{600, 380, 400, 300};
        CSBContainerWnd box;
        RECT r = {10, 10, 310, 210};
        ASSERT_TRUE(box.Create(r, CWnd::FromHandle(owner.hwnd()), 0, WS_CHILD | WS_VISIBLE));
        RECT inside;
        ::GetClientRect(box.m_hWnd, &inside);
        CODListCtrl list;
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, inside, &box, 0));
        box.m_child = &list;
        list.InsertColumn(0, "Col", 0, 80);
        for (int i = 0; i < 40; ++i)
            list.InsertItem(i, "row", 0);
        ::UpdateWindow(owner.hwnd());
        ::RedrawWindow(owner.hwnd(), NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
        ASSERT_TRUE(box.IsVertBarVisible());
        HWND header = list.GetHeader()->m_hWnd;
        ::ValidateRect(header, NULL);
        if (c.deleted < 0)
            list.DeleteAllItems();
        else
            for (int i = 0; i < c.deleted; ++i)
                list.DeleteItem(list.GetItemCount() - 1);
        EXPECT_EQ(!box.IsVertBarVisible(), c.barGoes);
        if (c.barGoes)
            EXPECT_UPDATE_REGION(header, ClientRect(header));
        else
            EXPECT_UPDATE_REGION(header);
        list.DestroyWindow();
    }
}

TEST(ListCtrlWnd, ColumnsWidthsAndExport)
{
    ListFixture f;
    EXPECT_EQ(f.list.GetTotalColumnWidth(), 240);
    const int limited = f.list.InsertColumn(1, "Limited", 1, 50, 40, 90);  // shown second
    ASSERT_EQ(limited, 3);
    EXPECT_EQ(f.list.GetColumnFromDisplay(1), 3);
    EXPECT_EQ(f.list.GetDisplayColumn(3), 1);
    EXPECT_EQ(f.list.GetDisplayColumn(2), 3);
    struct Case
    {
        int asked, expect;
    } cases[] = {{60, 60}, {10, 40}, {500, 90}, {-1, 90}};  // -1: the default width (200), then the maximum
    for (const Case& k : cases) {
        SCOPED_TRACE(k.asked);
        ASSERT_TRUE(f.list.SetColumnWidth(limited, k.asked));
        HDITEMA hd = {};
        hd.mask = HDI_WIDTH;
        SendMessageA(f.Header(), HDM_GETITEMA, 3, (LPARAM)&hd);
        EXPECT_EQ(hd.cxy, k.expect);
        EXPECT_EQ(f.list.GetColumnWidth(limited), k.expect);
        EXPECT_EQ(f.list.GetTotalColumnWidth(), 240 + k.expect);
    }
    EXPECT_FALSE(f.list.SetColumnWidth(9, 10));
    // The header's extended record of the item knows the column and its limits.
    ODHeaderItemEx ex;
    ASSERT_TRUE(f.list.GetHeader()->GetItemEx(3, &ex));
    EXPECT_EQ(ex.column, 3);
    EXPECT_EQ(ex.minWidth, 40);
    EXPECT_EQ(ex.maxWidth, 90);

    // One line of text in display order; separators in texts become blanks.
    f.AddRows(1);
    ODLVITEM image = ItemOf(0, 2, ODLVIF_IMAGE);
    image.image = 4;
    f.list.SetItem(&image);
    f.list.SetItemText(0, 3, "x,y");
    CString line;
    f.list.FormatItemText(line, 0, ',');
    EXPECT_EQ(std::string(line), "row 0,x y,,4\n");

    // Deleting a column keeps the other columns' cells and numbers.
    ASSERT_TRUE(f.list.DeleteColumn(1));
    EXPECT_FALSE(f.list.IsColumnValid(1));
    EXPECT_EQ(f.list.GetTotalColumnWidth(), 240 + 90 - 80);
    EXPECT_EQ(f.list.GetColumnFromDisplay(1), 3);
    EXPECT_EQ(std::string(f.list.GetItemText(0, 3)), "x,y");  // the export changed only its copy
    f.list.FormatItemText(line, 0, ';');
    EXPECT_EQ(std::string(line), "row 0;x,y;4\n");
    EXPECT_FALSE(f.list.DeleteColumn(1));
}

TEST(ListCtrlWnd, FocusCellRules)
{
    ListFixture f;
    f.AddRows(2);
    struct Case
    {
        int row, col;
        BOOL ok;
    } cases[] = {{1, 2, TRUE}, {-1, -1, TRUE}, {-2, -1, TRUE}, {2, 0, FALSE}, {-3, 0, FALSE}, {0, 3, FALSE},
                 {0, -2, FALSE}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.row << "," << k.col);
        EXPECT_EQ(f.list.SetFocusCell(k.row, k.col), k.ok);
    }
    ASSERT_TRUE(f.list.SetFocusCell(1, 0));
    EXPECT_EQ(f.list.GetRowState(1) & ODLVS_FOCUSED, (DWORD)ODLVS_FOCUSED);
    ASSERT_TRUE(f.list.SetFocusCell(0, 0));
    EXPECT_EQ(f.list.GetRowState(1) & ODLVS_FOCUSED, 0u);
    int col = -5;
    EXPECT_EQ(f.list.GetFocusCell(&col), 0);
    EXPECT_EQ(col, 0);
}

TEST(ListCtrlWnd, FindItemMessageMatchesTheSystemListView)
{
    ListFixture f;
    const std::vector<std::string> texts = {"apple", "banana", "apricot", "cherry", "banana"};
    for (const std::string& t : texts)
        f.list.InsertItem(f.list.GetItemCount(), t.c_str(), 100 + (LPARAM)(&t - &texts[0]));
    SystemList sys(f.owner.hwnd(), texts);
    const int same = -9;  // the system's list view answers as ours does
    struct Case
    {
        UINT flags;
        const char* text;
        LPARAM data;
        int start, expect, system;
    } cases[] = {
        {LVFI_STRING, "banana", 0, -1, 1, same},
        {LVFI_STRING, "banana", 0, 1, 4, same},            // from after the start
        {LVFI_STRING, "banana", 0, 4, -1, same},           // nothing after it, no wrap
        {LVFI_STRING | LVFI_WRAP, "banana", 0, 4, 1, same},
        {LVFI_STRING | LVFI_WRAP, "cherry", 0, 3, -1, 3},  // ours never looks at the start row again
        {LVFI_PARTIAL, "ap", 0, -1, 0, same},
        {LVFI_PARTIAL | LVFI_STRING, "ap", 0, 0, 2, same},
        {LVFI_STRING, "ap", 0, -1, -1, same},
        {LVFI_STRING, "kiwi", 0, -1, -1, same},
        {LVFI_STRING | LVFI_WRAP, "kiwi", 0, 2, -1, same}, // a wrapped search without a match ends
        {LVFI_PARAM, NULL, 103, -1, 3, same},
        {LVFI_PARAM, NULL, 0, -1, -1, same},               // the new-item row is not a row of this list
        {LVFI_PARAM | LVFI_WRAP, NULL, 100, 2, 0, same},
        {0, "apple", 0, -1, 0, same},                      // no test asked: the first row
        {LVFI_STRING, NULL, 0, -1, -1, -2},                // NULL text matches nothing (not sent there)
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << k.flags << " text " << (k.text ? k.text : "(null)")
                                        << " start " << k.start);
        LVFINDINFOA info = {};
        info.flags = k.flags;
        info.psz = k.text;
        info.lParam = k.data;
        EXPECT_EQ(SendMessageA(f.list.m_hWnd, LVM_FINDITEMA, (WPARAM)k.start, (LPARAM)&info), k.expect);
        if (k.system != -2) {
            EXPECT_EQ(SendMessageA(sys.hwnd, LVM_FINDITEMA, (WPARAM)k.start, (LPARAM)&info),
                      k.system == same ? k.expect : k.system)
                << "system list view";
        }
    }
    EXPECT_EQ(SendMessageA(f.list.m_hWnd, LVM_FINDITEMA, 0, 0), -1);

    // Set and get through the messages, as on the system's list view.
    for (HWND h : {f.list.m_hWnd, sys.hwnd}) {
        SCOPED_TRACE(h == sys.hwnd ? "system" : "ours");
        LVITEMA lv = {};
        lv.iSubItem = 1;
        lv.pszText = (char*)"second";
        EXPECT_TRUE(SendMessageA(h, LVM_SETITEMTEXTA, 2, (LPARAM)&lv));
        char buffer[16] = "";
        lv.pszText = buffer;
        lv.cchTextMax = sizeof buffer;
        EXPECT_EQ(SendMessageA(h, LVM_GETITEMTEXTA, 2, (LPARAM)&lv), 6);
        EXPECT_STREQ(buffer, "second");
    }
}

TEST(ListCtrlWnd, FindItemDirectly)
{
    ListFixture f(ODLCS_NEWITEMROW);
    f.AddRows(3);
    f.list.SetItemText(-1, 0, "row 1");  // the new-item row holds the same text
    ODLVFINDINFO find = {ODLVFI_STRING, "row 1", 0, 0, 0};
    EXPECT_EQ(f.list.FindItem(&find, 0, -2), -1);  // from -2 the new-item row comes first
    EXPECT_EQ(f.list.FindItem(&find, 0, -1), 1);
    find.flags |= ODLVFI_UP;
    EXPECT_EQ(f.list.FindItem(&find, 0, 1), -1);
    find.flags = ODLVFI_STRING | ODLVFI_UP | ODLVFI_WRAP;
    EXPECT_EQ(f.list.FindItem(&find, 0, -1), 1);
    find.text = "none";
    EXPECT_EQ(f.list.FindItem(&find, 0, -1), -2);
    EXPECT_EQ(f.list.FindItem(NULL, 0, -1), -1);
}

TEST(ListCtrlWnd, TreeRowsExpandCollapseAndDelete)
{
    ListFixture f(ODLCS_TREE);
    const int a = f.list.InsertTreeItem(ODTVI_ROOT, ODTVI_LAST, "a", 1);   // row 0
    const int b = f.list.InsertTreeItem(ODTVI_ROOT, ODTVI_LAST, "b", 2);   // row 1
    ODListTreeNode* na = f.list.GetRowNode(a);
    const int a1 = f.list.InsertTreeItem(na, ODTVI_LAST, "a1", 3);         // row 2
    const int a0 = f.list.InsertTreeItem(na, ODTVI_FIRST, "a0", 4);        // row 3
    const int a1x = f.list.InsertTreeItem(f.list.GetRowNode(a1), ODTVI_LAST, "a1x", 5);  // row 4
    ASSERT_EQ(a1x, 4);
    (void)b;
    (void)a0;
    EXPECT_EQ(f.list.GetItemCount(), 5);
    EXPECT_EQ(f.list.GetDisplayCount(), 2);  // only the top level shows
    EXPECT_EQ(f.list.GetRowState(0) & (ODLVS_COLLAPSED | ODLVS_EXPANDED), (DWORD)ODLVS_COLLAPSED);
    EXPECT_EQ(f.list.GetRowState(1) & (ODLVS_COLLAPSED | ODLVS_EXPANDED), 0u);  // no children

    ASSERT_TRUE(f.list.Expand(na, 1));
    ASSERT_TRUE(f.list.Expand(f.list.GetRowNode(a1), 1));
    // Shown: a, a0, a1, a1x, b.
    const int rows[] = {0, 3, 2, 4, 1};
    ASSERT_EQ(f.list.GetDisplayCount(), 5);
    for (int d = 0; d < 5; ++d)
        EXPECT_EQ(f.list.MapRowIndex(d), rows[d]) << d;
    ODLVITEM item = ItemOf(4, 0, 0);
    ASSERT_TRUE(f.list.GetItem(&item));
    EXPECT_EQ(item.indent, 3);
    CString line;
    f.list.FormatItemText(line, 4, '\t');
    EXPECT_EQ(std::string(line), "     a1x\t\t\n");  // two blanks for each level above 1, then a blank
    f.list.FormatItemText(line, 0, '\t');
    EXPECT_EQ(std::string(line), "-a\t\t\n");

    // Collapsing the top node while a grandchild has the focus moves the focus to it.
    ASSERT_TRUE(f.list.SetFocusCell(3, -1));  // a1x
    ASSERT_TRUE(f.list.Expand(na, 2));
    EXPECT_EQ(f.list.GetDisplayCount(), 2);
    EXPECT_EQ(f.list.GetFocusCell(), 0);
    EXPECT_EQ(f.list.GetRowState(0) & ODLVS_FOCUSED, (DWORD)ODLVS_FOCUSED);
    EXPECT_EQ(f.list.GetNextNode(ODTVI_ROOT, 5), na);
    EXPECT_EQ(f.list.GetNextNode(NULL, 4), nullptr);
    EXPECT_EQ(f.list.GetNextNode(ODTVI_ROOT, 4), na);
    EXPECT_FALSE(f.list.Expand(na, 3));
    ODListTreeNode stranger;  // not a node of this list
    EXPECT_FALSE(f.list.Expand(&stranger, 1));
    EXPECT_EQ(f.list.InsertTreeItem(&stranger, ODTVI_LAST, "x"), -1);
    EXPECT_EQ(f.list.GetItemCount(), 5);

    // Deleting a deletes its children first, each with its notification, and frees their nodes.
    f.notes.clear();
    ASSERT_TRUE(f.list.DeleteItem(a));
    std::vector<LPARAM> gone;
    for (const ListFixture::Note& n : f.notes)
        gone.push_back(n.data);
    EXPECT_EQ(gone, (std::vector<LPARAM>{4, 5, 3, 1}));  // a0, a1x, a1, a
    ASSERT_EQ(f.list.GetItemCount(), 1);
    EXPECT_EQ(std::string(f.list.GetItemText(0, 0)), "b");
    EXPECT_EQ(f.list.GetRowNode(0)->row, 0);
    EXPECT_EQ(f.list.GetDisplayCount(), 1);
    EXPECT_EQ(f.list.GetFocusCell(), 0);  // moved back inside the rows
}

TEST(ListCtrlWnd, VirtualRowsComeFromTheParentThroughTheCache)
{
    ListFixture f(ODLCS_VIRTUAL, 2);
    f.virtualAnswers = true;
    ASSERT_TRUE(f.list.SetItemCount(200));
    EXPECT_EQ(f.list.GetItemCount(), 200);
    EXPECT_EQ(f.list.InsertItem(0, "x"), -1);
    EXPECT_FALSE(f.list.DeleteItem(0));
    EXPECT_FALSE(f.list.DeleteAllItems());
    EXPECT_FALSE(f.list.SetItemText(0, 0, "x"));
    ODLVFINDINFO find = {ODLVFI_STRING, "r5c0", 0, 0, 0};
    EXPECT_EQ(f.list.FindItem(&find, 0, -1), 0);

    // The first read of each cell asks once; later reads come from the cache.
    EXPECT_EQ(std::string(f.list.GetItemText(5, 0)), "r5c0");
    EXPECT_EQ(std::string(f.list.GetItemText(5, 1)), "r5c1");
    EXPECT_EQ(std::string(f.list.GetItemText(5, 0)), "r5c0");
    EXPECT_EQ(f.fetches, 2);
    ODLVITEM item = ItemOf(5, 1, 0);
    ASSERT_TRUE(f.list.GetItem(&item));
    EXPECT_EQ(item.image, 1);
    // Rows 5 and 133 share an entry: reading one drops the other.
    EXPECT_EQ(std::string(f.list.GetItemText(133, 0)), "r133c0");
    EXPECT_EQ(std::string(f.list.GetItemText(5, 0)), "r5c0");
    EXPECT_EQ(f.fetches, 4);
    ASSERT_EQ(f.notes.size(), 4u);
    EXPECT_EQ(f.notes[2].row, 133);
    EXPECT_EQ(f.notes[2].code, ODLVN_GETDISPINFO);
    // A state change frees the row's entry.
    f.list.SetRowState(5, ODLVS_BOLD, ODLVS_BOLD);
    f.list.GetItemText(5, 0);
    EXPECT_EQ(f.fetches, 5);
    // Rows outside are refused without asking.
    char buffer[8];
    item = ItemOf(-2, 0, ODLVIF_TEXT, buffer, sizeof buffer);
    EXPECT_FALSE(f.list.GetItem(&item));
    EXPECT_EQ(f.list.GetRowData(-3, 0, 0), nullptr);
    EXPECT_EQ(f.fetches, 5);

    // An answer that fills the whole text buffer is cut at its last byte.
    f.fillWholeBuffer = true;
    EXPECT_EQ(std::string(f.list.GetItemText(7, 1)), std::string(255, 'q'));
}

TEST(ListCtrlWnd, ThemeChangeKeepsTheColoursTheProgramSet)
{
    ListFixture f;
    const COLORREF text = f.list.GetColor(ODLC_TEXT);
    f.list.SetColor(ODLC_BACKGROUND, RGB(1, 2, 3));
    g_odListCtrlDefaults.ColorBackground = RGB(9, 9, 9);
    g_odListCtrlDefaults.ColorText = RGB(8, 8, 8);
    SendMessageA(f.list.m_hWnd, ODChangeThemeMsg(), 0, 0);
    EXPECT_EQ(f.list.GetColor(ODLC_BACKGROUND), RGB(1, 2, 3));
    EXPECT_EQ(f.list.GetColor(ODLC_TEXT), RGB(8, 8, 8));
    f.list.ResetColors();
    EXPECT_EQ(f.list.GetColor(ODLC_BACKGROUND), RGB(9, 9, 9));
    g_odListCtrlDefaults = ODListCtrlDefaults::BuiltIn();
    f.list.ResetColors();
    EXPECT_EQ(f.list.GetColor(ODLC_TEXT), text);
    EXPECT_EQ(f.list.GetPaletteColor(0), CLR_INVALID);  // no palette: indexes count as none
    const COLORREF palette[] = {RGB(1, 1, 1), RGB(2, 2, 2)};
    f.list.SetPaletteColors(palette, 2);
    EXPECT_EQ(f.list.GetPaletteColor(1), RGB(2, 2, 2));
    EXPECT_EQ(f.list.GetPaletteColor(2), CLR_INVALID);
    EXPECT_EQ(f.list.GetPaletteColor(-1), CLR_INVALID);
}

TEST(ListCtrlWnd, SubclassedWindowInitialisesOnceAndFollowsItsFont)
{
    TestParent owner(600, 380, 400, 300);
    // A window of the class made by someone else (as a dialog's item would be).
    CODListCtrl registers;  // the constructor registers the class
    HWND h = ::CreateWindowExA(0, "ODListCtrl", "", WS_CHILD | WS_VISIBLE | ODLCS_NEWITEMROW, 0, 0, 200, 120,
                               owner.hwnd(), (HMENU)5, AfxGetInstanceHandle(), NULL);
    ASSERT_NE(h, (HWND)NULL);
    CODListCtrl list;
    ASSERT_TRUE(list.SubclassWindow(h));
    EXPECT_EQ((INT_PTR)::GetPropA(h, "ODListCtrl"), 4105);
    int headers = 0;
    for (HWND c = ::GetWindow(h, GW_CHILD); c != NULL; c = ::GetWindow(c, GW_HWNDNEXT))
        ++headers;
    EXPECT_EQ(headers, 1);
    EXPECT_EQ(list.GetStyle() & 0xFFFF, (DWORD)ODLCS_NEWITEMROW);
    EXPECT_FALSE(::IsRectEmpty(&list.GetNewRowRect()));

    // A larger font: a taller row, the bold font of the same face, the layout done again.
    LOGFONTA lf = {};
    lf.lfHeight = -30;
    strcpy(lf.lfFaceName, "Tahoma");
    HFONT big = ::CreateFontIndirectA(&lf);
    const int before = list.GetRowHeight();
    const LONG newRowBefore = list.GetNewRowRect().bottom - list.GetNewRowRect().top;
    ::SendMessageA(h, WM_SETFONT, (WPARAM)big, TRUE);
    EXPECT_GT(list.GetRowHeight(), before + 10);
    EXPECT_EQ(list.GetNewRowRect().bottom - list.GetNewRowRect().top, newRowBefore + list.GetRowHeight() - before);
    LOGFONT normal;
    list.GetNormalFont(&normal);
    EXPECT_EQ(normal.lfHeight, -30);
    HFONT answered = (HFONT)::SendMessageA(h, WM_GETFONT, 0, 0);
    LOGFONTA got = {};
    ASSERT_TRUE(::GetObjectA(answered, sizeof got, &got));
    EXPECT_EQ(got.lfHeight, -30);
    list.DestroyWindow();
    ::DeleteObject(big);
}

TEST(ListCtrlWnd, SetItemKeepsTheTreeBitsAndTheListViewSetterChecks)
{
    ListFixture f(ODLCS_TREE);
    const int a = f.list.InsertTreeItem(ODTVI_ROOT, ODTVI_LAST, "a");
    f.list.InsertTreeItem(f.list.GetRowNode(a), ODTVI_LAST, "a0");
    ASSERT_TRUE(f.list.Expand(f.list.GetRowNode(a), 1));
    ODLVITEM item = ItemOf(a, 0, ODLVIF_STATE);
    item.state = ODLVS_COLLAPSED | ODLVS_FOCUSED | ODLVS_NOEDIT;  // only the last is the owner's
    ASSERT_TRUE(f.list.SetItem(&item));
    EXPECT_EQ(f.list.GetRowState(0) & 0x6F, (DWORD)(ODLVS_EXPANDED | ODLVS_NOEDIT));

    LVITEMA lv = {};
    lv.pszText = NULL;
    EXPECT_EQ(SendMessageA(f.list.m_hWnd, LVM_SETITEMTEXTA, 0, (LPARAM)&lv), 0);
    lv.pszText = (char*)"x";
    lv.iSubItem = -1;
    EXPECT_EQ(SendMessageA(f.list.m_hWnd, LVM_SETITEMTEXTA, 0, (LPARAM)&lv), 0);
    lv.iSubItem = 0;
    EXPECT_EQ(SendMessageA(f.list.m_hWnd, LVM_SETITEMTEXTA, (WPARAM)-1, (LPARAM)&lv), 0);
    EXPECT_EQ(SendMessageA(f.list.m_hWnd, LVM_SETITEMTEXTA, 0, 0), 0);
    EXPECT_EQ(SendMessageA(f.list.m_hWnd, LVM_GETITEMTEXTA, 0, 0), 0);
    EXPECT_EQ(SendMessageA(f.list.m_hWnd, LVM_SETITEMTEXTA, 1, (LPARAM)&lv), 1);
    EXPECT_EQ(std::string(f.list.GetItemText(1, 0)), "x");
}

TEST(ListCtrlWnd, ShowsTheThemedHeaderAboveAnEmptyRowsArea)
{
    ListFixture f;
    f.list.SetColor(ODLC_BACKGROUND, RGB(0x20, 0x40, 0x60));
    ::UpdateWindow(f.owner.hwnd());
    const Picture pic = WindowPixels(f.list.m_hWnd);
    SavePicture(pic, "listctrl-empty");
    ASSERT_EQ(pic.width, 300);
    const RECT rows = f.list.GetRowsRect();
    // The display may hold fewer bits per colour: near the colour, and one colour throughout.
    const DWORD bk = pic.At(rows.left, rows.top);
    EXPECT_NEAR((int)(bk >> 16) & 0xFF, 0x20, 8);
    EXPECT_NEAR((int)(bk >> 8) & 0xFF, 0x40, 8);
    EXPECT_NEAR((int)bk & 0xFF, 0x60, 8);
    int off = 0;
    for (int y = rows.top; y < rows.bottom; ++y)
        for (int x = rows.left; x < rows.right; ++x)
            off += pic.At(x, y) != bk;
    EXPECT_EQ(off, 0) << "rows area pixels not in the background colour";
    // The header's band carries its own colours and texts.
    int header = 0;
    for (int y = 0; y < rows.top; ++y)
        for (int x = 0; x < 300; ++x)
            header += pic.At(x, y) != bk;
    EXPECT_GT(header, 300 * rows.top / 2);
    EXPECT_GT(rows.top, 0);
}

TEST(ListCtrlWnd, PicturesTakeTheirBitmaps)
{
    ListFixture f;
    EXPECT_FALSE(f.list.SetBkImage(NULL));
    HDC screen = ::GetDC(NULL);
    HBITMAP bk = ::CreateCompatibleBitmap(screen, 16, 8);
    HBITMAP shared = ::CreateCompatibleBitmap(screen, 4, 4);
    HBITMAP top = ::CreateCompatibleBitmap(screen, 4, 4);
    HBITMAP kept = ::CreateCompatibleBitmap(screen, 4, 4);
    ::ReleaseDC(NULL, screen);
    ASSERT_TRUE(f.list.SetBkImage(bk));
    EXPECT_EQ(::GetObjectType(bk), 0u);  // the control deleted it
    // Deleting: each distinct handle once; without it the caller keeps them.
    f.list.SetHeaderImages(TRUE, shared, shared, top);
    EXPECT_EQ(::GetObjectType(shared), 0u);
    EXPECT_EQ(::GetObjectType(top), 0u);
    f.list.SetHeaderImages(FALSE, kept, NULL, kept);
    EXPECT_EQ(::GetObjectType(kept), (DWORD)OBJ_BITMAP);
    ::DeleteObject(kept);
}
