// The combo box under Wine in a dialog made from a template: taking over the template's system
// combo, the CBN_ sequences of every way of choosing and cancelling in both forms (real clicks,
// keys through the class library's pre-translation), selection and text messages, focus and
// the drop-down's placement.
#include <afxwin.h>

#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "ODListBox.h"
#include "SBContainerWnd.h"
#include "combo_util.h"
#include "tvkit/MsgSeq.h"

using namespace combo;
using namespace tvkit;

namespace {

// Opens the dialog in the constructor, so a test checks ok before it uses a window. rec is
// declared after dlg and so destroyed before it, which keeps the dialog's own destruction out of
// the record.
struct Fixture
{
    ComboDialog dlg;
    MsgRecorder rec;
    bool ok;

    bool disturbed = false;  // another program took the focus from a drop-down

    Fixture() : ok(dlg.Open())
    {
        rec.WatchParent(dlg.m_hWnd);
        if (ok) {
            // The drop-down window, not the list box in it, holds the focus while open; watching
            // it lets Codes see the WM_KILLFOCUS when the focus leaves.
            rec.WatchControl(dlg.edit.GetDropDownWnd()->m_hWnd);
            rec.WatchControl(dlg.list.GetDropDownWnd()->m_hWnd);
        }
        rec.IgnoreActivation();
    }
    // The combo's CBN_ codes since the last call; notes a focus that went to another program.
    std::vector<std::string> Codes(int id)
    {
        // Has to run before rec.Clear below. wParam of WM_KILLFOCUS is the window that receives
        // the focus; null or a window of another thread means it left this program's window
        // thread, and disturbed then stays set until the test makes a new fixture. The parent flag
        // leaves out the dialog's own messages.
        for (const Msg& m : rec.Messages())
            if (m.message == WM_KILLFOCUS && !(m.flags & parent)) {
                DWORD pid = 0;
                const DWORD thread = ::GetWindowThreadProcessId((HWND)m.wParam, &pid);
                if (m.wParam == 0 || thread != ::GetCurrentThreadId())
                    disturbed = true;
            }
        std::vector<std::string> codes = Notified(rec, Combo(id).m_hWnd);
        rec.Clear();
        return codes;
    }
    CODComboBox& Combo(int id) { return id == EDIT_COMBO ? dlg.edit : dlg.list; }
    std::string Text(int id)
    {
        char buffer[64] = "";
        ::GetWindowTextA(Combo(id).m_hWnd, buffer, sizeof buffer);
        return buffer;
    }
    // The drop button pressed with the real mouse.
    void ClickButton(int id) { Click(Combo(id).GetDropButton()->m_hWnd, 8, 8); }
    HWND List(int id) { return Combo(id).GetListBox()->m_hWnd; }
    // Item rectangles do not move with scrolling, so the scroll position is taken off to get a
    // client position: an item top of 36 in a list scrolled by 12 is clicked at 36 - 12 + 5 = 29.
    void ClickItem(int id, int item)
    {
        RECT r;
        Combo(id).GetListBox()->GetItemRect(item, &r);
        POINT pos = Combo(id).GetListBox()->GetScrollPosition();
        Click(List(id), 20, r.top - pos.y + 5);
    }
    bool DropShown(int id) { return ::IsWindowVisible(Combo(id).GetDropDownWnd()->m_hWnd) != FALSE; }
};

struct ChoiceRow
{
    const char* name;
    std::function<void(Fixture&, int)> act;
    std::vector<UINT> codes;  // after the CBN_DROPDOWN of the opening click
    int sel;                  // the selection afterwards (it starts at 1, "Beta")
};

}  // namespace

TEST(ComboBox, TakesOverTheTemplatesSystemComboWithItsStrings)
{
    Fixture f;
    ASSERT_TRUE(f.ok);
    HWND item = ::GetDlgItem(f.dlg.m_hWnd, EDIT_COMBO);
    ASSERT_EQ(item, f.dlg.edit.m_hWnd);
    char cls[32] = "";
    ::GetClassNameA(item, cls, sizeof cls);
    EXPECT_STREQ("ODComboBox", cls);
    EXPECT_EQ((HANDLE)4096, ::GetPropA(item, "ODCtrl"));
    EXPECT_EQ((HANDLE)4106, ::GetPropA(item, "ODComboBox"));
    // The template's own style (a drop list) is not carried over.
    EXPECT_EQ(0x50810000u, (DWORD)::GetWindowLongA(item, GWL_STYLE));
    EXPECT_FALSE(f.dlg.edit.IsDropList());
    EXPECT_TRUE(::IsWindowVisible(f.dlg.edit.GetEditCtrl()->m_hWnd));
    ASSERT_EQ(10, f.dlg.edit.GetCount());
    for (int i = 0; i < 10; i++) {
        CString text;
        f.dlg.edit.GetListBox()->GetText(i, text);
        EXPECT_STREQ(kItems[i], text);
    }
    RECT client, window;
    ::GetClientRect(item, &client);
    ::GetWindowRect(item, &window);
    EXPECT_EQ(20, client.bottom);
    EXPECT_EQ(window.right - window.left, f.dlg.edit.GetDropWidth());
    EXPECT_GT(f.dlg.edit.GetDropHeight(), 60);
    // The template's window is gone: one child with the id.
    int withId = 0;
    // Walks the dialog's direct children and counts the id: a system combo left behind would make
    // it 2, while GetDlgItem above would still return a single window.
    for (HWND c = ::GetWindow(f.dlg.m_hWnd, GW_CHILD); c != NULL; c = ::GetWindow(c, GW_HWNDNEXT))
        withId += ::GetDlgCtrlID(c) == EDIT_COMBO;
    EXPECT_EQ(1, withId);
    EXPECT_EQ(-1, f.dlg.edit.GetCurSel());
}

TEST(ComboBox, EveryWayOfChoosingAndCancellingNotifiesInTheSystemsOrder)
{
    // In the keyboard row each Down key moves the selection and notifies, 1 to 2 to 3, and Return
    // sends a third CBN_SELCHANGE before CBN_SELENDOK. The mouse row has one, since the pointer's
    // moves are silent.
    const ChoiceRow rows[] = {
        {"mouse choice", [](Fixture& f, int id) { f.ClickItem(id, 3); },
         {CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}, 3},
        {"keyboard choice", [](Fixture& f, int id) { Key(VK_DOWN); Key(VK_DOWN); Key(VK_RETURN); },
         {CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}, 3},
        {"return on the hot item with nothing selected",
         [](Fixture& f, int id) {
             RECT r;
             f.Combo(id).GetListBox()->GetItemRect(4, &r);
             ::SendMessageA(f.List(id), WM_MOUSEMOVE, 0, MAKELPARAM(20, r.top + 3));
             // Clears the selection the mouse move has just made, so the order counts: Return is
             // left with the hot item alone and must choose 4.
             f.Combo(id).GetListBox()->SetCurSel(-1);
             Key(VK_RETURN);
         },
         {CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}, 4},
        // The parent heard CBN_SELCHANGE for the selection the keys moved: the cancel keeps it.
        {"escape after moving the selection", [](Fixture& f, int id) { Key(VK_DOWN); Key(VK_ESCAPE); },
         {CBN_SELCHANGE, CBN_SELENDCANCEL, CBN_CLOSEUP}, 2},
        {"a click away after moving the selection",
         [](Fixture& f, int id) {
             Key(VK_DOWN);
             Click(f.dlg.m_hWnd, 260, 120);
         },
         {CBN_SELCHANGE, CBN_SELENDCANCEL, CBN_CLOSEUP}, 2},
        // The list selects the item under the mouse without a word: the cancel puts back the
        // selection the parent heard of, which the text shows.
        {"escape after the mouse passed over items",
         [](Fixture& f, int id) {
             RECT r;
             f.Combo(id).GetListBox()->GetItemRect(4, &r);
             ::SendMessageA(f.List(id), WM_MOUSEMOVE, 0, MAKELPARAM(20, r.top + 3));
             Key(VK_ESCAPE);
         },
         {CBN_SELENDCANCEL, CBN_CLOSEUP}, 1},
        {"a click away", [](Fixture& f, int id) { Click(f.dlg.m_hWnd, 260, 120); },
         {CBN_SELENDCANCEL, CBN_CLOSEUP}, 1},
        {"a click on the drop button while dropped", [](Fixture& f, int id) { f.ClickButton(id); },
         {CBN_SELENDCANCEL, CBN_CLOSEUP}, 1},
    };
    for (int id : {EDIT_COMBO, LIST_COMBO}) {
        for (const ChoiceRow& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (id == EDIT_COMBO ? " (edit form)" : " (drop list)"));
            std::vector<std::string> want;
            for (UINT code : row.codes)
                want.push_back(Names({code})[0]);
            // Another program on the shared display may take the focus, which closes the list
            // as it should, or lie over the button; such a run is repeated.
            for (int attempt = 0; attempt < 6; attempt++) {
                Fixture f;
                ASSERT_TRUE(f.ok);
                CODComboBox& c = f.Combo(id);
                c.SetCurSel(1);
                Pump(30);
                // Throws away what SetCurSel sent; the next Codes call then holds the opening's
                // codes and the one after that the codes of the action alone.
                f.Codes(id);
                f.ClickButton(id);
                const bool opened = c.GetDroppedState() && f.DropShown(id);
                const std::vector<std::string> open = f.Codes(id);
                row.act(f, id);
                Pump(100);
                const std::vector<std::string> codes = f.Codes(id);
                // Until the sixth attempt a run that lost the focus or did not open is dropped
                // before its results are checked, so it leaves no failure behind. A wrong sequence
                // in an undisturbed run is not repeated: it fails at once.
                if ((f.disturbed || !opened) && attempt < 5)
                    continue;
                EXPECT_FALSE(f.disturbed);
                EXPECT_TRUE(opened);
                EXPECT_EQ(Names({CBN_DROPDOWN}), open);
                EXPECT_EQ(want, codes);
                EXPECT_FALSE(c.GetDroppedState());
                EXPECT_FALSE(f.DropShown(id));
                EXPECT_EQ(row.sel, c.GetCurSel());
                EXPECT_EQ(kItems[row.sel], f.Text(id));
                EXPECT_FALSE(f.dlg.closedByKey);
                break;
            }
        }
    }
}

// The drop button opens the list on its click: the press alone leaves it closed.
TEST(ComboBox, TheDropButtonOpensOnItsClickNotOnThePress)
{
    for (int id : {EDIT_COMBO, LIST_COMBO}) {
        SCOPED_TRACE(id == EDIT_COMBO ? "edit form" : "drop list");
        for (int attempt = 0; attempt < 6; attempt++) {
            Fixture f;
            ASSERT_TRUE(f.ok);
            CODComboBox& c = f.Combo(id);
            f.Codes(id);
            POINT p = {8, 8};
            ::ClientToScreen(c.GetDropButton()->m_hWnd, &p);
            ::SetCursorPos(p.x, p.y);
            Pump(30);
            ::mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
            // Gives the press time to take effect before the state is read. No assertion stands
            // between press and release, since one that returned early would leave the mouse
            // button down for the tests that follow.
            Pump(80);
            // Either sign counts as open here, because the check is that nothing opened; after the
            // release both are required.
            const bool openOnPress = c.GetDroppedState() || f.DropShown(id);
            // Codes empties the recorder, so a CBN_DROPDOWN sent on the press would show in
            // pressed and be missing from released.
            const std::vector<std::string> pressed = f.Codes(id);
            ::mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
            Pump(150);
            const bool opened = c.GetDroppedState() && f.DropShown(id);
            const std::vector<std::string> released = f.Codes(id);
            if ((f.disturbed || !opened) && attempt < 5)
                continue;
            EXPECT_FALSE(openOnPress);
            EXPECT_TRUE(pressed.empty());
            EXPECT_TRUE(opened);
            EXPECT_EQ(Names({CBN_DROPDOWN}), released);
            break;
        }
    }
}

TEST(ComboBox, TheDropListFaceOpensAndAClickOnItWhileDroppedCloses)
{
    for (int attempt = 0; attempt < 6; attempt++) {
        Fixture f;
        ASSERT_TRUE(f.ok);
        CODComboBox& c = f.dlg.list;
        ASSERT_TRUE(c.IsDropList());
        // The drop list keeps its edit hidden, so the click at 30,10 lands on the combo's own
        // window.
        EXPECT_FALSE(::IsWindowVisible(c.GetEditCtrl()->m_hWnd));
        Click(c.m_hWnd, 30, 10);
        const bool opened = c.GetDroppedState();
        const std::vector<std::string> open = f.Codes(LIST_COMBO);
        Click(c.m_hWnd, 30, 10);
        Pump(100);
        // The second click has to produce the cancel pair and nothing more: a CBN_DROPDOWN after
        // it would mean that the click closed the list and opened it again.
        const std::vector<std::string> close = f.Codes(LIST_COMBO);
        if ((f.disturbed || !opened) && attempt < 5)
            continue;
        EXPECT_TRUE(opened);
        EXPECT_EQ(Names({CBN_DROPDOWN}), open);
        EXPECT_FALSE(c.GetDroppedState());
        EXPECT_EQ(Names({CBN_SELENDCANCEL, CBN_CLOSEUP}), close);
        break;
    }
}

TEST(ComboBox, TheListsOwnBarAndWheelScrollWithoutClosing)
{
    for (int attempt = 0; attempt < 6; attempt++) {
        Fixture f;
        ASSERT_TRUE(f.ok);
        CODComboBox& c = f.dlg.edit;
        f.ClickButton(EDIT_COMBO);
        const bool opened = c.GetDroppedState();
        CSBContainerWnd* box = c.GetDropDownWnd()->GetContainer();
        const bool bar = box->IsVertBarVisible();
        RECT r;
        ::GetClientRect(box->GetScrollBar(1)->m_hWnd, &r);
        Click(box->GetScrollBar(1)->m_hWnd, r.right / 2, r.bottom - 4);  // the down arrow
        const bool afterClick = c.GetDroppedState();
        // Positions are read after each step and compared at the end: above 0 after the arrow, and
        // higher again after the wheel, whose negated WHEEL_DELTA scrolls down.
        const int afterArrow = c.GetListBox()->GetScrollPosition().y;
        ::SendMessageA(c.GetDropDownWnd()->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-WHEEL_DELTA), 0);
        const int afterWheel = c.GetListBox()->GetScrollPosition().y;
        // Fetched after both scrolls and before Escape, so a lone CBN_DROPDOWN shows that neither
        // of them sent a closing code.
        const std::vector<std::string> codes = f.Codes(EDIT_COMBO);
        if ((f.disturbed || !opened) && attempt < 5)
            continue;
        EXPECT_TRUE(opened);
        EXPECT_TRUE(bar);
        EXPECT_TRUE(afterClick);
        EXPECT_GT(afterArrow, 0);
        EXPECT_GT(afterWheel, afterArrow);
        EXPECT_TRUE(c.GetDroppedState());
        EXPECT_EQ(Names({CBN_DROPDOWN}), codes);
        Key(VK_ESCAPE);
        EXPECT_FALSE(c.GetDroppedState());
        break;
    }
}

TEST(ComboBox, TheKeysAnOpenListHandlesGoNoFurther)
{
    for (int attempt = 0; attempt < 6; attempt++) {
        Fixture f;
        ASSERT_TRUE(f.ok);
        CODComboBox& c = f.dlg.edit;
        c.SetCurSel(0);
        // Opened by a call, not by a click; the drop-down itself then has the focus, and that is
        // the window whose WM_KEYDOWN messages are counted.
        c.ToggleDropDown(FALSE);
        HWND drop = c.GetDropDownWnd()->m_hWnd;
        const bool focused = ::GetFocus() == drop;
        Key(VK_LEFT);  // not one of the list's keys: it reaches the window
        const size_t other = f.rec.Count(WM_KEYDOWN, drop);
        Key(VK_DOWN);
        Key(VK_RETURN);
        // Still 1 after three keys: VK_LEFT was dispatched to the window, Down and Return were
        // taken in pre-translation. The count comes before Codes, which empties the recorder and
        // is called here just for the disturbed flag.
        const size_t all = f.rec.Count(WM_KEYDOWN, drop);
        f.Codes(EDIT_COMBO);
        if ((f.disturbed || !focused) && attempt < 5)
            continue;
        EXPECT_TRUE(focused);
        EXPECT_EQ(1u, other);
        EXPECT_EQ(1u, all);
        EXPECT_FALSE(c.GetDroppedState());
        EXPECT_FALSE(f.dlg.closedByKey);
        EXPECT_EQ(1, c.GetCurSel());
        EXPECT_EQ("Beta", f.Text(EDIT_COMBO));
        break;
    }
}

TEST(ComboBox, SetCurSelRejectsWhatIsOutsideAndNotifiesOnce)
{
    struct Row {
        int index;
        LRESULT result;
        int sel;
        const char* text;
        bool notified;
    };
    // The rows build on each other, as the dialog is shared: the two refused indexes leave the 2
    // from the setup, and the last row still shows the "Epsilon" of the row before it. A refused
    // index answers 0, not CB_ERR, so sel is checked as well to tell it from a choice of item 0.
    const Row rows[] = {
        {-1, 0, 2, "Gamma", false},  // -1 does not clear
        {11, 0, 2, "Gamma", false},  // the count (11 with the empty item) is outside
        {4, 4, 4, "Epsilon", true},
        {10, 10, 10, "Epsilon", false},  // an empty text: selected, the edit unchanged, nobody told
    };
    Fixture f;
    ASSERT_TRUE(f.ok);
    CODComboBox& c = f.dlg.edit;
    // Index 10 follows the ten template strings, so the count becomes 11.
    EXPECT_EQ(10, c.AddString(""));
    c.SetCurSel(2);
    f.rec.Clear();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(row.result, ::SendMessageA(c.m_hWnd, CB_SETCURSEL, (WPARAM)row.index, 0));
        Pump(20);
        EXPECT_EQ(row.sel, ::SendMessageA(c.m_hWnd, CB_GETCURSEL, 0, 0));
        EXPECT_EQ(row.text, f.Text(EDIT_COMBO));
        std::vector<std::string> want;
        if (row.notified)
            want = Names({CBN_SELCHANGE});
        EXPECT_EQ(want, Notified(f.rec, c.m_hWnd));
        f.rec.Clear();
    }
}

TEST(ComboBox, TextMessagesCutAtWholeCharacters)
{
    Fixture f;
    ASSERT_TRUE(f.ok);
    HWND c = f.dlg.edit.m_hWnd;
    // "A", then the two-byte character 0xD6D0, then "B".
    const char text[] = "A\xD6\xD0" "B";
    // The literal is split because B is a hex digit: written in one piece, it would join the
    // escape before it. The length below is in bytes, 4 for the three characters.
    EXPECT_EQ(TRUE, ::SendMessageA(c, WM_SETTEXT, 0, (LPARAM)text));
    EXPECT_EQ(4, ::SendMessageA(c, WM_GETTEXTLENGTH, 0, 0));
    struct Row {
        WPARAM size;
        LRESULT copied;
        const char* got;
    };
    // size counts the terminating NUL. Size 4 leaves three bytes, enough for "A" and the two-byte
    // character, so 3 are copied; size 3 leaves two, which would take just half of that character,
    // so 1 is copied.
    const Row rows[] = {
        {0, 0, "xxxx"},  // nothing written
        {1, 0, ""},
        {2, 1, "A"},
        {3, 1, "A"},     // the character would be split
        {4, 3, "A\xD6\xD0"},
        {5, 4, text},
        {64, 4, text},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        char buffer[64];
        // The fill shows what was written: with size 0 the four x must survive, and the NUL at
        // index 4 ends them for the comparison.
        memset(buffer, 'x', sizeof buffer);
        buffer[4] = '\0';
        EXPECT_EQ(row.copied, ::SendMessageA(c, WM_GETTEXT, row.size, (LPARAM)buffer));
        EXPECT_STREQ(row.got, buffer);
    }
    EXPECT_EQ(TRUE, ::SendMessageA(c, WM_SETTEXT, 0, 0));
    EXPECT_EQ(0, ::SendMessageA(c, WM_GETTEXTLENGTH, 0, 0));

    // A password edit gives nothing away and takes nothing.
    f.dlg.edit.GetEditCtrl()->ModifyStyle(0, ES_PASSWORD);
    char buffer[8] = "x";
    EXPECT_EQ(0, ::SendMessageA(c, WM_SETTEXT, 0, (LPARAM)"abc"));
    EXPECT_EQ(0, ::SendMessageA(c, WM_GETTEXT, sizeof buffer, (LPARAM)buffer));
    EXPECT_EQ(0, ::SendMessageA(c, WM_GETTEXTLENGTH, 0, 0));
}

TEST(ComboBox, TheFocusPassesOnToTheEdit)
{
    Fixture f;
    ASSERT_TRUE(f.ok);
    HWND c = f.dlg.edit.m_hWnd;
    ::SetFocus(f.dlg.GetDlgItem(IDOK)->m_hWnd);
    Pump(30);
    // The focus starts on the OK button and the recorder is emptied after that has settled, so the
    // codes below come from the one SetFocus on the combo.
    f.rec.Clear();
    ::SetFocus(c);
    Pump(30);
    EXPECT_EQ(f.dlg.edit.GetEditCtrl()->m_hWnd, ::GetFocus());
    std::vector<UINT> codes;
    for (const Msg& m : f.rec.Messages())
        if (m.message == WM_COMMAND && (HWND)m.lParam == c)
            codes.push_back(m.code);
    // The combo gets the focus and hands it to its edit at once, so the parent hears CBN_SETFOCUS
    // and then CBN_KILLFOCUS although the focus stays inside the control.
    EXPECT_EQ((std::vector<UINT>{CBN_SETFOCUS, CBN_KILLFOCUS}), codes);
}

TEST(ComboBox, TheDropDownStaysOnTheScreen)
{
    struct Row {
        int x, y;         // the combo's window on the screen
        bool above;       // opens above the combo
        bool rightAligned;
    };
    const int sw = ::GetSystemMetrics(SM_CXSCREEN), sh = ::GetSystemMetrics(SM_CYSCREEN);
    // With the combo's top 60 pixels above the screen's lower edge, the list's 100 do not fit
    // below it. On a screen 768 high that top is at 708, and the list must run from 608 to 708.
    const Row rows[] = {
        {100, 100, false, false},
        {100, sh - 60, true, false},
        {sw - 120, 100, false, true},
        {sw - 120, sh - 60, true, true},
    };
    Fixture f;
    ASSERT_TRUE(f.ok);
    CODComboBox& c = f.dlg.list;  // 150 x 100 when dropped
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << "," << row.y);
        // A child window is placed in its parent's client coordinates, while the rows give screen
        // positions.
        POINT p = {row.x, row.y};
        ::ScreenToClient(f.dlg.m_hWnd, &p);
        ::SetWindowPos(c.m_hWnd, NULL, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        RECT w, d;
        ::GetWindowRect(c.m_hWnd, &w);
        c.GetDropDownRect(&d);
        EXPECT_EQ(row.above ? w.top - 100 : w.bottom, d.top);
        EXPECT_EQ(row.rightAligned ? w.right - (w.right - w.left) : w.left, d.left);
        EXPECT_EQ(d.left + c.GetDropWidth(), d.right);
        EXPECT_EQ(d.top + 100, d.bottom);
    }
}
