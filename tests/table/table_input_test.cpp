// The table's skin buttons, game keys and item bar driven by real input (SendInput clicks,
// cursor moves and keys) on the real client (TvTable.exe through the lobby, alice at seat 2,
// bob at seat 0 in view 1) against the scripted server: what the client sends for each, and
// what a disabled button or a refused action does not send.
#include <windows.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string>

#include "TestSkinColours.h"
#include "net_peers.h"
#include "tvkit/Client.h"
#include "tvkit/Files.h"
#include "tvkit/Message.h"
#include "tvkit/Pixels.h"

using namespace tvkit;

namespace {

#define GM_TEAM 0x0002D001u
#define GM_READY 0x0002D002u
#define GM_USE_ITEM 0x0002D00Du
#define GM_EMERGENCY 0x0002D02Au
#define GM_HEARTBEAT 0x0002D02Eu
#define GM_PET 0x0002D00Cu
#define GM_ITEM_GIVEN 0x8002D008u
#define GM_ITEM_USED 0x8002D00Eu
#define GM_SEAT_STATUS 0x8002D02Fu
#define GM_EMERGENCY_STATE 0x8002D032u
#define GM_RESULT 0x8002D024u

enum { kStart, kSetting, kHelp, kEmergency, kPet, kQuit, kTeamFree, kTeamA, kTeamB, kMouse };

std::string M(DWORD id, const std::string& body)
{
    return PeerSession::Msg(id, PeerSession::Hex(body), 0);
}

std::string WaitDump(const std::string& path, const std::string& text, DWORD ms = 10000)
{
    for (DWORD waited = 0; waited < ms; waited += 100, Sleep(100)) {
        std::string d = ReadTextFile(path);
        if (d.find(text) != std::string::npos)
            return d;
    }
    return "";
}

// The kinds on the item bar, front first, as "54 3".
std::string Held(const std::string& dump)
{
    size_t at = dump.find("held");
    std::string kinds;
    if (at == std::string::npos)
        return "?";
    for (size_t p = at + 4; p < dump.size() && dump[p] == ' ';) {
        int kind = atoi(dump.c_str() + p + 1);
        if (kind > 0)
            kinds += (kinds.empty() ? "" : " ") + std::to_string(kind);
        p = dump.find_first_of(" \n", p + 1);
        if (p == std::string::npos)
            break;
    }
    return kinds;
}

void Mouse(DWORD flags)
{
    INPUT in;
    ZeroMemory(&in, sizeof in);
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    SendInput(1, &in, sizeof(INPUT));
}

void Key(WORD vk)
{
    INPUT in[2];
    ZeroMemory(in, sizeof in);
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = vk;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

class TableInput : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        WSADATA wsa;
        WSAStartup(MAKEWORD(2, 2), &wsa);
    }
    void SetUp() override
    {
        ASSERT_TRUE(session.Ok()) << "the scripted peers are not running (TV_NET_PEERS)";
        std::string body = LoginReplyBody(2, 7, LoginEntry(2, "alice") + LoginEntry(0, "bob"));
        ASSERT_TRUE(JsonTrue(session.Request("\"op\": \"answer\", \"id\": 512, \"reply\": " +
                                             PeerSession::Msg(0x80000200, PeerSession::Hex(body), 1)), "ok"));
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        dump = std::string(temp) + "tv_input_dump_" + std::to_string(GetCurrentProcessId()) + ".txt";
        DeleteFileA(dump.c_str());
        SetEnvironmentVariableA("TV_ROUND_DUMP", dump.c_str());
        started = StartClient(true, false, LaunchArgs(session.GamePort()), &pi);
        SetEnvironmentVariableA("TV_ROUND_DUMP", NULL);
        ASSERT_TRUE(started);
        ASSERT_TRUE(session.Accept(20));
        EXPECT_EQ(JsonInt(session.RecvMsg(20), "id"), 0x200);
        clientPid = ChildOf(pi.dwProcessId, 5000);
        ASSERT_NE(clientPid, 0u);
        // The table, not the loading window shown while it is made.
        window = WaitForWindow(clientPid, 20000, [](HWND h) {
            RECT r;
            return !IsMessageBox(h) && GetWindowRect(h, &r) && r.right - r.left == TEST_TABLE_W;
        });
        ASSERT_TRUE(window != NULL);
        ASSERT_FALSE(WaitDump(dump, "local").empty()) << "no round dump";
        SetWindowPos(window, HWND_TOP, 100, 100, 0, 0, SWP_NOSIZE);
        SetForegroundWindow(window);
        // The table takes the focus from a click on view 2's empty board.
        Click(40, 400);
    }
    void TearDown() override
    {
        if (!started)
            return;
        HANDLE client = clientPid ? OpenProcess(PROCESS_TERMINATE, FALSE, clientPid) : NULL;
        if (client) {
            TerminateProcess(client, 9);
            CloseHandle(client);
        }
        FinishProcess(pi);
        DeleteFileA(dump.c_str());
    }
    bool Send(const std::string& msgs)
    {
        return JsonTrue(session.Request("\"op\": \"send\", \"msgs\": [" + msgs + "]"), "ok");
    }
    void MoveTo(int x, int y)
    {
        POINT p = {x, y};
        ClientToScreen(window, &p);
        SetCursorPos(p.x, p.y);
        Sleep(60);
    }
    void Click(int x, int y)
    {
        MoveTo(x, y);
        Mouse(MOUSEEVENTF_LEFTDOWN);
        Sleep(40);
        Mouse(MOUSEEVENTF_LEFTUP);
        Sleep(150);
    }
    void ClickButton(int b)
    {
        Click(TEST_BUTTON_X(b) + TEST_BUTTON_W / 2, TEST_BUTTON_Y(b) + TEST_BUTTON_H / 2);
    }
    // The next message other than a heartbeat or the pet: "id body" in hex, "" when none
    // comes within three seconds.
    std::string Next()
    {
        for (int i = 0; i < 6; i++) {
            std::string m = session.RecvMsg(0.5);
            const long long id = JsonInt(m, "id");
            if (id == -1 || id == GM_HEARTBEAT || id == GM_PET)
                continue;
            char head[16];
            snprintf(head, sizeof head, "%08llx ", id);
            return head + JsonStr(m, "body");
        }
        return "";
    }
    static std::string Sent(DWORD id, const Body& body)
    {
        char head[16];
        snprintf(head, sizeof head, "%08lx ", (unsigned long)id);
        return head + PeerSession::Hex(body.bytes);
    }
    // A marker: the client echoes an item used on it unchanged, so whatever it sent before
    // comes before this echo.
    std::string Marker()
    {
        const std::string used = Body().u32(0).u32(2).u8(101).fill(3, 0).u32(0).u32(1).bytes;
        EXPECT_TRUE(Send(M(GM_ITEM_USED, used)));
        return Sent(GM_ITEM_USED, Body().u32(0).u32(2).u8(101).fill(3, 0).u32(0).u32(1));
    }
    // The round runs for seats 0 and 2 (both playing).
    // Waits until the bar holds `kinds`.
    bool WaitHeld(const std::string& kinds)
    {
        for (int i = 0; i < 100; i++, Sleep(100))
            if (Held(ReadTextFile(dump)) == kinds)
                return true;
        ADD_FAILURE() << "held " << Held(ReadTextFile(dump)) << ", expected " << kinds;
        return false;
    }
    void StartPlaying()
    {
        ASSERT_TRUE(Send(M(GM_SEAT_STATUS, Body().u32(1).u32(0).u32(1).u32(0).bytes)));
        ASSERT_FALSE(WaitDump(dump, "running 1").empty()) << ReadTextFile(dump);
    }

    PeerSession session;
    std::string dump;
    PROCESS_INFORMATION pi;
    bool started = false;
    DWORD clientPid = 0;
    HWND window = NULL;
};

}  // namespace

TEST_F(TableInput, TeamAndStartButtonsAndTheStartKeySendTheirMessages)
{
    // The three team buttons, then start: each click its message; once ready the team and
    // start buttons are disabled and the Start key (F2) does nothing.
    const struct { int button; DWORD id; DWORD word; } clicks[] = {
        {kTeamA, GM_TEAM, 1}, {kTeamB, GM_TEAM, 2}, {kTeamFree, GM_TEAM, 0}, {kStart, GM_READY, 0},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        ClickButton(c.button);
        EXPECT_EQ(Next(), Sent(c.id, Body().u32(2).u32(c.word)));
    }
    ASSERT_FALSE(WaitDump(dump, "view 0 status 2 team 0").empty()) << ReadTextFile(dump);
    ClickButton(kStart);
    ClickButton(kTeamA);
    Key(VK_F2);
    EXPECT_EQ(Next(), Marker()) << "a disabled button or the Start key while ready sent something";

    // Pressing a button and leaving it before the release clicks nothing.
    const std::string result = Body().u32(0).u32(0).u32(5).u32(0).u32(2).u32(3).u32(1).u32(4).bytes;
    ASSERT_TRUE(Send(M(GM_RESULT, result)));
    ASSERT_FALSE(WaitDump(dump, "view 0 status 5").empty()) << ReadTextFile(dump);
    MoveTo(TEST_BUTTON_X(kTeamB) + 4, TEST_BUTTON_Y(kTeamB) + 4);
    Mouse(MOUSEEVENTF_LEFTDOWN);
    MoveTo(TEST_BUTTON_X(kTeamB) + 40, TEST_BUTTON_Y(kTeamB) + 4);
    MoveTo(TEST_BUTTON_X(kTeamB) + 4, TEST_BUTTON_Y(kTeamB) + 4);
    Mouse(MOUSEEVENTF_LEFTUP);
    Sleep(150);
    EXPECT_EQ(Next(), Marker()) << "a press left and taken back clicked";

    // Finished (status 5): the Start key readies again; the team buttons are enabled by the
    // results.
    Key(VK_F2);
    EXPECT_EQ(Next(), Sent(GM_READY, Body().u32(2).u32(0)));
    ClickButton(kTeamB);
    EXPECT_EQ(Next(), Marker()) << "team B stays disabled while ready";
}

TEST_F(TableInput, TheEmergencyButtonAndKeyCallForHelpWhileUsesAreLeft)
{
    // Not playing: neither the key nor the (disabled) button sends anything.
    ASSERT_TRUE(Send(M(GM_EMERGENCY_STATE, Body().u32(2).bytes)));
    ASSERT_FALSE(WaitDump(dump, "emergency 2").empty()) << ReadTextFile(dump);
    Key(VK_F3);
    ClickButton(kEmergency);
    EXPECT_EQ(Next(), Marker());

    StartPlaying();
    ClickButton(kEmergency);
    EXPECT_EQ(Next(), Sent(GM_EMERGENCY, Body().u32(2)));
    Key(VK_F3);
    EXPECT_EQ(Next(), Sent(GM_EMERGENCY, Body().u32(2)));
    ASSERT_FALSE(WaitDump(dump, "emergency 0").empty()) << ReadTextFile(dump);
    // None left: the key tells the chat and sends nothing.
    Key(VK_F3);
    ClickButton(kEmergency);
    EXPECT_EQ(Next(), Marker());
}

TEST_F(TableInput, TheSwitchAndPlayerKeysAndDraggingUseHeldItems)
{
    // Items 3 then 54: 54 in front.
    ASSERT_TRUE(Send(M(GM_ITEM_GIVEN, Body().u32(2).u8(3).fill(3, 0).u32(0).bytes) + ", " +
                     M(GM_ITEM_GIVEN, Body().u32(2).u8(54).fill(3, 0).u32(0).bytes)));
    ASSERT_TRUE(WaitHeld("54 3"));
    // Not playing: the Player 1 key and a drop on a board use nothing.
    Key('1');
    EXPECT_EQ(Next(), Marker());

    // The Switch key sends the front item to the back.
    Key('S');
    ASSERT_TRUE(WaitHeld("3 54"));

    StartPlaying();
    // Player 1 (mode 0: display position 0, the local player): the front item on seat 2.
    Key('1');
    EXPECT_EQ(Next(), Sent(GM_USE_ITEM, Body().u32(2).u32(2).u32(3).u32(0)));
    ASSERT_TRUE(WaitHeld("54"));

    // Dragged from the bar onto bob's board (view 1, seat 0) at least 100 ms later.
    Sleep(150);
    MoveTo(20 + TEST_ITEM_W / 2, 400 + TEST_ITEM_H / 2);
    Mouse(MOUSEEVENTF_LEFTDOWN);
    Sleep(60);
    MoveTo(TEST_BOARD1_X + 60, TEST_BOARD1_Y + 100);
    Mouse(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(Next(), Sent(GM_USE_ITEM, Body().u32(2).u32(0).u32(54).u32(0)));
    ASSERT_TRUE(WaitHeld(""));

    // An item dropped beside every board is not used.
    ASSERT_TRUE(Send(M(GM_ITEM_GIVEN, Body().u32(2).u8(3).fill(3, 0).u32(0).bytes)));
    ASSERT_TRUE(WaitHeld("3"));
    MoveTo(20 + TEST_ITEM_W / 2, 400 + TEST_ITEM_H / 2);
    Mouse(MOUSEEVENTF_LEFTDOWN);
    Sleep(60);
    MoveTo(200, 300);
    Mouse(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(Next(), Marker());
}
