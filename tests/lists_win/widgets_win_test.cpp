// The tab control, progress bar, spin control and wait dialog under Wine: the tab control's
// selection notifications and paint order, the progress bar's clamped positions with its
// hooks and repaints, the spin's clamped clicks and button halves, and the wait dialog's sweep.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <limits.h>

#include <string>
#include <vector>

#include "ODProgress.h"
#include "ODSpinCtrl.h"
#include "ODTabCtrl.h"
#include "ODWaitDlg.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/Pixels.h"
#include "ListsTestUtil.h"

using namespace tvkit;

namespace
{
// Swaps red and blue, since a COLORREF is 0xBBGGRR and the pictures hold 0xRRGGBB. For example
// RGB(0x12, 0x34, 0x56) is 0x563412 and comes out as 0x123456.
DWORD Rgb(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// Logs the drawing operations in the order they run: "page", "tab 2", "border 2", "tab 0*" (selected).
class LoggingTabCtrl : public CODTabCtrl
{
public:
    std::vector<std::string> log;
    void DrawTab(LPDRAWITEMSTRUCT dis) override
    {
        // Each override writes its note before it calls the base class, so the log keeps the order
        // in which the operations start, even if one were to call another.
        Note("tab", dis);
        CODTabCtrl::DrawTab(dis);
    }
    void DrawPage(LPDRAWITEMSTRUCT dis) override
    {
        log.push_back("page");
        CODTabCtrl::DrawPage(dis);
    }
    void DrawTabBorder(LPDRAWITEMSTRUCT dis) override
    {
        Note("border", dis);
        CODTabCtrl::DrawTabBorder(dis);
    }

private:
    void Note(const char* what, LPDRAWITEMSTRUCT dis)
    {
        log.push_back(std::string(what) + " " + std::to_string(dis->itemID) +
                      ((dis->itemState & ODS_SELECTED) ? "*" : ""));
    }
};

struct TabFixture
{
    TestParent owner{120, 300, 320, 140};
    LoggingTabCtrl tab;
    MsgRecorder rec;
    // Read each time the parent is asked, so a test can set it after the fixture is built. 0
    // allows the change of selection, nonzero forbids it.
    LRESULT changingAnswer = 0;

    TabFixture()
    {
        RECT r = {10, 10, 310, 130};
        EXPECT_TRUE(tab.Create(WS_CHILD | WS_VISIBLE, r, CWnd::FromHandle(owner.hwnd()), 9));
        for (const char* t : {"Alpha", "Beta", "Gamma"})
            tab.InsertItem(tab.GetItemCount(), t);
        // The lambda holds this, so the fixture must stay where it was built. It answers
        // TCN_SELCHANGING alone and returns false for everything else.
        owner.answer = [this](UINT m, WPARAM, LPARAM l, LRESULT* result) {
            if (m == WM_NOTIFY && ((NMHDR*)l)->code == (UINT)TCN_SELCHANGING) {
                *result = changingAnswer;
                return true;
            }
            return false;
        };
        IgnoreActivation(rec);
        // These messages depend on painting, focus, the cursor and the system's own housekeeping,
        // so their number and order are not fixed. TCM_GETITEMRECT is in the list because Click
        // itself asks for the tab's rectangle.
        for (UINT m : {(UINT)WM_PAINT, (UINT)WM_ERASEBKGND, (UINT)WM_NCPAINT, (UINT)WM_SETCURSOR, (UINT)WM_NCHITTEST,
                       (UINT)WM_CAPTURECHANGED, (UINT)WM_SETFOCUS, (UINT)WM_KILLFOCUS, (UINT)WM_CTLCOLORSTATIC,
                       (UINT)WM_MOUSEMOVE, (UINT)WM_NOTIFYFORMAT, (UINT)WM_QUERYUISTATE, (UINT)WM_CHANGEUISTATE,
                       (UINT)WM_UPDATEUISTATE, (UINT)TCM_GETITEMRECT})
            rec.Ignore(m);
        rec.Flush();
        rec.WatchControl(tab.m_hWnd);
        rec.WatchParent(owner.hwnd());
        rec.Flush();
        // Clearing comes last, so that a test's sequence starts with its own first action and not
        // with traces of the setup.
        rec.Clear();
    }
    void Click(int item)
    {
        RECT r;
        tab.GetItemRect(item, &r);
        // The middle of the tab is clear of its edges, where a neighbouring tab could be hit
        // instead.
        LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ::SendMessageA(tab.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageA(tab.m_hWnd, WM_LBUTTONUP, 0, at);
        rec.Flush();
    }
};
} // namespace

TEST(ODTabCtrl, AClickSelectsWithTheSystemsNotifications)
{
    struct Case
    {
        const char* name;
        LRESULT changingAnswer;
        // The first tab is selected at the start, so 0 after a click on tab 2 means that the
        // selection did not move.
        int selectedAfter;
    } cases[] = {{"allowed", 0, 2}, {"vetoed by the parent", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabFixture f;
        f.changingAnswer = c.changingAnswer;
        f.Click(2);
        std::vector<Msg> expected = {
            {WM_LBUTTONDOWN, sent},
            {WM_NOTIFY, sent | parent | code | wparam, 9, 0, (UINT)TCN_SELCHANGING},
        };
        // A vetoed change must not be followed by TCN_SELCHANGE, so that message is expected only
        // when the parent answered 0.
        if (c.changingAnswer == 0)
            expected.push_back({WM_NOTIFY, sent | parent | defwinproc | code | wparam, 9, 0, (UINT)TCN_SELCHANGE});
        expected.push_back({WM_LBUTTONUP, sent});
        // NM_CLICK is marked optional, so the sequence is accepted with or without it.
        expected.push_back({WM_NOTIFY, sent | parent | defwinproc | code | optional, 9, 0, (UINT)NM_CLICK});
        EXPECT_SEQUENCE(f.rec, expected);
        EXPECT_EQ(f.tab.GetCurSel(), c.selectedAfter);
    }
}

TEST(ODTabCtrl, PaintsThePageThenTheTabsWithTheSelectedOneLast)
{
    // The tabs are drawn from the last to the first, leaving out the selected one, which follows
    // at the end and so lies over its neighbours. With tab 1 selected that gives 2, 0, 1. With no
    // selection (-1) all three simply run 2, 1, 0 and none gets the star.
    struct Case
    {
        int selected;
        std::vector<std::string> order;
    } cases[] = {
        {0, {"page", "tab 2", "border 2", "tab 1", "border 1", "tab 0*", "border 0*"}},
        {1, {"page", "tab 2", "border 2", "tab 0", "border 0", "tab 1*", "border 1*"}},
        {-1, {"page", "tab 2", "border 2", "tab 1", "border 1", "tab 0", "border 0"}},
    };
    TabFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        f.tab.SetCurSel(c.selected);
        // Selecting a tab may already have painted something, so the log is emptied just before
        // the one painting that is checked.
        f.tab.log.clear();
        Picture pic = PrintClient(f.tab.m_hWnd);
        EXPECT_EQ(f.tab.log, c.order);
        if (c.selected == 1) {
            SavePicture(pic, "tab_ctrl.bmp");
            // The selected tab in its colour, another tab in the other one, the page area
            // below the tabs in the selected tab's colour.
            const ODTabCtrlDefaults& d = g_odTabCtrlDefaults;
            RECT sel, other;
            f.tab.GetItemRect(1, &sel);
            f.tab.GetItemRect(2, &other);
            EXPECT_EQ(pic.At(sel.left + 2, sel.top + 2), Rgb(d.ColorSelTab));
            EXPECT_EQ(pic.At(other.left + 3, other.top + 3), Rgb(d.ColorBackTab));
            EXPECT_EQ(pic.At(150, 90), Rgb(d.ColorSelTab));
            // This point lies outside the rectangle that GetItemRect gives: the selected tab is
            // drawn larger than its item, with its frame around it.
            EXPECT_EQ(pic.At(sel.left - 2, sel.top - 2), Rgb(d.ColorBorder));  // the selected tab's frame
        }
    }
    // No message on the window picks the tabs' drawing: painting sends no notification.
    EXPECT_EQ(f.rec.Count(WM_NOTIFY), 0u);
}

TEST(ODTabCtrl, TakesOverTheArrowsOfATabRowThatDoesNotFit)
{
    TabFixture f;
    EXPECT_FALSE(f.tab.IsSpinSubclassed());
    // The three short tabs fit into the 300 pixels. Twelve long ones do not, and the system's tab
    // control then creates an up-down child window for scrolling the row.
    for (int i = 0; i < 12; i++)
        f.tab.InsertItem(f.tab.GetItemCount(), "A long tab name");
    EXPECT_TRUE(f.tab.IsSpinSubclassed());
    HWND arrows = ::FindWindowExA(f.tab.m_hWnd, NULL, "msctls_updown32", NULL);
    ASSERT_NE(arrows, (HWND)NULL);
    // FromHandlePermanent finds only windows that have a lasting class object attached and makes
    // no temporary one, so a non-null result shows that the arrows were really taken over.
    EXPECT_NE(CWnd::FromHandlePermanent(arrows), (CWnd*)NULL);
}

namespace
{
class HookedProgress : public CODProgress
{
public:
    std::vector<int> changed;
    BOOL allow = TRUE;
    // Records the position after each change, so a test can see both that the hook ran and how
    // often.
    void OnPosChanged(int pos) override { changed.push_back(pos); }
    BOOL OnPosChanging(int, int) override { return allow; }
};
} // namespace

TEST(ODProgress, PositionsAreClampedAndRepaintOnlyWhenTheyChange)
{
    TestParent owner(120, 460, 240, 60);
    HookedProgress bar;
    // The bar is 202 wide: a frame of one pixel on each side leaves 200 for the range 0..100,
    // which is two pixels for each position.
    RECT r = {10, 10, 212, 30};
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, r, CWnd::FromHandle(owner.hwnd()), 4));
    bar.SetRange(0, 100);
    // The rows build on each other, and each one's old position is the previous one's new
    // position, so they cannot be reordered alone. The two offsets by the extreme ints would
    // overflow in a plain int addition: 100 + INT_MAX has to stay at 100 and not wrap to a
    // negative number.
    struct Case
    {
        const char* name;
        int op;  // 0 SetPos, 1 OffsetPos, 2 StepIt
        int value;
        int old, now;
    } cases[] = {
        {"set", 0, 40, 0, 40},
        {"set past the maximum", 0, 150, 40, 100},
        {"offset by the largest int", 1, INT_MAX, 100, 100},
        {"offset by the smallest int", 1, INT_MIN, 100, 0},
        {"step of 10", 2, 0, 0, 10},
        {"set to where it is", 0, 10, 10, 10},
        {"set below the minimum", 0, -5, 10, 0},
    };
    // The window is brought up to date before each call, so an update region found afterwards
    // comes from that call alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::UpdateWindow(bar.m_hWnd);
        bar.changed.clear();
        // All three operations return the position from before the call, also when the new one was
        // clamped.
        int old = c.op == 0 ? bar.SetPos(c.value) : c.op == 1 ? bar.OffsetPos(c.value) : bar.StepIt();
        EXPECT_EQ(old, c.old);
        EXPECT_EQ(bar.GetPos(), c.now);
        if (c.old != c.now) {
            EXPECT_EQ(bar.changed, std::vector<int>{c.now});
            EXPECT_UPDATE_REGION(bar.m_hWnd, ClientRect(bar.m_hWnd));
        } else {
            EXPECT_TRUE(bar.changed.empty());
            // With no rectangle given, the update region is expected to be empty: a call that
            // changes nothing must not cause a repaint.
            EXPECT_UPDATE_REGION(bar.m_hWnd);
        }
    }
    // A hook that refuses keeps the old position.
    bar.allow = FALSE;
    // The return value is the old position either way, so GetPos on the next line is what shows
    // the refusal.
    EXPECT_EQ(bar.SetPos(70), 0);
    EXPECT_EQ(bar.GetPos(), 0);
    bar.allow = TRUE;
    // SetStep returns the step that it replaces. The 10 is the default that the StepIt case above
    // relied on.
    EXPECT_EQ(bar.SetStep(25), 10);

    // Drawn: the frame, the bar up to the position, the background after it.
    bar.SetPos(50);
    Picture pic = PrintClient(bar.m_hWnd);
    SavePicture(pic, "progress_bar.bmp");
    const ODProgressDefaults& d = g_odProgressDefaults;
    EXPECT_EQ(pic.At(0, 10), Rgb(d.BorderColor));
    EXPECT_EQ(pic.At(1, 10), Rgb(d.BarStartColor));
    EXPECT_EQ(pic.At(150, 10), Rgb(d.BkgndColor));
    // At position 50 the bar takes 100 of the 200 inner pixels, starting at x = 1. Its last pixel
    // is therefore x = 100, and x = 102 is background again.
    EXPECT_NE(pic.At(100, 10), Rgb(d.BkgndColor));
    EXPECT_EQ(pic.At(102, 10), Rgb(d.BkgndColor));
}

TEST(ODProgress, GrowingSegmentWrapsAndFlipsItsStyle)
{
    TestParent owner(120, 460, 240, 60);
    CODProgress bar;
    RECT r = {10, 10, 212, 30};
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | ODPRGS_GROWING, r, CWnd::FromHandle(owner.hwnd()), 4));
    bar.SetRange(0, 100);
    bar.SetSegmentLength(20);
    // With a step of 50 the positions run 50, 100, then 150 - 120 = 30, 80, then 130 - 120 = 10,
    // 60. Six steps thus hold two wraps, enough to see the style flip on and off again.
    bar.SetStep(50);
    std::vector<int> positions, starts;
    std::vector<bool> flipped;
    for (int i = 0; i < 6; i++) {
        bar.StepIt();
        positions.push_back(bar.GetPos());
        starts.push_back(bar.GetSegmentStart());
        flipped.push_back((bar.GetStyle() & ODPRGS_FLIPPED) != 0);
    }
    // Past 120 (maximum + length) the segment wraps round by 120 and the style flips.
    EXPECT_EQ(positions, (std::vector<int>{50, 100, 30, 80, 10, 60}));
    // The segment starts its length of 20 behind the position, but not below the minimum: 30 gives
    // 10, while 10 gives 0 and not -10.
    EXPECT_EQ(starts, (std::vector<int>{30, 80, 10, 60, 0, 40}));
    EXPECT_EQ(flipped, (std::vector<bool>{false, false, true, true, false, false}));
}

namespace
{
// A class-library parent, so that the spin's notifications are reflected to it.
struct SpinFixture
{
    CWnd parent;
    CODSpinCtrl spin;
    explicit SpinFixture(DWORD style = 0)
    {
        EXPECT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 120, 560, 120, 100, NULL,
                                    NULL));
        RECT r = {10, 10, 30, 50};
        if (style & UDS_HORZ)
            r = {10, 10, 50, 30};
        EXPECT_TRUE(spin.Create(WS_VISIBLE | style, r, &parent, 7));
    }
    // The spin goes before its parent, while both objects still exist.
    ~SpinFixture()
    {
        spin.DestroyWindow();
        parent.DestroyWindow();
    }
    // The messages are sent and not posted, so the click is complete when this returns and the
    // position can be read at once.
    void Click(int x, int y)
    {
        ::SendMessageA(spin.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        ::SendMessageA(spin.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
};
} // namespace

TEST(ODSpinCtrl, ClicksStayInsideTheRangeAndMarkTheEdges)
{
    SpinFixture f;
    f.spin.SetRange(0, 3);
    // The edge state is 0 between the ends, 1 at the maximum and 2 at the minimum. Each direction
    // is clicked once more at its end, where neither the position nor the state may change.
    struct Step
    {
        bool up;
        int pos, edge;
    } steps[] = {{true, 1, 0}, {true, 2, 0}, {true, 3, 1}, {true, 3, 1}, {false, 2, 0},
                 {false, 1, 0}, {false, 0, 2}, {false, 0, 2}};
    for (const Step& s : steps) {
        // The control is 40 high with the up button in its upper half, so y = 5 hits up and y = 35
        // hits down.
        f.Click(10, s.up ? 5 : 35);
        EXPECT_EQ(f.spin.GetPos(), s.pos);
        EXPECT_EQ(f.spin.GetEdgeState(), s.edge);
        EXPECT_EQ((int)::SendMessageA(f.spin.m_hWnd, UDM_GETPOS32, 0, 0), s.pos);  // the system agrees
    }
    // The clicks ended at 0, which is the old position returned here, and 99 is cut to the maximum
    // of 3.
    EXPECT_EQ(f.spin.SetPos(99), 0);
    EXPECT_EQ(f.spin.GetPos(), 3);
}

TEST(ODSpinCtrl, ButtonsTakeHalvesOfTheControl)
{
    for (DWORD style : {(DWORD)0, (DWORD)UDS_HORZ}) {
        SCOPED_TRACE(style);
        SpinFixture f(style);
        f.spin.SetWindowPos(NULL, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);  // WM_MOVE places them again
        RECT client;
        ::GetClientRect(f.spin.m_hWnd, &client);
        // Both start as the whole client area and then share one cut in the middle, so they meet
        // without a gap. A height of 40 is cut at 20, and with an odd size the second half gets
        // the extra pixel.
        RECT halves[2] = {client, client};
        if (style & UDS_HORZ)
            halves[0].right = halves[1].left = client.right / 2;
        else
            halves[0].bottom = halves[1].top = client.bottom / 2;
        for (int i = 0; i < 2; i++) {
            RECT got;
            ::GetWindowRect(f.spin.GetButton(i)->m_hWnd, &got);
            ::MapWindowPoints(NULL, f.spin.m_hWnd, (POINT*)&got, 2);
            // Window rectangles come in screen coordinates, so the button's has been mapped as two
            // points into the spin's client area before it is compared.
            const RECT& want = halves[i];
            EXPECT_TRUE(::EqualRect(&got, &want)) << i << ": " << got.left << "," << got.top << "," << got.right
                                                  << "," << got.bottom;
        }
    }
}

TEST(ODWaitDlg, SweepsItsBarOnItsTimer)
{
    // Mode 0 climbs and goes from 3 straight to 1, mode 1 falls and goes from 0 straight to 2, so
    // in both a wrap skips the end it comes round to. Mode 2 turns back at each end.
    struct Case
    {
        int mode;
        int start;
        std::vector<int> positions;
    } cases[] = {
        {0, 0, {1, 2, 3, 1, 2, 3, 1}},
        {1, 3, {2, 1, 0, 2, 1, 0, 2}},
        {2, 0, {1, 2, 3, 2, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CODWaitDlg dlg;
        dlg.SetMode(c.mode);
        ASSERT_TRUE(dlg.Create(NULL, 600000));  // its own timer stays out of the way
        CODProgress* bar = dlg.GetProgress();
        ASSERT_NE(bar->m_hWnd, (HWND)NULL);
        // The range is set only now because the bar's window comes with the dialog. Being as small
        // as 0..3, it lets seven ticks reach the ends and go past them.
        bar->SetRange(0, 3);
        bar->SetPos(c.start);
        std::vector<int> got;
        // Sending WM_TIMER with the dialog's timer number runs one tick at once, so the test does
        // not wait on real time.
        for (size_t i = 0; i < c.positions.size(); i++) {
            ::SendMessageA(dlg.m_hWnd, WM_TIMER, ODWAIT_TIMER, 0);
            got.push_back(bar->GetPos());
        }
        EXPECT_EQ(got, c.positions);
        dlg.DestroyWindow();
    }
}
