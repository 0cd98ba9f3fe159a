// The bitmap-framed dialogs' four-state button under Wine: the state each mouse step leaves
// (and the quarter of the picture it shows), the capture it holds, the click it reports to
// its parent, and the disabled quarter.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <vector>

#include "BmpFrameButton.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/Pixels.h"

namespace {

const DWORD kQuarter[4] = {0xC00000, 0x00C000, 0x0000C0, 0x808080};  // 0xRRGGBB

// Four quarters of 10 x 8, each in its colour.
HBITMAP FourStates()
{
    DWORD* bits = NULL;
    HBITMAP b = tvkit::CreateDib32(40, 8, &bits);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 40; x++)
            bits[y * 40 + x] = kQuarter[x / 10];
    return b;
}

TEST(BmpFrameButton, MouseStepsStatesCaptureAndClick)
{
    tvkit::TestParent owner(600, 420, 200, 100);
    std::vector<WPARAM> commands;
    owner.answer = [&](UINT m, WPARAM w, LPARAM, LRESULT*) {
        if (m == WM_COMMAND)
            commands.push_back(w);
        return false;
    };
    HWND h = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 40, 16,
                             owner.hwnd(), (HMENU)77, NULL, NULL);
    CBmpFrameButton button;
    ASSERT_TRUE(button.SubclassWindow(h));
    button.SetFrameBitmap(FourStates());
    struct Step
    {
        const char* what;
        UINT message;
        WPARAM keys;
        int x, y;
        int state;      // drawn afterwards
        bool captured;  // the button holds the capture afterwards
        size_t clicks;  // BN_CLICKED so far
    } steps[] = {
        {"nothing yet", 0, 0, 0, 0, CBmpFrameButton::STATE_NORMAL, false, 0},
        {"move in", WM_MOUSEMOVE, 0, 5, 5, CBmpFrameButton::STATE_HOT, true, 0},
        {"press", WM_LBUTTONDOWN, MK_LBUTTON, 5, 5, CBmpFrameButton::STATE_PRESSED, true, 0},
        {"drag out, pressed", WM_MOUSEMOVE, MK_LBUTTON, 90, 5, CBmpFrameButton::STATE_PRESSED, true,
         0},
        {"release outside", WM_LBUTTONUP, 0, 90, 5, CBmpFrameButton::STATE_NORMAL, false, 0},
        {"move in again", WM_MOUSEMOVE, 0, 6, 6, CBmpFrameButton::STATE_HOT, true, 0},
        {"press again", WM_LBUTTONDOWN, MK_LBUTTON, 6, 6, CBmpFrameButton::STATE_PRESSED, true, 0},
        {"release inside", WM_LBUTTONUP, 0, 6, 6, CBmpFrameButton::STATE_HOT, true, 1},
        {"move out", WM_MOUSEMOVE, 0, 90, 5, CBmpFrameButton::STATE_NORMAL, false, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.message)
            SendMessageA(h, s.message, s.keys, MAKELPARAM(s.x, s.y));
        EXPECT_EQ(button.GetDrawState(), s.state);
        EXPECT_EQ(GetCapture() == h, s.captured);
        EXPECT_EQ(commands.size(), s.clicks);
        tvkit::Picture pic = tvkit::PrintClient(h);
        ASSERT_EQ(pic.width, 40);
        tvkit::SavePicture(pic, "bmp_frame_button.bmp");
        EXPECT_EQ(pic.At(2, 2), kQuarter[s.state]) << std::hex << pic.At(2, 2);
    }
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], MAKEWPARAM(77, BN_CLICKED));
    // Another window taking the capture leaves the button without it.
    SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    SetCapture(owner.hwnd());
    ReleaseCapture();
    SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(GetCapture(), h);  // taken again: the button knew it had lost it
    ReleaseCapture();
    // Disabled: the fourth quarter.
    EnableWindow(h, FALSE);
    tvkit::Picture pic = tvkit::PrintClient(h);
    EXPECT_EQ(pic.At(2, 2), kQuarter[CBmpFrameButton::STATE_DISABLED]) << std::hex << pic.At(2, 2);
    button.UnsubclassWindow();
    DestroyWindow(h);
}

}  // namespace
