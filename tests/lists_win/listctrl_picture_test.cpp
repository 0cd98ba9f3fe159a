// A list control in the default theme shown on the screen under Wine and captured from it: a
// header, rows sorted by a column, a tree, check boxes and an open editor. The picture goes
// to test-output/themed_listctrl.bmp in the build folder; a few of its parts are checked.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include "ODListCtrl.h"
#include "ODTheme.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/Pixels.h"

using namespace tvkit;

namespace
{
void SetCheck(CODListCtrl& list, int row, int col, int check)
{
    ODLVITEM item;
    memset(&item, 0, sizeof item);
    item.row = row;
    item.col = col;
    item.mask = ODLVIF_CHECK;
    item.check = check;
    list.SetItem(&item);
}
}  // namespace

TEST(ListCtrlPicture, ThemedTreeWithHeaderSortedRowsChecksAndAnEditor)
{
    ASSERT_EQ(1, ODInit("odctrls\\Tessavune_skn.ini", ODTHEME_INI));
    TestParent owner(700, 40, 320, 220);
    owner.answer = [](UINT m, WPARAM, LPARAM, LRESULT* result) {
        if (m != WM_NOTIFY)
            return false;
        *result = 0;
        return true;
    };
    CODListCtrl list;
    RECT r = {10, 10, 310, 210};
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | ODLCS_TREE | ODLCS_CELLFOCUS | ODLCS_HGRID, r,
                            CWnd::FromHandle(owner.hwnd()), 7));
    list.InsertColumn(0, "Table", 0, 130);
    list.InsertColumn(1, "Seats", 0, 60);
    list.InsertColumn(2, "Ready", 0, 60);
    const char* rooms[] = {"Hall C", "Hall A", "Hall B"};
    const char* tables[] = {"Table 3", "Table 1", "Table 2"};
    for (int i = 0; i < 3; ++i) {
        const int room = list.InsertTreeItem(ODTVI_ROOT, ODTVI_LAST, rooms[i]);
        ASSERT_GE(room, 0);
        for (int t = 0; t < 3; ++t) {
            const int row = list.InsertTreeItem(list.GetRowNode(room), ODTVI_LAST, tables[t]);
            char seats[8];
            snprintf(seats, sizeof seats, "%d/4", (t * 3 + i) % 5);
            list.SetItemText(row, 1, seats);
            SetCheck(list, row, 2, (t + i) % 4);
        }
        list.Expand(list.GetRowNode(room), i == 2 ? 0 : 1);
    }
    ASSERT_TRUE(list.SortItems(0, TRUE));  // Hall A, its tables 1..3, Hall B, Hall C
    char text[32];
    list.GetItemTextToBuffer(list.MapRowIndex(0), 0, text, sizeof text);
    EXPECT_STREQ(text, "Hall A");
    list.GetItemTextToBuffer(list.MapRowIndex(1), 0, text, sizeof text);
    EXPECT_STREQ(text, "Table 1");

    ::SetFocus(list.m_hWnd);
    list.SetFocusCell(2, 1);
    ASSERT_TRUE(list.EditLabel(2, 1, 1));
    HWND editor = list.GetEditWindow();
    ASSERT_NE(editor, (HWND)NULL);

    Picture shown, drawn;
    for (int tries = 0; tries < 20; tries++) {
        ::SetWindowPos(owner.hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        ::SetForegroundWindow(owner.hwnd());
        if (::GetFocus() != editor)
            ::SetFocus(editor);
        ::RedrawWindow(owner.hwnd(), NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        RunQueueFor(100);
        shown = ScreenPixels(owner.hwnd());
        drawn = WindowPixels(owner.hwnd());
        if (list.GetEditWindow() == editor && SamePicture(drawn, shown, 0, "themed_listctrl_retry") &&
            shown.width == 320)
            break;
    }
    ASSERT_TRUE(SavePicture(shown, "themed_listctrl.bmp"));
    EXPECT_TRUE(SamePicture(drawn, shown, 0, "themed_listctrl_screen"));
    ASSERT_EQ(shown.width, 320);
    ASSERT_EQ(list.GetEditWindow(), editor);

    // The rows area is the theme's background; the header is above it; the editor shows
    // over its cell; the expand boxes have their theme frame.
    const RECT& rows = list.GetRowsRect();
    const int lx = 10, ly = 10, h = list.GetRowHeight();
    EXPECT_TRUE(ColorNear(shown.At(lx + 280, ly + rows.bottom - 5), list.GetColor(ODLC_BACKGROUND)))
        << std::hex << shown.At(lx + 280, ly + rows.bottom - 5);
    EXPECT_GT(rows.top, 10);
    RECT er;
    ::GetWindowRect(editor, &er);
    RECT ow;
    ::GetWindowRect(owner.hwnd(), &ow);
    EXPECT_GT(er.right - er.left, 20);
    const int bx = lx + (h - 9) / 2, by = ly + rows.top + (h - 9) / 2;
    EXPECT_TRUE(ColorNear(shown.At(bx, by), list.GetColor(ODLC_3DSHADOW))) << std::hex << shown.At(bx, by);
}
