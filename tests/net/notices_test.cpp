// The framework's server messages under Wine, sent by the scripted game server: what each
// shows through the connection's callbacks, its close reason, flags and chat lines, the
// answers it sends, and short or malformed bodies that must be ignored.
#include <gtest/gtest.h>
#include <afxwin.h>
#include <string.h>
#include <string>
#include <utility>
#include <vector>

#include "NetNotices.h"
#include "VnGameSocket.h"
#include "VnLinkOpener.h"
#include "VnResource.h"
#include "net_test_util.h"

#include "LaunchRecord.h"
#include "tvkit/Files.h"

namespace {

CWinApp g_app("test_net_notices");

// What reached a show callback: a string number (text empty) or a text.
struct Shown
{
    UINT id;
    std::string text;
    UINT type;
    int seconds;
    bool operator==(const Shown& o) const { return id == o.id && text == o.text && type == o.type && seconds == o.seconds; }
};

std::ostream& operator<<(std::ostream& os, const Shown& s)
{
    return os << "{" << s.id << ", \"" << s.text << "\", 0x" << std::hex << s.type << std::dec << ", " << s.seconds << "}";
}

std::vector<Shown> g_shown;
int g_answer = IDOK;          // what the text callback answers
std::vector<std::string> g_opened;

int ShowTextCb(LPCTSTR text, UINT type, int seconds)
{
    g_shown.push_back({0, text ? text : "", type, seconds});
    return g_answer;
}

int ShowIdCb(UINT id, UINT type, int seconds)
{
    g_shown.push_back({id, "", type, seconds});
    return IDOK;
}

BOOL OpenCb(LPCSTR url)
{
    g_opened.push_back(url);
    return TRUE;
}

std::string Res(UINT id)
{
    CString s;
    s.LoadString(id);
    return (LPCTSTR)s;
}

std::string ResFmt(UINT id, const char* arg)
{
    CString s;
    s.Format(Res(id).c_str(), arg);
    return (LPCTSTR)s;
}

std::string ResFmt2(UINT id, int a, int b)
{
    CString s;
    s.Format(Res(id).c_str(), a, b);
    return (LPCTSTR)s;
}

std::string U32(DWORD v)
{
    std::string s(4, '\0');
    NetPutU32((BYTE*)&s[0], v);
    return s;
}

std::string Z(const std::string& s) { return s + std::string(1, '\0'); }

std::string Fixed(const std::string& s, size_t n)
{
    std::string f = s;
    f.resize(n, '\0');
    return f;
}

std::string NoticeBody(DWORD text, DWORD type, DWORD expected, DWORD link, DWORD close, DWORD quit,
                       const std::string& area)
{
    return U32(text) + U32(type) + U32(expected) + U32(link) + U32(close) + U32(quit) + U32(DWORD(area.size())) + area;
}

std::string AutoPlayBody(WORD mode, BYTE a, BYTE b, const std::string& name)
{
    std::string s(4, '\0');
    s[0] = char(mode);
    s[1] = char(mode >> 8);
    s[2] = char(a);
    s[3] = char(b);
    return s + Z(name);
}

std::string ScoreEntry(const std::string& name, LONG chat, LONG shown)
{
    return Fixed(name, 20) + U32(DWORD(chat)) + U32(DWORD(shown));
}

// The MPID value of a program, -1 when there is none.
long MpidValue(const std::string& name)
{
    HKEY hKey;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, VN_MPID_KEY, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return -1;
    DWORD v = 0, type = 0, size = sizeof v;
    LONG rc = RegQueryValueExA(hKey, name.c_str(), NULL, &type, (BYTE*)&v, &size);
    RegCloseKey(hKey);
    return rc == ERROR_SUCCESS && type == REG_DWORD ? long(v) : -1;
}

const DWORD kMarker = 0x2DFFF;   // not a framework message: it ends a row

class NoticeSocket : public CVnGameSocket
{
public:
    BOOL OnMessage(NetMessageHeader* pMsg) override
    {
        if (pMsg->id == kMarker) {
            marker = true;
            return FALSE;
        }
        BOOL handled = CVnGameSocket::OnMessage(pMsg);
        results.push_back(handled);
        return handled;
    }
    void AddChatLine(LPCTSTR text) override { chat.push_back(text); }
    void OnHostedLeft(NetMessageHeader* pMsg) override
    {
        hostedLeft.push_back(NetFieldText(NetBody(pMsg), pMsg->length, 0));
    }
    void OnAutoPlay(NetMessageHeader*) override { autoPlays++; }

    std::vector<BOOL> results;   // OnMessage's answer per framework message
    std::vector<std::string> chat;
    std::vector<std::string> hostedLeft;
    int autoPlays = 0;
    bool marker = false;
};

// A visible main window that counts WM_CLOSE instead of going away.
int g_closes = 0;
LRESULT CALLBACK MainProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == WM_CLOSE) {
        g_closes++;
        return 0;
    }
    return DefWindowProcA(h, m, w, l);
}

class Notices : public NetTest
{
protected:
    static void SetUpTestSuite()
    {
        NetTest::SetUpTestSuite();
        HMODULE res = LoadLibraryA((tvkit::ProgramFolder() + "Tessavune_Res.dll").c_str());
        if (res)
            AfxSetResourceHandle(res);
        WNDCLASSA wc = {};
        wc.lpfnWndProc = MainProc;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.lpszClassName = "TvNoticesMain";
        RegisterClassA(&wc);
    }
    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_FALSE(Res(IDS_NET_KICKED).empty()) << "Tessavune_Res.dll";
        g_shown.clear();
        g_opened.clear();
        g_answer = IDOK;
        g_closes = 0;
        VnSetShellOpen(OpenCb);
        memset(&g_launchRecord, 0, sizeof g_launchRecord);
        strcpy(g_launchRecord.name, "Own");
    }
    void TearDown() override
    {
        VnSetShellOpen(NULL);
        HideMain();
        NetTest::TearDown();
    }
    void ShowMain()
    {
        m_hMain = CreateWindowExA(0, "TvNoticesMain", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, NULL, NULL,
                                  GetModuleHandleA(NULL), NULL);
        m_main.Attach(m_hMain);
        g_app.m_pMainWnd = &m_main;
    }
    void HideMain()
    {
        if (!m_hMain)
            return;
        g_app.m_pMainWnd = NULL;
        m_main.Detach();
        DestroyWindow(m_hMain);
        m_hMain = NULL;
    }
    // Connects a fresh session, sends the message and a marker, and waits until the marker
    // arrived or the connection is gone.
    bool Deliver(NoticeSocket& sock, PeerSession& session, DWORD id, const std::string& body, DWORD extra = 0)
    {
        sock.SetShowCallbacks(ShowTextCb, ShowIdCb);
        if (!sock.Connect("127.0.0.1", session.GamePort(), TRUE) || !session.Accept())
            return false;
        std::string msgs = "[" + PeerSession::Msg(id, PeerSession::Hex(body), extra) + ", " +
                           PeerSession::Msg(kMarker, "") + "]";
        if (!session.Send(msgs))
            return false;
        return PumpUntil([&] { return sock.marker || !sock.IsOpen(); });
    }

    HWND m_hMain = NULL;
    CWnd m_main;
};

// ---- What each message shows and does ---------------------------------------------------------

struct Row
{
    const char* what;
    DWORD id, extra;
    std::string body;
    std::vector<Shown> shown;
    BOOL handled;
    int closeReason;
    bool open;                          // the connection stays open
    std::vector<std::string> chat;
    std::vector<std::string> opened;    // links handed to the shell
    bool mainWindow = false;            // a visible main window exists
    int answer = IDOK;                  // what the text callback answers
};

TEST_F(Notices, EachMessageShowsItsTextAndActs)
{
    const DWORD kNoText = NET_NOTICE_NO_TEXT, kNoLink = NET_NOTICE_NO_LINK;
    const std::string link = "http://notice.example/a?b=1";
    std::string scores = ScoreEntry("甲", 5, 120) + ScoreEntry("乙乙乙乙乙乙乙乙乙乙乙", 6, -3) + "tail";
    Row rows[] = {
        {"disconnect 1", FM_DISCONNECT, 1, Z("维护中"), {{0, ResFmt(29920, "维护中"), 0x10, -1}}, FALSE, 1, false, {}, {}},
        {"disconnect 2", FM_DISCONNECT, 2, "", {{29917, "", 0x10, -1}}, FALSE, 2, false, {}, {}},
        {"disconnect 4, another name", FM_DISCONNECT, 4, Z("Other"), {{0, ResFmt(29935, "Other"), 0x10, -1}}, FALSE, 3, false, {}, {}},
        {"disconnect 4, the own name", FM_DISCONNECT, 4, Z("Own"), {{29918, "", 0x10, -1}}, FALSE, 3, false, {}, {}},
        {"disconnect 4, the own name in other case", FM_DISCONNECT, 4, Z("OWN"), {{0, ResFmt(29935, "OWN"), 0x10, -1}}, FALSE, 3, false, {}, {}},
        {"disconnect 8", FM_DISCONNECT, 8, "封号", {{0, ResFmt(29921, "封号"), 0x10, -1}}, FALSE, 4, false, {}, {}},
        {"disconnect, other reason", FM_DISCONNECT, 3, Z("x"), {{29922, "", 0x10, -1}}, FALSE, 0, false, {}, {}},
        {"server text with a format", FM_DISCONNECT, 1, Z("%s%n%d"), {{0, ResFmt(29920, "%s%n%d"), 0x10, -1}}, FALSE, 1, false, {}, {}},
        {"kicked", FM_KICKED, 0, Z("刷屏"), {{0, ResFmt(29919, "刷屏"), 0x10, -1}}, FALSE, 5, false, {}, {}},
        {"player dropped", FM_PLAYER_DROPPED, 0, Z("小明"), {{0, ResFmt(29929, "小明"), 0, 5}}, TRUE, 0, true, {"[小明] 断线了..."}, {}},
        {"player back", FM_PLAYER_BACK, 0, "小红", {{0, ResFmt(29930, "小红"), 0, 5}}, TRUE, 0, true, {"[小红] 断线后回来了"}, {}},
        {"message text", FM_MESSAGE, 0, U32(0) + U32(0x31) + U32(7) + Z("你好"), {{0, "你好", 0x31, 7}}, TRUE, 0, true, {}, {}},
        {"message by number", FM_MESSAGE, 0, U32(29941) + U32(0x40) + U32(3), {{29941, "", 0x40, 3}}, TRUE, 0, true, {}, {}},
        {"message with a button set outside the table", FM_MESSAGE, 0, U32(0) + U32(0x14E) + U32(0) + "x", {{0, "x", 0x140, 0}}, TRUE, 0, true, {}, {}},
        {"notice with text and link", FM_NOTICE, 0, NoticeBody(0, 0x1, 1, 0, 0, 0, Z("公告") + Z(link)), {{0, "公告", 0x1, 0}}, TRUE, 0, true, {}, {link}},
        {"notice without text opens at once", FM_NOTICE, 0, NoticeBody(kNoText, 0x40, 1, 0, 0, 0, Z(link)), {}, TRUE, 0, true, {}, {link}},
        {"notice answered otherwise: no link, still closes", FM_NOTICE, 0, NoticeBody(0, 0x4, 6, 0, 1, 0, Z("?") + Z(link)), {{0, "?", 0x4, 0}}, TRUE, 0, false, {}, {}, false, IDNO},
        {"notice without link flag", FM_NOTICE, 0, NoticeBody(0, 0, 1, kNoLink, 0, 0, Z("t") + Z(link)), {{0, "t", 0, 0}}, TRUE, 0, true, {}, {}},
        {"notice that quits", FM_NOTICE, 0, NoticeBody(0, 0, 1, kNoLink, 0, 1, Z("再见")), {{0, "再见", 0, 0}}, TRUE, 6, false, {}, {}},
        {"notice with a link that is not a web address", FM_NOTICE, 0, NoticeBody(kNoText, 0, 1, 0, 0, 0, Z("file:///C:/windows/notepad.exe")), {}, TRUE, 0, true, {}, {}},
        {"notice with a text whose area overruns the body", FM_NOTICE, 0, NoticeBody(0, 0, 1, kNoLink, 0, 0, "abc").replace(24, 4, U32(1000)), {{0, "abc", 0, 0}}, TRUE, 0, true, {}, {}},
        {"server quit", FM_SERVER_QUIT, 0, "", {{29934, "", 0x40, -1}}, TRUE, 0, true, {}, {}},
        {"autoplay refused, mode 1", FM_AUTOPLAY, 0, AutoPlayBody(1, 0, 0, "Own"), {{29940, "", 0, 5}}, TRUE, 0, true, {}, {}},
        {"autoplay failed", FM_AUTOPLAY, 2, AutoPlayBody(0, 0, 0, "Own"), {{29941, "", 0, 5}}, TRUE, 0, true, {}, {}},
        {"autoplay failed, wait", FM_AUTOPLAY, 0, AutoPlayBody(3, 0, 30, "Own"), {{0, ResFmt2(29942, 30, 0), 0, 5}}, TRUE, 0, true, {}, {}},
        {"autoplay of another, off", FM_AUTOPLAY, 1, AutoPlayBody(0, 1, 2, "阿强"), {}, TRUE, 0, true, {"[阿强] 解除了托管状态"}, {}},
        {"autoplay of another, time-out", FM_AUTOPLAY, 1, AutoPlayBody(2, 1, 2, "阿强"), {}, TRUE, 0, true, {"[阿强] 因为超时进入了托管状态，现在由服务器暂时代他玩..."}, {}},
        {"autoplay of another, on", FM_AUTOPLAY, 1, AutoPlayBody(1, 1, 2, "阿强"), {}, TRUE, 0, true, {"[阿强] 进入了托管状态，现在由服务器暂时代他玩..."}, {}},
        {"own autoplay on", FM_AUTOPLAY, 1, AutoPlayBody(1, 3, 4, "own"), {{0, ResFmt2(29943, 3, 4), 0x40, -1}}, TRUE, 0, true, {}, {}, true},
        {"own autoplay by time-out", FM_AUTOPLAY, 1, AutoPlayBody(2, 3, 4, "Own"), {{0, ResFmt2(29946, 3, 4), 0x40, -1}}, TRUE, 0, true, {}, {}, true},
        {"own autoplay changed", FM_AUTOPLAY, 1, AutoPlayBody(7, 3, 4, "Own"), {{0, ResFmt2(29947, 3, 4), 0x40, 5}}, TRUE, 0, true, {}, {}, true},
        {"own autoplay, main window hidden", FM_AUTOPLAY, 1, AutoPlayBody(1, 3, 4, "Own"), {}, TRUE, 0, true, {}, {}},
        {"own hosted player left", FM_HOSTED_LEFT, 1, Z("own"), {}, TRUE, 0, false, {}, {}, true},
        {"own hosted player could not leave", FM_HOSTED_LEFT, 0, Z("Own"), {{29944, "", 0, 5}}, TRUE, 0, true, {}, {}},
        {"another hosted player left", FM_HOSTED_LEFT, 1, Z("阿强"), {}, TRUE, 0, true, {"[阿强] 托管退出了游戏"}, {}},
        {"score list shown", FM_SCORE_LIST, 1, scores,
         {{0, Res(29945) + "[甲] : 120\n[乙乙乙乙乙乙乙乙乙乙] : -3\n", 0x40, 30}}, TRUE, 0, true, {}, {}, true},
        {"score list, show flag 0", FM_SCORE_LIST, 0, scores, {}, TRUE, 0, true, {}, {}, true},
        {"score list, main window hidden", FM_SCORE_LIST, 1, scores, {}, TRUE, 0, true, {}, {}},
        {"score list without a whole entry shows its heading", FM_SCORE_LIST, 1, std::string(27, 'n'),
         {{0, Res(29945), 0x40, 30}}, TRUE, 0, true, {}, {}, true},
        {"popup notice", FM_POPUP_NOTICE, 0, Fixed("标题", 128) + Fixed(link, 512) + U32(400) + U32(300), {}, TRUE, 0, true, {}, {}},
        {"unknown message", 0x226, 0, "abc", {}, FALSE, 0, true, {}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        g_shown.clear();
        g_opened.clear();
        g_answer = r.answer;
        if (r.mainWindow)
            ShowMain();
        PeerSession session;
        NoticeSocket sock;
        ASSERT_TRUE(Deliver(sock, session, r.id, r.body, r.extra));
        EXPECT_EQ(g_shown, r.shown);
        ASSERT_EQ(sock.results.size(), 1u);
        EXPECT_EQ(sock.results[0], r.handled);
        EXPECT_EQ(sock.GetCloseReason(), r.closeReason);
        EXPECT_EQ(sock.IsOpen(), r.open);
        EXPECT_EQ(sock.chat, r.chat);
        EXPECT_EQ(g_opened, r.opened);
        HideMain();
    }
}

TEST_F(Notices, NumberedNoticeShowsTheLanguageString)
{
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    std::string folder = std::string(dir) + "tv_notice_share";
    CreateDirectoryA(folder.c_str(), NULL);
    std::string ini = folder + "\\Lexvale.ini";
    ASSERT_TRUE(WritePrivateProfileStringA("String", "29999", "系统维护通知", ini.c_str()));
    HKEY hKey;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Corvantine\\Game\\share", 0, NULL, 0, KEY_WRITE, NULL,
                              &hKey, NULL), ERROR_SUCCESS);
    RegSetValueExA(hKey, "Path", 0, REG_SZ, (const BYTE*)folder.c_str(), DWORD(folder.size() + 1));
    NoticeSocket sock;
    bool delivered = Deliver(sock, peer, FM_NOTICE, NoticeBody(29999, 0x40, 1, 0, 0, 0, Z("https://a.example/")));
    RegDeleteValueA(hKey, "Path");
    RegCloseKey(hKey);
    DeleteFileA(ini.c_str());
    RemoveDirectoryA(folder.c_str());
    ASSERT_TRUE(delivered);
    EXPECT_EQ(g_shown, (std::vector<Shown>{{0, "系统维护通知", 0x40, 0}}));
    EXPECT_EQ(g_opened, std::vector<std::string>{"https://a.example/"});
}

TEST_F(Notices, NoticeTextOfAnotherCodePageIsConverted)
{
    ASSERT_TRUE(LoadCodePageConverter());
    ASSERT_EQ(GetCurrentCodePage(), 936);
    // "中文" in Big5, followed by the notice's code page.
    std::string big5 = "\xA4\xA4\xA4\xE5";
    NoticeSocket sock;
    ASSERT_TRUE(Deliver(sock, peer, FM_NOTICE, NoticeBody(0, 0, 1, NET_NOTICE_NO_LINK, 0, 0, Z(big5)) + U32(950)));
    EXPECT_EQ(g_shown, (std::vector<Shown>{{0, "中文", 0, 0}}));
    // The client's own code page is shown as it stands.
    g_shown.clear();
    ASSERT_TRUE(peer.Send("[" + PeerSession::Msg(FM_NOTICE, PeerSession::Hex(NoticeBody(0, 0, 1, NET_NOTICE_NO_LINK, 0, 0, Z("中文")) + U32(936))) +
                          ", " + PeerSession::Msg(kMarker, "") + "]"));
    sock.marker = false;
    ASSERT_TRUE(PumpUntil([&] { return sock.marker; }));
    EXPECT_EQ(g_shown, (std::vector<Shown>{{0, "中文", 0, 0}}));
}

// ---- Flags, records and answers ---------------------------------------------------------------

TEST_F(Notices, WordsAndFlagsAreStored)
{
    NoticeSocket sock;
    ASSERT_TRUE(Deliver(sock, peer, FM_SERVER_WORD, "", 0xC0FFEE));
    EXPECT_EQ(sock.GetServerWord(), 0xC0FFEEu);
    ASSERT_TRUE(peer.Send("[" + PeerSession::Msg(FM_CLOSE_WORD, PeerSession::Hex(U32(0))) + ", " +
                          PeerSession::Msg(kMarker, "") + "]"));
    sock.marker = false;
    ASSERT_TRUE(PumpUntil([&] { return sock.marker; }));
    EXPECT_EQ(sock.GetClosedFlag(), 0u);
    EXPECT_TRUE(sock.IsOpen());

    PeerSession quit;
    NoticeSocket quitting;
    ShowMain();
    ASSERT_TRUE(Deliver(quitting, quit, FM_SERVER_QUIT, ""));
    EXPECT_EQ(quitting.GetClosedFlag(), 1u);
    EXPECT_EQ(quitting.GetQuitFlag(), 1u);
    EXPECT_EQ(g_closes, 1);   // WM_CLOSE to the main window
}

TEST_F(Notices, SeatRecordOfTheOwnNameIsKept)
{
    NoticeSocket sock;
    sock.SetOwnNameOverride("Seat");
    std::string other = Fixed("Someone", 20) + std::string(24, '\x11');
    std::string own = Fixed("SEAT", 20) + std::string(24, '\x22');
    ASSERT_TRUE(Deliver(sock, peer, FM_SEAT_RECORD, other));
    EXPECT_EQ(sock.GetSeatRecord()[20], 0);
    ASSERT_TRUE(peer.Send("[" + PeerSession::Msg(FM_SEAT_RECORD, PeerSession::Hex(own)) + ", " +
                          PeerSession::Msg(FM_SEAT_RECORD, PeerSession::Hex(own.substr(0, 43))) + ", " +
                          PeerSession::Msg(kMarker, "") + "]"));
    sock.marker = false;
    ASSERT_TRUE(PumpUntil([&] { return sock.marker; }));
    EXPECT_EQ(std::string((const char*)sock.GetSeatRecord(), 44), own);
}

TEST_F(Notices, LocalAddressIsAnswered)
{
    NoticeSocket sock;
    ASSERT_TRUE(Deliver(sock, peer, FM_LOCAL_ADDRESS, "ignored"));
    SOCKADDR_IN local = {};
    int n = sizeof local;
    ASSERT_TRUE(sock.GetSockName((SOCKADDR*)&local, &n));
    std::string answer = peer.RecvMsg();
    EXPECT_EQ(JsonInt(answer, "id"), 0x80000231);
    EXPECT_EQ(JsonInt(answer, "extra"), 0);
    // 127.0.0.1, then the port in network order in the low half of a little-endian word.
    std::string port = PeerSession::Hex(&local.sin_port, 2);
    EXPECT_EQ(JsonStr(answer, "body"), "7f000001" + port + "0000");
    EXPECT_TRUE(sock.results[0]);
}

TEST_F(Notices, MessageBoxIsAnsweredWithItsTagAndButton)
{
    NoticeSocket sock;
    // A box without text is ignored; the next one closes itself after a second with OK.
    std::string empty = U32(7) + U32(0) + U32(1) + U32(0);
    std::string box = U32(0xA1B2C3D4) + U32(0x1F) + U32(1) + U32(0) + Z("请稍候");
    sock.SetShowCallbacks(ShowTextCb, ShowIdCb);
    ASSERT_TRUE(sock.Connect("127.0.0.1", peer.GamePort(), TRUE) && peer.Accept());
    ASSERT_TRUE(peer.Send("[" + PeerSession::Msg(FM_MESSAGE_BOX, PeerSession::Hex(empty)) + ", " +
                          PeerSession::Msg(FM_MESSAGE_BOX, PeerSession::Hex(box)) + ", " +
                          PeerSession::Msg(kMarker, "") + "]"));
    ASSERT_TRUE(PumpUntil([&] { return sock.marker; }, 10000));
    std::string answer = peer.RecvMsg(5);
    EXPECT_EQ(JsonInt(answer, "id"), 0x80000230);
    EXPECT_EQ(JsonStr(answer, "body"), PeerSession::Hex(U32(0xA1B2C3D4) + U32(IDOK)));
    EXPECT_TRUE(g_shown.empty());   // the box is the framework's own, not the callbacks'
    EXPECT_EQ(sock.results, (std::vector<BOOL>{TRUE, TRUE}));
}

TEST_F(Notices, PopupNoticeReachesTheGameWhenWebNoticesAreOff)
{
    NoticeSocket sock;
    sock.SetWebNotices(FALSE);
    ASSERT_TRUE(Deliver(sock, peer, FM_POPUP_NOTICE, std::string(648, 'a')));
    EXPECT_EQ(sock.results, std::vector<BOOL>{FALSE});
}

TEST_F(Notices, SwitcherRegistrationLastsUntilTheClose)
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, path, MAX_PATH);
    std::string name = std::string(path, n).substr(tvkit::ProgramFolder().size());
    NoticeSocket sock;
    ASSERT_TRUE(Deliver(sock, peer, FM_SWITCH_REGISTER, ""));
    EXPECT_TRUE(sock.IsSwitchRegistered());
    EXPECT_EQ(MpidValue(name), long(GetCurrentProcessId()));
    ASSERT_TRUE(JsonTrue(peer.Request("\"op\": \"close\""), "ok"));
    ASSERT_TRUE(PumpUntil([&] { return !sock.IsOpen(); }));
    EXPECT_EQ(MpidValue(name), -1);
}

// The chat control gets every entry's chat value, whatever the show flag says.
std::vector<std::pair<std::string, long>> g_chatScores;
void RecordChatScore(void* context, LPCTSTR name, long value)
{
    if (context == &g_chatScores)
        g_chatScores.push_back({name, value});
}

TEST_F(Notices, ScoreListsReachTheAttachedChatControl)
{
    std::string scores = ScoreEntry("甲", 5, 120) + ScoreEntry("乙", -6, 3);
    for (DWORD show : {0u, 1u}) {
        SCOPED_TRACE(show);
        g_chatScores.clear();
        PeerSession session;
        NoticeSocket sock;
        sock.SetChatScoreCallback(RecordChatScore, &g_chatScores);
        ASSERT_TRUE(Deliver(sock, session, FM_SCORE_LIST, scores, show));
        std::vector<std::pair<std::string, long>> want = {{"甲", 5}, {"乙", -6}};
        EXPECT_EQ(g_chatScores, want);
    }
}

// ---- Short and malformed bodies ---------------------------------------------------------------

TEST_F(Notices, ShortAndMalformedBodiesAreIgnored)
{
    struct Bad { const char* what; DWORD id; std::string body; } rows[] = {
        {"empty notice", FM_NOTICE, ""},
        {"notice cut in its fixed part", FM_NOTICE, std::string(27, '\0')},
        {"empty message", FM_MESSAGE, ""},
        {"message cut in its fixed part", FM_MESSAGE, U32(0) + U32(0)},
        {"empty box request", FM_MESSAGE_BOX, ""},
        {"box request without text", FM_MESSAGE_BOX, std::string(16, '\0')},
        {"empty autoplay", FM_AUTOPLAY, "\x01"},
        {"short seat record", FM_SEAT_RECORD, "Own"},
        {"short popup notice", FM_POPUP_NOTICE, std::string(647, 'h')},
    };
    for (const Bad& r : rows) {
        SCOPED_TRACE(r.what);
        g_shown.clear();
        ShowMain();
        PeerSession session;
        NoticeSocket sock;
        ASSERT_TRUE(Deliver(sock, session, r.id, r.body, 1));
        EXPECT_TRUE(sock.IsOpen());
        EXPECT_TRUE(g_shown.empty()) << g_shown.size();
        EXPECT_EQ(sock.results, std::vector<BOOL>{TRUE});
        EXPECT_EQ(std::string((const char*)sock.GetSeatRecord(), 44), std::string(44, '\0'));
        EXPECT_EQ(sock.autoPlays, 0);
        HideMain();
    }
    // A close word cut short counts as 0.
    NoticeSocket sock;
    ASSERT_TRUE(Deliver(sock, peer, FM_CLOSE_WORD, "\x05"));
    EXPECT_EQ(sock.GetClosedFlag(), 0u);
}

}  // namespace
