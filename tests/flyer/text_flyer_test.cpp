// The text flyer under Wine over a parent window that paints the flying texts: ten wait and
// the eleventh is refused, a long text flies cut, the second text starts only after the first
// has risen, each tick invalidates the old and new places, the timer stops when all have
// flown, chat lines of the connection fly, and a picture from the screen.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>

#include "TextFlyer.h"
#include "VnGameSocket.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/Pixels.h"

namespace {

using tvkit::TestParent;

const DWORD kTable = RGB(20, 90, 60);  // the parent's background

std::string Chinese(int chars)
{
    std::string s;
    for (int i = 0; i < chars; ++i)
        s += "\xD6\xD0";
    return s;
}

// A parent of 480 x 360 that paints its background and the flyer's texts.
class Stage
{
public:
    Stage() : parent(530, 20, 480, 360)  // away from where other tests point
    {
        parent.answer = [this](UINT msg, WPARAM, LPARAM, LRESULT* result) {
            if (msg != WM_PAINT)
                return false;
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(parent.hwnd(), &ps);
            HBRUSH b = CreateSolidBrush(kTable);
            FillRect(dc, &ps.rcPaint, b);
            DeleteObject(b);
            flyer.DrawItems(dc);
            EndPaint(parent.hwnd(), &ps);
            *result = 0;
            return true;
        };
        EXPECT_TRUE(flyer.Create(CWnd::FromHandle(parent.hwnd()), 1));
        flyer.SetPlace(240, 80, 20);
    }
    void Pump(DWORD ms)
    {
        DWORD start = GetTickCount();
        MSG m;
        while (GetTickCount() - start < ms) {
            while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) {
                TranslateMessage(&m);
                DispatchMessageA(&m);
            }
            Sleep(5);
        }
    }
    void Tick() { SendMessageA(flyer.m_hWnd, WM_TIMER, VN_FLY_TIMER, 0); }

    TestParent parent;
    CTextFlyer flyer;
};

int Width(const RECT& r)
{
    return r.right - r.left;
}

TEST(TextFlyer, TenWaitWhileOneFliesAndTheNextIsRefused)
{
    Stage s;
    EXPECT_FALSE(s.flyer.AddText(""));
    EXPECT_FALSE(s.flyer.AddText(NULL));
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(s.flyer.AddText(("第" + std::to_string(i) + "条").c_str())) << i;
    EXPECT_FALSE(s.flyer.GetItem(0).IsDone());  // the first flies at once
    EXPECT_EQ(s.flyer.GetWaitingCount(), 10);
    EXPECT_FALSE(s.flyer.AddText("eleventh waiting"));
    EXPECT_EQ(s.flyer.GetWaitingCount(), 10);
}

TEST(TextFlyer, ALongTextFliesWithItsFirst255Bytes)
{
    Stage s;
    std::string text = "a" + Chinese(150);  // 301 bytes
    ASSERT_TRUE(s.flyer.AddText(text.c_str()));
    Stage cut, whole;
    ASSERT_TRUE(cut.flyer.Start(text.substr(0, 255).c_str()));
    ASSERT_TRUE(whole.flyer.Start(text.substr(0, 257).c_str()));
    EXPECT_EQ(Width(s.flyer.GetItem(0).Rect()), Width(cut.flyer.GetItem(0).Rect()));
    EXPECT_LT(Width(cut.flyer.GetItem(0).Rect()), Width(whole.flyer.GetItem(0).Rect()));
    // Centred on the start x, at the start height.
    const RECT& r = s.flyer.GetItem(0).Rect();
    EXPECT_LE(abs((r.left + r.right) / 2 - 240), 1);
    EXPECT_EQ(r.top, 360 * 80 / 100);
}

TEST(TextFlyer, TheSecondTextStartsAfterTheFirstHasRisen)
{
    Stage s;
    ASSERT_TRUE(s.flyer.AddText("第一条消息"));
    ASSERT_TRUE(s.flyer.AddText("第二条消息"));
    const CTextFlyItem& first = s.flyer.GetItem(0);
    const CTextFlyItem& second = s.flyer.GetItem(1);
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(s.flyer.GetWaitingCount(), 1);
    int h = first.StartRect().bottom - first.StartRect().top;
    int needed = h + (h + 5) / 5;
    // The first tick at which the first text has risen past that; the second starts at the next.
    int readyTick = 1;
    while (int(readyTick * first.Motion().PixelsPerTick()) <= needed)
        ++readyTick;
    for (int tick = 1; tick <= readyTick; ++tick) {
        s.Tick();
        EXPECT_TRUE(second.IsDone()) << "started at tick " << tick;
        EXPECT_EQ(s.flyer.GetWaitingCount(), 1);
    }
    EXPECT_TRUE(first.IsReady());
    s.Tick();
    EXPECT_FALSE(second.IsDone());
    EXPECT_EQ(s.flyer.GetWaitingCount(), 0);
    EXPECT_GT(first.StartRect().top - first.Rect().top, needed);
}

TEST(TextFlyer, EachTickInvalidatesWhereATextWasAndIs)
{
    Stage s;
    s.flyer.SetDuration(500);
    ASSERT_TRUE(s.flyer.AddText("消息"));
    s.Pump(50);  // the first paint
    ValidateRect(s.parent.hwnd(), NULL);
    RECT before = s.flyer.GetItem(0).Rect();
    s.Tick();
    RECT after = s.flyer.GetItem(0).Rect();
    EXPECT_LT(after.top, before.top);
    RECT both;
    UnionRect(&both, &before, &after);
    EXPECT_UPDATE_REGION(s.parent.hwnd(), both);
    // 500 ms is 6 ticks; after them the text is gone and its last place is repainted.
    for (int i = 0; i < 5; ++i)
        s.Tick();
    EXPECT_FALSE(s.flyer.GetItem(0).IsDone());
    ValidateRect(s.parent.hwnd(), NULL);
    RECT last = s.flyer.GetItem(0).Rect();
    s.Tick();
    EXPECT_TRUE(s.flyer.GetItem(0).IsDone());
    EXPECT_UPDATE_REGION(s.parent.hwnd(), last);
    EXPECT_FALSE(s.flyer.IsFlying());
}

TEST(TextFlyer, FliesByItsTimerAndStops)
{
    Stage s;
    s.flyer.SetDuration(-1);  // the default 7000 ms
    ASSERT_TRUE(s.flyer.AddText("消息"));
    EXPECT_EQ(s.flyer.GetItem(0).Motion().Ticks(), 71);
    Stage quick;
    quick.flyer.SetDuration(300);
    ASSERT_TRUE(quick.flyer.AddText("快"));
    quick.Pump(1200);
    EXPECT_FALSE(quick.flyer.IsFlying());
    // The timer is gone: a further wait changes nothing, and a new text flies again.
    EXPECT_TRUE(quick.flyer.AddText("再来"));
    EXPECT_TRUE(quick.flyer.IsFlying());
    quick.Pump(1200);
    EXPECT_FALSE(quick.flyer.IsFlying());
}

TEST(TextFlyer, TheConnectionsChatLinesFly)
{
    Stage s;
    CVnGameSocket sock;
    sock.AddChatLine("[甲] 断线了...");  // no sink: nothing
    sock.SetLineSink(&s.flyer);
    sock.AddChatLine("[甲] 断线了...");
    EXPECT_FALSE(s.flyer.GetItem(0).IsDone());
    sock.SetLineSink(NULL);
}

// Pixels of the text colour (yellow, its shades on a 16-bit screen) in a picture.
bool IsTextColour(DWORD p)
{
    return ((p >> 16) & 255) > 200 && ((p >> 8) & 255) > 200 && (p & 255) < 60;
}

TEST(TextFlyer, TextsShowOverTheParentAndNowhereElse)
{
    Stage s;
    SetWindowPos(s.parent.hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_TRUE(s.flyer.AddText("欢迎来到泡泡桌"));
    for (int i = 0; i < 20; ++i)
        s.Tick();
    ASSERT_TRUE(s.flyer.AddText("Good luck!"));
    for (int i = 0; i < 3; ++i)
        s.Tick();
    UpdateWindow(s.parent.hwnd());
    // From the screen; other tests' windows may pass over it for a moment.
    tvkit::Picture pic;
    int inside = 0, outside = 0;
    for (int tries = 0; tries < 10; ++tries) {
        InvalidateRect(s.parent.hwnd(), NULL, FALSE);
        UpdateWindow(s.parent.hwnd());
        s.Pump(100);
        pic = tvkit::WindowPixels(s.parent.hwnd());
        inside = outside = 0;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                if (!IsTextColour(pic.At(x, y)))
                    continue;
                POINT pt = {x, y};
                bool in = PtInRect(&s.flyer.GetItem(0).Rect(), pt) || PtInRect(&s.flyer.GetItem(1).Rect(), pt);
                (in ? inside : outside)++;
            }
        if (inside > 0 && outside == 0)
            break;
    }
    EXPECT_TRUE(tvkit::SavePicture(pic, "text_flyer.bmp"));
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

}  // namespace
