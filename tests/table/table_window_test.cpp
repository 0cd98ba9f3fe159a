// The table window of the real client (TvTable.exe: the client on a skin of plain test
// pictures) started by the lobby against the scripted server: the timers run (frames and
// heartbeats), the frame's layers lie in their order, the chat pane takes its place, Enter
// and Escape do nothing, the window minimises, restores and is dragged by its caption, and
// closing during a round is refused with string 18 while the connection lives, allowed for a
// spectator and once the connection closed. A pop that carries an item shows the item's
// picture on the screen (table_item_pop.bmp), the music the table asks for as it opens
// reaches the player, and without its chat control the table closes with a failure.
#include <windows.h>
#include <tlhelp32.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>

#include "TestSkinColours.h"
#include "net_peers.h"
#include "tvkit/Client.h"
#include "tvkit/Files.h"
#include "tvkit/Message.h"

namespace {

#define MSGBOX_TEXT 29811
#define GM_HEARTBEAT 0x2D02E
#define IDS_ROUND_RUNNING 18

struct Search
{
    DWORD pid;
    bool box;    // the message box, else the table window (the table picture's width)
    HWND found;
};

BOOL CALLBACK Match(HWND hwnd, LPARAM lp)
{
    Search* s = (Search*)lp;
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != s->pid || !IsWindowVisible(hwnd))
        return TRUE;
    RECT r;
    GetWindowRect(hwnd, &r);
    bool isBox = GetDlgItem(hwnd, MSGBOX_TEXT) != NULL;
    if (s->box ? !isBox : (isBox || r.right - r.left != TEST_TABLE_W))
        return TRUE;
    s->found = hwnd;
    return FALSE;
}

HWND WaitWindow(DWORD pid, bool box, DWORD ms)
{
    for (DWORD waited = 0; waited < ms; waited += 100, Sleep(100)) {
        Search s = {pid, box, NULL};
        EnumWindows(Match, (LPARAM)&s);
        if (s.found)
            return s.found;
    }
    return NULL;
}

// The screen's pixel at a point of the window.
COLORREF ScreenPixel(HWND w, int x, int y)
{
    RECT r;
    GetWindowRect(w, &r);
    HDC dc = GetDC(NULL);
    COLORREF c = GetPixel(dc, r.left + x, r.top + y);
    ReleaseDC(NULL, dc);
    return c;
}

// A colour as the 16-bit display holds it: 5, 6 and 5 bits.
std::string Hex(COLORREF c)
{
    char s[16];
    sprintf(s, "#%04x", (GetRValue(c) >> 3) << 11 | (GetGValue(c) >> 2) << 5 | GetBValue(c) >> 3);
    return s;
}

// The window's area of the screen as a 24-bit BMP file.
bool SaveScreenBmp(HWND w, const std::string& path)
{
    RECT r;
    GetWindowRect(w, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    HDC screen = GetDC(NULL);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi;
    ZeroMemory(&bi, sizeof bi);
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    void* bits = NULL;
    HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ old = SelectObject(mem, dib);
    BitBlt(mem, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    SelectObject(mem, old);
    const DWORD stride = (width * 3 + 3) & ~3u, size = stride * height;
    BITMAPFILEHEADER fh = {0x4D42, DWORD(sizeof fh + sizeof bi.bmiHeader + size), 0, 0,
                           DWORD(sizeof fh + sizeof bi.bmiHeader)};
    FILE* f = fopen(path.c_str(), "wb");
    bool ok = f && bits;
    if (ok) {
        fwrite(&fh, sizeof fh, 1, f);
        fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f);
        fwrite(bits, 1, size, f);
    }
    if (f)
        fclose(f);
    DeleteObject(dib);
    DeleteDC(mem);
    ReleaseDC(NULL, screen);
    return ok;
}

// One client run: the lobby starts TvTable.exe for `seat` (from 1) with the given test
// environment; the scripted server logs it in with alice (seat 2) and bob (seat 0).
class TableRun
{
public:
    TableRun(const char* seat, const char* env)
    {
        if (!session.Ok())
            return;
        std::string body = tvkit::LoginReplyBody(2, 7, tvkit::LoginEntry(2, "alice") + tvkit::LoginEntry(0, "bob"));
        session.Request("\"op\": \"answer\", \"id\": 512, \"reply\": " +
                        PeerSession::Msg(0x80000200, PeerSession::Hex(body), 1));
        std::string envName(env, strchr(env, '=') - env);
        SetEnvironmentVariableA(envName.c_str(), strchr(env, '=') + 1);
        started = tvkit::StartClient(true, false, tvkit::LaunchArgs(session.GamePort(), seat), &lobby);
        SetEnvironmentVariableA(envName.c_str(), NULL);
        if (!started || !session.Accept(20))
            return;
        session.RecvMsg(20);  // the login
        for (int i = 0; i < 50 && !pid; i++, Sleep(100))
            pid = tvkit::ChildOf(lobby.dwProcessId);
        client = pid ? OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid) : NULL;
        window = client ? WaitWindow(pid, false, 20000) : NULL;
    }
    ~TableRun()
    {
        if (client) {
            // The client's music player would wait for a first command long after the
            // client, keeping the test's output open.
            tvkit::EndChildrenOf(pid);
            if (WaitForSingleObject(client, 0) != WAIT_OBJECT_0)
                TerminateProcess(client, 9);
            CloseHandle(client);
        }
        if (started) {
            if (WaitForSingleObject(lobby.hProcess, 10000) != WAIT_OBJECT_0)
                TerminateProcess(lobby.hProcess, 9);
            CloseHandle(lobby.hProcess);
        }
    }
    bool Ended(DWORD ms, DWORD* code)
    {
        if (WaitForSingleObject(client, ms) != WAIT_OBJECT_0)
            return false;
        GetExitCodeProcess(client, code);
        return true;
    }
    // The heartbeats among the messages that arrive within `ms`.
    int Heartbeats(DWORD ms)
    {
        int n = 0;
        for (DWORD start = GetTickCount(); GetTickCount() - start < ms;) {
            std::string m = session.RecvMsg(0.5);
            if (JsonInt(m, "id") == GM_HEARTBEAT)
                n++;
        }
        return n;
    }

    PeerSession session;
    BOOL started = FALSE;
    PROCESS_INFORMATION lobby;
    DWORD pid = 0;
    HANDLE client = NULL;
    HWND window = NULL;
};

// The game's music setting, set for one test and put back after it.
class MusicSetting
{
public:
    explicit MusicSetting(DWORD on)
    {
        RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL);
        DWORD size = sizeof old;
        had = key && RegQueryValueExA(key, "MUSIC", NULL, NULL, (BYTE*)&old, &size) == ERROR_SUCCESS;
        if (key)
            RegSetValueExA(key, "MUSIC", 0, REG_DWORD, (const BYTE*)&on, sizeof on);
    }
    ~MusicSetting()
    {
        if (!key)
            return;
        if (had)
            RegSetValueExA(key, "MUSIC", 0, REG_DWORD, (const BYTE*)&old, sizeof old);
        else
            RegDeleteValueA(key, "MUSIC");
        RegCloseKey(key);
    }

private:
    static constexpr const char* kKey = "Software\\Corvantine\\Game\\Tessavune\\SOUND";
    HKEY key = NULL;
    DWORD old = 0;
    bool had = false;
};

} // namespace

class TableWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        WSADATA wsa;
        WSAStartup(MAKEWORD(2, 2), &wsa);
    }
};

TEST_F(TableWindow, RunsItsTimersDrawsItsLayersAndRefusesToCloseDuringTheRound)
{
    // Seated at seat 3 (alice), the start count-down at 3: the round runs after it.
    TableRun run("3", "TV_TEST_COUNTDOWN=3");
    ASSERT_TRUE(run.session.Ok()) << "the scripted peers are not running (TV_NET_PEERS)";
    ASSERT_TRUE(run.window) << "no table window";
    HWND w = run.window;
    RECT rc;
    GetWindowRect(w, &rc);
    EXPECT_EQ(rc.bottom - rc.top, TEST_TABLE_H);

    // The frame, layer by layer: the table picture, the help picture over it while seated,
    // the count-down digit blended over the help picture.
    Sleep(300);
    EXPECT_EQ(Hex(ScreenPixel(w, 100, 100)), Hex(TEST_TABLE_COLOUR));
    EXPECT_EQ(Hex(ScreenPixel(w, 275, 100)), Hex(TEST_HELP_COLOUR));
    COLORREF digit = ScreenPixel(w, TEST_BOARD_X + 128, TEST_BOARD_Y + 198);
    EXPECT_EQ(GetRValue(digit) >> 3, GetRValue(TEST_HELP_COLOUR) >> 3) << Hex(digit);
    EXPECT_GT(GetBValue(digit), 0) << "no digit over the help picture: " << Hex(digit);
    // The title is drawn keyed: some of its pixels are white, the rest the table.
    int white = 0;
    for (int x = TEST_TITLE_X; x < TEST_TITLE_X + 60; x++)
        for (int y = TEST_TITLE_Y; y < TEST_TITLE_Y + 14; y++)
            white += ScreenPixel(w, x, y) == RGB(255, 255, 255);
    EXPECT_GT(white, 5);

    EXPECT_TRUE(SaveScreenBmp(w, tvkit::ProgramFolder() + "..\\tests\\table\\table_window.bmp"));

    // The chat pane sits at the skin's chat rectangle.
    HWND pane = FindWindowExA(w, NULL, NULL, NULL);
    for (; pane && !IsWindowVisible(pane); pane = FindWindowExA(w, pane, NULL, NULL)) {
    }
    ASSERT_TRUE(pane) << "no visible chat pane";
    RECT pr;
    GetWindowRect(pane, &pr);
    EXPECT_EQ(pr.left - rc.left, TEST_CHAT_X);
    EXPECT_EQ(pr.top - rc.top, TEST_CHAT_Y);
    EXPECT_EQ(pr.right - pr.left, TEST_CHAT_W);

    // The timers run: one heartbeat a second, and the frames follow the count-down (its
    // digit changes, then goes when the round starts).
    EXPECT_GE(run.Heartbeats(2600), 2);
    COLORREF later = ScreenPixel(w, TEST_BOARD_X + 128, TEST_BOARD_Y + 198);
    EXPECT_NE(Hex(later), Hex(digit)) << "the frame did not change with the count-down";

    // Enter and Escape do nothing.
    const WPARAM keys[] = {VK_RETURN, VK_ESCAPE};
    for (WPARAM k : keys) {
        PostMessageA(w, WM_KEYDOWN, k, 0);
        PostMessageA(w, WM_KEYUP, k, 0xC0000000);
    }
    Sleep(500);
    EXPECT_TRUE(IsWindow(w) && IsWindowVisible(w));

    // Minimise and restore: back at the same place.
    PostMessageA(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Sleep(500);
    EXPECT_TRUE(IsIconic(w));
    PostMessageA(w, WM_SYSCOMMAND, SC_RESTORE, 0);
    Sleep(500);
    EXPECT_FALSE(IsIconic(w));
    RECT back;
    GetWindowRect(w, &back);
    EXPECT_EQ(back.left, rc.left);
    EXPECT_EQ(back.top, rc.top);

    // The caption strip reports itself as the caption; below it the client area.
    LRESULT onCaption = SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(rc.left + 200, rc.top + TEST_CAPTION_H / 2));
    LRESULT below = SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(rc.left + 200, rc.top + TEST_CAPTION_H + 10));
    EXPECT_EQ(onCaption, HTCAPTION);
    EXPECT_EQ(below, HTCLIENT);

    // Dragged by the caption strip with the real mouse, the window follows.
    SetForegroundWindow(w);
    SetCursorPos(rc.left + 200, rc.top + TEST_CAPTION_H / 2);
    Sleep(100);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    Sleep(100);
    for (int i = 1; i <= 5; i++) {
        SetCursorPos(rc.left + 200 - 6 * i, rc.top + TEST_CAPTION_H / 2 + 4 * i);
        Sleep(50);
    }
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    Sleep(300);
    RECT moved;
    GetWindowRect(w, &moved);
    EXPECT_EQ(moved.left, rc.left - 30);
    EXPECT_EQ(moved.top, rc.top + 20);
    SetWindowPos(w, NULL, rc.left, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    // The dialog class takes double clicks; a double click on the caption toggles full
    // screen instead of maximising, and leaving it puts the window back, topmost.
    EXPECT_TRUE(GetClassLongA(w, GCL_STYLE) & CS_DBLCLKS);
    for (int i = 0; i < 2; i++) {
        PostMessageA(w, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(rc.left + 200, rc.top + 5));
        Sleep(300);
        EXPECT_FALSE(IsZoomed(w));
    }
    GetWindowRect(w, &back);
    EXPECT_EQ(back.right - back.left, TEST_TABLE_W);
    EXPECT_TRUE(GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST);

    // The round runs now: the close is refused with string 18 in the themed box and the table stays.
    PostMessageA(w, WM_CLOSE, 0, 0);
    HWND box = tvkit::WaitForWindow(run.pid, 10000, tvkit::IsThemedMessageBox);
    ASSERT_TRUE(box) << "no refusal";
    char text[256] = "", want[256] = "";
    GetDlgItemTextA(box, tvkit::kThemedBoxTextId, text, sizeof text);
    HMODULE res = LoadLibraryExA((tvkit::ProgramFolder() + "Tessavune_Res.dll").c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(res);
    LoadStringA(res, IDS_ROUND_RUNNING, want, sizeof want);
    FreeLibrary(res);
    EXPECT_STREQ(text, want);
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    DWORD code = 99;
    EXPECT_FALSE(run.Ended(1000, &code));
    EXPECT_TRUE(IsWindow(w));

    // Once the connection is closed the table can be left: after the framework's notice of
    // the lost connection, the closed connection closes it.
    run.session.Request("\"op\": \"close\"");
    bool ended = false;
    for (int i = 0; i < 30 && !ended; i++) {
        if (HWND notice = WaitWindow(run.pid, true, 200))
            PostMessageA(notice, WM_COMMAND, IDCANCEL, 0);
        ended = run.Ended(300, &code);
    }
    ASSERT_TRUE(ended) << "the table did not close with the connection";
    EXPECT_EQ(code, 0u);
}

TEST_F(TableWindow, ASpectatorLeavesARunningRound)
{
    TableRun run("7", "TV_TEST_ROUND=1");
    ASSERT_TRUE(run.session.Ok()) << "the scripted peers are not running (TV_NET_PEERS)";
    ASSERT_TRUE(run.window) << "no table window";
    PostMessageA(run.window, WM_CLOSE, 0, 0);
    DWORD code = 99;
    ASSERT_TRUE(run.Ended(15000, &code)) << "the spectator could not leave";
    EXPECT_EQ(code, 0u);
}

TEST_F(TableWindow, APopThatCarriesAnItemShowsTheItemsPictureOnTheScreen)
{
    // Row 0 of every board: colour 1, then colour 1 carrying item 3 ('a'), then colour 2.
    const std::string board = tvkit::ProgramFolder() + "..\\tests\\table\\item_pop_board.txt";
    FILE* f = fopen(board.c_str(), "w");
    ASSERT_TRUE(f);
    fputs("1a2.....\n", f);
    for (int r = 1; r < 14; r++)
        fputs("........\n", f);
    fputs("1 2\n", f);
    fclose(f);
    const std::string env = "TV_TEST_BOARD=" + board;
    TableRun run("3", env.c_str());
    ASSERT_TRUE(run.session.Ok()) << "the scripted peers are not running (TV_NET_PEERS)";
    ASSERT_TRUE(run.window) << "no table window";
    Sleep(500);
    EXPECT_TRUE(SaveScreenBmp(run.window, tvkit::ProgramFolder() + "..\\tests\\table\\table_item_pop.bmp"));

    // View 0's cells of row 0 lie one pop (32 pixels) apart from (266, 76).
    const int y = TEST_BOARD_Y + 16, plainX = TEST_BOARD_X + 16, itemX = plainX + 32;
    const COLORREF plain = ScreenPixel(run.window, plainX, y);
    EXPECT_EQ(Hex(ScreenPixel(run.window, itemX, y)), Hex(TEST_ITEM_PIC_COLOUR)) << "no item picture on the pop";
    EXPECT_EQ(Hex(ScreenPixel(run.window, itemX - 3, y + 3)), Hex(TEST_ITEM_PIC_COLOUR));
    // Round the picture the pop shows as a plain one does, keyed where the picture's border is.
    EXPECT_NE(Hex(plain), Hex(TEST_ITEM_PIC_COLOUR));
    const int outside[][2] = {{-7, 0}, {7, 0}, {0, -7}, {0, 7}, {-12, 0}};
    for (const auto& d : outside)
        EXPECT_EQ(Hex(ScreenPixel(run.window, itemX + d[0], y + d[1])), Hex(ScreenPixel(run.window, plainX + d[0], y + d[1])))
            << d[0] << "," << d[1];
}

TEST_F(TableWindow, TheFirstMusicRequestReachesThePlayerWhenTheTableOpens)
{
    const std::string track = tvkit::ProgramFolder() + "tv_test_music1.wav";
    ASSERT_TRUE(tvkit::WriteSilentWave(track));
    const std::string log = tvkit::ProgramFolder() + "..\\tests\\table\\table_music_log.txt";
    DeleteFileA(log.c_str());
    MusicSetting on(1);
    SetEnvironmentVariableA("TV_MUSIC_LOG", log.c_str());
    TableRun run("3", "TV_TEST_ROUND=0");
    SetEnvironmentVariableA("TV_MUSIC_LOG", NULL);
    ASSERT_TRUE(run.session.Ok()) << "the scripted peers are not running (TV_NET_PEERS)";
    ASSERT_TRUE(run.window) << "no table window";
    // No round starts here: only the table's opening asks for music, and it is heard.
    std::string text;
    for (int i = 0; i < 50 && text.empty(); i++, Sleep(100))
        text = tvkit::ReadTextFile(log);
    EXPECT_EQ(text, "play ok " + track + "\n");
}

TEST_F(TableWindow, WithoutItsChatControlTheTableClosesWithAFailure)
{
    // The chat control's class registered at a file that does not exist, for this test only:
    // the chat pane cannot be made.
    struct Registration
    {
        Registration()
        {
            RegOpenKeyExA(HKEY_CLASSES_ROOT, "CLSID\\{6C1D7A20-3F52-4B8E-9A41-2E705B11C402}\\InprocServer32", 0,
                          KEY_ALL_ACCESS, &key);
            DWORD size = sizeof path;
            ok = key && RegQueryValueExA(key, NULL, NULL, NULL, (BYTE*)path, &size) == ERROR_SUCCESS;
            const char missing[] = "C:\\no-such-folder\\VnChatex.ocx";
            ok = ok && RegSetValueExA(key, NULL, 0, REG_SZ, (const BYTE*)missing, sizeof missing) == ERROR_SUCCESS;
        }
        ~Registration()
        {
            if (ok)
                RegSetValueExA(key, NULL, 0, REG_SZ, (const BYTE*)path, DWORD(strlen(path) + 1));
            if (key)
                RegCloseKey(key);
        }
        HKEY key = NULL;
        char path[MAX_PATH] = "";
        bool ok = false;
    } moved;
    ASSERT_TRUE(moved.ok) << "the chat control is not registered";

    TableRun run("3", "TV_TEST_ROUND=0");
    ASSERT_TRUE(run.session.Ok()) << "the scripted peers are not running (TV_NET_PEERS)";
    EXPECT_FALSE(run.window) << "a table window without its chat pane";
    DWORD code = 0;
    ASSERT_TRUE(run.client && run.Ended(15000, &code)) << "the table did not close";
    EXPECT_NE(code, 0u);
}
