// The popup menu under Wine: its window, placement, the click and Ctrl+digit rules, the keys,
// closing and reuse, submenus opened and closed by the resting mouse, tips through the
// tooltip, side bands, the background and animated images, and a picture of the open menu.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <shellapi.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "ODMenu.h"
#include "pump.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/Pixels.h"

using namespace tvkit;

namespace {

using odedit_test::Pump;
using odedit_test::PumpFor;

// Drives real menu windows by sending mouse, key and timer messages straight to them, then reads
// back window state, posted commands, tips and pixels. Tests with an open menu mostly build a
// fixture, open the menu and watch m_hWnd, which turns NULL once the menu has closed. A choice
// reaches the owner as a posted WM_COMMAND, so a test has to flush its recorder before counting
// one. Another program taking the activation can close a menu in mid-test, which is why several
// tests check the handle or retry with a fresh fixture. The key-state helper here changes this
// thread's table, the one GetKeyState consults.
void SetCtrl(bool down)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    // The high bit means the key is down. The rest of the table goes back as it was read.
    keys[VK_CONTROL] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

// Holds a one-column menu and a separate one-item submenu, which stays unattached until a test
// calls SetSubmenu. Members are destroyed in reverse order, so both menu objects go before the
// owner object.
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
        // The parent given here is the child control, not the top-level window, so the ownership
        // test can tell that the menu climbs to the top.
        EXPECT_TRUE(menu.Create(CWnd::FromHandle(child), 1, TRUE));
        // A separator uses up an id as well: {"one", "", "three"} gives ids 100, 101 and 102, so
        // an entry's index is its id less 100.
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
    // The result is the new entry's index. "one" already holds 0, and the refused call above added
    // nothing, or this would be 2. Since a refusal also returns 0, that value alone does not tell
    // failure from a first entry.
    EXPECT_EQ(1, f.menu.AppendItem("", 0, "", 0, 0));   // a separator
    EXPECT_TRUE(f.menu.GetItem(0, 1) == NULL);
}

TEST(ODMenu, WorkAreaIsTheScreenLessTheTaskBarOrTheWholeScreen)
{
    // The first row passes a bar rectangle with have FALSE, and the bar must then be ignored. In
    // the others the work area loses the strip on the bar's edge, such as the bottom 30 of 600
    // rows.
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
    // The menu is 100 x 100. At x 750 it would end at 850, past 800, so it flips to 750 - 100 =
    // 650, or with 0x4000 slides to 800 - 100 = 700. Vertically, 550 flips to 450, or with 0x8000
    // slides to 570 - 100 = 470. Right alignment at x 30 would give -70, so x itself is used.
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
    // A click is refused in one case: the item has a submenu and no flags. Nonzero flags make an
    // item with a submenu choosable as well.
    struct Row { DWORD flags; bool submenu; bool chosen; } rows[] = {
        {0, false, true}, {0, true, false}, {1, true, true}, {1, false, true},
    };
    for (const Row& r : rows) {
        // Gives each row its own number: 0, 1, 11 and 10.
        SCOPED_TRACE(r.flags * 10 + r.submenu);
        // Another program's window taking the activation closes an open menu (as it should):
        // open a fresh one until it stays up, a bounded number of times.
        bool clicked = false;
        for (int tries = 0; tries < 10 && !clicked; tries++) {
            // The fixture is built inside the loop because a closed menu has dropped its columns
            // and cannot simply be shown again.
            MenuFixture f({"one", "two"}, r.flags);
            if (r.submenu)
                f.menu.SetSubmenu(0, 1, &f.sub);
            f.Open();
            MsgRecorder rec;
            rec.Flush();
            rec.WatchParent(f.owner.hwnd());
            RECT item;
            // A menu already closed, or one without a rectangle for the item, leaves clicked false
            // and so leads to another try.
            if (!f.menu.m_hWnd || !f.menu.GetItemRect(0, 1, &item, 0))
                continue;
            clicked = true;
            // The click is handled before this call returns, but the command it causes is posted,
            // so it is counted after the flush below.
            SendMessageA(f.menu.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2));
            rec.Flush();
            EXPECT_EQ(r.chosen ? 1 : 0, rec.Count(WM_COMMAND, f.owner.hwnd()));
            // Choosing closes the menu; a refused click leaves it open.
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
    // Client point 0, 0 lies above the first item, whose top is the frame width plus a gap of 2,
    // so it hits no entry.
    SendMessageA(f.menu.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(0, 0));
    EXPECT_TRUE(f.menu.m_hWnd != NULL);
    RECT three;
    f.menu.GetItemRect(0, 2, &three, 0);
    SendMessageA(f.menu.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(three.left + 5, three.top + 5));
    rec.Flush();
    // 102 is the id of the third entry, 100 + 2. The expected sequence holds one command, so
    // anything posted by the two earlier clicks would show up as an extra message.
    EXPECT_SEQUENCE(rec, {{WM_COMMAND, posted | parent | defwinproc | wparam | lparam, 102, 0}});
    EXPECT_TRUE(f.menu.m_hWnd == NULL);
}

TEST(ODMenu, CtrlDigitChoosesOnlyAnItemWithFlagsAndNoSubmenu)
{
    // Stricter than the click rule: an item without flags or submenu can be clicked but not chosen
    // by Ctrl+digit, and a submenu rules the item out even with flags.
    struct Row { DWORD flags; bool submenu; bool chosen; } rows[] = {
        {0, false, false}, {0, true, false}, {1, true, false}, {1, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.flags * 10 + r.submenu);
        MenuFixture f({"one", "two"}, r.flags);
        if (r.submenu)
            f.menu.SetSubmenu(0, 1, &f.sub);
        f.Open();
        // Ctrl has to be down before the send, since the key is handled inside that call. It is
        // released straight after because the key state belongs to the thread and would carry over
        // into later tests.
        SetCtrl(true);
        SendMessageA(f.menu.m_hWnd, WM_KEYDOWN, '2', 0);
        SetCtrl(false);
        // The recorder can start after the key because a posted command is still waiting in the
        // queue until the flush.
        MsgRecorder rec;
        rec.WatchParent(f.owner.hwnd());
        rec.Flush();
        EXPECT_EQ(r.chosen ? 1 : 0, rec.Count(WM_COMMAND, f.owner.hwnd()));
        EXPECT_EQ(!r.chosen, f.menu.m_hWnd != NULL);
    }
}

TEST(ODMenu, KeysWrapSkipSeparatorsAndDigitZeroIsTheEleventh)
{
    // The separators are at 1 and 12. Digits count entries without separators while the hot index
    // counts them all, so '2' lands on index 2 ("b") and '0' on index 11 ("k").
    std::vector<const char*> texts = {"a", "", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "", "l"};
    MenuFixture f(texts);
    f.Open();
    // Each step starts from the hot item the previous one left, so the order matters. From 0, Up
    // wraps to 13, the last entry, and Down from there wraps back to 0.
    struct Step { UINT key; int wantHot; } steps[] = {
        {VK_DOWN, 0}, {VK_DOWN, 2}, {VK_UP, 0}, {VK_UP, 13}, {VK_DOWN, 0}, {VK_END, 13}, {VK_HOME, 0},
        {'0', 11},  // the eleventh non-separator entry: "k"
        {'2', 2}, {VK_TAB, 3}, {VK_BACK, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        SendMessageA(f.menu.m_hWnd, WM_KEYDOWN, s.key, 0);
        EXPECT_EQ(s.wantHot, f.Hot());
        // State 2 marks the hot item. GetItem gives NULL for a separator, so the expected index
        // must be that of a real item.
        EXPECT_EQ(2, f.menu.GetItem(0, s.wantHot)->m_state);
    }
    SendMessageA(f.menu.m_hWnd, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_TRUE(f.menu.m_hWnd == NULL);
    // Empties the queue of what the closing left behind while the fixture's windows still exist.
    Pump();
}

TEST(ODMenu, EscapeFocusLossAndDeactivationClose)
{
    // Way 0 is the Escape key, 1 moves the focus to the owner window, and 2 tells the menu its
    // application lost the activation.
    for (int way = 0; way < 3; way++) {
        SCOPED_TRACE(way);
        MenuFixture f({"one"});
        f.Open();
        // Without this check a menu closed beforehand by something else would pass as closed by
        // the tested way.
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

// Passes TRUE to the base, which makes the menu delete itself once its window is gone. The
// destructor reports through a flag that must outlive the object.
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
    // The insets change from 2 to 4 when the closed menu resets itself. Its columns are gone too,
    // so Create has to run again before an item can be appended.
    EXPECT_EQ(4, f.menu.GetLeftInset());
    EXPECT_EQ(4, f.menu.GetRightInset());
    EXPECT_EQ(0, f.menu.GetColumnCount());
    ASSERT_TRUE(f.menu.Create(CWnd::FromHandle(f.owner.hwnd()), 1, TRUE));
    // Index 0 shows that the old entry "one" did not survive the reset.
    EXPECT_EQ(0, f.menu.AppendItem("again", 7, "", 0, 0));

    bool gone = false;
    // Must come from the heap, as the menu deletes itself. After the Escape below the pointer is
    // dead, so the test looks at its own flag instead.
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
    // Forces the paint to finish now, so that the picture shows the second item as hot.
    RedrawWindow(f.menu.m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    Picture pic = WindowPixels(f.menu.m_hWnd);
    SavePicture(pic, "odmenu-open.bmp");
    ASSERT_GT(pic.width, 0);
    RECT hot;
    f.menu.GetItemRect(0, 1, &hot, 0);
    DWORD move = g_odMenuDefaults.ItemBkMoveColor;
    // A COLORREF keeps red in the low byte, while a picture's pixel keeps it in bits 16 to 23, so
    // red and blue trade places.
    DWORD want = (move & 0xFF) << 16 | (move & 0xFF00) | (move >> 16 & 0xFF);
    DWORD at = pic.At(hot.left + 3, hot.top + 3);
    // Compares channel by channel, because a difference taken over the whole number would let one
    // channel hide another. The margin of 12 covers displays that keep fewer bits per channel.
    for (int shift = 0; shift < 24; shift += 8)
        EXPECT_NEAR((int)(at >> shift & 255), (int)(want >> shift & 255), 12);
    // An item after the hot one has no text colour of its own: none of its pixels take the hot
    // item's text colour.
    RECT after;
    f.menu.GetItemRect(0, 2, &after, 0);
    DWORD text = g_odMenuDefaults.ItemTextNormalColor;
    // Holds ItemTextNormalColor in the picture's byte order, whatever that colour is set to.
    DWORD white = (text & 0xFF) << 16 | (text & 0xFF00) | (text >> 16 & 0xFF);
    int taken = 0;
    // Bounded by both the item's rectangle and the picture, so that no pixel outside the picture
    // is asked for. A pixel counts only on an exact match.
    for (int y = after.top; y < after.bottom && y < pic.height; y++)
        for (int x = after.left; x < after.right && x < pic.width; x++)
            if (pic.At(x, y) == white)
                taken++;
    EXPECT_EQ(0, taken);
}

// The menu's timers as recorded: (id) in order.
std::vector<WPARAM> Timers(const MsgRecorder& rec, HWND menu)
{
    std::vector<WPARAM> ids;
    // Timer messages of other windows, such as an open submenu, are left out, and so are those
    // sent directly instead of posted.
    for (const Msg& m : rec.Messages())
        if (m.message == WM_TIMER && m.hwnd == menu && (m.flags & posted))
            ids.push_back(m.wParam);
    return ids;
}

// The pointer rests at the middle of an entry: the real pointer goes there, then the move.
void RestOn(CODMenu& menu, int item)
{
    RECT r;
    // A failed ASSERT leaves this helper, not the test that called it, so the caller carries on.
    ASSERT_TRUE(menu.GetItemRect(0, item, &r, 0));
    POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    POINT screen = p;
    ClientToScreen(menu.m_hWnd, &screen);
    // The cursor needs screen coordinates and the message client ones. With both at the same spot,
    // a mouse message made from the real pointer agrees with the one sent here.
    SetCursorPos(screen.x, screen.y);
    SendMessageA(menu.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
}

// A resting pointer opens an item's submenu once the delay ran (timer 60099), at the open
// point: the column's right edge and the item's top. Leaving the item for another closes it
// after the delay (timer 60999) and the menu takes the focus back; coming back in time keeps it.
TEST(ODMenu, TheRestingPointerOpensAndClosesSubmenusAfterTheDelay)
{
    bool done = false;
    for (int tries = 0; tries < 5 && !done; tries++) {
        MenuFixture f({"one", "two", "three"});
        f.menu.SetSubmenu(0, 1, &f.sub);
        // A delay of 60 ms against waits of 250 ms leaves ample time for the timer to fire.
        f.menu.SetDelay(60);
        f.Open();
        Pump();
        // Another program's window may take the activation and close the menu: try again.
        if (!f.menu.m_hWnd)
            continue;
        done = true;
        MsgRecorder rec;
        rec.Record(WM_TIMER);
        rec.WatchControl(f.menu.m_hWnd);
        RestOn(f.menu, 1);
        // Nothing has been pumped since the move, so no posted timer message can have been handled
        // yet.
        EXPECT_FALSE(IsWindowVisible(f.sub.m_hWnd)) << "opened before the delay";
        PumpFor(250);
        ASSERT_TRUE(f.menu.m_hWnd != NULL);
        // Exactly one entry means the timer stops after firing. One left running would show up
        // about four times in 250 ms.
        EXPECT_EQ(Timers(rec, f.menu.m_hWnd), std::vector<WPARAM>{ODMENU_TIMER_OPEN});
        EXPECT_TRUE(IsWindowVisible(f.sub.m_hWnd));
        RECT menuWnd, subWnd, two, widths;
        GetWindowRect(f.menu.m_hWnd, &menuWnd);
        GetWindowRect(f.sub.m_hWnd, &subWnd);
        f.menu.GetItemRect(0, 1, &two, 0);
        f.menu.GetWidths(&widths);
        RECT client;
        GetClientRect(f.menu.m_hWnd, &client);
        POINT open = f.menu.GetOpenPoint();
        // Client positions are added to the window's corner without conversion, which holds as
        // long as the menu has no non-client frame. With a client 120 wide and a right width of 3,
        // the submenu opens 117 from the menu's left.
        EXPECT_EQ(open.x, menuWnd.left + client.right - widths.right);
        EXPECT_EQ(open.y, menuWnd.top + two.top);
        EXPECT_EQ(subWnd.left, open.x);
        EXPECT_EQ(subWnd.top, open.y);

        // Away to "three" and back before the delay: the submenu stays.
        rec.Clear();
        RestOn(f.menu, 2);
        int c, i;
        // The pending close names the item whose submenu is to go, here column 0, item 1, and not
        // the item now under the pointer.
        f.menu.GetPendingClose(&c, &i);
        EXPECT_EQ(std::make_pair(0, 1), std::make_pair(c, i));
        RestOn(f.menu, 1);
        f.menu.GetPendingClose(&c, &i);
        // An item index of -1 means that no close is pending.
        EXPECT_EQ(-1, i);
        PumpFor(250);
        EXPECT_TRUE(IsWindowVisible(f.sub.m_hWnd));
        // Coming back starts the open timer again and cancels the close, so no close timer may
        // show up beside it.
        EXPECT_EQ(Timers(rec, f.menu.m_hWnd), std::vector<WPARAM>{ODMENU_TIMER_OPEN});

        // Away for good: closed after the delay, the focus back on the menu.
        rec.Clear();
        RestOn(f.menu, 0);
        EXPECT_TRUE(IsWindowVisible(f.sub.m_hWnd));
        PumpFor(250);
        // The window may be lost to another program during the wait, and the last checks need it.
        if (!f.menu.m_hWnd)
            break;
        EXPECT_FALSE(IsWindowVisible(f.sub.m_hWnd));
        std::vector<WPARAM> timers = Timers(rec, f.menu.m_hWnd);
        // Asks only that the close timer fired; other timers may be in the list as well.
        EXPECT_TRUE(std::find(timers.begin(), timers.end(), (WPARAM)ODMENU_TIMER_CLOSE) != timers.end());
        EXPECT_EQ(GetFocus(), f.menu.m_hWnd);
        f.menu.GetPendingClose(&c, &i);
        EXPECT_EQ(-1, i);
    }
    EXPECT_TRUE(done);
}

// A move that finds no item with a submenu stops a pending open: nothing opens.
TEST(ODMenu, LeavingTheItemsBeforeTheDelayOpensNothing)
{
    MenuFixture f({"one", "two"});
    f.menu.SetSubmenu(0, 1, &f.sub);
    f.menu.SetDelay(60);
    f.Open();
    Pump();
    ASSERT_TRUE(f.menu.m_hWnd != NULL);
    MsgRecorder rec;
    rec.Record(WM_TIMER);
    rec.WatchControl(f.menu.m_hWnd);
    RestOn(f.menu, 1);
    RECT client;
    GetClientRect(f.menu.m_hWnd, &client);
    // A point 30 pixels below the client area, where no entry lies.
    POINT out = {client.right / 2, client.bottom + 30};
    POINT screen = out;
    ClientToScreen(f.menu.m_hWnd, &screen);
    SetCursorPos(screen.x, screen.y);
    // No messages are pumped between the two moves, so the open timer cannot have been handled
    // before this one stops it.
    SendMessageA(f.menu.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(out.x, out.y));
    PumpFor(200);
    EXPECT_TRUE(Timers(rec, f.menu.m_hWnd).empty());
    EXPECT_FALSE(IsWindowVisible(f.sub.m_hWnd));
}

// The current tip follows the item under the mouse, the default tip elsewhere; a message
// through PreTranslateMessage gives the tooltip's one tool (the menu) that text.
TEST(ODMenu, TipsFollowTheItemUnderTheMouseThroughTheTooltip)
{
    MenuFixture f({});
    f.menu.SetDefaultTip("menu tip");
    f.menu.AppendItem("one", 1, "first tip", 0, 0);
    f.menu.AppendItem("", 0, "", 0, 0);
    f.menu.AppendItem("two", 2, "", 0, 0);
    f.Open();
    Pump();
    ASSERT_TRUE(f.menu.m_hWnd != NULL);
    CODTooltip* tip = f.menu.GetTooltip();
    ASSERT_TRUE(tip->m_hWnd != NULL);
    EXPECT_EQ(GetWindow(tip->m_hWnd, GW_OWNER), f.menu.m_hWnd);
    ASSERT_EQ(1, tip->GetToolCount());
    // Entry 1 is a separator and entry 2 has an empty tip, and both fall back to the default.
    // Returning to item 0 shows that its own tip comes back, and -1 stands for a point outside the
    // menu.
    struct Row { int item; const char* tip; } rows[] = {
        {0, "first tip"}, {2, "menu tip"}, {1, "menu tip"}, {0, "first tip"}, {-1, "menu tip"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        RECT rect = {0, 0, 0, 0};
        if (r.item >= 0) {
            f.menu.GetItemRect(0, r.item, &rect, 0);
        } else {
            GetClientRect(f.menu.m_hWnd, &rect);
            // Moves the rectangle below the menu: with a client height of 60 it spans 80 to 140,
            // and the point used is at y 110.
            OffsetRect(&rect, 0, rect.bottom + 20);
        }
        MSG m = {};
        m.hwnd = f.menu.m_hWnd;
        m.message = WM_MOUSEMOVE;
        m.lParam = MAKELPARAM(rect.left + 4, (rect.top + rect.bottom) / 2);
        // The move goes first because it sets the current tip; PreTranslateMessage then hands that
        // text to the tooltip.
        SendMessageA(f.menu.m_hWnd, m.message, m.wParam, m.lParam);
        EXPECT_STREQ(f.menu.GetCurrentTip(), r.tip);
        f.menu.PreTranslateMessage(&m);
        CODToolInfo info;
        ASSERT_TRUE(tip->GetTool(0, &info));
        EXPECT_EQ(info.hWnd, f.menu.m_hWnd);
        EXPECT_STREQ(info.text, r.tip);
    }
    // The focus on the tooltip does not close the menu; the menu's end takes the tooltip along.
    HWND tipWnd = tip->m_hWnd;
    // Focus moving to the owner window closes a menu, so the tooltip has to be an exception.
    SetFocus(tipWnd);
    EXPECT_TRUE(f.menu.m_hWnd != NULL);
    SendMessageA(f.menu.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(IsWindow(tipWnd));
}

// A bitmap of w x h in one colour, as a one-frame (or frames-wide) image.
HBITMAP SolidBitmap(int w, int h, COLORREF c)
{
    HDC screen = GetDC(NULL);
    // Made from the screen's DC on purpose: a new memory DC holds a monochrome bitmap, and a
    // bitmap compatible with it would lose the colour. The caller owns the result and must delete
    // it.
    HBITMAP b = CreateCompatibleBitmap(screen, w, h);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, b);
    RECT r = {0, 0, w, h};
    HBRUSH brush = CreateSolidBrush(c);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    // The bitmap has to be out of this DC before another one can select it.
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(NULL, screen);
    return b;
}

// Turns a COLORREF into the picture's byte order: RGB(200, 30, 30) is 0x1E1EC8 and becomes
// 0xC81E1E.
DWORD Pixel(COLORREF c)
{
    return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

// Every channel must be within 12 of the wanted one. For RGB(20, 180, 40), 0x10B429 passes with
// differences 4, 0 and 1, while a single channel off by 13 fails.
bool NearColour(DWORD got, COLORREF want)
{
    DWORD w = Pixel(want);
    for (int shift = 0; shift < 24; shift += 8)
        if (abs((int)(got >> shift & 255) - (int)(w >> shift & 255)) > 12)
            return false;
    return true;
}

// An enabled band adds its thickness to the menu's size on its side and moves the items off
// it; it shows its gradient; a loaded band image sets the thickness.
TEST(ODMenu, SideBandsTakeTheirThicknessOnTheirSide)
{
    SIZE plain;
    RECT plainItem;
    {
        // Measures the same two items without a band, as the base for the differences below. The
        // block ends this menu before the next is built.
        MenuFixture f({"one", "two"});
        f.Open();
        RECT w;
        GetWindowRect(f.menu.m_hWnd, &w);
        plain.cx = w.right - w.left;
        plain.cy = w.bottom - w.top;
        f.menu.GetItemRect(0, 0, &plainItem, 0);
    }
    const COLORREF kBand = RGB(200, 30, 30);
    // A band without an image is 20 thick. Any band enlarges the menu, but only top and left ones
    // shift the items. The image is 30 x 12, so a top band takes its 12 and a left band its 30.
    struct Row { int band; int imageHeight; int dx, dy; int itemDx, itemDy; } rows[] = {
        {ODMENU_BAND_TOP, 0, 0, 20, 0, 20},
        {ODMENU_BAND_BOTTOM, 0, 0, 20, 0, 0},
        {ODMENU_BAND_LEFT, 0, 20, 0, 20, 0},
        {ODMENU_BAND_RIGHT, 0, 20, 0, 0, 0},
        {ODMENU_BAND_TOP, 12, 0, 12, 0, 12},    // the band image's height
        {ODMENU_BAND_LEFT, 12, 30, 0, 30, 0},   // the band image's width (30)
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "band " << r.band << " image " << r.imageHeight);
        MenuFixture f({"one", "two"});
        CODMenuColumn* band = f.menu.GetBand(r.band);
        ASSERT_TRUE(band != NULL);
        // Equal end colours make the gradient one flat colour, so any point of the band can be
        // compared.
        band->SetColors(kBand, kBand);
        HBITMAP bitmap = NULL;
        if (r.imageHeight) {
            bitmap = SolidBitmap(30, r.imageHeight, kBand);
            ASSERT_TRUE(band->m_bkImage.LoadBitmap(bitmap, -1, 1, 1, 1, 0, FALSE));
        }
        f.menu.EnableBand(r.band, TRUE);
        f.Open();
        Pump();
        ASSERT_TRUE(f.menu.m_hWnd != NULL);
        RECT w, item;
        GetWindowRect(f.menu.m_hWnd, &w);
        EXPECT_EQ(w.right - w.left, plain.cx + r.dx);
        EXPECT_EQ(w.bottom - w.top, plain.cy + r.dy);
        f.menu.GetItemRect(0, 0, &item, 0);
        EXPECT_EQ(item.left, plainItem.left + r.itemDx);
        EXPECT_EQ(item.top, plainItem.top + r.itemDy);
        RedrawWindow(f.menu.m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        Picture pic = WindowPixels(f.menu.m_hWnd);
        ASSERT_GT(pic.width, 0);
        if (r.band == ODMENU_BAND_LEFT && !r.imageHeight)
            SavePicture(pic, "odmenu-band.bmp");
        RECT widths;
        f.menu.GetWidths(&widths);
        // The middle of the band: just inside the frame on its side.
        int t = r.band < ODMENU_BAND_LEFT ? r.dy : r.dx;
        POINT p = {pic.width / 2, pic.height / 2};
        // With a frame of 3 and a thickness of 20, the top band is probed at y 3 + 10 = 13. In a
        // picture 100 high the bottom band covers rows 77 to 96 and is probed at 100 - 3 - 10 - 1
        // = 86.
        switch (r.band) {
        case ODMENU_BAND_TOP: p.y = widths.top + t / 2; break;
        case ODMENU_BAND_BOTTOM: p.y = pic.height - widths.bottom - t / 2 - 1; break;
        case ODMENU_BAND_LEFT: p.x = widths.left + t / 2; break;
        default: p.x = pic.width - widths.right - t / 2 - 1; break;
        }
        EXPECT_TRUE(NearColour(pic.At(p.x, p.y), kBand)) << std::hex << pic.At(p.x, p.y);
        SendMessageA(f.menu.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
        // Closing resets the bands too, so a reused menu has to enable them again.
        EXPECT_FALSE(f.menu.IsBandEnabled(r.band));
        if (bitmap)
            DeleteObject(bitmap);
    }
}

// Opened by the keyboard, a submenu's top is the content's top (below an enabled top band)
// plus the entries above its item: the bottom of the item before it.
TEST(ODMenu, AKeyboardSubmenuOpensBelowAnEnabledTopBand)
{
    const struct { const char* name; bool band; int imageHeight; } rows[] = {
        {"no band", false, 0},
        {"the top band's own thickness", true, 0},
        {"the top band's image height", true, 12},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        bool shown = false;
        for (int tries = 0; tries < 5 && !shown; tries++) {
            MenuFixture f({"one", "two", "three"});
            f.menu.SetSubmenu(0, 1, &f.sub);
            HBITMAP bitmap = r.imageHeight ? SolidBitmap(30, r.imageHeight, RGB(200, 30, 30)) : NULL;
            if (bitmap)
                ASSERT_TRUE(f.menu.GetBand(ODMENU_BAND_TOP)->m_bkImage.LoadBitmap(bitmap, -1, 1, 1, 1, 0, FALSE));
            f.menu.EnableBand(ODMENU_BAND_TOP, r.band);
            f.Open();
            Pump();
            // Another program's window may take the activation and close the menu: try again.
            if (f.menu.m_hWnd) {
                // Down twice makes "two" hot, and Right opens its submenu at once, without waiting
                // for the delay.
                for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RIGHT})
                    SendMessageA(f.menu.m_hWnd, WM_KEYDOWN, key, 0);
                shown = f.menu.m_hWnd && IsWindowVisible(f.sub.m_hWnd);
            }
            if (shown) {
                RECT menuWnd, subWnd, one;
                GetWindowRect(f.menu.m_hWnd, &menuWnd);
                GetWindowRect(f.sub.m_hWnd, &subWnd);
                f.menu.GetItemRect(0, 0, &one, 0);
                EXPECT_EQ(subWnd.top, menuWnd.top + one.bottom);
                // An image's height replaces the default thickness of 20, and a disabled band
                // counts as 0. With a frame of 3 the first item starts at 5, 25 or 15 in the three
                // rows.
                int band = r.band ? (r.imageHeight ? r.imageHeight : 20) : 0;
                RECT widths;
                f.menu.GetWidths(&widths);
                // The first item's top: frame, band and the vertical gap of 2.
                EXPECT_EQ(one.top, widths.top + band + 2);
            }
            // The menu is closed before the bitmap its band was loaded from is deleted.
            if (f.menu.m_hWnd)
                SendMessageA(f.menu.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
            if (bitmap)
                DeleteObject(bitmap);
        }
        EXPECT_TRUE(shown);
    }
}

// The background image lies over the item area (tiled), under the items' own fills: it shows
// in the gap above the first item.
TEST(ODMenu, TheBackgroundImageIsDrawnOverTheItemArea)
{
    const COLORREF kGreen = RGB(20, 180, 40);
    MenuFixture f({"one", "two"});
    HBITMAP bitmap = SolidBitmap(4, 4, kGreen);
    ASSERT_TRUE(f.menu.GetBkImage()->LoadBitmap(bitmap, -1, 1, 1, 1, 0, FALSE));
    f.Open();
    Pump();
    ASSERT_TRUE(f.menu.m_hWnd != NULL);
    EXPECT_EQ(CODImage::DRAW_TILED, f.menu.GetBkImage()->GetDrawMode());
    RedrawWindow(f.menu.m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    Picture pic = WindowPixels(f.menu.m_hWnd);
    ASSERT_GT(pic.width, 0);
    RECT one;
    f.menu.GetItemRect(0, 0, &one, 0);
    // The image is only 4 pixels wide, so finding it near both edges and in the middle takes
    // tiling. The row one.top - 1 is inside the gap of 2 above the first item.
    for (int x : {2, pic.width / 2, pic.width - 3}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(NearColour(pic.At(x, one.top - 1), kGreen)) << std::hex << pic.At(x, one.top - 1);
    }
    // Inside the item its own fill has to cover the image.
    EXPECT_FALSE(NearColour(pic.At(one.left + 2, one.top + 2), kGreen));
    SendMessageA(f.menu.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    DeleteObject(bitmap);
}

// Adds one to a counter for each image destroyed, so a double or a forgotten delete shows in the
// total. The counter must outlive the images.
struct CountedImage : CODImage
{
    explicit CountedImage(int* gone) : m_gone(gone) {}
    ~CountedImage() override { ++*m_gone; }
    int* m_gone;
};

// Extra images step on the timer of their index and go with the window.
TEST(ODMenu, ExtraAnimatedImagesStepOnTheirTimersAndGoWithTheWindow)
{
    MenuFixture f({"one"});
    int gone = 0;
    HBITMAP strip = SolidBitmap(48, 16, RGB(1, 2, 3));
    // Allocated on the heap because the menu takes them over when they are added and deletes them
    // as it closes.
    CountedImage* images[2] = {new CountedImage(&gone), new CountedImage(&gone)};
    for (CountedImage* image : images)
        ASSERT_TRUE(image->LoadBitmap(strip, -1, 3, 1, 3, 100, FALSE));
    // A refused NULL takes no index, so the first real image still gets 0.
    EXPECT_EQ(-1, f.menu.AddAnimatedImage(NULL));
    EXPECT_EQ(0, f.menu.AddAnimatedImage(images[0]));
    EXPECT_EQ(1, f.menu.AddAnimatedImage(images[1]));
    // The second image now also serves as an item's left image, yet it must be deleted just once.
    f.menu.GetItem(0, 0)->m_leftImage = images[1];
    f.Open();
    // The timer id is the image's index, and three frames wrap from 2 to 0. Both start at 0; timer
    // 1 twice gives 0 and 2, timer 0 gives 1 and 2, and timer 1 again gives 1 and 0. The band's
    // timer moves neither.
    struct Step { WPARAM timer; int frame0, frame1; } steps[] = {
        {1, 0, 1}, {1, 0, 2}, {0, 1, 2}, {1, 1, 0}, {ODMENU_TIMER_BAND_IMAGE, 1, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.timer);
        // Sent directly, with no pumping in between, so real timer messages cannot add steps of
        // their own.
        SendMessageA(f.menu.m_hWnd, WM_TIMER, s.timer, 0);
        EXPECT_EQ(s.frame0, images[0]->GetCurrentFrame());
        EXPECT_EQ(s.frame1, images[1]->GetCurrentFrame());
    }
    SendMessageA(f.menu.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(2, gone);
    EXPECT_EQ(0, f.menu.GetAnimatedImageCount());
    DeleteObject(strip);
}

}  // namespace
