// Windows under Wine: the tooltip opens after its initial delay, follows the pointer from tool
// to tool, hides on its autopop timer and at a click, tells its notify window before it shows,
// and keeps colours the program set across a theme change; its content drawn off-screen; a
// replaced tool frees only the handles that changed; image-list indices past the list; the
// text mover scrolls by its owner's timer or by its worker thread.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <vector>

#include "ODTheme.h"
#include "ODToolTipDefaults.h"
#include "ODTooltip.h"
#include "ODTxtMov.h"
#include "draw_helpers.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/Pixels.h"

using namespace tvkit;
using odtest::CountNear;
using odtest::Pump;

namespace {

// A kit window as a class-library owner.
class Owner
{
public:
    Owner(int x, int y, int cx, int cy) : parent(x, y, cx, cy)
    {
        // Other tests' windows come and go on the same screen: stay above them, so the
        // window under the pointer is ours.
        SetWindowPos(parent.hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        wnd.Attach(parent.hwnd());
        origin.x = x;
        origin.y = y;
    }
    ~Owner() { wnd.Detach(); }
    POINT Screen(int x, int y) const { return POINT{origin.x + x, origin.y + y}; }

    TestParent parent;
    CWnd wnd;
    POINT origin;
};

// Moves the pointer there and relays the move as the owner's PreTranslateMessage would.
void MoveTo(CODTooltip& tip, const Owner& owner, int x, int y)
{
    POINT s = owner.Screen(x, y);
    SetCursorPos(s.x, s.y);
    // The pointer moves through the display server: wait until it is there, as the tip's
    // timer compares the pointer with the relayed point.
    Pump(1000, [&] {
        POINT cur;
        return GetCursorPos(&cur) && cur.x == s.x && cur.y == s.y;
    });
    MSG m = {};
    m.hwnd = owner.parent.hwnd();
    m.message = WM_MOUSEMOVE;
    m.lParam = MAKELPARAM(x, y);
    tip.RelayEvent(&m);
}

bool Visible(const CODTooltip& tip)
{
    return IsWindowVisible(tip.GetSafeHwnd()) != FALSE;
}

RECT WindowRect(const CODTooltip& tip)
{
    RECT r;
    GetWindowRect(tip.GetSafeHwnd(), &r);
    return r;
}

class TooltipWindow : public ::testing::Test
{
protected:
    TooltipWindow() : owner(100, 100, 300, 200) {}
    void SetUp() override
    {
        ASSERT_TRUE(tip.Create(&owner.wnd, TRUE));
        left = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 150, 200, owner.parent.hwnd(), NULL,
                               NULL, NULL);
        leftWnd.Attach(left);
        RECT right = {150, 0, 300, 200};
        ASSERT_TRUE(tip.AddTool(&leftWnd, "left tip"));
        ASSERT_TRUE(tip.AddTool(&owner.wnd, "right tip", &right, 7));
        tip.ModifyStyles(ODTIP_STYLE_SHOWINACTIVE, 0);
        tip.SetDelayTime(ODTIP_DELAY_INITIAL, 150);
        tip.SetDelayTime(ODTIP_DELAY_AUTOPOP, 0);
        Pump(50);
    }
    void TearDown() override { leftWnd.Detach(); }

    Owner owner;
    CODTooltip tip;
    HWND left = NULL;
    CWnd leftWnd;
};

TEST_F(TooltipWindow, OpensAfterItsDelayAtThePointer)
{
    char cls[32] = "";
    GetClassNameA(tip.GetSafeHwnd(), cls, sizeof cls);
    EXPECT_STREQ(cls, "CODTooltip");
    EXPECT_EQ((INT_PTR)GetPropA(tip.GetSafeHwnd(), "ODToolTip"), 4104);
    EXPECT_TRUE(GetWindowLongA(tip.GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);

    MoveTo(tip, owner, 50, 60);
    EXPECT_EQ(tip.GetPendingTool(), 0);
    Pump(60);
    EXPECT_FALSE(Visible(tip));
    Pump(1000, [&] { return Visible(tip); });
    ASSERT_TRUE(Visible(tip));
    Pump(100, [&] { return tip.GetShownTool() == 0; });
    EXPECT_EQ(tip.GetShownTool(), 0);
    EXPECT_EQ(tip.GetPendingTool(), -1);
    // Direction 3: below the point by 20, the anchor 16 pixels in from the left.
    RECT r = WindowRect(tip);
    POINT s = owner.Screen(50, 60);
    EXPECT_EQ(r.left, s.x - 16);
    EXPECT_EQ(r.top, s.y + 20);
    EXPECT_EQ(tip.GetDirectionInForce(), 3);
}

TEST_F(TooltipWindow, FollowsFromToolToToolAndHidesOnAClick)
{
    MoveTo(tip, owner, 50, 60);
    Pump(1000, [&] { return Visible(tip); });
    ASSERT_TRUE(Visible(tip));
    // The same point again does nothing.
    MoveTo(tip, owner, 50, 60);
    EXPECT_TRUE(Visible(tip));
    // Another tool while a tip shows: at once.
    MoveTo(tip, owner, 200, 80);
    EXPECT_TRUE(Visible(tip));
    EXPECT_STREQ((LPCTSTR)tip.GetCurrentTool().text, "right tip");
    RECT r = WindowRect(tip);
    EXPECT_EQ(r.left, owner.Screen(200, 80).x - 16);
    // A move inside the shown tool hides and shows again after the delay (behaviour 1).
    Pump(50, [&] { return tip.GetShownTool() == 1; });
    MoveTo(tip, owner, 210, 90);
    EXPECT_FALSE(Visible(tip));
    Pump(1000, [&] { return Visible(tip); });
    EXPECT_TRUE(Visible(tip));
    EXPECT_EQ(WindowRect(tip).left, owner.Screen(210, 90).x - 16);

    MSG click = {};
    click.hwnd = owner.parent.hwnd();
    click.message = WM_LBUTTONDOWN;
    click.lParam = MAKELPARAM(210, 90);
    tip.RelayEvent(&click);
    EXPECT_FALSE(Visible(tip));
}

TEST_F(TooltipWindow, AClickOrKeyInTheTipItselfHidesIt)
{
    const UINT messages[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_KEYDOWN};
    int y = 40;
    for (UINT message : messages) {
        SCOPED_TRACE(MsgName(message));
        MoveTo(tip, owner, 60, y += 10);
        Pump(1000, [&] { return Visible(tip); });
        ASSERT_TRUE(Visible(tip));
        MSG m = {};
        m.hwnd = tip.GetSafeHwnd();
        m.message = message;
        tip.PreTranslateMessage(&m);
        EXPECT_FALSE(Visible(tip));
    }
}

TEST_F(TooltipWindow, AutopopHidesUnlessItIsOffOrZero)
{
    const struct { int autopop; DWORD behaviour; bool staysUp; } cases[] = {
        {200, ODTIP_BEH_REDELAY, false},
        {0, ODTIP_BEH_REDELAY, true},
        {200, ODTIP_BEH_REDELAY | ODTIP_BEH_NOAUTOPOP, true},
    };
    int y = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "autopop " << c.autopop << " behaviour " << c.behaviour);
        tip.SetDelayTime(ODTIP_DELAY_AUTOPOP, c.autopop);
        tip.SetBehaviour(c.behaviour);
        // A tip also hides when it loses the focus, and on the shared display another test's
        // window may close and hand it the focus for a moment: such a try is made again.
        bool result = !c.staysUp, focusLost = true;
        for (int tries = 0; tries < 3 && focusLost; tries++) {
            MoveTo(tip, owner, 40, y += 10);
            Pump(1000, [&] { return Visible(tip); });
            ASSERT_TRUE(Visible(tip));
            MsgRecorder rec;
            rec.WatchControl(tip.GetSafeHwnd());
            Pump(c.staysUp ? 600 : 3000, [&] { return !Visible(tip); });
            result = Visible(tip);
            focusLost = false;
            for (const Msg& m : rec.Messages())
                focusLost = focusLost || m.message == WM_KILLFOCUS;
            tip.Hide();
        }
        EXPECT_EQ(result, c.staysUp);
    }
}

TEST_F(TooltipWindow, LeavingEveryToolHides)
{
    RECT none = {0, 0, 0, 0};
    (void)none;
    MoveTo(tip, owner, 200, 50);
    Pump(1000, [&] { return Visible(tip); });
    ASSERT_TRUE(Visible(tip));
    CODToolInfo info;
    ASSERT_TRUE(tip.GetTool(1, &info));
    info.rect.left = 250;  // the right tool shrinks; the point is now over no tool
    tip.SetTool(1, &info);
    MoveTo(tip, owner, 201, 50);
    EXPECT_FALSE(Visible(tip));
    EXPECT_EQ(tip.GetShownTool(), -1);
    EXPECT_EQ(tip.GetPendingTool(), -1);
}

TEST_F(TooltipWindow, TellsTheNotifyWindowBeforeShowing)
{
    tip.SetNotify(TRUE);
    MsgRecorder rec;
    rec.Flush();
    // The pointer's own messages come from moving it.
    for (UINT m : {WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE})
        rec.Ignore(m);
    rec.WatchParent(owner.parent.hwnd());
    MoveTo(tip, owner, 200, 50);
    Pump(1000, [&] { return Visible(tip); });
    ASSERT_TRUE(Visible(tip));
    // The notification and nothing else: the tip shows without activating anything.
    Msg note = {WM_NOTIFY, sent | parent | defwinproc | code};
    note.code = ODTIPN_SHOW;
    EXPECT_SEQUENCE(rec, {note});
}

TEST_F(TooltipWindow, UpdateTipTextFindsTheFirstToolWithTheId)
{
    tip.UpdateTipText("changed", &leftWnd, 7);  // the window is not compared
    CODToolInfo info;
    ASSERT_TRUE(tip.GetTool(1, &info));
    EXPECT_STREQ((LPCTSTR)info.text, "changed");
    ASSERT_TRUE(tip.GetTool(0, &info));
    EXPECT_STREQ((LPCTSTR)info.text, "left tip");
    tip.UpdateTipText("nothing", NULL, 99);
    EXPECT_FALSE(tip.GetTool(2, &info));
    EXPECT_EQ(tip.FindToolAtPoint(POINT{20, 20}), 0);
    EXPECT_EQ(tip.FindToolAtPoint(POINT{200, 20}), 1);
}

TEST_F(TooltipWindow, ThemeChangeKeepsColoursTheProgramSet)
{
    ODToolTipDefaults saved = g_odToolTipDefaults;
    tip.SetColor(16, RGB(1, 2, 3));
    g_odToolTipDefaults.ColorFg = RGB(9, 9, 9);
    g_odToolTipDefaults.ColorBkBegin = RGB(0, 170, 0);
    SendMessage(tip.GetSafeHwnd(), ODChangeThemeMsg(), 0, 0);
    EXPECT_EQ(tip.GetColor(16), RGB(1, 2, 3));
    EXPECT_EQ(tip.GetColor(17), RGB(0, 170, 0));
    tip.ResetColors(TRUE);
    EXPECT_EQ(tip.GetColor(16), RGB(9, 9, 9));
    g_odToolTipDefaults.ColorFg = saved.ColorFg;
    SendMessage(tip.GetSafeHwnd(), ODChangeThemeMsg(), 0, 0);
    EXPECT_EQ(tip.GetColor(16), RGB(9, 9, 9));  // set flags from ResetColors(TRUE)
    g_odToolTipDefaults = saved;
}

// The content of a shown tip drawn into a picture of its window.
TEST_F(TooltipWindow, BalloonContentByPixels)
{
    const COLORREF bk = RGB(255, 255, 200), border = RGB(0, 0, 0), shadow = RGB(128, 128, 128);
    tip.SetColor(17, bk);
    tip.SetColor(24, border);
    tip.SetColor(23, shadow);
    tip.UpdateTipText("<b>Tessavune</b><br><ct=0x0000FF>red text</ct><br><hr=100%><br><cti=2>green</cti> <i>tip</i>", NULL, 7);
    MoveTo(tip, owner, 200, 50);
    Pump(1000, [&] { return Visible(tip); });
    ASSERT_TRUE(Visible(tip));
    RECT client;
    GetClientRect(tip.GetSafeHwnd(), &client);
    int w = client.right, h = client.bottom;
    Dib dib(w, h);
    dib.Fill(0xFFFFFF);
    CDC dc;
    dc.Attach(dib.dc());
    RECT paint = {0, 0, w - 1, h - 1};
    tip.DrawContent(&dc, paint);
    dc.Detach();
    SavePicture(dib.Snapshot(), "odcore-tooltip.bmp");

    // Window = content + margins 12 + anchor 16 + shadow 4, plus 2.
    const int bodyTop = 16, bodyBottom = h - 2 - 4, bodyRight = w - 2 - 4;
    EXPECT_TRUE(odtest::Near(dib.At(bodyRight - 6, (bodyTop + bodyBottom) / 2), bk, 0));
    EXPECT_TRUE(odtest::Near(dib.At(0, (bodyTop + bodyBottom) / 2), border, 0));       // left border
    EXPECT_TRUE(odtest::Near(dib.At((0 + bodyRight) / 2, bodyTop), border, 0));         // top border
    EXPECT_TRUE(odtest::Near(dib.At(2, 2), RGB(255, 255, 255), 0));                    // outside: untouched
    EXPECT_TRUE(odtest::Near(dib.At(bodyRight + 2, bodyBottom - 20), shadow, 0));      // shadow on white
    // The anchor: from the show point (16, 0) down to its base at x 16..28 on the body's top.
    EXPECT_TRUE(odtest::Near(dib.At(19, 12), bk, 0));
    EXPECT_TRUE(odtest::Near(dib.At(26, 6), RGB(255, 255, 255), 0));
    RECT inside = {12, bodyTop + 12, bodyRight - 12, bodyBottom - 12};
    EXPECT_GT(CountNear(dib, inside, RGB(255, 0, 0), 90), 5);
    EXPECT_GT(CountNear(dib, inside, RGB(0, 128, 0), 60), 5);
}

TEST(TooltipBackground, EffectsFillTheRectangle)
{
    Owner owner(50, 50, 100, 100);
    CODTooltip tip;
    ASSERT_TRUE(tip.Create(&owner.wnd, FALSE));
    tip.SetColor(17, RGB(255, 0, 0));
    tip.SetColor(18, RGB(0, 255, 0));
    tip.SetColor(19, RGB(0, 0, 255));
    ASSERT_TRUE(tip.AddTool(&owner.wnd, "x"));
    const struct { int effect; COLORREF left, right; } cases[] = {
        {0, RGB(255, 0, 0), RGB(255, 0, 0)},
        {1, RGB(255, 0, 0), RGB(3, 0, 251)},
        {5, RGB(255, 0, 0), RGB(0, 3, 251)},
        {99, RGB(255, 0, 0), RGB(255, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        tip.SetEffect(c.effect, 0);
        tip.ShowAt(owner.Screen(10, 10));
        Dib dib(128, 8);
        dib.Fill(0xFFFFFF);
        CDC dc;
        dc.Attach(dib.dc());
        RECT r = {0, 0, 128, 8};
        tip.DrawBackground(&dc, &r);
        dc.Detach();
        EXPECT_TRUE(odtest::Near(dib.At(0, 4), c.left, 0)) << std::hex << dib.At(0, 4);
        EXPECT_TRUE(odtest::Near(dib.At(127, 4), c.right, 0)) << std::hex << dib.At(127, 4);
        EXPECT_EQ(CountNear(dib, r, RGB(255, 255, 255), 0), 0);
        tip.Hide();
    }
}

// A tool keeps the handles its replacement keeps and loses the others, through both ways in.
TEST(TooltipTools, ReplacingAnIconOrBitmapFreesOnlyWhatChanged)
{
    Owner owner(50, 50, 100, 100);
    CODTooltip tip;
    ASSERT_TRUE(tip.Create(&owner.wnd, FALSE));
    auto alive = [](HICON icon) {
        ICONINFO ii;
        if (!GetIconInfo(icon, &ii))
            return false;
        DeleteObject(ii.hbmMask);
        if (ii.hbmColor)
            DeleteObject(ii.hbmColor);
        return true;
    };
    const struct { bool setTool, newIcon, newBitmap; } cases[] = {
        {false, true, false}, {false, false, true}, {false, true, true}, {false, false, false},
        {true, true, false},  {true, false, true},  {true, true, true},  {true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "SetTool " << c.setTool << " icon " << c.newIcon << " bitmap " << c.newBitmap);
        HICON icon = CreateIcon(NULL, 16, 16, 1, 1, std::vector<BYTE>(32, 0xFF).data(), std::vector<BYTE>(32, 0).data());
        HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, NULL);
        ASSERT_TRUE(icon && bitmap);
        ASSERT_TRUE(tip.AddTool(&owner.wnd, "t", icon, bitmap, NULL, 0));
        HICON icon2 = c.newIcon ? CopyIcon(icon) : icon;
        HBITMAP bitmap2 = c.newBitmap ? CreateBitmap(8, 8, 1, 1, NULL) : bitmap;
        if (c.setTool) {
            CODToolInfo info;
            ASSERT_TRUE(tip.GetTool(0, &info));
            info.icon = icon2;
            info.bitmap = bitmap2;
            tip.SetTool(0, &info);
        } else {
            ASSERT_TRUE(tip.AddTool(&owner.wnd, "t", icon2, bitmap2, NULL, 0));
        }
        ASSERT_EQ(tip.GetToolCount(), 1);
        EXPECT_EQ(alive(icon), !c.newIcon);
        EXPECT_EQ(GetObjectType(bitmap) == OBJ_BITMAP, !c.newBitmap);
        EXPECT_TRUE(alive(icon2));
        EXPECT_EQ(GetObjectType(bitmap2), (DWORD)OBJ_BITMAP);
        tip.RemoveAllTools();
        EXPECT_FALSE(alive(icon2));
        EXPECT_EQ(GetObjectType(bitmap2), 0u);
    }
}

// An image-list index takes room only inside the list, whatever its size as a number.
TEST(TooltipTools, ImageListIndexOutsideTheListTakesNoRoom)
{
    Owner owner(50, 50, 100, 100);
    CODTooltip tip;
    ASSERT_TRUE(tip.Create(&owner.wnd, FALSE));
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 0);
    ASSERT_TRUE(list != NULL);
    HBITMAP image = CreateBitmap(16, 16, 1, 32, std::vector<DWORD>(256, 0x00FF0000).data());
    ASSERT_NE(ImageList_Add(list, image, NULL), -1);
    DeleteObject(image);
    tip.SetImageList(list);
    Dib dib(200, 40);
    CDC dc;
    dc.Attach(dib.dc());
    RECT area = {0, 0, 200, 40};
    SIZE plain;
    tip.DrawMarkupText(&plain, &dc, area, "a", TRUE);
    const struct { const char* text; int extra; } cases[] = {
        {"<ilst=0>a", 16},
        {"<ilst>a", 16},
        {"<ilst=1>a", 0},
        {"<ilst=-1>a", 0},
        {"<ilst=4294967295>a", 0},
        {"<ilst=0x80000000>a", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SIZE s;
        tip.DrawMarkupText(&s, &dc, area, c.text, TRUE);
        EXPECT_EQ(s.cx, plain.cx + c.extra);
        tip.DrawMarkupText(&s, &dc, area, c.text, FALSE);
    }
    dc.Detach();
    tip.SetImageList(NULL);
    ImageList_Destroy(list);
}

TEST(TxtMovWindow, ScrollsOnItsOwnersTimer)
{
    CODTxtMov t;
    Owner owner(80, 80, 200, 40);
    RECT client = {0, 0, 200, 40};
    int ticks = 0, paints = 0;
    owner.parent.answer = [&](UINT m, WPARAM w, LPARAM, LRESULT* result) {
        if (m == WM_TIMER && w == 5) {
            ticks++;
            t.Tick();
            *result = 0;
            return true;
        }
        if (m == WM_PAINT) {
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(owner.parent.hwnd(), &ps);
            CDC dc;
            dc.Attach(hdc);
            dc.FillSolidRect(&client, RGB(255, 255, 255));
            t.Draw(&dc, &client);
            dc.Detach();
            EndPaint(owner.parent.hwnd(), &ps);
            paints++;
            *result = 0;
            return true;
        }
        return false;
    };
    t.SetOwner(&owner.wnd, 5, TRUE);
    t.SetInterval(20);
    t.SetText("<TR Pos=0 MovingPos=3><TD>move</TD></TR>");
    InvalidateRect(owner.parent.hwnd(), NULL, TRUE);
    UpdateWindow(owner.parent.hwnd());
    ASSERT_TRUE(t.Run(TRUE));
    EXPECT_TRUE(t.IsRunning());
    Pump(2000, [&] { return ticks >= 5; });
    EXPECT_GE(ticks, 5);
    float offset = t.GetRowOffset(0);
    EXPECT_FLOAT_EQ(offset, 3.0f * ticks);
    EXPECT_GE(paints, ticks);  // every step repaints the row's old and new places
    EXPECT_FALSE(t.Run(FALSE));
    int stopped = ticks;
    Pump(150);
    EXPECT_EQ(ticks, stopped);
}

TEST(TxtMovWindow, AStepInvalidatesTheRowsOldAndNewPlaces)
{
    Owner owner(80, 80, 200, 60);
    // Paints leave the update region as it is, for the checks.
    owner.parent.answer = [](UINT m, WPARAM, LPARAM, LRESULT* result) {
        *result = 0;
        return m == WM_PAINT;
    };
    HWND hwnd = owner.parent.hwnd();
    RECT client = {0, 0, 200, 60};
    HDC hdc = GetDC(hwnd);
    CDC dc;
    dc.Attach(hdc);
    CODTxtMov t, first, second;
    t.SetText("<TR Pos=0 MovingPos=7><TD>ab</TD></TR><TR Pos=4><TD>row</TD></TR>");
    first.SetText("<TR><TD>ab</TD></TR>");
    second.SetText("<TR><TD>row</TD></TR>");
    t.Draw(&dc, &client);
    SIZE a = first.GetContentSize(&dc), b = second.GetContentSize(&dc);
    dc.Detach();
    ReleaseDC(hwnd, hdc);
    ValidateRect(hwnd, NULL);

    t.Step();  // no owner: nothing is marked
    EXPECT_UPDATE_REGION(hwnd);
    t.ResetOffsets();
    t.SetOwner(&owner.wnd, 5, TRUE);
    RECT row0 = {0, 0, a.cx, a.cy}, row1 = {0, a.cy + 4, b.cx, a.cy + 4 + b.cy};
    t.Draw(NULL, &client);
    EXPECT_UPDATE_REGION(hwnd, row0, row1);
    ValidateRect(hwnd, NULL);
    t.Step();
    RECT moved = {7, 0, 7 + a.cx, a.cy};
    EXPECT_UPDATE_REGION(hwnd, row0, moved, row1);
    ValidateRect(hwnd, NULL);
    // Another client flag: the owner's frame is repainted instead, nothing is invalidated.
    t.SetOwner(&owner.wnd, 5, FALSE);
    MsgRecorder rec;
    rec.Flush();
    rec.WatchControl(hwnd);
    t.Step();
    EXPECT_SEQUENCE(rec, {{WM_NCPAINT, sent | defwinproc | wparam | lparam, 0, 0}});
    EXPECT_UPDATE_REGION(hwnd);
}

TEST(TxtMovWindow, WorkerScrollsWithoutAnOwnerAndEndsWithTheTextMover)
{
    CODTxtMov* t = new CODTxtMov;
    t->SetInterval(5);
    t->SetText("<TR Pos=0 MovingPos=1><TD>a</TD><TD>b</TD></TR><TR Pos=0 MovingPos=-2><TD>c</TD></TR>");
    ASSERT_TRUE(t->Run(TRUE));
    Dib dib(100, 40);
    CDC dc;
    dc.Attach(dib.dc());
    RECT r = {0, 0, 100, 40};
    DWORD start = GetTickCount();
    int draws = 0;
    while (GetTickCount() - start < 3000 && (draws < 30 || t->GetRowOffset(1) > -20.0f)) {
        // Drawing and row changes race the worker's steps under the one lock.
        t->Draw(&dc, &r);
        if (draws < 30)
            t->AddCell(0, "x", "", "", 0, (COLORREF)-1, (COLORREF)-1, (COLORREF)-1, NULL);
        draws++;
        Sleep(1);
    }
    dc.Detach();
    EXPECT_GT(draws, 0);
    EXPECT_GT(t->GetRowOffset(0), 0.0f);
    EXPECT_LT(t->GetRowOffset(1), 0.0f);
    delete t;  // waits for the worker
}

}  // namespace
