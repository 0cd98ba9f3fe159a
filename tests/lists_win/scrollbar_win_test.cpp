// The owner-drawn scroll bar under Wine: its WM_VSCROLL / WM_HSCROLL reports for clicks,
// holds (the repeat timers driven by WM_TIMER), drags, the wheel and Home / End, hiding on an
// empty range, and the focus-loss notification.
#include <windows.h>

#include <gtest/gtest.h>

#include "ODScrollBarCtrl.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/MsgSeqAfx.h"
#include "ListsTestUtil.h"

using namespace tvkit;

namespace
{
// A vertical bar of 15 x 236 at (10, 10) in a parent: arrows 18, track 18..218, range 0..99
// with a page of 10 (a 19-pixel thumb).
struct BarFixture
{
    TestParent owner{720, 460, 300, 300};
    RecordedWnd<CODScrollBarCtrl> bar;
    MsgRecorder rec;

    explicit BarFixture(DWORD style = SBS_VERT)
    {
        RECT r = {10, 10, 25, 246};
        if (!(style & SBS_VERT))
            r = {10, 10, 246, 25};
        EXPECT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | style, r, CWnd::FromHandle(owner.hwnd()), 77));
        bar.SetRange(0, 99, TRUE);
        ::SetFocus(bar.m_hWnd);
        rec.Ignore(WM_PAINT);
        rec.Ignore(WM_NCPAINT);
        rec.Ignore(WM_ERASEBKGND);
        rec.Ignore(WM_SETCURSOR);
        rec.Ignore(WM_NCHITTEST);
        rec.Ignore(WM_CAPTURECHANGED);
        rec.Ignore(WM_CTLCOLORSCROLLBAR);
        IgnoreActivation(rec);
        rec.Ignore(WM_SETFOCUS);
        rec.Ignore(WM_KILLFOCUS);
        rec.Ignore(WM_COMMAND);  // the focus-loss notice, when other programs take the focus
        rec.Flush();
        rec.WatchControl(bar.m_hWnd);
        rec.WatchParent(owner.hwnd());
        rec.Flush();
        rec.Clear();
    }
    // The button goes down at (x, y) of the bar with the cursor there.
    void Press(int x, int y)
    {
        PlaceCursor(x, y);
        ::SendMessage(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    }
    void PlaceCursor(int x, int y)
    {
        POINT p = {x, y};
        ::ClientToScreen(bar.m_hWnd, &p);
        ::SetCursorPos(p.x, p.y);
    }
    void Release(int x, int y) { ::SendMessage(bar.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
};

WPARAM Report(UINT code, int pos) { return MAKEWPARAM(code, pos); }
} // namespace

TEST(ScrollBarWnd, ClicksOnArrowsAndTrackReportOnceAtOnce)
{
    struct Row
    {
        const char* what;
        int pos;   // position before the click
        int y;     // along the bar
        UINT code;
    } rows[] = {
        {"first arrow", 40, 5, SB_LINEUP},
        {"second arrow", 40, 230, SB_LINEDOWN},
        {"track before the thumb", 40, 30, SB_PAGEUP},
        {"track after the thumb", 40, 200, SB_PAGEDOWN},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        BarFixture f;
        f.bar.SetPos(row.pos, TRUE);
        f.Press(7, row.y);
        f.Release(7, row.y);
        f.rec.Flush();
        EXPECT_SEQUENCE(f.rec, {
            {WM_LBUTTONDOWN, sent | defwinproc},
            {WM_VSCROLL, sent | parent | defwinproc | wparam | lparam, Report(row.code, row.pos), 0},
            {WM_LBUTTONUP, sent},
        });
        EXPECT_EQ(f.bar.GetPos(), row.pos);  // the parent moves the bar, not the bar itself
    }
}

TEST(ScrollBarWnd, HoldingAnArrowRepeatsOnTheTimersAndStopsOffIt)
{
    BarFixture f;
    f.bar.SetPos(40, TRUE);
    f.Press(7, 230);
    EXPECT_TRUE(::KillTimer(f.bar.m_hWnd, SBTIMER_DELAY));  // the 430 ms delay was running
    ::SendMessage(f.bar.m_hWnd, WM_TIMER, SBTIMER_DELAY, 0);
    EXPECT_TRUE(::KillTimer(f.bar.m_hWnd, SBTIMER_REPEAT));  // the delay started the repeat
    ::SendMessage(f.bar.m_hWnd, WM_TIMER, SBTIMER_REPEAT, 0);
    ::SendMessage(f.bar.m_hWnd, WM_TIMER, SBTIMER_REPEAT, 0);
    f.PlaceCursor(7, 120);  // off the arrow: no more steps
    ::SendMessage(f.bar.m_hWnd, WM_TIMER, SBTIMER_REPEAT, 0);
    f.PlaceCursor(7, 231);  // back on it
    ::SendMessage(f.bar.m_hWnd, WM_TIMER, SBTIMER_REPEAT, 0);
    f.Release(7, 231);
    f.rec.Flush();
    const WPARAM down = Report(SB_LINEDOWN, 40);
    EXPECT_SEQUENCE(f.rec, {
        {WM_LBUTTONDOWN, sent | defwinproc},
        {WM_VSCROLL, sent | parent | defwinproc | wparam, down},
        {WM_VSCROLL, sent | parent | defwinproc | wparam, down},
        {WM_VSCROLL, sent | parent | defwinproc | wparam, down},
        {WM_VSCROLL, sent | parent | defwinproc | wparam, down},
        {WM_LBUTTONUP, sent},
    });
    EXPECT_FALSE(::KillTimer(f.bar.m_hWnd, SBTIMER_REPEAT));  // the release stopped it
}

TEST(ScrollBarWnd, PageRepeatStopsWhenTheThumbReachesTheCursor)
{
    BarFixture f;
    f.Press(7, 100);  // thumb at 18..37, the cursor below it
    ::KillTimer(f.bar.m_hWnd, SBTIMER_DELAY);
    f.bar.SetPos(45, TRUE);  // the parent moved it: thumb 108..127... now past the cursor
    ::SendMessage(f.bar.m_hWnd, WM_TIMER, SBTIMER_REPEAT, 0);
    f.bar.SetPos(44, TRUE);  // thumb 98..117 now covers the cursor
    ::SendMessage(f.bar.m_hWnd, WM_TIMER, SBTIMER_REPEAT, 0);
    f.Release(7, 100);
    f.rec.Flush();
    EXPECT_SEQUENCE(f.rec, {
        {WM_LBUTTONDOWN, sent | defwinproc},
        {WM_VSCROLL, sent | parent | defwinproc | wparam, Report(SB_PAGEDOWN, 0)},
        {WM_LBUTTONUP, sent},
    });
}

TEST(ScrollBarWnd, DraggingTheThumbReportsTrackPositionsOnly)
{
    BarFixture f;
    f.Press(7, 20);  // 2 pixels into the thumb
    struct Move
    {
        int y, track;
    } moves[] = {{80, 29}, {200, 89}, {-50, 0}, {110, 44}};  // 181 pixels of room for 0..90
    for (const Move& m : moves)
        ::SendMessage(f.bar.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(7, m.y));
    EXPECT_EQ(f.bar.GetTrackPos(), 44);
    f.Release(7, 110);
    f.rec.Flush();
    EXPECT_SEQUENCE(f.rec, {
        {WM_LBUTTONDOWN, sent | defwinproc},
        {WM_MOUSEMOVE, sent | wparam, MK_LBUTTON},
        {WM_VSCROLL, sent | parent | defwinproc | wparam | lparam, Report(SB_THUMBTRACK, 29), 0},
        {WM_MOUSEMOVE, sent | wparam, MK_LBUTTON},
        {WM_VSCROLL, sent | parent | defwinproc | wparam, Report(SB_THUMBTRACK, 89)},
        {WM_MOUSEMOVE, sent | wparam, MK_LBUTTON},
        {WM_VSCROLL, sent | parent | defwinproc | wparam, Report(SB_THUMBTRACK, 0)},
        {WM_MOUSEMOVE, sent | wparam, MK_LBUTTON},
        {WM_VSCROLL, sent | parent | defwinproc | wparam, Report(SB_THUMBTRACK, 44)},
        {WM_LBUTTONUP, sent},
    });
    EXPECT_EQ(f.bar.GetPos(), 0);
}

TEST(ScrollBarWnd, WheelKeysAndFocus)
{
    BarFixture f(0);  // horizontal
    f.bar.SetPos(40, TRUE);
    ::SendMessage(f.bar.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    ::SendMessage(f.bar.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-WHEEL_DELTA), 0);
    ::SendMessage(f.bar.m_hWnd, WM_KEYDOWN, VK_DOWN, 0);   // changes nothing
    ::SendMessage(f.bar.m_hWnd, WM_KEYDOWN, VK_NEXT, 0);   // changes nothing
    ::SendMessage(f.bar.m_hWnd, WM_KEYDOWN, VK_HOME, 0);
    ::SendMessage(f.bar.m_hWnd, WM_KEYDOWN, VK_HOME, 0);   // already there: nothing
    ::SendMessage(f.bar.m_hWnd, WM_KEYDOWN, VK_END, 0);
    f.rec.Flush();
    EXPECT_SEQUENCE(f.rec, {
        {WM_MOUSEWHEEL, sent | defwinproc},
        {WM_HSCROLL, sent | parent | defwinproc | wparam | lparam, Report(SB_PAGEUP, 40), 0},
        {WM_MOUSEWHEEL, sent | parent | defwinproc | optional},
        {WM_MOUSEWHEEL, sent | defwinproc},
        {WM_HSCROLL, sent | parent | defwinproc | wparam, Report(SB_PAGEDOWN, 40)},
        {WM_MOUSEWHEEL, sent | parent | defwinproc | optional},
        {WM_KEYDOWN, sent | defwinproc},
        {WM_KEYDOWN, sent | defwinproc},
        {WM_KEYDOWN, sent | defwinproc},
        {WM_HSCROLL, sent | parent | defwinproc | wparam, Report(SB_TOP, 0)},
        {WM_KEYDOWN, sent | defwinproc},
        {WM_KEYDOWN, sent | defwinproc},
        {WM_HSCROLL, sent | parent | defwinproc | wparam, Report(SB_BOTTOM, 90)},
    });
    f.rec.Record(WM_KILLFOCUS);
    f.rec.Record(WM_COMMAND);
    ::SetFocus(f.owner.hwnd());
    f.rec.Flush();
    EXPECT_SEQUENCE(f.rec, {
        {WM_KILLFOCUS, sent | defwinproc},
        {WM_COMMAND, sent | parent | wparam | lparam | defwinproc, MAKEWPARAM(77, SBN_KILLFOCUS), (LPARAM)f.bar.m_hWnd},
    });
}

TEST(ScrollBarWnd, EmptyRangeHidesAndDisablesTheBar)
{
    BarFixture f;
    f.bar.SetRange(5, 5, TRUE);
    EXPECT_FALSE(::IsWindowVisible(f.bar.m_hWnd));
    EXPECT_FALSE(::IsWindowEnabled(f.bar.m_hWnd));
    EXPECT_FALSE(f.bar.IsShown());
    SCROLLINFO info = {sizeof info, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(f.bar.GetScrollInfo(&info, SIF_RANGE | SIF_PAGE));
    EXPECT_EQ(info.nMax, 5);
    EXPECT_EQ(info.nPage, 0u);
    f.bar.SetRange(0, 50, FALSE);  // valid again, but not shown without redraw
    EXPECT_FALSE(::IsWindowVisible(f.bar.m_hWnd));
    f.bar.SetRange(0, 50, TRUE);
    EXPECT_TRUE(::IsWindowVisible(f.bar.m_hWnd));
    EXPECT_TRUE(::IsWindowEnabled(f.bar.m_hWnd));
    info.fMask = SIF_PAGE;
    info.nPage = 20;
    f.bar.SetScrollInfo(&info, TRUE);
    ASSERT_TRUE(f.bar.GetScrollInfo(&info, SIF_RANGE));
    EXPECT_EQ(info.nMax, 50);  // the maximum that was set, not the highest position (31)
    // A press on a disabled bar does nothing.
    f.bar.EnableBar(FALSE);
    f.rec.Clear();
    f.Press(7, 230);
    f.rec.Flush();
    EXPECT_SEQUENCE(f.rec, {{WM_LBUTTONDOWN, sent}});
}
