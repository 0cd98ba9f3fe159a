// The combo with a list control under Wine: a dialog's system combo taken over through
// DDX_ODControl (its DLGINIT strings become rows) and a two-column drop list made in code; the
// CBN_ sequences of a row click, Return, Escape, a click away and a click on the drop button.
#include <afxwin.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "ODComboList.h"
#include "ODListCtrl.h"
#include "combo_util.h"
#include "tvkit/MsgSeq.h"
#include "wnd_test_util.h"

using namespace combo;
using namespace tvkit;

namespace {

// Both values serve as dialog control ids and as the argument that picks a combo in Fixture, where
// whatever is not TEMPLATE_LIST means the drop list.
enum { TEMPLATE_LIST = 300, CODE_LIST = 400 };

// Builds the DLGINIT data that the base OnInitDialog plays into the template's combo: for each
// string a control id, a message word, a 32-bit byte count that takes in the NUL, and the bytes.
// "Beta" gives 300, 0x0403, 5, 0 and five bytes.
std::vector<BYTE> ListInit()
{
    std::vector<BYTE> out;
    auto word = [&](WORD w) { out.push_back((BYTE)w); out.push_back((BYTE)(w >> 8)); };
    for (int i = 0; i < 6; i++) {
        const char* text = kItems[i];
        const DWORD n = (DWORD)strlen(text) + 1;
        word(TEMPLATE_LIST);
        word(0x0403);
        word((WORD)n);
        word((WORD)(n >> 16));
        out.insert(out.end(), text, text + n);
    }
    // A control id of 0 ends the records; without it the reader would run past the buffer.
    word(0);
    return out;
}

class ListDialog : public CDialog
{
public:
    CODComboList fromTemplate;  // edit form
    CODComboList dropList;      // two columns
    bool closedByKey = false;

    // The body runs while both combo members still exist, so their windows go down with the dialog
    // before the objects behind them are destroyed.
    ~ListDialog() override
    {
        if (m_hWnd != NULL)
            DestroyWindow();
    }
    bool Open()
    {
        DlgTemplate t(WS_POPUP | WS_VISIBLE | WS_BORDER, 200, 120);
        t.Add(TEMPLATE_LIST, 0x85, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 10, 10, 80, 60);
        t.Add(IDOK, 0x80, BS_PUSHBUTTON, 140, 95, 50, 14, L"OK");
        // Static, so the records are built once and the pointer handed to CreateIndirect stays
        // valid after Open returns. The template may be a local: it is needed just for the call,
        // which runs OnInitDialog before it returns.
        static std::vector<BYTE> init = ListInit();
        if (!CreateIndirect(t.Get(), NULL, init.data()))
            return false;
        RECT r;
        ::GetWindowRect(m_hWnd, &r);
        ::SetWindowPos(m_hWnd, HWND_TOP, 1024 - (r.right - r.left) - 20, 768 - (r.bottom - r.top) - 260, 0, 0,
                       SWP_NOSIZE);
        ::SetForegroundWindow(m_hWnd);
        Pump(100);
        return true;
    }
    void DoDataExchange(CDataExchange* dx) override
    {
        CDialog::DoDataExchange(dx);
        DDX_ODControl(dx, TEMPLATE_LIST, fromTemplate);
    }
    BOOL OnInitDialog() override
    {
        // The base call comes first: it plays the DLGINIT strings into the system combo and then
        // runs DoDataExchange, so the takeover finds them in place.
        CDialog::OnInitDialog();
        RECT r = {10, 60, 170, 82};
        dropList.SetDropSize(160, 110);
        if (dropList.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | CBS_DROPDOWNLIST, &r, this, CODE_LIST)) {
            dropList.SetDropSize(160, 110);
            CODListCtrl* list = dropList.GetListCtrl();
            list->InsertColumn(0, "Name", 0, 80);
            list->InsertColumn(1, "Seat", 0, 60);
            // SetItemText addresses the row by i, which relies on AddString appending: row 1
            // becomes "Beta" with seat "2".
            for (int i = 0; i < 6; i++) {
                dropList.AddString(kItems[i]);
                char seat[8];
                snprintf(seat, sizeof seat, "%d", i + 1);
                list->SetItemText(i, 1, seat);
            }
        }
        return TRUE;
    }

protected:
    // Records an IDOK or IDCANCEL that carries no control handle and swallows it, so the dialog
    // stays open and the test can look at closedByKey afterwards. Commands with a handle, such as
    // the CBN_ notifications, go on to the base class.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (lParam == 0 && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
            closedByKey = true;
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
};

// Member order matters: ok is initialised by opening dlg, and since members are destroyed in
// reverse, rec is gone before dlg tears its windows down.
struct Fixture
{
    ListDialog dlg;
    MsgRecorder rec;
    bool ok;
    bool disturbed = false;

    Fixture() : ok(dlg.Open())
    {
        rec.WatchParent(dlg.m_hWnd);
        if (ok)
            for (CODComboList* c : {&dlg.fromTemplate, &dlg.dropList})
                rec.WatchControl(c->GetListCtrl()->m_hWnd);
        rec.IgnoreActivation();
    }
    CODComboList& Combo(int id) { return id == TEMPLATE_LIST ? dlg.fromTemplate : dlg.dropList; }
    CODListCtrl* List(int id) { return Combo(id).GetListCtrl(); }
    std::string Text(int id)
    {
        char buffer[64] = "";
        ::GetWindowTextA(Combo(id).m_hWnd, buffer, sizeof buffer);
        return buffer;
    }
    // Returns the CBN_ names recorded since the last call and empties the recorder. Before that it
    // looks for a WM_KILLFOCUS at a watched list: wParam is the window that gets the focus, and
    // null or a window of another thread sets disturbed, which stays set for this fixture.
    std::vector<std::string> Codes(int id)
    {
        for (const Msg& m : rec.Messages())
            if (m.message == WM_KILLFOCUS && !(m.flags & parent)) {
                const DWORD thread = ::GetWindowThreadProcessId((HWND)m.wParam, NULL);
                if (m.wParam == 0 || thread != ::GetCurrentThreadId())
                    disturbed = true;
            }
        std::vector<std::string> codes = Notified(rec, Combo(id).m_hWnd);
        rec.Clear();
        return codes;
    }
    void ClickButton(int id) { Click(Combo(id).GetDropButton()->m_hWnd, 8, 8); }
    // Aims at the middle of the row: with rows starting at y = 0 and 16 pixels high, row 2 is
    // clicked at 32 + 8 = 40. Scrolling is not counted, so the row must be in view with the list
    // at its top.
    void ClickRow(int id, int row)
    {
        const RECT& rows = List(id)->GetRowsRect();
        Click(List(id)->m_hWnd, 20, rows.top + row * List(id)->GetRowHeight() + List(id)->GetRowHeight() / 2);
    }
};

struct ChoiceRow
{
    const char* name;
    std::function<void(Fixture&, int)> act;
    std::vector<UINT> codes;
    int sel;          // the selection afterwards (it starts at 1, "Beta")
};

}  // namespace

TEST(ComboList, TakesOverTheTemplatesComboWithItsStringsAsRows)
{
    Fixture f;
    ASSERT_TRUE(f.ok);
    HWND item = ::GetDlgItem(f.dlg.m_hWnd, TEMPLATE_LIST);
    ASSERT_EQ(item, f.dlg.fromTemplate.m_hWnd);
    EXPECT_EQ((HANDLE)4106, ::GetPropA(item, "ODComboBox"));
    ASSERT_EQ(6, f.dlg.fromTemplate.GetCount());
    for (int i = 0; i < 6; i++)
        EXPECT_STREQ(kItems[i], f.List(TEMPLATE_LIST)->GetItemText(i, 0));
    EXPECT_EQ(-1, f.dlg.fromTemplate.GetCurSel());
    // CB_SETCURSEL: the row is the only selected one, its first column shown.
    EXPECT_EQ(0, ::SendMessageA(item, CB_SETCURSEL, 6, 0));
    // The index sent before, 6, equals the row count and was refused with 0; 3 is taken and comes
    // back as the result. The single CBN_SELCHANGE below shows that the refused call told the
    // parent nothing.
    EXPECT_EQ(3, ::SendMessageA(item, CB_SETCURSEL, 3, 0));
    EXPECT_EQ(3, ::SendMessageA(item, CB_GETCURSEL, 0, 0));
    EXPECT_EQ("Delta", f.Text(TEMPLATE_LIST));
    EXPECT_EQ(Names({CBN_SELCHANGE}), f.Codes(TEMPLATE_LIST));
}

TEST(ComboList, EveryWayOfChoosingAndCancellingNotifiesInTheSystemsOrder)
{
    // The codes leave out the CBN_DROPDOWN of opening, which is compared on its own. In the Return
    // row two Down keys go from 1 to 3, yet one CBN_SELCHANGE comes, at Return.
    const ChoiceRow rows[] = {
        // (the edit form's list shows three whole rows in its 60 dialog units)
        {"a click on a row", [](Fixture& f, int id) { f.ClickRow(id, 2); },
         {CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}, 2},
        {"keys and Return", [](Fixture& f, int id) { Key(VK_DOWN); Key(VK_DOWN); Key(VK_RETURN); },
         {CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}, 3},
        // The keys move the list control's selection without a word: the cancel puts back the
        // one the parent heard of, which the text shows.
        {"escape after moving the selection", [](Fixture& f, int id) { Key(VK_DOWN); Key(VK_ESCAPE); },
         {CBN_SELENDCANCEL, CBN_CLOSEUP}, 1},
        {"a click away", [](Fixture& f, int id) { Click(f.dlg.m_hWnd, 260, 120); },
         {CBN_SELENDCANCEL, CBN_CLOSEUP}, 1},
        {"a click on the drop button while dropped", [](Fixture& f, int id) { f.ClickButton(id); },
         {CBN_SELENDCANCEL, CBN_CLOSEUP}, 1},
    };
    for (int id : {TEMPLATE_LIST, CODE_LIST}) {
        for (const ChoiceRow& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (id == TEMPLATE_LIST ? " (edit form)" : " (drop list)"));
            std::vector<std::string> want;
            for (UINT code : row.codes)
                want.push_back(Names({code})[0]);
            for (int attempt = 0; attempt < 6; attempt++) {
                Fixture f;
                ASSERT_TRUE(f.ok);
                CODComboList& c = f.Combo(id);
                c.SetCurSel(1);
                Pump(30);
                f.Codes(id);
                f.ClickButton(id);
                const bool opened = c.GetDroppedState() && ::GetFocus() == f.List(id)->m_hWnd;
                const std::vector<std::string> open = f.Codes(id);
                row.act(f, id);
                Pump(100);
                const std::vector<std::string> codes = f.Codes(id);
                // A run that lost the focus or did not open is repeated with a new dialog; a wrong
                // sequence in another run fails at once. The sixth attempt is judged whatever
                // happened.
                if ((f.disturbed || !opened) && attempt < 5)
                    continue;
                EXPECT_TRUE(opened);
                EXPECT_EQ(Names({CBN_DROPDOWN}), open);
                EXPECT_EQ(want, codes);
                EXPECT_FALSE(c.GetDroppedState());
                EXPECT_FALSE(::IsWindowVisible(c.GetDropDownWnd()->m_hWnd));
                EXPECT_EQ(row.sel, c.GetCurSel());
                EXPECT_EQ(kItems[row.sel], f.Text(id));
                EXPECT_FALSE(f.dlg.closedByKey);
                break;
            }
        }
    }
}
