// Two real clients (TvTable.exe) at one table, each on its own scripted game server: alice
// (seat 2) aims with the mouse and launches with the right button, the test relays each of
// her launch messages to bob (seat 0), and after every shot bob's copy of alice's board must
// equal alice's own board cell by cell (both dumped through TV_BOARD_DUMP). Then bad launch
// messages leave bob's board and connection as they were, a configured key turns and
// launches, and what is typed into the chat launches nothing.
#include <windows.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

#include "TestSkinColours.h"
#include "net_peers.h"
#include "tvkit/Client.h"
#include "tvkit/Files.h"
#include "tvkit/Message.h"
#include "tvkit/Pixels.h"

namespace {

#define GM_LAUNCH 0x0002D005u
#define GM_HEARTBEAT 0x0002D02Eu
#define GM_POP_SEQUENCE 0x8002D025u
#define GM_SEAT_STATUS 0x8002D02Fu
#define GM_ADD_BUBBLES 0x8002D009u
#define GM_POP_ADDED 0x8002D026u
#define GM_FALL 0x0002D007u
#define GM_CLEAR_ROWS 0x0002D01Eu

// Every board at the start; the last line is alice's queue (current, next).
const char kLayout[] =
    "11111111\n"
    "222.222.\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n"
    "1 2\n";

std::string Folder() { return tvkit::ProgramFolder(); }

std::string LE32(DWORD v) { return std::string((const char*)&v, 4); }

// The body of a framed message as the scripted server reports it.
std::string BodyOf(const std::string& json)
{
    std::string hex = JsonStr(json, "body"), out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += (char)strtoul(hex.substr(i, 2).c_str(), NULL, 16);
    return out;
}

DWORD U32At(const std::string& s, size_t at)
{
    DWORD v = 0;
    if (at + 4 <= s.size())
        memcpy(&v, &s[at], 4);
    return v;
}

// One client started by the lobby for `seat` (from 1) as `name`, with its board file and dump.
class Client
{
public:
    Client(const char* seat, const char* name, const std::string& board, const std::string& dump)
        : dumpPath(dump)
    {
        if (!session.Ok())
            return;
        std::string entries = tvkit::LoginEntry(2, "alice") + tvkit::LoginEntry(0, "bob");
        session.Request("\"op\": \"answer\", \"id\": 512, \"reply\": " +
                        PeerSession::Msg(0x80000200, PeerSession::Hex(tvkit::LoginReplyBody(2, 7, entries)), 1));
        std::vector<std::string> args = tvkit::LaunchArgs(session.GamePort(), seat);
        args[1] = name;
        DeleteFileA(dump.c_str());
        SetEnvironmentVariableA("TV_TEST_BOARD", board.c_str());
        SetEnvironmentVariableA("TV_BOARD_DUMP", dump.c_str());
        started = tvkit::StartClient(true, false, args, &lobby);
        SetEnvironmentVariableA("TV_TEST_BOARD", NULL);
        SetEnvironmentVariableA("TV_BOARD_DUMP", NULL);
        if (!started || !session.Accept(20))
            return;
        session.RecvMsg(20);  // the login
        pid = tvkit::ChildOf(lobby.dwProcessId, 5000);
        client = pid ? OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid) : NULL;
        for (int i = 0; client && i < 200 && !window; i++, Sleep(100))
            window = FindTable();
    }
    ~Client()
    {
        if (client) {
            // The client's music player would wait for a first command long after the
            // client, keeping the test's output open.
            tvkit::EndChildrenOf(pid);
            TerminateProcess(client, 9);
            CloseHandle(client);
        }
        if (started) {
            if (WaitForSingleObject(lobby.hProcess, 10000) != WAIT_OBJECT_0)
                TerminateProcess(lobby.hProcess, 9);
            CloseHandle(lobby.hProcess);
        }
    }

    // The round runs for seats 0 and 2, with the pop colours of `sequence` (255 bytes).
    bool StartRound(const std::string& sequence)
    {
        std::string status = LE32(1) + LE32(0) + LE32(1) + LE32(0);
        return session.Send("[" + PeerSession::Msg(GM_POP_SEQUENCE, PeerSession::Hex(sequence)) + ", " +
                            PeerSession::Msg(GM_SEAT_STATUS, PeerSession::Hex(status)) + "]");
    }
    bool SendLaunch(const std::string& body)
    {
        return session.Send("[" + PeerSession::Msg(GM_LAUNCH, PeerSession::Hex(body)) + "]");
    }
    bool SendMsg(unsigned id, const std::string& body)
    {
        return session.Send("[" + PeerSession::Msg(id, PeerSession::Hex(body)) + "]");
    }
    // The next message `id` within `seconds`, or ""; heartbeats are counted, other messages
    // (the pet, the aim) passed over.
    std::string NextLaunch(double seconds, unsigned id = GM_LAUNCH)
    {
        for (DWORD start = GetTickCount(); GetTickCount() - start < seconds * 1000;) {
            std::string m = session.RecvMsg(0.5);
            if (!JsonTrue(m, "ok") || JsonTrue(m, "closed"))
                continue;
            if (JsonInt(m, "id") == GM_HEARTBEAT) {
                heartbeats++;
                continue;
            }
            if (JsonInt(m, "id") == id)
                return m;
        }
        return "";
    }
    // View v's 14 rows from the dump file, or "" when there is none yet.
    std::string Board(int v)
    {
        std::string text = tvkit::ReadTextFile(dumpPath);
        char head[16];
        snprintf(head, sizeof head, "view %d\n", v);
        size_t at = text.find(head);
        if (at == std::string::npos || text.size() < at + strlen(head) + 14 * 9)
            return "";
        return text.substr(at + strlen(head), 14 * 9);
    }
    POINT ScreenPoint(int x, int y)
    {
        POINT p = {x, y};
        ClientToScreen(window, &p);
        return p;
    }

    PeerSession session;
    std::string dumpPath;
    BOOL started = FALSE;
    PROCESS_INFORMATION lobby;
    DWORD pid = 0;
    HANDLE client = NULL;
    HWND window = NULL;
    int heartbeats = 0;

private:
    HWND FindTable()
    {
        for (HWND w = FindWindowExA(NULL, NULL, NULL, NULL); w; w = FindWindowExA(NULL, w, NULL, NULL)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            RECT r;
            if (owner == pid && IsWindowVisible(w) && GetWindowRect(w, &r) && r.right - r.left == TEST_TABLE_W)
                return w;
        }
        return NULL;
    }
};

void MouseButton(DWORD down, DWORD up)
{
    INPUT in[2];
    ZeroMemory(in, sizeof in);
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = down;
    in[1].mi.dwFlags = up;
    SendInput(2, in, sizeof(INPUT));
}

void Key(WORD vk, bool up)
{
    INPUT in;
    ZeroMemory(&in, sizeof in);
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof(INPUT));
}

// The cursor's offset from the table's centre that aims at `angle` (4 pixels a degree).
int OffsetFor(int angle)
{
    return angle < 90 ? 4 * (90 - angle) : -4 * (angle - 90);
}

std::string Hex4(WORD v)
{
    char s[8];
    snprintf(s, sizeof s, "%04x", v);
    return s;
}

// A launch body's cell list as "rrcc" words.
std::string Cells(const std::string& body)
{
    std::string s;
    for (size_t at = 28; at + 2 <= body.size(); at += 2) {
        WORD w;
        memcpy(&w, &body[at], 2);
        s += (s.empty() ? "" : " ") + Hex4(w);
    }
    return s;
}

// A launch body from its fields.
std::string LaunchBody(DWORD seat, DWORD angle, DWORD colourWord, DWORD row, DWORD col, DWORD cleared,
                       DWORD fallen, const std::vector<WORD>& cells)
{
    std::string b = LE32(seat) + LE32(angle) + LE32(colourWord) + LE32(row) + LE32(col) + LE32(cleared) + LE32(fallen);
    for (WORD w : cells)
        b += std::string((const char*)&w, 2);
    return b;
}

}  // namespace

class TableLaunch : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        WSADATA wsa;
        WSAStartup(MAKEWORD(2, 2), &wsa);
    }
};

TEST_F(TableLaunch, PeersReplayEveryShotOnTheSameCellsAndInputLaunches)
{
    const std::string dir = Folder() + "..\\tests\\table\\";
    CreateDirectoryA(dir.c_str(), NULL);
    const std::string boardFile = dir + "launch_board.txt";
    FILE* f = fopen(boardFile.c_str(), "w");
    ASSERT_TRUE(f);
    fputs(kLayout, f);
    fclose(f);

    Client alice("3", "alice", boardFile, dir + "alice_boards.txt");
    ASSERT_TRUE(alice.session.Ok()) << "the scripted peers are not running (TV_NET_PEERS)";
    ASSERT_TRUE(alice.window) << "no table window for alice";
    Client bob("1", "bob", boardFile, dir + "bob_boards.txt");
    ASSERT_TRUE(bob.window) << "no table window for bob";
    // Side by side on the 1024 x 768 screen; alice's lower rows lie clear of bob's window.
    SetWindowPos(bob.window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(alice.window, HWND_TOP, 384, 288, 0, 0, SWP_NOSIZE);

    // The shots: angle and colour. The first two colours are the queue of the layout file;
    // shot k >= 3 shoots sequence[k - 1]. Pairs and threes of a colour meet near the same
    // angles, the angles near 20 and 160 bounce off the walls.
    struct Shot { int angle; char colour; };
    const Shot shots[] = {
        {89, 1}, {89, 2}, {91, 2}, {89, 3}, {82, 2}, {25, 4}, {25, 4}, {25, 4},
        {155, 5}, {155, 5}, {150, 1}, {155, 5}, {60, 1}, {65, 1}, {120, 2}, {110, 3},
        {105, 3}, {100, 3}, {40, 4}, {140, 5}, {70, 2}, {75, 2}, {80, 2}, {30, 1},
    };
    std::string sequence(255, '\1');
    for (size_t k = 3; k <= sizeof shots / sizeof shots[0]; k++)
        sequence[k - 1] = shots[k - 1].colour;
    ASSERT_TRUE(alice.StartRound(sequence));
    ASSERT_TRUE(bob.StartRound(sequence));
    Sleep(500);

    // Alice's table takes the focus from a click on its lower edge (no chat there).
    const POINT centre = alice.ScreenPoint(TEST_TABLE_W / 2, TEST_TABLE_H / 2);
    const int clickY = alice.ScreenPoint(0, TEST_TABLE_H - 10).y;
    SetCursorPos(centre.x + 200, clickY);
    MouseButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    Sleep(300);

    int cleared = 0, fallen = 0, bounced = 0, count = 0;
    for (const Shot& shot : shots) {
        const int angle = shot.angle;
        SCOPED_TRACE("shot " + std::to_string(count + 1) + " at " + std::to_string(angle));
        SetCursorPos(centre.x + OffsetFor(angle), clickY);
        Sleep(150);   // a few frames: the aim follows the cursor
        MouseButton(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
        std::string m = alice.NextLaunch(5);
        ASSERT_EQ(JsonInt(m, "id"), (long long)GM_LAUNCH) << "no launch from alice: " << m;
        const std::string body = BodyOf(m);
        ASSERT_GE(body.size(), 28u);
        EXPECT_EQ(U32At(body, 0), 2u);
        EXPECT_EQ(U32At(body, 4), (DWORD)angle);
        EXPECT_EQ(body.size(), 28 + 2 * (U32At(body, 20) + U32At(body, 24)));
        if (count == 0) {
            // Colour 1 rests under the gap of row 1 above the shooter, joins the whole first
            // row of 1s (9 cleared, row-major), and the six 2s left hanging from nothing fall.
            EXPECT_EQ(U32At(body, 8), 0x00010001u);
            EXPECT_EQ(U32At(body, 12), 1u);
            EXPECT_EQ(U32At(body, 16), 3u);
            EXPECT_EQ(U32At(body, 20), 9u);
            EXPECT_EQ(U32At(body, 24), 6u);
            EXPECT_EQ(Cells(body), "0000 0001 0002 0003 0004 0005 0006 0007 0103 "
                                   "0100 0101 0102 0104 0105 0106");
        } else if (count == 1) {
            // Colour 2 on the empty board: up the slight right lean to the ceiling's fifth cell.
            EXPECT_EQ(body, LaunchBody(2, 89, 0x00020001, 0, 4, 0, 0, {}));
        }
        cleared += U32At(body, 20);
        fallen += U32At(body, 24);
        EXPECT_EQ(U32At(body, 8) >> 16, (DWORD)shot.colour);
        bounced += angle < 35 || angle > 145;
        count++;

        ASSERT_TRUE(bob.SendLaunch(body));
        Sleep(200);
        std::string mine, copy;
        for (int i = 0; i < 50; i++, Sleep(100)) {
            mine = alice.Board(0);
            copy = bob.Board(2);
            if (!mine.empty() && mine == copy)
                break;
        }
        ASSERT_FALSE(mine.empty());
        ASSERT_EQ(copy, mine) << "bob's copy of alice's board differs after this shot";
    }
    EXPECT_GE(count, 20);
    tvkit::SavePicture(tvkit::WindowPixels(alice.window), "table_launch_alice.bmp");
    tvkit::SavePicture(tvkit::WindowPixels(bob.window), "table_launch_bob.bmp");
    EXPECT_GT(cleared, 9) << "no match beyond the first shot";
    EXPECT_GT(fallen, 6) << "no fall beyond the first shot";
    EXPECT_GT(bounced, 0);

    // Bad launch messages: bob's copy stays as it is and his connection stays open.
    const std::string before = bob.Board(2);
    const std::vector<std::string> bad = {
        LaunchBody(2, 89, 0x00030001, 5, 3, 2, 0, {0x0000}),             // shorter than its counts
        LaunchBody(2, 89, 0x00030001, 5, 3, 113, 0, {}),                 // more cells than a board
        LaunchBody(2, 89, 0x00030001, 14, 3, 0, 0, {}),                  // row off the board
        LaunchBody(2, 89, 0x00030001, 1, 7, 0, 0, {}),                   // the missing cell of a short row
        LaunchBody(2, 89, 0x00030001, 5, 3, 1, 0, {0x0E00}),             // a listed cell off the board
        LaunchBody(2, 89, 0x00030001, 5, 3, 0, 1, {0x0307}),             // a listed missing cell
        LaunchBody(2, 89, 0x00030001, 5, 3, 0, 0, {}).substr(0, 20),     // cut short
    };
    for (const std::string& b : bad)
        ASSERT_TRUE(bob.SendLaunch(b));
    Sleep(1500);
    EXPECT_EQ(bob.Board(2), before);
    bob.heartbeats = 0;
    bob.NextLaunch(2.5);
    EXPECT_GE(bob.heartbeats, 1) << "bob's client stopped talking";
    EXPECT_TRUE(IsWindow(bob.window));

    // Pops pushed into alice's board from below: each is reported with her seat, its colour
    // and the cell it took; relayed to bob, his copy takes it too.
    const std::string beforeAdd = alice.Board(0);
    ASSERT_TRUE(alice.SendMsg(GM_ADD_BUBBLES, LE32(0) + LE32(2) + LE32(2) + std::string("\x05\x03\x04\x06", 4)));
    const char addedColours[2] = {5, 4};
    for (char colour : addedColours) {
        std::string m = alice.NextLaunch(5, GM_POP_ADDED);
        ASSERT_EQ(JsonInt(m, "id"), (long long)GM_POP_ADDED) << "no added pop reported";
        EXPECT_EQ(JsonInt(m, "length"), 8);
        EXPECT_EQ(JsonInt(m, "extra"), 0);
        const std::string body = BodyOf(m);
        ASSERT_EQ(body.size(), 8u);
        EXPECT_EQ(U32At(body, 0), 2u);
        EXPECT_EQ(body[4], colour);
        EXPECT_EQ(body[7], 0);
        const int row = (BYTE)body[5], col = (BYTE)body[6];
        ASSERT_LT(row, 14);
        ASSERT_LT(col, 8);
        EXPECT_EQ(beforeAdd[row * 9 + col], '.') << "the pop took a cell that was not free";
        ASSERT_TRUE(bob.SendMsg(GM_POP_ADDED, body));
    }
    Sleep(800);
    EXPECT_EQ(bob.Board(2), alice.Board(0)) << "bob's copy lacks the added pops";
    EXPECT_NE(alice.Board(0), beforeAdd);

    // The server clears alice's lowest row at both tables: the copies stay equal.
    const std::string beforeClear = alice.Board(0);
    ASSERT_TRUE(alice.SendMsg(GM_CLEAR_ROWS, LE32(0) + LE32(2) + LE32(1)));
    ASSERT_TRUE(bob.SendMsg(GM_CLEAR_ROWS, LE32(0) + LE32(2) + LE32(1)));
    Sleep(800);
    EXPECT_NE(alice.Board(0), beforeClear);
    EXPECT_EQ(bob.Board(2), alice.Board(0));

    // A fall of alice's first coloured cell told to bob: that cell goes, the listed missing
    // eighth cell of a short row is skipped, nothing else changes.
    std::string expectFall = bob.Board(2);
    size_t first = expectFall.find_first_of("1234567");
    ASSERT_NE(first, std::string::npos);
    const WORD fallCell = WORD((first / 9) << 8 | (first % 9));
    expectFall[first] = '.';
    ASSERT_TRUE(bob.SendMsg(GM_FALL, LE32(2) + LE32(2) + std::string((const char*)&fallCell, 2) + std::string("\x07\x01", 2)));
    Sleep(800);
    EXPECT_EQ(bob.Board(2), expectFall);

    // The launch key after holding the Right key: a turned angle below the mouse's last aim.
    const int lastAim = shots[sizeof shots / sizeof shots[0] - 1].angle;
    Key(VK_RIGHT, false);
    Sleep(400);
    Key(VK_RIGHT, true);
    Key(VK_SPACE, false);
    Key(VK_SPACE, true);
    std::string m = alice.NextLaunch(5);
    ASSERT_EQ(JsonInt(m, "id"), (long long)GM_LAUNCH) << "the launch key launched nothing: " << m;
    const DWORD keyAngle = U32At(BodyOf(m), 4);
    EXPECT_LT(keyAngle, (DWORD)lastAim);
    EXPECT_GE(keyAngle, 20u);

    // Typed into the chat: nothing launches.
    Sleep(300);
    const POINT chat = alice.ScreenPoint(TEST_CHAT_X + 20, TEST_CHAT_Y + TEST_CHAT_H - 15);
    SetCursorPos(chat.x, chat.y);
    MouseButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    Sleep(300);
    for (int i = 0; i < 3; i++) {
        Key(VK_SPACE, false);
        Key(VK_SPACE, true);
    }
    m = alice.NextLaunch(2);
    EXPECT_NE(JsonInt(m, "id"), (long long)GM_LAUNCH) << "a key typed into the chat launched";
}
