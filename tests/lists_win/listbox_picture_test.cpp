// A list box with its owner-drawn scroll bar in the default theme, shown on the screen under
// Wine and captured from it: the picture goes to test-output/themed_listbox.bmp in the build
// folder, and its list, hot item and skinned bar are checked.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include "ODListBox.h"
#include "ODTheme.h"
#include "SBContainerWnd.h"
#include "Surface16.h"
#include "tvkit/Pixels.h"
#include "tvkit/MsgSeq.h"

using namespace tvkit;


TEST(ListBoxPicture, ThemedListWithItsSkinnedBar)
{
    ASSERT_EQ(1, ODInit("odctrls\\Tessavune_skn.ini", ODTHEME_INI));
    TestParent owner(760, 40, 240, 180);
    CSBContainerWnd box;
    RECT r = {10, 10, 230, 170};
    ASSERT_TRUE(box.Create(r, CWnd::FromHandle(owner.hwnd()), 0, WS_CHILD | WS_VISIBLE));
    CODListBox list;
    RECT inside = {0, 0, 220, 160};
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, inside, &box, 3));
    box.m_child = &list;
    for (int i = 0; i < 30; i++) {
        char text[32];
        snprintf(text, sizeof text, "Table %d", i + 1);
        list.AddString(text, i);
    }
    ASSERT_TRUE(box.IsVertBarVisible());
    ASSERT_TRUE(box.GetScrollBar(1)->GetSkin()->HasPixels());  // the theme's picture 120
    box.SetScrollPos(1, 30);
    ::SendMessage(list.m_hWnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 30), 0);
    // Item 2 is hot (the real cursor is left alone: other tests use it).

    Picture shown, drawn;
    for (int tries = 0; tries < 20; tries++) {
        ::SetWindowPos(owner.hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        ::SetForegroundWindow(owner.hwnd());
        ::SendMessage(list.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(150, 2 * 12 + 6));
        ::RedrawWindow(owner.hwnd(), NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        RunQueueFor(100);
        shown = ScreenPixels(owner.hwnd());
        drawn = WindowPixels(owner.hwnd());
        if (SamePicture(drawn, shown, 0, "themed_listbox_retry") && shown.width == 240 &&
            RgbNear(shown.At(10 + 150, 10 + 2 * 12 + 6), 0x4078D0))
            break;
    }
    ASSERT_TRUE(SavePicture(shown, "themed_listbox.bmp"));
    EXPECT_TRUE(SamePicture(drawn, shown, 0, "themed_listbox_screen"));
    ASSERT_EQ(shown.width, 240);

    // The list's background is the theme's white, the hot row its selection blue.
    const int lx = 10, ly = 10;
    EXPECT_TRUE(RgbNear(shown.At(lx + 150, ly + 6 * 12 + 6), 0xFFFFFF)) << std::hex << shown.At(lx + 150, ly + 78);
    EXPECT_TRUE(RgbNear(shown.At(lx + 150, ly + 2 * 12 + 6), 0x4078D0)) << std::hex
                                                                              << shown.At(lx + 150, ly + 30);
    // The bar on the right is drawn from the skin, not in the classic look.
    RECT bar;
    ::GetWindowRect(box.GetScrollBar(1)->m_hWnd, &bar);
    RECT win;
    ::GetWindowRect(owner.hwnd(), &win);
    const int bx = bar.left - win.left + 6, by = bar.bottom - win.top - 20;
    DWORD track = shown.At(bx, by);
    EXPECT_FALSE(RgbNear(track, 0x7F7F7F, 4)) << std::hex << track;
    EXPECT_FALSE(RgbNear(track, 0xAAAABB, 4)) << std::hex << track;
    EXPECT_TRUE(RgbNear(track, 0xEAF1FA, 24)) << std::hex << track;  // the skin's pale blue track
}
