// The connection against the scripted game server under Wine: framing and one message per
// notification, inflation, replies and waits, pausing, the stream transform and the exit
// code of a failing handler.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

#include "Sha256.h"
#include "VnGameSocket.h"
#include "net_test_util.h"
#include "tvkit/Client.h"
#include "tvkit/Files.h"

// ---- Framing and reception ------------------------------------------------------------------

TEST_F(NetTest, HeaderInPiecesIsAssembledBeforeTheBody)
{
    TestSocket sock;
    ASSERT_TRUE(ConnectDirect(sock));
    // 3 header bytes, then 5, then the body, each after a pause.
    ASSERT_TRUE(peer.Send("[" + PeerSession::Msg(0x2D001, PeerSession::Hex("hello")) + "]", "[3, 5]", 200));
    ASSERT_TRUE(PumpUntil([&] { return sock.received.size() >= 1; }));
    ASSERT_EQ(sock.received.size(), 1u);
    EXPECT_EQ(sock.received[0].id, 0x2D001u);
    EXPECT_EQ(sock.received[0].body, "hello");
    EXPECT_EQ(sock.GetLastHeader().length, 5u);
    EXPECT_TRUE(sock.IsOpen());
}

TEST_F(NetTest, MessagesOfOneWriteAreDeliveredOnePerNotification)
{
    TestSocket sock;
    ASSERT_TRUE(ConnectDirect(sock));
    std::string msgs = "[" + PeerSession::Msg(0x2D002, PeerSession::Hex("first")) + ", " +
                       PeerSession::Msg(0x8002D003, "", 77) + ", " +   // 12 bytes, no body
                       PeerSession::Msg(0xFFFFFFFF, PeerSession::Hex("bye"), 9) + "]";
    ASSERT_TRUE(peer.Send(msgs));
    ASSERT_TRUE(PumpUntil([&] { return sock.received.size() >= 3; }));
    ASSERT_EQ(sock.received.size(), 3u);
    EXPECT_EQ(sock.received[0].body, "first");
    EXPECT_EQ(sock.received[1].id, 0x8002D003u);
    EXPECT_EQ(sock.received[1].extra, 77u);
    EXPECT_EQ(sock.received[1].body, "");
    // Bit 30 is set in 0xFFFFFFFF, yet it is never inflated.
    EXPECT_EQ(sock.received[2].id, 0xFFFFFFFFu);
    EXPECT_EQ(sock.received[2].body, "bye");
    EXPECT_EQ(sock.maxPerNotification, 1);
}

// VnZip.dll out of the program's folder for the life of the object.
class ZipLibraryAway
{
public:
    ZipLibraryAway()
    {
        m_dll = tvkit::ProgramFolder() + "VnZip.dll";
        m_away = m_dll + ".away";
        m_moved = MoveFileA(m_dll.c_str(), m_away.c_str()) != 0;
    }
    ~ZipLibraryAway() { Restore(); }
    void Restore()
    {
        if (m_moved)
            MoveFileA(m_away.c_str(), m_dll.c_str());
        m_moved = false;
    }
    bool moved() const { return m_moved; }

private:
    std::string m_dll, m_away;
    bool m_moved;
};

TEST_F(NetTest, InflationLibraryIsTriedAgainUntilItLoads)
{
    // The library stays loaded once it is, so the first inflation is watched in a process of
    // its own, whatever ran before here.
    if (!getenv("TV_FIRST_INFLATION")) {
        EXPECT_EQ(tvkit::RunTestAlone("NetTest.InflationLibraryIsTriedAgainUntilItLoads",
                                      "TV_FIRST_INFLATION"), 0);
        return;
    }
    ASSERT_EQ(GetModuleHandleA("VnZip.dll"), (HMODULE)NULL);
    std::string compressed = "[" + PeerSession::Msg(0x303, PeerSession::Hex("again"), 0, true) + "]";
    {
        ZipLibraryAway away;
        ASSERT_TRUE(away.moved());
        TestSocket sock;
        ASSERT_TRUE(ConnectDirect(sock));
        ASSERT_TRUE(peer.Send(compressed));
        ASSERT_TRUE(PumpUntil([&] { return !sock.IsOpen(); }));
        EXPECT_EQ(shownIds, std::vector<UINT>{IDS_NET_CLOSED});
    }
    TestSocket sock;
    ASSERT_TRUE(ConnectDirect(sock));
    ASSERT_TRUE(peer.Send(compressed));
    ASSERT_TRUE(PumpUntil([&] { return !sock.received.empty(); }));
    EXPECT_EQ(sock.received[0].body, "again");
}

TEST_F(NetTest, CompressedBodyIsInflated)
{
    TestSocket sock;
    ASSERT_TRUE(ConnectDirect(sock));
    std::string raw;
    for (int i = 0; i < 5000; i++)
        raw += char('a' + i % 7);
    ASSERT_TRUE(peer.Send("[" + PeerSession::Msg(0x80000300, PeerSession::Hex(raw), 4242, true) + "]"));
    ASSERT_TRUE(PumpUntil([&] { return sock.received.size() >= 1; }));
    EXPECT_EQ(sock.received[0].id, 0x80000300u);
    EXPECT_EQ(sock.received[0].extra, 4242u);
    EXPECT_EQ(sock.received[0].body, raw);
    EXPECT_EQ(sock.GetLastHeader().id, 0x80000300u);
    EXPECT_EQ(sock.GetLastHeader().length, raw.size());
}

TEST_F(NetTest, BrokenMessagesCloseWithTheClosedMessage)
{
    struct Row { const char* what; std::string wire; } rows[] = {
        {"corrupt zlib data", "01030040" "0b000000" "64000000" "78da0102030405"},
        {"body shorter than its length word", "02030040" "02000000" "6400"},
        {"announced length above the cap", "03030040" "0c000000" "01000001" "789c030000000001"},
        {"message longer than the cap", "04030000" "01000001"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PeerSession session;
        TestSocket sock;
        ASSERT_TRUE(ConnectDirect(sock, session));
        ASSERT_TRUE(session.Send("[" + PeerSession::Raw(r.wire) + "]"));
        ASSERT_TRUE(PumpUntil([&] { return !sock.IsOpen(); }));
        EXPECT_TRUE(sock.received.empty());
        EXPECT_EQ(shownIds, std::vector<UINT>{IDS_NET_CLOSED});
        EXPECT_EQ(sock.GetLastErrorCode(), VNERR_NOT_CONNECTED);
        shownIds.clear();
    }
}

// ---- Replies and waits -------------------------------------------------------------------------

TEST_F(NetTest, ReplyReachesTheWaitingCall)
{
    TestSocket sock;
    ASSERT_TRUE(ConnectDirect(sock));
    ASSERT_TRUE(JsonTrue(peer.Request("\"op\": \"answer\", \"id\": 768, \"reply\": " +
                                      PeerSession::Msg(0x80000300, PeerSession::Hex("pong"), 5)), "ok"));
    Message req(0x300, "ping");
    NetMessageHeader* reply = NULL;
    ASSERT_TRUE(sock.SendAndWait(req.header(), &reply, 0));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->id, 0x80000300u);
    EXPECT_EQ(reply->extra, 5u);
    EXPECT_EQ(std::string((const char*)NetBody(reply), reply->length), "pong");
    free(reply);
    EXPECT_TRUE(sock.received.empty());   // taken by the wait, not dispatched
    EXPECT_EQ(JsonStr(peer.RecvMsg(), "body"), PeerSession::Hex("ping"));

    // A wait that only notices the reply lets it be dispatched as usual.
    ASSERT_TRUE(sock.SendAndWait(req.header(), (NetMessageHeader**)1, 0));
    ASSERT_TRUE(PumpUntil([&] { return sock.received.size() >= 1; }));
    EXPECT_EQ(sock.received[0].id, 0x80000300u);
}

static BOOL s_bCancelWait;

static void CALLBACK CancelFromTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(NULL, id);
    s_bCancelWait = TRUE;
}

TEST_F(NetTest, WaitWithoutReplyEndsByTimeOutOrCancel)
{
    struct Row { const char* what; BOOL showErrors; bool cancel; std::vector<UINT> shown; } rows[] = {
        // The question, then the time-out message of the close.
        {"time-out", TRUE, false, {IDS_NET_WAIT_QUESTION, IDS_NET_TIMEOUT}},
        {"time-out, errors not shown", FALSE, false, {}},
        {"cancelled", TRUE, true, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PeerSession session;
        TestSocket sock;
        ASSERT_TRUE(ConnectDirect(sock, session));
        shownIds.clear();
        sock.SetShowErrors(r.showErrors);
        sock.SetWaitTimeout(r.cancel ? 10 : 1);
        s_bCancelWait = FALSE;
        sock.SetCancelFlag(&s_bCancelWait);
        UINT_PTR timer = r.cancel ? SetTimer(NULL, 0, 200, CancelFromTimer) : 0;
        Message req(0x301, "");
        NetMessageHeader* reply = NULL;
        DWORD start = GetTickCount();
        EXPECT_FALSE(sock.SendAndWait(req.header(), &reply, 0));
        EXPECT_EQ(WSAGetLastError(), VNERR_NO_REPLY);
        EXPECT_LT(GetTickCount() - start, 5000u);
        if (timer)
            KillTimer(NULL, timer);
        EXPECT_EQ(reply, nullptr);
        EXPECT_EQ(shownIds, r.shown);
        EXPECT_FALSE(sock.IsOpen());
        EXPECT_TRUE(s_bCancelWait);   // a time-out sets the flag too
    }
}

TEST_F(NetTest, FailedSendIsAFailure)
{
    TestSocket sock;
    ASSERT_TRUE(ConnectDirect(sock));
    sock.failSends = true;   // Send answers SOCKET_ERROR
    Message req(0x302, "x");
    EXPECT_FALSE(sock.SendAndWait(req.header(), NULL, 0));
    NetMessageHeader* reply = NULL;
    EXPECT_FALSE(sock.SendAndWait(req.header(), &reply, 0));
}

TEST_F(NetTest, MessageHeldWhileSuspendedArrivesOnResume)
{
    TestSocket sock;
    ASSERT_TRUE(ConnectDirect(sock));
    sock.SuspendReceive();
    ASSERT_TRUE(peer.Send("[" + PeerSession::Msg(0x2D010, PeerSession::Hex("held")) + "]"));
    PumpFor(500);
    EXPECT_TRUE(sock.received.empty());
    sock.ResumeReceive();
    ASSERT_TRUE(PumpUntil([&] { return sock.received.size() >= 1; }));
    EXPECT_EQ(sock.received[0].body, "held");
}

// ---- Stream transform --------------------------------------------------------------------------

// void __cdecl (BYTE* p, DWORD n, DWORD* state): p[i] ^= low byte of *state, then ++*state.
static const BYTE kXorCounter[] = {
    0x56,                     // push esi
    0x8b, 0x74, 0x24, 0x10,   // mov esi, [esp+16]   state
    0x8b, 0x54, 0x24, 0x08,   // mov edx, [esp+8]    bytes
    0x8b, 0x4c, 0x24, 0x0c,   // mov ecx, [esp+12]   count
    0x8b, 0x06,               // mov eax, [esi]
    0x85, 0xc9,               // test ecx, ecx
    0x74, 0x07,               // jz done
    0x30, 0x02,               // loop: xor [edx], al
    0x40,                     // inc eax
    0x42,                     // inc edx
    0x49,                     // dec ecx
    0x75, 0xf9,               // jnz loop
    0x89, 0x06,               // done: mov [esi], eax
    0x5e,                     // pop esi
    0xc3,                     // ret
};

static std::string TransformBody(DWORD sendState, DWORD recvState)
{
    std::string body(16, '\0');
    NetPutU32((BYTE*)&body[0], sendState);
    NetPutU32((BYTE*)&body[4], recvState);
    NetPutU32((BYTE*)&body[8], sizeof kXorCounter);
    NetPutU32((BYTE*)&body[12], sizeof kXorCounter);
    body.append((const char*)kXorCounter, sizeof kXorCounter);
    body.append((const char*)kXorCounter, sizeof kXorCounter);
    return body;
}

static std::string DigestHex(const BYTE* p, size_t n)
{
    BYTE d[SHA256_SIZE];
    Sha256(p, n, d);
    return PeerSession::Hex(d, sizeof d);
}

TEST_F(NetTest, PermittedTransformAppliesBothWaysAndCarriesItsState)
{
    PermittedTransforms permitted("0000000000000000000000000000000000000000000000000000000000000000, " +
                                  DigestHex(kXorCounter, sizeof kXorCounter));
    TestSocket sock;   // reads the list when it is made
    ASSERT_TRUE(ConnectDirect(sock));
    const DWORD sendState = 0x11, recvState = 0xF0;
    std::string xf = "\"transform\": {\"send\": 17, \"recv\": 240}";
    ASSERT_TRUE(peer.Send("[" + PeerSession::Msg(FM_STREAM_TRANSFORM, PeerSession::Hex(TransformBody(sendState, recvState))) + "]",
                          "[]", 0, xf));
    ASSERT_TRUE(PumpUntil([&] { return sock.received.size() >= 1; }));
    ASSERT_TRUE(sock.IsOpen());

    // Outgoing: two messages in a row; the server undoes the transform with one counter.
    Message a(0x2D020, "alpha"), b(0x2D021, "bravo");
    ASSERT_TRUE(sock.SendAndWait(a.header(), NULL, 0));
    ASSERT_TRUE(sock.SendAndWait(b.header(), NULL, 0));
    EXPECT_EQ(JsonStr(peer.RecvMsg(), "body"), PeerSession::Hex("alpha"));
    EXPECT_EQ(JsonStr(peer.RecvMsg(), "body"), PeerSession::Hex("bravo"));
    std::string wire = peer.RawLog();
    EXPECT_EQ(wire.find(PeerSession::Hex("alpha")), std::string::npos);
    EXPECT_EQ(wire.find(PeerSession::Hex("bravo")), std::string::npos);

    // Incoming: header and body arrive in separate reads, in pieces.
    ASSERT_TRUE(peer.Send("[" + PeerSession::Msg(0x2D022, PeerSession::Hex("charlie")) + ", " +
                          PeerSession::Msg(0x8002D023, PeerSession::Hex("delta"), 3) + "]", "[5, 9]", 100));
    ASSERT_TRUE(PumpUntil([&] { return sock.received.size() >= 3; }));
    EXPECT_EQ(sock.received[1].body, "charlie");
    EXPECT_EQ(sock.received[2].body, "delta");
    EXPECT_EQ(sock.received[2].extra, 3u);
}

TEST_F(NetTest, UnlistedTransformClosesTheConnection)
{
    PermittedTransforms permitted("");
    TestSocket sock;
    ASSERT_TRUE(ConnectDirect(sock));
    ASSERT_TRUE(peer.Send("[" + PeerSession::Msg(FM_STREAM_TRANSFORM, PeerSession::Hex(TransformBody(1, 2))) + "]"));
    ASSERT_TRUE(PumpUntil([&] { return !sock.IsOpen(); }));
    EXPECT_TRUE(shownIds.empty());   // closed without a message of its own
    EXPECT_TRUE(JsonTrue(peer.RecvMsg(), "closed"));
}

TEST_F(NetTest, AfterACloseANewConnectionIsPlain)
{
    PermittedTransforms permitted(DigestHex(kXorCounter, sizeof kXorCounter));
    TestSocket sock;
    ASSERT_TRUE(ConnectDirect(sock));
    ASSERT_TRUE(peer.Send("[" + PeerSession::Msg(FM_STREAM_TRANSFORM, PeerSession::Hex(TransformBody(5, 6))) + "]",
                          "[]", 0, "\"transform\": {\"send\": 5, \"recv\": 6}"));
    ASSERT_TRUE(PumpUntil([&] { return sock.received.size() >= 1; }));
    sock.Close();
    ASSERT_TRUE(ConnectDirect(sock));
    Message m(0x2D030, "plain");
    ASSERT_TRUE(sock.SendAndWait(m.header(), NULL, 0));
    EXPECT_EQ(JsonStr(peer.RecvMsg(), "body"), PeerSession::Hex("plain"));
    EXPECT_NE(peer.RawLog().find(PeerSession::Hex("plain")), std::string::npos);
}

// ---- A handler that throws ------------------------------------------------------------------

class ThrowingSocket : public CVnGameSocket
{
public:
    BOOL OnMessage(NetMessageHeader*) override { throw 1; }
};

TEST_F(NetTest, ExceptionFromAHandlerEndsTheProcessWithAnErrorCode)
{
    EXPECT_EXIT(
        {
            PeerSession session;
            ThrowingSocket sock;
            sock.SetShowCallbacks(RecordText, RecordId);
            if (sock.Connect("127.0.0.1", session.GamePort(), TRUE) && session.Accept()) {
                session.Send("[" + PeerSession::Msg(0x2D040, "") + "]");
                PumpFor(5000);
            }
            exit(0);
        },
        ::testing::ExitedWithCode(VN_EXIT_HANDLER_EXCEPTION), "");
}

// ---- Error messages --------------------------------------------------------------------------

TEST_F(NetTest, EachErrorShowsItsMessage)
{
    struct Row { int error; UINT shown; } rows[] = {
        {-1, 0}, {VNERR_WAIT_CANCELLED, 0},
        {0, IDS_NET_CLOSED}, {WSAECONNRESET, IDS_NET_CLOSED},
        {WSAECONNREFUSED, IDS_NET_REFUSED}, {WSAENETRESET, IDS_NET_DROPPED},
        {WSAECONNABORTED, IDS_NET_ABORTED}, {WSAETIMEDOUT, IDS_NET_TIMEOUT},
        {VNERR_PROXY_CONNECT, IDS_NET_PROXY_CONNECT}, {VNERR_PROXY_REQUEST, IDS_NET_PROXY_REQUEST},
        {WSAHOST_NOT_FOUND, IDS_NET_HOST_NOT_FOUND}, {VNERR_NO_REPLY, IDS_NET_ERROR},
        {WSAENOBUFS, IDS_NET_ERROR},
    };
    TestSocket sock;
    sock.SetShowCallbacks(RecordText, RecordId);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.error);
        shownIds.clear();
        sock.ReportSocketError(r.error);
        EXPECT_EQ(shownIds, r.shown ? std::vector<UINT>{r.shown} : std::vector<UINT>{});
    }
    // With errors not shown, nothing at all.
    sock.SetShowErrors(FALSE);
    shownIds.clear();
    sock.ReportSocketError(WSAECONNREFUSED);
    EXPECT_TRUE(shownIds.empty());
}
