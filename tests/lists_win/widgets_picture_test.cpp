// A tab control (with more tabs than fit, so its arrows show) and a progress bar in the default
// theme, shown on the screen under Wine and captured from it into test-output/themed_tab.bmp
// and test-output/themed_progress.bmp.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdlib.h>

#include "ODProgress.h"
#include "ODTabCtrl.h"
#include "ODTheme.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/Pixels.h"

using namespace tvkit;

namespace
{
// Shows the window on top until the screen shows what it draws.
Picture Capture(HWND window, const char* name)
{
    Picture shown, drawn;
    for (int tries = 0; tries < 20; tries++) {
        ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        ::RedrawWindow(window, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        RunQueueFor(100);
        shown = ScreenPixels(window);
        drawn = WindowPixels(window);
        if (SamePicture(drawn, shown, 0, "themed_widgets_retry"))
            break;
    }
    EXPECT_TRUE(SavePicture(shown, name));
    EXPECT_TRUE(SamePicture(drawn, shown, 0, name));
    return shown;
}
} // namespace

TEST(WidgetsPicture, ThemedTabControlAndProgressBar)
{
    ASSERT_EQ(1, ODInit("odctrls\\Tessavune_skn.ini", ODTHEME_INI));
    TestParent owner(700, 300, 300, 150);
    CODTabCtrl tab;
    RECT r = {0, 0, 300, 150};
    ASSERT_TRUE(tab.Create(WS_CHILD | WS_VISIBLE, r, CWnd::FromHandle(owner.hwnd()), 3));
    for (const char* t : {"大厅 Lobby", "Tables", "Players", "Scores", "Settings", "Help"})
        tab.InsertItem(tab.GetItemCount(), t);
    tab.SetCurSel(1);
    ASSERT_TRUE(tab.IsSpinSubclassed());
    Picture tabs = Capture(owner.hwnd(), "themed_tab.bmp");
    ASSERT_EQ(tabs.width, 300);
    RECT sel, other;
    tab.GetItemRect(1, &sel);
    tab.GetItemRect(2, &other);
    EXPECT_TRUE(RgbNear(tabs.At(sel.left + 2, sel.top + 1), 0xF0F5FC)) << std::hex << tabs.At(sel.left + 2, sel.top + 1);
    EXPECT_TRUE(RgbNear(tabs.At(other.left + 3, other.top + 3), 0xD6E4F8)) << std::hex
                                                                        << tabs.At(other.left + 3, other.top + 3);
    EXPECT_TRUE(RgbNear(tabs.At(0, 100), 0x1C3878)) << std::hex << tabs.At(0, 100);  // the page's frame
    // The arrows of the tab row are the theme's pictures (their dark outline), not the system's grey.
    HWND arrows = ::FindWindowExA(tab.m_hWnd, NULL, "msctls_updown32", NULL);
    ASSERT_NE(arrows, (HWND)NULL);
    RECT a;
    ::GetWindowRect(arrows, &a);
    ::MapWindowPoints(NULL, owner.hwnd(), (POINT*)&a, 2);
    int dark = 0;
    for (int x = a.left; x < a.right; x++)
        for (int y = a.top; y < a.bottom; y++)
            dark += RgbNear(tabs.At(x, y), 0x1C3878, 24);
    EXPECT_GT(dark, 10);
    tab.DestroyWindow();

    CODProgress bar;
    RECT br = {20, 60, 280, 84};
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, br, CWnd::FromHandle(owner.hwnd()), 4));
    bar.SetRange(0, 100);
    bar.SetPos(60);
    ::SetWindowTextA(bar.m_hWnd, "60%");
    Picture whole = Capture(owner.hwnd(), "themed_progress_window.bmp");
    Picture progress;
    progress.width = 260;
    progress.height = 24;
    for (int y = 60; y < 84; y++)
        for (int x = 20; x < 280; x++)
            progress.pixels.push_back(whole.At(x, y));
    SavePicture(progress, "themed_progress.bmp");
    EXPECT_TRUE(RgbNear(progress.At(0, 12), 0x1C3878)) << std::hex << progress.At(0, 12);      // frame
    EXPECT_TRUE(RgbNear(progress.At(200, 12), 0xF0F5FC)) << std::hex << progress.At(200, 12);  // beyond the bar
    const DWORD barTop = progress.At(30, 2), barBottom = progress.At(30, 21);
    EXPECT_TRUE(RgbNear(barTop, 0x96D7FF, 24)) << std::hex << barTop;  // the theme's bar picture
    EXPECT_TRUE(RgbNear(barBottom, 0x1E64C8, 24)) << std::hex << barBottom;
}
