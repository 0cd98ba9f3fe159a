// The real client started by the lobby stand-in, in both forms, against the scripted game
// server: it connects, logs in with the record's seat and texts and stays up.
#include <windows.h>
#include <tlhelp32.h>
#include <gtest/gtest.h>
#include <string.h>
#include <string>

#include "LaunchRecord.h"
#include "net_peers.h"

namespace {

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

// Ends the client that the lobby `lobbyPid` started (its only child).
bool EndClientOf(DWORD lobbyPid)
{
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 e;
    e.dwSize = sizeof e;
    bool ended = false;
    for (BOOL ok = Process32First(snap, &e); ok; ok = Process32Next(snap, &e)) {
        if (e.th32ParentProcessID != lobbyPid)
            continue;
        HANDLE h = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, e.th32ProcessID);
        if (h) {
            ended = TerminateProcess(h, 0) && WaitForSingleObject(h, 5000) == WAIT_OBJECT_0;
            CloseHandle(h);
        }
    }
    CloseHandle(snap);
    return ended;
}

} // namespace

TEST(LobbyClient, TheClientLogsInWithTheRecordAndStaysUpInBothForms)
{
    WSADATA wsa;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
    for (BOOL map : {FALSE, TRUE}) {
        SCOPED_TRACE(map ? "shared memory" : "command line");
        PeerSession session;
        ASSERT_TRUE(session.Ok()) << "the scripted peers are not running (TV_NET_PEERS)";
        std::string body = std::string("\x02\x00\x07\x00", 4) + Entry(2, "alice") + Entry(0, "bob");
        ASSERT_TRUE(JsonTrue(session.Request("\"op\": \"answer\", \"id\": 512, \"reply\": " +
                                             PeerSession::Msg(0x80000200, PeerSession::Hex(body), 1)), "ok"));
        std::string cmd;
        AppendLaunchArg(cmd, (Folder() + "VnLobby.exe").c_str());
        if (map)
            cmd += " /map";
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

        EXPECT_TRUE(session.Accept(20));
        std::string login = session.RecvMsg(20);
        EXPECT_EQ(JsonInt(login, "id"), 0x200);
        std::string hex = JsonStr(login, "body");
        ASSERT_EQ(hex.size(), 216u);
        EXPECT_EQ(hex.substr(0, 10), PeerSession::Hex("alice"));
        EXPECT_EQ(hex.substr(40, 12), PeerSession::Hex("text-b"));
        EXPECT_EQ(hex.substr(120, 12), PeerSession::Hex("text-c"));
        EXPECT_EQ(hex.substr(200, 10), "4d00020003");  // number 77, seat 2 (0-based), the 3

        // Up, with its table window, until it is ended.
        EXPECT_EQ(WaitForSingleObject(pi.hProcess, 1500), (DWORD)WAIT_TIMEOUT);
        EXPECT_TRUE(EndClientOf(pi.dwProcessId));
        if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0)
            TerminateProcess(pi.hProcess, 9);
        CloseHandle(pi.hProcess);
    }
}
