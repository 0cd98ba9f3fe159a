// The game messages without a connection: the door's verdict for every case of the table,
// that nothing a refused message carries reaches the table, the start-up registration list,
// and what the small handlers change, call and echo.
#include <gtest/gtest.h>
#include <set>
#include <string.h>

#include "GameMsgCases.h"
#include "GameMsgCheck.h"
#include "GameMsgHandlers.h"
#include "RecordingTarget.h"

namespace {

// The tests here call handlers directly, with no socket between. Rows from GameMsgCases() drive
// the door and refusal tests, and rows from CallCases() the tests of calls and echoes. Table joins
// a RecordingTarget to a CGameMsgHandler, a Message supplies the header, and the results are read
// back from the target's lines, sent bytes and fields. Tests that loop over rows build a fresh
// target per row, while the state tests at the end send several messages to one Table and depend
// on their order.
std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    // Reading the bytes as unsigned keeps the index in range: 0xAB gives 10 and 11, written "AB",
    // where a signed char would shift to a negative index.
    for (unsigned char b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

TEST(GameMsgDoor, EveryCaseOfTheTable)
{
    for (const GameMsgCase& c : GameMsgCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckGameMessageBody(c.id, (const BYTE*)c.body.data(), DWORD(c.body.size())), c.verdict);
        // Whatever follows the fixed part does not change a refusal, nor a good body's verdict.
        std::string longer = c.body + std::string(16, '\0');
        // These two verdicts are left out because sixteen more bytes may complete the body and so
        // change the answer.
        if (c.verdict != GMV_TOO_SHORT && c.verdict != GMV_COUNT) {
            EXPECT_EQ(CheckGameMessageBody(c.id, (const BYTE*)longer.data(), DWORD(longer.size())), c.verdict);
        }
    }
}

TEST(GameMsgDoor, EveryRegisteredIdHasAGoodAndAShortCase)
{
    // Coverage is counted by id, since one id can have several cases in the table.
    std::set<DWORD> good, shortOnes;
    for (const GameMsgCase& c : GameMsgCases()) {
        if (c.verdict == GMV_OK)
            good.insert(c.id);
        if (c.verdict == GMV_TOO_SHORT)
            shortOnes.insert(c.id);
    }
    for (const GameMsgRegistration& r : g_serverHandlers) {
        SCOPED_TRACE(std::to_string(r.id));
        EXPECT_TRUE(good.count(r.id));
        // The three ignored ids need no short case. For GM_IGNORED_06 the next test shows why:
        // even an empty body passes, so nothing can be shorter.
        if (r.id != GM_IGNORED_06 && r.id != GM_IGNORED_0B && r.id != GM_IGNORED_18) {
            EXPECT_TRUE(shortOnes.count(r.id));
        }
    }
}

TEST(GameMsgDoor, NoBodyAtAll)
{
    // Eight bytes is the full size of a score body, two words, so the length alone would pass and
    // the null pointer has to be what refuses it.
    EXPECT_EQ(CheckGameMessageBody(GM_SCORE, NULL, 8), GMV_TOO_SHORT);
    EXPECT_EQ(CheckGameMessageBody(GM_IGNORED_06, NULL, 0), GMV_OK);
}

TEST(ServerHandlers, RegistrationOrder)
{
    // The ids are written out as numbers, so a changed constant fails here as well as a changed
    // order. If the count grows without a new entry, the missing element is zero and the
    // comparison fails.
    static const DWORD order[GM_SERVER_HANDLER_COUNT] = {
        0x0002D001, 0x8002D003, 0x8002D004, 0x0002D006, 0x0002D007, 0x8002D008, 0x8002D00B,
        0x8002D00E, 0x0002D00D, 0x0002D005, 0x8002D018, 0x0002D002, 0x0002D019, 0x8002D014,
        0x0002D01A, 0x0002D01B, 0x8002D01C, 0x8002D01D, 0x0002D01E, 0x8002D009, 0x8002D024,
        0x8002D025, 0x8002D026, 0x8002D027, 0x8002D011, 0x8002D028, 0x8002D029, 0x8002D02B,
        0x0002D00C, 0x8002D02D, 0x8002D02F, 0x8002D030, 0x0002D031, 0x0002D02A, 0x8002D032,
        0x0002D007,
    };
    for (int i = 0; i < GM_SERVER_HANDLER_COUNT; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_serverHandlers[i].id, order[i]);
        EXPECT_NE(g_serverHandlers[i].handler, nullptr);
    }
    // Entry 35 repeats the id of entry 4, 0x0002D007. With the same handler in both, it makes no
    // difference which one a lookup finds.
    EXPECT_EQ(g_serverHandlers[35].handler, g_serverHandlers[4].handler);
    // An id outside the list yields null, so callers have to test the result before calling it.
    EXPECT_EQ(FindServerHandler(GM_HEARTBEAT), nullptr);
}

// A table of four named players; the local player sits at `localSeat`.
struct Table
{
    explicit Table(DWORD localSeat = 0, BOOL running = TRUE)
    {
        t.state.localSeat = localSeat;
        // Seats 0 to 3 are players; a higher number, such as the 6 in the "freeze watched view"
        // row, makes the local user a spectator.
        t.state.spectator = localSeat > 3;
        for (int v = 0; v < 4; v++) {
            // The names must not be empty: SeatStatusCodes clears a name and a status to turn a
            // seat into one without a player.
            snprintf(t.state.players[v].name, sizeof t.state.players[v].name, "p%d", v);
            t.state.players[v].status = 1;
        }
        // Set directly, because SetRoundRunning would put a "round" line in front of the calls
        // under test.
        t.roundRunning = running;
        // The owner points at this object's own t, so a Table is built in place and not copied; a
        // copy's owner would still lead to the first target.
        owner.target = &t;
    }
    void Run(DWORD id, const std::string& body)
    {
        GameMsgHandlerFn fn = FindServerHandler(id);
        // A failed assertion leaves Run but not the test that called it.
        ASSERT_NE(fn, nullptr);
        // The message ends with this call, so the pointers kept in entryMessages must not be used
        // after Run returns.
        Message m(id, body);
        fn(m.header(), &owner);
    }
    RecordingTarget t;
    CGameMsgHandler owner;
};

// Everything the handlers may change, to compare before and after.
std::string Snapshot(RecordingTarget& t)
{
    // Raw bytes, including padding and whatever follows a name's terminator. That works because
    // both snapshots come from the same object. A field that handlers begin to change has to be
    // added here, or the refusal test will not notice it.
    std::string s((const char*)t.state.players, sizeof t.state.players);
    s.append((const char*)t.sequence, sizeof t.sequence);
    for (CGameBoard& b : t.boards) {
        s.append((const char*)&b.m_nCeiling, sizeof b.m_nCeiling);
        for (int r = 0; r < CGameBoard::kRows; r++)
            for (int c = 0; c < CGameBoard::kCols; c++) {
                s += char(b.m_cells[r][c].colour);
                s += char(b.m_cells[r][c].item);
            }
    }
    s += char(t.roundRunning);
    return s;
}

// A refused start or board reset is reported to the table with the door's verdict (the table
// tells the player); every other refused message calls nothing at all.
TEST(ServerHandlers, RefusedMessagesChangeNothing)
{
    for (const GameMsgCase& c : GameMsgCases()) {
        // The table may hold cases for ids that have no handler; those concern the door alone.
        if (c.verdict == GMV_OK || !FindServerHandler(c.id))
            continue;
        SCOPED_TRACE(c.name);
        // Seat 1 with a round running is a setting in which accepted messages do act, so silence
        // here comes from the refusal and not from an idle table.
        Table table(1);
        std::string before = Snapshot(table.t);
        table.Run(c.id, c.body);
        // Stays empty for every id but the two reported ones, which makes "no calls at all" the
        // expected result.
        char refused[32] = "";
        if (c.id == GM_GAME_START || c.id == GM_BOARD_RESET)
            snprintf(refused, sizeof refused, "refused %05X %d", unsigned(c.id & 0xFFFFF), int(c.verdict));
        EXPECT_EQ(table.t.Calls(), refused);
        EXPECT_TRUE(table.t.sent.empty());
        EXPECT_EQ(Snapshot(table.t), before);
    }
}

TEST(ServerHandlers, NothingRunsWithoutTheTableWindow)
{
    for (const GameMsgCase& c : GameMsgCases()) {
        GameMsgHandlerFn fn = FindServerHandler(c.id);
        if (c.verdict != GMV_OK || !fn)
            continue;
        SCOPED_TRACE(c.name);
        RecordingTarget t;
        // Every good message is tried, since each handler has to notice the missing target before
        // it asks for State() or Board().
        CGameMsgHandler owner;   // no target yet
        Message m(c.id, c.body);
        fn(m.header(), &owner);
        EXPECT_EQ(t.Calls(), "");
    }
}

// Calls each good message makes on a table whose local player sits at seat 1, round running.
// Views: seat 1 -> 0, seat 0 -> 1, seats 2 and 3 keep their numbers.
struct CallCase
{
    const char* name;
    DWORD localSeat;
    BOOL running;
    DWORD id;
    std::string body;
    // The lines in order, joined with "; " as Calls() returns them; an empty string means that the
    // handler must stay silent.
    const char* calls;
    bool echoed;   // sent back exactly as received
};

std::vector<CallCase> CallCases()
{
    // In the ceiling rows the second word is the seat and the third marks an echo. Seat 1 with 0
    // moves view 0 and returns the message; with 1 it does nothing, so a returned message is not
    // returned again. A peer's ceiling moves whatever the mark says, even between rounds, and
    // nothing is sent.
    std::vector<CallCase> rows = {
        {"team", 1, TRUE, GM_TEAM, Body().u32(0).u32(2).bytes, "redraw", false},
        {"peer ready", 1, TRUE, GM_READY, Body().u32(2).u32(0).bytes, "ready", false},
        {"game start", 1, TRUE, GM_GAME_START, Body().u32(3).u32(0).bytes + Cells() + Body().u32(0).bytes, "game start", false},
        {"local won", 1, TRUE, GM_PLAYER_FINISHED, Body().u32(1).u32(0).bytes, "sound 7; finished", false},
        {"local lost", 1, TRUE, GM_PLAYER_FINISHED, Body().u32(1).u32(3).bytes, "sound 8; finished", false},
        {"peer finished", 1, TRUE, GM_PLAYER_FINISHED, Body().u32(2).u32(0).bytes, "finished", false},
        {"own launch", 1, TRUE, GM_LAUNCH, Body().u32(1).u32(90).u32(1 << 16 | 1).u32(0).u32(0).u32(0).u32(0).bytes, "redraw", false},
        {"peer launch", 1, TRUE, GM_LAUNCH, Body().u32(0).u32(90).u32(1 << 16 | 1).u32(0).u32(0).u32(0).u32(0).bytes, "redraw; launch 1", false},
        {"ignored", 1, TRUE, GM_IGNORED_06, "", "", false},
        {"fall", 1, TRUE, GM_FALL, Body().u32(0).u32(0).bytes, "fall", false},
        {"item given", 1, TRUE, GM_ITEM_GIVEN, Body().u32(1).u8(3).fill(3, 0).u32(0).bytes, "item given", false},
        {"add bubbles", 1, TRUE, GM_ADD_BUBBLES, Body().u32(0).u32(1).u32(1).u16(0x0101).bytes, "add bubbles", false},
        {"add bubbles between rounds", 1, FALSE, GM_ADD_BUBBLES, Body().u32(0).u32(1).u32(1).u16(0x0101).bytes, "", false},
        {"add no bubbles", 1, TRUE, GM_ADD_BUBBLES, Body().u32(0).u32(1).u32(0).bytes, "", false},
        {"use item", 1, TRUE, GM_USE_ITEM, Body().u32(0).u32(1).u32(3).u32(0).bytes, "use item", false},
        {"item used", 1, TRUE, GM_ITEM_USED, Body().u32(0).u32(1).u32(3).u32(1).u32(0).bytes, "item used", false},
        {"board reset", 1, TRUE, GM_BOARD_RESET, Body().u32(1).u32(0).u32(3).bytes + Cells(), "board reset", false},
        {"aim", 1, TRUE, GM_AIM, Body().u32(3).u32(45).bytes, "shooter 3 45", false},
        {"own ceiling down", 1, TRUE, GM_CEILING_DOWN, Body().u32(0).u32(1).u32(0).bytes, "redraw; timed 0 2 1; send 2D01A", true},
        {"own ceiling down echo", 1, TRUE, GM_CEILING_DOWN, Body().u32(0).u32(1).u32(1).bytes, "", false},
        {"own ceiling down between rounds", 1, FALSE, GM_CEILING_DOWN, Body().u32(0).u32(1).u32(0).bytes, "", false},
        {"peer ceiling down", 1, FALSE, GM_CEILING_DOWN, Body().u32(0).u32(0).u32(0).bytes, "redraw; timed 1 2 1", false},
        {"own ceiling up", 1, TRUE, GM_CEILING_UP, Body().u32(0).u32(1).u32(0).bytes, "redraw; timed 0 1 1; send 2D01B", true},
        {"peer ceiling up", 1, TRUE, GM_CEILING_UP, Body().u32(0).u32(2).u32(1).bytes, "redraw; timed 2 1 1", false},
        {"random bubbles", 1, TRUE, GM_RANDOM_BUBBLES, Body().u32(0).u32(1).u32(2).bytes, "random bubbles", false},
        {"random bubbles between rounds", 1, FALSE, GM_RANDOM_BUBBLES, Body().u32(0).u32(1).u32(2).bytes, "", false},
        {"back to seat", 1, TRUE, GM_BACK_TO_SEAT, Body().u32(1).bytes, "back to seat", false},
        {"another back to seat", 1, TRUE, GM_BACK_TO_SEAT, Body().u32(2).bytes, "", false},
        {"clear rows", 1, TRUE, GM_CLEAR_ROWS, Body().u32(0).u32(2).u32(1).bytes, "clear rows", false},
        {"result", 1, TRUE, GM_RESULT, Body().fill(32, 0).bytes, "result", false},
        {"own pop added", 1, TRUE, GM_POP_ADDED, Body().u32(1).u8(1).u8(0).u8(0).u8(0).bytes, "", false},
        {"peer pop added", 1, TRUE, GM_POP_ADDED, Body().u32(3).u8(1).u8(0).u8(0).u8(0).bytes, "pop added", false},
        {"cheat 1", 1, TRUE, GM_CHEAT_NOTICE, Body().u8(1).bytes, "cheat Launch cheat", false},
        {"cheat 4", 1, TRUE, GM_CHEAT_NOTICE, Body().u8(4).bytes, "cheat Weapon cheat", false},
        {"cheat 9", 1, TRUE, GM_CHEAT_NOTICE, Body().u8(9).bytes, "cheat Unknown cheat", false},
        {"cheat 0", 1, TRUE, GM_CHEAT_NOTICE, Body().u8(0).bytes, "cheat Unknown cheat", false},
        {"score", 1, TRUE, GM_SCORE, Body().u32(0).u32(-5).bytes, "score panel -1", false},
        {"item effect A", 1, TRUE, GM_ITEM_EFFECT_A, Body().u32(0).bytes, "effect 1 0; item sound 101; timed 1 1 3", false},
        {"item effect B", 1, TRUE, GM_ITEM_EFFECT_B, Body().u32(1).bytes, "effect 0 1; item sound 102; timed 0 5 3", false},
        {"own pet", 1, TRUE, GM_PET, Body().u32(1).u32(3).bytes, "", false},
        {"peer pet", 1, TRUE, GM_PET, Body().u32(2).u32(3).bytes, "expression 2 1", false},
        {"freeze own view", 1, TRUE, GM_FREEZE_VIEW, Body().u32(1).bytes, "freeze; send 2D02D", true},
        {"freeze another view", 1, TRUE, GM_FREEZE_VIEW, Body().u32(0).bytes, "", false},
        {"freeze watched view", 6, TRUE, GM_FREEZE_VIEW, Body().u32(2).bytes, "freeze; send 2D02D", true},
        {"seat status", 1, FALSE, GM_SEAT_STATUS, Body().u32(1).u32(2).u32(5).u32(16).bytes, "round 1", false},
        {"aim guide off", 1, TRUE, GM_AIM_GUIDE, Body().u32(0).bytes, "guide 0", false},
        {"aim guide unlimited", 1, TRUE, GM_AIM_GUIDE, Body().u32(-3).bytes, "guide -3", false},
        {"item queued", 1, TRUE, GM_ITEM_QUEUED, Body().u32(1).u8(1).u8(2).u16(0).bytes, "item queued", false},
        {"emergency", 1, TRUE, GM_EMERGENCY, Body().u32(2).bytes, "emergency", false},
        {"emergency state", 1, TRUE, GM_EMERGENCY_STATE, Body().u32(0).bytes, "emergency state", false},
    };
    return rows;
}

TEST(ServerHandlers, CallsAndEchoes)
{
    for (const CallCase& c : CallCases()) {
        SCOPED_TRACE(c.name);
        Table table(c.localSeat, c.running);
        // Built here and not through Table::Run, so that the message is still alive when its
        // address and bytes are compared below.
        Message m(c.id, c.body);
        // Called without a null test, so every row needs a registered id.
        FindServerHandler(c.id)(m.header(), &table.owner);
        EXPECT_EQ(table.t.Calls(), c.calls);
        if (c.echoed) {
            // Stops before sent[0] is read if nothing went out, and also catches a second send.
            ASSERT_EQ(table.t.sent.size(), 1u);
            EXPECT_EQ(Hex(table.t.sent[0]), Hex(m.bytes()));
        } else {
            EXPECT_TRUE(table.t.sent.empty());
        }
        // Entry points must receive the very pointer that the handler was given, not a copy of the
        // message.
        for (const NetMessageHeader* got : table.t.entryMessages)
            EXPECT_EQ(got, m.header());
    }
}

TEST(ServerHandlers, StateChanges)
{
    Table table(1);
    PlayerRecord* p = table.t.state.players;
    table.Run(GM_TEAM, Body().u32(0).u32(2).bytes);
    // The record that changes is the one at the local seat, 1, and it takes the body's second
    // word.
    EXPECT_EQ(p[1].team, 2u);
    table.Run(GM_SCORE, Body().u32(3).u32(-40).bytes);
    // The score travels as an unsigned word, so -40 has to come out negative again.
    EXPECT_EQ(p[3].score, -40);
    table.Run(GM_PET, Body().u32(2).u32(3).bytes);
    EXPECT_EQ(p[2].pet, 3);

    // The values run from 1 to 7 and repeat, so none equals the zeros left by the constructor and
    // a shifted copy would differ.
    Body seq;
    for (int i = 0; i < GM_SEQUENCE_LENGTH; i++)
        seq.u8(BYTE(1 + i % 7));
    table.Run(GM_POP_SEQUENCE, seq.bytes);
    EXPECT_EQ(std::string((const char*)table.t.sequence, GM_SEQUENCE_LENGTH), seq.bytes);

    // Seat 0 shows in view 1; the cell's item byte, its colour untouched.
    table.t.boards[1].m_cells[12][7].colour = 4;
    // The words are seat, value, row and column. Of 0x1234 the cell keeps the low byte, 0x34.
    table.Run(GM_SET_CELL, Body().u32(0).u32(0x1234).u32(12).u32(7).bytes);
    EXPECT_EQ(table.t.boards[1].m_cells[12][7].item, 0x34);
    EXPECT_EQ(table.t.boards[1].m_cells[12][7].colour, 4);
    // Row 1 is short at ceiling 0: its eighth cell has no place.
    table.Run(GM_SET_CELL, Body().u32(0).u32(9).u32(1).u32(7).bytes);
    // The array does have an element [1][7], so it is the handler that must drop the 9 by looking
    // at the row's layout.
    EXPECT_EQ(table.t.boards[1].m_cells[1][7].item, 0);
}

TEST(ServerHandlers, CeilingStopsAtTwelve)
{
    Table table(1);
    CGameBoard& peer = table.t.boards[2];
    // Two messages more than the limit, so the last two must leave the ceiling where it is.
    for (int i = 0; i < 14; i++)
        table.Run(GM_CEILING_DOWN, Body().u32(0).u32(2).u32(0).bytes);
    EXPECT_EQ(peer.m_nCeiling, 12);
    table.Run(GM_CEILING_UP, Body().u32(0).u32(2).u32(0).bytes);
    // One step up gives 11, which shows that the surplus messages were not counted; a hidden count
    // of 14 would give 13 here.
    EXPECT_EQ(peer.m_nCeiling, 11);
    // Our own lowered ceiling is sent back each time it moves.
    table.Run(GM_CEILING_DOWN, Body().u32(0).u32(1).u32(0).bytes);
    EXPECT_EQ(table.t.boards[0].m_nCeiling, 1);
    // One send in all: the fifteen messages for the peer's seat caused none.
    EXPECT_EQ(table.t.sent.size(), 1u);
}

TEST(ServerHandlers, SeatStatusCodes)
{
    // Seat -> code; seat 3 has no player.
    Table table(0, FALSE);
    // Clearing both name and status makes seat 3 an empty seat for the first message.
    table.t.state.players[3].name[0] = '\0';
    table.t.state.players[3].status = 0;
    table.Run(GM_SEAT_STATUS, Body().u32(2).u32(4).u32(8).u32(1).bytes);
    EXPECT_EQ(table.t.state.players[0].status, 2u);
    EXPECT_EQ(table.t.state.players[1].status, 4u);
    EXPECT_EQ(table.t.state.players[2].status, 0u);
    EXPECT_EQ(table.t.state.players[3].status, 0u);   // code 1 for an empty seat changes nothing
    EXPECT_FALSE(table.t.roundRunning);
    // Works on what the first message left: seat 0 goes from 2 to 3 on code 1, and seat 1 from 4
    // to 0 on code 16.
    table.Run(GM_SEAT_STATUS, Body().u32(1).u32(16).u32(3).u32(0).bytes);
    EXPECT_EQ(table.t.state.players[0].status, 3u);
    EXPECT_TRUE(table.t.roundRunning);
    EXPECT_EQ(table.t.state.players[1].status, 0u);
}

}  // namespace
