// The scroll-bar container under Wine: the layout of bars and child on showing, hiding and
// resizing (both sides), the bridge between a recording child and the bars, the skin picture,
// and the common base window's container test and redraw switch.
#include <windows.h>

#include <gtest/gtest.h>

#include "ODScrollCtrl.h"
#include "SBContainerWnd.h"
#include "Surface16.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/MsgSeqAfx.h"
#include "ListsTestUtil.h"

using namespace tvkit;

namespace
{
RECT RectIn(HWND window, HWND parent)
{
    RECT r;
    ::GetWindowRect(window, &r);
    ::MapWindowPoints(NULL, parent, (POINT*)&r, 2);
    return r;
}

std::string Text(const RECT& r)
{
    char s[64];
    snprintf(s, sizeof s, "(%ld,%ld,%ld,%ld)", (long)r.left, (long)r.top, (long)r.right, (long)r.bottom);
    return s;
}
#define EXPECT_RECT(want, got) EXPECT_EQ(Text(want), Text(got))

// A container of 200 x 150 at (10, 10) holding a plain recording child.
struct ContainerFixture
{
    TestParent owner{620, 420, 400, 300};
    RecordedWnd<CSBContainerWnd> box;
    RecordedWnd<CWnd> child;

    explicit ContainerFixture(DWORD exStyle = 0)
    {
        RECT r = {10, 10, 210, 160};
        EXPECT_TRUE(box.Create(r, CWnd::FromHandle(owner.hwnd()), 0, WS_CHILD | WS_VISIBLE));
        if (exStyle)
            box.ModifyStyleEx(0, exStyle);
        RECT inside = {0, 0, 200, 150};
        EXPECT_TRUE(child.Create(AfxRegisterWndClass(0), "child", WS_CHILD | WS_VISIBLE, inside, &box, 5));
        box.m_child = &child;
    }
    HWND Bar(int n) { return box.GetScrollBar(n)->m_hWnd; }
};
} // namespace

TEST(SBContainer, LayOutOnShowingAndHidingBars)
{
    const RECT E = {0, 0, 0, 0};
    (void)E;
    struct Row
    {
        const char* what;
        DWORD exStyle;
        bool horz, vert;
        RECT child, horzBar, vertBar;
    } rows[] = {
        {"vertical", 0, false, true, {0, 0, 187, 150}, {0, 137, 0, 150}, {187, 0, 200, 150}},
        {"horizontal", 0, true, false, {0, 0, 200, 137}, {0, 137, 200, 150}, {200, 0, 200, 150}},
        {"both", 0, true, true, {0, 0, 187, 137}, {0, 137, 187, 150}, {187, 0, 200, 137}},
        {"neither", 0, false, false, {0, 0, 200, 150}, {0, 150, 200, 150}, {200, 0, 200, 150}},
        {"vertical on the left", WS_EX_LEFTSCROLLBAR, false, true, {13, 0, 200, 150}, {0, 137, 0, 150},
         {0, 0, 13, 150}},
        {"both on the left", WS_EX_LEFTSCROLLBAR, true, true, {13, 0, 200, 137}, {13, 137, 200, 150},
         {0, 0, 13, 137}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ContainerFixture f(row.exStyle);
        f.box.ShowScrollBar(0, row.horz);
        f.box.ShowScrollBar(1, row.vert);
        EXPECT_RECT(row.child, RectIn(f.child.m_hWnd, f.box.m_hWnd));
        if (row.horz) {
            EXPECT_RECT(row.horzBar, RectIn(f.Bar(0), f.box.m_hWnd));
        }
        if (row.vert) {
            EXPECT_RECT(row.vertBar, RectIn(f.Bar(1), f.box.m_hWnd));
        }
        EXPECT_EQ(f.box.IsHorzBarVisible(), (BOOL)row.horz);
        EXPECT_EQ(f.box.IsVertBarVisible(), (BOOL)row.vert);
    }
}

TEST(SBContainer, ResizingFollowsTheFirstSizeAndTheBarsThatShow)
{
    ContainerFixture f;
    // Creation's WM_SIZE laid nothing out: the bars still have no size.
    EXPECT_RECT((RECT{0, 0, 0, 0}), RectIn(f.Bar(1), f.box.m_hWnd));
    f.box.ShowScrollBar(0, FALSE);
    f.box.ShowScrollBar(1, TRUE);
    ::SetWindowPos(f.box.m_hWnd, NULL, 0, 0, 260, 120, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_RECT((RECT{247, 0, 260, 120}), RectIn(f.Bar(1), f.box.m_hWnd));
    EXPECT_RECT((RECT{0, 0, 247, 120}), RectIn(f.child.m_hWnd, f.box.m_hWnd));
    // The same sizes again lay nothing out; new ones do.
    ::MoveWindow(f.child.m_hWnd, 3, 3, 10, 10, FALSE);
    f.box.SetBarSizes(13, 13);
    EXPECT_RECT((RECT{3, 3, 13, 13}), RectIn(f.child.m_hWnd, f.box.m_hWnd));
    f.box.SetBarSizes(20, 13);
    EXPECT_RECT((RECT{0, 0, 240, 120}), RectIn(f.child.m_hWnd, f.box.m_hWnd));
    // A child whose window is gone stops the layout.
    f.child.DestroyWindow();
    ::SetWindowPos(f.box.m_hWnd, NULL, 0, 0, 300, 100, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_RECT((RECT{240, 0, 260, 120}), RectIn(f.Bar(1), f.box.m_hWnd));
}

TEST(SBContainer, PassesScrollingAndWheelToTheChildAndCommandsToTheParent)
{
    ContainerFixture f;
    f.box.ShowScrollBar(1, TRUE);
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 30, 0};
    f.box.SetScrollInfo(1, &info, TRUE);
    EXPECT_EQ(f.box.GetScrollPos(1), 30);
    MsgRecorder rec;
    rec.Ignore(WM_PAINT);
    rec.Ignore(WM_NCPAINT);
    rec.Ignore(WM_ERASEBKGND);
    rec.Ignore(WM_SETFOCUS);
    rec.Ignore(WM_KILLFOCUS);
    IgnoreActivation(rec);
    rec.Flush();
    rec.WatchControl(f.child.m_hWnd);
    rec.WatchParent(f.owner.hwnd());

    // The vertical bar's second arrow: 13 pixels at the bottom of the 150-pixel bar.
    POINT p = {6, 145};
    ::ClientToScreen(f.Bar(1), &p);
    ::SetCursorPos(p.x, p.y);
    ::SendMessage(f.Bar(1), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(6, 145));
    ::SendMessage(f.Bar(1), WM_LBUTTONUP, 0, MAKELPARAM(6, 145));
    ::SetFocus(f.child.m_hWnd);  // the bar had taken it: its focus loss reaches the parent
    const WPARAM wheel = MAKEWPARAM(0, (WORD)-WHEEL_DELTA);
    ::SendMessage(f.box.m_hWnd, WM_MOUSEWHEEL, wheel, MAKELPARAM(50, 60));
    ::SendMessage(f.box.m_hWnd, WM_MOUSEWHEEL, wheel | MK_CONTROL, MAKELPARAM(50, 60));
    ::SendMessage(f.box.m_hWnd, WM_COMMAND, MAKEWPARAM(5, 77), (LPARAM)f.child.m_hWnd);
    NMHDR fromChild = {f.child.m_hWnd, 5, 1234}, fromOther = {f.owner.hwnd(), 6, 4321};
    ::SendMessage(f.box.m_hWnd, WM_NOTIFY, 5, (LPARAM)&fromChild);
    ::SendMessage(f.box.m_hWnd, WM_NOTIFY, 6, (LPARAM)&fromOther);
    rec.Flush();
    EXPECT_SEQUENCE(rec, {
        {WM_VSCROLL, sent | defwinproc | wparam | lparam, MAKEWPARAM(SB_LINEDOWN, 30), 0},
        {WM_COMMAND, sent | parent | defwinproc | wparam, MAKEWPARAM(SBC_VERT_ID, SBN_KILLFOCUS)},
        {WM_MOUSEWHEEL, sent | defwinproc | wparam | lparam, wheel, MAKELPARAM(50, 60)},
        // The child's default hands the wheel up: it goes on to the parent, not down again.
        {WM_MOUSEWHEEL, sent | parent | defwinproc | wparam, wheel},
        {WM_MOUSEWHEEL, sent | parent | defwinproc | wparam, wheel | MK_CONTROL},
        {WM_COMMAND, sent | parent | defwinproc | wparam | lparam, MAKEWPARAM(5, 77), (LPARAM)f.child.m_hWnd},
        {WM_NOTIFY, sent | parent | defwinproc | code, 0, 0, 1234},
    });
}

TEST(SBContainer, SkinPictureGoesToBothBarsAndIsDeletedOnce)
{
    ContainerFixture f;
    CSurface16 picture;
    ASSERT_TRUE(picture.Create(120, 40));
    picture.FillRect(0, 0, 120, 40, 0x07E0);
    HBITMAP bitmap = picture.ToHBITMAP();
    ASSERT_NE(bitmap, (HBITMAP)NULL);
    EXPECT_FALSE(f.box.SetScrollImage(SBC_BOTH, bitmap, FALSE));  // 0 even when both took it
    BITMAP bm;
    EXPECT_EQ(::GetObject(bitmap, sizeof bm, &bm), 0);  // deleted
    EXPECT_TRUE(f.box.GetScrollBar(0)->GetSkin()->HasPixels());
    EXPECT_TRUE(f.box.GetScrollBar(1)->GetSkin()->HasPixels());
    EXPECT_EQ(f.box.GetScrollBar(1)->GetSkin()->GetWidth(), 120);
    // No picture: both bars are classic again.
    EXPECT_FALSE(f.box.SetScrollImage(SBC_BOTH, NULL, FALSE));
    EXPECT_FALSE(f.box.GetScrollBar(0)->GetSkin()->HasPixels());
    EXPECT_FALSE(f.box.GetScrollBar(1)->GetSkin()->HasPixels());
    // One bar.
    bitmap = picture.ToHBITMAP();
    EXPECT_TRUE(f.box.SetScrollImage(1, bitmap, FALSE));
    EXPECT_EQ(::GetObject(bitmap, sizeof bm, &bm), 0);
    EXPECT_FALSE(f.box.GetScrollBar(0)->GetSkin()->HasPixels());
    EXPECT_TRUE(f.box.GetScrollBar(1)->GetSkin()->HasPixels());
}

class CSBContainerMore : public CSBContainerWnd
{
    DECLARE_DYNAMIC(CSBContainerMore)
};
IMPLEMENT_DYNAMIC(CSBContainerMore, CSBContainerWnd)

TEST(NcMgrWnd, ContainerTestAndRedrawSwitch)
{
    ContainerFixture f;
    CSBContainerMore more;
    EXPECT_TRUE(IsSBContainerWnd(&f.box));
    EXPECT_FALSE(IsSBContainerWnd(&f.child));
    EXPECT_FALSE(IsSBContainerWnd(&more));  // the exact class only
    EXPECT_FALSE(IsSBContainerWnd(NULL));

    // A scroll control inside the container switches the bars with itself.
    RecordedWnd<CODScrollCtrl> inner;
    RECT r = {0, 0, 100, 100};
    ASSERT_TRUE(inner.Create(WS_CHILD | WS_VISIBLE, r, &f.box, 8));
    MsgRecorder rec;
    IgnoreActivation(rec);
    rec.Ignore(WM_PAINT);
    rec.Ignore(WM_NCPAINT);
    rec.Ignore(WM_ERASEBKGND);
    rec.Flush();
    rec.WatchControl(f.Bar(0));
    rec.WatchParent(f.Bar(1));
    inner.SetRedraw(FALSE);
    EXPECT_FALSE(f.box.GetScrollBar(0)->GetRedraw());
    EXPECT_FALSE(f.box.GetScrollBar(1)->GetRedraw());
    EXPECT_FALSE(inner.GetRedraw());
    rec.Flush();
    EXPECT_SEQUENCE(rec, {
        {WM_SETREDRAW, sent | wparam, FALSE},
        {WM_SETREDRAW, sent | parent | wparam, FALSE},
    });
    inner.SetRedraw(TRUE);
    EXPECT_TRUE(f.box.GetScrollBar(1)->GetRedraw());
    // The redraw switch repaints at once: nothing is left to paint.
    EXPECT_UPDATE_REGION(inner.m_hWnd);
}

TEST(NcMgrWnd, BorderInTheThemeColourOnlyWithWsBorder)
{
    TestParent owner(820, 560, 200, 200);
    struct Row
    {
        DWORD style;
        bool region;
        bool framed;
    } rows[] = {{WS_BORDER, false, true}, {0, false, false}, {WS_BORDER, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.style << " " << row.region);
        CODScrollCtrl ctrl;
        ctrl.SetBorderColor(RGB(255, 0, 0));
        RECT r = {10, 10, 60, 50};
        ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE | row.style, r, CWnd::FromHandle(owner.hwnd()), 3));
        if (row.region)
            ::SetWindowRgn(ctrl.m_hWnd, ::CreateRectRgn(0, 0, 50, 40), TRUE);
        ::RedrawWindow(ctrl.m_hWnd, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        HDC dc = ::GetWindowDC(ctrl.m_hWnd);
        COLORREF corner = ::GetPixel(dc, 0, 0), edge = ::GetPixel(dc, 25, 39);
        ::ReleaseDC(ctrl.m_hWnd, dc);
        EXPECT_EQ(corner == RGB(255, 0, 0), row.framed) << std::hex << corner;
        EXPECT_EQ(edge == RGB(255, 0, 0), row.framed) << std::hex << edge;
    }
}

TEST(SBContainer, ThemeChangeReadsTheClassDefaultsAgain)
{
    const SBContainerDefaults savedBox = g_sbContainerDefaults;
    const ODNcMgrWndDefaults savedBase = g_odNcMgrWndDefaults;
    ContainerFixture f;
    f.box.ShowScrollBar(1, TRUE);
    CODScrollCtrl framed;
    RECT r = {0, 0, 40, 40};
    ASSERT_TRUE(framed.Create(WS_CHILD | WS_BORDER, r, CWnd::FromHandle(f.owner.hwnd()), 2));
    framed.SetBorderColor(RGB(1, 2, 3));
    // No theme is loaded: every key keeps the value the record holds.
    g_sbContainerDefaults.ScrollSize = 17;
    g_sbContainerDefaults.MinSliderSize = 11;
    g_odNcMgrWndDefaults.ColorBorder = RGB(9, 9, 9);
    ::SendMessage(f.box.m_hWnd, ODChangeThemeMsg(), 0, 0);
    ::SendMessage(framed.m_hWnd, ODChangeThemeMsg(), 0, 0);
    EXPECT_EQ(f.box.GetVertBarWidth(), 17);
    EXPECT_EQ(f.box.GetScrollBar(1)->GetArrowSize(), 17);
    EXPECT_EQ(RectIn(f.Bar(1), f.box.m_hWnd).left, 200 - 17);
    EXPECT_EQ(f.box.GetBorderColor(), RGB(9, 9, 9));     // the theme's colour
    EXPECT_EQ(framed.GetBorderColor(), RGB(1, 2, 3));    // the program's survives
    g_sbContainerDefaults = savedBox;
    g_odNcMgrWndDefaults = savedBase;
}

TEST(ScrollCtrl, SizesScrollingAndTheOutsideRectangle)
{
    ContainerFixture f;
    RecordedWnd<CODScrollCtrl> ctrl;
    RECT r = {0, 0, 200, 150};
    ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, r, &f.box, 8));
    f.child.DestroyWindow();
    f.box.m_child = &ctrl;
    // A zero page is a tenth of the total, a zero line a tenth of the page.
    SIZE total = {100, 1000}, none = {0, 0};
    ctrl.SetScrollSizes(MM_TEXT, total, none, none);
    EXPECT_EQ(ctrl.GetPageSize().cy, 100);
    EXPECT_EQ(ctrl.GetLineSize().cy, 10);
    EXPECT_TRUE(f.box.IsVertBarVisible());
    EXPECT_FALSE(f.box.IsHorzBarVisible());
    SCROLLINFO info = {sizeof info, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(f.box.GetScrollInfo(1, &info, SIF_RANGE | SIF_PAGE));
    EXPECT_EQ(info.nMax, 999);
    EXPECT_EQ(info.nPage, 150u);
    // Scrolling by the bar's codes, clamped at both ends.
    struct Row
    {
        UINT code;
        int pos;
    } rows[] = {{SB_LINEDOWN, 10}, {SB_PAGEDOWN, 110}, {SB_BOTTOM, 850}, {SB_LINEDOWN, 850}, {SB_PAGEUP, 750},
                {SB_TOP, 0}, {SB_LINEUP, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        ::SendMessage(ctrl.m_hWnd, WM_VSCROLL, MAKEWPARAM(row.code, 0), 0);
        EXPECT_EQ(ctrl.GetScrollPosition().y, row.pos);
    }
    // The wheel never scrolls more than a page; with Ctrl it does not scroll.
    ::SendMessage(ctrl.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(-WHEEL_DELTA * 50)), 0);
    EXPECT_EQ(ctrl.GetScrollPosition().y, 100);
    ::SendMessage(ctrl.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, (WORD)-WHEEL_DELTA), 0);
    EXPECT_EQ(ctrl.GetScrollPosition().y, 100);
    // A total that fits shows no bar and goes back to the start.
    SIZE small = {50, 50};
    ctrl.SetScrollSizes(MM_TEXT, small, none, none);
    EXPECT_FALSE(f.box.IsVertBarVisible());
    EXPECT_EQ(ctrl.GetScrollPosition().y, 0);
    // The outside rectangle grows by the bar the total needs.
    ctrl.SetScrollSizes(MM_TEXT, total, none, none);
    RECT outside = {0, 0, 120, 90};
    ctrl.CalcWindowRect(&outside, 1);
    EXPECT_EQ(outside.right, 120 + 13);
    EXPECT_EQ(outside.bottom, 90);
}

// Each window of the library gets its class on construction: its name and style, the arrow
// cursor and the button-face background; a second window keeps the class it found.
TEST(ListWindowClasses, EachWindowRegistersItsClassOnce)
{
    struct Row
    {
        const char* name;
        UINT style;
        void (*make)();
    };
    static const Row rows[] = {
        {"ODScrollBarCtrl", CS_VREDRAW | CS_HREDRAW, [] { CODScrollBarCtrl a, b; }},
        {"MFCSBContainerWnd", CS_DBLCLKS | CS_VREDRAW | CS_HREDRAW, [] { CSBContainerWnd a, b; }},
        {"ODScrollCtrl", CS_DBLCLKS | CS_VREDRAW | CS_HREDRAW, [] { CODScrollCtrl a, b; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.make();
        WNDCLASSA wc;
        ASSERT_TRUE(::GetClassInfoA(AfxGetInstanceHandle(), row.name, &wc));
        EXPECT_EQ(wc.style, row.style);
        EXPECT_EQ(wc.hCursor, ::LoadCursor(NULL, IDC_ARROW));
        EXPECT_EQ(wc.hbrBackground, (HBRUSH)(COLOR_BTNFACE + 1));
    }
}
