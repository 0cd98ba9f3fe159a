// The popup menu under Wine: its window, placement, the click and Ctrl+digit rules, the keys,
// closing and reuse, and a picture of the open menu.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <shellapi.h>

#include <memory>

#include "ODMenu.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/Pixels.h"

using namespace tvkit;

namespace {

void Pump()
{
    MSG m;
    while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
}

void SetCtrl(bool down)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

struct MenuFixture
{
    TestParent owner{50, 50, 300, 200};
    HWND child = NULL;
    CODMenu menu;
    CODMenu sub;

    // n items "item k" with ids 100 + k; separators where texts are empty.
    explicit MenuFixture(std::vector<const char*> texts, DWORD flags = 0)
    {
        child = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, owner.hwnd(), NULL, NULL, NULL);
        EXPECT_TRUE(menu.Create(CWnd::FromHandle(child), 1, TRUE));
        for (size_t k = 0; k < texts.size(); k++)
            menu.AppendItem(texts[k], 100 + (UINT)k, "", flags, 0);
        EXPECT_TRUE(sub.Create(CWnd::FromHandle(child), 1, TRUE));
        sub.AppendItem("inner", 200, "", 0, 0);
    }
    void Open() { menu.Show(0, 80, 80, CWnd::FromHandle(owner.hwnd())); }
    int Hot()
    {
        int c, i;
        menu.GetHotItem(&c, &i);
        return i;
    }
};

TEST(ODMenu, APopupOwnedByTheTopLevelWindow)
{
    MenuFixture f({"one"});
    LONG style = GetWindowLongA(f.menu.m_hWnd, GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & WS_CHILD);
    EXPECT_EQ(f.owner.hwnd(), GetWindow(f.menu.m_hWnd, GW_OWNER));
    EXPECT_TRUE(GetWindowLongA(f.menu.m_hWnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_EQ(0, f.menu.AppendItem("x", 1, "", 0, 1));  // no such column
    EXPECT_EQ(1, f.menu.AppendItem("", 0, "", 0, 0));   // a separator
    EXPECT_TRUE(f.menu.GetItem(0, 1) == NULL);
}

TEST(ODMenu, WorkAreaIsTheScreenLessTheTaskBarOrTheWholeScreen)
{
    struct Row { BOOL have; UINT edge; RECT bar; RECT want; } rows[] = {
        {FALSE, ABE_BOTTOM, {0, 570, 800, 600}, {0, 0, 800, 600}},
        {TRUE, ABE_BOTTOM, {0, 570, 800, 600}, {0, 0, 800, 570}},
        {TRUE, ABE_TOP, {0, 0, 800, 30}, {0, 30, 800, 600}},
        {TRUE, ABE_LEFT, {0, 0, 60, 600}, {60, 0, 800, 600}},
        {TRUE, ABE_RIGHT, {740, 0, 800, 600}, {0, 0, 740, 600}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.edge * 10 + r.have);
        RECT w = CODMenu::WorkArea(r.have, r.edge, r.bar, 800, 600);
        EXPECT_TRUE(EqualRect(&w, &r.want)) << w.left << "," << w.top << "," << w.right << "," << w.bottom;
    }
}

TEST(ODMenu, PlacementKeepsTheMenuOnTheWorkArea)
{
    const RECT work = {0, 0, 800, 570};
    struct Row { const char* name; UINT flags; int x, y; POINT want; } rows[] = {
        {"plain", 0, 100, 100, {100, 100}},
        {"near the right edge opens left of x", 0, 750, 100, {650, 100}},
        {"with 0x4000 pushed inside", 0x4000, 750, 100, {700, 100}},
        {"near the bottom opens above y", 0, 100, 550, {100, 450}},
        {"with 0x8000 pushed up", 0x8000, 100, 550, {100, 470}},
        {"centred", TPM_CENTERALIGN | TPM_VCENTERALIGN, 300, 300, {250, 250}},
        {"right and bottom aligned", TPM_RIGHTALIGN | TPM_BOTTOMALIGN, 300, 300, {200, 200}},
        {"right aligned at the left edge falls back to x", TPM_RIGHTALIGN, 30, 100, {30, 100}},
        {"left of x also off the screen stays at the left", 0, 780, 100, {680, 100}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        POINT p = CODMenu::Place(r.flags, r.x, r.y, 100, 100, work);
        EXPECT_EQ(r.want.x, p.x);
        EXPECT_EQ(r.want.y, p.y);
    }
}

TEST(ODMenu, AClickChoosesAnItemWithFlagsOrWithoutASubmenu)
{
    struct Row { DWORD flags; bool submenu; bool chosen; } rows[] = {
        {0, false, true}, {0, true, false}, {1, true, true}, {1, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.flags * 10 + r.submenu);
        // Another program's window taking the activation closes an open menu (as it should):
        // open a fresh one until it stays up, a bounded number of times.
        bool clicked = false;
        for (int tries = 0; tries < 10 && !clicked; tries++) {
            MenuFixture f({"one", "two"}, r.flags);
            if (r.submenu)
                f.menu.SetSubmenu(0, 1, &f.sub);
            f.Open();
            MsgRecorder rec;
            rec.Flush();
            rec.WatchParent(f.owner.hwnd());
            RECT item;
            if (!f.menu.m_hWnd || !f.menu.GetItemRect(0, 1, &item, 0))
                continue;
            clicked = true;
            SendMessageA(f.menu.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2));
            rec.Flush();
            EXPECT_EQ(r.chosen ? 1 : 0, rec.Count(WM_COMMAND, f.owner.hwnd()));
            EXPECT_EQ(!r.chosen, f.menu.m_hWnd != NULL);
        }
        EXPECT_TRUE(clicked);
    }
}

TEST(ODMenu, ClickOnASeparatorOrOutsideDoesNothingAndTheCommandIsPosted)
{
    MenuFixture f({"one", "", "three"});
    f.Open();
    MsgRecorder rec;
    // Focus and activation follow the shared display.
    for (UINT m : {WM_SETFOCUS, WM_KILLFOCUS, WM_QUERYNEWPALETTE, WM_ACTIVATEAPP, WM_NCACTIVATE, WM_ACTIVATE})
        rec.Ignore(m);
    rec.Flush();
    rec.WatchParent(f.owner.hwnd());
    RECT sep;
    ASSERT_TRUE(f.menu.GetItemRect(0, 1, &sep, 0));
    SendMessageA(f.menu.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(sep.left + 5, sep.top + 2));
    SendMessageA(f.menu.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(0, 0));
    EXPECT_TRUE(f.menu.m_hWnd != NULL);
    RECT three;
    f.menu.GetItemRect(0, 2, &three, 0);
    SendMessageA(f.menu.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(three.left + 5, three.top + 5));
    rec.Flush();
    EXPECT_SEQUENCE(rec, {{WM_COMMAND, posted | parent | defwinproc | wparam | lparam, 102, 0}});
    EXPECT_TRUE(f.menu.m_hWnd == NULL);
}

TEST(ODMenu, CtrlDigitChoosesOnlyAnItemWithFlagsAndNoSubmenu)
{
    struct Row { DWORD flags; bool submenu; bool chosen; } rows[] = {
        {0, false, false}, {0, true, false}, {1, true, false}, {1, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.flags * 10 + r.submenu);
        MenuFixture f({"one", "two"}, r.flags);
        if (r.submenu)
            f.menu.SetSubmenu(0, 1, &f.sub);
        f.Open();
        SetCtrl(true);
        SendMessageA(f.menu.m_hWnd, WM_KEYDOWN, '2', 0);
        SetCtrl(false);
        MsgRecorder rec;
        rec.WatchParent(f.owner.hwnd());
        rec.Flush();
        EXPECT_EQ(r.chosen ? 1 : 0, rec.Count(WM_COMMAND, f.owner.hwnd()));
        EXPECT_EQ(!r.chosen, f.menu.m_hWnd != NULL);
    }
}

TEST(ODMenu, KeysWrapSkipSeparatorsAndDigitZeroIsTheEleventh)
{
    std::vector<const char*> texts = {"a", "", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "", "l"};
    MenuFixture f(texts);
    f.Open();
    struct Step { UINT key; int wantHot; } steps[] = {
        {VK_DOWN, 0}, {VK_DOWN, 2}, {VK_UP, 0}, {VK_UP, 13}, {VK_DOWN, 0}, {VK_END, 13}, {VK_HOME, 0},
        {'0', 11},  // the eleventh non-separator entry: "k"
        {'2', 2}, {VK_TAB, 3}, {VK_BACK, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        SendMessageA(f.menu.m_hWnd, WM_KEYDOWN, s.key, 0);
        EXPECT_EQ(s.wantHot, f.Hot());
        EXPECT_EQ(2, f.menu.GetItem(0, s.wantHot)->m_state);
    }
    SendMessageA(f.menu.m_hWnd, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_TRUE(f.menu.m_hWnd == NULL);
    Pump();
}

TEST(ODMenu, EscapeFocusLossAndDeactivationClose)
{
    for (int way = 0; way < 3; way++) {
        SCOPED_TRACE(way);
        MenuFixture f({"one"});
        f.Open();
        ASSERT_TRUE(IsWindowVisible(f.menu.m_hWnd));
        if (way == 0)
            SendMessageA(f.menu.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
        else if (way == 1)
            SetFocus(f.owner.hwnd());
        else
            SendMessageA(f.menu.m_hWnd, WM_ACTIVATEAPP, FALSE, 0);
        EXPECT_TRUE(f.menu.m_hWnd == NULL);
    }
}

struct CountedMenu : CODMenu
{
    explicit CountedMenu(bool* gone) : CODMenu(TRUE), m_gone(gone) {}
    ~CountedMenu() override { *m_gone = true; }
    bool* m_gone;
};

TEST(ODMenu, ResetsForReuseOrDeletesItselfAfterItsWindow)
{
    MenuFixture f({"one"});
    EXPECT_EQ(2, f.menu.GetLeftInset());
    EXPECT_EQ(2, f.menu.GetRightInset());
    f.Open();
    SendMessageA(f.menu.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(4, f.menu.GetLeftInset());
    EXPECT_EQ(4, f.menu.GetRightInset());
    EXPECT_EQ(0, f.menu.GetColumnCount());
    ASSERT_TRUE(f.menu.Create(CWnd::FromHandle(f.owner.hwnd()), 1, TRUE));
    EXPECT_EQ(0, f.menu.AppendItem("again", 7, "", 0, 0));

    bool gone = false;
    CountedMenu* own = new CountedMenu(&gone);
    ASSERT_TRUE(own->Create(CWnd::FromHandle(f.owner.hwnd()), 1, TRUE));
    own->AppendItem("x", 1, "", 0, 0);
    own->Show(0, 60, 60, NULL);
    SendMessageA(own->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(gone);
}

TEST(ODMenu, TheOpenMenuAsShown)
{
    MenuFixture f({"\xBC\xF4\xC7\xD0", "\xB8\xB4\xD6\xC6", "\xD5\xB3\xCC\xF9", "", "\xC8\xAB\xD1\xA1"});
    f.Open();
    SendMessageA(f.menu.m_hWnd, WM_KEYDOWN, VK_DOWN, 0);
    SendMessageA(f.menu.m_hWnd, WM_KEYDOWN, VK_DOWN, 0);
    RedrawWindow(f.menu.m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    Picture pic = WindowPixels(f.menu.m_hWnd);
    SavePicture(pic, "odmenu-open.bmp");
    ASSERT_GT(pic.width, 0);
    RECT hot;
    f.menu.GetItemRect(0, 1, &hot, 0);
    DWORD move = g_odMenuDefaults.ItemBkMoveColor;
    DWORD want = (move & 0xFF) << 16 | (move & 0xFF00) | (move >> 16 & 0xFF);
    DWORD at = pic.At(hot.left + 3, hot.top + 3);
    for (int shift = 0; shift < 24; shift += 8)
        EXPECT_NEAR((int)(at >> shift & 255), (int)(want >> shift & 255), 12);
    // An item after the hot one has no text colour of its own: none of its pixels take the hot
    // item's text colour.
    RECT after;
    f.menu.GetItemRect(0, 2, &after, 0);
    DWORD text = g_odMenuDefaults.ItemTextNormalColor;
    DWORD white = (text & 0xFF) << 16 | (text & 0xFF00) | (text >> 16 & 0xFF);
    int taken = 0;
    for (int y = after.top; y < after.bottom && y < pic.height; y++)
        for (int x = after.left; x < after.right && x < pic.width; x++)
            if (pic.At(x, y) == white)
                taken++;
    EXPECT_EQ(0, taken);
}

}  // namespace
