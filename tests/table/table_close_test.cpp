// The server's cheat notice reaching the real client's table window: the notice's box, then
// the goodbye to the server, the connection closed and the program ending with code 0,
// whether the notice waited for the window or found it up.
#include <windows.h>
#include <tlhelp32.h>
#include <gtest/gtest.h>
#include <string.h>
#include <string>

#include "LaunchRecord.h"
#include "net_peers.h"

namespace {

#define MSGBOX_TEXT 29811   // the framework message box's text control
#define GM_CHEAT_NOTICE 0x8002D027u
#define FM_LEAVE 0x202

std::string Folder()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of('\\') + 1);
}

std::string Entry(WORD seat, const char* name)
{
    std::string e(48, '\0');
    memcpy(&e[0], &seat, 2);
    memcpy(&e[4], name, strlen(name));
    return e;
}

// The process the lobby `lobbyPid` started, or 0.
DWORD ChildOf(DWORD lobbyPid)
{
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 e;
    e.dwSize = sizeof e;
    DWORD child = 0;
    for (BOOL ok = Process32First(snap, &e); ok && !child; ok = Process32Next(snap, &e))
        if (e.th32ParentProcessID == lobbyPid)
            child = e.th32ProcessID;
    CloseHandle(snap);
    return child;
}

struct WindowSearch
{
    DWORD pid;
    bool wantBox;   // the message box, else any visible window
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND hwnd, LPARAM lp)
{
    WindowSearch* s = (WindowSearch*)lp;
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != s->pid || !IsWindowVisible(hwnd))
        return TRUE;
    if (s->wantBox != (GetDlgItem(hwnd, MSGBOX_TEXT) != NULL))
        return TRUE;
    s->found = hwnd;
    return FALSE;
}

HWND WaitWindow(DWORD pid, bool wantBox, DWORD ms)
{
    for (DWORD waited = 0; waited < ms; waited += 100) {
        WindowSearch s = {pid, wantBox, NULL};
        EnumWindows(MatchWindow, (LPARAM)&s);
        if (s.found)
            return s.found;
        Sleep(100);
    }
    return NULL;
}

} // namespace

TEST(TableClose, CheatNoticeShowsTheTextSaysGoodbyeAndEndsWithCodeZero)
{
    WSADATA wsa;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
    struct Case
    {
        BYTE kind;
        const char* word;
        bool afterWindow;   // sent once the table window shows, else right after the login
    };
    const Case cases[] = {{2, "Delete cheat", false}, {9, "Unknown cheat", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        PeerSession session;
        ASSERT_TRUE(session.Ok()) << "the scripted peers are not running (TV_NET_PEERS)";
        std::string body = std::string("\x02\x00\x07\x00", 4) + Entry(2, "alice") + Entry(0, "bob");
        ASSERT_TRUE(JsonTrue(session.Request("\"op\": \"answer\", \"id\": 512, \"reply\": " +
                                             PeerSession::Msg(0x80000200, PeerSession::Hex(body), 1)), "ok"));
        std::string cmd;
        AppendLaunchArg(cmd, (Folder() + "VnLobby.exe").c_str());
        const std::string port = std::to_string(session.GamePort());
        const char* args[] = {"3", "alice", "second", "text-c", "77", "text-b", "127.0.0.1", port.c_str(),
                              "-", "127.0.0.1", "9100", "-", "0"};
        AppendLaunchArg(cmd, (Folder() + "Tessavune.exe").c_str());
        for (const char* a : args)
            AppendLaunchArg(cmd, a);
        STARTUPINFOA si;
        ZeroMemory(&si, sizeof si);
        si.cb = sizeof si;
        PROCESS_INFORMATION pi;
        ASSERT_TRUE(CreateProcessA(NULL, &cmd[1], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi));
        CloseHandle(pi.hThread);

        ASSERT_TRUE(session.Accept(20));
        EXPECT_EQ(JsonInt(session.RecvMsg(20), "id"), 0x200);
        DWORD clientPid = 0;
        for (int i = 0; i < 50 && !clientPid; i++, Sleep(100))
            clientPid = ChildOf(pi.dwProcessId);
        HANDLE client = clientPid ? OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE | PROCESS_TERMINATE,
                                                FALSE, clientPid) : NULL;
        ASSERT_TRUE(client != NULL);
        if (c.afterWindow) {
            EXPECT_TRUE(WaitWindow(clientPid, false, 15000) != NULL);
        }
        std::string notice = PeerSession::Msg(GM_CHEAT_NOTICE, PeerSession::Hex(&c.kind, 1), 0);
        EXPECT_TRUE(JsonTrue(session.Request("\"op\": \"send\", \"msgs\": [" + notice + "]"), "ok"));

        HWND box = WaitWindow(clientPid, true, 15000);
        ASSERT_TRUE(box != NULL) << "no notice box";
        char text[256] = "";
        GetDlgItemTextA(box, MSGBOX_TEXT, text, sizeof text);
        EXPECT_NE(strstr(text, c.word), nullptr) << text;
        // Nothing is sent and the program stays while the box is up.
        EXPECT_EQ(WaitForSingleObject(client, 300), (DWORD)WAIT_TIMEOUT);
        PostMessageA(box, WM_COMMAND, IDCANCEL, 0);

        // The server sees the goodbye (after the pet that start-up announces), then the close.
        bool leave = false, closed = false;
        for (int i = 0; i < 5 && !closed; i++) {
            std::string m = session.RecvMsg(10);
            if (JsonTrue(m, "closed"))
                closed = true;
            else if (JsonInt(m, "id") == FM_LEAVE)
                leave = true;
            else if (!JsonTrue(m, "ok"))
                break;
        }
        EXPECT_TRUE(leave);
        EXPECT_TRUE(closed);
        DWORD code = 99;
        EXPECT_EQ(WaitForSingleObject(client, 15000), (DWORD)WAIT_OBJECT_0);
        EXPECT_TRUE(GetExitCodeProcess(client, &code));
        EXPECT_EQ(code, 0u);
        if (code == STILL_ACTIVE)
            TerminateProcess(client, 9);
        CloseHandle(client);
        if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0)
            TerminateProcess(pi.hProcess, 9);
        CloseHandle(pi.hProcess);
    }
}
