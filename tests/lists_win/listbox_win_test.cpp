// The list box inside a scroll-bar container under Wine: its notifications for clicks, keys
// and double-clicks as the container's parent sees them, scrolling by keys, wheel and the
// container's bar, the item operations' edge cases, and the owner-draw hooks.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <vector>

#include "ODListBox.h"
#include "SBContainerWnd.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/MsgSeqAfx.h"
#include "ListsTestUtil.h"

using namespace tvkit;

namespace
{
// A container of 200 x 100 at (10, 10) with a list box of `items` 12-pixel items.
struct ListFixture
{
    // The members are destroyed in reverse order, so the recorder goes first, then the list, the
    // container and last the parent window that holds them.
    TestParent owner{620, 420, 400, 300};
    CSBContainerWnd box;
    RecordedWnd<CODListBox> list;
    MsgRecorder rec;

    explicit ListFixture(int items, DWORD style = 0)
    {
        RECT r = {10, 10, 210, 110};
        EXPECT_TRUE(box.Create(r, CWnd::FromHandle(owner.hwnd()), 0, WS_CHILD | WS_VISIBLE));
        RECT inside = {0, 0, 200, 100};
        EXPECT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | style, inside, &box, 9));
        box.m_child = &list;
        for (int i = 0; i < items; i++) {
            char text[32];
            snprintf(text, sizeof text, "Item %d", i);
            // Each item's data is its first index plus 100, so a test can still tell the original
            // items apart after insertions have shifted them.
            list.AddString(text, 100 + i);
        }
        ::SetFocus(list.m_hWnd);
        // Watching starts only after the windows, the items and the focus are set up, and the
        // final Clear empties the recorder, so a test's sequence begins with its own actions.
        rec.Flush();
        rec.WatchControl(list.m_hWnd);
        rec.WatchParent(owner.hwnd());
        rec.Clear();
    }
    // y is in client pixels, so with 12-pixel items 2 * 12 + 5 = 29 hits item 2 while the list is
    // unscrolled. Only a plain press is followed by a button-up; a double-click message goes out
    // alone.
    void Click(int y, UINT message = WM_LBUTTONDOWN)
    {
        ::SendMessage(list.m_hWnd, message, MK_LBUTTON, MAKELPARAM(20, y));
        if (message == WM_LBUTTONDOWN)
            ::SendMessage(list.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(20, y));
    }
    void Key(UINT key) { ::SendMessage(list.m_hWnd, WM_KEYDOWN, key, 0); }
    // WM_COMMAND carries the control id in the low word and the notification code in the high
    // word; the 9 has to match the id given to list.Create.
    WPARAM Code(UINT code) const { return MAKEWPARAM(9, code); }
    // Drops the input, painting, sizing and focus traffic, so that the expected sequences need to
    // list only the WM_COMMAND notifications.
    void OnlyNotifications()
    {
        for (UINT m : {WM_PAINT, WM_NCPAINT, WM_ERASEBKGND, WM_SETCURSOR, WM_NCHITTEST, WM_CTLCOLORSCROLLBAR,
                       WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_KEYDOWN, WM_SIZE, WM_MOVE,
                       WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_NCCALCSIZE, WM_GETDLGCODE, WM_SETREDRAW,
                       WM_PARENTNOTIFY, WM_SETFOCUS, WM_KILLFOCUS, WM_MOUSEACTIVATE})
            rec.Ignore(m);
        IgnoreActivation(rec);
    }
};
} // namespace

TEST(ListBoxWnd, ScrollsThroughTheContainersBar)
{
    ListFixture f(20);
    EXPECT_TRUE(f.box.IsVertBarVisible());
    EXPECT_FALSE(f.box.IsHorzBarVisible());
    SCROLLINFO info = {sizeof info, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(f.box.GetScrollInfo(1, &info, SIF_RANGE | SIF_PAGE));
    EXPECT_EQ(info.nMin, 0);
    // 20 items of 12 pixels make 240, and the range includes both ends, hence 239.
    EXPECT_EQ(info.nMax, 239);
    EXPECT_EQ(info.nPage, 100u);
    RECT r;
    ::GetClientRect(f.list.m_hWnd, &r);
    EXPECT_EQ(r.right, 187);  // the bar took its strip
    EXPECT_EQ(f.list.GetTopIndex(), 0);

    // The wheel on the container scrolls the list by lines of 14.
    ::SendMessage(f.box.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-WHEEL_DELTA), 0);
    // The expected distance follows the wheel setting instead of a fixed number: with 3 lines per
    // notch it would be 42 pixels.
    EXPECT_EQ(f.list.GetScrollPosition().y, 14 * (int)CODScrollCtrl::GetWheelScrollLines());
    ::SendMessage(f.box.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, (WORD)-WHEEL_DELTA), 0);
    // With Ctrl held the wheel leaves the position where the first notch put it.
    EXPECT_EQ(f.list.GetScrollPosition().y, 14 * (int)CODScrollCtrl::GetWheelScrollLines());
    // A drag on the bar's thumb moves the list to the track position.
    CODScrollBarCtrl* bar = f.box.GetScrollBar(1);
    ScrollBarGeometry g;
    bar->GetGeometry(&g, false);
    // The thumb is gripped one pixel below its top. The same point in screen coordinates places
    // the real cursor, so that it agrees with the position in the button message.
    POINT p = {5, g.thumb.top + 1};
    ::ClientToScreen(bar->m_hWnd, &p);
    ::SetCursorPos(p.x, p.y);
    ::SendMessage(bar->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, g.thumb.top + 1));
    ::SendMessage(bar->m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 200));
    ::SendMessage(bar->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(5, 200));
    // The drag ends at 200, beyond the 100-pixel bar, so the position stops at its maximum.
    EXPECT_EQ(f.list.GetScrollPosition().y, 140);  // 240 - 100
    // 140 / 12 is 11 with 8 left over: item 11 is the top one although its first 8 pixels are
    // scrolled out.
    EXPECT_EQ(f.list.GetTopIndex(), 11);
    EXPECT_EQ(f.list.ItemFromPoint(20, 0), 11);
    EXPECT_EQ(f.list.ItemFromPoint(20, 99), 19);
    // x = 190 lies right of the 187-pixel client area, so no item is found there.
    EXPECT_EQ(f.list.ItemFromPoint(190, 50), -1);
}

TEST(ListBoxWnd, ClickKeysAndDoubleClickNotifyTheContainersParent)
{
    ListFixture f(20);
    f.OnlyNotifications();
    const LPARAM self = (LPARAM)f.list.m_hWnd;
    f.Click(2 * 12 + 5);                       // item 2
    f.Key(VK_DOWN);                            // 3
    f.Key(VK_UP);                              // 2
    f.Key(VK_LEFT);                            // stays 2: nothing
    f.Click(1 * 12 + 3, WM_LBUTTONDBLCLK);
    f.list.SetCurSel(4);
    f.list.SetCurSel(50);                      // out of range: cleared, nobody told
    f.rec.Flush();
    // The click on item 2 gives the first two entries, then Down, Up, the double-click and
    // SetCurSel(4) give one each. The double-click on item 1 brings no LBN_SELCHANGE of its own.
    // Only the first two entries also compare the list's handle.
    EXPECT_SEQUENCE(f.rec, {
        {WM_COMMAND, sent | parent | defwinproc | wparam | lparam, f.Code(ODLBN_CLICK), self},
        {WM_COMMAND, sent | parent | defwinproc | wparam | lparam, f.Code(LBN_SELCHANGE), self},
        {WM_COMMAND, sent | parent | defwinproc | wparam, f.Code(LBN_SELCHANGE)},
        {WM_COMMAND, sent | parent | defwinproc | wparam, f.Code(LBN_SELCHANGE)},
        {WM_COMMAND, sent | parent | defwinproc | wparam, f.Code(LBN_DBLCLK)},
        {WM_COMMAND, sent | parent | defwinproc | wparam, f.Code(LBN_SELCHANGE)},
    });
    EXPECT_EQ(f.list.GetCurSel(), -1);
}

TEST(ListBoxWnd, UpAndDownWrapAndScroll)
{
    ListFixture f(20);
    f.OnlyNotifications();
    f.list.SetCurSel(0);
    // SetCurSel sends LBN_SELCHANGE itself, so its record is dropped before the keys are counted.
    f.rec.Clear();
    f.Key(VK_UP);
    EXPECT_EQ(f.list.GetCurSel(), 19);
    EXPECT_EQ(f.list.GetHotItem(), 19);
    EXPECT_EQ(f.list.GetScrollPosition().y, 140);  // 12 x 19, held at the bar's end
    f.Key(VK_DOWN);
    EXPECT_EQ(f.list.GetCurSel(), 0);
    EXPECT_EQ(f.list.GetScrollPosition().y, 0);
    // With m_notify off the two keys still move the selection from 0 to 2, but the sequence below
    // holds only the two wraps before it.
    f.list.m_notify = FALSE;
    f.Key(VK_DOWN);
    f.Key(VK_DOWN);
    EXPECT_EQ(f.list.GetCurSel(), 2);
    f.rec.Flush();
    EXPECT_SEQUENCE(f.rec, {
        {WM_COMMAND, sent | parent | defwinproc | wparam, f.Code(LBN_SELCHANGE)},
        {WM_COMMAND, sent | parent | defwinproc | wparam, f.Code(LBN_SELCHANGE)},
    });
}

TEST(ListBoxWnd, BelowTheLastItemOnlyTheDoubleClickIsReported)
{
    ListFixture f(3);
    f.OnlyNotifications();
    EXPECT_FALSE(f.box.IsVertBarVisible());
    // Three items end at 36 pixels, so y = 80 is inside the window but on no item.
    f.Click(80);
    f.Click(80, WM_LBUTTONDBLCLK);
    f.rec.Flush();
    EXPECT_SEQUENCE(f.rec, {{WM_COMMAND, sent | parent | defwinproc | wparam, f.Code(LBN_DBLCLK)}});
    EXPECT_EQ(f.list.GetCurSel(), -1);
}

TEST(ListBoxWnd, ExtendedAndMultipleSelection)
{
    {
        ListFixture f(10, LBS_EXTENDEDSEL);
        f.Click(3 * 12 + 1);
        f.list.SetCurSel(5);  // no effect on an extended list
        EXPECT_EQ(f.list.GetCurSel(), 3);
    }
    {
        ListFixture f(10, LBS_MULTIPLESEL);
        f.Click(1 * 12 + 1);
        f.Click(4 * 12 + 1);
        f.Click(1 * 12 + 1);  // toggles item 1 off again
        ODListBoxItem item;
        ASSERT_TRUE(f.list.GetItem(4, &item));
        EXPECT_TRUE(item.state & ODLBI_SELECTED);
        ASSERT_TRUE(f.list.GetItem(1, &item));
        EXPECT_FALSE(item.state & ODLBI_SELECTED);
        // The last click was on item 1, yet the answer is 4, the item still selected.
        EXPECT_EQ(f.list.GetCurSel(), 4);
    }
}

TEST(ListBoxWnd, InsertPositionsAndOutOfRangeGetters)
{
    ListFixture f(3);  // items 0, 1, 2 with data 100..102
    ODListBoxItem item = {0, (char*)"new", 7, 0, ODLBI_TEXT, -1, 0};
    // The rows build on each other in one list: -5 and 0 both insert at the front, 2 goes just
    // before the original first item, and 100 appends at 6 because 3 + 3 items exist by then.
    struct Row
    {
        int index, position;
    } rows[] = {{-5, 0}, {0, 0}, {2, 2}, {100, 6}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        int got = f.list.InsertItem(row.index, &item);
        EXPECT_EQ(got, row.position);
        CString text;
        f.list.GetText(got, text);
        EXPECT_STREQ((const char*)text, "new");
    }
    EXPECT_EQ(f.list.GetCount(), 7);
    // With seven items, 7 is the first index past the end.
    for (int index : {-1, 7, 1000}) {
        SCOPED_TRACE(index);
        // The old text shows that GetText empties the string for a bad index instead of leaving it
        // untouched.
        CString text = "old";
        f.list.GetText(index, text);
        EXPECT_STREQ((const char*)text, "");
        EXPECT_EQ(f.list.GetItemData(index), 0u);
        EXPECT_EQ(f.list.GetItemHeight(index), 12);
        EXPECT_FALSE(f.list.GetItem(index, &item));
        // Must select nothing for a bad index; GetCurSel after the loop checks that.
        f.list.SetSel(index, TRUE);
    }
    EXPECT_EQ(f.list.GetCurSel(), -1);
    EXPECT_EQ(f.list.GetItemData(3), 100u);  // three insertions went before the first item
}

namespace
{
class CDrawnList : public CODListBox
{
public:
    std::vector<DRAWITEMSTRUCT> drawn;
    int measured = 0;
    void MeasureItem(MEASUREITEMSTRUCT* mis) override
    {
        measured++;
        mis->itemHeight = 20;
    }
    // The structure is copied, so the test can compare its values after the paint is over.
    void DrawItem(DRAWITEMSTRUCT* dis) override { drawn.push_back(*dis); }
};
} // namespace

TEST(ListBoxWnd, OwnerDrawFixedHandsEveryVisibleItemToTheHook)
{
    TestParent owner(720, 560, 300, 200);
    CSBContainerWnd box;
    RECT r = {0, 0, 150, 50};
    ASSERT_TRUE(box.Create(r, CWnd::FromHandle(owner.hwnd()), 0, WS_CHILD | WS_VISIBLE));
    CDrawnList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED, r, &box, 4));
    box.m_child = &list;
    // The height is asked for once, during Create and before there are items; the 20 it gets then
    // applies to every item.
    EXPECT_EQ(list.measured, 1);
    for (int i = 0; i < 6; i++)
        list.AddString("x", i);
    list.SetCurSel(1);
    // Forgets whatever was drawn during the setup, so that only the WM_PRINTCLIENT pass is
    // counted.
    list.drawn.clear();
    ::SendMessage(list.m_hWnd, WM_PRINTCLIENT, (WPARAM)::GetDC(list.m_hWnd), PRF_CLIENT);
    // The background once, then items 0, 1 and 2 (the third reaches into the 50 pixels).
    ASSERT_EQ(list.drawn.size(), 4u);
    EXPECT_EQ(list.drawn[0].itemAction, (UINT)ODA_DRAWENTIRE);
    for (int i = 1; i < 4; i++) {
        SCOPED_TRACE(i);
        // Every item comes with ODA_SELECT, selected or not; the selection itself has to be read
        // from itemState.
        EXPECT_EQ(list.drawn[i].itemAction, (UINT)ODA_SELECT);
        // Entry 0 is the background, so entry i belongs to item i - 1.
        EXPECT_EQ(list.drawn[i].itemID, (UINT)(i - 1));
        EXPECT_EQ(list.drawn[i].itemData, (ULONG_PTR)(i - 1));
        // The tops are 0, 20 and 40; item 3 would start at 60, below the 50-pixel window.
        EXPECT_EQ(list.drawn[i].rcItem.top, (i - 1) * 20);
        EXPECT_EQ((list.drawn[i].itemState & ODS_SELECTED) != 0, i - 1 == 1);
    }
}
