// The settings dialog under Wine with the default theme: it opens themed with the settings
// it is given (stored keys as unsigned bytes; one without a name shows empty and is kept),
// the mode choice changes the player keys' labels, a key pressed in one edit leaves the edit
// that held it, Defaults resets everything shown (the first labelling entry included) and
// saves nothing, OK writes every value to the profile and Cancel writes none. The key-capture
// edit on its own: names, refusals with string 9 in the themed message box, swallowed characters, the data exchange.
// (settings_dialog.bmp is its picture from the screen.)
#include <gtest/gtest.h>

#include <afxwin.h>

#include <functional>
#include <string>
#include <vector>

#include "KeyEdit.h"
#include "ODListBox.h"
#include "ODTheme.h"
#include "SettingDlg.h"
#include "dialogs_test_util.h"
#include "tvkit/Client.h"
#include "tvkit/Pixels.h"
#include "ui_win_helpers.h"

namespace {

// Runs the real settings dialog and the key-capture edit in the test process and compares what
// they show, what they leave in CGameState and what lands in the profile. A dialog test hands over
// a list of steps that run while the modal dialog is open; a step returns true once it is done,
// and a posted key is checked in the step after it. When the dialog has closed, the test reads the
// result code, the settings object and the stored values. The profile key is shared by the dialog
// tests and emptied before each one. The edit tests need no dialog: they place the control on a
// bare host window and send it messages directly.
const char kProfileKey[] = "Corvantine\\SettingsDialogTest";

std::wstring Text(HWND h) { return uitest::WindowTextW(h); }
std::wstring Res(UINT id) { return uitest::Wide(tvkit::ResourceString(id).c_str()); }

// The settings the game starts with when the profile is empty.
CGameState Defaults()
{
    CGameState s;
    // The order is that of the key indices: Left, Right, Launch, Switch, Player1 to Player4,
    // Emergency, Start. The values are virtual-key codes, so 83 is S, 114 is F3 and 113 is F2.
    const unsigned char keys[GAME_KEYS] = {37, 39, 32, 83, 49, 50, 51, 52, 114, 113};
    memcpy(s.keys, keys, sizeof keys);
    s.musicOn = s.effectsOn = s.mouseDefault = TRUE;
    s.mode = 0;
    return s;
}

using dlgtest::HoldsText;
using dlgtest::OtherDialog;

// Googletest builds a new fixture for each test, so each gets its own table window, while the
// chosen profile key lasts for the whole suite.
class SettingsDialog : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // A failed assertion returns from here at once, before a profile is chosen.
        ASSERT_TRUE(dlgtest::SetUpDialogs());
        dlgtest::UseProfile(kProfileKey);
    }
    static void TearDownTestSuite() { dlgtest::DeleteProfile(kProfileKey); }
    // Emptying the key first means that a value found later was written by the running test, and
    // lets the Defaults test prove that nothing was saved.
    void SetUp() override { dlgtest::DeleteProfile(kProfileKey); }

    static INT_PTR Run(CSettingDlg& dlg, std::vector<std::function<bool()>> steps)
    {
        return dlgtest::RunSteps(dlg, steps);
    }
    static bool Click(CWnd& w)
    {
        // The click is sent, not posted, so the button has handled it before the step returns.
        w.SendMessage(BM_CLICK);
        return true;
    }
    // A key pressed in an edit as the dialog's own loop sees it.
    static bool Press(CWnd& edit, UINT vk)
    {
        // The key is posted so that it passes through the dialog's message loop, where Enter could
        // otherwise close the dialog; sending it straight to the edit would skip that path. It
        // takes effect only after the step has returned, so the result belongs in the next step.
        edit.SetFocus();
        edit.PostMessage(WM_KEYDOWN, vk, 1);
        return true;
    }
    static bool Select(CSettingDlg& dlg, int entry)
    {
        // SetCurSel does not notify the parent, so the CBN_SELCHANGE a user's choice would cause
        // is sent by hand. Without it the dialog would not learn of the new entry.
        dlg.m_mode.SetCurSel(entry);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SET_MODE, CBN_SELCHANGE), (LPARAM)dlg.m_mode.m_hWnd);
        return true;
    }
    static DWORD Stored(const char* section, const char* name)
    {
        // The preset matches no expected value, so an entry that was not read cannot pass as a
        // stored 0. It holds after the cut to a byte too: 0xDEAD becomes 173, a key that no row
        // uses.
        DWORD v = 0xDEAD;
        dlgtest::ProfileValue(kProfileKey, section, name, &v);
        return v;
    }

    dlgtest::Table table{300, 60, 600, 500};
};

// Each row gets a dialog of its own: the first step checks everything shown, the second clicks OK,
// and the settings and the profile are then compared with the same row.
TEST_F(SettingsDialog, OpensThemedWithTheSettingsGiven)
{
    struct Row
    {
        const char* what;
        unsigned char keys[GAME_KEYS];
        BOOL music, effects, mouse;
        // Any value but 0 stands for the second entry: the row with 7 must show entry 1 and store
        // 1.
        DWORD mode;
        const char* names[GAME_KEYS];
    };
    static const Row rows[] = {
        {"defaults", {37, 39, 32, 83, 49, 50, 51, 52, 114, 113}, 1, 1, 1, 0,
         {"LEFT", "RIGHT", "SPACE", "S", "1", "2", "3", "4", "F3", "F2"}},
        {"changed", {65, 68, 13, 8, 97, 98, 99, 100, 123, 48}, 0, 1, 0, 1,
         {"A", "D", "ENTER", "BACKSPACE", "NUM1", "NUM2", "NUM3", "NUM4", "F12", "0"}},
        // Bytes above 127 and keys without a name: shown empty, no box, kept.
        {"unnamed", {200, 0, 112, 255, 49, 50, 51, 52, 160, 9}, 1, 0, 1, 7,
         {"", "", "", "", "1", "2", "3", "4", "", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CGameState s;
        memcpy(s.keys, row.keys, sizeof s.keys);
        s.musicOn = row.music;
        s.effectsOn = row.effects;
        s.mouseDefault = row.mouse;
        s.mode = row.mode;
        CSettingDlg dlg(s, &table);
        bool boxShown = false;
        INT_PTR r = Run(dlg, {[&]() {
            // Kept in a variable and checked after the run; a second dialog here would be the
            // refusal box, raised while the stored keys were being loaded.
            boxShown = OtherDialog(dlg.m_hWnd) != NULL;
            EXPECT_EQ(::GetPropA(dlg.m_hWnd, "ODDialog"), (HANDLE)ODPROP_DIALOG);
            EXPECT_EQ(::GetPropA(dlg.m_music.m_hWnd, "ODButton"), (HANDLE)ODPROP_BUTTON);
            EXPECT_EQ(::GetPropA(dlg.m_labels[0].m_hWnd, "ODStatic"), (HANDLE)ODPROP_STATIC);
            EXPECT_EQ(::GetPropA(dlg.m_mode.m_hWnd, "ODComboBox"), (HANDLE)ODPROP_COMBOBOX);
            EXPECT_EQ(dlg.m_mode.GetCount(), 2);   // the template's two entries
            EXPECT_EQ(dlg.m_music.GetCheck(), row.music);
            EXPECT_EQ(dlg.m_effect.GetCheck(), row.effects);
            EXPECT_EQ(dlg.m_mouse.GetCheck(), row.mouse);
            const int mode = row.mode ? 1 : 0;
            EXPECT_EQ(dlg.m_mode.GetCurSel(), mode);
            EXPECT_EQ(dlg.GetMode(), mode);
            // String ids by mode, then by player. Entry 0 takes 25, 22, 23, 24 and entry 1 takes
            // 26 to 29, so the first label of entry 0 is out of sequence.
            static const UINT labels[2][4] = {{25, 22, 23, 24}, {26, 27, 28, 29}};
            static const int labelIds[4] = {1079, 1081, 1083, 1085};
            for (int p = 0; p < 4; ++p)
                EXPECT_EQ(Text(::GetDlgItem(dlg.m_hWnd, labelIds[p])), Res(labels[mode][p])) << p;
            for (int k = 0; k < GAME_KEYS; ++k) {
                EXPECT_EQ(::GetPropA(dlg.m_keys[k].m_hWnd, "ODEdit"), (HANDLE)ODPROP_EDIT) << k;
                EXPECT_EQ(dlg.m_keys[k].GetDlgCtrlID(), kKeyEditIds[k]);
                EXPECT_EQ(Text(dlg.m_keys[k].m_hWnd), uitest::Wide(row.names[k])) << k;
                // A key above 127 must come back unsigned: 200 stays 200, where a signed char
                // would give -56.
                EXPECT_EQ(dlg.m_keys[k].GetKey(), row.keys[k]) << k;
            }
            return true;
        }, [&]() { return Click(dlg.m_ok); }});
        EXPECT_EQ(r, IDOK);
        EXPECT_FALSE(boxShown);
        // OK without a change keeps every value, and the profile holds them.
        EXPECT_EQ(memcmp(s.keys, row.keys, sizeof s.keys), 0);
        // The profile holds DWORDs, so the value is cut to its low byte before it is compared with
        // the key.
        for (int k = 0; k < GAME_KEYS; ++k)
            EXPECT_EQ(BYTE(Stored("KEYBOARD", kGameKeyNames[k])), row.keys[k]) << kGameKeyNames[k];
        EXPECT_EQ(Stored("KEYBOARD", "Mode"), row.mode ? 1u : 0u);
        EXPECT_EQ(Stored("SOUND", "MUSIC"), DWORD(row.music));
    }
}

// Goes to entry 1, back to 0 and to 1 again, so the labels are seen to change both ways and the
// value saved differs from the one at the start.
TEST_F(SettingsDialog, TheModeChoiceRelabelsThePlayerKeys)
{
    CGameState s = Defaults();
    CSettingDlg dlg(s, &table);
    // Filled in the first step, because the label has no window until the dialog runs.
    HWND first = NULL;
    INT_PTR r = Run(dlg, {
        [&]() { first = ::GetDlgItem(dlg.m_hWnd, 1079); return Select(dlg, 1); },
        [&]() {
            EXPECT_EQ(dlg.GetMode(), 1);
            EXPECT_EQ(Text(first), Res(26));
            EXPECT_EQ(Text(::GetDlgItem(dlg.m_hWnd, 1085)), Res(29));
            return Select(dlg, 0);
        },
        [&]() {
            EXPECT_EQ(dlg.GetMode(), 0);
            EXPECT_EQ(Text(first), Res(25));
            EXPECT_EQ(Text(::GetDlgItem(dlg.m_hWnd, 1081)), Res(22));
            return Select(dlg, 1);
        },
        [&]() { return Click(dlg.m_ok); },
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(s.mode, 1u);
    EXPECT_EQ(Stored("KEYBOARD", "Mode"), 1u);
}

TEST_F(SettingsDialog, AKeyPressedInOneEditLeavesTheEditThatHeldIt)
{
    CGameState s = Defaults();
    CSettingDlg dlg(s, &table);
    INT_PTR r = Run(dlg, {
        [&]() { return Press(dlg.m_keys[KEY_LAUNCH], VK_LEFT); },     // Left's key
        [&]() {
            EXPECT_EQ(Text(dlg.m_keys[KEY_LAUNCH].m_hWnd), L"LEFT");
            // The edit that loses its key falls back to 0 and shows no text; it does not get the
            // other edit's old key in exchange.
            EXPECT_EQ(dlg.m_keys[KEY_LEFT].GetKey(), 0);
            EXPECT_EQ(Text(dlg.m_keys[KEY_LEFT].m_hWnd), L"");
            return Press(dlg.m_keys[KEY_LEFT], 'A');                  // nobody holds A
        },
        [&]() {
            EXPECT_EQ(Text(dlg.m_keys[KEY_LEFT].m_hWnd), L"A");
            EXPECT_EQ(Text(dlg.m_keys[KEY_SWITCH].m_hWnd), L"S");
            return Press(dlg.m_keys[KEY_START], VK_RETURN);            // Enter is taken, the dialog stays
        },
        [&]() {
            EXPECT_TRUE(dlg.IsWindowVisible());
            EXPECT_EQ(Text(dlg.m_keys[KEY_START].m_hWnd), L"ENTER");
            EXPECT_EQ(dlg.m_keys[KEY_START].GetKey(), VK_RETURN);
            return Press(dlg.m_keys[KEY_PLAYER1], VK_RETURN);          // and leaves Start
        },
        [&]() {
            EXPECT_EQ(dlg.m_keys[KEY_START].GetKey(), 0);
            EXPECT_EQ(dlg.m_keys[KEY_PLAYER1].GetKey(), VK_RETURN);
            return Click(dlg.m_ok);
        },
    });
    EXPECT_EQ(r, IDOK);
    // Launch took 37 from Left, and Left then took 65. Start took 13 and lost it to Player1, so
    // Start ends at 0, while the keys nobody touched keep their defaults.
    const unsigned char want[GAME_KEYS] = {65, 39, 37, 83, 13, 50, 51, 52, 114, 0};
    EXPECT_EQ(memcmp(s.keys, want, sizeof want), 0);
    EXPECT_EQ(Stored("KEYBOARD", "Launch"), 37u);
    // A key left empty is written as 0, not skipped.
    EXPECT_EQ(Stored("KEYBOARD", "Start"), 0u);
}

TEST_F(SettingsDialog, DefaultsResetWhatIsShownAndSaveNothing)
{
    CGameState s;
    // Every key, the three switches and the mode differ from their defaults, so a value that
    // Defaults failed to reset would show.
    const unsigned char keys[GAME_KEYS] = {65, 68, 87, 69, 97, 98, 99, 100, 123, 122};
    memcpy(s.keys, keys, sizeof keys);
    s.musicOn = s.effectsOn = s.mouseDefault = FALSE;
    s.mode = 1;
    CSettingDlg dlg(s, &table);
    INT_PTR r = Run(dlg, {
        [&]() { return Click(dlg.m_defaults); },
        [&]() {
            EXPECT_EQ(dlg.m_music.GetCheck(), 1);
            EXPECT_EQ(dlg.m_effect.GetCheck(), 1);
            EXPECT_EQ(dlg.m_mouse.GetCheck(), 1);
            EXPECT_EQ(dlg.m_mode.GetCurSel(), 0);   // the entry that matches the labels
            EXPECT_EQ(dlg.GetMode(), 0);
            EXPECT_EQ(Text(::GetDlgItem(dlg.m_hWnd, 1079)), Res(25));
            static const wchar_t* names[GAME_KEYS] = {L"LEFT", L"RIGHT", L"SPACE", L"S", L"1", L"2", L"3", L"4", L"F3", L"F2"};
            for (int k = 0; k < GAME_KEYS; ++k)
                EXPECT_EQ(Text(dlg.m_keys[k].m_hWnd), names[k]) << k;
            dlgtest::ProfileSnapshot none(kProfileKey);
            DWORD v;
            // Looked up while the dialog is still open, so a write by Defaults is told apart from
            // one by Cancel; the lookup after the run covers Cancel.
            EXPECT_FALSE(dlgtest::ProfileValue(kProfileKey, "KEYBOARD", "Left", &v));
            EXPECT_FALSE(dlgtest::ProfileValue(kProfileKey, "SOUND", "MUSIC", &v));
            return Click(dlg.m_cancel);
        },
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(memcmp(s.keys, keys, sizeof keys), 0);   // Cancel: the settings as they were
    EXPECT_FALSE(s.musicOn);
    EXPECT_EQ(s.mode, 1u);
    DWORD v;
    EXPECT_FALSE(dlgtest::ProfileValue(kProfileKey, "KEYBOARD", "Left", &v));
}

// Music and mouse start on and are clicked once each, while effects is left alone, so the expected
// 0, 1, 0 shows that no switch is stored in another's place.
TEST_F(SettingsDialog, OKWritesEverySettingWithTheSwitchesAsShown)
{
    CGameState s = Defaults();
    CSettingDlg dlg(s, &table);
    INT_PTR r = Run(dlg, {
        [&]() { return Click(dlg.m_music); },
        [&]() { return Click(dlg.m_mouse); },
        [&]() { return Press(dlg.m_keys[KEY_EMERGENCY], VK_NUMPAD5); },
        [&]() {
            EXPECT_EQ(dlg.m_music.GetCheck(), 0);
            EXPECT_EQ(dlg.m_mouse.GetCheck(), 0);
            // The picture has to be taken before OK, while the window is still there.
            tvkit::SavePicture(tvkit::WindowPixels(dlg.m_hWnd), "settings_dialog.bmp");
            return Click(dlg.m_ok);
        },
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_FALSE(s.musicOn);
    EXPECT_TRUE(s.effectsOn);
    EXPECT_FALSE(s.mouseDefault);
    EXPECT_EQ(s.keys[KEY_EMERGENCY], VK_NUMPAD5);
    // The three switches, ten keys and the mode, each under its section and name; 101 is
    // VK_NUMPAD5, the only key changed here.
    static const struct { const char* section; const char* name; DWORD value; } rows[] = {
        {"SOUND", "MUSIC", 0}, {"SOUND", "EFFECT", 1}, {"KEYBOARD", "MouseDefault", 0},
        {"KEYBOARD", "Left", 37}, {"KEYBOARD", "Right", 39}, {"KEYBOARD", "Launch", 32},
        {"KEYBOARD", "Switch", 83}, {"KEYBOARD", "Player1", 49}, {"KEYBOARD", "Player2", 50},
        {"KEYBOARD", "Player3", 51}, {"KEYBOARD", "Player4", 52}, {"KEYBOARD", "Emergency", 101},
        {"KEYBOARD", "Start", 113}, {"KEYBOARD", "Mode", 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Stored(row.section, row.name), row.value) << row.name;
}

// The mode list opened, the mouse over the other entry (the list selects it without a word),
// Escape: the combo shows the first entry, so OK saves the first entry.
TEST_F(SettingsDialog, AModeListCancelledAfterTheMousePassedSavesTheModeShown)
{
    CGameState s = Defaults();
    CSettingDlg dlg(s, &table);
    INT_PTR r = Run(dlg, {
        [&]() {
            dlg.m_mode.ToggleDropDown(FALSE);
            return dlg.m_mode.GetDroppedState() != FALSE;
        },
        [&]() {
            RECT item;
            // The rectangle is in the list's client coordinates, which WM_MOUSEMOVE expects as
            // well, so a point 3 pixels below its top lies on the second entry.
            dlg.m_mode.GetListBox()->GetItemRect(1, &item);
            ::SendMessageA(dlg.m_mode.GetListBox()->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(10, item.top + 3));
            ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
            return true;
        },
        [&]() {
            // Escape was posted, so the list may still be open; returning false makes the step
            // wait until it has closed.
            if (dlg.m_mode.GetDroppedState())
                return false;
            EXPECT_EQ(dlg.m_mode.GetCurSel(), 0);
            return Click(dlg.m_ok);
        },
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(Stored("KEYBOARD", "Mode"), 0u);
}

// The key-capture edit alone, over a plain dialog item.
class KeyEdit : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(dlgtest::SetUpDialogs()); }
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can rely on a
        // live edit.
        ASSERT_TRUE(host.m_hWnd);
        // A plain EDIT with id 100 plays the part of an item made from a dialog template.
        HWND item = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, host.m_hWnd,
                                    (HMENU)100, NULL, NULL);
        // FALSE is the direction from data to controls, the one used when a dialog opens. The
        // exchange finds the item by its id and puts the themed edit in its place under the same
        // id.
        CDataExchange dx(&host, FALSE);
        DDX_ODControl(&dx, 100, edit);
        ASSERT_TRUE(edit.m_hWnd);
        ASSERT_FALSE(::IsWindow(item));   // replaced
    }
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp, when the edit may have no window. Otherwise the
        // edit goes first, while its host still exists.
        if (edit.m_hWnd)
            edit.DestroyWindow();
    }
    dlgtest::Table host{300, 60, 200, 100};
    CKeyEdit edit;
};

TEST_F(KeyEdit, TheDataExchangeTakesItAsAnEdit)
{
    EXPECT_TRUE(edit.IsKindOf(RUNTIME_CLASS(CODEdit)));
    EXPECT_EQ(edit.GetDlgCtrlID(), 100);
    EXPECT_EQ(::GetPropA(edit.m_hWnd, "ODEdit"), (HANDLE)ODPROP_EDIT);
}

// One edit takes all the rows in turn, so each key must replace the name before it.
TEST_F(KeyEdit, KeysShowTheirNamesAndCharactersAreSwallowed)
{
    static const struct { UINT vk; const wchar_t* shown; int key; } rows[] = {
        {'A', L"A", 65}, {VK_NUMPAD5, L"NUM5", 101}, {VK_SPACE, L"SPACE", 32}, {VK_F12, L"F12", 123},
        {VK_BACK, L"BACKSPACE", 8}, {VK_DOWN, L"DOWN", 40}, {'7', L"7", 55},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.vk);
        edit.SendMessage(WM_KEYDOWN, row.vk, 1);
        // A character that got through would be added to the name, giving "Ax" in place of "A".
        edit.SendMessage(WM_CHAR, 'x', 1);
        EXPECT_EQ(Text(edit.m_hWnd), row.shown);
        EXPECT_EQ(edit.GetKey(), row.key);
    }
    // The modifier is added to the key code, and GetKey returns the sum, not the bare key.
    EXPECT_EQ(edit.SetKeyCode(37 + KEY_MODIFIER), 1);
    EXPECT_EQ(Text(edit.m_hWnd), L"CTRL+LEFT");
    EXPECT_EQ(edit.GetKey(), 37 + KEY_MODIFIER);
    // Key 0 clears the edit and counts as success, unlike a key without a name.
    EXPECT_EQ(edit.SetKey(0, 0), 1);
    EXPECT_EQ(Text(edit.m_hWnd), L"");
    EXPECT_EQ(edit.GetKey(), 0);
}

TEST_F(KeyEdit, AKeyWithoutANameIsRefusedWithStringNineAndTheKeyStays)
{
    // Gives the edit a key to lose, so a refusal that cleared or replaced it would show.
    edit.SetKey('Q', 0);
    for (UINT vk : {UINT(VK_F1), UINT(VK_TAB), UINT(VK_SHIFT), UINT(0xBA)}) {
        SCOPED_TRACE(vk);
        std::wstring caption;
        bool text = false;
        // SetKey does not return while its message box is open, so the driver has to close the box
        // meanwhile. Here true means keep looking and false means finished, the reverse of the
        // dialog steps.
        uitest::Driver closer([&]() {
            HWND box = OtherDialog(NULL);
            if (!box)
                return true;
            // Caption and text are read before the box is told to close, since they go with it.
            caption = Text(box);
            text = HoldsText(box, Res(IDS_KEY_REFUSED));
            ::PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
            return false;
        });
        // Returns 0 only once the box is gone, so the checks below see the edit after the refusal.
        EXPECT_EQ(edit.SetKey(int(vk), 0), 0);
        EXPECT_FALSE(closer.TimedOut());
        EXPECT_TRUE(text);
        EXPECT_EQ(caption, L" ");
        EXPECT_EQ(Text(edit.m_hWnd), L"Q");
        EXPECT_EQ(edit.GetKey(), 'Q');
        // The focus must come back from the box, so that the next key press reaches the edit
        // again.
        EXPECT_EQ(::GetFocus(), edit.m_hWnd);
    }
}

}  // namespace
