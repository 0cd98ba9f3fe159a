// The real client started by the lobby stand-in, in both forms, against the scripted game
// server: it connects, logs in with the record's seat and texts, fills its player records
// from the reply, logs its chat control in to the record's chat server and stays up; a refused or malformed reply shows its message and ends the
// program; a bad launch record is refused and the client runs without a connection.
#include <windows.h>
#include <tlhelp32.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>

#include "LaunchRecord.h"
#include "net_peers.h"

namespace {

const UINT kMsgBoxText = 29811;    // the framework box's text and first button
const UINT kMsgBoxButton1 = 29714;
const unsigned kPet = 0x0002D00C;  // u32 seat, u32 pet: the first message after a login

std::string Folder()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of('\\') + 1);
}

std::string Entry(WORD seat, const char* name, const char* nick = "")
{
    std::string e(48, '\0');
    memcpy(&e[0], &seat, 2);
    memcpy(&e[4], name, strlen(name));
    memcpy(&e[24], nick, strlen(nick));
    return e;
}

std::string ReplyBody(WORD count, const std::string& entries)
{
    std::string b(4, '\0');
    memcpy(&b[0], &count, 2);
    b[2] = 7;
    return b + entries;
}

bool Answer(PeerSession& session, const std::string& body, unsigned result)
{
    return JsonTrue(session.Request("\"op\": \"answer\", \"id\": 512, \"reply\": " +
                                    PeerSession::Msg(0x80000200, PeerSession::Hex(body), result)),
                    "ok");
}

// Starts `exe` with the launch arguments (through the lobby when `lobby`, in the mapping form
// when `map`).
bool Start(bool lobby, bool map, const std::vector<std::string>& args, PROCESS_INFORMATION* pi)
{
    std::string cmd;
    if (lobby) {
        AppendLaunchArg(cmd, (Folder() + "VnLobby.exe").c_str());
        if (map)
            cmd += " /map";
    }
    AppendLaunchArg(cmd, (Folder() + "Tessavune.exe").c_str());
    for (const std::string& a : args)
        AppendLaunchArg(cmd, a.c_str());
    STARTUPINFOA si;
    ZeroMemory(&si, sizeof si);
    si.cb = sizeof si;
    if (!CreateProcessA(NULL, &cmd[1], NULL, NULL, FALSE, 0, NULL, NULL, &si, pi))
        return false;
    CloseHandle(pi->hThread);
    return true;
}

std::vector<std::string> Args(int port, const char* seat = "3", const char* chatPort = "9100")
{
    return {seat, "alice", "second", "text-c", "77", "text-b", "127.0.0.1", std::to_string(port),
            "-", "127.0.0.1", chatPort, "-", "0"};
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

void Finish(PROCESS_INFORMATION& pi, DWORD waitMs = 10000)
{
    if (WaitForSingleObject(pi.hProcess, waitMs) != WAIT_OBJECT_0) {
        EndClientOf(pi.dwProcessId);
        TerminateProcess(pi.hProcess, 9);
        WaitForSingleObject(pi.hProcess, 5000);
    }
    CloseHandle(pi.hProcess);
}

// A top-level window of another process holding the framework box's text control.
struct BoxSearch { HWND box; };
BOOL CALLBACK FindBox(HWND w, LPARAM lp)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid != GetCurrentProcessId() && IsWindowVisible(w) && GetDlgItem(w, kMsgBoxText)) {
        reinterpret_cast<BoxSearch*>(lp)->box = w;
        return FALSE;
    }
    return TRUE;
}

HWND WaitForBox(DWORD ms)
{
    for (DWORD t = 0; t < ms; t += 100) {
        BoxSearch s = {NULL};
        EnumWindows(FindBox, (LPARAM)&s);
        if (s.box)
            return s.box;
        Sleep(100);
    }
    return NULL;
}

std::string ResourceString(UINT id)
{
    HMODULE res = LoadLibraryExA((Folder() + "Tessavune_Res.dll").c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
    char text[512] = "";
    if (res) {
        LoadStringA(res, id, text, sizeof text);
        FreeLibrary(res);
    }
    return text;
}

std::string ReadFile(const std::string& path)
{
    std::string s;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return s;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        s.append(buf, n);
    fclose(f);
    return s;
}

class LobbyClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WSADATA wsa;
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
        char dir[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        dump = std::string(dir) + "tv_players_" + std::to_string(GetCurrentProcessId()) + ".txt";
        DeleteFileA(dump.c_str());
        SetEnvironmentVariableA("TV_PLAYER_DUMP", dump.c_str());  // inherited by the lobby and client
        chatLog = std::string(dir) + "tv_chat_" + std::to_string(GetCurrentProcessId()) + ".txt";
        DeleteFileA(chatLog.c_str());
        SetEnvironmentVariableA("TV_CHAT_LOG", chatLog.c_str());  // written by the chat control
    }
    void TearDown() override
    {
        SetEnvironmentVariableA("TV_PLAYER_DUMP", NULL);
        SetEnvironmentVariableA("TV_CHAT_LOG", NULL);
        DeleteFileA(dump.c_str());
        DeleteFileA(chatLog.c_str());
    }
    std::string dump;
    std::string chatLog;
};

} // namespace

TEST_F(LobbyClient, TheClientLogsInFillsItsPlayersAndStaysUpInBothForms)
{
    for (bool map : {false, true}) {
        SCOPED_TRACE(map ? "shared memory" : "command line");
        DeleteFileA(dump.c_str());
        DeleteFileA(chatLog.c_str());
        PeerSession session;
        ASSERT_TRUE(session.Ok()) << "the scripted peers are not running (TV_NET_PEERS)";
        // Seat 1 has no name and seat 5 no view: both are skipped.
        std::string entries = Entry(2, "alice", "Al") + Entry(0, "bob", "Bobby") + Entry(1, "", "ghost") +
                              Entry(5, "watcher", "W") + Entry(3, "dave", "D");
        ASSERT_TRUE(Answer(session, ReplyBody(5, entries), 1));
        PROCESS_INFORMATION pi;
        ASSERT_TRUE(Start(true, map, Args(session.GamePort()), &pi));

        EXPECT_TRUE(session.Accept(20));
        std::string login = session.RecvMsg(20);
        EXPECT_EQ(JsonInt(login, "id"), 0x200);
        std::string hex = JsonStr(login, "body");
        ASSERT_EQ(hex.size(), 216u);
        EXPECT_EQ(hex.substr(0, 10), PeerSession::Hex("alice"));
        EXPECT_EQ(hex.substr(40, 12), PeerSession::Hex("text-b"));
        EXPECT_EQ(hex.substr(120, 12), PeerSession::Hex("text-c"));
        EXPECT_EQ(hex.substr(200, 10), "4d00020003");  // number 77, seat 2 (0-based), the 3

        // Start-up then announces the pet from the local seat the login left.
        std::string pet = session.RecvMsg(20);
        EXPECT_EQ(JsonInt(pet, "id"), (long long)kPet);
        EXPECT_EQ(JsonStr(pet, "body").substr(0, 8), "02000000");
        // The records in display order: the own seat first, lower seats move up by one.
        EXPECT_EQ(ReadFile(dump), "local 2\n0 2 alice Al\n1 0 bob Bobby\n3 3 dave D\n");

        // Up, with its table window, until it is ended.
        EXPECT_EQ(WaitForSingleObject(pi.hProcess, 1500), (DWORD)WAIT_TIMEOUT);
        // The table's chat pane logged its control in once, to the record's chat server.
        EXPECT_EQ(ReadFile(chatLog), "login 127.0.0.1 9100 text-b\n");
        EXPECT_TRUE(EndClientOf(pi.dwProcessId));
        Finish(pi);
    }
}

TEST_F(LobbyClient, ARefusedOrMalformedLoginShowsItsMessageAndEndsTheProgram)
{
    const std::string good = ReplyBody(1, Entry(2, "alice"));
    struct Row { const char* what; unsigned result; std::string body; UINT shown; bool map; } rows[] = {
        {"refused with reason 4", 0x104, good, 29915, false},
        {"refused for another reason", 2, good, 29914, true},
        {"refused with result 0", 0, good, 29914, false},
        {"more entries than the body holds", 1, ReplyBody(5, Entry(2, "alice")), 29914, false},
        {"a body shorter than its count word", 1, std::string("\x01", 1), 29914, true},
        {"no body at all", 1, "", 29914, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PeerSession session;
        ASSERT_TRUE(session.Ok()) << "the scripted peers are not running (TV_NET_PEERS)";
        ASSERT_TRUE(Answer(session, r.body, r.result));
        PROCESS_INFORMATION pi;
        ASSERT_TRUE(Start(true, r.map, Args(session.GamePort()), &pi));
        EXPECT_TRUE(session.Accept(20));
        EXPECT_EQ(JsonInt(session.RecvMsg(20), "id"), 0x200);

        HWND box = WaitForBox(20000);
        ASSERT_NE(box, (HWND)NULL);
        char text[512] = "";
        GetDlgItemTextA(box, kMsgBoxText, text, sizeof text);
        const std::string want = ResourceString(r.shown);
        ASSERT_FALSE(want.empty());
        EXPECT_EQ(std::string(text), want);
        // The connection is closed before the box: nothing follows the login.
        EXPECT_TRUE(JsonTrue(session.RecvMsg(5), "closed"));
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(kMsgBoxButton1, BN_CLICKED),
                     (LPARAM)GetDlgItem(box, kMsgBoxButton1));

        // The program ends without its table window: exit code 1, no player records.
        ASSERT_EQ(WaitForSingleObject(pi.hProcess, 15000), (DWORD)WAIT_OBJECT_0);
        DWORD code = 0;
        GetExitCodeProcess(pi.hProcess, &code);
        EXPECT_EQ(code, 1u);
        EXPECT_EQ(GetFileAttributesA(dump.c_str()), INVALID_FILE_ATTRIBUTES);
        Finish(pi);
    }
}

TEST_F(LobbyClient, ABadLaunchRecordIsRefusedAndTheClientRunsWithoutAConnection)
{
    PeerSession session;
    ASSERT_TRUE(session.Ok()) << "the scripted peers are not running (TV_NET_PEERS)";
    const int port = session.GamePort();
    // A mapping smaller than the record, as a lobby's one-argument hand-over.
    HANDLE small = CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, 100, "VnLaunch.short");
    ASSERT_NE(small, (HANDLE)NULL);
    struct Row { const char* what; std::vector<std::string> args; } rows[] = {
        {"seat 0", Args(port, "0")},
        {"game port 0", Args(0)},
        {"game port above 65535", Args(port + 65536)},
        {"chat port 0", Args(port, "3", "0")},
        {"a mapping that does not exist", {"VnLaunch.none"}},
        {"a mapping shorter than the record", {"VnLaunch.short"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PROCESS_INFORMATION pi;
        ASSERT_TRUE(Start(false, false, r.args, &pi));
        // Never at the game port, and up with its table window, not crashed.
        EXPECT_FALSE(session.Accept(1.5));
        EXPECT_EQ(WaitForSingleObject(pi.hProcess, 0), (DWORD)WAIT_TIMEOUT);
        EXPECT_EQ(GetFileAttributesA(dump.c_str()), INVALID_FILE_ATTRIBUTES);
        // Without a launch record the chat control is not logged in.
        EXPECT_EQ(GetFileAttributesA(chatLog.c_str()), INVALID_FILE_ATTRIBUTES);
        TerminateProcess(pi.hProcess, 0);
        WaitForSingleObject(pi.hProcess, 5000);
        CloseHandle(pi.hProcess);
    }
    CloseHandle(small);
}
