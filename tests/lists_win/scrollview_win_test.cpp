// The scroll view (a container with its scroll control filling a view) and the anchor window
// of automatic scrolling, under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include "MouseAnchorWnd.h"
#include "ODScrollView.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/Pixels.h"

using namespace tvkit;

namespace
{
// The view is created without a WM_INITIALUPDATE, so a test can look at it while it is still
// empty. A test must send that message itself before it uses the container or the scroll control.
struct ViewFixture
{
    TestParent owner{620, 420, 300, 200};
    CODScrollView view;

    ViewFixture()
    {
        RECT r = {10, 10, 210, 130};
        // The low style bits 0x0005 act as a marker: the first test expects to find the same value
        // in the low word of the inner control's style.
        EXPECT_TRUE(view.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | 0x0005, r, CWnd::FromHandle(owner.hwnd()), 1));
    }
    // Counts direct children only. It takes the first child and then walks its siblings, so the
    // scroll control, which is a child of the container, does not add to the view's count.
    int Children(HWND w)
    {
        int n = 0;
        for (HWND c = ::GetWindow(w, GW_CHILD); c != NULL; c = ::GetWindow(c, GW_HWNDNEXT))
            n++;
        return n;
    }
};

// An anchor window that says when it is deleted.
struct CountedAnchor : CMouseAnchorWnd
{
    // The destructor writes through this pointer, so the flag must outlive the anchor.
    CountedAnchor(CODScrollCtrl* owner, bool* gone) : CMouseAnchorWnd(owner), m_gone(gone) {}
    ~CountedAnchor() override { *m_gone = true; }
    bool* m_gone;
};

// The caller gets a heap object. A failed CreateEx fails the test without stopping it, so the
// pointer comes back even when there is no window.
CountedAnchor* MakeAnchor(CODScrollCtrl* owner, bool* gone)
{
    CountedAnchor* a = new CountedAnchor(owner, gone);
    EXPECT_TRUE(a->CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0, NULL, (HBRUSH)::GetStockObject(WHITE_BRUSH)), "",
                            WS_POPUP, 900, 600, 32, 32, NULL, NULL));
    return a;
}
} // namespace

TEST(ScrollView, TheFirstInitialUpdateFillsTheViewWithAContainerAndItsControl)
{
    ViewFixture f;
    EXPECT_FALSE(f.view.IsCreated());
    EXPECT_EQ(0, f.Children(f.view.m_hWnd));
    f.view.SendMessage(WM_INITIALUPDATE);
    ASSERT_TRUE(f.view.IsCreated());
    CSBContainerWnd* box = f.view.GetContainer();
    CODScrollCtrl* ctrl = f.view.GetScrollCtrl();
    ASSERT_TRUE(box->m_hWnd != NULL && ctrl->m_hWnd != NULL);
    EXPECT_EQ(box->m_hWnd, ::GetParent(ctrl->m_hWnd));
    EXPECT_EQ((CWnd*)ctrl, box->m_child);
    // The control has the view's own style bits, as a visible tab stop.
    const DWORD style = ctrl->GetStyle();
    EXPECT_EQ(0x0005u, style & 0xFFFF);
    EXPECT_TRUE((style & (WS_CHILD | WS_VISIBLE | WS_TABSTOP)) == (WS_CHILD | WS_VISIBLE | WS_TABSTOP));
    RECT view, inner;
    ::GetClientRect(f.view.m_hWnd, &view);
    ::GetWindowRect(box->m_hWnd, &inner);
    // The window rectangle is in screen coordinates and the client rectangle starts at 0, so only
    // the sizes can be compared.
    EXPECT_EQ(view.right, inner.right - inner.left);
    EXPECT_EQ(view.bottom, inner.bottom - inner.top);

    // A second initial update makes nothing new.
    const HWND first = ctrl->m_hWnd;
    f.view.SendMessage(WM_INITIALUPDATE);
    EXPECT_EQ(first, ctrl->m_hWnd);
    EXPECT_EQ(1, f.Children(f.view.m_hWnd));
    // A nonzero answer to WM_ERASEBKGND tells the system that no erasing is left to do, here with
    // the container covering the whole client area.
    EXPECT_EQ(TRUE, f.view.SendMessage(WM_ERASEBKGND, 0, 0));
}

TEST(ScrollView, ResizingTheViewResizesTheContainerAndItsBars)
{
    ViewFixture f;
    f.view.SendMessage(WM_INITIALUPDATE);
    CODScrollCtrl* ctrl = f.view.GetScrollCtrl();
    SIZE total = {180, 400}, page = {0, 0}, line = {0, 0};
    // The view is 200 x 120. A drawing 400 high needs the vertical bar, while its width of 180
    // must still fit beside that bar, so no horizontal one appears.
    ctrl->SetScrollSizes(MM_TEXT, total, page, line);
    CSBContainerWnd* box = f.view.GetContainer();
    EXPECT_TRUE(box->IsVertBarVisible());
    EXPECT_FALSE(box->IsHorzBarVisible());
    // Taller than the drawing: no bars are left.
    f.view.SetWindowPos(NULL, 0, 0, 260, 180, SWP_NOMOVE | SWP_NOZORDER);
    RECT r;
    ::GetWindowRect(box->m_hWnd, &r);
    EXPECT_EQ(260, r.right - r.left);
    EXPECT_EQ(180, r.bottom - r.top);
    // 170 is less than the new height of 180, so the vertical bar has to go and the scroll
    // position has to be back at 0.
    SIZE tall = {180, 170};
    ctrl->SetScrollSizes(MM_TEXT, tall, page, line);
    EXPECT_FALSE(box->IsVertBarVisible());
    EXPECT_EQ(0, ctrl->GetScrollPosition().y);
}

TEST(ScrollView, TheFocusGoesToTheInnerControl)
{
    ViewFixture f;
    f.view.SendMessage(WM_INITIALUPDATE);
    ::SetFocus(f.view.m_hWnd);
    EXPECT_EQ(f.view.GetScrollCtrl()->m_hWnd, ::GetFocus());
}

TEST(MouseAnchor, AMiddlePressEndsARunningAutomaticScroll)
{
    struct Row {
        WPARAM flags;
        bool anchor;
        LRESULT result;
        bool deleted;
    };
    // The answer to a plain middle press depends on whether the system reports a mouse wheel, so
    // the expected values are worked out from the same metric. With a wheel, a press deletes the
    // anchor and returns 1; without one it also returns 1 but leaves the anchor alone.
    const bool wheel = ::GetSystemMetrics(SM_MOUSEWHEELPRESENT) != 0;
    const Row rows[] = {
        {MK_MBUTTON, false, wheel ? 0 : 1, false},
        {MK_MBUTTON, true, 1, wheel},
        {MK_MBUTTON | MK_SHIFT, true, 0, false},
        {MK_MBUTTON | MK_CONTROL, true, 0, false},
    };
    TestParent owner(620, 420, 200, 100);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.flags << (row.anchor ? " with an anchor" : ""));
        CODScrollCtrl ctrl;
        RECT r = {0, 0, 100, 60};
        ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, r, CWnd::FromHandle(owner.hwnd()), 2));
        bool gone = false;
        if (row.anchor)
            ctrl.SetAnchorWnd(MakeAnchor(&ctrl, &gone));
        EXPECT_EQ(row.result, ::SendMessage(ctrl.m_hWnd, WM_MBUTTONDOWN, row.flags, MAKELPARAM(5, 5)));
        EXPECT_EQ(row.deleted, gone);
        // The control must still hold an anchor exactly when it was given one and the press did
        // not delete it. This catches a pointer left behind after the deletion.
        EXPECT_EQ(row.anchor && !row.deleted, ctrl.GetAnchorWnd() != NULL);
    }
}

TEST(MouseAnchor, TheTimerKeepsItWhileTrackingAndThenTakesItAway)
{
    TestParent owner(620, 420, 200, 100);
    CODScrollCtrl ctrl;
    RECT r = {0, 0, 100, 60};
    ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, r, CWnd::FromHandle(owner.hwnd()), 2));
    bool gone = false;
    CountedAnchor* anchor = MakeAnchor(&ctrl, &gone);
    ctrl.SetAnchorWnd(anchor);
    // The handle is copied now because the second timer message deletes the anchor object, and
    // IsWindow needs the handle after that.
    const HWND window = anchor->m_hWnd;
    ::SendMessage(window, WM_TIMER, ODANCHOR_TIMER, 0);
    EXPECT_FALSE(gone);
    EXPECT_EQ(anchor, ctrl.GetAnchorWnd());
    // Nothing turned tracking on before, so the first tick shows that a new anchor counts as
    // tracking. Only a tick after this call may remove it.
    anchor->SetTracking(FALSE);
    ::SendMessage(window, WM_TIMER, ODANCHOR_TIMER, 0);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_TRUE(ctrl.GetAnchorWnd() == NULL);
}

TEST(MouseAnchor, PaintsARingInsideItsEdge)
{
    bool gone = false;
    CODScrollCtrl ctrl;
    // The anchor is not handed to the control through SetAnchorWnd, so the test owns it and
    // deletes it at the end.
    CountedAnchor* anchor = MakeAnchor(&ctrl, &gone);
    Dib dib(32, 32);
    ::PatBlt(dib.dc(), 0, 0, 32, 32, WHITENESS);
    ::SendMessage(anchor->m_hWnd, WM_PRINTCLIENT, (WPARAM)dib.dc(), PRF_CLIENT);
    Picture pic = dib.Snapshot();
    EXPECT_EQ(0x000000u, pic.At(16, 1) & 0xFFFFFF);   // the ring, one pixel in
    EXPECT_EQ(0xFFFFFFu, pic.At(16, 0) & 0xFFFFFF);   // the edge itself is left
    EXPECT_EQ(0xFFFFFFu, pic.At(16, 16) & 0xFFFFFF);  // the inside
    // From the middle (16, 16) this corner pixel is about 21 pixels away, while the ring is about
    // 15 away, so a square frame would fail here.
    EXPECT_EQ(0xFFFFFFu, pic.At(1, 1) & 0xFFFFFF);    // outside the ring
    delete anchor;
    EXPECT_TRUE(gone);
}
