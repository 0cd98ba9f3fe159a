// Starting the real client and watching it (see tvkit/Client.h).
#include "tvkit/Client.h"

#include <tlhelp32.h>

#include "LaunchRecord.h"
#include "tvkit/Files.h"

namespace tvkit {

std::vector<std::string> LaunchArgs(int port, const char* seat, const char* chatPort)
{
    return {
        seat, "alice",     "second", "text-c", "77", "text-b", "127.0.0.1", std::to_string(port),
        "-",  "127.0.0.1", chatPort, "-",      "0"};
}

bool StartClient(bool viaLobby, bool mapping, const std::vector<std::string>& args,
                 PROCESS_INFORMATION* pi, const char* program)
{
    std::string cmd;
    if (viaLobby) {
        AppendLaunchArg(cmd, (ProgramFolder() + "VnLobby.exe").c_str());
        if (mapping)
            cmd += " /map";
    }
    AppendLaunchArg(cmd, (ProgramFolder() + program).c_str());
    for (const std::string& a : args)
        AppendLaunchArg(cmd, a.c_str());
    STARTUPINFOA si;
    ZeroMemory(&si, sizeof si);
    si.cb = sizeof si;
    // AppendLaunchArg puts a space before every argument.
    if (!::CreateProcessA(NULL, &cmd[1], NULL, NULL, FALSE, 0, NULL, NULL, &si, pi))
        return false;
    ::CloseHandle(pi->hThread);
    return true;
}

namespace {

template <class F> void ForEachChild(DWORD pid, F f)
{
    HANDLE snap = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap == INVALID_HANDLE_VALUE)
        return;
    PROCESSENTRY32 e;
    e.dwSize = sizeof e;
    for (BOOL ok = ::Process32First(snap, &e); ok; ok = ::Process32Next(snap, &e))
        if (e.th32ParentProcessID == pid && !f(e.th32ProcessID))
            break;
    ::CloseHandle(snap);
}

struct WindowSearch
{
    DWORD pid;
    const std::function<bool(HWND)>* match;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM lp)
{
    WindowSearch* s = reinterpret_cast<WindowSearch*>(lp);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hWnd, &pid);
    bool ours = s->pid ? pid == s->pid : pid != ::GetCurrentProcessId();
    if (!ours || !::IsWindowVisible(hWnd) || (*s->match && !(*s->match)(hWnd)))
        return TRUE;
    s->found = hWnd;
    return FALSE;
}

}  // namespace

DWORD ChildOf(DWORD pid, DWORD ms)
{
    DWORD start = ::GetTickCount();
    for (;;) {
        DWORD child = 0;
        ForEachChild(pid, [&](DWORD c) {
            child = c;
            return false;
        });
        if (child || ::GetTickCount() - start >= ms)
            return child;
        ::Sleep(100);
    }
}

bool EndChildrenOf(DWORD pid)
{
    bool ended = false;
    ForEachChild(pid, [&](DWORD c) {
        HANDLE h = ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, c);
        if (h) {
            ended = (::TerminateProcess(h, 0) && ::WaitForSingleObject(h, 5000) == WAIT_OBJECT_0) ||
                    ended;
            ::CloseHandle(h);
        }
        return true;
    });
    return ended;
}

void FinishProcess(PROCESS_INFORMATION& pi, DWORD ms)
{
    if (::WaitForSingleObject(pi.hProcess, ms) != WAIT_OBJECT_0) {
        EndChildrenOf(pi.dwProcessId);
        ::TerminateProcess(pi.hProcess, 9);
        ::WaitForSingleObject(pi.hProcess, 5000);
    }
    ::CloseHandle(pi.hProcess);
    pi.hProcess = NULL;
}

HWND WaitForWindow(DWORD pid, DWORD ms, const std::function<bool(HWND)>& match)
{
    DWORD start = ::GetTickCount();
    for (;;) {
        WindowSearch s = {pid, &match, NULL};
        ::EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&s));
        if (s.found || ::GetTickCount() - start >= ms)
            return s.found;
        ::Sleep(100);
    }
}

bool IsMessageBox(HWND hWnd)
{
    return ::GetDlgItem(hWnd, kMsgBoxTextId) != NULL;
}

bool IsThemedMessageBox(HWND hWnd)
{
    return ::GetPropA(hWnd, "ODDialog") != NULL && ::GetDlgItem(hWnd, kThemedBoxTextId) != NULL;
}

static BOOL CALLBACK AddEditText(HWND h, LPARAM lp)
{
    char cls[16];
    if (::GetClassNameA(h, cls, sizeof cls) && lstrcmpiA(cls, "Edit") == 0) {
        char text[4096] = "";
        ::SendMessageTimeoutA(h, WM_GETTEXT, sizeof text, (LPARAM)text, SMTO_ABORTIFHUNG, 2000, NULL);
        *reinterpret_cast<std::string*>(lp) += std::string(text) + "\n";
    }
    return TRUE;
}

std::string EditTexts(HWND window)
{
    std::string all;
    ::EnumChildWindows(window, &AddEditText, reinterpret_cast<LPARAM>(&all));
    return all;
}

int RunTestAlone(const char* fullName, const char* envVar, DWORD ms)
{
    char exe[MAX_PATH];
    DWORD n = ::GetModuleFileNameA(NULL, exe, MAX_PATH);
    if (!n || n >= MAX_PATH)
        return -1;
    std::string cmd;
    AppendLaunchArg(cmd, exe);
    AppendLaunchArg(cmd, (std::string("--gtest_filter=") + fullName).c_str());
    ::SetEnvironmentVariableA(envVar, "1");
    STARTUPINFOA si;
    ZeroMemory(&si, sizeof si);
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    BOOL started = ::CreateProcessA(NULL, &cmd[1], NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi);
    ::SetEnvironmentVariableA(envVar, NULL);
    if (!started)
        return -1;
    ::CloseHandle(pi.hThread);
    DWORD code = DWORD(-1);
    if (::WaitForSingleObject(pi.hProcess, ms) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(pi.hProcess, &code);
    else
        ::TerminateProcess(pi.hProcess, 9);
    ::CloseHandle(pi.hProcess);
    return int(code);
}

std::string ResourceString(UINT id)
{
    HMODULE res = ::LoadLibraryExA((ProgramFolder() + "Tessavune_Res.dll").c_str(), NULL,
                                   LOAD_LIBRARY_AS_DATAFILE);
    char text[1024] = "";
    if (res) {
        ::LoadStringA(res, id, text, sizeof text);
        ::FreeLibrary(res);
    }
    return text;
}

}  // namespace tvkit
