// The list view under Wine: the container and list control it makes at its first initial
// update, resizing and focus, and a themed list view captured from the screen into
// test-output/listview.bmp in the build folder.
#include <afxwin.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include "ODListView.h"
#include "ODTheme.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/Pixels.h"

using namespace tvkit;

namespace {

// An owner window with the view created inside it as a child, but not yet initialised, so a test
// picks the moment to send WM_INITIALUPDATE. The owner is declared before the view and so is built
// first and destroyed last.
struct ViewFixture
{
    TestParent owner{600, 400, 320, 220};
    CODListView view;

    explicit ViewFixture(DWORD own = ODLCS_SINGLESEL | ODLCS_HGRID)
    {
        // The view starts 240 by 160 pixels, from 250 - 10 and 170 - 10; later resizes must differ
        // from this to prove anything.
        RECT r = {10, 10, 250, 170};
        EXPECT_TRUE(view.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | own, r, CWnd::FromHandle(owner.hwnd()), 1));
    }
    // Counts direct children only: the first child, then its siblings. The list, which sits inside
    // the container, does not add to the view's count.
    int Children(HWND w)
    {
        int n = 0;
        for (HWND c = ::GetWindow(w, GW_CHILD); c != NULL; c = ::GetWindow(c, GW_HWNDNEXT))
            n++;
        return n;
    }
    // Needs the list, so WM_INITIALUPDATE must have been sent. Scores fall by 37 a row: 1000, 963,
    // 926.
    void Fill(int rows)
    {
        CODListCtrl* list = view.GetListCtrl();
        list->InsertColumn(0, "Player", 0, 120);
        list->InsertColumn(1, "Score", 0, 80);
        for (int i = 0; i < rows; i++) {
            char name[32], score[16];
            snprintf(name, sizeof name, "Player %d", i + 1);
            snprintf(score, sizeof score, "%d", 1000 - 37 * i);
            list->InsertItem(i, name);
            list->SetItemText(i, 1, score);
        }
    }
};

}  // namespace

TEST(ListView, TheFirstInitialUpdateFillsTheViewWithAContainerAndItsList)
{
    ViewFixture f;
    EXPECT_FALSE(f.view.IsCreated());
    f.view.SendMessage(WM_INITIALUPDATE);
    ASSERT_TRUE(f.view.IsCreated());
    CODListCtrl* list = f.view.GetListCtrl();
    CSBContainerWnd* box = f.view.GetContainer();
    ASSERT_TRUE(list->m_hWnd != NULL && box->m_hWnd != NULL);
    EXPECT_EQ(box->m_hWnd, ::GetParent(list->m_hWnd));
    EXPECT_EQ((CWnd*)list, box->m_child);
    // The view's own style bits are the list's.
    EXPECT_EQ((DWORD)(ODLCS_SINGLESEL | ODLCS_HGRID), list->GetStyle() & 0xFFFF);
    // The fixture does not pass WS_TABSTOP, so the view's initial update has to add it. It lies
    // above the 16 bits compared before, which is why it gets its own check.
    EXPECT_TRUE((::GetWindowLongA(list->m_hWnd, GWL_STYLE) & WS_TABSTOP) != 0);
    RECT view, inner;
    ::GetClientRect(f.view.m_hWnd, &view);
    ::GetWindowRect(box->m_hWnd, &inner);
    // A client rectangle starts at 0,0, so its right and bottom are already sizes, while the
    // window rectangle is in screen coordinates and needs the subtraction.
    EXPECT_EQ(view.right, inner.right - inner.left);
    EXPECT_EQ(view.bottom, inner.bottom - inner.top);

    // Initialised again by its document: nothing new.
    const HWND first = list->m_hWnd;
    f.view.SendMessage(WM_INITIALUPDATE);
    EXPECT_EQ(first, list->m_hWnd);
    // A second container made beside the first would give 2 here.
    EXPECT_EQ(1, f.Children(f.view.m_hWnd));
    EXPECT_EQ(TRUE, f.view.SendMessage(WM_ERASEBKGND, 0, 0));
}

TEST(ListView, ResizingTheViewResizesTheContainerListAndBars)
{
    ViewFixture f;
    f.view.SendMessage(WM_INITIALUPDATE);
    // Thirty rows are more than the view can show at once, which brings up the vertical bar.
    f.Fill(30);
    CSBContainerWnd* box = f.view.GetContainer();
    EXPECT_TRUE(box->IsVertBarVisible());
    f.view.SetWindowPos(NULL, 0, 0, 280, 190, SWP_NOMOVE | SWP_NOZORDER);
    RECT r, list;
    ::GetWindowRect(box->m_hWnd, &r);
    EXPECT_EQ(280, r.right - r.left);
    EXPECT_EQ(190, r.bottom - r.top);
    ::GetWindowRect(f.view.GetListCtrl()->m_hWnd, &list);
    RECT bar;
    ::GetWindowRect(box->GetScrollBar(1)->m_hWnd, &bar);
    // A right edge is exclusive, so equal values mean that list and bar touch without gap or
    // overlap.
    EXPECT_EQ(bar.left, list.right);  // the bar beside the list, at the new right edge
    EXPECT_EQ(r.right, bar.right);
}

TEST(ListView, TheFocusGoesToTheList)
{
    ViewFixture f;
    ::SetFocus(f.view.m_hWnd);
    EXPECT_EQ(f.view.m_hWnd, ::GetFocus());  // nothing to pass it to yet
    // Afterwards the focus goes to the owner and back, because setting it on a window that already
    // has it sends no WM_SETFOCUS.
    f.view.SendMessage(WM_INITIALUPDATE);
    ::SetFocus(f.owner.hwnd());
    ::SetFocus(f.view.m_hWnd);
    EXPECT_EQ(f.view.GetListCtrl()->m_hWnd, ::GetFocus());
}

TEST(ListViewPicture, AThemedListViewWithItsBar)
{
    // The path is relative, so the test must run from the folder that holds odctrls.
    ASSERT_EQ(1, ODInit("odctrls\\Tessavune_skn.ini", ODTHEME_INI));
    ViewFixture f;
    f.view.SendMessage(WM_INITIALUPDATE);
    f.Fill(20);
    CODListCtrl* list = f.view.GetListCtrl();
    list->SetFocusCell(2, 0);
    list->SelectRange(2, 2, TRUE, FALSE, FALSE, FALSE);
    // Laid out again as a frame does once its view is filled.
    f.view.SetWindowPos(NULL, 0, 0, 260, 170, SWP_NOMOVE | SWP_NOZORDER);
    ::SetFocus(list->m_hWnd);
    Picture shown;
    RECT r;
    // What is on the screen can lag behind the redraw, so the capture is repeated, up to 20 times
    // with 100 ms of message handling each, until the selection colour appears. If it never does,
    // the last picture is kept and fails the checks below.
    for (int tries = 0; tries < 20; tries++) {
        ::SetWindowPos(f.owner.hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        ::RedrawWindow(f.owner.hwnd(), NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        RunQueueFor(100);
        ::GetWindowRect(f.view.m_hWnd, &r);
        Dib dib(r.right - r.left, r.bottom - r.top);
        // The copy is taken from the whole screen, so a window lying over the view would be in it;
        // hence the owner is made topmost in each round.
        HDC screen = ::GetDC(NULL);
        ::BitBlt(dib.dc(), 0, 0, dib.width(), dib.height(), screen, r.left, r.top, SRCCOPY);
        ::ReleaseDC(NULL, screen);
        shown = dib.Snapshot();
        const RECT& rows = list->GetRowsRect();
        // The middle of row 2: with rows starting at 20 and 16 high, y is 20 + 32 + 8 = 60. List
        // coordinates serve as picture coordinates because the list starts at the view's top left
        // corner.
        if (RgbNear(shown.At(60, rows.top + 2 * list->GetRowHeight() + list->GetRowHeight() / 2), 0x4078D0))
            break;
    }
    // Saved before the colour checks, so a failed check still leaves a picture to look at.
    ASSERT_TRUE(SavePicture(shown, "listview.bmp"));
    const RECT& rows = list->GetRowsRect();
    const int h = list->GetRowHeight();
    // The selected row in the theme's selection blue, another on the list's white.
    EXPECT_TRUE(RgbNear(shown.At(60, rows.top + 2 * h + h / 2), 0x4078D0)) << std::hex << shown.At(60, rows.top + 2 * h + h / 2);
    EXPECT_TRUE(RgbNear(shown.At(100, rows.top + 5 * h + 2), 0xFFFFFF, 40)) << std::hex << shown.At(100, rows.top + 5 * h + 2);
    // The container's bar is drawn from the skin.
    RECT bar;
    ::GetWindowRect(f.view.GetContainer()->GetScrollBar(1)->m_hWnd, &bar);
    // The bar's rectangle is in screen coordinates, so the view's corner is taken off to get a
    // position in the picture.
    const DWORD track = shown.At(bar.left - r.left + 6, bar.bottom - r.top - 30);
    EXPECT_TRUE(RgbNear(track, 0xEAF1FA, 24)) << std::hex << track;
}
