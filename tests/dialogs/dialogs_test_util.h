// Shared by the game dialogs' tests under Wine: the resource library, the default theme and
// the control container set up once, the application's profile pointed at a key of the
// tests, and registry values read and put back.
#pragma once

#include <afxwin.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace dlgtest {

// Tessavune_Res.dll as the resource source, ActiveX items on, the default theme started.
bool SetUpDialogs();

// The application's profile under HKCU\Software\<key>\Tessavune, as the game's start-up makes it.
void UseProfile(const char* key);

// The DWORD value HKCU\Software\<key>\Tessavune\<section>\<name>; false when absent.
bool ProfileValue(const char* key, const char* section, const char* name, DWORD* value);

// Removes HKCU\Software\<key>\Tessavune with everything under it.
void DeleteProfile(const char* key);

// The game's settings values under HKCU\Software\<key>\Tessavune, put back as they were
// (absent ones removed again) when it goes.
class ProfileSnapshot
{
public:
    explicit ProfileSnapshot(const char* key);
    ~ProfileSnapshot();

private:
    struct Value { const char* section; const char* name; bool present; DWORD value; };
    std::string m_key;
    std::vector<Value> m_values;
};

// A visible dialog (#32770) of this thread other than notThis, e.g. a message box; NULL when none.
HWND OtherDialog(HWND notThis);
// Any child of the window has exactly this text.
bool HoldsText(HWND hWnd, const std::wstring& text);

// Runs the dialog modally. Once it shows, one step per tick of 50 ms, each step taken again
// until it returns true; the dialog must have ended after the last. The dialog's result; a
// failure names the step it stopped at.
INT_PTR RunSteps(CDialog& dlg, std::vector<std::function<bool()>> steps, DWORD timeout = 10000);
// RunSteps with a BM_CLICK on each of the controls given, in order.
INT_PTR RunClicks(CDialog& dlg, std::initializer_list<int> ids);

// Real input: a left click at a screen point or the middle of the window, a key pressed and
// released.
void ClickAt(int x, int y);
void ClickOn(HWND hWnd);
void Key(UINT vk);

// A visible plain popup window standing in for the table window.
struct Table : CWnd
{
    Table(int x, int y, int cx, int cy);
    ~Table() override;
};

}  // namespace dlgtest
