// The round's rules on a recorded table: start, ready, finished, results, board reset, team,
// and the name matching of dropped players.
#include <gtest/gtest.h>

#include "RecordingTarget.h"
#include "RoundRules.h"
#include "tvkit/Message.h"

using namespace tvkit;

namespace {

// Host calls go into the same list as the target's own calls, so one string can check the order
// across both interfaces.
struct RecordingHost : IRoundHost
{
    explicit RecordingHost(RecordingTarget& t) : t(t) {}
    void BoardLoaded(DWORD view) override { Note("board " + std::to_string(view)); }
    void ClearLocalItems() override { Note("items cleared"); }
    void ShowResultText(DWORD view, BOOL won, LONG points) override
    {
        Note("text " + std::to_string(view) + (won ? " won " : " lost ") + std::to_string(points));
    }
    void UnfreezeView() override { Note("unfreeze"); }
    void Note(const std::string& s) { t.calls.push_back(s); }
    RecordingTarget& t;
};

// Four named players, the local one at seat 1 (so view 0 is seat 1, view 1 is seat 0).
struct Round
{
    explicit Round(DWORD localSeat = 1) : host(t)
    {
        t.state.localSeat = localSeat;
        // Seats 0 to 3 are players; a test passes 5 to get a spectator.
        t.state.spectator = localSeat > 3;
        for (int v = 0; v < 4; v++) {
            // Names follow the view, not the seat: the local player at seat 1 is "p0".
            snprintf(t.state.players[v].name, sizeof t.state.players[v].name, "p%d", v);
            t.state.players[v].status = 1;
            t.state.players[v].score = 100;
        }
        for (int i = 0; i < GM_SEQUENCE_LENGTH; i++)
            t.sequence[i] = BYTE(i % 10);
        // The i % 10 pattern would give 4 at index 254 and 0 at index 0. The special values 7 and
        // 3 make a step from the last index back to the first recognisable.
        t.sequence[254] = 7;
        t.sequence[0] = 3;
        memset(&r, 0, sizeof r);
    }
    // Declared before the host, which keeps a reference to it, so it is also destroyed after the
    // host.
    RecordingTarget t;
    RecordingHost host;
    RoundTable r;
};

// 224 cell bytes: the top-left cell of colour `colour`.
std::string Cells(BYTE colour)
{
    return Body().u8(colour).fill(GM_BOARD_CELL_BYTES - 1, 0).bytes;
}

// The ceiling comes before the cells and the sequence index after them. A board reset carries the
// index before the cells, so this helper doesn't fit that message.
std::string StartBody(DWORD seat, DWORD ceiling, BYTE colour, DWORD index)
{
    return Body().u32(seat).u32(ceiling).bytes + Cells(colour) + Body().u32(index).bytes;
}

}  // namespace

TEST(RoundStart, EveryOccupiedViewFromTheSameCellsAndIndex)
{
    Round g;
    // View 3 is made vacant in both status and name; its board and status must then stay untouched
    // by a start meant for all seats.
    g.t.state.players[3].status = 0;
    g.t.state.players[3].name[0] = '\0';
    g.r.resultShown = TRUE;
    // Seat -1 addresses all the seats at once, and index 254 forces the queue to wrap for its
    // second colour.
    Message m(GM_GAME_START, StartBody(DWORD(-1), 2, 5, 254));
    RoundGameStart(g.t, g.host, g.r, m.header());
    for (int v = 0; v < 3; v++) {
        SCOPED_TRACE(v);
        EXPECT_EQ(g.t.boards[v].m_cells[0][0].colour, 5);
        EXPECT_EQ(g.t.boards[v].m_nCeiling, 2);
        EXPECT_EQ(g.t.boards[v].m_queue[0], 7);   // colour 254
        EXPECT_EQ(g.t.boards[v].m_queue[1], 3);   // and colour 0 after it
        EXPECT_EQ(g.t.state.players[v].popIndex, 254u);
        EXPECT_EQ(g.t.state.players[v].status, 3u);
    }
    EXPECT_EQ(g.t.boards[3].m_cells[0][0].colour, 0);
    EXPECT_EQ(g.t.state.players[3].status, 0u);
    // For a player the start only arms the countdown at 3; the round is not running yet. The
    // result flag set above must be gone, and -1 marks a seat that has no place in the order.
    EXPECT_FALSE(g.r.roundRunning);
    EXPECT_FALSE(g.r.resultShown);
    EXPECT_EQ(g.r.startCountdown, 3);
    EXPECT_EQ(g.r.shotTimer, 10);
    for (int o : g.r.resultOrder)
        EXPECT_EQ(o, -1);
}

TEST(RoundStart, OneSeatLoadsOnlyItsView)
{
    Round g;
    Message m(GM_GAME_START, StartBody(0, 0, 4, 10));
    RoundGameStart(g.t, g.host, g.r, m.header());
    EXPECT_EQ(g.t.boards[1].m_cells[0][0].colour, 4);   // seat 0 shows in view 1
    EXPECT_EQ(g.t.boards[0].m_cells[0][0].colour, 0);
    EXPECT_EQ(g.t.Calls(), "round 0; board 1");
}

TEST(RoundStart, ASpectatorPlaysAtOnce)
{
    Round g(5);
    Message m(GM_GAME_START, StartBody(DWORD(-1), 0, 1, 0));
    RoundGameStart(g.t, g.host, g.r, m.header());
    // With seat 5 the flag is set in the table and in the target directly by the start message,
    // without waiting for a countdown.
    EXPECT_TRUE(g.r.roundRunning);
    EXPECT_TRUE(g.t.roundRunning);
}

TEST(RoundResult, TextsStatusesScoresAndTheOrderOnce)
{
    Round g;
    // by seat: seat 0 +12, seat 1 (local) -4, seat 2 nothing, seat 3 +1; orders 2 1 4 3
    Message m(GM_RESULT, Body().u32(12).u32(DWORD(-4)).u32(0).u32(1).u32(2).u32(1).u32(4).u32(3).bytes);
    // Status 3 is a marker: seat 2 gets 0 points, so this value and the score of 100 have to
    // survive.
    g.t.state.players[2].status = 3;
    g.r.roundRunning = TRUE;
    g.r.startCountdown = 2;
    RoundResult(g.t, g.host, g.r, m.header());
    // The calls come in view order, not seat order: view 0 is seat 1 with -4, view 1 is seat 0
    // with 12. The text receives the amount without its sign, and view 2 is missing because its
    // result is 0.
    EXPECT_EQ(g.t.Calls(), "round 0; items cleared; text 0 lost 4; score panel 0; expression 0 1; "
                           "text 1 won 12; score panel 1; expression 1 1; "
                           "text 3 won 1; score panel 3; expression 3 1");
    // A loss sets status 4 and a win status 5. The signed points are added to the score, so 100
    // becomes 96 for view 0 and 112 for view 1.
    EXPECT_EQ(g.t.state.players[0].status, 4u);
    EXPECT_EQ(g.t.state.players[0].score, 96);
    EXPECT_EQ(g.t.state.players[1].status, 5u);
    EXPECT_EQ(g.t.state.players[1].score, 112);
    EXPECT_EQ(g.t.state.players[2].status, 3u);   // a result of 0 changes nothing
    EXPECT_EQ(g.t.state.players[2].score, 100);
    EXPECT_EQ(g.t.state.players[3].score, 101);
    EXPECT_FALSE(g.r.roundRunning);
    EXPECT_EQ(g.r.startCountdown, 0);
    EXPECT_TRUE(g.r.resultShown);
    const int order[4] = {2, 1, 4, 3};
    // The order stays indexed by seat, unlike the players, so it needs no conversion from view to
    // seat here.
    for (int s = 0; s < 4; s++)
        EXPECT_EQ(g.r.resultOrder[s], order[s]);
}

TEST(RoundResult, ASeatWithoutAPlayerIsNotLookedAt)
{
    Round g;
    // Only the name is emptied and the status stays 1, so it is the missing name that makes the 9
    // points for this seat be ignored.
    g.t.state.players[2].name[0] = '\0';
    Message m(GM_RESULT, Body().u32(0).u32(0).u32(9).u32(0).fill(16, 0).bytes);
    RoundResult(g.t, g.host, g.r, m.header());
    EXPECT_EQ(g.t.state.players[2].score, 100);
    EXPECT_EQ(g.t.state.players[2].status, 1u);
}

TEST(RoundFinished, LocalAndPeerOutcomes)
{
    struct Case { DWORD seat, outcome; int view; DWORD status; BOOL local; };
    // Outcome 0 leads to status 5, outcomes 1 and 2 to status 4. Seat 0 is looked up in view 1, so
    // a seat used directly as a view would fail the third row.
    static const Case cases[] = {
        {1, 0, 0, 5, TRUE}, {1, 2, 0, 4, TRUE}, {0, 0, 1, 5, FALSE}, {3, 1, 3, 4, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat * 10 + c.outcome);
        Round g;
        // Two shots in flight show the difference: the local player's finish sets the count to 0,
        // a peer's leaves it at 2.
        g.r.shotsInFlight = 2;
        Message m(GM_PLAYER_FINISHED, Body().u32(c.seat).u32(c.outcome).bytes);
        EXPECT_EQ(RoundPlayerFinished(g.t, g.host, g.r, m.header()), c.local);
        EXPECT_EQ(g.t.state.players[c.view].status, c.status);
        EXPECT_EQ(g.r.shotsInFlight, c.local ? 0 : 2);
        EXPECT_EQ(g.t.Calls().find("items cleared") != std::string::npos, bool(c.local));
    }
}

TEST(RoundFinished, ASpectatorsWatchedSeatIsAnotherSeat)
{
    Round g(5);   // watches seat 1 in view 0
    Message m(GM_PLAYER_FINISHED, Body().u32(1).u32(0).bytes);
    // View 0 alone doesn't mean the local player. For a spectator it shows somebody else's seat,
    // so the call returns FALSE and no items are cleared.
    EXPECT_FALSE(RoundPlayerFinished(g.t, g.host, g.r, m.header()));
    EXPECT_EQ(g.t.state.players[0].status, 5u);
    EXPECT_EQ(g.t.Calls(), "expression 0 1");
}

TEST(RoundBoardReset, SequenceIndexOnlyWithinTheSequence)
{
    struct Case { DWORD index; DWORD popIndex; BYTE current, next; };
    // An index of 255 or more is ignored and the old popIndex 42 stays. The queue is then read
    // from there: 42 % 10 is 2 and 43 % 10 is 3. Index 12 gives the same two colours, so popIndex
    // is what tells these rows apart.
    static const Case cases[] = {
        {254, 254, 7, 3}, {12, 12, 2, 3}, {255, 42, 2, 3}, {0xFFFFFFFF, 42, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Round g;
        g.t.state.players[2].popIndex = 42;
        Message m(GM_BOARD_RESET, Body().u32(2).u32(1).u32(c.index).bytes + Cells(6));
        RoundBoardReset(g.t, g.host, m.header());
        EXPECT_EQ(g.t.state.players[2].popIndex, c.popIndex);
        EXPECT_EQ(g.t.boards[2].m_queue[0], c.current);
        EXPECT_EQ(g.t.boards[2].m_queue[1], c.next);
        EXPECT_EQ(g.t.boards[2].m_cells[0][0].colour, 6);
        EXPECT_EQ(g.t.boards[2].m_nCeiling, 1);
        // The view is unfrozen after the board has been loaded, and this happens for a peer's
        // board in view 2 as well.
        EXPECT_EQ(g.t.Calls(), "board 2; unfreeze");
    }
}

TEST(RoundLocal, ReadyOnceAndTheTeam)
{
    Round g;
    // The board and popIndex are filled beforehand so that the clearing done by RoundReady can be
    // seen.
    g.t.boards[0].SetLayout((const BYTE*)Cells(4).data(), 0, 1, 1);
    g.t.state.players[0].popIndex = 9;
    g.t.state.players[2].status = 0;
    EXPECT_TRUE(RoundReady(g.t));
    EXPECT_EQ(g.t.state.players[0].status, 2u);
    EXPECT_EQ(g.t.state.players[0].popIndex, 0u);
    EXPECT_EQ(g.t.boards[0].m_cells[0][0].colour, 0);
    ASSERT_EQ(g.t.sent.size(), 1u);
    // The message names the local player by seat 1, although the state changes are made in view 0.
    EXPECT_EQ(g.t.sent[0], Message(GM_READY, Body().u32(1).u32(0).bytes).bytes());
    // The local face is set once before the message goes out; afterwards the faces of the views in
    // use are set again. View 2 has status 0 and is left out.
    EXPECT_EQ(g.t.Calls(), "expression 0 1; send 2D002; expression 0 1; expression 1 1; expression 3 1");
    // In status 3 a second ready is refused: it returns FALSE and sends nothing.
    g.t.state.players[0].status = 3;
    EXPECT_FALSE(RoundReady(g.t));
    EXPECT_EQ(g.t.sent.size(), 1u);

    RoundJoinTeam(g.t, 2);
    EXPECT_EQ(g.t.state.players[0].team, 2u);
    ASSERT_EQ(g.t.sent.size(), 2u);
    EXPECT_EQ(g.t.sent[1], Message(GM_TEAM, Body().u32(1).u32(2).bytes).bytes());
}

TEST(RoundPeers, ReadyEmptiesThatBoard)
{
    Round g;
    g.t.boards[1].SetLayout((const BYTE*)Cells(4).data(), 0, 1, 1);
    g.t.state.players[1].popIndex = 5;
    // Seat 0 is shown in view 1, so it is that board which is emptied, with its popIndex back at 0
    // and its status at 2.
    Message m(GM_READY, Body().u32(0).u32(0).bytes);
    RoundPeerReady(g.t, m.header());
    EXPECT_EQ(g.t.boards[1].m_cells[0][0].colour, 0);
    EXPECT_EQ(g.t.state.players[1].popIndex, 0u);
    EXPECT_EQ(g.t.state.players[1].status, 2u);
}

TEST(RoundPeers, NamesMatchByteForByte)
{
    Round g;
    // Views 0 and 3 share a name on purpose: a search that did not pass over view 0 would return 0
    // instead of 3.
    strcpy(g.t.state.players[0].name, "ab");
    strcpy(g.t.state.players[2].name, "Ab");
    strcpy(g.t.state.players[3].name, "ab");
    struct Case { const char* name; DWORD length; int view; };
    static const Case cases[] = {
        {"ab", 3, 3},        // view 0 is never a dropped peer; "Ab" differs in case
        {"Ab", 2, 2},        // no terminator within the length
        {"a", 2, -1},        // a prefix is not the name
        {"abc", 4, -1},
        {"", 1, -1},
        {"p1", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RoundFindNamedView(g.t.state, (const BYTE*)c.name, c.length), c.view);
    }
    // There is no terminator among the 25 bytes, so the comparison has to be bounded by the
    // length; the result is no match.
    std::string long_name(25, 'x');
    EXPECT_EQ(RoundFindNamedView(g.t.state, (const BYTE*)long_name.data(), 25), -1);
}

TEST(RoundPeers, GreyPixels)
{
    struct Case { WORD in, out; };
    // The weighted grey g is packed back into 5, 6 and 5 bits by dropping low bits. For g = 76
    // that is 76 >> 3 = 9 for red and blue and 76 >> 2 = 19 for green, which makes 0x4A69. White
    // must stay 0xFFFF, so channels are widened to the full 255 before weighting.
    static const Case cases[] = {
        {0x0000, 0x0000}, {0xFFFF, 0xFFFF},
        {0xF800, 0x4A69},   // red 255: g = 76
        {0x07E0, 0x94B2},   // green 255: g = 149
        {0x001F, 0x18E3},   // blue 255: g = 29
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundGreyPixel(c.in), c.out) << std::hex << c.in;
}
