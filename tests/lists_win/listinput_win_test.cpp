// The list control's input under Wine: what clicks, keys, the wheel and the focus send to the
// parent and do to the selection, the parent's vetoes, editing begun by a click or a letter and
// ended by Return, Escape and focus loss, sorting by a header click, and notifications that
// claim to come from the header or the editor but do not.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string.h>

#include <set>
#include <string>
#include <vector>

#include "ODListCtrl.h"
#include "ODListEdit.h"
#include "tvkit/MsgSeq.h"
#include "tvkit/MsgSeqAfx.h"
#include "tvkit/Pixels.h"
#include "ListsTestUtil.h"

using namespace tvkit;

namespace
{

// A parent with a list control (id 7) of three 80-pixel columns and rows "row <i>" (data 100 + i).
// The parent answers every notification of the list: by default 0, with a veto for the codes and
// rows asked, and with its own editor window for -2057 when asked.
struct InputFixture
{
    struct Note
    {
        int code, row, col, param;
        LPARAM data;
        std::string text;
        int key;
    };
    TestParent owner{600, 380, 400, 300};
    RecordedWnd<CODListCtrl> list;
    std::vector<Note> notes;
    std::set<std::pair<int, int>> vetoes;  // (code, row): answer non-zero
    bool vetoAll = false;                  // every code in vetoCodes, any row
    std::set<int> vetoCodes;
    bool ownEditorNull = false;            // -2057: non-zero reply with no editor
    // -2067 is kept only when asked: another program's window on the shared display can take
    // the focus at any time.
    bool keepFocusNotes = false;

    explicit InputFixture(DWORD style = 0, int rows = 6)
    {
        owner.answer = [this](UINT m, WPARAM, LPARAM lp, LRESULT* result) {
            if (m != WM_NOTIFY)
                return false;
            const NMHDR* hdr = (const NMHDR*)lp;
            if (hdr->hwndFrom != list.m_hWnd)
                return false;
            const int code = (int)hdr->code;
            *result = 0;
            if (code == ODLVN_BEGINEDIT || code == ODLVN_ENDEDIT) {
                const ODNMLVEDIT* e = (const ODNMLVEDIT*)lp;
                notes.push_back({code, e->row, e->col, 0, e->data, e->text ? e->text : "(null)", e->key});
                if (code == ODLVN_BEGINEDIT && ownEditorNull)
                    *result = 1;
            } else if (code == ODLVN_EXTRAAREA || code == ODLVN_DRAWCELL || code == ODLVN_GETDISPINFO) {
                notes.push_back({code, -9, -9, 0, 0, "", 0});
            } else if (code != ODLVN_KILLFOCUS || keepFocusNotes) {
                const ODNMLISTCTRL* n = (const ODNMLISTCTRL*)lp;
                notes.push_back({code, n->row, n->col, n->param, n->data, "", 0});
            }
            const int row = code == ODLVN_BEGINEDIT || code == ODLVN_ENDEDIT ? ((const ODNMLVEDIT*)lp)->row
                                                                              : ((const ODNMLISTCTRL*)lp)->row;
            if (vetoes.count({code, row}) || vetoCodes.count(code))
                *result = 1;
            return true;
        };
        ::SetForegroundWindow(owner.hwnd());
        RECT r = {10, 10, 310, 210};
        EXPECT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | style, r, CWnd::FromHandle(owner.hwnd()), 7));
        for (int c = 0; c < 3; ++c) {
            char title[16];
            snprintf(title, sizeof title, "Col %d", c);
            EXPECT_EQ(list.InsertColumn(c, title, 0, 80), c);
        }
        for (int i = 0; i < rows; ++i) {
            char text[16];
            snprintf(text, sizeof text, "row %d", i);
            list.InsertItem(list.GetItemCount(), text, 100 + i);
            snprintf(text, sizeof text, "%c", 'f' - i);  // column 1 sorts the other way
            list.SetItemText(i, 1, text);
        }
        Pump();
        notes.clear();
    }
    static void Pump()
    {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
    // A point inside display row d, column c.
    LPARAM At(int d, int c = 0, int dx = 40) const
    {
        const RECT& rows = list.GetRowsRect();
        return MAKELPARAM(rows.left + c * 80 + dx, rows.top + d * list.GetRowHeight() + list.GetRowHeight() / 2);
    }
    // Without pumping: no other program's activation can end an edit the click opens.
    void ClickOnly(int d, WPARAM keys = 0, int c = 0)
    {
        ::SendMessage(list.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON | keys, At(d, c));
        ::SendMessage(list.m_hWnd, WM_LBUTTONUP, keys, At(d, c));
    }
    void Click(int d, WPARAM keys = 0, int c = 0)
    {
        ClickOnly(d, keys, c);
        Pump();
    }
    // A key to the editor while one is open, else to the list.
    void Key(UINT vk)
    {
        HWND editor = list.GetEditWindow();
        ::SendMessage(editor != NULL ? editor : list.m_hWnd, WM_KEYDOWN, vk, 1);
        Pump();
    }
    std::string Selected()
    {
        std::string s;
        for (int d = 0; d < list.GetDisplayCount(); ++d)
            if (list.GetRowState(d) & ODLVS_SELECTED)
                s += std::to_string(d) + " ";
        return s;
    }
    std::string Codes(bool withRows = true) const
    {
        std::string s;
        for (const Note& n : notes) {
            s += std::to_string(n.code);
            if (withRows)
                s += ":" + std::to_string(n.row);
            s += " ";
        }
        return s;
    }
    std::string Order()
    {
        std::string s;
        for (int d = 0; d < list.GetDisplayCount(); ++d)
            s += std::to_string(list.MapRowIndex(d));
        return s;
    }
    HWND Header() { return list.GetHeader() != NULL ? list.GetHeader()->m_hWnd : NULL; }
};

}  // namespace

TEST(ListInput, AClickSelectsAndTellsTheParentInOrder)
{
    InputFixture f;
    MsgRecorder rec;
    IgnoreActivation(rec);
    // Focus and activation follow other programs' windows on the shared display too.
    for (UINT m : {WM_SETCURSOR, WM_MOUSEACTIVATE, WM_PARENTNOTIFY, WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC,
                   WM_SETFOCUS, WM_KILLFOCUS})
        rec.Ignore(m);
    rec.Flush();
    rec.WatchParent(f.owner.hwnd());
    f.Click(2);
    rec.Flush();
    static const Msg expected[] = {
        {WM_NOTIFY, sent | parent | code | optional, 7, 0, (UINT)ODLVN_KILLFOCUS},  // another program
        {WM_NOTIFY, sent | parent | code, 7, 0, (UINT)ODLVN_SELCHANGING},
        {WM_NOTIFY, sent | parent | code, 7, 0, (UINT)ODLVN_SELCHANGED},
        {WM_NOTIFY, sent | parent | code, 7, 0, (UINT)ODLVN_LBUTTONDOWN},
        {WM_NOTIFY, sent | parent | code | optional, 7, 0, (UINT)ODLVN_KILLFOCUS},  // another program
    };
    EXPECT_SEQUENCE(rec, expected);
    EXPECT_EQ(f.Selected(), "2 ");
    EXPECT_EQ(f.list.GetFocusCell(), 2);
    ASSERT_EQ(f.notes.size(), 3u);
    EXPECT_EQ(f.notes[2].data, 102);  // the row's data with the click
    EXPECT_EQ(f.notes[0].col, -1);
}

TEST(ListInput, ClicksByModifierKey)
{
    InputFixture f;
    f.Click(2);
    f.notes.clear();
    f.Click(4, MK_CONTROL);  // adds 4, anchor 4
    EXPECT_EQ(f.Selected(), "2 4 ");
    f.Click(2, MK_CONTROL);  // toggles 2 off
    EXPECT_EQ(f.Selected(), "4 ");
    f.Click(1, MK_SHIFT);  // from the anchor (2) to 1, the rest dropped
    EXPECT_EQ(f.Selected(), "1 2 ");
    f.notes.clear();
    f.Click(5);
    EXPECT_EQ(f.Codes(), "-2051:5 -2052:5 -2051:1 -2052:1 -2051:2 -2052:2 -2049:5 ");
    // A click below the rows clears the selection without notifications.
    f.notes.clear();
    ::SendMessage(f.list.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 195));
    EXPECT_EQ(f.Selected(), "");
    EXPECT_EQ(f.Codes(), "-2049:-2 ");
}

TEST(ListInput, TheParentsVetoKeepsARowUnselected)
{
    InputFixture f;
    f.vetoes = {{ODLVN_SELCHANGING, 3}};
    f.Click(3);
    EXPECT_EQ(f.Selected(), "");
    EXPECT_EQ(f.Codes(), "-2051:3 -2049:3 ");
    EXPECT_EQ(f.list.GetFocusCell(), 3);  // the focus moves all the same
    f.Click(1);
    f.Key(VK_DOWN);
    f.Key(VK_DOWN);  // over 3 to 3: vetoed
    EXPECT_EQ(f.list.GetFocusCell(), 3);
    EXPECT_EQ(f.Selected(), "");  // 1 left through 2, and 2 left for 3
    f.Key(VK_SPACE);
    EXPECT_EQ(f.Selected(), "");
    f.Key(VK_DOWN);
    EXPECT_EQ(f.Selected(), "4 ");
}

TEST(ListInput, KeysAskTheParentFirstThenMoveTheFocus)
{
    InputFixture f(0, 30);
    f.Click(0);
    f.notes.clear();
    f.Key(VK_DOWN);
    EXPECT_EQ(f.Codes(), "-2059:0 -2051:1 -2052:1 -2051:0 -2052:0 ");
    EXPECT_EQ(f.notes[0].param, VK_DOWN);
    EXPECT_EQ(f.notes[0].data, 100);
    f.Key(VK_END);
    EXPECT_EQ(f.list.GetFocusCell(), 29);
    EXPECT_EQ(f.Selected(), "29 ");
    EXPECT_GT(f.list.GetTopRow(), 0);  // scrolled to the bottom
    f.Key(VK_HOME);
    EXPECT_EQ(f.list.GetFocusCell(), 0);
    EXPECT_EQ(f.list.GetTopRow(), 0);
    f.Key(VK_NEXT);
    const int page = f.list.GetFocusCell();
    EXPECT_GT(page, 5);
    f.Key(VK_NEXT);  // already on the last shown row: a page further
    EXPECT_GT(f.list.GetFocusCell(), page);
    EXPECT_EQ(f.Selected(), std::to_string(f.list.GetFocusCell()) + " ");
    f.Key(VK_UP);
    f.Key(VK_ESCAPE);
    EXPECT_EQ(f.Selected(), std::to_string(f.list.GetFocusCell()) + " ");
    // A non-zero answer to -2059 takes the key.
    f.vetoCodes = {ODLVN_KEYDOWN};
    const int at = f.list.GetFocusCell();
    f.notes.clear();
    f.Key(VK_DOWN);
    EXPECT_EQ(f.list.GetFocusCell(), at);
    EXPECT_EQ(f.Codes(false), "-2059 ");
}

TEST(ListInput, FocusLossTellsTheParentWhoGetsIt)
{
    InputFixture f;
    f.keepFocusNotes = true;
    ::SetFocus(f.list.m_hWnd);
    f.notes.clear();
    ::SetFocus(f.owner.hwnd());
    InputFixture::Pump();
    ASSERT_EQ(f.Codes(false), "-2067 ");
    EXPECT_EQ((HWND)f.notes[0].data, f.owner.hwnd());
    EXPECT_EQ(::SendMessage(f.list.m_hWnd, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
}

TEST(ListInput, AWheelNotchPostsLineScrolls)
{
    InputFixture f(0, 40);
    MsgRecorder rec;
    IgnoreActivation(rec);
    rec.Flush();
    for (UINT m : {WM_PAINT, WM_NCPAINT, WM_ERASEBKGND, WM_SETCURSOR})
        rec.Ignore(m);
    rec.WatchControl(f.list.m_hWnd);
    ::SendMessage(f.list.m_hWnd, WM_VSCROLL, SB_BOTTOM, 0);
    const int bottom = f.list.GetTopRow();
    rec.Clear();
    ::SendMessage(f.list.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(50, 50));
    rec.Flush();
    static const Msg expected[] = {
        {WM_MOUSEWHEEL, sent},
        {WM_VSCROLL, posted | wparam, SB_LINEUP},
        {WM_VSCROLL, posted | wparam, SB_LINEUP},
        {WM_VSCROLL, posted | wparam, SB_LINEUP},
    };
    EXPECT_SEQUENCE(rec, expected);
    EXPECT_EQ(f.list.GetTopRow(), bottom - 3);
}

// The wheel setting a test gives the control.
class WheelList : public CODListCtrl
{
public:
    void SetWheelLines(UINT lines) { m_wheelLines = lines; }
};

// Lines per notch however many rows show; pages only with the page setting or a count no
// setting has.
TEST(ListInput, TheWheelScrollsItsLinesPastAPage)
{
    struct Case
    {
        const char* what;
        UINT lines;
        int notch;       // wheel delta
        int top;         // the first shown row afterwards, from 0; -1 one page down
    } cases[] = {
        {"three lines", 3, -WHEEL_DELTA, 3},
        {"more lines than a page shows", 20, -WHEEL_DELTA, 20},
        {"two notches of twenty", 20, -2 * WHEEL_DELTA, 40},
        {"the page setting", WHEEL_PAGESCROLL, -WHEEL_DELTA, -1},
        {"a count no setting has", 5000, -WHEEL_DELTA, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestParent owner{600, 380, 400, 300};
        WheelList list;
        RECT r = {10, 10, 310, 210};
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, r, CWnd::FromHandle(owner.hwnd()), 7));
        list.InsertColumn(0, "Col", 0, 80);
        for (int i = 0; i < 100; ++i)
            list.InsertItem(i, "row", 0);
        list.SetWheelLines(c.lines);
        const int page = list.GetRowsRect().bottom - list.GetRowsRect().top;
        ASSERT_LT(page / list.GetRowHeight(), 20);  // twenty lines are more than a page
        ::SendMessage(list.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, c.notch), MAKELPARAM(50, 50));
        InputFixture::Pump();
        EXPECT_EQ(list.GetTopRow(), c.top >= 0 ? c.top : page / list.GetRowHeight());
        list.DestroyWindow();
    }
}

TEST(ListInput, EditingBegunByAClickEndsByReturnEscapeOrFocusLoss)
{
    InputFixture f(ODLCS_CELLFOCUS);
    f.Click(1, 0, 1);  // focus on the cell
    EXPECT_EQ(f.list.GetEditWindow(), (HWND)NULL);
    f.notes.clear();
    f.ClickOnly(1, 0, 1);  // the focused cell again: edits
    HWND editor = f.list.GetEditWindow();
    ASSERT_NE(editor, (HWND)NULL);
    EXPECT_EQ(::GetFocus(), editor);
    ASSERT_GE(f.notes.size(), 1u);
    EXPECT_EQ(f.notes[0].code, ODLVN_BEGINEDIT);
    EXPECT_EQ(f.notes[0].text, "e");
    EXPECT_EQ(f.notes[0].key, 1);
    EXPECT_EQ(f.notes[0].data, 101);

    ::SetWindowTextA(editor, "typed");
    f.notes.clear();
    f.Key(VK_RETURN);
    EXPECT_EQ(f.list.GetEditWindow(), (HWND)NULL);
    EXPECT_FALSE(::IsWindow(editor));  // closed by the one posted WM_CLOSE
    ASSERT_EQ(f.Codes(false), "-2058 ");
    EXPECT_EQ(f.notes[0].key, VK_RETURN);
    EXPECT_EQ(f.notes[0].text, "typed");
    EXPECT_EQ(std::string(f.list.GetItemText(1, 1)), "typed");

    // Escape leaves the text.
    ASSERT_TRUE(f.list.EditLabel(1, 1, 1));
    ::SetWindowTextA(f.list.GetEditWindow(), "lost");
    f.Key(VK_ESCAPE);
    EXPECT_EQ(std::string(f.list.GetItemText(1, 1)), "typed");

    // Focus going elsewhere stores it, as Return would.
    ASSERT_TRUE(f.list.EditLabel(1, 1, 1));
    ::SetWindowTextA(f.list.GetEditWindow(), "away");
    f.notes.clear();
    ::SetFocus(f.owner.hwnd());
    InputFixture::Pump();
    EXPECT_EQ(f.list.GetEditWindow(), (HWND)NULL);
    EXPECT_EQ(std::string(f.list.GetItemText(1, 1)), "away");
    EXPECT_EQ(f.notes.front().code, ODLVN_ENDEDIT);
    EXPECT_EQ(f.notes.front().key, VK_RETURN);

    // A parent answering -2058 with non-zero discards the text.
    f.vetoCodes = {ODLVN_ENDEDIT};
    ASSERT_TRUE(f.list.EditLabel(1, 1, 1));
    ::SetWindowTextA(f.list.GetEditWindow(), "vetoed");
    f.Key(VK_RETURN);
    EXPECT_EQ(std::string(f.list.GetItemText(1, 1)), "away");
}

TEST(ListInput, TypingOnAFocusedCellStartsEditingWithTheLetter)
{
    InputFixture f(ODLCS_CELLFOCUS);
    f.Click(2, 0, 1);
    ::SendMessage(f.list.m_hWnd, WM_KEYDOWN, 'Q', 1);
    ::SendMessage(f.list.m_hWnd, WM_CHAR, 'q', 1);
    HWND editor = f.list.GetEditWindow();
    ASSERT_NE(editor, (HWND)NULL);
    char text[16];
    ::GetWindowTextA(editor, text, sizeof text);
    EXPECT_STREQ(text, "q");
    f.Key(VK_RETURN);
    EXPECT_EQ(std::string(f.list.GetItemText(2, 1)), "q");
}

TEST(ListInput, EditsThatAreRefused)
{
    InputFixture f(ODLCS_CELLFOCUS);
    // A row whose state has bit 3, a cell without text, a parent answering with no editor.
    f.list.SetRowState(0, ODLVS_NOEDIT, ODLVS_NOEDIT);
    EXPECT_FALSE(f.list.EditLabel(0, 0, 1));
    EXPECT_FALSE(f.list.EditLabel(1, 2, 1));  // never written: no text
    f.list.SetItemText(1, 2, "");
    EXPECT_TRUE(f.list.EditLabel(1, 2, 1));   // an empty text is edited
    f.Key(VK_ESCAPE);
    f.ownEditorNull = true;
    EXPECT_FALSE(f.list.EditLabel(2, 0, 1));
    EXPECT_FALSE(f.list.EditLabel(-1, 0, 1));  // no new-item row
    EXPECT_FALSE(f.list.EditLabel(-2, 0, 1));
    EXPECT_EQ(f.list.GetEditWindow(), (HWND)NULL);
}

TEST(ListInput, ForgedEndsAndHeaderClicksAreIgnored)
{
    InputFixture f(ODLCS_CELLFOCUS);
    ASSERT_TRUE(f.list.EditLabel(1, 1, 1));
    HWND editor = f.list.GetEditWindow();
    // -2058 that names another window is not the editor's.
    char text[] = "forged";
    ODNMLVEDIT forged;
    memset(&forged, 0, sizeof forged);
    forged.hdr.hwndFrom = f.owner.hwnd();
    forged.hdr.code = (UINT)ODLVN_ENDEDIT;
    forged.text = text;
    forged.key = VK_RETURN;
    ::SendMessage(f.list.m_hWnd, WM_NOTIFY, 0, (LPARAM)&forged);
    EXPECT_EQ(f.list.GetEditWindow(), editor);
    EXPECT_EQ(std::string(f.list.GetItemText(1, 1)), "e");
    f.Key(VK_ESCAPE);
    // An item click that does not come from the header sorts nothing.
    NMHEADERA click;
    memset(&click, 0, sizeof click);
    click.hdr.hwndFrom = f.owner.hwnd();
    click.hdr.code = HDN_ITEMCLICKA;
    click.iItem = 1;
    ::SendMessage(f.list.m_hWnd, WM_NOTIFY, 0, (LPARAM)&click);
    EXPECT_EQ(f.Order(), "012345");
}

TEST(ListInput, HeaderClicksSortAscendingThenDescending)
{
    InputFixture f;
    f.Click(1);  // focus on row 1 ("row 1", "e")
    HWND header = f.Header();
    ASSERT_NE(header, (HWND)NULL);
    RECT item;
    ASSERT_TRUE(::SendMessage(header, HDM_GETITEMRECT, 1, (LPARAM)&item));
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    auto clickHeader = [&]() {
        ::SendMessage(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessage(header, WM_LBUTTONUP, 0, at);
        InputFixture::Pump();
    };
    f.notes.clear();
    clickHeader();
    EXPECT_EQ(f.Order(), "543210");  // column 1 holds f..a
    ASSERT_FALSE(f.notes.empty());
    EXPECT_EQ(f.notes[0].code, ODLVN_COLUMNCLICK);
    EXPECT_EQ(f.notes[0].param, 1);
    EXPECT_EQ(f.list.GetFocusCell(), 4);  // still on row 1
    clickHeader();
    EXPECT_EQ(f.Order(), "012345");
    // The parent's veto stops it.
    f.vetoCodes = {ODLVN_COLUMNCLICK};
    clickHeader();
    EXPECT_EQ(f.Order(), "012345");
}

namespace
{
// The header item that shows the sort arrow (-1 none): the item whose pixels change when the
// arrow is hidden.
int ArrowItem(HWND header, CODHeaderCtrl* control)
{
    ::UpdateWindow(header);
    const Picture shown = WindowPixels(header);
    control->ShowSortArrow(FALSE, TRUE);
    ::UpdateWindow(header);
    const Picture hidden = WindowPixels(header);
    control->ShowSortArrow(TRUE, TRUE);
    ::UpdateWindow(header);
    if (shown.pixels.empty() || shown.width != hidden.width || shown.height != hidden.height)
        return -2;
    const int count = (int)::SendMessage(header, HDM_GETITEMCOUNT, 0, 0);
    for (size_t i = 0; i < shown.pixels.size(); ++i) {
        if (shown.pixels[i] == hidden.pixels[i])
            continue;
        const int x = (int)(i % (size_t)shown.width);
        for (int item = 0; item < count; ++item) {
            RECT r;
            if (::SendMessage(header, HDM_GETITEMRECT, item, (LPARAM)&r) && x >= r.left && x < r.right)
                return item;
        }
        return -2;
    }
    return -1;
}
}  // namespace

// Deleting a column before, at or after the sorted one: the arrow stays on the sorted column
// (none when it went), and clicking that column again sorts the other way.
TEST(ListInput, TheSortColumnSurvivesDeletingAColumn)
{
    struct Case
    {
        const char* what;
        int deleted;        // column number
        int sortedItem;     // header item of column 1 afterwards, -1 gone
    } cases[] = {
        {"before", 0, 0},
        {"at", 1, -1},
        {"after", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputFixture f;
        const char* third = "cadbfe";  // column 2: ascending rows 1 3 0 2 5 4
        for (int i = 0; i < 6; ++i)
            f.list.SetItemText(i, 2, std::string(1, third[i]).c_str());
        HWND header = f.Header();
        ASSERT_NE(header, (HWND)NULL);
        auto clickColumn = [&](int col) {
            const int count = (int)::SendMessage(header, HDM_GETITEMCOUNT, 0, 0);
            for (int item = 0; item < count; ++item) {
                HDITEMA hd;
                memset(&hd, 0, sizeof hd);
                hd.mask = HDI_LPARAM;
                ::SendMessage(header, HDM_GETITEMA, item, (LPARAM)&hd);
                if ((int)hd.lParam != col)
                    continue;
                RECT r;
                ::SendMessage(header, HDM_GETITEMRECT, item, (LPARAM)&r);
                const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
                ::SendMessage(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
                ::SendMessage(header, WM_LBUTTONUP, 0, at);
                InputFixture::Pump();
                return;
            }
            ADD_FAILURE() << "no header item for column " << col;
        };
        clickColumn(1);
        ASSERT_EQ(f.Order(), "543210");
        ASSERT_EQ(ArrowItem(header, f.list.GetHeader()), 1);
        ASSERT_TRUE(f.list.DeleteColumn(c.deleted));
        EXPECT_EQ(ArrowItem(header, f.list.GetHeader()), c.sortedItem);
        const int other = c.deleted == 1 ? 2 : 1;  // the column clicked twice now
        clickColumn(other);
        EXPECT_EQ(f.Order(), other == 1 ? "012345" : "130254");  // column 1 toggles; column 2 starts ascending
        clickColumn(other);
        EXPECT_EQ(f.Order(), other == 1 ? "543210" : "452031");
        const int item = c.deleted == 1 ? 1 : c.sortedItem;  // column 2 is item 1 once column 1 went
        EXPECT_EQ(ArrowItem(header, f.list.GetHeader()), item);
    }
}

TEST(ListInput, NoSortingWithTheNoSortStyle)
{
    InputFixture f(ODLCS_NOSORT);
    NMHEADERA click;
    memset(&click, 0, sizeof click);
    click.hdr.hwndFrom = f.Header();
    click.hdr.code = HDN_ITEMCLICKA;
    click.iItem = 1;
    ::SendMessage(f.list.m_hWnd, WM_NOTIFY, 0, (LPARAM)&click);
    EXPECT_EQ(f.Order(), "012345");
    EXPECT_TRUE(f.list.SortItems(1, TRUE));  // the owner still can
    EXPECT_EQ(f.Order(), "543210");
    EXPECT_FALSE(f.list.SortItems(9, TRUE));
}

TEST(ListInput, SortingComparesTextsImagesAndChecks)
{
    InputFixture f(0, 4);
    // Column 2: rows 0 and 2 without text, image 5 and 1; row 1 text "b"; row 3 text "".
    ODLVITEM item;
    memset(&item, 0, sizeof item);
    item.mask = ODLVIF_IMAGE;
    item.row = 0;
    item.col = 2;
    item.image = 5;
    ASSERT_TRUE(f.list.SetItem(&item));
    item.row = 2;
    item.image = 1;
    ASSERT_TRUE(f.list.SetItem(&item));
    f.list.SetItemText(1, 2, "b");
    f.list.SetItemText(3, 2, "");
    EXPECT_EQ(f.list.CompareItems(0, 2, 2, 2), 1);   // images
    EXPECT_EQ(f.list.CompareItems(1, 2, 0, 2), 1);   // "b" against no text
    EXPECT_EQ(f.list.CompareItems(3, 2, 0, 2), 0);   // "" against no text
    item.row = 2;
    item.mask = ODLVIF_CHECK;
    item.check = 1;
    ASSERT_TRUE(f.list.SetItem(&item));
    EXPECT_EQ(f.list.CompareItems(0, 2, 2, 2), -1);  // a check state wins over images
}

TEST(ListInput, ADividerDoubleClickFitsTheColumnUnlessTheParentSaysNo)
{
    InputFixture f;
    NMHEADERA dbl;
    memset(&dbl, 0, sizeof dbl);
    dbl.hdr.hwndFrom = f.Header();
    dbl.hdr.code = HDN_DIVIDERDBLCLICKA;
    dbl.iItem = 0;
    f.vetoCodes = {ODLVN_DIVIDERDBLCLK};
    ::SendMessage(f.list.m_hWnd, WM_NOTIFY, 0, (LPARAM)&dbl);
    EXPECT_EQ(f.list.GetColumnWidth(0), 80);
    f.vetoCodes.clear();
    f.notes.clear();
    ::SendMessage(f.list.m_hWnd, WM_NOTIFY, 0, (LPARAM)&dbl);
    // "row 5" and two margins: narrower than 80, wider than the margins.
    const int fitted = f.list.GetColumnWidth(0);
    EXPECT_LT(fitted, 80);
    EXPECT_GT(fitted, 20);
    EXPECT_EQ(f.list.GetTotalColumnWidth(), fitted + 160);
    // The header's change reached the list with -2054.
    ASSERT_GE(f.notes.size(), 2u);
    EXPECT_EQ(f.notes[0].code, ODLVN_DIVIDERDBLCLK);
    EXPECT_EQ(f.notes.back().code, ODLVN_HEADERCHANGED);
    EXPECT_EQ(f.notes.back().row, -2);
    EXPECT_EQ(f.notes.back().col, 0);
}

TEST(ListInput, TreeExpandBoxesDoubleClicksAndArrowKeys)
{
    InputFixture f(ODLCS_TREE, 0);
    const int a = f.list.InsertTreeItem(ODTVI_ROOT, ODTVI_LAST, "a");
    ODListTreeNode* na = f.list.GetRowNode(a);
    const int a1 = f.list.InsertTreeItem(na, ODTVI_LAST, "a1");
    f.list.InsertTreeItem(ODTVI_ROOT, ODTVI_LAST, "b");
    ASSERT_EQ(f.list.GetDisplayCount(), 2);  // a (collapsed), b
    const int h = f.list.GetRowHeight();
    const RECT& rows = f.list.GetRowsRect();
    const LPARAM box = MAKELPARAM(rows.left + h / 2, rows.top + h / 2);  // a's expand box

    // A vetoed -2064 leaves the node; otherwise it toggles and -2065 follows.
    f.vetoCodes = {ODLVN_EXPANDING};
    f.notes.clear();
    ::SendMessage(f.list.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, box);
    EXPECT_EQ(f.Codes(false), "-2064 ");
    EXPECT_EQ(f.list.GetDisplayCount(), 2);
    f.vetoCodes.clear();
    f.notes.clear();
    ::SendMessage(f.list.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, box);
    EXPECT_EQ(f.Codes(false), "-2064 -2065 ");
    EXPECT_EQ(f.list.GetDisplayCount(), 3);

    // A double-click on a node with children toggles it.
    f.notes.clear();
    ::SendMessage(f.list.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, f.At(0, 0, 60));
    EXPECT_EQ(f.Codes(false), "-2050 -2065 ");
    EXPECT_EQ(f.list.GetDisplayCount(), 2);

    // Right opens, Right again goes to the first child, Left to the parent, Left closes.
    f.Click(0, 0, 0);
    ASSERT_EQ(f.list.GetFocusCell(), 0);
    f.Key(VK_RIGHT);
    EXPECT_EQ(f.list.GetDisplayCount(), 3);
    f.Key(VK_RIGHT);
    EXPECT_EQ(f.list.MapRowIndex(f.list.GetFocusCell()), a1);
    EXPECT_EQ(f.Selected(), "1 ");
    f.Key(VK_LEFT);
    EXPECT_EQ(f.list.GetFocusCell(), 0);
    EXPECT_EQ(f.Selected(), "0 ");
    f.Key(VK_LEFT);
    EXPECT_EQ(f.list.GetDisplayCount(), 2);
}

// Right on a leaf and Left on a top-level node (no new-item row) are no tree moves: they
// scroll sideways, or with the cell-focus style move the focus column.
TEST(ListInput, TreeArrowsThatMoveNoNodeScrollOrMoveTheColumn)
{
    struct Case
    {
        const char* what;
        DWORD style;
        bool leaf;        // the focus on the leaf a1 (else on the top-level node b, a leaf too)
        UINT key;
        int hpos;         // eighths of the rows area moved sideways (from one eighth in)
        int focusCol;     // the focus column afterwards
    } cases[] = {
        {"right on a child leaf", 0, true, VK_RIGHT, 1, -1},
        {"right on a top-level leaf", 0, false, VK_RIGHT, 1, -1},
        {"left on a top-level node", 0, false, VK_LEFT, -1, -1},
        {"right on a leaf, cell focus", ODLCS_CELLFOCUS, true, VK_RIGHT, -1, 0},  // column 0 scrolled into view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputFixture f(ODLCS_TREE | c.style, 0);
        f.list.InsertColumn(3, "Col 3", 0, 200);  // wider than the rows area: room to scroll
        const int a = f.list.InsertTreeItem(ODTVI_ROOT, ODTVI_LAST, "a");
        const int a1 = f.list.InsertTreeItem(f.list.GetRowNode(a), ODTVI_LAST, "a1");
        const int b = f.list.InsertTreeItem(ODTVI_ROOT, ODTVI_LAST, "b");
        ASSERT_TRUE(f.list.Expand(f.list.GetRowNode(a), 1));
        const int start = f.list.GetRowsRect().right / 8;
        ::SendMessage(f.list.m_hWnd, WM_HSCROLL, SB_LINERIGHT, 0);
        ASSERT_EQ(f.list.GetHScrollPos(), start);
        const int row = c.leaf ? a1 : b;
        ASSERT_TRUE(f.list.SetFocusCell(f.list.GetDisplayIndex(row), -1));
        const int count = f.list.GetDisplayCount();
        f.Key(c.key);
        EXPECT_EQ(f.list.GetHScrollPos(), start + c.hpos * start);
        int col = -9;
        EXPECT_EQ(f.list.MapRowIndex(f.list.GetFocusCell(&col)), row);  // no node was selected
        EXPECT_EQ(col, c.focusCol);
        EXPECT_EQ(f.list.GetDisplayCount(), count);  // and none opened or closed
    }
}

TEST(ListInput, ARightClickOnTheHeaderNamesTheColumn)
{
    InputFixture f;
    HWND header = f.Header();
    RECT item;
    ASSERT_TRUE(::SendMessage(header, HDM_GETITEMRECT, 2, (LPARAM)&item));
    ::SendMessage(header, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM((item.left + item.right) / 2, item.top + 3));
    ASSERT_EQ(f.Codes(false), "-2066 ");
    EXPECT_EQ(f.notes[0].param, 2);
    f.notes.clear();
    ::SendMessage(f.list.m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, f.At(3));
    EXPECT_EQ(f.Codes(), "-2051:3 -2052:3 -2061:3 ");  // an unselected row is selected first
    EXPECT_EQ(f.Selected(), "3 ");
}
