// The server's cheat notice reaching the real client's table window: the notice's themed box, then
// the goodbye to the server, the connection closed and the program ending with code 0,
// whether the notice waited for the window or found it up.
#include <windows.h>
#include <gtest/gtest.h>
#include <string.h>
#include <string>

#include "LaunchRecord.h"
#include "net_peers.h"
#include "tvkit/Client.h"
#include "tvkit/Message.h"

using namespace tvkit;

namespace {

#define GM_CHEAT_NOTICE 0x8002D027u
#define FM_LEAVE 0x202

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
        std::string body = LoginReplyBody(2, 7, LoginEntry(2, "alice") + LoginEntry(0, "bob"));
        ASSERT_TRUE(JsonTrue(session.Request("\"op\": \"answer\", \"id\": 512, \"reply\": " +
                                             PeerSession::Msg(0x80000200, PeerSession::Hex(body), 1)), "ok"));
        PROCESS_INFORMATION pi;
        ASSERT_TRUE(StartClient(true, false, LaunchArgs(session.GamePort()), &pi));

        ASSERT_TRUE(session.Accept(20));
        EXPECT_EQ(JsonInt(session.RecvMsg(20), "id"), 0x200);
        DWORD clientPid = ChildOf(pi.dwProcessId, 5000);
        HANDLE client = clientPid ? OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE | PROCESS_TERMINATE,
                                                FALSE, clientPid) : NULL;
        ASSERT_TRUE(client != NULL);
        if (c.afterWindow) {
            EXPECT_TRUE(WaitForWindow(clientPid, 15000, [](HWND h) { return !IsMessageBox(h); }) != NULL);
        }
        std::string notice = PeerSession::Msg(GM_CHEAT_NOTICE, PeerSession::Hex(&c.kind, 1), 0);
        EXPECT_TRUE(JsonTrue(session.Request("\"op\": \"send\", \"msgs\": [" + notice + "]"), "ok"));

        HWND box = WaitForWindow(clientPid, 15000, IsThemedMessageBox);
        ASSERT_TRUE(box != NULL) << "no notice box";
        char text[256] = "";
        GetDlgItemTextA(box, kThemedBoxTextId, text, sizeof text);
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
        EndChildrenOf(clientPid);  // the music player would wait for its first command
        CloseHandle(client);
        FinishProcess(pi);
    }
}
