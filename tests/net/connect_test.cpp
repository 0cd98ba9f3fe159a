// Connecting under Wine: directly, through microsocks and dante on loopback (SOCKS5 with
// and without a password, SOCKS4) and through the scripted proxy (SOCKS4a and faults),
// each ending connected with the stream in step, or closed with its message.
#include <gtest/gtest.h>
#include <string.h>
#include <string>

#include "VnGameSocket.h"
#include "net_test_util.h"

// After a connect: one message each way through whatever lies between.
static void ExpectStreamInStep(TestSocket& sock, PeerSession& peer)
{
    // The game connection must already be accepted by the peer, and the socket must have received
    // nothing yet, since the first message in its list is the one checked. Bytes of a proxy reply
    // left unread would shift the framing and show here as a wrong id or body.
    Message m(0x2D050, "up");
    ASSERT_TRUE(sock.SendAndWait(m.header(), NULL, 0));
    EXPECT_EQ(JsonStr(peer.RecvMsg(), "body"), PeerSession::Hex("up"));
    ASSERT_TRUE(peer.Send("[" + PeerSession::Msg(0x8002D051, PeerSession::Hex("down"), 8) + "]"));
    // The answer arrives through socket notifications, so messages have to be pumped for it to be
    // seen.
    ASSERT_TRUE(PumpUntil([&] { return !sock.received.empty(); }));
    EXPECT_EQ(sock.received[0].id, 0x8002D051u);
    EXPECT_EQ(sock.received[0].body, "down");
}

TEST_F(NetTest, DirectConnectAndRefusal)
{
    TestSocket sock;
    ASSERT_TRUE(ConnectDirect(sock));
    EXPECT_EQ(sock.GetConnectState(), 2);
    ExpectStreamInStep(sock, peer);

    int closedPort;
    {
        // The session supplies a port number that was just in use; once the scope ends nobody
        // listens on it, and the pumping below gives the peer time to let it go.
        PeerSession gone;   // its game port closes with the session
        closedPort = gone.GamePort();
    }
    PumpFor(300);
    TestSocket refused;
    refused.SetShowCallbacks(RecordText, RecordId);
    EXPECT_FALSE(refused.Connect("127.0.0.1", closedPort, TRUE));
    EXPECT_EQ(refused.GetLastErrorCode(), VNERR_NOT_CONNECTED);   // closed after the report
    EXPECT_EQ(shownIds, std::vector<UINT>{IDS_NET_REFUSED});
    EXPECT_EQ(refused.GetConnectState(), 0);
    EXPECT_FALSE(refused.IsOpen());
}

TEST_F(NetTest, ProxyWithoutItsVersionIsNotUsed)
{
    // The last argument is the SOCKS version. With 0 the proxy must be ignored: if it were used,
    // the connect would go to port 9 and fail.
    ProxySettings proxy(1, "127.0.0.1", 9, 0);   // port 9: nothing there
    TestSocket sock;
    ASSERT_TRUE(ConnectDirect(sock));
    ExpectStreamInStep(sock, peer);
}

// One row per proxy and outcome. `proxy` names the peer: a port key of peers.ini, or a
// scripted proxy started with the given settings.
struct ProxyRow
{
    const char* what;
    const char* proxy;       // "microsocks", "microsocks_auth", "dante", "scripted", "none"
    // Written as JSON members without the outer braces; empty in rows that start no scripted
    // proxy.
    const char* scripted;    // settings of the scripted proxy
    DWORD version;           // SOCKS version in the registry
    const char* host;        // the game host as the caller names it
    int credentials;         // 0 none, 1 the right ones, 2 a wrong password
    UINT shown;              // 0: connects; else the message of the failure
};

// Rows that connect also run the stream check. That matters most for the SOCKS5 replies with a
// domain or an IPv6 address, whose length differs from the IPv4 one: reading too little or too
// much would put the game stream out of step.
static const ProxyRow kProxyRows[] = {
    {"microsocks, SOCKS5 by address", "microsocks", "", 5, "127.0.0.1", 0, 0},
    {"microsocks, SOCKS5 by name", "microsocks", "", 5, "localhost", 0, 0},
    {"microsocks with a password", "microsocks_auth", "", 5, "127.0.0.1", 1, 0},
    {"microsocks, wrong password", "microsocks_auth", "", 5, "127.0.0.1", 2, IDS_NET_PROXY_REQUEST},
    {"dante, SOCKS5", "dante", "", 5, "127.0.0.1", 0, 0},
    {"dante, SOCKS4", "dante", "", 4, "127.0.0.1", 0, 0},
    {"scripted, SOCKS4a by name", "scripted", "\"version\": 4", 4, "localhost", 0, 0},
    {"scripted, SOCKS4 refused", "scripted", "\"version\": 4, \"code\": 91", 4, "127.0.0.1", 0, IDS_NET_PROXY_REQUEST},
    {"scripted, SOCKS4 short reply", "scripted", "\"version\": 4, \"short\": 3", 4, "127.0.0.1", 0, IDS_NET_PROXY_REQUEST},
    {"scripted, SOCKS5 no acceptable method", "scripted", "\"version\": 5, \"method\": 255", 5, "127.0.0.1", 0, IDS_NET_PROXY_REQUEST},
    {"scripted, SOCKS5 reply with a domain", "scripted", "\"version\": 5, \"atyp\": 3", 5, "127.0.0.1", 0, 0},
    {"scripted, SOCKS5 reply with IPv6", "scripted", "\"version\": 5, \"atyp\": 4", 5, "localhost", 0, 0},
    {"scripted, SOCKS5 refused", "scripted", "\"version\": 5, \"code\": 5", 5, "127.0.0.1", 0, IDS_NET_PROXY_REQUEST},
    {"scripted, SOCKS5 short reply", "scripted", "\"version\": 5, \"short\": 6", 5, "127.0.0.1", 0, IDS_NET_PROXY_REQUEST},
    {"scripted, SOCKS5 with a password", "scripted", "\"version\": 5, \"user\": \"u1\", \"password\": \"pa ss:9\"", 5, "127.0.0.1", 3, 0},
    {"proxy not listening", "none", "", 5, "127.0.0.1", 0, IDS_NET_PROXY_CONNECT},
};

TEST_F(NetTest, ConnectThroughProxies)
{
    for (const ProxyRow& r : kProxyRows) {
        SCOPED_TRACE(r.what);
        // A new session for each row, so no connection or proxy of one row is left for the next.
        // The recorded messages outlive the row and are cleared by hand.
        PeerSession session;
        ASSERT_TRUE(session.Ok());
        shownIds.clear();
        int port = 0;
        std::string proxy = r.proxy;
        if (proxy == "microsocks")
            port = session.ports.microsocks;
        else if (proxy == "microsocks_auth")
            port = session.ports.microsocksAuth;
        else if (proxy == "dante")
            port = session.ports.dante;
        else if (proxy == "scripted")
            port = session.StartProxy(r.scripted);
        else {
            // Same trick as for the refused direct connect: the port of a session that has ended.
            PeerSession gone;
            port = gone.GamePort();
        }
        if (proxy == "none")
            PumpFor(300);
        ASSERT_NE(port, 0) << "proxy not running";
        std::string user, password;
        if (r.credentials == 1 || r.credentials == 2) {
            user = session.ports.user;
            password = r.credentials == 1 ? session.ports.password : "not-the-password";
        } else if (r.credentials == 3) {
            // The same pair as in the settings of the scripted row; the space and the colon must
            // reach the proxy unchanged.
            user = "u1";
            password = "pa ss:9";
        }
        // Must exist before Connect and stays until the end of the row.
        ProxySettings settings(1, "127.0.0.1", DWORD(port), r.version, user, password);
        TestSocket sock;
        sock.SetShowCallbacks(RecordText, RecordId);
        sock.SetWaitTimeout(5);
        DWORD start = GetTickCount();
        BOOL ok = sock.Connect(r.host, session.GamePort(), TRUE);
        // The bound is below the wait limit of 5 set above, so a row that ends only by running out
        // of time fails even if its message is right.
        EXPECT_LT(GetTickCount() - start, 4000u);
        if (r.shown == 0) {
            ASSERT_TRUE(ok) << "shown " << (shownIds.empty() ? 0 : shownIds[0]);
            ASSERT_TRUE(session.Accept());
            ExpectStreamInStep(sock, session);
        } else {
            EXPECT_FALSE(ok);
            // The whole list is compared, so a second message for the same failure is an error
            // too.
            EXPECT_EQ(shownIds, std::vector<UINT>{r.shown});
            EXPECT_FALSE(sock.IsOpen());
        }
    }
}

TEST_F(NetTest, Socks4aSendsTheNameAndSocks4TheAddress)
{
    int port = peer.StartProxy("\"version\": 4");
    ASSERT_NE(port, 0);
    ProxySettings settings(1, "127.0.0.1", DWORD(port), 4);
    {
        TestSocket byName;
        byName.SetShowCallbacks(RecordText, RecordId);
        ASSERT_TRUE(byName.Connect("localhost", peer.GamePort(), TRUE));
        ASSERT_TRUE(peer.Accept());
    }
    {
        TestSocket byAddress;
        byAddress.SetShowCallbacks(RecordText, RecordId);
        ASSERT_TRUE(byAddress.Connect("127.0.0.1", peer.GamePort(), TRUE));
        ASSERT_TRUE(peer.Accept());
    }
    // Asked for after both connects, so that one log holds both requests.
    std::string log = peer.Request("\"op\": \"proxylog\"");
    char portHex[8];
    // Four hex digits, high byte first, as SOCKS sends the port: 8080 gives 1f90, and the request
    // then starts with 04011f90.
    snprintf(portHex, sizeof portHex, "%04x", peer.GamePort());
    // 4, connect, port, 0.0.0.1, user id NUL, "localhost" NUL
    std::string head = std::string("0401") + portHex;
    EXPECT_NE(log.find("\"" + head + "00000001"), std::string::npos) << log;
    EXPECT_NE(log.find(PeerSession::Hex("localhost") + "00\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"" + head + "7f000001"), std::string::npos) << log;
}

TEST_F(NetTest, AbandonedConnectLeavesTheNextOneAlone)
{
    // A port on which a connect gets no answer, so only the wait limit can end the attempt.
    int hole = peer.Blackhole();
    ASSERT_NE(hole, 0);
    TestSocket sock;
    sock.SetShowCallbacks(RecordText, RecordId);
    sock.SetWaitTimeout(1);
    DWORD start = GetTickCount();
    EXPECT_FALSE(sock.Connect("127.0.0.1", hole, TRUE));
    EXPECT_LT(GetTickCount() - start, 4000u);
    EXPECT_TRUE(sock.IsTimedOut() || shownIds.size() == 2);
    // The order counts: first the question whether to go on waiting, then the time-out message.
    EXPECT_EQ(shownIds, (std::vector<UINT>{IDS_NET_WAIT_QUESTION, IDS_NET_TIMEOUT}));

    // At once a new attempt on the same object: the abandoned worker may finish any time
    // and must not touch it.
    shownIds.clear();
    sock.SetWaitTimeout(5);
    ASSERT_TRUE(sock.Connect("127.0.0.1", peer.GamePort(), TRUE));
    ASSERT_TRUE(peer.Accept());
    // Leaves time for anything late from the abandoned attempt to arrive before the new connection
    // is checked.
    PumpFor(500);
    EXPECT_TRUE(sock.IsOpen());
    ExpectStreamInStep(sock, peer);
    EXPECT_TRUE(shownIds.empty());
}

// A timer callback takes no pointer of the caller's, so the socket and the result pass through
// these two statics.
static TestSocket* s_pNestedSock;
static BOOL s_nNested;

// Runs inside the outer Connect, whose wait dispatches the timer message. The timer is killed
// first, so that it fires only once.
static void CALLBACK ConnectFromTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(NULL, id);
    s_nNested = s_pNestedSock->Connect("127.0.0.1", 1, FALSE);
}

TEST_F(NetTest, SecondConnectDuringAWaitIsRefused)
{
    int hole = peer.Blackhole();
    TestSocket sock;
    sock.SetShowCallbacks(RecordText, RecordId);
    sock.SetWaitTimeout(1);
    s_pNestedSock = &sock;
    // Neither TRUE nor FALSE, so a callback that never ran is not taken for a refusal.
    s_nNested = -1;
    UINT_PTR timer = SetTimer(NULL, 0, 200, ConnectFromTimer);
    EXPECT_FALSE(sock.Connect("127.0.0.1", hole, TRUE));
    // Needed if the wait ended before the timer fired: a later pump would otherwise call back with
    // a pointer to a socket that is gone.
    KillTimer(NULL, timer);
    EXPECT_EQ(s_nNested, FALSE);
}

TEST_F(NetTest, ReplacementPortIsUsedAndReported)
{
    // The language-string file found through the platform's registered shared folder.
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    std::string folder = std::string(dir) + "tv_net_share";
    // Writing the ini value creates the file but not its folder.
    CreateDirectoryA(folder.c_str(), NULL);
    std::string ini = folder + "\\Lexvale.ini";
    char key[16], value[16];
    const int askedPort = 1;   // nothing listens there
    snprintf(key, sizeof key, "%d", askedPort);
    snprintf(value, sizeof value, "%d", peer.GamePort());
    // The key is the port asked for and the value the port to use instead: with the peer on 5000
    // the section holds 1=5000.
    ASSERT_TRUE(WritePrivateProfileStringA("P80Port", key, value, ini.c_str()));
    HKEY hKey;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Corvantine\\Game\\share", 0, NULL, 0, KEY_WRITE, NULL,
                              &hKey, NULL), ERROR_SUCCESS);
    // The size of a REG_SZ value includes the closing NUL, hence the + 1.
    RegSetValueExA(hKey, "Path", 0, REG_SZ, (const BYTE*)folder.c_str(), DWORD(folder.size() + 1));

    TestSocket sock;
    sock.SetShowCallbacks(RecordText, RecordId);
    // Not an ASSERT, which would leave the test at once and skip the removal of the registry value
    // and the ini file below.
    EXPECT_TRUE(sock.Connect("127.0.0.1", askedPort, TRUE));
    RegDeleteValueA(hKey, "Path");
    RegCloseKey(hKey);
    DeleteFileA(ini.c_str());
    RemoveDirectoryA(folder.c_str());
    ASSERT_TRUE(peer.Accept());
    std::string told = peer.RecvMsg();
    EXPECT_EQ(JsonInt(told, "id"), FM_P80PORT);
    // Two 32-bit numbers, low byte first: port 1 is 01000000, and port 80 would be 50000000.
    EXPECT_EQ(JsonStr(told, "body"), "0100000000000000");   // the port asked for, then 0
}

TEST_F(NetTest, UnknownHostShowsHostNotFound)
{
    TestSocket sock;
    sock.SetShowCallbacks(RecordText, RecordId);
    // A longer limit than elsewhere, so that a slow lookup does not add the wait question to the
    // messages. Names under .invalid are reserved and never resolve.
    sock.SetWaitTimeout(10);
    EXPECT_FALSE(sock.Connect("no-such-host.invalid", 80, TRUE));
    EXPECT_EQ(shownIds, std::vector<UINT>{IDS_NET_HOST_NOT_FOUND});
}
