// The application object's rules: seat mapping, the settings table with its pet repair, the
// player table from login entries and the send rule with its heartbeat limit.
#include <gtest/gtest.h>
#include <map>
#include <string.h>
#include <string>
#include <vector>

#include "GameMessages.h"
#include "GameState.h"

namespace {

// Checks CGameState without a registry, a network or a real clock. FakeProfile stands in for the
// stored settings and logs writes, Entries lays out log-in reply bytes for TakeLogin, and FakePort
// supplies the time and records the messages SendThrough lets out. The seat tests come first
// because the player table relies on the same mapping: TakeLogin files each player under the view
// of his seat. Most tests build a fresh state; where one is kept across several calls, the
// carried-over state is what is being tested.
TEST(SeatMapping, EveryLocalSeat)
{
    // expected[local][seat] = view
    static const DWORD expected[4][4] = {
        {0, 1, 2, 3},
        {1, 0, 2, 3},
        {1, 2, 0, 3},
        {1, 2, 3, 0},
    };
    // The local seat takes view 0 and the others fill views 1 to 3 in ascending seat order: for
    // local seat 2, seats 0, 1 and 3 go to views 1, 2 and 3. ViewToSeat must undo this exactly.
    for (DWORD local = 0; local < 4; ++local) {
        SCOPED_TRACE("local seat " + std::to_string(local));
        CGameState s;
        s.localSeat = local;
        for (DWORD seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(s.SeatToView(seat), expected[local][seat]) << "seat " << seat;
            EXPECT_EQ(s.ViewToSeat(expected[local][seat]), seat) << "seat " << seat;
        }
    }
}

TEST(SeatMapping, SpectatorsWatchTheirSeatModuloFour)
{
    // Seats 4 to 11 cover each watched seat twice; spectator seat 5, for example, watches seat 1.
    for (DWORD local = 4; local < 12; ++local) {
        SCOPED_TRACE("spectator seat " + std::to_string(local));
        CGameState s;
        s.localSeat = local;
        s.spectator = TRUE;
        DWORD watched = local % 4;
        EXPECT_EQ(s.SeatToView(watched), 0u);
        EXPECT_EQ(s.ViewToSeat(0), watched);
        bool shown[4] = {};
        for (DWORD seat = 0; seat < 4; ++seat) {
            DWORD view = s.SeatToView(seat);
            // Must be fatal, since view indexes shown[] just below.
            ASSERT_LT(view, 4u);
            EXPECT_FALSE(shown[view]) << "two seats in view " << view;
            shown[view] = true;
            EXPECT_EQ(s.ViewToSeat(view), seat);
        }
    }
}

// Settings in memory, with a log of what was written.
class FakeProfile : public IProfileStore
{
public:
    int GetInt(LPCSTR section, LPCSTR key, int defaultValue) override
    {
        // Looks up with find, as operator[] would add the missing key with value 0 and hide the
        // caller's default on the next read.
        auto it = values.find(std::string(section) + "/" + key);
        return it == values.end() ? defaultValue : it->second;
    }
    void WriteInt(LPCSTR section, LPCSTR key, int value) override
    {
        std::string name = std::string(section) + "/" + key;
        values[name] = value;
        // Keeps repeated writes and their order, which the values map alone would lose.
        writes.push_back(name + "=" + std::to_string(value));
    }
    std::map<std::string, int> values;
    std::vector<std::string> writes;
};

TEST(Settings, DefaultsWhenNothingIsStored)
{
    FakeProfile profile;
    CGameState s;
    s.ReadSettings(profile);
    static const BYTE keys[10] = {37, 39, 32, 83, 49, 50, 51, 52, 114, 113};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(s.keys[i], keys[i]) << "key " << i;
    EXPECT_EQ(s.mode, 0u);
    EXPECT_TRUE(s.musicOn);
    EXPECT_TRUE(s.effectsOn);
    EXPECT_TRUE(s.mouseDefault);
    EXPECT_EQ(s.players[0].pet, 2);
    // The default pet 2 is within range, so reading an empty store must not trigger the repair
    // write.
    EXPECT_TRUE(profile.writes.empty());
}

TEST(Settings, StoredValuesAndKeysAsOneByte)
{
    FakeProfile profile;
    profile.values = {{"KEYBOARD/Left", 65},      {"KEYBOARD/Start", 0x171}, {"KEYBOARD/Mode", 1},
                      {"SOUND/MUSIC", 0},         {"SOUND/EFFECT", 0},       {"KEYBOARD/MouseDefault", 0},
                      {"KEYBOARD/Player4", 0x60}, {"PET/CURRENTPET", 3}};
    CGameState s;
    s.ReadSettings(profile);
    EXPECT_EQ(s.keys[0], 65);
    EXPECT_EQ(s.keys[7], 0x60);
    // 0x171 is stored for this key and only its low byte 0x71 is kept.
    EXPECT_EQ(s.keys[9], 0x71);
    EXPECT_EQ(s.mode, 1u);
    EXPECT_FALSE(s.musicOn);
    EXPECT_FALSE(s.effectsOn);
    EXPECT_FALSE(s.mouseDefault);
    EXPECT_EQ(s.players[0].pet, 3);
    EXPECT_TRUE(profile.writes.empty());
}

TEST(Settings, PetOutOfRangeBecomesTwoAndIsWrittenBack)
{
    // Pets 1 to 3 are accepted. 256 + 1 would become a valid 1 if cut to a byte first, so the
    // range has to be tested on the whole int.
    static const struct { int stored; BYTE pet; bool written; } rows[] = {
        {7, 2, true}, {0, 2, true}, {4, 2, true}, {-1, 2, true}, {256 + 1, 2, true},
        {1, 1, false}, {2, 2, false}, {3, 3, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("CURRENTPET " + std::to_string(row.stored));
        FakeProfile profile;
        profile.values["PET/CURRENTPET"] = row.stored;
        CGameState s;
        s.ReadSettings(profile);
        EXPECT_EQ(s.players[0].pet, row.pet);
        if (row.written) {
            ASSERT_EQ(profile.writes.size(), 1u);
            EXPECT_EQ(profile.writes[0], "PET/CURRENTPET=2");
        } else {
            EXPECT_TRUE(profile.writes.empty());
        }
    }
}

// Builds login reply entries: u16 seat, u16 code page, name[20], nickname[20], u32 value.
struct Entries
{
    // Appends one entry. A nameLen other than 0 copies exactly that many bytes, which lets a test
    // fill the 20-byte name field without a terminator; name and nick must not be longer than
    // their fields.
    void Add(WORD seat, const char* name, const char* nick, DWORD value, size_t nameLen = 0)
    {
        size_t at = bytes.size();
        // The zero fill provides the code page and the terminators of short names. The pointer is
        // taken only afterwards, because growing the vector may move its bytes.
        bytes.resize(at + LOGIN_ENTRY_SIZE, 0);
        BYTE* e = &bytes[at];
        e[0] = BYTE(seat);
        e[1] = BYTE(seat >> 8);
        memcpy(e + 4, name, nameLen ? nameLen : strlen(name));
        memcpy(e + 24, nick, strlen(nick));
        NetPutU32(e + 44, value);
    }
    int Count() const { return int(bytes.size() / LOGIN_ENTRY_SIZE); }
    std::vector<BYTE> bytes;
};

TEST(PlayerTable, EntriesFillTheirViewsAndEmptyNamesAreSkipped)
{
    Entries in;
    in.Add(0, "alice", "A", 11);
    in.Add(1, "", "ghost", 12);
    in.Add(2, "carol", "C", 13);
    in.Add(3, "dave", "D", 14);
    CGameState s;
    s.TakeLogin(3, in.bytes.data(), in.Count());  // raised seat word 3: local seat 2
    EXPECT_EQ(s.localSeat, 2u);
    EXPECT_FALSE(s.spectator);

    // With local seat 2, seat 0 goes to view 1 and seat 1 to view 2. Seat 1 has an empty name, so
    // view 2 keeps its blank record, the nickname "ghost" and value 12 are not taken over, and
    // only the pet is 2 as everywhere else.
    static const struct { DWORD view; const char* name; const char* nick; DWORD seat, value; } rows[] = {
        {0, "carol", "C", 2, 13}, {1, "alice", "A", 0, 11}, {2, "", "", 0, 0}, {3, "dave", "D", 3, 14},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("view " + std::to_string(row.view));
        const PlayerRecord& p = s.players[row.view];
        EXPECT_STREQ(p.name, row.name);
        EXPECT_STREQ(p.nickname, row.nick);
        EXPECT_EQ(p.seat, row.seat);
        EXPECT_EQ(p.lobbyValue, row.value);
        EXPECT_EQ(p.status, row.name[0] ? 1u : 0u);
        EXPECT_EQ(p.team, 0u);
        EXPECT_EQ(p.pet, 2);
    }
}

TEST(PlayerTable, SpectatorSeatWordSix)
{
    Entries in;
    in.Add(1, "bob", "B", 1);
    in.Add(0, "amy", "A", 2);
    CGameState s;
    s.TakeLogin(6, in.bytes.data(), in.Count());
    // The seat word is one more than the seat, so 6 means seat 5, which is past the four playing
    // seats and makes a spectator.
    EXPECT_EQ(s.localSeat, 5u);
    EXPECT_TRUE(s.spectator);
    EXPECT_STREQ(s.players[0].name, "bob");  // seat 1 = 5 modulo 4 shows in view 0
    EXPECT_STREQ(s.players[1].name, "amy");
}

TEST(PlayerTable, NamesAreCutAndForeignSeatsSkipped)
{
    Entries in;
    in.Add(0, "ABCDEFGHIJKLMNOPQRST", "abcdefghijklmnopqrst", 1, 20);  // no NUL in its field
    in.Add(4, "watcher", "W", 2);
    in.Add(0xFFFF, "broken", "X", 3);
    CGameState s;
    s.TakeLogin(1, in.bytes.data(), in.Count());
    // All 20 bytes of both fields are used, so the last character gives way to the terminator and
    // 19 remain.
    EXPECT_STREQ(s.players[0].name, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_STREQ(s.players[0].nickname, "abcdefghijklmnopqrs");
    // Seats 4 and 0xFFFF belong to no player; they must not be reduced modulo 4, which would put
    // them in views 0 and 3.
    for (int view = 1; view < 4; ++view)
        EXPECT_STREQ(s.players[view].name, "") << "view " << view;
}

TEST(PlayerTable, NoEntries)
{
    CGameState s;
    // With a count of 0 the entry pointer may be NULL, and the local seat is still set from the
    // seat word.
    s.TakeLogin(1, NULL, 0);
    EXPECT_EQ(s.localSeat, 0u);
    for (const PlayerRecord& p : s.players)
        EXPECT_STREQ(p.name, "");
}

// A clock the test sets and a sender that records what went out.
class FakePort : public IGameSendPort
{
public:
    long long NowSeconds() override { return now; }
    BOOL Send(const NetMessageHeader* msg) override
    {
        // Recorded before the result is returned, so a failing send counts as an attempt too.
        sent.push_back(msg->id);
        return sendWorks;
    }
    long long now = 1000;
    BOOL sendWorks = TRUE;
    std::vector<DWORD> sent;
};

const DWORD kLaunch = 0x0002D001;

TEST(SendRule, AtMostOneHeartbeatPerSecondAndNoneInABusySecond)
{
    // The rows run in order on one clock, and each depends on those before it. Any message that
    // goes out uses up its second for heartbeats: the launch at 1002 holds back the heartbeat at
    // 1002, and the one at 1005 goes again.
    static const struct { long long second; DWORD id; bool sent; const char* why; } rows[] = {
        {1000, GM_HEARTBEAT, false, "first call: the clock starts at this second"},
        {1000, kLaunch, true, "other messages are never held back"},
        {1001, GM_HEARTBEAT, true, "a new second"},
        {1001, GM_HEARTBEAT, false, "second heartbeat in the same second"},
        {1001, kLaunch, true, "a launch in the same second still goes"},
        {1002, kLaunch, true, "a launch opens the second"},
        {1002, GM_HEARTBEAT, false, "the second is busy"},
        {1005, GM_HEARTBEAT, true, "after a gap"},
    };
    CGameState s;
    HeartbeatClock clock = {};
    FakePort port;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        port.now = row.second;
        // Cleared for each row so that the size below counts this call alone.
        port.sent.clear();
        NetMessageHeader msg = {row.id, 0, 0};
        s.SendThrough(&msg, clock, port);
        EXPECT_EQ(port.sent.size(), row.sent ? 1u : 0u);
    }
}

TEST(SendRule, FirstCallWithAnotherMessageIsSent)
{
    // A zeroed clock holds back a first heartbeat, but must not hold back another message.
    CGameState s;
    HeartbeatClock clock = {};
    FakePort port;
    NetMessageHeader msg = {kLaunch, 0, 0};
    s.SendThrough(&msg, clock, port);
    EXPECT_EQ(port.sent.size(), 1u);
}

TEST(SendRule, SpectatorsSendNothing)
{
    CGameState s;
    s.localSeat = 4;
    s.spectator = TRUE;
    HeartbeatClock clock = {};
    FakePort port;
    NetMessageHeader msg = {kLaunch, 0, 0};
    // Time moves on a second per call, so the silence cannot come from the limit within one
    // second.
    for (int i = 0; i < 3; ++i, ++port.now)
        s.SendThrough(&msg, clock, port);
    EXPECT_TRUE(port.sent.empty());
}

TEST(SendRule, FailedSendMarksLobbyRunsForGood)
{
    for (BOOL lobby : {TRUE, FALSE}) {
        SCOPED_TRACE(lobby ? "lobby launched" : "stand-alone");
        CGameState s;
        s.lobbyLaunched = lobby;
        HeartbeatClock clock = {};
        FakePort port;
        NetMessageHeader msg = {kLaunch, 0, 0};
        port.sendWorks = FALSE;
        s.SendThrough(&msg, clock, port);
        EXPECT_EQ(s.sendFailed, lobby);
        port.sendWorks = TRUE;
        // A later send that works must not clear the mark; in a stand-alone run it is never set at
        // all.
        s.SendThrough(&msg, clock, port);
        EXPECT_EQ(s.sendFailed, lobby);
    }
}

TEST(RandRange, StaysInsideItsBounds)
{
    // An upper bound below the lower one gives -1 instead of a draw.
    EXPECT_EQ(RandRange(5, 4), -1);
    EXPECT_EQ(RandRange(7, 7), 7);
    bool seen[141] = {};
    for (int i = 0; i < 20000; ++i) {
        int v = RandRange(20, 160);
        // These two must be fatal, since v - 20 indexes the 141 flags, one for each value from 20
        // to 160.
        ASSERT_GE(v, 20);
        ASSERT_LE(v, 160);
        seen[v - 20] = true;
    }
    for (int i = 0; i <= 140; ++i)
        EXPECT_TRUE(seen[i]) << "never drew " << i + 20;
    // This range holds 2^32 values, one more than a 32-bit count can express. The lower bound is
    // written as a difference because 2147483648 does not fit an int.
    RandRange(-2147483647 - 1, 2147483647);  // the widest range does not overflow
}

} // namespace
