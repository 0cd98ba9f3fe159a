// The chat control stand-in with a chat server that the test plays on loopback: the log-in
// with the launch record's name, typed lines going out, the server's lines shown with their
// names, and every way the connection fails shown at once as a line of the pane, after which
// a typed line says it was not sent. The control works on this thread's messages: the test
// pumps them while it waits on the server's side.
#include <winsock2.h>

#include <initguid.h>

#include <gtest/gtest.h>
#include <string.h>
#include <functional>
#include <memory>
#include <string>

#include "LaunchRecord.h"
#include "VnChat.h"
#include "VnChatLogin.h"

namespace {

const DWORD kWaitMs = 5000;

void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

// Pumps until done() or ms have passed; done()'s last answer.
bool PumpUntil(const std::function<bool()>& done, DWORD ms = kWaitMs)
{
    for (DWORD start = GetTickCount();; Sleep(10)) {
        Pump();
        if (done())
            return true;
        if (GetTickCount() - start > ms)
            return false;
    }
}

void PumpFor(DWORD ms)
{
    PumpUntil([] { return false; }, ms);
}

std::string Frame(int kind, const std::string& payload)
{
    return std::string(1, char(kind)) + char(payload.size() & 0xFF) + char(payload.size() >> 8) + payload;
}

// The server's side: a listening socket on loopback and the one connection it accepts, both
// non-blocking so that the test thread keeps pumping.
class ChatServer
{
public:
    ChatServer()
    {
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = inet_addr("127.0.0.1");
        int len = sizeof a;
        u_long on = 1;
        if (bind(m_listen, (sockaddr*)&a, sizeof a) == 0 && listen(m_listen, 2) == 0 &&
            getsockname(m_listen, (sockaddr*)&a, &len) == 0 && ioctlsocket(m_listen, FIONBIO, &on) == 0)
            port = ntohs(a.sin_port);
    }
    ~ChatServer()
    {
        Close();
        closesocket(m_listen);
    }
    bool Accept()
    {
        return PumpUntil([this] {
            m_conn = accept(m_listen, NULL, NULL);
            return m_conn != INVALID_SOCKET;
        });
    }
    // Exactly n bytes, or what came within the wait.
    std::string Read(size_t n, DWORD ms = kWaitMs)
    {
        std::string got;
        PumpUntil([&] {
            char buf[512];
            const int r = recv(m_conn, buf, int(n - got.size() < sizeof buf ? n - got.size() : sizeof buf), 0);
            if (r > 0)
                got.append(buf, size_t(r));
            return got.size() == n || r == 0;
        }, ms);
        return got;
    }
    void Send(const std::string& bytes) { send(m_conn, bytes.data(), int(bytes.size()), 0); }
    void Close()
    {
        if (m_conn != INVALID_SOCKET)
            closesocket(m_conn);
        m_conn = INVALID_SOCKET;
    }

    int port = 0;

private:
    SOCKET m_listen = INVALID_SOCKET;
    SOCKET m_conn = INVALID_SOCKET;
};

BOOL CALLBACK CollectEdits(HWND h, LPARAM lp)
{
    char cls[16];
    if (GetClassNameA(h, cls, sizeof cls) && lstrcmpiA(cls, "Edit") == 0)
        (GetWindowLongA(h, GWL_STYLE) & ES_MULTILINE ? ((HWND*)lp)[0] : ((HWND*)lp)[1]) = h;
    return TRUE;
}

// A chat control in a window of its own, logged in to 127.0.0.1:port as alice.
class ChatPane : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        WSADATA wsa;
        WSAStartup(MAKEWORD(2, 2), &wsa);
        AfxEnableControlContainer();
    }
    void SetUp() override
    {
        saved = g_launchRecord;
        strcpy(g_launchRecord.name, "alice");
        strcpy(g_launchRecord.chatHost, "127.0.0.1");
        parent.CreateEx(0, AfxRegisterWndClass(0), "chat test", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                        300, 200, NULL, NULL);
        ASSERT_TRUE(chat.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1));
        HWND edits[2] = {};
        EnumChildWindows(chat.GetSafeHwnd(), &CollectEdits, (LPARAM)edits);
        lines = edits[0];
        input = edits[1];
        ASSERT_TRUE(lines && input);
    }
    void TearDown() override
    {
        chat.DestroyWindow();
        parent.DestroyWindow();
        g_launchRecord = saved;
    }
    BOOL Login(int port)
    {
        g_launchRecord.chatPort = WORD(port);
        return LoginChatControl(&chat, 0, 0, NULL);
    }
    std::string Lines()
    {
        char text[4096] = "";
        GetWindowTextA(lines, text, sizeof text);
        return text;
    }
    std::string LastLine()
    {
        const std::string all = Lines();
        const size_t nl = all.rfind('\n');
        return nl == std::string::npos ? all : all.substr(nl + 1);
    }
    bool WaitLastLine(const std::string& line) { return PumpUntil([&] { return LastLine() == line; }); }
    // Return in the input line, as the edit gets it.
    void Type(const std::string& text)
    {
        SetWindowTextA(input, text.c_str());
        SendMessageA(input, WM_CHAR, VK_RETURN, 0);
    }

    LaunchRecord saved;
    CWnd parent;
    CVnChatEx chat;
    HWND lines = NULL, input = NULL;
};

}  // namespace

TEST_F(ChatPane, LogsInSendsTypedLinesAndShowsTheServersLinesWithTheirNames)
{
    ChatServer server;
    ASSERT_NE(server.port, 0);
    strcpy(g_launchRecord.chatHost, "localhost");  // by name: looked up first
    ASSERT_TRUE(Login(server.port));
    ASSERT_TRUE(server.Accept());
    EXPECT_EQ(server.Read(8), Frame(1, "alice"));
    // Before the server's answer a line does not go out, and says so.
    Type("early");
    EXPECT_EQ(LastLine(), "[系统] 正在连接聊天服务器，这句话没有发出：early");
    server.Send(Frame(0x81, "\x01"));
    PumpFor(200);

    // A typed line goes out as it is; one longer than the wire takes goes out cut.
    Type("你好 bob");
    EXPECT_EQ(server.Read(3 + 8), Frame(2, "你好 bob"));
    Type(std::string(300, 'x'));
    EXPECT_EQ(server.Read(3 + 240), Frame(2, std::string(240, 'x')));
    Type("tab\there");
    EXPECT_EQ(server.Read(3 + 8), Frame(2, "tab here"));
    EXPECT_EQ(GetWindowTextLengthA(input), 0) << "the input line is emptied";

    // The server's lines, in pieces and two in one piece; the typed ones show only from there.
    const std::string two = Frame(0x82, std::string("bob\0hi", 6)) + Frame(0x82, std::string("alice\0你好 bob", 14));
    server.Send(two.substr(0, 2));
    PumpFor(100);
    server.Send(two.substr(2, 5));
    PumpFor(100);
    server.Send(two.substr(7));
    EXPECT_TRUE(WaitLastLine("[alice] 你好 bob")) << Lines();
    EXPECT_NE(Lines().find("[bob] hi\r\n[alice] 你好 bob"), std::string::npos) << Lines();

    // The server goes: the pane says so, and a line typed then is not sent.
    server.Close();
    EXPECT_TRUE(WaitLastLine("[系统] 与聊天服务器的连接已断开")) << Lines();
    Type("late");
    EXPECT_EQ(LastLine(), "[系统] 没有连上聊天服务器，这句话没有发出：late");
}

// Each failure shows its line; a line typed after it is refused at once, not waited on.
TEST_F(ChatPane, EveryFailureShowsALineAndTypedLinesAreRefusedAtOnce)
{
    struct Row
    {
        const char* what;
        std::string reply;  // what the server sends after the log-in ("" : nothing listens)
        const char* line;   // the pane's line, with %d for the port
    } rows[] = {
        {"nothing listens", "", "[系统] 无法连接聊天服务器 127.0.0.1:%d"},
        {"the log-in refused", Frame(0x81, "\x02"), "[系统] 聊天服务器拒绝了 alice 的登录"},
        {"a length over the limit", Frame(0x81, "\x01") + "\x82\x05\x01", "[系统] 聊天服务器发来的数据有误，连接已断开"},
        {"a line without a name", Frame(0x81, "\x01") + Frame(0x82, "no name"),
         "[系统] 聊天服务器发来的数据有误，连接已断开"},
        {"a line before the answer", Frame(0x82, std::string("bob\0hi", 6)),
         "[系统] 聊天服务器发来的数据有误，连接已断开"},
        {"an answer of another size", Frame(0x81, "\x01\x01"), "[系统] 聊天服务器发来的数据有误，连接已断开"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::unique_ptr<ChatServer> server(new ChatServer);
        const int port = server->port;
        char expected[128];
        snprintf(expected, sizeof expected, r.line, port);
        if (r.reply.empty()) {
            server.reset();  // the port just let go: nothing listens there
            EXPECT_TRUE(Login(port)) << "the connect is under way";
        } else {
            ASSERT_TRUE(Login(port));
            ASSERT_TRUE(server->Accept());
            EXPECT_EQ(server->Read(8), Frame(1, "alice"));
            server->Send(r.reply);
        }
        EXPECT_TRUE(WaitLastLine(expected)) << Lines();
        const DWORD before = GetTickCount();
        Type("x");
        EXPECT_LT(GetTickCount() - before, 500u);
        EXPECT_EQ(LastLine(), "[系统] 没有连上聊天服务器，这句话没有发出：x");
    }
}

// Without an address there is nothing to connect to: the pane says so straight away.
TEST_F(ChatPane, APortOfZeroIsRefusedAtTheLogIn)
{
    EXPECT_FALSE(Login(0));
    EXPECT_EQ(LastLine(), "[系统] 无法连接聊天服务器 127.0.0.1:0");
}
