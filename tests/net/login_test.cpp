// The log-in against the scripted game server under Wine: the request's bytes, the player
// entries kept from the reply, and refusals by result code or by a malformed reply.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <string>

#include "LaunchRecord.h"
#include "LoginReply.h"
#include "VnGameSocket.h"
#include "net_test_util.h"

namespace {

LaunchRecord Record(int port)
{
    LaunchRecord rec = {};
    rec.seatWord = 2;  // 0-based, as the log-in sends it
    strcpy(rec.name, "alice");
    strcpy(rec.textB, "text-b");
    strcpy(rec.textC, "text-c");
    rec.loginNumber = 0x0102;
    strcpy(rec.gameHost, "127.0.0.1");
    rec.gamePort = WORD(port);
    return rec;
}

std::string Entry(WORD seat, const char* name, const char* nick, DWORD value)
{
    std::string e(LOGIN_ENTRY_SIZE, '\0');
    memcpy(&e[0], &seat, 2);
    memcpy(&e[4], name, strlen(name));
    memcpy(&e[24], nick, strlen(nick));
    memcpy(&e[44], &value, 4);
    return e;
}

std::string ReplyBody(WORD count, WORD loginWord, const std::string& entries)
{
    std::string b(4, '\0');
    memcpy(&b[0], &count, 2);
    memcpy(&b[2], &loginWord, 2);
    return b + entries;
}

}  // namespace

TEST_F(NetTest, LoginSendsTheRecordAndKeepsThePlayersOfTheReply)
{
    TestSocket sock;
    sock.SetShowCallbacks(RecordText, RecordId);
    std::string body = ReplyBody(3, 0x1234, Entry(2, "alice", "A", 7) + Entry(5, "watcher", "W", 8) +
                                                Entry(0, "bob", "B", 9));
    std::string block = std::string("\x03\x00\x00\x00", 4) + "xyz";
    ASSERT_TRUE(JsonTrue(peer.Request("\"op\": \"answer\", \"id\": 512, \"reply\": " +
                                      PeerSession::Msg(0x80000200, PeerSession::Hex(body + block), 1)), "ok"));
    LaunchRecord rec = Record(peer.GamePort());
    int count = -1;
    void* entries = NULL;
    DWORD len1 = 99, len2 = 99;
    BYTE *b1 = NULL, *b2 = NULL;
    ASSERT_TRUE(sock.Login(&rec, &count, &entries, &len1, &b1, &len2, &b2));
    ASSERT_EQ(count, 2);  // the watcher's seat is above 3
    EXPECT_STREQ((const char*)entries + 4, "alice");
    EXPECT_STREQ((const char*)entries + 48 + 4, "bob");
    EXPECT_EQ(GetLoginWord(), 0x1234);
    ASSERT_EQ(len1, 3u);
    EXPECT_EQ(std::string((const char*)b1, 3), "xyz");
    EXPECT_EQ(len2, 0u);
    EXPECT_FALSE(sock.IsReceiveEnabled());  // the owner resumes once its handlers are in
    EXPECT_TRUE(sock.IsOpen());
    EXPECT_TRUE(shownIds.empty());

    std::string want(108, '\0');
    memcpy(&want[0], "alice", 5);
    memcpy(&want[20], "text-b", 6);
    memcpy(&want[60], "text-c", 6);
    want[100] = 0x02;
    want[101] = 0x01;
    want[102] = 2;
    want[104] = 3;
    std::string sent = peer.RecvMsg();
    EXPECT_EQ(JsonInt(sent, "id"), 0x200);
    EXPECT_EQ(JsonStr(sent, "body"), PeerSession::Hex(want));
}

TEST_F(NetTest, LoginRefusalsCloseAndShowTheirReason)
{
    std::string good = ReplyBody(1, 1, Entry(0, "alice", "", 0));
    struct Row { const char* what; DWORD result; std::string body; UINT shown; } rows[] = {
        {"refused with reason 4", 0x104, good, 29915},
        {"refused for another reason", 2, good, 29914},
        {"more entries than the body holds", 1, ReplyBody(5, 1, Entry(0, "alice", "", 0)), 29914},
        {"no body at all", 1, "", 29914},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PeerSession session;
        TestSocket sock;
        sock.SetShowCallbacks(RecordText, RecordId);
        shownIds.clear();
        ASSERT_TRUE(JsonTrue(session.Request("\"op\": \"answer\", \"id\": 512, \"reply\": " +
                                             PeerSession::Msg(0x80000200, PeerSession::Hex(r.body), r.result)),
                             "ok"));
        LaunchRecord rec = Record(session.GamePort());
        int count = -1;
        void* entries = NULL;
        EXPECT_FALSE(sock.Login(&rec, &count, &entries, NULL, NULL, NULL, NULL));
        EXPECT_EQ(count, 0);
        EXPECT_EQ(entries, nullptr);
        EXPECT_FALSE(sock.IsOpen());
        EXPECT_EQ(shownIds, std::vector<UINT>{r.shown});
    }
}

// ---- messages that end or describe the connection ------------------------------------------

TEST_F(NetTest, DisconnectReasonsSetTheCloseReasonAndShowTheirText)
{
    LaunchRecord saved = g_launchRecord;
    strcpy(g_launchRecord.name, "alice");
    struct Row { const char* what; DWORD id, reason; const char* text; int closeReason; UINT shownId; size_t texts; } rows[] = {
        {"reason 1", 0xFFFFFFFF, 1, "maintenance", 1, 0, 1},
        {"reason 2", 0xFFFFFFFF, 2, "", 2, 29917, 0},
        {"reason 4, own name", 0xFFFFFFFF, 4, "alice", 3, 29918, 0},
        {"reason 4, another name", 0xFFFFFFFF, 4, "mallory %s%n", 3, 0, 1},
        {"reason 8", 0xFFFFFFFF, 8, "x", 4, 0, 1},
        {"unknown reason", 0xFFFFFFFF, 77, "x", 0, 29922, 0},
        {"kicked", FM_KICKED, 0, "%n%n%n", 5, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PeerSession session;
        TestSocket sock;
        shownIds.clear();
        shownTexts.clear();
        ASSERT_TRUE(ConnectDirect(sock, session));
        sock.SetShowErrors(TRUE);
        ASSERT_TRUE(session.Send("[" + PeerSession::Msg(r.id, PeerSession::Hex(r.text), r.reason) + "]"));
        ASSERT_TRUE(PumpUntil([&] { return !sock.IsOpen(); }));
        EXPECT_EQ(sock.GetCloseReason(), r.closeReason);
        EXPECT_EQ(shownIds, r.shownId ? std::vector<UINT>{r.shownId} : std::vector<UINT>{});
        EXPECT_EQ(shownTexts.size(), r.texts);
        ASSERT_EQ(sock.received.size(), 1u);  // offered to the owner after acting
    }
    g_launchRecord = saved;
}

TEST_F(NetTest, ServerWordsSeatRecordAndLocalAddress)
{
    LaunchRecord saved = g_launchRecord;
    strcpy(g_launchRecord.name, "Alice");
    TestSocket sock;
    ASSERT_TRUE(ConnectDirect(sock));
    std::string seat(44, '\x07');
    memcpy(&seat[0], "ALICE\0", 6);
    std::string msgs = "[" + PeerSession::Msg(FM_SERVER_WORD, "", 0x1234) + ", " +
                       PeerSession::Msg(FM_CLOSE_WORD, "05000000") + ", " +
                       PeerSession::Msg(FM_SEAT_RECORD, PeerSession::Hex(seat)) + ", " +
                       PeerSession::Msg(FM_LOCAL_ADDRESS, "") + "]";
    ASSERT_TRUE(peer.Send(msgs));
    ASSERT_TRUE(PumpUntil([&] { return sock.received.size() >= 4; }));
    EXPECT_EQ(sock.GetServerWord(), 0x1234u);
    EXPECT_EQ(sock.GetClosedFlag(), 5u);
    EXPECT_EQ(sock.GetSeatRecord()[43], 7);  // the own name, compared without case
    std::string reply = peer.RecvMsg();
    EXPECT_EQ(JsonInt(reply, "id"), 0x80000231LL);
    std::string body = JsonStr(reply, "body");
    ASSERT_EQ(body.size(), 16u);
    EXPECT_EQ(body.substr(0, 8), "7f000001");  // 127.0.0.1 in network order
    EXPECT_EQ(body.substr(12, 4), "0000");     // the port's high half
    EXPECT_TRUE(sock.IsOpen());
    g_launchRecord = saved;
}
