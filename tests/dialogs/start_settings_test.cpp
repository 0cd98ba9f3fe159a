// The game's dialogs in the client and in the game's own profile: the table's setting, pet
// and help buttons and F1 open them, themed; what the dialogs store (the settings made with
// real mouse and key input) is what the client (TvTable.exe, stand-alone) reads at its next
// start. The profile is put back afterwards.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <functional>
#include <string>
#include <vector>

#include "GifAnim.h"
#include "PetDlg.h"
#include "SettingDlg.h"
#include "TestSkinColours.h"
#include "dialogs_test_util.h"
#include "tvkit/Client.h"
#include "tvkit/Files.h"
#include "ui_win_helpers.h"

namespace {

// Checks that what the dialogs store is what the client reads, by working on the game's own
// profile key from both sides. The pet and settings tests run a dialog in the test process, let it
// save with OK, then start the client and compare the settings it dumps to a text file. The last
// test starts the client first and opens the dialogs from its table with real input. Such input
// goes to the window in front and arrives later, so the steps alternate between acting and waiting
// for the effect.
const char kGameKey[] = "Corvantine\\Game";

// Starts the stand-alone client and returns the settings it read at start-up.
std::string SettingsAtNextStart()
{
    std::string dump = tvkit::ProgramFolder() + "dialogs_settings_dump.txt";
    // A dump left from an earlier run would otherwise be taken for this one.
    DeleteFileA(dump.c_str());
    // The client inherits the variable when it starts, so it must be set before StartClient; it is
    // removed right after, so that clients started later do not write a dump.
    SetEnvironmentVariableA("TV_SETTINGS_DUMP", dump.c_str());
    PROCESS_INFORMATION pi = {};
    bool started = tvkit::StartClient(false, false, {}, &pi);
    SetEnvironmentVariableA("TV_SETTINGS_DUMP", NULL);
    if (!started)
        return "not started";
    // The settings are read before the table window opens; the client is not needed after.
    std::string text;
    // The file may be read while half written, so the loop goes on until the text holds "keys" and
    // ends with a newline. The test for "keys" comes first, which keeps back() from being called
    // on an empty string. After 20 seconds whatever was read is returned, and the caller's
    // comparison fails.
    for (DWORD start = GetTickCount(); GetTickCount() - start < 20000 && (text.find("keys") == std::string::npos || text.back() != '\n');
         Sleep(100))
        text = tvkit::ReadTextFile(dump);
    tvkit::FinishProcess(pi, 0);
    DeleteFileA(dump.c_str());
    return text;
}

using dlgtest::ClickAt;
using dlgtest::ClickOn;
using dlgtest::Key;
using dlgtest::OtherDialog;

class NextStart : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(dlgtest::SetUpDialogs());
        dlgtest::UseProfile(kGameKey);
    }
    // Declared before the table, so it is taken before any dialog writes and is destroyed after
    // the table.
    dlgtest::ProfileSnapshot saved{kGameKey};
    dlgtest::Table table{420, 80, 500, 400};
};

TEST_F(NextStart, TheChosenPetIsThePetOfTheNextStart)
{
    // The dialog gets pointers to these animations, so they are declared outside the loop and
    // outlive both dialogs.
    CGifAnim anims[3];
    CGifAnim* pets[3];
    for (int p = 0; p < 3; ++p) {
        std::string path = tvkit::ProgramFolder() + "Skin\\pet" + std::to_string(p + 1) + "_0.gif";
        ASSERT_EQ(anims[p].LoadFromFile(path.c_str()), 1);
        pets[p] = &anims[p];
    }
    // Each dialog opens on pet 2; Next leads to 3 and Previous to 1, so neither expected result is
    // the pet it opened with.
    for (int pet : {3, 1}) {
        SCOPED_TRACE(pet);
        CPetDlg dlg(2, &table, pets);
        ASSERT_EQ(dlgtest::RunClicks(dlg, {pet == 3 ? IDC_PET_NEXT : IDC_PET_PREV, IDC_PET_OK}), IDOK);
        std::string settings = SettingsAtNextStart();
        // The dump's first line is "pet 3" or "pet 1" with its newline, six characters in all.
        EXPECT_EQ(settings.substr(0, 6), "pet " + std::to_string(pet) + "\n") << settings;
    }
}

TEST_F(NextStart, SettingsMadeWithTheMouseAndKeysAreTheSettingsOfTheNextStart)
{
    CGameState s;
    const unsigned char keys[GAME_KEYS] = {37, 39, 32, 83, 49, 50, 51, 52, 114, 113};
    memcpy(s.keys, keys, sizeof keys);
    s.musicOn = s.effectsOn = s.mouseDefault = TRUE;
    s.mode = 0;
    CSettingDlg dlg(s, &table);
    // Takes the text of the KEY_SWITCH edit just before OK is clicked, because the edit is gone
    // once the dialog has closed.
    std::wstring launch;
    bool refused = false;
    // One step per tick once the one before it is done; input needs the dialog in front.
    std::vector<std::function<bool()>> steps = {
        [&]() { dlg.SetForegroundWindow(); return ::GetForegroundWindow() == dlg.m_hWnd; },
        [&]() { ClickOn(dlg.m_keys[KEY_LAUNCH].m_hWnd); return true; },
        [&]() { return ::GetFocus() == dlg.m_keys[KEY_LAUNCH].m_hWnd; },
        [&]() { Key('A'); return true; },
        [&]() { return dlg.m_keys[KEY_LAUNCH].GetKey() == 'A'; },
        [&]() { Key(VK_LEFT); return true; },                       // Left's key moves to Launch
        [&]() { return dlg.m_keys[KEY_LAUNCH].GetKey() == VK_LEFT; },
        [&]() {
            EXPECT_EQ(dlg.m_keys[KEY_LEFT].GetKey(), 0);
            EXPECT_EQ(uitest::WindowTextW(dlg.m_keys[KEY_LEFT].m_hWnd), L"");
            Key(VK_F1);                                              // no name: refused
            return true;
        },
        [&]() {
            // The box comes up some time after F1, so the step returns false until it is there.
            HWND box = OtherDialog(dlg.m_hWnd);
            if (!box)
                return false;
            refused = true;
            ::SetForegroundWindow(box);
            // Real keys go to the window in front, so the box was brought forward first.
            Key(VK_ESCAPE);
            return true;
        },
        [&]() { return OtherDialog(dlg.m_hWnd) == NULL; },
        [&]() {
            EXPECT_EQ(dlg.m_keys[KEY_LAUNCH].GetKey(), VK_LEFT);
            // Defaults undoes the key moves made so far; from here on only Switch, music and the
            // mode are changed.
            ClickOn(dlg.m_defaults.m_hWnd);
            return true;
        },
        [&]() { return dlg.m_keys[KEY_LAUNCH].GetKey() == VK_SPACE && dlg.m_keys[KEY_LEFT].GetKey() == VK_LEFT; },
        [&]() { ClickOn(dlg.m_keys[KEY_SWITCH].m_hWnd); return true; },
        [&]() { return ::GetFocus() == dlg.m_keys[KEY_SWITCH].m_hWnd; },
        [&]() { Key('W'); return true; },
        [&]() { return dlg.m_keys[KEY_SWITCH].GetKey() == 'W'; },
        [&]() { ClickOn(dlg.m_music.m_hWnd); return true; },
        [&]() { return dlg.m_music.GetCheck() == 0; },
        [&]() {                                                     // the seats' labels
            RECT r;
            dlg.m_mode.GetWindowRect(&r);
            // Window rectangles are in screen coordinates, as real clicks are; 6 pixels in from
            // the right edge at half height hits the drop button.
            ClickAt(r.right - 6, (r.top + r.bottom) / 2);   // the drop button
            return true;
        },
        [&]() { return dlg.m_mode.GetDroppedState() != 0; },
        [&]() { Key(VK_DOWN); Key(VK_RETURN); return true; },
        [&]() { return dlg.GetMode() == 1 && dlg.m_mode.GetDroppedState() == 0; },
        [&]() {
            EXPECT_EQ(uitest::WindowTextW(::GetDlgItem(dlg.m_hWnd, 1079)), uitest::Wide(tvkit::ResourceString(26).c_str()));
            return true;
        },
        [&]() { launch = uitest::WindowTextW(dlg.m_keys[KEY_SWITCH].m_hWnd); ClickOn(dlg.m_ok.m_hWnd); return true; },
    };
    INT_PTR r = dlgtest::RunSteps(dlg, steps, 30000);
    EXPECT_EQ(r, IDOK);
    EXPECT_TRUE(refused);
    EXPECT_EQ(launch, L"W");
    std::string settings = SettingsAtNextStart();
    // The first line is the pet, which this test does not set, so the comparison starts after it.
    size_t line = settings.find('\n');
    ASSERT_NE(line, std::string::npos) << settings;
    // Against the defaults, music is off, the mode is 1 and the fourth key is 87, the W typed into
    // Switch. Launch is back at 32, so the moves made before Defaults left no trace.
    EXPECT_EQ(settings.substr(line + 1), "music 0 effects 1 mouse 1 mode 1\nkeys 37 39 32 87 49 50 51 52 114 113\n");
}

// A visible top-level window of process pid with the text given (code page 936), or NULL.
struct TextSearch
{
    DWORD pid;
    std::wstring text;
    HWND found;
};

BOOL CALLBACK MatchText(HWND h, LPARAM p)
{
    TextSearch* s = (TextSearch*)p;
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid == s->pid && IsWindowVisible(h) && uitest::WindowTextW(h) == s->text) {
        s->found = h;
        // FALSE ends the enumeration, so the first match is the one kept.
        return FALSE;
    }
    return TRUE;
}

HWND WaitForTitle(DWORD pid, const char* title, DWORD ms)
{
    TextSearch s = {pid, uitest::Wide(title), NULL};
    // Only the sleeps are counted, so the real wait can be a little longer than ms; with ms 0 no
    // search is made and the result is NULL.
    for (DWORD waited = 0; waited < ms && !s.found; waited += 100, Sleep(100))
        EnumWindows(MatchText, (LPARAM)&s);
    return s.found;
}

TEST(TableButtons, TheSettingPetAndHelpButtonsAndF1OpenTheThemedDialogs)
{
    dlgtest::ProfileSnapshot saved(kGameKey);
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(tvkit::StartClient(false, false, {}, &pi));
    // The client can have other top-level windows, so the table is picked out by its exact width.
    HWND table = tvkit::WaitForWindow(pi.dwProcessId, 20000, [](HWND h) {
        RECT r;
        GetWindowRect(h, &r);
        return !tvkit::IsMessageBox(h) && r.right - r.left == TEST_TABLE_W;
    });
    ASSERT_TRUE(table != NULL);
    SetWindowPos(table, HWND_TOP, 100, 100, 0, 0, SWP_NOSIZE);
    // The button is a position on the table, or -1 for the F1 key; close is the command that ends
    // the dialog, which is OK for help and Cancel for the other two.
    static const struct { int button; const char* title; int close; } rows[] = {
        {1, "游戏设置", IDCANCEL},   // setting
        {4, "选择宠物", IDCANCEL},   // pet
        {2, "游戏帮助", IDOK},       // help
        {-1, "游戏帮助", IDOK},      // F1
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        // Repeated in each pass, because the dialog before took the foreground and F1 reaches only
        // the window in front.
        SetForegroundWindow(table);
        Sleep(200);
        if (row.button >= 0) {
            // The middle of the button in the table's client coordinates, turned into screen
            // coordinates for the real click.
            POINT p = {TEST_BUTTON_X(row.button) + TEST_BUTTON_W / 2, TEST_BUTTON_Y(row.button) + TEST_BUTTON_H / 2};
            ClientToScreen(table, &p);
            ClickAt(p.x, p.y);
        } else {
            Key(VK_F1);
        }
        HWND dlg = WaitForTitle(pi.dwProcessId, row.title, 10000);
        ASSERT_TRUE(dlg != NULL) << "no dialog";
        EXPECT_EQ(GetPropA(dlg, "ODDialog"), (HANDLE)4100);
        EXPECT_EQ(GetWindow(dlg, GW_OWNER), table);
        PostMessageA(dlg, WM_COMMAND, row.close, 0);
        // The command is posted to another process, so the dialog gets up to 50 times 100 ms to
        // go; being hidden counts as well as being destroyed.
        for (int i = 0; i < 50 && IsWindow(dlg) && IsWindowVisible(dlg); ++i)
            Sleep(100);
        EXPECT_FALSE(IsWindowVisible(dlg));
    }
    // A wait of 0 ms only asks for the state: WAIT_TIMEOUT means that the process is still
    // running.
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 0), (DWORD)WAIT_TIMEOUT);   // the table goes on
    tvkit::FinishProcess(pi, 0);
}

}  // namespace
