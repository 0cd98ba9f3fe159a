// CSkinButton: the four state frames, and hover, press and click driven by mouse messages
// that a real window forwards to its buttons as the table window does.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "SkinButton.h"

namespace {

const COLORREF kFrameColours[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                   RGB(255, 255, 0)};

// A strip of four 10 x 8 frames in their colours; shaped: a black 3-pixel margin around each.
void MakeStrip(CSurface16& strip, bool shaped)
{
    ASSERT_TRUE(strip.Create(40, 8));
    strip.FillRect(0, 0, 40, 8, 0);
    for (int f = 0; f < 4; ++f) {
        WORD c = CSurface16::ColorTo565(kFrameColours[f]);
        if (shaped)
            strip.FillRect(f * 10 + 3, 3, 4, 2, c);
        else
            strip.FillRect(f * 10, 0, 10, 8, c);
    }
}

// The owner: forwards its mouse messages to the button and counts clicks and hover sounds.
class CButtonHost : public CWnd
{
public:
    CSkinButton button;
    CSurface16 target;
    int clicks = 0;
    int sounds = 0;
    BOOL lastResult = FALSE;

    CButtonHost() : button(this) { target.Create(60, 40); }
    static void OnHover(void* ctx) { ((CButtonHost*)ctx)->sounds++; }

protected:
    afx_msg void OnLButtonDown(UINT, CPoint pt) { lastResult = button.OnMouseDown(pt, &target); }
    afx_msg void OnLButtonUp(UINT, CPoint pt)
    {
        lastResult = button.OnMouseUp(pt, &target);
        if (lastResult && !button.IsLocked())
            clicks++;
    }
    afx_msg void OnMouseMove(UINT, CPoint pt) { lastResult = button.OnMouseMove(pt, &target); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CButtonHost, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

struct Step {
    UINT message;   // WM_MOUSEMOVE, WM_LBUTTONDOWN or WM_LBUTTONUP
    int x, y;
    BOOL result;    // what the button answered
    int state;      // its state afterwards
    int clicks;     // clicks so far
    int sounds;     // hover sounds so far
};

const char* Name(UINT m)
{
    return m == WM_MOUSEMOVE ? "move" : m == WM_LBUTTONDOWN ? "down" : "up";
}

void Drive(CButtonHost& host, const Step* steps, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + " " + Name(s.message) + " (" +
                     std::to_string(s.x) + "," + std::to_string(s.y) + ")");
        WPARAM keys = s.message == WM_LBUTTONDOWN || (s.message == WM_MOUSEMOVE && i > 0 &&
                      host.button.GetState() == CSkinButton::kPressed) ? MK_LBUTTON : 0;
        host.PostMessage(s.message, keys, MAKELPARAM(s.x, s.y));
        MSG msg;
        while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        EXPECT_EQ(host.lastResult, s.result);
        EXPECT_EQ(host.button.GetState(), s.state);
        EXPECT_EQ(host.clicks, s.clicks);
        EXPECT_EQ(host.sounds, s.sounds);
    }
}

class SkinButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "buttons", WS_POPUP | WS_VISIBLE,
                                  0, 0, 60, 40, NULL, NULL));
        host.button.SetHoverSound(&CButtonHost::OnHover, &host);
    }
    void TearDown() override { host.DestroyWindow(); }
    void Place(bool shaped)
    {
        MakeStrip(strip, shaped);
        POINT at = {20, 10};
        host.button.SetPos(at);
        ASSERT_TRUE(host.button.SetImage(&strip, 4, shaped, NULL));
    }

    CButtonHost host;
    CSurface16 strip;
};

TEST_F(SkinButtonTest, HoverPressAndClickOnce)
{
    Place(false);
    static const Step steps[] = {
        {WM_MOUSEMOVE, 5, 5, FALSE, 1, 0, 0},       // outside
        {WM_MOUSEMOVE, 22, 12, TRUE, 2, 0, 1},      // enters: one sound
        {WM_MOUSEMOVE, 25, 13, TRUE, 2, 0, 1},      // moves inside: no more
        {WM_LBUTTONDOWN, 25, 13, TRUE, 3, 0, 1},
        {WM_MOUSEMOVE, 26, 14, FALSE, 3, 0, 1},     // held inside: no sound, stays pressed
        {WM_MOUSEMOVE, 27, 14, FALSE, 3, 0, 1},
        {WM_LBUTTONUP, 27, 14, TRUE, 2, 1, 1},      // the click
        {WM_LBUTTONUP, 27, 14, FALSE, 2, 1, 1},     // a second release is no click
        {WM_MOUSEMOVE, 50, 30, FALSE, 1, 1, 1},     // leaves
        {WM_MOUSEMOVE, 21, 11, TRUE, 2, 1, 2},      // press, leave, come back, release
        {WM_LBUTTONDOWN, 21, 11, TRUE, 3, 1, 2},
        {WM_MOUSEMOVE, 2, 2, FALSE, 1, 1, 2},
        {WM_MOUSEMOVE, 21, 11, TRUE, 2, 1, 3},
        {WM_LBUTTONUP, 21, 11, FALSE, 2, 1, 3},     // the press was cancelled
        {WM_LBUTTONUP, 29, 17, FALSE, 2, 1, 3},
        {WM_LBUTTONDOWN, 30, 18, FALSE, 2, 1, 3},   // right and bottom edges are outside
    };
    Drive(host, steps, sizeof steps / sizeof steps[0]);
}

TEST_F(SkinButtonTest, LockedAndDisabledButtons)
{
    Place(false);
    host.button.SetLocked(CSkinButton::kPressed);
    static const Step locked[] = {
        {WM_MOUSEMOVE, 22, 12, TRUE, 3, 0, 0},
        {WM_LBUTTONDOWN, 22, 12, TRUE, 3, 0, 0},
        {WM_LBUTTONUP, 22, 12, FALSE, 3, 0, 0},     // never pressed: no click
        {WM_MOUSEMOVE, 2, 2, FALSE, 3, 0, 0},
    };
    Drive(host, locked, sizeof locked / sizeof locked[0]);

    host.button.Enable(FALSE);
    EXPECT_EQ(host.button.GetState(), CSkinButton::kDisabled);
    static const Step disabled[] = {
        {WM_MOUSEMOVE, 22, 12, FALSE, 4, 0, 0},
        {WM_LBUTTONDOWN, 22, 12, FALSE, 4, 0, 0},
        {WM_LBUTTONUP, 22, 12, FALSE, 4, 0, 0},
    };
    Drive(host, disabled, sizeof disabled / sizeof disabled[0]);
    host.button.Enable(TRUE);
    EXPECT_EQ(host.button.GetState(), CSkinButton::kNormal);
    EXPECT_FALSE(host.button.IsLocked());
}

// The table locks a team button pressed right after its click, while the cursor is still on
// it: the cursor leaving afterwards keeps the pressed frame.
TEST_F(SkinButtonTest, ALockAfterTheClickOutlastsTheCursorLeaving)
{
    Place(false);
    static const Step click[] = {
        {WM_MOUSEMOVE, 22, 12, TRUE, 2, 0, 1},
        {WM_LBUTTONDOWN, 22, 12, TRUE, 3, 0, 1},
        {WM_LBUTTONUP, 22, 12, TRUE, 2, 1, 1},
    };
    Drive(host, click, sizeof click / sizeof click[0]);
    host.button.SetLocked(CSkinButton::kPressed);
    static const Step after[] = {
        {WM_MOUSEMOVE, 2, 2, FALSE, 3, 1, 1},       // leaves: still pressed
        {WM_MOUSEMOVE, 22, 12, TRUE, 3, 1, 1},      // back: no sound, no hover frame
        {WM_MOUSEMOVE, 50, 30, FALSE, 3, 1, 1},
    };
    Drive(host, after, sizeof after / sizeof after[0]);
}

TEST_F(SkinButtonTest, ShapedButtonsHitTheirShapeOnly)
{
    Place(true);
    static const Step steps[] = {
        {WM_MOUSEMOVE, 21, 11, FALSE, 1, 0, 0},     // in the rectangle, outside the shape
        {WM_MOUSEMOVE, 24, 13, TRUE, 2, 0, 1},
        {WM_LBUTTONDOWN, 24, 13, TRUE, 3, 0, 1},
        {WM_LBUTTONUP, 26, 14, TRUE, 2, 1, 1},
        {WM_LBUTTONDOWN, 27, 13, FALSE, 2, 1, 1},
    };
    Drive(host, steps, sizeof steps / sizeof steps[0]);
}

TEST_F(SkinButtonTest, DrawsTheFrameOfEachState)
{
    for (bool shaped : {false, true}) {
        SCOPED_TRACE(shaped ? "shaped" : "plain");
        Place(shaped);
        for (int state = 1; state <= 4; ++state) {
            SCOPED_TRACE("state " + std::to_string(state));
            host.target.FillRect(0, 0, 60, 40, CSurface16::ColorTo565(RGB(128, 128, 128)));
            host.button.SetLocked(state);
            host.button.Draw(&host.target);
            WORD want = CSurface16::ColorTo565(kFrameColours[state - 1]);
            WORD grey = CSurface16::ColorTo565(RGB(128, 128, 128));
            int bad = 0, firstX = -1, firstY = -1;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 60; ++x) {
                    bool inside = shaped ? x >= 23 && x < 27 && y >= 13 && y < 15
                                         : x >= 20 && x < 30 && y >= 10 && y < 18;
                    if (host.target.GetPixel16(x, y) != (inside ? want : grey) && !bad++)
                        firstX = x, firstY = y;
                }
            EXPECT_EQ(bad, 0) << "first bad pixel at " << firstX << "," << firstY;
        }
        host.button.Enable(TRUE);
    }

    // Without a target the frame goes onto the owner window.
    Place(false);
    host.button.Enable(FALSE);
    host.UpdateWindow();
    host.button.Draw(NULL);
    HDC dc = ::GetDC(host.GetSafeHwnd());
    COLORREF got = ::GetPixel(dc, 25, 14);
    ::ReleaseDC(host.GetSafeHwnd(), dc);
    EXPECT_EQ(got, kFrameColours[3]);
}

TEST_F(SkinButtonTest, RefusesBadStripsAndStaysUnplacedUntilPlaced)
{
    CSurface16 narrow;
    ASSERT_TRUE(narrow.Create(3, 8));
    CSkinButton b(&host);
    EXPECT_FALSE(b.SetImage(&narrow, 4, FALSE, NULL));
    EXPECT_FALSE(b.SetImage(&narrow, 0, FALSE, NULL));
    EXPECT_FALSE(b.SetImage(NULL, 4, FALSE, NULL));

    MakeStrip(strip, false);
    RECT area = {0, 0, 50, 30};
    ASSERT_TRUE(b.SetImage(&strip, 4, FALSE, &area));
    POINT p = {5, 5};
    EXPECT_FALSE(b.HitTest(p));            // unplaced: never hit
    EXPECT_EQ(b.GetPos().x, CSkinButton::kUnplaced);
    POINT at = {-1000, 0};
    b.SetPos(at);
    POINT q = {-995, 3};
    EXPECT_FALSE(b.HitTest(q));
    POINT placed = {0, 0};
    b.SetPos(placed);
    EXPECT_TRUE(b.HitTest(p));
    EXPECT_EQ(b.GetFrameWidth(), 10);
    EXPECT_EQ(b.GetFrameHeight(), 8);
}

}  // namespace

namespace {

// The table's push button: an ordinary button that reports one click to its parent.
class CClickParent : public CWnd
{
public:
    int clicks = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == 77 && HIWORD(wParam) == BN_CLICKED)
            clicks++;
        return CWnd::OnCommand(wParam, lParam);
    }
};

TEST(GameButton, ReportsOneClickPerPressAndRelease)
{
    CClickParent parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP | WS_VISIBLE, 0, 0,
                                100, 60, NULL, NULL));
    CGameButton button;
    ASSERT_TRUE(button.Create("ok", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 70, 40),
                              &parent, 77));
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    MSG msg;
    while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
    EXPECT_EQ(parent.clicks, 1);
    // Released outside: no click.
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(200, 200));
    while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
    EXPECT_EQ(parent.clicks, 1);
    parent.DestroyWindow();
}

}  // namespace
