// The wait window from the resource library's template: shown at once with its text, a
// caption bar and Cancel button only when it can be cancelled, Cancel and Escape setting the
// flag while the window stays, and the window gone with the object.
#include <gtest/gtest.h>
#include <string>

#include "VnWaitDlg.h"
#include "ui_win_helpers.h"

using namespace uitest;

namespace {

class WaitDlg : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(UseResourceLibrary(), (HMODULE)NULL); }
};

std::string Text(HWND dlg, int id)
{
    char buf[256] = {};
    ::GetDlgItemTextA(dlg, id, buf, sizeof buf);
    return buf;
}

TEST_F(WaitDlg, ShowsItsTextAtOnceAndGoesWithTheObject)
{
    HWND hWnd = NULL;
    {
        CVnWaitDlg wait("正在连接游戏服务器，请稍候...");
        hWnd = wait.m_hWnd;
        ASSERT_TRUE(::IsWindow(hWnd));
        EXPECT_TRUE(::IsWindowVisible(hWnd));
        EXPECT_EQ(Text(hWnd, VN_IDC_WAIT_TEXT), "正在连接游戏服务器，请稍候...");
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(hWnd, VN_IDC_WAIT_CANCEL)));
        EXPECT_FALSE(::GetWindowLongA(hWnd, GWL_STYLE) & WS_CAPTION);
        // The text static is as wide as its text and lies inside the window.
        RECT text, client;
        ::GetWindowRect(::GetDlgItem(hWnd, VN_IDC_WAIT_TEXT), &text);
        ::MapWindowPoints(NULL, hWnd, (POINT*)&text, 2);
        ::GetClientRect(hWnd, &client);
        HDC dc = ::GetDC(hWnd);
        HGDIOBJ old = ::SelectObject(dc, (HFONT)::SendMessageA(hWnd, WM_GETFONT, 0, 0));
        SIZE ext = {};
        const char* t = "正在连接游戏服务器，请稍候...";
        ::GetTextExtentPoint32A(dc, t, int(strlen(t)), &ext);
        ::SelectObject(dc, old);
        ::ReleaseDC(hWnd, dc);
        EXPECT_GE(text.right - text.left, ext.cx);
        EXPECT_LE(text.right, client.right);
        EXPECT_LE(text.bottom, client.bottom);
        Pump(50);
        EXPECT_FALSE(wait.IsCancelled());
    }
    EXPECT_FALSE(::IsWindow(hWnd));
}

TEST_F(WaitDlg, CancellableWindowHasACaptionAndCancelSetsTheFlag)
{
    CVnWaitDlg wait;
    EXPECT_FALSE(wait.m_hWnd);  // no text: not created yet
    ASSERT_TRUE(wait.SetTextId(29908, TRUE));
    HWND hWnd = wait.m_hWnd;
    char expected[256] = {};
    ::LoadStringA(UseResourceLibrary(), 29908, expected, sizeof expected);
    EXPECT_EQ(Text(hWnd, VN_IDC_WAIT_TEXT), expected);
    EXPECT_TRUE(::GetWindowLongA(hWnd, GWL_STYLE) & WS_CAPTION);
    HWND cancel = ::GetDlgItem(hWnd, VN_IDC_WAIT_CANCEL);
    EXPECT_TRUE(::IsWindowVisible(cancel));
    RECT text, button, client;
    ::GetWindowRect(::GetDlgItem(hWnd, VN_IDC_WAIT_TEXT), &text);
    ::GetWindowRect(cancel, &button);
    EXPECT_GE(button.top, text.bottom);
    ::MapWindowPoints(NULL, hWnd, (POINT*)&button, 2);
    ::GetClientRect(hWnd, &client);
    EXPECT_LE(abs((button.left + button.right) - client.right), 1);  // centred
    EXPECT_LE(button.bottom, client.bottom);

    EXPECT_TRUE(SavePicture(WindowPixels(hWnd), "wait_cancellable.bmp"));

    ::PostMessageA(cancel, BM_CLICK, 0, 0);
    Pump(100, hWnd);
    EXPECT_TRUE(wait.IsCancelled());
    EXPECT_TRUE(::IsWindowVisible(hWnd));

    // Create again on the same window: flag cleared; Escape sets it again.
    ASSERT_TRUE(wait.Create("再等一下", TRUE));
    EXPECT_EQ(wait.m_hWnd, hWnd);
    EXPECT_FALSE(wait.IsCancelled());
    ::PostMessageA(cancel, WM_KEYDOWN, VK_ESCAPE, 1);
    Pump(100, hWnd);
    EXPECT_TRUE(wait.IsCancelled());
    EXPECT_TRUE(::IsWindowVisible(hWnd));

    // Not cancellable any more: no caption, no button; Return does not close it either.
    ASSERT_TRUE(wait.Create("不能取消", FALSE));
    EXPECT_FALSE(::GetWindowLongA(hWnd, GWL_STYLE) & WS_CAPTION);
    EXPECT_FALSE(::IsWindowVisible(cancel));
    ::PostMessageA(hWnd, WM_KEYDOWN, VK_RETURN, 1);
    Pump(100, hWnd);
    EXPECT_TRUE(::IsWindowVisible(hWnd));
}

TEST_F(WaitDlg, TopMostWindowStaysAboveAndGetsACaption)
{
    CVnWaitDlg wait("置顶");
    wait.SetTopMost();
    EXPECT_TRUE(::GetWindowLongA(wait.m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    ASSERT_TRUE(wait.Create("置顶", FALSE));
    EXPECT_TRUE(::GetWindowLongA(wait.m_hWnd, GWL_STYLE) & WS_CAPTION);
}

}  // namespace
