// CGifWnd: frames advance on the timer only after the delay, and the window takes the
// shape of the current frame when it paints.
#include "afxwin.h"
#include <gtest/gtest.h>
#include "GifAnim.h"
#include "GifWnd.h"

TEST(GifWnd, AdvancesAfterTheDelayAndTakesTheFramesShape)
{
    CGifAnim anim(TRUE);
    ASSERT_EQ(anim.LoadFromFile("testpics\\trans_key.gif"), 1);   // red, black, red
    CGifWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), "gif", WS_POPUP | WS_VISIBLE,
                             10, 10, 3, 1, NULL, NULL));
    wnd.SetAnimation(&anim);
    wnd.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(wnd.GetWindowRgn(rgn), ERROR);
    EXPECT_TRUE(PtInRegion(rgn, 0, 0));
    EXPECT_FALSE(PtInRegion(rgn, 1, 0));   // the black pixel is cut out
    EXPECT_TRUE(PtInRegion(rgn, 2, 0));
    DeleteObject(rgn);

    // one frame: every step wraps to frame 0
    wnd.SendMessage(WM_TIMER, 1);
    EXPECT_EQ(wnd.GetCurrentFrame(), 0);

    CGifAnim three;
    ASSERT_EQ(three.LoadFromFile("testpics\\anim3.gif"), 1);   // first delay 100 ms
    wnd.SetAnimation(&three);
    wnd.SendMessage(WM_TIMER, 1);
    EXPECT_EQ(wnd.GetCurrentFrame(), 0);   // the delay has not passed
    const int expected[] = {1, 2, 0};
    for (int want : expected) {
        Sleep(130);
        wnd.SendMessage(WM_TIMER, 1);
        EXPECT_EQ(wnd.GetCurrentFrame(), want);
    }
    wnd.DestroyWindow();
}
