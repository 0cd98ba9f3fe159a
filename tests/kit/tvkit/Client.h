// Starting the real client (TvTable.exe beside the test program: the client on a skin of
// plain test pictures), directly or through the lobby stand-in, and watching it from
// outside: its process, its windows, its end.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace tvkit {

const int kMsgBoxTextId = 29811;  // the framework message box's text control
const int kThemedBoxTextId = 1002;  // the themed message box's text static in the default theme

// The command-line launch arguments for a game server on 127.0.0.1:port.
std::vector<std::string> LaunchArgs(int port, const char* seat = "3",
                                    const char* chatPort = "9100");

// Starts the client (program, beside the test) with args; through VnLobby.exe when viaLobby
// (in its shared-memory form when mapping). pi's thread handle is closed, its process handle
// is the caller's.
bool StartClient(bool viaLobby, bool mapping, const std::vector<std::string>& args,
                 PROCESS_INFORMATION* pi, const char* program = "TvTable.exe");

// The first process whose parent is pid, waiting up to ms for one; 0 when there is none.
DWORD ChildOf(DWORD pid, DWORD ms = 0);
// Ends every child of pid; true when one ended.
bool EndChildrenOf(DWORD pid);
// Waits up to ms for the process to end, else ends its children and it; closes its handle.
void FinishProcess(PROCESS_INFORMATION& pi, DWORD ms = 10000);

// A visible top-level window of process pid (of any other process when pid is 0) that match
// accepts (any, without match), waiting up to ms; NULL when none comes.
HWND WaitForWindow(DWORD pid, DWORD ms, const std::function<bool(HWND)>& match = nullptr);
// The framework message box: a window that holds its text control.
bool IsMessageBox(HWND hWnd);
// The control library's themed message box: a themed dialog that holds its text static.
bool IsThemedMessageBox(HWND hWnd);

// What the edits inside a window of another process show, one per line (the client's chat
// pane among them): their text comes by WM_GETTEXT, not GetWindowText.
std::string EditTexts(HWND window);

// Runs this test program again for the one test fullName ("Suite.Test") with envVar set to 1,
// and returns its exit code (-1 when it cannot start). For what a process does only once, such
// as loading a library: the test runs its body when envVar is set, else calls this.
int RunTestAlone(const char* fullName, const char* envVar, DWORD ms = 120000);

// A string of the resource library beside the program; empty when missing.
std::string ResourceString(UINT id);

}  // namespace tvkit
