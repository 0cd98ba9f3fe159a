// A whole round at a table of the local table server (tools/tableserver.py): two real clients
// (TvTable.exe through the lobby; alice at seat 0, bob at seat 1) and a spectator who watches
// alice. Teams and ready by clicks and the Start key, the count-down, launches aimed with the
// mouse and replayed at the other tables, items used on each other, alice's board lost, the
// results and back to the seats. What each client sent is read back from the server's log and
// checked byte for byte; every client's copy of a board equals its owner's cell by cell; bad
// start, reset, result and item messages change nothing and the connection stays. Pictures of
// both tables at the start, in the middle and at the results go to test-output/. Four clients
// in two teams play a round to the results; two chat through the table's chat server. A board
// that ends with a ceiling drop has that drop in every client's copy.
#include <winsock2.h>
#include <windows.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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
#define GM_GAME_START 0x8002D003u
#define GM_LAUNCH 0x0002D005u
#define GM_FALL 0x0002D007u
#define GM_CEILING_DOWN 0x0002D01Au
#define GM_ITEM_GIVEN 0x8002D008u
#define GM_PET 0x0002D00Cu
#define GM_USE_ITEM 0x0002D00Du
#define GM_ITEM_USED 0x8002D00Eu
#define GM_BOARD_RESET 0x8002D014u
#define GM_RESULT 0x8002D024u
#define GM_SCORE 0x8002D028u
#define GM_EMERGENCY 0x0002D02Au
#define GM_HEARTBEAT 0x0002D02Eu
#define FM_LOGIN 0x200u
#define FM_KEEPALIVE 0x201u

const int kItem = 3;   // the test skin's item that queues an effect
// Skin buttons, in the table's order (GameDlg.h).
const int kButtonStart = 0, kButtonTeamA = 7, kButtonTeamB = 8;

// The start board of every player (ceiling 0): a wall of 3s and 4s, a row of 1s under it and
// two 2s that hang from the 1s alone. A 1 shot up joins the row and the 2s fall; from then on
// the sequence's 5s and 6s only pile up.
const char* const kStart[14] = {
    "34343434", "4343434.", "34343434", "4343434.", "34343434", "4343434.", "34343434",
    "1111111.", "2......2", "........", "........", "........", "........", "........"};

std::string StartCells()
{
    std::string cells;
    for (const char* row : kStart)
        for (int c = 0; c < 8; c++)
            cells += char(row[c] == '.' ? 0 : row[c] - '0'), cells += '\0';
    return cells;
}

std::string Sequence()
{
    std::string s(255, '\0');
    s[0] = 1;
    for (size_t i = 1; i < s.size(); i++)
        s[i] = char(i % 2 ? 5 : 6);
    return s;
}

std::string Hex(const std::string& s) { return PeerSession::Hex(s); }

std::string Unhex(const std::string& hex)
{
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += (char)strtoul(hex.substr(i, 2).c_str(), NULL, 16);
    return out;
}

// The control connection of the table server that the fixture started (TV_TABLE_SERVER).
class TableServer
{
public:
    TableServer()
    {
        const char* ini = getenv("TV_TABLE_SERVER");
        if (!ini || !*ini)
            return;
        std::string path = std::string("Z:") + ini;
        for (char& c : path)
            if (c == '/')
                c = '\\';
        const int port = GetPrivateProfileIntA("TableServer", "control", 0, path.c_str());
        SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_port = htons((u_short)port);
        a.sin_addr.s_addr = inet_addr("127.0.0.1");
        DWORD timeout = 20000;
        setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, (const char*)&timeout, sizeof timeout);
        if (port && connect(s, (sockaddr*)&a, sizeof a) == 0)
            m_sock = s;
        else
            closesocket(s);
    }
    ~TableServer()
    {
        if (m_sock != INVALID_SOCKET)
            closesocket(m_sock);
    }
    bool Ok() const { return m_sock != INVALID_SOCKET; }

    std::string Request(const std::string& fields)
    {
        std::string line = "{" + fields + "}\n";
        if (!Ok() || send(m_sock, line.data(), int(line.size()), 0) != int(line.size()))
            return "";
        for (;;) {
            size_t nl = m_pending.find('\n');
            if (nl != std::string::npos) {
                std::string answer = m_pending.substr(0, nl);
                m_pending.erase(0, nl + 1);
                return answer;
            }
            char buf[8192];
            int n = recv(m_sock, buf, sizeof buf, 0);
            if (n <= 0)
                return "";
            m_pending.append(buf, n);
        }
    }
    // The table's first logged message from index `start` on that matches; "" after `seconds`.
    std::string Next(int start, long long seat = -1, long long id = -1, double seconds = 5, bool skipBeats = true)
    {
        char f[200];
        snprintf(f, sizeof f, "\"op\": \"next\", \"table\": %d, \"start\": %d, \"timeout\": %g%s", table, start,
                 seconds, seat >= 0 ? (", \"seat\": " + std::to_string(seat)).c_str() : "");
        std::string req = f;
        if (id >= 0)
            req += ", \"id\": " + std::to_string(id);
        req += ", \"skip\": [" + std::to_string(GM_HEARTBEAT) + ", " + std::to_string(FM_KEEPALIVE) + "]";
        if (id == GM_HEARTBEAT || !skipBeats)
            req = req.substr(0, req.find(", \"skip\""));
        std::string m = Request(req);
        return JsonTrue(m, "ok") ? m : "";
    }
    int LogSize() { return int(JsonInt(Request("\"op\": \"next\", \"table\": " + std::to_string(table) +
                                               ", \"start\": 1000000, \"timeout\": 0"), "index", 0)); }
    bool SendTo(int seat, const std::vector<std::pair<DWORD, std::string>>& msgs)
    {
        std::string list;
        for (const auto& m : msgs)
            list += (list.empty() ? "" : ", ") + PeerSession::Msg(m.first, Hex(m.second));
        return JsonTrue(Request("\"op\": \"send\", \"table\": " + std::to_string(table) +
                                ", \"seat\": " + std::to_string(seat) + ", \"msgs\": [" + list + "]"), "ok");
    }

    int table = -1;

private:
    SOCKET m_sock = INVALID_SOCKET;
    std::string m_pending;
};

void Mouse(DWORD down, DWORD up)
{
    INPUT in[2];
    ZeroMemory(in, sizeof in);
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = down;
    in[1].mi.dwFlags = up;
    SendInput(2, in, sizeof(INPUT));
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

struct FindEdit
{
    bool lines;  // the multi-line one, else the single line
    HWND found;
};

BOOL CALLBACK FindChatEdit(HWND h, LPARAM lp)
{
    FindEdit* f = (FindEdit*)lp;
    char cls[16];
    if (GetClassNameA(h, cls, sizeof cls) && lstrcmpiA(cls, "Edit") == 0 &&
        ((GetWindowLongA(h, GWL_STYLE) & ES_MULTILINE) != 0) == f->lines)
        f->found = h;
    return f->found == NULL;
}

// One client through the lobby, with its board and round dumps.
class Table
{
public:
    // Nothing listens on chat port 1: the chat pane does not connect (and says so in a line).
    Table(int port, const char* seat, const char* name, const std::string& dir, const std::string& layout,
          int chatPort = 1)
        : name(name), boardDump(dir + name + "_boards.txt"), roundDump(dir + name + "_round.txt")
    {
        DeleteFileA(boardDump.c_str());
        DeleteFileA(roundDump.c_str());
        SetEnvironmentVariableA("TV_TEST_BOARD", layout.c_str());
        SetEnvironmentVariableA("TV_BOARD_DUMP", boardDump.c_str());
        SetEnvironmentVariableA("TV_ROUND_DUMP", roundDump.c_str());
        std::vector<std::string> args = LaunchArgs(port, seat, std::to_string(chatPort).c_str());
        args[1] = name;
        started = StartClient(true, false, args, &lobby);
        SetEnvironmentVariableA("TV_TEST_BOARD", NULL);
        SetEnvironmentVariableA("TV_BOARD_DUMP", NULL);
        SetEnvironmentVariableA("TV_ROUND_DUMP", NULL);
    }
    ~Table()
    {
        if (pid) {
            EndChildrenOf(pid);   // the music player would wait for its first command
            HANDLE h = OpenProcess(PROCESS_TERMINATE, FALSE, pid);
            if (h) {
                TerminateProcess(h, 9);
                CloseHandle(h);
            }
        }
        if (started)
            FinishProcess(lobby);
    }
    // Waits for the table window.
    bool Open()
    {
        pid = started ? ChildOf(lobby.dwProcessId, 10000) : 0;
        window = pid ? WaitForWindow(pid, 30000, [](HWND h) {
            RECT r;
            return GetWindowRect(h, &r) && r.right - r.left == TEST_TABLE_W;
        }) : NULL;
        return window != NULL;
    }
    std::string Round() const { return ReadTextFile(roundDump); }
    // Waits until the round dump holds every one of `texts`; the dump, or "" on time-out.
    std::string WaitRound(const std::vector<std::string>& texts, DWORD ms = 10000) const
    {
        for (DWORD start = GetTickCount(); GetTickCount() - start < ms; Sleep(100)) {
            std::string d = Round();
            bool all = !d.empty();
            for (const std::string& t : texts)
                all = all && d.find(t) != std::string::npos;
            if (all)
                return d;
        }
        return "";
    }
    // View v's 14 rows of 8 ('.' empty), or "" when there is no dump yet.
    std::string Board(int v) const
    {
        std::string text = ReadTextFile(boardDump);
        const std::string head = "view " + std::to_string(v) + "\n";
        size_t at = text.find(head);
        if (at == std::string::npos || text.size() < at + head.size() + 14 * 9)
            return "";
        return text.substr(at + head.size(), 14 * 9);
    }
    POINT Screen(int x, int y) const
    {
        POINT p = {x, y};
        ClientToScreen(window, &p);
        return p;
    }
    void Click(int x, int y) const
    {
        POINT p = Screen(x, y);
        SetCursorPos(p.x, p.y);
        Sleep(50);
        Mouse(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
        Sleep(200);
    }
    // On top and focused: a click on the table's lower edge, where nothing lies.
    void Focus() const
    {
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
        Click(TEST_TABLE_W / 2 - 100, TEST_TABLE_H - 8);
    }
    // Aims with the mouse (4 pixels a degree from the centre) and launches with the right button.
    void Shoot(int angle) const
    {
        const int dx = angle < 90 ? 4 * (90 - angle) : -4 * (angle - 90);
        POINT p = Screen(TEST_TABLE_W / 2 + dx, TEST_TABLE_H - 8);
        SetCursorPos(p.x, p.y);
        Sleep(150);
        Mouse(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    }
    // The chat pane's line window (lines) or input line, in the chat control of the table.
    HWND ChatEdit(bool lines) const
    {
        FindEdit f = {lines, NULL};
        EnumChildWindows(window, &FindChatEdit, (LPARAM)&f);
        return f.found;
    }
    // The pane's last line (another process's edit: asked by message).
    std::string LastChatLine() const
    {
        char text[4096] = "";
        DWORD_PTR n = 0;
        SendMessageTimeoutA(ChatEdit(true), WM_GETTEXT, sizeof text, (LPARAM)text, SMTO_ABORTIFHUNG, 2000, &n);
        const std::string all = text;
        return all.substr(all.rfind('\n') == std::string::npos ? 0 : all.rfind('\n') + 1);
    }
    bool WaitChatLine(const std::string& line, DWORD ms = 5000) const
    {
        for (DWORD start = GetTickCount(); GetTickCount() - start < ms; Sleep(100))
            if (LastChatLine() == line)
                return true;
        return false;
    }
    // A click into the pane's input line, the text typed key by key, then Return.
    void Say(const char* text) const
    {
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
        RECT r;
        GetWindowRect(ChatEdit(false), &r);
        SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        Sleep(50);
        Mouse(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
        Sleep(200);
        for (const char* c = text; *c; c++)
            Key(WORD(VkKeyScanA(*c) & 0xFF));
        Key(VK_RETURN);
    }
    void Snap(const char* phase) const
    {
        // A window draws only what no other window covers: it comes up first.
        Focus();
        Sleep(300);
        SavePicture(WindowPixels(window), ("table_round_" + name + "_" + phase + ".bmp").c_str());
    }

    std::string name, boardDump, roundDump;
    PROCESS_INFORMATION lobby = {};
    bool started = false;
    DWORD pid = 0;
    HWND window = NULL;
};

// Alice (seat 0) and bob (seat 1) at the table on `port` and eve (seat 4), who watches alice.
struct ThreeAtTable
{
    ThreeAtTable(int port, const std::string& dir, const std::string& layout)
        : alice(port, "1", "alice", dir, layout), bob(port, "2", "bob", dir, layout), eve(port, "5", "eve", dir, layout)
    {
    }
    // Waits for the three windows, places them apart and waits for their round dumps.
    ::testing::AssertionResult Open()
    {
        if (!alice.Open() || !bob.Open() || !eve.Open())
            return ::testing::AssertionFailure() << "a table window did not open";
        SetWindowPos(eve.window, HWND_BOTTOM, 384, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        SetWindowPos(bob.window, HWND_TOP, 384, 288, 0, 0, SWP_NOSIZE);
        SetWindowPos(alice.window, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
        for (const Table* t : {&alice, &bob, &eve})
            if (t->WaitRound({"local"}).empty())
                return ::testing::AssertionFailure() << t->name << " writes no round dump";
        return ::testing::AssertionSuccess();
    }

    Table alice, bob, eve;
};

// Waits until every board equals the first; returns the last boards read.
std::vector<std::string> SameBoards(const std::vector<std::pair<const Table*, int>>& views, DWORD ms = 6000)
{
    std::vector<std::string> got;
    for (DWORD start = GetTickCount(); GetTickCount() - start < ms; Sleep(100)) {
        got.clear();
        for (const auto& v : views)
            got.push_back(v.first->Board(v.second));
        bool same = !got[0].empty();
        for (const std::string& b : got)
            same = same && b == got[0];
        if (same)
            break;
    }
    return got;
}

#define EXPECT_SAME_BOARDS(views)                                                        \
    do {                                                                                 \
        std::vector<std::string> b_ = SameBoards(views);                                 \
        for (size_t i_ = 1; i_ < b_.size(); i_++)                                        \
            EXPECT_EQ(b_[i_], b_[0]) << "board copy " << i_ << " differs from its owner's"; \
    } while (0)

std::string Words(std::initializer_list<DWORD> w)
{
    Body b;
    for (DWORD v : w)
        b.u32(v);
    return b.bytes;
}

// The launch a shot of `colour` at `angle` that stuck at (row, column) must have sent, given
// the owner's board before and after: every pop that went is listed, row by row, the cleared
// ones (of the shot's colour) first, then the fallen ones.
std::string ExpectedLaunch(DWORD seat, int angle, int colour, int row, int col, const std::string& before,
                           const std::string& after)
{
    std::string placed = before;
    placed[row * 9 + col] = char('0' + colour);
    std::vector<WORD> cleared, fallen;
    for (int r = 0; r < 14; r++)
        for (int c = 0; c < 8; c++) {
            const char was = placed[r * 9 + c], is = after[r * 9 + c];
            if (was != '.' && is == '.')
                (was == '0' + colour ? cleared : fallen).push_back(WORD(r << 8 | c));
        }
    Body b;
    b.u32(seat).u32(angle).u32(colour << 16 | 1).u32(row).u32(col).u32(DWORD(cleared.size())).u32(DWORD(fallen.size()));
    for (WORD w : cleared)
        b.u16(w);
    for (WORD w : fallen)
        b.u16(w);
    return b.bytes;
}

DWORD U32At(const std::string& s, size_t at)
{
    DWORD v = 0;
    if (at + 4 <= s.size())
        memcpy(&v, &s[at], 4);
    return v;
}

// The round dump's line of one view.
std::string ViewLine(const std::string& dump, int view)
{
    const std::string key = "view " + std::to_string(view) + " ";
    size_t at = dump.find(key);
    return at == std::string::npos ? "" : dump.substr(at, dump.find('\n', at) - at);
}

// What a malformed message may not change: every line but the other player's board (he
// keeps playing meanwhile), whose status, team and score still count.
std::string Unchangeable(std::string dump)
{
    const std::string other = ViewLine(dump, 1);
    dump.replace(dump.find(other), other.size(), other.substr(0, other.find(" pop ")));
    return dump;
}

// A table of the fixture's server with these players and settings; its game and chat ports.
bool MakeTable(TableServer& server, const std::string& fields, int* port, int* chatPort)
{
    const std::string made = server.Request("\"op\": \"table\", " + fields);
    if (!JsonTrue(made, "ok"))
        return false;
    server.table = int(JsonInt(made, "table"));
    *port = int(JsonInt(made, "port"));
    *chatPort = int(JsonInt(made, "chat_port"));
    return *port > 0 && *chatPort > 0;
}

// The folder of the round's dumps, with a layout file that puts nothing on the boards; false
// when the file cannot be written.
bool RoundFolder(std::string* dir, std::string* layout)
{
    *dir = ProgramFolder() + "..\\tests\\table_round\\";
    CreateDirectoryA(dir->c_str(), NULL);
    *layout = *dir + "empty_board.txt";
    FILE* f = fopen(layout->c_str(), "w");
    if (!f)
        return false;
    for (int r = 0; r < 14; r++)
        fputs("........\n", f);
    fputs("1 2\n", f);
    return fclose(f) == 0;
}

}  // namespace

class TableRound : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        WSADATA wsa;
        WSAStartup(MAKEWORD(2, 2), &wsa);
    }
};

TEST_F(TableRound, TwoPlayersAndASpectatorPlayARoundToTheResults)
{
    TableServer server;
    ASSERT_TRUE(server.Ok()) << "the table server is not running (TV_TABLE_SERVER)";
    std::string made = server.Request("\"op\": \"table\", \"players\": [\"alice\", \"bob\"], \"sequence\": \"" +
                                      Hex(Sequence()) + "\", \"cells\": \"" + Hex(StartCells()) +
                                      "\", \"ceiling\": 0, \"items\": [" + std::to_string(kItem) +
                                      "], \"item_every\": 2, \"drop_every\": 0, \"emergency\": 2, "
                                      "\"back_delay\": 8");
    ASSERT_TRUE(JsonTrue(made, "ok")) << made;
    server.table = int(JsonInt(made, "table"));
    const int port = int(JsonInt(made, "port"));

    std::string dir, layout;
    ASSERT_TRUE(RoundFolder(&dir, &layout));

    ThreeAtTable three(port, dir, layout);
    ASSERT_TRUE(three.Open());
    Table &alice = three.alice, &bob = three.bob, &eve = three.eve;

    // Teams by the skin buttons, ready by the Start key (alice) and the start button (bob).
    alice.Focus();
    alice.Click(TEST_BUTTON_X(kButtonTeamA) + 4, TEST_BUTTON_Y(kButtonTeamA) + 4);
    bob.Focus();
    bob.Click(TEST_BUTTON_X(kButtonTeamB) + 4, TEST_BUTTON_Y(kButtonTeamB) + 4);
    EXPECT_FALSE(eve.WaitRound({"view 0 status 1 team 1", "view 1 status 1 team 2"}).empty()) << eve.Round();
    bob.Click(TEST_BUTTON_X(kButtonStart) + 4, TEST_BUTTON_Y(kButtonStart) + 4);
    alice.Focus();
    Key(VK_F2);

    // The start: every board loaded, the count-down running, then the round.
    std::string d = alice.WaitRound({"view 0 status 3", "view 1 status 3"});
    ASSERT_FALSE(d.empty()) << "no round started: " << alice.Round();
    EXPECT_NE(d.find("running 0"), std::string::npos) << "no count-down: " << d;
    alice.Snap("start");
    bob.Snap("start");
    std::string startBoard;
    for (const char* row : kStart)
        startBoard += std::string(row) + "\n";
    EXPECT_EQ(alice.Board(0), startBoard);
    EXPECT_SAME_BOARDS((std::vector<std::pair<const Table*, int>>{{&alice, 0}, {&alice, 1}, {&bob, 0}, {&bob, 1},
                                                                   {&eve, 0}, {&eve, 1}}));
    ASSERT_FALSE(alice.WaitRound({"running 1"}, 6000).empty()) << "the count-down did not end";
    ASSERT_FALSE(bob.WaitRound({"running 1"}, 3000).empty());

    const std::vector<std::pair<const Table*, int>> aliceBoards = {{&alice, 0}, {&bob, 1}, {&eve, 0}};
    const std::vector<std::pair<const Table*, int>> bobBoards = {{&bob, 0}, {&alice, 1}, {&eve, 1}};
    const std::string sequence = Sequence();
    int aliceShots = 0, bobShots = 0, cleared = 0, fallen = 0;
    int logAt = server.LogSize();

    // A shot by alice: its launch message derived from her board before and after, and every
    // copy of her board equal to hers once the replays have landed. Her k-th launch shoots
    // the sequence's k-th colour, whoever made it (the shot timer launches too).
    auto aliceShoots = [&](int angle) {
        SCOPED_TRACE("alice's shot " + std::to_string(aliceShots + 1) + " at " + std::to_string(angle));
        for (std::string m; !(m = server.Next(logAt, 0, GM_LAUNCH, 0)).empty(); aliceShots++)
            logAt = int(JsonInt(m, "index")) + 1;
        const std::string before = alice.Board(0);
        alice.Shoot(angle);
        std::string m = server.Next(logAt, 0, GM_LAUNCH, 5);
        ASSERT_FALSE(m.empty()) << "alice sent no launch";
        logAt = int(JsonInt(m, "index")) + 1;
        const std::string body = Unhex(JsonStr(m, "body"));
        const int colour = sequence[aliceShots++];
        std::string after;
        for (int i = 0; i < 50 && (after = alice.Board(0)) == before; i++)
            Sleep(100);
        EXPECT_EQ(body, ExpectedLaunch(0, angle, colour, int(U32At(body, 12)), int(U32At(body, 16)), before, after));
        EXPECT_EQ(before[U32At(body, 12) * 9 + U32At(body, 16)], '.') << "the pop took a cell that was not free";
        cleared += int(U32At(body, 20));
        fallen += int(U32At(body, 24));
        EXPECT_SAME_BOARDS(aliceBoards);
    };
    auto bobShoots = [&](int angle) {
        bob.Focus();
        bob.Shoot(angle);
        std::string m = server.Next(logAt, 1, GM_LAUNCH, 5);
        ASSERT_FALSE(m.empty()) << "bob sent no launch";
        EXPECT_EQ(U32At(Unhex(JsonStr(m, "body")), 4), DWORD(angle));
        bobShots++;
        EXPECT_SAME_BOARDS(bobBoards);
    };

    alice.Focus();
    aliceShoots(89);
    EXPECT_EQ(cleared, 8) << "the 1 shot up joins the row of seven 1s";
    EXPECT_EQ(fallen, 2) << "the two 2s hang from the 1s alone";
    bobShoots(80);
    alice.Focus();
    aliceShoots(89);
    ASSERT_FALSE(alice.WaitRound({"held 3/3 "}).empty()) << "no item for alice's second launch: " << alice.Round();

    // Bad messages to alice while she holds her item: a start too short, with ceiling 14, for
    // seat 4, with the sequence index 255; resets too short, with ceiling 14, for seat 7; a
    // result too short; items given too short or to seat 5; the bag-emptying item used from
    // seat 4 or on seat 9; an item use on seat 8. Then a marker: a score for the empty seat 3.
    const std::string start = Words({DWORD(-1), 0}) + StartCells() + Words({0});
    std::string badCeiling = start, badSeat = start, badIndex = start;
    badCeiling[4] = 14;
    badSeat.replace(0, 4, Words({4}));
    badIndex.replace(232, 4, Words({255}));
    const std::string reset = Words({0, 0, 0}) + StartCells();
    std::string resetCeiling = reset, resetSeat = reset;
    resetCeiling[4] = 14;
    resetSeat[0] = 7;
    const std::string before = Unchangeable(alice.WaitRound({"held 3/3 "}));
    const std::string beforeBoards = alice.Board(0);
    ASSERT_TRUE(server.SendTo(0, {
        {GM_GAME_START, start.substr(0, 235)}, {GM_GAME_START, badCeiling}, {GM_GAME_START, badSeat},
        {GM_GAME_START, badIndex}, {GM_BOARD_RESET, reset.substr(0, 12 + 223)}, {GM_BOARD_RESET, resetCeiling},
        {GM_BOARD_RESET, resetSeat}, {GM_RESULT, Words({5, 5, 5, 5, 1, 2, 3}) + std::string(3, '\0')},
        {GM_ITEM_GIVEN, Words({0}) + std::string(7, '\3')}, {GM_ITEM_GIVEN, Words({5, kItem, 0})},
        {GM_ITEM_USED, Words({4, 0, 54, 3, 0})}, {GM_ITEM_USED, Words({1, 9, 54, 3, 0})},
        {GM_USE_ITEM, Words({1, 8, kItem, 0})}, {GM_SCORE, Words({3, 4242})}}));
    std::string after = alice.WaitRound({"view 3 status 0 team 0 score 4242"});
    ASSERT_FALSE(after.empty()) << alice.Round();
    after.replace(after.find("score 4242"), 10, "score 0");
    EXPECT_EQ(Unchangeable(after), before);
    EXPECT_EQ(alice.Board(0), beforeBoards);
    const int beat = server.LogSize();
    EXPECT_FALSE(server.Next(beat, 0, GM_HEARTBEAT, 3).empty()) << "alice's client stopped talking";

    // Bob's second launch brings his item; he uses it on alice (the Player2 key: view 1), and
    // she on him. Each use goes out, the server tells both, and the target echoes it.
    bobShoots(100);
    ASSERT_FALSE(bob.WaitRound({"held 3/3 "}).empty()) << bob.Round();
    Key('2');
    std::string use = server.Next(logAt, 1, GM_USE_ITEM, 5);
    EXPECT_EQ(JsonStr(use, "body"), Hex(Words({1, 0, kItem, 0}))) << use;
    std::string echo = server.Next(logAt, 0, GM_ITEM_USED, 5);
    EXPECT_EQ(JsonStr(echo, "body"), Hex(Words({1, 0, kItem, 3, 0}))) << "alice's echo: " << echo;
    EXPECT_FALSE(alice.WaitRound({"effects 3:3\n"}).empty()) << alice.Round();
    alice.Focus();
    aliceShoots(89);
    Key('2');
    use = server.Next(logAt, 0, GM_USE_ITEM, 5);
    EXPECT_EQ(JsonStr(use, "body"), Hex(Words({0, 1, kItem, 0}))) << use;
    echo = server.Next(logAt, 1, GM_ITEM_USED, 5);
    EXPECT_EQ(JsonStr(echo, "body"), Hex(Words({0, 1, kItem, 3, 0}))) << "bob's echo: " << echo;
    EXPECT_FALSE(alice.WaitRound({"effects 3:2\n", "held 0/-1 "}).empty()) << "one landing used one: " << alice.Round();
    EXPECT_FALSE(bob.WaitRound({"effects 3:3\n", "held 0/-1 "}).empty()) << bob.Round();
    EXPECT_FALSE(eve.WaitRound({"effects\n", "held 0/-1 "}).empty()) << "a spectator holds nothing: " << eve.Round();

    // The emergency key: one call for help of the two the server allowed.
    Key(VK_F3);
    EXPECT_FALSE(server.Next(logAt, 0, GM_EMERGENCY, 5).empty()) << "no emergency call";
    EXPECT_FALSE(alice.WaitRound({"emergency 1\n"}).empty()) << alice.Round();
    bob.Snap("middle");
    alice.Snap("middle");

    // Alice piles 5s and 6s up the middle until her board is lost.
    bool lost = false;
    for (int i = 0; i < 8 && !lost; i++) {
        aliceShoots(89);
        for (int w = 0; w < 10 && !lost; w++, Sleep(100))
            lost = JsonInt(server.Request("\"op\": \"state\", \"table\": " + std::to_string(server.table)),
                           "status") == 4;
    }
    ASSERT_TRUE(lost) << "alice's board was never lost: " << alice.Round();

    // The results: bob of team B is the one left and wins; alice loses 10, bob wins 10.
    const std::vector<std::string> results = {"shown 1 order 2 1 ", "view 0 status 4 team 1 score -10",
                                              "view 1 status 5 team 2 score 10"};
    EXPECT_FALSE(alice.WaitRound(results).empty()) << alice.Round();
    alice.Snap("results");
    EXPECT_FALSE(bob.WaitRound({"shown 1 order 2 1 ", "view 0 status 5 team 2 score 10",
                                "view 1 status 4 team 1 score -10"}).empty()) << bob.Round();
    bob.Snap("results");
    EXPECT_FALSE(eve.WaitRound(results).empty()) << eve.Round();
    EXPECT_SAME_BOARDS(aliceBoards);
    EXPECT_SAME_BOARDS(bobBoards);

    // Back to the seats: each player is told so in a box (string 8); once it is answered he is
    // seated.
    for (Table* t : {&alice, &bob}) {
        HWND box = WaitForWindow(t->pid, 12000, IsThemedMessageBox);
        ASSERT_TRUE(box != NULL) << t->name << " was not sent back to the seat";
        char text[256] = "";
        GetDlgItemTextA(box, kThemedBoxTextId, text, sizeof text);
        EXPECT_EQ(text, ResourceString(8));
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        EXPECT_FALSE(t->WaitRound({"view 0 status 1 team 0"}).empty()) << t->Round();
    }

    // Every message the three clients sent, byte for byte. Launches were checked as they came;
    // here their framing and their seat.
    const std::string loginTail = std::string(40, '\0').replace(0, 6, "text-b") +
                                  std::string(40, '\0').replace(0, 6, "text-c") + std::string("\x4d\0", 2);
    int teamSeen[2] = {}, readySeen[2] = {}, launches[2] = {};
    for (int at = 0;;) {
        std::string m = server.Next(at, -1, -1, 0, false);
        if (m.empty())
            break;
        at = int(JsonInt(m, "index")) + 1;
        const long long seat = JsonInt(m, "seat"), id = JsonInt(m, "id");
        const std::string body = Unhex(JsonStr(m, "body"));
        SCOPED_TRACE("message " + std::to_string(at - 1) + " from seat " + std::to_string(seat) + ": " +
                     std::to_string(id) + " " + JsonStr(m, "body"));
        EXPECT_EQ(JsonInt(m, "extra"), 0);
        switch (id) {
        case FM_LOGIN: {
            const char* names[] = {"alice", "bob", "", "", "eve"};
            ASSERT_LE(seat, 4);
            EXPECT_EQ(body, std::string(20, '\0').replace(0, strlen(names[seat]), names[seat]) + loginTail +
                                std::string(1, char(seat)) + std::string("\0\3\0\0\0", 5));
            break;
        }
        case FM_KEEPALIVE:
            EXPECT_EQ(seat, 4);
            EXPECT_EQ(body, "");
            break;
        case GM_HEARTBEAT:
            EXPECT_EQ(body, Words({DWORD(seat)}));
            break;
        case GM_PET:
            EXPECT_EQ(body.size(), 8u);
            EXPECT_EQ(U32At(body, 0), DWORD(seat));
            EXPECT_TRUE(U32At(body, 4) >= 1 && U32At(body, 4) <= 3);
            break;
        case GM_TEAM:
            // The team button, then team 0 when sent back to the seat.
            EXPECT_EQ(body, Words({DWORD(seat), DWORD(teamSeen[seat & 1]++ ? 0 : seat + 1)}));
            break;
        case GM_READY:
            EXPECT_EQ(body, Words({DWORD(seat), 0}));
            readySeen[seat & 1]++;
            break;
        case GM_LAUNCH:
            EXPECT_EQ(U32At(body, 0), DWORD(seat));
            EXPECT_EQ(body.size(), 28 + 2 * (U32At(body, 20) + U32At(body, 24)));
            EXPECT_EQ(U32At(body, 8) & 0xFFFF, 1u);
            launches[seat & 1]++;
            break;
        case GM_USE_ITEM:
        case GM_ITEM_USED:
            break;   // checked as they came
        case GM_EMERGENCY:
            EXPECT_EQ(body, Words({0}));
            break;
        default:
            ADD_FAILURE() << "a message nobody should have sent";
        }
        EXPECT_TRUE(seat <= 1 || id == FM_LOGIN || id == FM_KEEPALIVE) << "the spectator sent it";
    }
    EXPECT_EQ(teamSeen[0], 2);
    EXPECT_EQ(teamSeen[1], 2);
    EXPECT_EQ(readySeen[0], 1);
    EXPECT_EQ(readySeen[1], 1);
    EXPECT_EQ(launches[0], aliceShots);
    EXPECT_GE(launches[1], bobShots);
}

// A spectator who comes during the round gets the running boards; a player whose client ends
// loses, and the one left wins.
TEST_F(TableRound, ALateSpectatorSeesTheRunningRoundAndADroppedPlayerLoses)
{
    TableServer server;
    ASSERT_TRUE(server.Ok()) << "the table server is not running (TV_TABLE_SERVER)";
    std::string made = server.Request("\"op\": \"table\", \"players\": [\"alice\", \"bob\"], \"sequence\": \"" +
                                      Hex(Sequence()) + "\", \"cells\": \"" + Hex(StartCells()) +
                                      "\", \"item_every\": 0, \"drop_every\": 0, \"back_delay\": 30");
    ASSERT_TRUE(JsonTrue(made, "ok")) << made;
    server.table = int(JsonInt(made, "table"));
    const int port = int(JsonInt(made, "port"));
    std::string dir, layout;
    ASSERT_TRUE(RoundFolder(&dir, &layout));

    Table alice(port, "1", "alice", dir, layout);
    auto bob = std::make_unique<Table>(port, "2", "bob", dir, layout);
    ASSERT_TRUE(alice.Open() && bob->Open()) << "a table window did not open";
    SetWindowPos(bob->window, HWND_TOP, 384, 288, 0, 0, SWP_NOSIZE);
    ASSERT_FALSE(bob->WaitRound({"local"}).empty());
    bob->Focus();
    Key(VK_F2);
    alice.Focus();
    Key(VK_F2);
    ASSERT_FALSE(alice.WaitRound({"running 1", "view 1 status 3"}, 10000).empty()) << alice.Round();
    alice.Focus();   // the start gave each table the focus of its own
    alice.Shoot(89);
    ASSERT_FALSE(server.Next(0, 0, GM_LAUNCH, 5).empty()) << "alice sent no launch";
    const std::string aliceBoard = SameBoards({{&alice, 0}, {bob.get(), 1}})[0];

    // Eve watches seat 1 (bob, her view 0); alice's board reaches her as it stands.
    Table eve(port, "6", "eve", dir, layout);
    ASSERT_TRUE(eve.Open());
    SetWindowPos(eve.window, HWND_BOTTOM, 384, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_FALSE(eve.WaitRound({"running 1", "view 0 status 3", "view 1 status 3 team 0 score 0 pop 1 "}).empty())
        << eve.Round();
    EXPECT_EQ(eve.Board(1), aliceBoard);
    EXPECT_EQ(eve.Board(0), bob->Board(0));
    alice.Focus();
    alice.Shoot(89);
    ASSERT_FALSE(server.Next(0, 0, GM_LAUNCH, 5).empty());
    EXPECT_SAME_BOARDS((std::vector<std::pair<const Table*, int>>{{&alice, 0}, {&eve, 1}}));

    // Bob's client ends: he has lost, alice is left and wins.
    bob.reset();
    const std::vector<std::string> results = {"shown 1 order 1 2 ", "status 5 team 0 score 10",
                                              "status 4 team 0 score -10"};
    const std::string a = alice.WaitRound(results, 15000);
    EXPECT_NE(a.find("view 0 status 5"), std::string::npos) << alice.Round();
    const std::string e = eve.WaitRound(results, 5000);
    EXPECT_NE(e.find("view 0 status 4"), std::string::npos) << eve.Round();
}

// Two clients at one table chat through its chat server: a line typed into one pane shows in
// both with the sender's name; when the chat server lets them go, each pane says so and a line
// typed then says at once that it did not go out, while the table goes on.
TEST_F(TableRound, TwoPlayersChatThroughTheTablesChatServer)
{
    TableServer server;
    ASSERT_TRUE(server.Ok()) << "the table server is not running (TV_TABLE_SERVER)";
    int port = 0, chatPort = 0;
    ASSERT_TRUE(MakeTable(server, "\"players\": [\"alice\", \"bob\"], \"item_every\": 0, \"drop_every\": 0",
                          &port, &chatPort));
    std::string dir, layout;
    ASSERT_TRUE(RoundFolder(&dir, &layout));
    Table alice(port, "1", "alice", dir, layout, chatPort);
    Table bob(port, "2", "bob", dir, layout, chatPort);
    ASSERT_TRUE(alice.Open() && bob.Open()) << "a table window did not open";
    SetWindowPos(bob.window, HWND_TOP, 384, 288, 0, 0, SWP_NOSIZE);
    ASSERT_TRUE(alice.ChatEdit(true) && alice.ChatEdit(false) && bob.ChatEdit(false)) << "no chat pane";
    const std::string chatOp = "\"op\": \"chat\", \"table\": " + std::to_string(server.table);
    std::string chat;
    for (DWORD start = GetTickCount(); GetTickCount() - start < 10000; Sleep(100)) {
        chat = server.Request(chatOp);
        if (chat.find("\"alice\"") != std::string::npos && chat.find("\"bob\"") != std::string::npos)
            break;
    }
    ASSERT_NE(chat.find("\"bob\""), std::string::npos) << "both chat panes log in: " << chat;
    ASSERT_NE(chat.find("\"alice\""), std::string::npos) << chat;

    alice.Say("hello bob");
    EXPECT_TRUE(bob.WaitChatLine("[alice] hello bob")) << bob.LastChatLine();
    EXPECT_TRUE(alice.WaitChatLine("[alice] hello bob")) << "the sender's own line: " << alice.LastChatLine();
    bob.Say("hi alice");
    EXPECT_TRUE(alice.WaitChatLine("[bob] hi alice")) << alice.LastChatLine();
    chat = server.Request(chatOp);
    EXPECT_NE(chat.find("{\"name\": \"alice\", \"text\": \"" + Hex("hello bob") + "\"}, {\"name\": \"bob\", "
                        "\"text\": \"" + Hex("hi alice") + "\"}"), std::string::npos) << chat;
    bob.Snap("chat");

    // The chat server lets both go.
    EXPECT_TRUE(JsonTrue(server.Request("\"op\": \"chat_close\", \"table\": " + std::to_string(server.table)), "ok"));
    for (const Table* t : {&alice, &bob})
        EXPECT_TRUE(t->WaitChatLine("[系统] 与聊天服务器的连接已断开")) << t->name << ": " << t->LastChatLine();
    const DWORD before = GetTickCount();
    bob.Say("anyone");
    EXPECT_TRUE(bob.WaitChatLine("[系统] 没有连上聊天服务器，这句话没有发出：anyone", 2000)) << bob.LastChatLine();
    EXPECT_LT(GetTickCount() - before, 3000u);
    // The table still answers: a team click goes out.
    bob.Focus();
    const int at = server.LogSize();
    bob.Click(TEST_BUTTON_X(kButtonTeamB) + 4, TEST_BUTTON_Y(kButtonTeamB) + 4);
    EXPECT_FALSE(server.Next(at, 1, GM_TEAM, 5).empty()) << "bob's table stopped after the chat went";
}

// Four clients in two teams (alice and carol A at seats 0 and 2, bob and dave B at 1 and 3)
// on boards one shot from their end: bob's board goes, then dave's, and team A wins. Each
// client shows the seats in its own order (its own first, then the others by seat), with
// their teams and results, and every copy of bob's and dave's boards equals its owner's.
TEST_F(TableRound, FourPlayersInTwoTeamsPlayARoundToTheResults)
{
    TableServer server;
    ASSERT_TRUE(server.Ok()) << "the table server is not running (TV_TABLE_SERVER)";
    // Eleven rows of 1 and 2, 3 and 4 where no three of a colour touch, and a sequence of 5s:
    // the first shot sticks in row 12.
    std::string cells;
    for (int r = 0; r < 14; r++)
        for (int c = 0; c < 8; c++)
            cells += char(r < 11 && (r % 2 == 0 || c < 7) ? 1 + (c + r / 2) % 2 + 2 * (r % 2) : 0), cells += '\0';
    int port = 0, chatPort = 0;
    ASSERT_TRUE(MakeTable(server, "\"players\": [\"alice\", \"bob\", \"carol\", \"dave\"], \"sequence\": \"" +
                                      Hex(std::string(255, '\5')) + "\", \"cells\": \"" + Hex(cells) +
                                      "\", \"item_every\": 0, \"drop_every\": 0, \"back_delay\": 30",
                          &port, &chatPort));
    std::string dir, layout;
    ASSERT_TRUE(RoundFolder(&dir, &layout));
    Table alice(port, "1", "alice", dir, layout, chatPort);
    Table bob(port, "2", "bob", dir, layout, chatPort);
    Table carol(port, "3", "carol", dir, layout, chatPort);
    Table dave(port, "4", "dave", dir, layout, chatPort);
    Table* const all[] = {&alice, &bob, &carol, &dave};
    const int corner[4][2] = {{0, 0}, {384, 0}, {0, 288}, {384, 288}};
    for (int i = 0; i < 4; i++) {
        ASSERT_TRUE(all[i]->Open()) << all[i]->name << "'s table window did not open";
        SetWindowPos(all[i]->window, HWND_TOP, corner[i][0], corner[i][1], 0, 0, SWP_NOSIZE);
        ASSERT_FALSE(all[i]->WaitRound({"local " + std::to_string(i)}).empty()) << all[i]->name << ": "
                                                                                 << all[i]->Round();
    }
    for (int i = 0; i < 4; i++) {
        const int button = i % 2 ? kButtonTeamB : kButtonTeamA;
        all[i]->Focus();
        all[i]->Click(TEST_BUTTON_X(button) + 4, TEST_BUTTON_Y(button) + 4);
    }
    ASSERT_FALSE(alice.WaitRound({"view 1 status 1 team 2", "view 2 status 1 team 1", "view 3 status 1 team 2"})
                     .empty()) << alice.Round();
    for (int i = 3; i >= 0; i--) {
        all[i]->Focus();
        Key(VK_F2);
    }
    for (Table* t : all)
        ASSERT_FALSE(t->WaitRound({"running 1", "view 0 status 3", "view 1 status 3", "view 2 status 3",
                                   "view 3 status 3"}, 10000).empty()) << t->name << ": " << t->Round();

    // Seats in each client's order: its own, then the others by seat. Teams by seat: 1 2 1 2.
    const int views[4][4] = {{0, 1, 2, 3}, {1, 0, 2, 3}, {2, 0, 1, 3}, {3, 0, 1, 2}};
    auto teamOf = [](int seat) { return seat % 2 ? 2 : 1; };
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(all[i]->name);
        const std::string d = all[i]->Round();
        for (int v = 0; v < 4; v++) {
            const std::string want =
                "view " + std::to_string(v) + " status 3 team " + std::to_string(teamOf(views[i][v])) + " ";
            EXPECT_EQ(ViewLine(d, v).substr(0, want.size()), want) << d;
        }
    }

    // Bob's shot ends his board; team B still has dave. Then dave's ends it: team A is left.
    bob.Focus();
    bob.Shoot(50);
    ASSERT_FALSE(server.Next(0, 1, GM_LAUNCH, 5).empty()) << "bob sent no launch";
    dave.Focus();
    dave.Shoot(130);
    ASSERT_FALSE(server.Next(0, 3, GM_LAUNCH, 5).empty()) << "dave sent no launch";

    // Results by seat: alice and carol first (+10 for each of the two beaten), dave third
    // (out last), bob fourth; -10 each.
    const int status[4] = {5, 4, 5, 4}, score[4] = {20, -10, 20, -10};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(all[i]->name);
        std::vector<std::string> want = {"shown 1 order 1 4 1 3\n"};
        for (int v = 0; v < 4; v++) {
            const int seat = views[i][v];
            want.push_back("view " + std::to_string(v) + " status " + std::to_string(status[seat]) + " team " +
                           std::to_string(teamOf(seat)) + " score " + std::to_string(score[seat]) + " ");
        }
        EXPECT_FALSE(all[i]->WaitRound(want).empty()) << all[i]->Round();
    }
    alice.Snap("four_results");
    dave.Snap("four_results");
    EXPECT_SAME_BOARDS((std::vector<std::pair<const Table*, int>>{{&bob, 0}, {&alice, 1}, {&carol, 2}, {&dave, 2}}));
    EXPECT_SAME_BOARDS((std::vector<std::pair<const Table*, int>>{{&dave, 0}, {&alice, 3}, {&bob, 3}, {&carol, 3}}));
    EXPECT_NE(bob.Board(0), dave.Board(0)) << "the two shots took different cells";
}

// The ceiling drop that comes with the end of a board. The server lowers alice's ceiling after
// every first or every sixth of her launches: the third drop itself ends her board, or her
// sixth launch does and its drop follows. Either way the last thing to happen to her board is
// a drop, and every copy of it (hers, bob's, the spectator's) takes that drop.
TEST_F(TableRound, TheDropThatEndsABoardReachesEveryCopy)
{
    const struct { const char* dropEvery; const char* name; } cases[] = {
        {"1", "the drop ends the board"},
        {"6", "the launch ends the board, its drop follows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableServer server;
        ASSERT_TRUE(server.Ok()) << "the table server is not running (TV_TABLE_SERVER)";
        std::string made = server.Request("\"op\": \"table\", \"players\": [\"alice\", \"bob\"], \"sequence\": \"" +
                                          Hex(Sequence()) + "\", \"cells\": \"" + Hex(StartCells()) +
                                          "\", \"item_every\": 0, \"drop_every\": " + c.dropEvery +
                                          ", \"back_delay\": 30");
        ASSERT_TRUE(JsonTrue(made, "ok")) << made;
        server.table = int(JsonInt(made, "table"));
        const int port = int(JsonInt(made, "port"));
        const std::string dir = ProgramFolder() + "..\\tests\\table_round\\";
        const std::string layout = dir + "empty_board.txt";

        ThreeAtTable three(port, dir, layout);
        ASSERT_TRUE(three.Open());
        Table &alice = three.alice, &bob = three.bob, &eve = three.eve;
        bob.Focus();
        Key(VK_F2);
        alice.Focus();
        Key(VK_F2);
        ASSERT_FALSE(alice.WaitRound({"running 1", "view 1 status 3"}, 10000).empty()) << alice.Round();

        // Alice shoots straight up until her board is out.
        bool lost = false;
        for (int i = 0; i < 12 && !lost; i++) {
            alice.Focus();
            alice.Shoot(89);
            for (int w = 0; w < 15 && !lost; w++, Sleep(100))
                lost = JsonInt(server.Request("\"op\": \"state\", \"table\": " + std::to_string(server.table)),
                               "status") == 4;
        }
        ASSERT_TRUE(lost) << "alice's board was never lost: " << alice.Round();

        // What alice told the server about her board, in order: its last entry is a drop's echo.
        std::string told;
        for (int at = 0;;) {
            std::string m = server.Next(at, 0, -1, 0);
            if (m.empty())
                break;
            at = int(JsonInt(m, "index")) + 1;
            const long long id = JsonInt(m, "id");
            if (id == GM_LAUNCH || id == GM_CEILING_DOWN || id == GM_FALL)
                told += id == GM_LAUNCH ? "L" : id == GM_FALL ? "F" : "D";
        }
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back(), 'D') << "alice's launches (L), falls (F) and drops (D): " << told;

        // Her board's ceiling and cells as each client holds them once the round is over.
        auto copyOf = [](const Table& t, int view) {
            const std::string line = ViewLine(t.WaitRound({"shown 1"}), view);
            const size_t ceiling = line.find(" ceiling "), cells = line.find(" cells ");
            if (ceiling == std::string::npos || cells == std::string::npos)
                return std::string("no dump");
            return line.substr(ceiling, line.find(" queue ") - ceiling) + line.substr(cells);
        };
        const std::string own = copyOf(alice, 0);
        const long drops = long(std::count(told.begin(), told.end(), 'D'));
        EXPECT_EQ(own.substr(0, own.find(" cells ")), " ceiling " + std::to_string(drops)) << "every drop on her own";
        EXPECT_EQ(copyOf(bob, 1), own) << "bob's copy of alice's board";
        EXPECT_EQ(copyOf(eve, 0), own) << "the spectator's copy of alice's board";
    }
}
