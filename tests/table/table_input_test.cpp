// The table's skin buttons, game keys and item bar driven by real input (SendInput clicks,
// cursor moves and keys) on the real client (TvTable.exe through the lobby, alice at seat 2,
// bob at seat 0 in view 1) against the scripted server: what the client sends for each, what
// a disabled button or a refused action does not send, the item bar's pixels while an item is
// dragged, a spectator's buttons, where the round's start puts the cursor, and items' effects
// on the mouse aim, the launches and the falls the client reports.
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
#define GM_BACK_TO_SEAT 0x8002D01Du
#define GM_LAUNCH 0x0002D005u
#define GM_FALL 0x0002D007u
#define GM_POP_SEQUENCE 0x8002D025u
#define GM_GAME_START 0x8002D003u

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

DWORD U32At(const std::string& hex, size_t byte)
{
    DWORD v = 0;
    for (int i = 3; i >= 0; i--)
        v = v << 8 | strtoul(hex.substr(2 * (byte + i), 2).c_str(), NULL, 16);
    return v;
}

// Every channel of a 0x00RRGGBB pixel within `tolerance` of the colour (a 16-bit colour
// widens on the screen: 248 shows as 255).
::testing::AssertionResult Near(DWORD pixel, COLORREF c, int tolerance)
{
    const int got[3] = {int(pixel >> 16 & 255), int(pixel >> 8 & 255), int(pixel & 255)};
    const int want[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
    for (int i = 0; i < 3; i++)
        if (abs(got[i] - want[i]) > tolerance) {
            char text[64];
            snprintf(text, sizeof text, "pixel %06lx, expected %02x%02x%02x", (unsigned long)pixel, want[0],
                     want[1], want[2]);
            return ::testing::AssertionFailure() << text;
        }
    return ::testing::AssertionSuccess();
}

COLORREF Halfway(COLORREF a, COLORREF b)
{
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
               (GetBValue(a) + GetBValue(b)) / 2);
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
        const std::string boardFile = std::string(temp) + "tv_input_board_" + std::to_string(GetCurrentProcessId()) + ".txt";
        if (layout) {
            FILE* f = fopen(boardFile.c_str(), "w");
            ASSERT_TRUE(f);
            fputs(layout, f);
            fclose(f);
            SetEnvironmentVariableA("TV_TEST_BOARD", boardFile.c_str());
        }
        started = StartClient(true, false, LaunchArgs(session.GamePort(), launchSeat), &pi);
        SetEnvironmentVariableA("TV_ROUND_DUMP", NULL);
        SetEnvironmentVariableA("TV_TEST_BOARD", NULL);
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

    // The pop colours and seats 0 and 2 playing: the round of a test board runs.
    void StartRound()
    {
        const std::string sequence(255, '\2');
        ASSERT_TRUE(Send(M(GM_POP_SEQUENCE, sequence) + ", " + M(GM_SEAT_STATUS, Body().u32(1).u32(0).u32(1).u32(0).bytes)));
        ASSERT_FALSE(WaitDump(dump, "running 1").empty()) << ReadTextFile(dump);
    }
    // An item used by bob on alice, and its echo.
    void ItemOnAlice(BYTE kind, DWORD count)
    {
        const std::string used = Body().u32(0).u32(2).u8(kind).fill(3, 0).u32(count).u32(1).bytes;
        ASSERT_TRUE(Send(M(GM_ITEM_USED, used)));
        ASSERT_EQ(Next(), Sent(GM_ITEM_USED, Body().u32(0).u32(2).u8(kind).fill(3, 0).u32(count).u32(1)));
    }

    const char* launchSeat = "3";     // from 1: alice's seat 2; 7: seat 6, watching seat 2
    const char* layout = nullptr;     // the test board, when set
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
    // The mouse over a button shows its hover frame, and the normal one once it leaves.
    MoveTo(TEST_BUTTON_X(kTeamA) + 8, TEST_BUTTON_Y(kTeamA) + 8);
    Sleep(100);
    EXPECT_TRUE(Near(WindowPixels(window).At(TEST_BUTTON_X(kTeamA) + 1, TEST_BUTTON_Y(kTeamA) + 1),
                     TEST_BUTTON_COLOUR(kTeamA, 2), 8));
    MoveTo(TEST_BUTTON_X(kTeamA) - 20, TEST_BUTTON_Y(kTeamA) + 8);
    Sleep(100);
    EXPECT_TRUE(Near(WindowPixels(window).At(TEST_BUTTON_X(kTeamA) + 1, TEST_BUTTON_Y(kTeamA) + 1),
                     TEST_BUTTON_COLOUR(kTeamA, 1), 8));

    // The held team's button shows pressed, the other two normal.
    auto expectTeamShown = [&](int held) {
        Sleep(100);
        const Picture face = WindowPixels(window);
        for (int b : {kTeamFree, kTeamA, kTeamB})
            EXPECT_TRUE(Near(face.At(TEST_BUTTON_X(b) + 1, TEST_BUTTON_Y(b) + 1),
                             TEST_BUTTON_COLOUR(b, b == held ? 3 : 1), 8)) << "team button " << b;
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        ClickButton(c.button);
        EXPECT_EQ(Next(), Sent(c.id, Body().u32(2).u32(c.word)));
        if (c.id == GM_TEAM)
            expectTeamShown(c.button);
    }
    ASSERT_FALSE(WaitDump(dump, "view 0 status 2 team 0").empty()) << ReadTextFile(dump);
    // Getting ready says so in the chat pane.
    EXPECT_NE(EditTexts(window).find(ResourceString(31)), std::string::npos) << EditTexts(window);
    ClickButton(kStart);
    ClickButton(kTeamA);
    Key(VK_F2);
    EXPECT_EQ(Next(), Marker()) << "a disabled button or the Start key while ready sent something";

    // Pressing a button and leaving it before the release clicks nothing.
    const std::string result = Body().u32(0).u32(0).u32(5).u32(0).u32(2).u32(3).u32(1).u32(4).bytes;
    ASSERT_TRUE(Send(M(GM_RESULT, result)));
    ASSERT_FALSE(WaitDump(dump, "view 0 status 5").empty()) << ReadTextFile(dump);
    expectTeamShown(kTeamFree);   // enabled again, with the team still held
    const int bx = TEST_BUTTON_X(kTeamB), by = TEST_BUTTON_Y(kTeamB);
    MoveTo(bx + 4, by + 4);
    Mouse(MOUSEEVENTF_LEFTDOWN);
    Sleep(100);
    EXPECT_TRUE(Near(WindowPixels(window).At(bx + 1, by + 1), TEST_BUTTON_COLOUR(kTeamB, 3), 8)) << "pressed";
    MoveTo(bx + 40, by + 4);
    Sleep(100);
    EXPECT_TRUE(Near(WindowPixels(window).At(bx + 1, by + 1), TEST_BUTTON_COLOUR(kTeamB, 1), 8)) << "left";
    MoveTo(bx + 4, by + 4);
    Sleep(100);
    EXPECT_TRUE(Near(WindowPixels(window).At(bx + 1, by + 1), TEST_BUTTON_COLOUR(kTeamB, 2), 8)) << "back";
    Mouse(MOUSEEVENTF_LEFTUP);
    Sleep(150);
    EXPECT_EQ(Next(), Marker()) << "a press left and taken back clicked";

    // Finished (status 5): the Start key readies again; the team buttons are enabled by the
    // results.
    Key(VK_F2);
    EXPECT_EQ(Next(), Sent(GM_READY, Body().u32(2).u32(0)));
    ClickButton(kTeamB);
    EXPECT_EQ(Next(), Marker()) << "team B stays disabled while ready";

    // Back to the seat: the team is free again, and once the box is answered its button
    // shows it among the enabled three.
    ASSERT_TRUE(Send(M(GM_BACK_TO_SEAT, Body().u32(2).bytes)));
    EXPECT_EQ(Next(), Sent(GM_TEAM, Body().u32(2).u32(0)));
    HWND box = WaitForWindow(clientPid, 10000, IsThemedMessageBox);
    ASSERT_TRUE(box != NULL) << "no box for the return to the seat";
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_FALSE(WaitDump(dump, "view 0 status 1 team 0").empty()) << ReadTextFile(dump);
    expectTeamShown(kTeamFree);
}

TEST_F(TableInput, TheRoundsStartCentresTheCursorOnlyWhenTheTableItselfHasTheFocus)
{
    const std::string start = Body().u32(0xFFFFFFFF).u32(0).fill(224, 0).u32(0).bytes;
    POINT centre = {TEST_TABLE_W / 2, TEST_TABLE_H / 2};
    ClientToScreen(window, &centre);
    const struct { const char* what; int x, y; bool centred; } cases[] = {
        {"the table", 40, 400, true},
        {"the chat pane's input line", TEST_CHAT_X + 20, TEST_CHAT_Y + TEST_CHAT_H - 15, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Click(c.x, c.y);
        POINT before;
        GetCursorPos(&before);
        ASSERT_TRUE(Send(M(GM_GAME_START, start)));
        EXPECT_EQ(Next(), Marker());
        POINT after;
        GetCursorPos(&after);
        if (c.centred) {
            EXPECT_EQ(after.x, centre.x);
            EXPECT_EQ(after.y, centre.y);
        } else {
            EXPECT_EQ(after.x, before.x);
            EXPECT_EQ(after.y, before.y);
        }
    }
}

TEST_F(TableInput, WithTheMouseModeOffTheCaptionButtonsLoseTheirHoverOverTheCaption)
{
    // The mouse button turns the mouse mode off (the button shows normal, not pressed).
    ClickButton(kMouse);
    MoveTo(300, 300);
    Sleep(100);
    const int sx = TEST_BUTTON_X(kSetting), sy = TEST_BUTTON_Y(kSetting);
    EXPECT_TRUE(Near(WindowPixels(window).At(TEST_BUTTON_X(kMouse) + 1, TEST_BUTTON_Y(kMouse) + 1),
                     TEST_BUTTON_COLOUR(kMouse, 1), 8));
    MoveTo(sx + 8, sy + 8);
    Sleep(100);
    EXPECT_TRUE(Near(WindowPixels(window).At(sx + 1, sy + 1), TEST_BUTTON_COLOUR(kSetting, 2), 8));
    // Over the caption the table gets no mouse move: the frame hands it the cursor.
    MoveTo(sx - 60, sy + 8);
    ASSERT_EQ(SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(100 + sx - 60, 100 + sy + 8)), HTCAPTION);
    Sleep(150);
    EXPECT_TRUE(Near(WindowPixels(window).At(sx + 1, sy + 1), TEST_BUTTON_COLOUR(kSetting, 1), 8));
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

TEST_F(TableInput, TheItemBarShowsIconsAndLabelsAndTheDraggedIconAtHalfAlpha)
{
    // 54 in front at (20, 400), 3 behind it at (46, 400); the front item's label below.
    ASSERT_TRUE(Send(M(GM_ITEM_GIVEN, Body().u32(2).u8(3).fill(3, 0).u32(0).bytes) + ", " +
                     M(GM_ITEM_GIVEN, Body().u32(2).u8(54).fill(3, 0).u32(0).bytes)));
    ASSERT_TRUE(WaitHeld("54 3"));
    Sleep(100);
    Picture bar = WindowPixels(window);
    ASSERT_EQ(bar.width, TEST_TABLE_W);
    EXPECT_TRUE(Near(bar.At(20, 400), TEST_ITEM2_COLOUR, 8));
    EXPECT_TRUE(Near(bar.At(43, 423), TEST_ITEM2_COLOUR, 8));
    EXPECT_TRUE(Near(bar.At(45, 410), TEST_TABLE_COLOUR, 8)) << "the gap between the icons";
    EXPECT_TRUE(Near(bar.At(46, 400), TEST_ITEM_COLOUR, 8));
    EXPECT_TRUE(Near(bar.At(69, 423), TEST_ITEM_COLOUR, 8));
    EXPECT_TRUE(Near(bar.At(70, 410), TEST_TABLE_COLOUR, 8)) << "past the last item";
    // The label at (22, 428): its keyed rows show the table, its bar the label's colour.
    EXPECT_TRUE(Near(bar.At(30, 428), TEST_TABLE_COLOUR, 8));
    EXPECT_TRUE(Near(bar.At(30, 431), TEST_LABEL_COLOUR(1), 8));
    EXPECT_TRUE(Near(bar.At(21, 431), TEST_TABLE_COLOUR, 8));
    SavePicture(bar, "table_input_bar.bmp");

    // The mouse over the second item shows its label instead.
    MoveTo(58, 410);
    Sleep(100);
    EXPECT_TRUE(Near(WindowPixels(window).At(30, 431), TEST_LABEL_COLOUR(0), 8));

    // Dragged: the icon follows the cursor, centred and half blended over the table.
    Mouse(MOUSEEVENTF_LEFTDOWN);
    Sleep(60);
    MoveTo(190, 150);
    Sleep(150);
    Picture drag = WindowPixels(window);
    SavePicture(drag, "table_input_drag.bmp");
    const COLORREF blend = Halfway(TEST_ITEM_COLOUR, TEST_TABLE_COLOUR);
    EXPECT_TRUE(Near(drag.At(190, 150), blend, 6));
    EXPECT_TRUE(Near(drag.At(178, 138), blend, 6));
    EXPECT_TRUE(Near(drag.At(201, 161), blend, 6));
    EXPECT_TRUE(Near(drag.At(177, 150), TEST_TABLE_COLOUR, 8));
    EXPECT_TRUE(Near(drag.At(190, 162), TEST_TABLE_COLOUR, 8));
    EXPECT_TRUE(Near(drag.At(46, 400), TEST_ITEM_COLOUR, 8)) << "the item stays on the bar";
    Mouse(MOUSEEVENTF_LEFTUP);
    Sleep(150);
    EXPECT_TRUE(Near(WindowPixels(window).At(190, 150), TEST_TABLE_COLOUR, 8)) << "the drop ends the drag";
    EXPECT_TRUE(WaitHeld("54 3"));
}

// Watching seat 2 from seat 6.
class SpectatorInput : public TableInput
{
protected:
    SpectatorInput() { launchSeat = "7"; }
};

TEST_F(SpectatorInput, TheTeamStartAndPetButtonsAreDisabledFromTheStart)
{
    Sleep(200);
    Picture face = WindowPixels(window);
    SavePicture(face, "table_input_spectator.bmp");
    const struct { int button; int state; } cases[] = {
        {kTeamFree, 4}, {kTeamA, 4}, {kTeamB, 4}, {kStart, 4}, {kPet, 4},
        {kEmergency, 4},   // until the server grants uses
        {kQuit, 1}, {kSetting, 1}, {kHelp, 1},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(face.At(TEST_BUTTON_X(c.button) + 2, TEST_BUTTON_Y(c.button) + 2),
                         TEST_BUTTON_COLOUR(c.button, c.state), 8)) << "button " << c.button;
    // A click leaves a disabled button as it is.
    ClickButton(kTeamA);
    EXPECT_TRUE(Near(WindowPixels(window).At(TEST_BUTTON_X(kTeamA) + 2, TEST_BUTTON_Y(kTeamA) + 2),
                     TEST_BUTTON_COLOUR(kTeamA, 4), 8));
    // The results enable a player's team buttons, never a spectator's.
    const std::string result = Body().u32(0).u32(0).u32(5).u32(0).u32(2).u32(3).u32(1).u32(4).bytes;
    ASSERT_TRUE(Send(M(GM_RESULT, result)));
    ASSERT_FALSE(WaitDump(dump, "shown 1").empty()) << ReadTextFile(dump);
    Sleep(200);
    face = WindowPixels(window);
    for (int b : {kTeamFree, kTeamA, kTeamB})
        EXPECT_TRUE(Near(face.At(TEST_BUTTON_X(b) + 2, TEST_BUTTON_Y(b) + 2), TEST_BUTTON_COLOUR(b, 4), 8))
            << "button " << b << " after the results";
}

// Row 0 full; two pops hang from nothing in rows 3 and 4.
const char kHanging[] =
    "11111111\n"
    "........\n"
    "........\n"
    "3.......\n"
    "4.......\n"
    "........\n........\n........\n........\n........\n........\n........\n........\n........\n"
    "1 2\n";

class EffectsInPlay : public TableInput
{
protected:
    EffectsInPlay() { layout = kHanging; }
    // Aims by the cursor's offset from the table's centre and launches with the right
    // button: the launch's body in hex.
    std::string LaunchAt(int dx)
    {
        MoveTo(TEST_TABLE_W / 2 + dx, TEST_TABLE_H - 10);
        Sleep(120);
        Mouse(MOUSEEVENTF_RIGHTDOWN);
        Mouse(MOUSEEVENTF_RIGHTUP);
        std::string m;
        for (int i = 0; i < 8 && m.compare(0, 9, "0002d005 ") != 0; i++)
            m = Next();
        EXPECT_EQ(m.compare(0, 9, "0002d005 "), 0) << "no launch: " << m;
        return m.size() > 9 ? m.substr(9) : "";
    }
};

TEST_F(EffectsInPlay, ItemsUsedOnThePlayerChangeTheAimTheLaunchesAndReportTheFalls)
{
    StartRound();
    Click(TEST_TABLE_W / 2 + 200, TEST_TABLE_H - 10);   // the focus, from a plain part of the table

    // Item 104: the lowest row (4) explodes; the pop in row 3 hangs from nothing and falls:
    // GM_FALL {seat 2, 1 cell, row 3 column 0}.
    ItemOnAlice(104, 0);
    EXPECT_EQ(Next(), Sent(GM_FALL, Body().u32(2).u32(1).u16(0x0300)));
    ASSERT_FALSE(WaitDump(dump, "view 0 status 3 team 0 score 0 pop 0 ceiling 0 queue 1 2 cells 11111111" +
                                    std::string(13 * 8, '0')).empty()) << ReadTextFile(dump);

    // Effect 3 (one shot): the aim stays within 65..115 however far the cursor goes.
    ItemOnAlice(3, 1);
    std::string body = LaunchAt(200);
    EXPECT_EQ(U32At(body, 4), 65u);
    EXPECT_EQ(U32At(body, 8) & 0xFFFF, 1u);
    ASSERT_FALSE(WaitDump(dump, "effects\n").empty()) << "effect 3 did not wear off: " << ReadTextFile(dump);
    // Without it the same cursor aims at 40.
    EXPECT_EQ(U32At(LaunchAt(200), 4), 40u);

    // Effect 1: the mouse is reversed: 40 pixels right of the centre aims 10 degrees left.
    ItemOnAlice(1, 1);
    EXPECT_EQ(U32At(LaunchAt(40), 4), 100u);

    // Effect 108: an area shot (kind 6); 107: a row shot (kind 7).
    ItemOnAlice(108, 1);
    EXPECT_EQ(U32At(LaunchAt(0), 8) & 0xFFFF, 6u);
    ItemOnAlice(107, 1);
    EXPECT_EQ(U32At(LaunchAt(0), 8) & 0xFFFF, 7u);

    // Effect 55 with count 2: one launch shoots two pops, each its own kind-5 message.
    ItemOnAlice(55, 2);
    body = LaunchAt(0);
    EXPECT_EQ(U32At(body, 8) & 0xFFFF, 5u);
    std::string second;
    for (int i = 0; i < 8 && second.compare(0, 9, "0002d005 ") != 0; i++)
        second = Next();
    ASSERT_EQ(second.compare(0, 9, "0002d005 "), 0) << "one pop of the multi-shot: " << second;
    EXPECT_EQ(U32At(second.substr(9), 8) & 0xFFFF, 5u);
    ASSERT_FALSE(WaitDump(dump, "effects\n").empty()) << ReadTextFile(dump);
}
