// The themed header under Wine: its creation and layout, the extended records following the
// system's item indexes, a click, the column drag with its notifications, pictures and
// reordering (one of each per drag), the drop arrows, and its painting.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ODHeaderCtrl.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/Pixels.h"
#include "ListsTestUtil.h"

using namespace tvkit;

namespace
{
// Window class names by which the tests find the drag picture and the drop arrows. The header
// hands out neither window, so looking up the class is how a test tells whether one exists.
const char kDragClass[] = "MFCODFHDragWnd";
const char kDropClass[] = "MFCODFHDropWnd";

// Carries the wanted class name into the enumeration and the match out of it. The caller sets
// found to NULL beforehand, so it stays NULL when nothing matches.
struct FindClass
{
    const char* name;
    HWND found;
};

BOOL CALLBACK FindClassProc(HWND h, LPARAM l)
{
    FindClass* f = (FindClass*)l;
    char name[64];
    // GetClassNameA gives 0 on failure, and such a window is passed over. Returning FALSE after a
    // match stops the enumeration, so the first matching window is the one kept.
    if (::GetClassNameA(h, name, sizeof name) && strcmp(name, f->name) == 0) {
        f->found = h;
        return FALSE;
    }
    return TRUE;
}

// A window of this thread with that class, NULL when none.
HWND ThreadWindow(const char* className)
{
    FindClass find = {className, NULL};
    ::EnumThreadWindows(::GetCurrentThreadId(), FindClassProc, (LPARAM)&find);
    // The result of EnumThreadWindows cannot be used here, because it is FALSE as soon as the
    // callback stops early on a match. The enumeration covers non-child windows, so this finds
    // popups but not the header itself.
    return find.found;
}

// Returns the index the control gave the new item, or -1 when it refused. An index beyond the end
// appends, which is why callers pass 99. The tag lands in the item's lParam, where a test can
// later recognise the column.
int InsertColumn(HWND header, int index, const char* text, int width, LPARAM tag = 0, int format = HDF_STRING)
{
    HDITEMA item = {};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_LPARAM;
    item.pszText = (char*)text;
    item.cxy = width;
    item.fmt = format;
    item.lParam = tag;
    return (int)::SendMessageA(header, HDM_INSERTITEMA, (WPARAM)index, (LPARAM)&item);
}

// Reads the display order from left to right as item indexes. {1, 2, 0} for the fixture's columns
// means Two, Three, One. Dragging does not renumber the items, so only this array shows a move.
std::vector<int> Order(HWND header)
{
    int count = (int)::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0);
    std::vector<int> order(count);
    if (count > 0)
        ::SendMessageA(header, HDM_GETORDERARRAY, count, (LPARAM)order.data());
    return order;
}

// What the parent was told, with the fields the drag notifications carry.
struct ToldEntry
{
    // The code is kept as a signed int so that it compares equal to the HDN_ constants passed
    // through Count(). Item and button stay -1 for notifications other than the two drag ones.
    int code, item, button;
    std::string text;
};

// A header of three columns of 100 ("One", "Two", "Three") and 24 pixels in a parent.
struct HeaderFixture
{
    // Declared before the header, so the parent window exists when the header is created and is
    // destroyed after it.
    TestParent owner{120, 520, 420, 80};
    CODHeaderCtrl header;
    MsgRecorder rec;
    std::vector<ToldEntry> told;
    // Results the parent gives to HDN_BEGINDRAG and HDN_ENDDRAG. The lambda reads them when the
    // notification arrives, so a test may set them after construction. With 0 for both, the header
    // shows its own picture and does the reordering.
    LRESULT beginAnswer = 0, endAnswer = 0;

    HeaderFixture()
    {
        RECT r = {0, 0, 400, 24};
        EXPECT_TRUE(header.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_DRAGDROP | HDS_FULLDRAG, r,
                                  CWnd::FromHandle(owner.hwnd()), 0));
        // The columns cover client x 0-99, 100-199 and 200-299, and 300-399 stays empty. The x
        // positions in the tests below rely on these numbers.
        InsertColumn(header.m_hWnd, 99, "One", 100);
        InsertColumn(header.m_hWnd, 99, "Two", 100);
        InsertColumn(header.m_hWnd, 99, "Three", 100);
        owner.answer = [this](UINT m, WPARAM, LPARAM l, LRESULT* result) {
            if (m != WM_NOTIFY)
                return false;
            // Notifications such as NM_RELEASEDCAPTURE carry only an NMHDR, so just hdr may be
            // read until the code is known to be one of the drag ones.
            NMHEADERA* nm = (NMHEADERA*)l;
            ToldEntry t = {(int)nm->hdr.code, -1, -1, ""};
            if (nm->hdr.code == HDN_BEGINDRAG || nm->hdr.code == HDN_ENDDRAG) {
                t.item = nm->iItem;
                t.button = nm->iButton;
                // The text is copied into a std::string because the item belongs to the sender and
                // need not outlive the notification. Either pointer may be NULL, and the text is
                // then left empty.
                if (nm->pitem != NULL && nm->pitem->pszText != NULL)
                    t.text = nm->pitem->pszText;
            }
            told.push_back(t);
            *result = nm->hdr.code == HDN_BEGINDRAG ? beginAnswer : nm->hdr.code == HDN_ENDDRAG ? endAnswer : 0;
            return true;
        };
        IgnoreActivation(rec);
        // Queries, painting, cursor and capture messages depend on how the header does its work
        // and on the window system. Leaving them out keeps the expected sequences to input,
        // notifications and real changes such as HDM_SETORDERARRAY.
        for (UINT m : {(UINT)HDM_HITTEST, (UINT)HDM_GETITEMA, (UINT)HDM_GETITEMRECT, (UINT)HDM_GETITEMCOUNT,
                       (UINT)HDM_ORDERTOINDEX, (UINT)HDM_GETORDERARRAY, (UINT)WM_PAINT, (UINT)WM_ERASEBKGND,
                       (UINT)WM_NCPAINT, (UINT)WM_SETCURSOR, (UINT)WM_NCHITTEST, (UINT)WM_CAPTURECHANGED,
                       (UINT)WM_CANCELMODE})
            rec.Ignore(m);
        rec.Flush();
        rec.WatchControl(header.m_hWnd);
        rec.WatchParent(owner.hwnd());
        rec.Flush();
        // Both records are emptied last, so that messages from creating the window and inserting
        // the columns do not count towards a test.
        rec.Clear();
        told.clear();
    }
    // The mouse helpers take client coordinates and send rather than post, so the header has
    // finished with each step when they return. The real cursor is not moved. Up passes no
    // MK_LBUTTON, since the button is no longer held at that moment.
    void Down(int x, int y) { ::SendMessageA(header.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
    void Move(int x, int y) { ::SendMessageA(header.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
    void Up(int x, int y) { ::SendMessageA(header.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
    int Count(int code) const
    {
        int n = 0;
        for (const auto& t : told)
            n += t.code == code;
        return n;
    }
};

// Turns a COLORREF (0x00BBGGRR) into the 0xRRGGBB form that Picture::At gives, by swapping the
// outer bytes: 0x598096 becomes 0x968059.
DWORD Rgb(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
} // namespace

TEST(ODHeaderCtrl, CreatesWithItsPropertiesAndKeepsTheDragToItself)
{
    HeaderFixture f;
    HWND h = f.header.m_hWnd;
    EXPECT_EQ((INT_PTR)::GetPropA(h, "ODCtrl"), 4096);
    EXPECT_EQ((INT_PTR)::GetPropA(h, "ODHeaderCtrl"), 4108);
    // The system header never sees HDS_DRAGDROP, also when the style is changed later.
    EXPECT_TRUE(f.header.HasDragDrop());
    // If this bit reached the system control, it would start a drag of its own beside the
    // header's, as TheSystemHeaderWouldDragOnTheSameInput shows. HasDragDrop() must therefore
    // answer from somewhere other than the window style.
    EXPECT_EQ(f.header.GetStyle() & HDS_DRAGDROP, 0u);
    f.header.ModifyStyle(0, HDS_DRAGDROP);
    EXPECT_EQ(f.header.GetStyle() & HDS_DRAGDROP, 0u);
    EXPECT_TRUE(f.header.HasDragDrop());

    // The layout: the header takes its height from the top of the area and moves the rest down.
    RECT area = {0, 0, 400, 300};
    WINDOWPOS pos = {};
    HDLAYOUT layout = {&area, &pos};
    ASSERT_TRUE(f.header.Layout(&layout));
    EXPECT_GT(pos.cy, 8);
    EXPECT_EQ(pos.cx, 400);
    // The remaining area starts exactly where the header ends, and its bottom edge is not touched.
    EXPECT_EQ(area.top, pos.cy);
    EXPECT_EQ(area.bottom, 300);
    // A larger font makes a taller header.
    LOGFONTA lf = {};
    // A negative height asks for characters of 30 pixels rather than cells of 30. The font stays
    // the test's property, so the header is set back to the system font before the font is
    // deleted.
    lf.lfHeight = -30;
    strcpy(lf.lfFaceName, "Tahoma");
    HFONT big = ::CreateFontIndirectA(&lf);
    ::SendMessageA(h, WM_SETFONT, (WPARAM)big, FALSE);
    EXPECT_EQ(f.header.GetLogFont().lfHeight, -30);
    // A fresh rectangle is needed, since the first Layout() call already moved the top of the
    // other one.
    RECT area2 = {0, 0, 400, 300};
    WINDOWPOS pos2 = {};
    HDLAYOUT layout2 = {&area2, &pos2};
    f.header.Layout(&layout2);
    EXPECT_GT(pos2.cy, pos.cy);
    ::SendMessageA(h, WM_SETFONT, 0, FALSE);
    ::DeleteObject(big);
}

TEST(ODHeaderCtrl, ExtendedRecordsFollowTheSystemsIndexes)
{
    HeaderFixture f;
    HWND h = f.header.m_hWnd;
    // Tag the records like the items (lParam 1, 2, 3) so each can be told where it went.
    for (int i = 0; i < 3; i++) {
        // The fixture inserted its columns with lParam 0 and blank records, so both sides get the
        // same number here. From then on a record that shifts differently from its item shows up
        // as a mismatch.
        ODHeaderItemEx ex = {};
        ex.column = i + 1;
        ASSERT_TRUE(f.header.SetItemEx(i, ex));
        HDITEMA item = {};
        item.mask = HDI_LPARAM;
        item.lParam = i + 1;
        f.header.SetItem(i, &item);
    }
    // Walks all current items and compares each record with the lParam at the same index, then
    // checks that the indexes just outside the range, -1 and count, are refused.
    auto expectLinedUp = [&](const char* after) {
        SCOPED_TRACE(after);
        int count = f.header.GetItemCount();
        ODHeaderItemEx ex;
        for (int i = 0; i < count; i++) {
            HDITEMA item = {};
            item.mask = HDI_LPARAM;
            ASSERT_TRUE(f.header.GetItem(i, &item));
            ASSERT_TRUE(f.header.GetItemEx(i, &ex)) << i;
            EXPECT_EQ(ex.column, (int)item.lParam) << "column " << i;
        }
        EXPECT_FALSE(f.header.GetItemEx(count, &ex));
        EXPECT_FALSE(f.header.GetItemEx(-1, &ex));
    };
    expectLinedUp("three appended");
    struct Case
    {
        int index;  // asked
        // The tags start at 10 to differ from 1-3 and from the 0 of a blank record. The first
        // three inserts bring the count to 6. Whether -5 is accepted is left to the system; if it
        // is refused, index 6 is exactly the end.
        int tag;
    } inserts[] = {{0, 10}, {2, 11}, {99, 12}, {-5, 13}, {6, 14}, {0x7FFFFFFF, 15}};
    for (const Case& c : inserts) {
        SCOPED_TRACE(c.index);
        int before = f.header.GetItemCount();
        // The record is looked up at the index the system returned, not the one asked for: asking
        // for 99 with five columns gives 5. A refused insert must leave the count and the records
        // as they were.
        int got = InsertColumn(h, c.index, "x", 40, c.tag);
        if (got >= 0) {
            EXPECT_EQ(f.header.GetItemCount(), before + 1);
            ODHeaderItemEx ex = {};
            ASSERT_TRUE(f.header.GetItemEx(got, &ex));
            EXPECT_EQ(ex.column, 0);  // a new column's record is blank
            ex.column = c.tag;
            f.header.SetItemEx(got, ex);
        } else {
            EXPECT_EQ(f.header.GetItemCount(), before);
        }
        expectLinedUp("insert");
    }
    int count = f.header.GetItemCount();
    EXPECT_TRUE(f.header.DeleteItem(1));
    // A failed delete must not drop a record either, or the records after it would be one place
    // off.
    EXPECT_FALSE(f.header.DeleteItem(50));
    EXPECT_EQ(f.header.GetItemCount(), count - 1);
    expectLinedUp("deletes");

    // A fixed column reports its width as both limits.
    ODHeaderItemEx fixed = {};
    fixed.flags = ODHIF_FIXEDWIDTH;
    // The limits of 5 and 500 differ from the real width on purpose, so the test can tell that
    // GetItemEx() answers with the item's width and not with what was stored.
    fixed.minWidth = 5;
    fixed.maxWidth = 500;
    ASSERT_TRUE(f.header.SetItemEx(0, fixed));
    HDITEMA item = {};
    item.mask = HDI_WIDTH;
    f.header.GetItem(0, &item);
    ODHeaderItemEx got;
    ASSERT_TRUE(f.header.GetItemEx(0, &got));
    EXPECT_EQ(got.minWidth, item.cxy);
    EXPECT_EQ(got.maxWidth, item.cxy);
    // The count was taken before the delete, so this index lies past the end and is refused.
    EXPECT_FALSE(f.header.SetItemEx(count, fixed));
}

TEST(ODHeaderCtrl, AClickReachesTheParentOnce)
{
    HeaderFixture f;
    f.Down(150, 10);
    f.Up(150, 10);
    f.rec.Flush();
    // The system may or may not report the released capture, so that entry is optional. The click
    // itself has to arrive exactly once, after the button is up.
    static const Msg expected[] = {
        {WM_LBUTTONDOWN, sent},
        {WM_LBUTTONUP, sent},
        {WM_NOTIFY, sent | parent | code, 0, 0, (UINT)HDN_ITEMCLICKA},
        {WM_NOTIFY, sent | parent | code | optional, 0, 0, (UINT)NM_RELEASEDCAPTURE},
    };
    EXPECT_SEQUENCE(f.rec, expected);
    EXPECT_EQ(f.Count(HDN_BEGINDRAG), 0);
}

TEST(ODHeaderCtrl, TheSystemHeaderWouldDragOnTheSameInput)
{
    // Without the header's own handling the system runs a drag of its own on these messages:
    // what the drag test below counts would show a second one.
    TestParent owner(120, 420, 420, 80);
    int begins = 0;
    owner.answer = [&](UINT m, WPARAM, LPARAM l, LRESULT*) {
        if (m == WM_NOTIFY && ((NMHDR*)l)->code == (UINT)HDN_BEGINDRAG)
            begins++;
        // The notification is only counted and not answered, so the system header goes on with its
        // drag.
        return false;
    };
    // A plain system header that keeps HDS_DRAGDROP in its style. It gets the same positions as
    // the first case of the drag test: 50, 60, 260.
    HWND plain = ::CreateWindowExA(0, WC_HEADERA, "", WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_DRAGDROP, 0, 0, 400,
                                   24, owner.hwnd(), (HMENU)5, NULL, NULL);
    for (const char* t : {"One", "Two", "Three"})
        InsertColumn(plain, 99, t, 100);
    ::SendMessageA(plain, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 10));
    ::SendMessageA(plain, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 10));
    ::SendMessageA(plain, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(260, 10));
    ::SendMessageA(plain, WM_LBUTTONUP, 0, MAKELPARAM(260, 10));
    EXPECT_EQ(begins, 1);
    ::DestroyWindow(plain);
}

// Each case presses at fromX, moves past the drag distance, moves to the target and releases. The
// drop goes before or behind the column under the cursor: from 50 to 160, column 0 goes behind
// column 1, giving {1, 0, 2}. A drop that would leave the order alone shows no arrows, and a point
// over no column gives drag state -1.
TEST(ODHeaderCtrl, ADragNotifiesOnceAndReordersOnce)
{
    struct Case
    {
        const char* name;
        int fromX;
        int toX, toY;
        LRESULT beginAnswer, endAnswer;
        std::vector<int> order;  // afterwards
        bool arrows;             // the drop arrows show at the end of the move
        int dragState;
    } cases[] = {
        {"after the last column", 50, 260, 10, 0, 0, {1, 2, 0}, true, 0},
        {"before the first column", 250, 20, 10, 0, 0, {2, 0, 1}, true, 0},
        {"after the next column", 50, 160, 10, 0, 0, {1, 0, 2}, true, 0},
        {"on its own place", 150, 180, 10, 0, 0, {0, 1, 2}, false, 0},
        {"just before itself", 150, 120, 10, 0, 0, {0, 1, 2}, false, 0},
        {"outside every column", 150, 150, 60, 0, 0, {0, 1, 2}, false, -1},
        {"right of the last column", 150, 380, 10, 0, 0, {0, 1, 2}, false, -1},
        {"the parent keeps the order", 50, 260, 10, 0, 1, {0, 1, 2}, true, 0},
        {"the parent drags by itself", 50, 260, 10, 1, 0, {1, 2, 0}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeaderFixture f;
        f.beginAnswer = c.beginAnswer;
        f.endAnswer = c.endAnswer;
        int column = c.fromX / 100;
        f.Down(c.fromX, 10);
        f.Move(c.fromX + 2, 10);  // within the drag distance: no drag yet
        EXPECT_FALSE(f.header.IsDragging());
        f.Move(c.fromX + 10, 10);
        EXPECT_TRUE(f.header.IsDragging());
        f.Move(c.toX, c.toY);
        // The picture follows the cursor unless the parent drags; the arrows mark a real move.
        HWND picture = ThreadWindow(kDragClass);
        EXPECT_EQ(picture != NULL, c.beginAnswer == 0);
        if (picture != NULL) {
            RECT r;
            ::GetWindowRect(picture, &r);
            POINT cursor = {c.toX, c.toY};
            ::ClientToScreen(f.header.m_hWnd, &cursor);
            // The picture is as wide as the dragged column and centred on the cursor: with 100
            // pixels it runs from cursor.x - 50 to cursor.x + 50.
            EXPECT_EQ((r.left + r.right) / 2, cursor.x);
            EXPECT_EQ(r.right - r.left, 100);
        }
        HWND arrows = ThreadWindow(kDropClass);
        // A hidden arrow window counts the same as none, so the header may keep it between drop
        // places.
        EXPECT_EQ(arrows != NULL && ::IsWindowVisible(arrows), c.arrows);
        EXPECT_EQ(f.header.GetDragState(), c.dragState);
        f.Up(c.toX, c.toY);
        f.rec.Flush();

        // Both notifications carry wParam 0, the control id given to Create(). HDN_BEGINDRAG
        // follows the second move, the first one beyond the drag distance.
        std::vector<Msg> expected = {
            {WM_LBUTTONDOWN, sent},
            {WM_MOUSEMOVE, sent},
            {WM_MOUSEMOVE, sent},
            {WM_NOTIFY, sent | parent | code | wparam, 0, 0, (UINT)HDN_BEGINDRAG},
            {WM_MOUSEMOVE, sent},
            {WM_LBUTTONUP, sent},
            {WM_NOTIFY, sent | parent | code | wparam, 0, 0, (UINT)HDN_ENDDRAG},
        };
        bool reorders = c.order != std::vector<int>{0, 1, 2};
        // The order is written back only when it changes, with the column count 3 as wParam. A
        // drop on its own place, or a parent that answers HDN_ENDDRAG with 1, must cause no
        // HDM_SETORDERARRAY.
        if (reorders)
            expected.push_back({(UINT)HDM_SETORDERARRAY, sent | wparam, 3});
        EXPECT_SEQUENCE(f.rec, expected);
        EXPECT_EQ(Order(f.header.m_hWnd), c.order);
        EXPECT_EQ(f.Count(HDN_BEGINDRAG), 1);
        EXPECT_EQ(f.Count(HDN_ENDDRAG), 1);
        EXPECT_EQ(f.Count(HDN_ITEMCLICKA), 0);
        // Exactly two notifications in all, so the release that ends a drag is not reported as a
        // click too. It is an ASSERT because the lines below index both entries.
        ASSERT_EQ(f.told.size(), 2u);
        EXPECT_EQ(f.told[0].item, column);
        EXPECT_EQ(f.told[0].button, 1);
        EXPECT_EQ(f.told[1].item, column);
        EXPECT_EQ(f.told[1].button, 0);
        EXPECT_EQ(f.told[0].text, column == 0 ? "One" : column == 1 ? "Two" : "Three");
        // Both popups are gone, and so is the capture.
        EXPECT_EQ(ThreadWindow(kDragClass), (HWND)NULL);
        EXPECT_EQ(ThreadWindow(kDropClass), (HWND)NULL);
        EXPECT_NE(::GetCapture(), f.header.m_hWnd);
        EXPECT_FALSE(f.header.IsDragging());
    }
}

TEST(ODHeaderCtrl, CancelModeAndLostPicturesEndTheDragCleanly)
{
    {
        SCOPED_TRACE("cancel mode");
        HeaderFixture f;
        f.Down(50, 10);
        f.Move(60, 10);
        f.Move(260, 10);
        // Without a picture at this point, the checks below that it is gone would prove nothing.
        ASSERT_NE(ThreadWindow(kDragClass), (HWND)NULL);
        ::SendMessageA(f.header.m_hWnd, WM_CANCELMODE, 0, 0);
        EXPECT_FALSE(f.header.IsDragging());
        EXPECT_EQ(ThreadWindow(kDragClass), (HWND)NULL);
        EXPECT_EQ(ThreadWindow(kDropClass), (HWND)NULL);
        EXPECT_NE(::GetCapture(), f.header.m_hWnd);
        // A cancelled drag ends without HDN_ENDDRAG and without reordering, although the cursor
        // was over a valid drop place.
        EXPECT_EQ(f.Count(HDN_ENDDRAG), 0);
        EXPECT_EQ(Order(f.header.m_hWnd), (std::vector<int>{0, 1, 2}));
    }
    {
        // Popups destroyed behind the header's back are forgotten, not touched again.
        SCOPED_TRACE("popups destroyed elsewhere");
        HeaderFixture f;
        f.Down(50, 10);
        f.Move(60, 10);
        f.Move(260, 10);
        ::DestroyWindow(ThreadWindow(kDragClass));
        ::DestroyWindow(ThreadWindow(kDropClass));
        f.Move(160, 10);  // a new drop place: new arrows
        EXPECT_NE(ThreadWindow(kDropClass), (HWND)NULL);
        f.Up(160, 10);
        EXPECT_EQ(f.Count(HDN_ENDDRAG), 1);
        // The last place counts: at 260 column 0 would have gone to the end, but the release at
        // 160 puts it behind column 1.
        EXPECT_EQ(Order(f.header.m_hWnd), (std::vector<int>{1, 0, 2}));
        EXPECT_EQ(ThreadWindow(kDropClass), (HWND)NULL);
    }
    {
        // A header destroyed in the middle of a drag takes its popups with it.
        SCOPED_TRACE("header destroyed");
        HeaderFixture f;
        f.Down(50, 10);
        f.Move(60, 10);
        f.Move(260, 10);
        f.header.DestroyWindow();
        EXPECT_EQ(ThreadWindow(kDragClass), (HWND)NULL);
        EXPECT_EQ(ThreadWindow(kDropClass), (HWND)NULL);
    }
}

TEST(ODHeaderCtrl, HotDividerPlacesTheDropArrows)
{
    HeaderFixture f;
    HWND h = f.header.m_hWnd;
    RECT client;
    ::GetClientRect(h, &client);
    // A position is answered with itself even when it is out of range, while a point is answered
    // with the divider found there, or -1 right of the last column. The arrows centre one pixel
    // left of the column that starts at the divider: 100 - 1 = 99. Behind the last column there is
    // none, so its right end, 300, is used. The cases share one header, so a -100 case after a
    // valid one also checks that the old arrows are removed.
    struct Case
    {
        BOOL byPoint;
        int value;      // position, or client x of a point at y 10
        int answer;
        int edge;       // client x the arrows centre on, -100: no arrows
    } cases[] = {
        {FALSE, 0, 0, -1},    {FALSE, 1, 1, 99},  {FALSE, 3, 3, 300}, {FALSE, 4, 4, 300},
        {FALSE, 5, 5, -100},  {FALSE, -1, -1, -100}, {TRUE, 160, 2, 199}, {TRUE, 20, 0, -1},
        {TRUE, 390, -1, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.byPoint << " " << c.value);
        LPARAM value = c.value;
        if (c.byPoint) {
            POINT p = {c.value, 10};
            ::ClientToScreen(h, &p);
            // The point is passed in screen coordinates, packed as two 16-bit halves.
            value = MAKELPARAM(p.x, p.y);
        }
        EXPECT_EQ((int)::SendMessageA(h, HDM_SETHOTDIVIDER, c.byPoint, value), c.answer);
        HWND arrows = ThreadWindow(kDropClass);
        if (c.edge == -100) {
            EXPECT_EQ(arrows, (HWND)NULL);
            continue;
        }
        ASSERT_NE(arrows, (HWND)NULL);
        RECT r;
        ::GetWindowRect(arrows, &r);
        POINT at = {c.edge, client.bottom / 2};
        ::ClientToScreen(h, &at);
        // The window reaches 10 pixels above and below the header. With a client height of 24 it
        // is 44 high, and its top is at 12 - 22 = -10 from the header's top.
        const int height = client.bottom + 20;
        EXPECT_EQ(r.left, at.x - 6);
        EXPECT_EQ(r.right - r.left, 12);
        EXPECT_EQ(r.bottom - r.top, height);
        EXPECT_EQ(r.top, at.y - height / 2);
        // Shaped as two arrows: the middle of the window is not part of it.
        POINT middle = {r.left + 6, r.top + height / 2};
        // WindowFromPoint respects a window's region, so a hole in the shape gives whatever window
        // lies behind it.
        EXPECT_NE(::WindowFromPoint(middle), arrows);
    }
}

TEST(ODHeaderCtrl, PaintsFlatColumnsWithDividersAndTheSortArrow)
{
    HeaderFixture f;
    HWND h = f.header.m_hWnd;
    // Column 0 without text (the arrow then starts at the column's left + 6), column 1 too
    // narrow for the arrow.
    HDITEMA item = {};
    // Setting the format without HDF_STRING is what leaves the column without text.
    item.mask = HDI_FORMAT | HDI_WIDTH;
    item.fmt = HDF_LEFT;
    item.cxy = 100;
    f.header.SetItem(0, &item);
    item.cxy = 19;  // 19 - 2 x 6 = 7 < 8
    f.header.SetItem(1, &item);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    // These defaults are global and shared with the other tests, so a copy is kept and put back at
    // the end.
    const ODHeaderCtrlDefaults d = g_odHeaderCtrlDefaults;

    struct Case
    {
        const char* name;
        int sortColumn;
        BOOL ascending;
        COLORREF dark, light;
    } cases[] = {
        {"ascending on column 0", 0, TRUE, d.ColorDividerDark, d.ColorDividerLight},
        {"descending on column 0", 0, FALSE, d.ColorDividerDark, d.ColorDividerLight},
        {"narrow column 1, no dividers", 1, TRUE, 0xFFFFFFFF, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_odHeaderCtrlDefaults.ColorDividerDark = c.dark;
        g_odHeaderCtrlDefaults.ColorDividerLight = c.light;
        // The colours are picked up by ApplyTheme(), so it has to run after the globals change and
        // before the header is painted.
        f.header.ApplyTheme();
        f.header.SetSortColumn(c.sortColumn, c.ascending);
        Picture pic = PrintClient(h);
        SavePicture(pic, "header_paint.bmp");
        ASSERT_EQ(pic.width, 400);
        // Top row of the 8-pixel-high arrow, centred in the header: for a height of 24 it is (24 -
        // 9) >> 1 = 7, so the arrow covers rows 7 to 14. In column 0 it covers x 6 to 13, with the
        // apex on the middle pair, 9 and 10.
        const int y = ((pic.height - 8 - 1) >> 1);
        const DWORD one = Rgb(0x598096), two = Rgb(0x00020A);
        EXPECT_EQ(pic.At(50, 3), Rgb(face));
        if (c.sortColumn == 0 && c.ascending) {
            EXPECT_EQ(pic.At(10, y), one);      // apex, right half
            EXPECT_EQ(pic.At(9, y), two);       // apex, left half
            EXPECT_EQ(pic.At(8, y + 7), one);   // bottom edge
        } else if (c.sortColumn == 0) {
            EXPECT_EQ(pic.At(10, y + 7), one);  // apex at the bottom
            EXPECT_EQ(pic.At(9, y + 7), two);
            EXPECT_EQ(pic.At(10, y), two);      // top edge
        } else {
            // Column 1 now covers x 100 to 118. Its two edge pixels are skipped, and every pixel
            // between them must be the plain face colour, which shows that no part of the arrow
            // was drawn.
            for (int x = 100; x < 119; x++)
                for (int yy = 0; yy < pic.height; yy++)
                    if (x != 118 && x != 119 && x != 100) {
                        ASSERT_EQ(pic.At(x, yy), Rgb(face)) << x << "," << yy;
                    }
        }
        // A divider is two pixels wide across the border of two columns: the dark one is the last
        // pixel of column 0, the light one the first of column 1. The value 0xFFFFFFFF means no
        // line, so the face colour shows there.
        const DWORD darkAt = pic.At(99, 10), lightAt = pic.At(100, 10);
        EXPECT_EQ(darkAt, c.dark == 0xFFFFFFFF ? Rgb(face) : Rgb(c.dark));
        EXPECT_EQ(lightAt, c.light == 0xFFFFFFFF ? Rgb(face) : Rgb(c.light));
        EXPECT_EQ(pic.At(99, 1), Rgb(face));  // dividers stop 2 pixels short of the edges
    }
    // The header is themed again after the globals are restored, so it does not keep the colours
    // of the last case.
    g_odHeaderCtrlDefaults = d;
    f.header.ApplyTheme();
}
