// The class library's sockets under Wine: notifications routed by handle without reaching a
// later socket on a reused handle, and a CSocket blocking call that defers the other
// sockets' notifications until it ends.
#include <gtest/gtest.h>
#include <afxsock.h>
#include <string>
#include <thread>

#include "net_test_util.h"

class EventSocket : public CSocket
{
public:
    void OnReceive(int) override { receives++; }
    void OnClose(int) override { closes++; }
    int receives = 0, closes = 0;
};

// A connected SOCKET, made with a plain blocking connect.
static SOCKET ConnectRaw(int port)
{
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    SOCKADDR_IN a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons((u_short)port);
    a.sin_addr.s_addr = inet_addr("127.0.0.1");
    if (connect(s, (SOCKADDR*)&a, sizeof a) != 0) {
        closesocket(s);
        return INVALID_SOCKET;
    }
    return s;
}

TEST_F(NetTest, LateNotificationsOfAClosedSocketAreDropped)
{
    EventSocket first;
    ASSERT_TRUE(first.Attach(ConnectRaw(peer.GamePort())));
    ASSERT_TRUE(peer.Accept());
    CString addr;
    UINT port = 0;
    ASSERT_TRUE(first.GetSockName(addr, port));
    EXPECT_STREQ((LPCTSTR)addr, "127.0.0.1");
    EXPECT_NE(port, 0u);

    // Data and a close are announced, but nobody pumps before the socket is closed.
    ASSERT_TRUE(peer.Send("[" + PeerSession::Raw("0102030405") + "]"));
    ASSERT_TRUE(JsonTrue(peer.Request("\"op\": \"close\""), "ok"));
    Sleep(300);
    first.Close();

    EventSocket second;   // Windows hands out the freed handle again as a rule
    ASSERT_TRUE(second.Attach(ConnectRaw(peer.GamePort())));
    ASSERT_TRUE(peer.Accept());
    PumpFor(400);
    EXPECT_EQ(first.receives + first.closes, 0);
    EXPECT_EQ(second.receives, 0);
    EXPECT_EQ(second.closes, 0);
}

TEST_F(NetTest, BlockingReceiveDefersOtherNotificationsUntilItEnds)
{
    PeerSession other;
    EventSocket bystander;
    ASSERT_TRUE(bystander.Attach(ConnectRaw(peer.GamePort())));
    ASSERT_TRUE(peer.Accept());
    EventSocket blocking;
    ASSERT_TRUE(blocking.Attach(ConnectRaw(other.GamePort())));
    ASSERT_TRUE(other.Accept());
    PumpFor(100);

    ASSERT_TRUE(peer.Send("[" + PeerSession::Raw("aa") + "]"));
    Sleep(200);   // the bystander's notification is queued now
    std::thread later([&] {
        Sleep(300);
        other.Send("[" + PeerSession::Raw("4f4b") + "]");
    });
    char buf[8] = {};
    int n = blocking.Receive(buf, sizeof buf);
    later.join();
    ASSERT_EQ(n, 2);
    EXPECT_EQ(std::string(buf, 2), "OK");
    EXPECT_EQ(bystander.receives, 0);   // held back while the call blocked
    ASSERT_TRUE(PumpUntil([&] { return bystander.receives > 0; }, 2000));
    EXPECT_EQ(bystander.receives, 1);
}

TEST_F(NetTest, BlockingSendOfMoreThanTheBuffersHoldCompletes)
{
    // 8 MiB cannot go out in one call; the send waits for room, and with every event
    // deselected it still ends, because the wait tries again at each time-out.
    EventSocket sock;
    ASSERT_TRUE(sock.Attach(ConnectRaw(peer.GamePort())));
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(sock.AsyncSelect(0));
    sock.m_nTimeOut = 50;
    const int kBody = 8 << 20;
    std::string msg(8, '\0');
    NetPutU32((BYTE*)&msg[0], 0x2D060);
    NetPutU32((BYTE*)&msg[4], kBody);
    msg.append(kBody, 'z');
    EXPECT_EQ(sock.Send(msg.data(), int(msg.size())), int(msg.size()));
    std::string got = peer.RecvMsg(20);
    EXPECT_EQ(JsonInt(got, "length"), kBody);
}
