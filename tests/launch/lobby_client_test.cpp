// The real client started by the lobby stand-in, in both forms, against the scripted game
// server: it connects, logs in with the record's seat and texts, fills its player records
// from the reply, logs its chat control in to the record's chat server and stays up; a refused
// or malformed reply shows its message and ends the program; a bad launch record is refused and
// the client runs without a connection.
#include <windows.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>

#include "LaunchRecord.h"
#include "net_peers.h"
#include "tvkit/Client.h"
#include "tvkit/Files.h"
#include "tvkit/Message.h"

using namespace tvkit;

namespace {

const UINT kMsgBoxButton1 = 29714;  // the framework box's first button
const unsigned kPet = 0x0002D00C;  // u32 seat, u32 pet: the first message after a login

bool Answer(PeerSession& session, const std::string& body, unsigned result)
{
    return JsonTrue(session.Request("\"op\": \"answer\", \"id\": 512, \"reply\": " +
                                    PeerSession::Msg(0x80000200, PeerSession::Hex(body), result)),
                    "ok");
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
        std::string entries = LoginEntry(2, "alice", "Al") + LoginEntry(0, "bob", "Bobby") + LoginEntry(1, "", "ghost") +
                              LoginEntry(5, "watcher", "W") + LoginEntry(3, "dave", "D");
        ASSERT_TRUE(Answer(session, LoginReplyBody(5, 7, entries), 1));
        PROCESS_INFORMATION pi;
        ASSERT_TRUE(StartClient(true, map, LaunchArgs(session.GamePort()), &pi));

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
        EXPECT_EQ(ReadTextFile(dump), "local 2\n0 2 alice Al\n1 0 bob Bobby\n3 3 dave D\n");

        // Up, with its table window, until it is ended.
        EXPECT_EQ(WaitForSingleObject(pi.hProcess, 1500), (DWORD)WAIT_TIMEOUT);
        // The table's chat pane logged its control in once, to the record's chat server.
        EXPECT_EQ(ReadTextFile(chatLog), "login 127.0.0.1 9100 text-b\n");
        EXPECT_TRUE(EndChildrenOf(pi.dwProcessId));
        FinishProcess(pi);
    }
}

TEST_F(LobbyClient, ARefusedOrMalformedLoginShowsItsMessageAndEndsTheProgram)
{
    const std::string good = LoginReplyBody(1, 7, LoginEntry(2, "alice"));
    struct Row { const char* what; unsigned result; std::string body; UINT shown; bool map; } rows[] = {
        {"refused with reason 4", 0x104, good, 29915, false},
        {"refused for another reason", 2, good, 29914, true},
        {"refused with result 0", 0, good, 29914, false},
        {"more entries than the body holds", 1, LoginReplyBody(5, 7, LoginEntry(2, "alice")), 29914, false},
        {"a body shorter than its count word", 1, std::string("\x01", 1), 29914, true},
        {"no body at all", 1, "", 29914, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PeerSession session;
        ASSERT_TRUE(session.Ok()) << "the scripted peers are not running (TV_NET_PEERS)";
        ASSERT_TRUE(Answer(session, r.body, r.result));
        PROCESS_INFORMATION pi;
        ASSERT_TRUE(StartClient(true, r.map, LaunchArgs(session.GamePort()), &pi));
        EXPECT_TRUE(session.Accept(20));
        EXPECT_EQ(JsonInt(session.RecvMsg(20), "id"), 0x200);

        HWND box = WaitForWindow(0, 20000, IsMessageBox);
        ASSERT_NE(box, (HWND)NULL);
        char text[512] = "";
        GetDlgItemTextA(box, kMsgBoxTextId, text, sizeof text);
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
        FinishProcess(pi);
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
        {"seat 0", LaunchArgs(port, "0")},
        {"game port 0", LaunchArgs(0)},
        {"game port above 65535", LaunchArgs(port + 65536)},
        {"chat port 0", LaunchArgs(port, "3", "0")},
        {"a mapping that does not exist", {"VnLaunch.none"}},
        {"a mapping shorter than the record", {"VnLaunch.short"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PROCESS_INFORMATION pi;
        ASSERT_TRUE(StartClient(false, false, r.args, &pi));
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
