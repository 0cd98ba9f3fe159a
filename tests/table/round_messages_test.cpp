// The round's messages reaching the real client (TvTable.exe through the lobby) from the
// scripted server: the start loads the boards, and start, reset, result and item messages
// that are too short or name a seat or ceiling out of range change nothing while the
// connection stays open; a board reset with an index past the sequence keeps the pop index
// and a result adds to the scores and stores the order; items given fill the bar and the
// ninth is reported, used items are echoed and act on the local player.
#include <windows.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>

#include "net_peers.h"
#include "tvkit/Client.h"
#include "tvkit/Files.h"
#include "tvkit/Message.h"

using namespace tvkit;

namespace {

#define GM_GAME_START 0x8002D003u
#define GM_BOARD_RESET 0x8002D014u
#define GM_RESULT 0x8002D024u
#define GM_SCORE 0x8002D028u
#define GM_ITEM_GIVEN 0x8002D008u
#define GM_USE_ITEM 0x0002D00Du
#define GM_ITEM_QUEUED 0x0002D031u
#define GM_EMERGENCY 0x0002D02Au
#define GM_HEARTBEAT 0x2D02Eu
#define GM_PET 0x0002D00Cu
#define GM_ITEM_USED 0x8002D00Eu
#define GM_EMERGENCY_STATE 0x8002D032u
#define GM_BACK_TO_SEAT 0x8002D01Du
#define GM_CHEAT_NOTICE 0x8002D027u
#define GM_SEAT_STATUS 0x8002D02Fu
#define GM_READY 0x0002D002u

std::string Cells(BYTE colour)
{
    // Every long row's first cell, so the board shows the colour in each row.
    Body b;
    for (int r = 0; r < 14; r++)
        b.u8(colour).u8(0).fill(14, 0);
    return b.bytes;
}

std::string M(DWORD id, const std::string& body)
{
    return PeerSession::Msg(id, PeerSession::Hex(body), 0);
}

std::string ReadDump(const std::string& path)
{
    return ReadTextFile(path);
}

// Waits until the dump holds `text`; returns the dump (empty on time-out).
std::string WaitDump(const std::string& path, const std::string& text, DWORD ms = 15000)
{
    for (DWORD waited = 0; waited < ms; waited += 200, Sleep(200)) {
        std::string d = ReadDump(path);
        if (d.find(text) != std::string::npos)
            return d;
    }
    return "";
}

// The dump's line for one view.
std::string ViewLine(const std::string& dump, int view)
{
    std::string key = "view " + std::to_string(view) + " ";
    size_t at = dump.find(key);
    if (at == std::string::npos)
        return "";
    return dump.substr(at, dump.find('\n', at) - at);
}

// The next message from the client other than a heartbeat or the pet that start-up
// announces; empty when none comes.
std::string NextMessage(PeerSession& session)
{
    for (int i = 0; i < 20; i++) {
        std::string m = session.RecvMsg(1);
        const long long id = JsonInt(m, "id");
        if (id != -1 && id != GM_HEARTBEAT && id != GM_PET)
            return m;
        if (JsonTrue(m, "closed"))
            return m;
    }
    return "";
}

// The client through the lobby, logged in as alice at seat 2 with bob at seat 0, writing its
// round dump.
class RoundMessages : public ::testing::Test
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
        dump = std::string(temp) + "tv_round_dump_" + std::to_string(GetCurrentProcessId()) + ".txt";
        DeleteFileA(dump.c_str());
        SetEnvironmentVariableA("TV_ROUND_DUMP", dump.c_str());
        started = StartClient(true, false, LaunchArgs(session.GamePort()), &pi);
        SetEnvironmentVariableA("TV_ROUND_DUMP", NULL);
        ASSERT_TRUE(started);
        ASSERT_TRUE(session.Accept(20));
        EXPECT_EQ(JsonInt(session.RecvMsg(20), "id"), 0x200);
        clientPid = ChildOf(pi.dwProcessId, 5000);
        ASSERT_NE(clientPid, 0u);
        ASSERT_TRUE(WaitForWindow(clientPid, 20000, [](HWND h) { return !IsMessageBox(h); }) != NULL);
        ASSERT_FALSE(WaitDump(dump, "local").empty()) << "no round dump";
        // The table writes its dump once it is set up, when its loading window is gone.
        window = WaitForWindow(clientPid, 5000, [](HWND h) { return !IsMessageBox(h); });
        ASSERT_TRUE(window != NULL);
    }
    void TearDown() override
    {
        if (!started)
            return;
        if (!mayEnd)
            EXPECT_EQ(WaitForSingleObject(pi.hProcess, 0), (DWORD)WAIT_TIMEOUT);
        HANDLE client = clientPid ? OpenProcess(PROCESS_TERMINATE, FALSE, clientPid) : NULL;
        if (client) {
            // The client's music player would wait for a first command long after the
            // client, keeping the test's output open.
            EndChildrenOf(clientPid);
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

    // The box the client opens next (themed or plain): owned by the table, above it and above
    // `cover` (a window of this program over the table's left half that had the foreground),
    // and the foreground itself. Then the cover comes over the box, and a click on the table's
    // right half brings the box up again. It is then answered.
    void ExpectBoxInFront(HWND cover, bool themed, const char* what)
    {
        SCOPED_TRACE(what);
        HWND box = WaitForWindow(clientPid, 10000, themed ? IsThemedMessageBox : IsMessageBox);
        ASSERT_TRUE(box != NULL) << "no box";
        EXPECT_EQ(GetWindow(box, GW_OWNER), window);
        ExpectOnTop(box, cover);
        RECT r;
        GetWindowRect(box, &r);
        SetWindowPos(cover, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top, 0);
        SetForegroundWindow(cover);
        ASSERT_EQ(GetForegroundWindow(), cover);
        GetWindowRect(window, &r);
        ClickAt(r.right - 10, r.top + 150);
        {
            SCOPED_TRACE("after a click on the table");
            ExpectOnTop(box, cover);
        }
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        for (int i = 0; i < 50 && IsWindow(box) && IsWindowVisible(box); i++)
            Sleep(100);
    }
    void ExpectOnTop(HWND box, HWND cover)
    {
        HWND foreground = NULL;
        for (int i = 0; i < 20 && (foreground = GetForegroundWindow()) != box; i++)
            Sleep(100);
        EXPECT_EQ(foreground, box) << "the box has not the foreground";
        int at = 0, boxAt = -1, tableAt = -1, coverAt = -1;
        for (HWND h = GetTopWindow(NULL); h; h = GetWindow(h, GW_HWNDNEXT), at++) {
            boxAt = h == box ? at : boxAt;
            tableAt = h == window ? at : tableAt;
            coverAt = h == cover ? at : coverAt;
        }
        EXPECT_LT(boxAt, tableAt) << "the box is beneath its table";
        EXPECT_LT(boxAt, coverAt) << "the box is beneath the window that had the foreground";
    }
    static void ClickAt(int x, int y)
    {
        SetCursorPos(x, y);
        Sleep(50);
        INPUT in[2];
        ZeroMemory(in, sizeof in);
        in[0].type = in[1].type = INPUT_MOUSE;
        in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, in, sizeof(INPUT));
        Sleep(300);
    }
    // A window of this program over the table's left half, in the foreground.
    HWND Cover()
    {
        RECT r;
        GetWindowRect(window, &r);
        HWND cover = CreateWindowExA(0, "STATIC", "cover", WS_POPUP | WS_VISIBLE, r.left, r.top,
                                     (r.right - r.left) / 2, r.bottom - r.top, NULL, NULL, NULL, NULL);
        SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(cover);
        MSG m;
        while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE))
            DispatchMessageA(&m);
        EXPECT_EQ(GetForegroundWindow(), cover);
        return cover;
    }

    PeerSession session;
    std::string dump;
    PROCESS_INFORMATION pi;
    bool started = false;
    bool mayEnd = false;       // the test ends the client
    DWORD clientPid = 0;
    HWND window = NULL;
};

}  // namespace

TEST_F(RoundMessages, MalformedOnesChangeNothingAndTheConnectionStays)
{

    // A start for every player: ceiling 1, colour 4 down the left edge, pop index 3.
    std::string start = Body().u32(DWORD(-1)).u32(1).bytes + Cells(4) + Body().u32(3).bytes;
    ASSERT_TRUE(Send(M(GM_GAME_START, start)));
    std::string before = WaitDump(dump, "status 3 team 0 score 0 pop 3 ceiling 1");
    ASSERT_FALSE(before.empty()) << ReadDump(dump);
    EXPECT_NE(ViewLine(before, 1).find("cells 4000000040000000"), std::string::npos) << before;

    const std::string shortStart = start.substr(0, 235);
    std::string highCeiling = start;
    highCeiling[4] = 14;
    std::string badSeat = start;
    badSeat.replace(0, 4, Body().u32(4).bytes);
    std::string reset = Body().u32(0).u32(2).u32(5).bytes + Cells(6);
    std::string resetHigh = reset, resetSeat = reset;
    resetHigh[4] = 14;
    resetSeat[0] = 7;
    const std::string bad[] = {
        M(GM_GAME_START, shortStart), M(GM_GAME_START, highCeiling), M(GM_GAME_START, badSeat),
        M(GM_BOARD_RESET, reset.substr(0, 12 + 223)), M(GM_BOARD_RESET, resetHigh), M(GM_BOARD_RESET, resetSeat),
        M(GM_RESULT, Body().u32(5).u32(5).u32(5).u32(5).u32(1).u32(2).u32(3).cut(31).bytes),
        M(GM_ITEM_GIVEN, Body().u32(0).u32(3).fill(3, 0).bytes),
        M(GM_ITEM_GIVEN, Body().u32(5).u32(3).u32(0).bytes),
        M(GM_USE_ITEM, Body().u32(0).u32(8).u32(1).u32(0).bytes),
        M(GM_ITEM_QUEUED, Body().u32(9).u32(1).bytes),
        M(GM_EMERGENCY, Body().u32(4).bytes),
        M(GM_SCORE, Body().u32(0).u32(4242).bytes),   // the marker: a good message after them
    };
    std::string all;
    for (const std::string& m : bad)
        all += (all.empty() ? "" : ", ") + m;
    ASSERT_TRUE(JsonTrue(session.Request("\"op\": \"send\", \"msgs\": [" + all + "]"), "ok"));
    std::string after = WaitDump(dump, "score 4242");
    ASSERT_FALSE(after.empty()) << ReadDump(dump);
    size_t at = after.find("score 4242");
    after.replace(at, 10, "score 0");
    EXPECT_EQ(after, before);

    // Still connected: the heartbeats go on.
    bool heartbeat = false;
    for (int i = 0; i < 20 && !heartbeat; i++) {
        std::string m = session.RecvMsg(1);
        heartbeat = JsonInt(m, "id") == GM_HEARTBEAT;
        ASSERT_FALSE(JsonTrue(m, "closed"));
    }
    EXPECT_TRUE(heartbeat);

    // A reset of seat 0 with an index past the sequence keeps its pop index; the result adds
    // to the scores (seat 0 lost 3, seat 2 won 12) and stores the order once.
    std::string resetFar = Body().u32(0).u32(2).u32(300).bytes + Cells(6);
    std::string result = Body().u32(DWORD(-3)).u32(0).u32(12).u32(0).u32(2).u32(3).u32(1).u32(4).bytes;
    ASSERT_TRUE(JsonTrue(session.Request("\"op\": \"send\", \"msgs\": [" + M(GM_BOARD_RESET, resetFar) + ", " +
                                         M(GM_RESULT, result) + "]"), "ok"));
    std::string end = WaitDump(dump, "shown 1");
    ASSERT_FALSE(end.empty()) << ReadDump(dump);
    EXPECT_NE(end.find("running 0 shown 1 order 2 3 1 4"), std::string::npos) << end;
    EXPECT_NE(end.find("status 4 team 0 score 4239 pop 3 ceiling 2"), std::string::npos) << end;
    EXPECT_NE(end.find("status 5 team 0 score 12 pop 3 ceiling 1"), std::string::npos) << end;
}

TEST_F(RoundMessages, ItemsGivenUsedAndEchoed)
{
    // Nine items for the local seat (2): the bar holds eight and the ninth reports the kind it
    // pushed out. An item for another seat and an unknown kind change nothing.
    std::string given;
    for (int i = 0; i < 8; i++)
        given += (i ? ", " : "") + M(GM_ITEM_GIVEN, Body().u32(2).u8(i == 0 ? 54 : 3).fill(3, 0).u32(i).bytes);
    given += ", " + M(GM_ITEM_GIVEN, Body().u32(0).u8(3).fill(3, 0).u32(0).bytes);
    given += ", " + M(GM_ITEM_GIVEN, Body().u32(2).u8(77).fill(3, 0).u32(0).bytes);
    ASSERT_TRUE(Send(given));
    ASSERT_FALSE(WaitDump(dump, "held 3/3 3/1 3/1 3/1 3/1 3/1 3/1 54/1").empty()) << ReadDump(dump);
    ASSERT_TRUE(Send(M(GM_ITEM_GIVEN, Body().u32(2).u8(3).fill(3, 0).u32(9).bytes)));
    std::string queued = NextMessage(session);
    EXPECT_EQ(JsonInt(queued, "id"), GM_ITEM_QUEUED) << queued;
    EXPECT_EQ(JsonStr(queued, "body"), PeerSession::Hex(Body().u32(2).u8(3).u8(54).u16(0).bytes));
    ASSERT_FALSE(WaitDump(dump, "held 3/3 3/1 3/1 3/1 3/1 3/1 3/1 3/1").empty()) << ReadDump(dump);

    // Item 3 used by bob on alice: an effect for two shots, echoed unchanged; then item 54
    // empties the bar.
    const std::string effect = Body().u32(0).u32(2).u8(3).fill(3, 0).u32(2).u32(1).bytes;
    ASSERT_TRUE(Send(M(GM_ITEM_USED, effect)));
    std::string echo = NextMessage(session);
    EXPECT_EQ(JsonInt(echo, "id"), GM_ITEM_USED) << echo;
    EXPECT_EQ(JsonStr(echo, "body"), PeerSession::Hex(effect));
    ASSERT_FALSE(WaitDump(dump, "effects 3:2\n").empty()) << ReadDump(dump);
    const std::string empty = Body().u32(0).u32(2).u8(54).fill(3, 0).u32(0).u32(1).bytes;
    ASSERT_TRUE(Send(M(GM_ITEM_USED, empty) + ", " + M(GM_EMERGENCY_STATE, Body().u32(2).bytes)));
    echo = NextMessage(session);
    EXPECT_EQ(JsonStr(echo, "body"), PeerSession::Hex(empty));
    std::string d = WaitDump(dump, "emergency 2");
    EXPECT_NE(d.find("held 0/-1 0/-1 0/-1 0/-1 0/-1 0/-1 0/-1 0/-1"), std::string::npos) << d;

    // An item used between other players is not echoed; the next message is the heartbeat.
    ASSERT_TRUE(Send(M(GM_ITEM_USED, Body().u32(2).u32(0).u8(3).fill(3, 0).u32(2).u32(1).bytes)));
    bool echoed = false;
    for (int i = 0; i < 3; i++)
        echoed |= JsonInt(session.RecvMsg(1), "id") == GM_ITEM_USED;
    EXPECT_FALSE(echoed);
}

// A start the door refuses (cut short, a colour out of range) and a refused board reset each
// put a line in the chat pane naming what happened, change nothing, and the next start loads.
TEST_F(RoundMessages, ARefusedStartOrResetSaysSoInTheChatAndTheNextStartLoads)
{
    const std::string start = Body().u32(DWORD(-1)).u32(1).bytes + Cells(4) + Body().u32(3).bytes;
    std::string badColour = start;
    badColour[8 + 2 * 8] = 10;   // row 1's first cell
    const std::string reset = Body().u32(0).u32(2).u32(5).bytes + Cells(6);
    const struct { const char* name; DWORD id; std::string body; const char* line; } cases[] = {
        {"cut start", GM_GAME_START, start.substr(0, 200), "服务器的开局消息有误（消息不完整），本局的棋盘没有载入。"},
        {"colour 10", GM_GAME_START, badColour, "服务器的开局消息有误（泡泡颜色超出范围），本局的棋盘没有载入。"},
        {"cut reset", GM_BOARD_RESET, reset.substr(0, 100), "服务器的棋盘重置消息有误（消息不完整），棋盘没有重置。"},
    };
    const std::string before = WaitDump(dump, "local");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Send(M(c.id, c.body)));
        std::string chat;
        for (int i = 0; i < 50 && (chat = EditTexts(window)).find(c.line) == std::string::npos; i++)
            Sleep(100);
        EXPECT_NE(chat.find(c.line), std::string::npos) << chat;
    }
    EXPECT_EQ(ReadDump(dump), before);
    ASSERT_TRUE(Send(M(GM_GAME_START, start)));
    const std::string after = WaitDump(dump, "status 3 team 0 score 0 pop 3 ceiling 1");
    ASSERT_FALSE(after.empty()) << ReadDump(dump);
    EXPECT_NE(ViewLine(after, 0).find("cells 4000000040000000"), std::string::npos) << after;
}

// Every box the table shows while another program has the foreground: the return to the
// seat, the refusal to leave a running round, then the cheat notice that ends the program.
TEST_F(RoundMessages, TheTablesBoxesComeUpAboveItWithTheForeground)
{
    mayEnd = true;
    const struct { const char* what; std::string msg; bool close; } cases[] = {
        {"back to the seat", M(GM_BACK_TO_SEAT, Body().u32(2).bytes), false},
        {"cannot leave", M(GM_SEAT_STATUS, Body().u32(1).u32(0).u32(1).u32(0).bytes), true},
        {"cheat notice", M(GM_CHEAT_NOTICE, Body().u8(1).bytes), false},
    };
    for (const auto& c : cases) {
        HWND cover = Cover();
        ASSERT_TRUE(Send(c.msg));
        if (c.close) {
            ASSERT_FALSE(WaitDump(dump, "running 1").empty()) << ReadDump(dump);
            PostMessageA(window, WM_CLOSE, 0, 0);
        }
        ExpectBoxInFront(cover, true, c.what);
        DestroyWindow(cover);
    }
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 10000), (DWORD)WAIT_OBJECT_0) << "the cheat notice ends the program";
}

// The connection lost: the framework's plain box, likewise in front.
TEST_F(RoundMessages, TheConnectionLostBoxComesUpAboveTheTableWithTheForeground)
{
    mayEnd = true;
    HWND cover = Cover();
    ASSERT_TRUE(JsonTrue(session.Request("\"op\": \"close\""), "ok"));
    ExpectBoxInFront(cover, false, "connection lost");
    DestroyWindow(cover);
}

// Opened, the table holds the keyboard focus itself, not its chat pane: the Start key works
// without a click first.
TEST_F(RoundMessages, TheOpenedTableHasTheKeys)
{
    GUITHREADINFO info;
    info.cbSize = sizeof info;
    HWND focus = NULL;
    for (int i = 0; i < 30 && focus != window; i++, Sleep(100))
        focus = GetGUIThreadInfo(GetWindowThreadProcessId(window, NULL), &info) ? info.hwndFocus : NULL;
    char cls[64] = "";
    GetClassNameA(focus, cls, sizeof cls);
    EXPECT_EQ(focus, window) << "the focus is on a " << cls;
    ASSERT_EQ(GetForegroundWindow(), window);
    INPUT in[2];
    ZeroMemory(in, sizeof in);
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = VK_F2;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
    const std::string m = NextMessage(session);
    EXPECT_EQ(JsonInt(m, "id"), GM_READY) << m;
    EXPECT_EQ(JsonStr(m, "body"), PeerSession::Hex(Body().u32(2).u32(0).bytes)) << m;
}
