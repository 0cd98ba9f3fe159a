// The game's connection under Wine against the scripted game server: the handler table
// (100 entries at most, the first match serving), each id reaching its handler once with a
// private copy while notifications are paused, unknown ids left to the framework, the echo
// rules sending back exactly the bytes received, refused messages ignored, messages that
// wait for the table window, and the connection's callbacks.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "GameMsgCases.h"
#include "GameMsgSocket.h"
#include "RecordingTarget.h"
#include "net_test_util.h"

namespace {

// Some tests here use a CGameSocket alone, for its handler table and callbacks; the GameSocketTest
// ones connect it to the scripted server, queue messages with ServerSends and pump until they have
// arrived. ProbeSocket notes what the framework offers, while RecordCall notes what a handler
// receives, and the two lists are compared by position. Handlers and callbacks are plain
// functions, so they report through globals, which are cleared before use. A short extra pump
// after each wait gives unwanted calls time to show up.
struct HandlerCall
{
    DWORD id;
    const void* msg;        // the pointer the handler got
    std::string bytes;      // header and body as it got them
    BOOL receiveEnabled;    // the socket's notifications during the call
};

class ProbeSocket;
// Lets RecordCall, which gets no socket argument, ask about notifications. It serves one
// ProbeSocket at a time and is null when none exists.
ProbeSocket* g_probe = NULL;
std::vector<HandlerCall> g_calls;

// Records what the framework offers and what the table answers.
class ProbeSocket : public CGameSocket
{
public:
    ProbeSocket() { g_probe = this; }
    ~ProbeSocket() override { g_probe = NULL; }
    BOOL OnMessage(NetMessageHeader* pMsg) override
    {
        // Pointer and id are noted before the base class handles the message, and the result after
        // it, so the same index in all three lists means the same message.
        offered.push_back(pMsg);
        offeredIds.push_back(pMsg->id);
        BOOL handled = CGameSocket::OnMessage(pMsg);
        results.push_back(handled);
        return handled;
    }
    std::vector<const void*> offered;
    std::vector<DWORD> offeredIds;
    std::vector<BOOL> results;
};

void RecordCall(NetMessageHeader* msg, void*)
{
    // Everything is taken during the call: the handler's copy need not outlive it, and
    // notifications are on again afterwards. Without a ProbeSocket the flag is recorded as TRUE.
    g_calls.push_back({msg->id, msg, std::string((const char*)msg, NetHeaderSize(msg->id) + msg->length),
                       g_probe ? g_probe->IsReceiveEnabled() : TRUE});
}

void SecondRegistration(NetMessageHeader* msg, void*)
{
    // Fails the test without stopping it, so the remaining messages are still checked.
    ADD_FAILURE() << "the second registration of " << std::hex << msg->id << " ran";
}

// Sends what the handlers echo through the connection.
class EchoTarget : public RecordingTarget
{
public:
    // Holds a reference, so the socket has to outlive the target; the tests declare the socket
    // first for that reason.
    explicit EchoTarget(CVnGameSocket& sock) : m_sock(sock) {}
    void SendToServer(const NetMessageHeader* msg) override
    {
        // Recorded before it is sent, so a waiting test sees the "send" line as soon as the
        // handler has run.
        RecordingTarget::SendToServer(msg);
        m_sock.SendAndWait(msg, NULL, 0);
    }

private:
    CVnGameSocket& m_sock;
};

// The frame as the scripted server writes it, in the server's and the client's form.
std::string Frame(DWORD id, const std::string& body, DWORD extra = 0)
{
    // Callers pass 77 as the extra word for ids with NET_ID_EXTRA_BIT and 0 for the others,
    // matching what ServerSends puts on the wire.
    Message m(id, body, extra);
    return m.bytes();
}

std::string FirstGoodBody(DWORD id)
{
    // The empty string returned when nothing matches looks the same as a good empty body; the door
    // tests make sure that each registered id has a good case.
    for (const GameMsgCase& c : GameMsgCases())
        if (c.id == id && c.verdict == GMV_OK)
            return c.body;
    return "";
}

class GameSocketTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // The list is global and would otherwise still hold the calls of an earlier test in the
        // same process.
        g_calls.clear();
    }
    // Sends the messages, each with its own extra word 0.
    void ServerSends(const std::vector<std::pair<DWORD, std::string>>& msgs)
    {
        // Ids with the extra bit carry 77 here. Being nonzero, it makes a lost or cleared extra
        // word visible when frames are compared.
        std::string list = "[";
        for (size_t i = 0; i < msgs.size(); i++)
            list += (i ? ", " : "") + PeerSession::Msg(msgs[i].first, PeerSession::Hex(msgs[i].second),
                                                     (msgs[i].first & NET_ID_EXTRA_BIT) ? 77 : 0);
        ASSERT_TRUE(peer.Send(list + "]", "[]", 0));
    }
};

TEST(GameSocketTable, AtMostOneHundredHandlers)
{
    CGameSocket sock;
    for (int i = 0; i < GAME_MAX_HANDLERS; i++)
        ASSERT_TRUE(sock.AddHandler(0x2D100 + i, RecordCall)) << i;
    // The hundred slots are full, so the next handler is refused even though its id is new.
    EXPECT_FALSE(sock.AddHandler(0x2D200, RecordCall));
    EXPECT_EQ(sock.GetHandlerCount(), 100);
    EXPECT_EQ(sock.GetHandlerId(99), 0x2D100u + 99);
    // An index past the last handler answers 0 and is not an error.
    EXPECT_EQ(sock.GetHandlerId(100), 0u);
}

TEST(GameSocketTable, StartUpRegistrations)
{
    CGameSocket sock;
    CGameMsgHandler owner;
    // Both flags start as TRUE, so finding them FALSE below proves that the registration cleared
    // them.
    sock.runDefaultOnDropped = sock.runDefaultOnBack = TRUE;
    sock.RegisterServerHandlers(&owner);
    ASSERT_EQ(sock.GetHandlerCount(), GM_SERVER_HANDLER_COUNT);
    for (int i = 0; i < GM_SERVER_HANDLER_COUNT; i++) {
        EXPECT_EQ(sock.handlerIds[i], g_serverHandlers[i].id) << i;
        EXPECT_EQ(sock.handlers[i], g_serverHandlers[i].handler) << i;
    }
    EXPECT_EQ(sock.owner, &owner);
    EXPECT_NE(sock.onClosed, nullptr);
    EXPECT_NE(sock.onPlayerDropped, nullptr);
    EXPECT_NE(sock.onPlayerBack, nullptr);
    EXPECT_EQ(sock.onKicked, nullptr);
    EXPECT_EQ(sock.onAutoPlay, nullptr);
    EXPECT_EQ(sock.onHostedLeft, nullptr);
    EXPECT_FALSE(sock.runDefaultOnDropped);
    EXPECT_FALSE(sock.runDefaultOnBack);
    // Room is left for 64 more.
    for (int i = GM_SERVER_HANDLER_COUNT; i < GAME_MAX_HANDLERS; i++)
        EXPECT_TRUE(sock.AddHandler(0x2D100, RecordCall));
    // 36 start-up entries and 64 more fill the table. The 64 share one id, which shows that a
    // repeated id is accepted and takes a slot of its own.
    EXPECT_FALSE(sock.AddHandler(0x2D100, RecordCall));
}

TEST_F(GameSocketTest, EveryIdReachesItsHandlerOnceWithAPrivateCopy)
{
    ProbeSocket sock;
    RecordingTarget target;
    CGameMsgHandler owner;
    owner.target = &target;
    // The owner is set by hand because this test fills the table with its own recorders. It needs
    // a target too, since messages are held back while there is none.
    sock.owner = &owner;
    // The start-up ids in their order, each with the recorder; the second GM_FALL must not serve.
    std::vector<DWORD> ids;
    for (const GameMsgRegistration& r : g_serverHandlers) {
        // One id of the 36 occurs twice, so ids ends up with 35 entries and the repeat gets the
        // handler that must not run.
        bool again = std::find(ids.begin(), ids.end(), r.id) != ids.end();
        ASSERT_TRUE(sock.AddHandler(r.id, again ? SecondRegistration : RecordCall));
        if (!again)
            ids.push_back(r.id);
    }
    ASSERT_TRUE(ConnectDirect(sock));
    std::vector<std::pair<DWORD, std::string>> msgs;
    for (DWORD id : ids)
        msgs.push_back({id, FirstGoodBody(id)});
    // Sent last, so that it is results.back() below and has no counterpart in g_calls.
    msgs.push_back({0x2D0FF, "unknown"});
    ServerSends(msgs);
    ASSERT_TRUE(PumpUntil([&] { return sock.offeredIds.size() >= msgs.size(); }));
    PumpFor(100);

    // Both sizes are asserted before the loop indexes the lists; a message handled twice would
    // already fail here.
    ASSERT_EQ(g_calls.size(), ids.size());
    ASSERT_EQ(sock.offered.size(), msgs.size());
    for (size_t i = 0; i < ids.size(); i++) {
        SCOPED_TRACE(std::to_string(i) + ": " + std::to_string(ids[i]));
        EXPECT_EQ(g_calls[i].id, ids[i]);
        EXPECT_NE(g_calls[i].msg, sock.offered[i]);   // a copy, not the framework's buffer
        DWORD extra = (ids[i] & NET_ID_EXTRA_BIT) ? 77 : 0;
        EXPECT_EQ(g_calls[i].bytes, Frame(ids[i], msgs[i].second, extra));
        // Notifications are off while the handler runs and must be back on once all messages are
        // through, as checked after the loop.
        EXPECT_FALSE(g_calls[i].receiveEnabled);
        EXPECT_TRUE(sock.results[i]);
    }
    EXPECT_FALSE(sock.results.back());   // the unknown id is left to the framework
    EXPECT_TRUE(sock.IsReceiveEnabled());
    EXPECT_TRUE(sock.IsOpen());
}

TEST_F(GameSocketTest, EchoRulesSendBackExactlyWhatCame)
{
    CGameSocket sock;
    EchoTarget target(sock);
    target.state.localSeat = 2;
    target.roundRunning = TRUE;
    CGameMsgHandler owner;
    sock.RegisterServerHandlers(&owner);
    // AttachTable receives just the target, so RegisterServerHandlers has to have supplied the
    // owner before it.
    sock.AttachTable(&target);
    ASSERT_TRUE(ConnectDirect(sock));

    // The values 0xABCD, 7 and 0x55AA and the trailing "tail" do not decide whether a message is
    // echoed. They are there to show that the received bytes go back whole and are not rebuilt
    // from the fields used.
    struct Row { const char* name; DWORD id; std::string body; bool echoed; } rows[] = {
        {"own ceiling down", GM_CEILING_DOWN, Body().u32(0xABCD).u32(2).u32(0).bytes, true},
        {"own ceiling down echo", GM_CEILING_DOWN, Body().u32(0).u32(2).u32(1).bytes, false},
        {"peer ceiling down", GM_CEILING_DOWN, Body().u32(0).u32(1).u32(0).bytes, false},
        {"own ceiling up", GM_CEILING_UP, Body().u32(7).u32(2).u32(0).bytes + "tail", true},
        {"own view frozen", GM_FREEZE_VIEW, Body().u32(2).u32(0x55AA).bytes, true},
        {"another view frozen", GM_FREEZE_VIEW, Body().u32(0).bytes, false},
    };
    std::string expected;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        size_t before = target.calls.size();
        ServerSends({{r.id, r.body}});
        // For a row without an echo the condition holds at once, so the pump on the next line is
        // what gives its message time to arrive.
        ASSERT_TRUE(PumpUntil([&] { return target.calls.size() > before || !r.echoed; }, 3000));
        PumpFor(150);
        if (!r.echoed) {
            // A peer's ceiling still causes calls, so silence is not required, just that the last
            // line does not begin with "send".
            EXPECT_TRUE(target.calls.size() == before || target.calls.back().rfind("send", 0) != 0);
            continue;
        }
        std::string frame = Frame(r.id, r.body, (r.id & NET_ID_EXTRA_BIT) ? 77 : 0);
        // Collects the echoed frames in order for the final comparison with everything the server
        // received.
        expected += frame;
        std::string got = peer.RecvMsg(3);
        EXPECT_EQ(JsonInt(got, "id"), (long long)r.id);
        EXPECT_EQ(JsonInt(got, "extra"), (r.id & NET_ID_EXTRA_BIT) ? 77 : 0);
        EXPECT_EQ(JsonStr(got, "body"), PeerSession::Hex(r.body));
    }
    // Nothing else went out, byte for byte.
    EXPECT_EQ(peer.RawLog(), PeerSession::Hex(expected));
}

TEST_F(GameSocketTest, RefusedMessagesAreIgnored)
{
    CGameSocket sock;
    EchoTarget target(sock);
    // With a round running, a message cannot be passed over merely because the table is idle.
    target.roundRunning = TRUE;
    CGameMsgHandler owner;
    sock.RegisterServerHandlers(&owner);
    sock.AttachTable(&target);
    ASSERT_TRUE(ConnectDirect(sock));
    std::vector<std::pair<DWORD, std::string>> msgs;
    std::string expected;   // a refused start or board reset is reported, nothing else is
    for (const GameMsgCase& c : GameMsgCases())
        if (c.verdict != GMV_OK && FindServerHandler(c.id)) {
            msgs.push_back({c.id, c.body});
            if (c.id == GM_GAME_START || c.id == GM_BOARD_RESET) {
                char refused[32];
                // The trailing separator fits the way Calls() joins its lines, because the good
                // message's line comes after every refusal.
                snprintf(refused, sizeof refused, "refused %05X %d; ", unsigned(c.id & 0xFFFFF), int(c.verdict));
                expected += refused;
            }
        }
    // Keeps the test from passing on a nearly empty list if the case table or the filter changes.
    ASSERT_GT(msgs.size(), 50u);
    // Serves as an end mark: once its line appears, the messages before it have been dealt with,
    // and the connection is seen to work after all those refusals.
    msgs.push_back({GM_AIM, Body().u32(3).u32(33).bytes});   // a good one last
    expected += "shooter 3 33";
    ServerSends(msgs);
    ASSERT_TRUE(PumpUntil([&] { return target.Calls().find("shooter") != std::string::npos; }));
    PumpFor(100);
    EXPECT_EQ(target.Calls(), expected);
    EXPECT_TRUE(target.sent.empty());
    EXPECT_TRUE(sock.IsOpen());
}

TEST_F(GameSocketTest, MessagesWaitForTheTableWindow)
{
    CGameSocket sock;
    RecordingTarget target;
    CGameMsgHandler owner;
    sock.RegisterServerHandlers(&owner);
    ASSERT_TRUE(ConnectDirect(sock));
    ServerSends({{GM_AIM, Body().u32(1).u32(50).bytes}, {0x2D0FF, "x"}, {GM_SCORE, Body().u32(1).u32(9).bytes}});
    ASSERT_TRUE(PumpUntil([&] { return sock.GetHeldCount() >= 2; }));
    PumpFor(100);
    EXPECT_EQ(sock.GetHeldCount(), 2);   // the unknown id does not wait
    // The held messages are delivered inside this call, in the order they came, so the checks
    // below need no pumping.
    sock.AttachTable(&target);
    EXPECT_EQ(target.Calls(), "shooter 1 50; score panel -1");
    EXPECT_EQ(target.state.players[1].score, 9);
    EXPECT_EQ(sock.GetHeldCount(), 0);
    EXPECT_TRUE(sock.IsReceiveEnabled());
}

// Shared by the callback tests, each of which clears it at its start.
std::vector<std::string> g_callbacks;
void RecordClosed(CGameMsgHandler*, int previous) { g_callbacks.push_back("closed " + std::to_string(previous)); }
void RecordNotice(CGameMsgHandler*, NetMessageHeader* m) { g_callbacks.push_back("notice " + std::to_string(m->id)); }

TEST_F(GameSocketTest, ClosedConnectionReportsItsPreviousState)
{
    g_callbacks.clear();
    CGameSocket sock;
    sock.onClosed = RecordClosed;
    ASSERT_TRUE(ConnectDirect(sock));
    ASSERT_EQ(sock.GetConnectState(), 2);
    peer.Request("\"op\": \"close\"");
    ASSERT_TRUE(PumpUntil([&] { return !g_callbacks.empty(); }));
    // The callback is told the state before the close, 2, because the socket itself already
    // answers 0 by the time the test looks.
    EXPECT_EQ(g_callbacks[0], "closed 2");
    EXPECT_EQ(sock.GetConnectState(), 0);
}

TEST(GameSocketCallbacks, NoticesGoToTheirCallbacks)
{
    g_callbacks.clear();
    CGameSocket sock;
    Message m(FM_PLAYER_DROPPED, "name");
    // With the callbacks unset these calls must return quietly, and no connection is needed for
    // them.
    sock.OnPlayerDropped(m.header());     // no callbacks: the framework's defaults only
    sock.OnAutoPlay(m.header());
    sock.OnHostedLeft(m.header());
    EXPECT_TRUE(g_callbacks.empty());
    // One recorder serves all five callbacks, so the test counts the calls and does not tell them
    // apart.
    sock.onPlayerDropped = sock.onPlayerBack = sock.onAutoPlay = sock.onHostedLeft = sock.onKicked = RecordNotice;
    sock.OnPlayerDropped(m.header());
    sock.OnPlayerBack(m.header());
    sock.OnAutoPlay(m.header());
    sock.OnHostedLeft(m.header());
    sock.OnKicked(m.header());
    EXPECT_EQ(g_callbacks.size(), 5u);
}

}  // namespace
