// See dialogs_test_util.h.
#include "dialogs_test_util.h"

#include <afxdisp.h>
#include <stdlib.h>
#include <string.h>

#include <gtest/gtest.h>

#include "ODTheme.h"
#include "ui_win_helpers.h"

namespace dlgtest {

bool SetUpDialogs()
{
    // Zero means not tried, 1 succeeded and -1 failed, so a failed start is remembered and later
    // calls return false without trying again.
    static int s_done = 0;
    if (!s_done) {
        AfxEnableControlContainer();
        // The && keeps ODInit from running when the resource library did not load.
        s_done = uitest::UseResourceLibrary() && ODInit("odctrls\\Tessavune_skn.ini", ODTHEME_INI) == 1 ? 1 : -1;
    }
    return s_done == 1;
}

void UseProfile(const char* key)
{
    // What SetRegistryKey does for an application named "Tessavune".
    CWinApp* app = AfxGetApp();
    // MFC's CWinApp frees both strings with free() when it is destroyed, so the old ones are
    // released that way and the new ones must come from _strdup, not be literals.
    free((void*)app->m_pszRegistryKey);
    app->m_pszRegistryKey = _strdup(key);
    free((void*)app->m_pszProfileName);
    app->m_pszProfileName = _strdup("Tessavune");
}

bool ProfileValue(const char* key, const char* section, const char* name, DWORD* value)
{
    // The key may itself hold a backslash: "A\\B" with section "PET" gives
    // Software\A\B\Tessavune\PET.
    std::string path = std::string("Software\\") + key + "\\Tessavune\\" + section;
    HKEY h;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS)
        return false;
    // size goes in as the room in *value, so data longer than four bytes makes the query fail. A
    // short value of another type would still fit, hence the check of type below.
    DWORD type = 0, size = sizeof *value;
    LONG rc = RegQueryValueExA(h, name, NULL, &type, (BYTE*)value, &size);
    RegCloseKey(h);
    return rc == ERROR_SUCCESS && type == REG_DWORD;
}

namespace {

// RegDeleteKeyA refuses a key that still has subkeys, so the children are deleted first, depth
// first. A key that does not exist is simply passed over.
void DeleteTree(HKEY parent, const char* name)
{
    HKEY h;
    if (RegOpenKeyExA(parent, name, 0, KEY_ALL_ACCESS, &h) != ERROR_SUCCESS)
        return;
    char child[256];
    DWORD n = sizeof child;
    // The index stays 0 because each deletion moves the next subkey to the front. The call
    // overwrites n with the name's length, so n is set back to the buffer size before the next
    // round.
    while (RegEnumKeyExA(h, 0, child, &n, NULL, NULL, NULL, NULL) == ERROR_SUCCESS) {
        DeleteTree(h, child);
        n = sizeof child;
    }
    RegCloseKey(h);
    RegDeleteKeyA(parent, name);
}

}  // namespace

void DeleteProfile(const char* key)
{
    DeleteTree(HKEY_CURRENT_USER, (std::string("Software\\") + key + "\\Tessavune").c_str());
}

ProfileSnapshot::ProfileSnapshot(const char* key) : m_key(key)
{
    // Value keeps only the pointers to these names, which works because string literals live as
    // long as the program.
    static const char* const keyboard[] = {"Left", "Right", "Launch", "Switch", "Player1", "Player2", "Player3",
                                           "Player4", "Emergency", "Start", "Mode", "MouseDefault"};
    for (const char* name : keyboard)
        m_values.push_back({"KEYBOARD", name, false, 0});
    m_values.push_back({"SOUND", "MUSIC", false, 0});
    m_values.push_back({"SOUND", "EFFECT", false, 0});
    m_values.push_back({"PET", "CURRENTPET", false, 0});
    for (Value& v : m_values)
        v.present = ProfileValue(key, v.section, v.name, &v.value);
}

ProfileSnapshot::~ProfileSnapshot()
{
    for (const Value& v : m_values) {
        std::string path = "Software\\" + m_key + "\\Tessavune\\" + v.section;
        HKEY h;
        // Opens the section or creates it anew, so values can be put back even after DeleteProfile
        // has removed the whole tree.
        if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &h, NULL) != ERROR_SUCCESS)
            continue;
        if (v.present)
            RegSetValueExA(h, v.name, 0, REG_DWORD, (const BYTE*)&v.value, sizeof v.value);
        else
            RegDeleteValueA(h, v.name);
        RegCloseKey(h);
    }
}

namespace {

struct DialogSearch
{
    HWND notThis, found;
};

// Returning FALSE ends the enumeration, so the first match is the one reported.
BOOL CALLBACK FindDialog(HWND h, LPARAM p)
{
    DialogSearch* s = (DialogSearch*)p;
    char cls[16] = {};
    GetClassNameA(h, cls, sizeof cls);
    if (h != s->notThis && IsWindowVisible(h) && !strcmp(cls, "#32770")) {
        s->found = h;
        return FALSE;
    }
    return TRUE;
}

struct TextSearch
{
    const std::wstring* text;
    bool found;
};

BOOL CALLBACK FindText(HWND h, LPARAM p)
{
    TextSearch* s = (TextSearch*)p;
    // EnumChildWindows also visits children of children, so text in nested controls is found too.
    s->found = s->found || uitest::WindowTextW(h) == *s->text;
    return !s->found;
}

}  // namespace

HWND OtherDialog(HWND notThis)
{
    DialogSearch s = {notThis, NULL};
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, (LPARAM)&s);
    return s.found;
}

bool HoldsText(HWND hWnd, const std::wstring& text)
{
    TextSearch s = {&text, false};
    EnumChildWindows(hWnd, FindText, (LPARAM)&s);
    return s.found;
}

INT_PTR RunSteps(CDialog& dlg, std::vector<std::function<bool()>> steps, DWORD timeout)
{
    size_t next = 0;
    uitest::Driver driver([&]() {
        // No step is used up while the window is still missing or hidden.
        if (!dlg.m_hWnd || !dlg.IsWindowVisible())
            return true;
        // A step that returns false leaves next alone and is called again on the following tick.
        if (next < steps.size() && steps[next]())
            ++next;
        return next < steps.size();
    }, 50, timeout);
    // DoModal blocks until the dialog ends, so the driver has to exist before it.
    INT_PTR r = dlg.DoModal();
    EXPECT_FALSE(driver.TimedOut()) << "stopped at step " << next;
    return r;
}

INT_PTR RunClicks(CDialog& dlg, std::initializer_list<int> ids)
{
    std::vector<std::function<bool()>> steps;
    // The id is copied because the loop variable is gone when the step runs. The control is looked
    // up only at the click, as the dialog has no window yet here.
    for (int id : ids)
        steps.push_back([&dlg, id]() {
            ::SendMessageA(::GetDlgItem(dlg.m_hWnd, id), BM_CLICK, 0, 0);
            return true;
        });
    return RunSteps(dlg, steps);
}

void ClickOn(HWND hWnd)
{
    RECT r;
    GetWindowRect(hWnd, &r);
    ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void ClickAt(int x, int y)
{
    // The two button events carry no position and act wherever the cursor is, so it is moved
    // first.
    SetCursorPos(x, y);
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, in, sizeof(INPUT));
}

void Key(UINT vk)
{
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = WORD(vk);
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

Table::Table(int x, int y, int cx, int cy)
{
    CreateEx(0, AfxRegisterWndClass(0, NULL, (HBRUSH)GetStockObject(DKGRAY_BRUSH)), "table",
             WS_POPUP | WS_VISIBLE, x, y, cx, cy, NULL, 0);
}

Table::~Table()
{
    // A test may have destroyed the window already, which leaves m_hWnd NULL.
    if (m_hWnd)
        DestroyWindow();
}

}  // namespace dlgtest
