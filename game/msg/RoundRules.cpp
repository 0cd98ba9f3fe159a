// See RoundRules.h. Every message here passed the door: its seat is within 0..3 (or -1 for
// the start), its ceiling within 0..13 and its body long enough.
#include "RoundRules.h"

#include <string.h>

#include "GameBoard.h"
#include "GameMsgIds.h"
#include "GameState.h"

namespace {

// Applies round messages and the local player's team and ready actions to the player records, the
// boards and the caller's RoundTable. Messages name players by seat while the records and boards
// are indexed by view, so a handler converts first, and view 0 is the local player. Body words are
// read at fixed byte offsets without a length test, which is why only checked messages may come
// here. Redraws, expressions and sending go out through the target; board pictures, items and
// result texts through the host.
DWORD U32(const NetMessageHeader* msg, DWORD at) { return NetGetU32(NetBody(msg) + at); }

int ViewOf(IGameMsgTarget& t, DWORD seat)
{
    if (seat > 3)
        return -1;
    DWORD view = t.State().SeatToView(seat);
    return view <= 3 ? (int)view : -1;
}

// The board loader with `cells` (NULL: empty) and the queue from the sequence at `index`.
void LoadBoard(IGameMsgTarget& t, DWORD view, const BYTE* cells, DWORD ceiling, DWORD index)
{
    const BYTE* seq = t.ColourSequence();
    // Wraps the index so that both reads stay inside the 255 colours: 254 takes seq[254] and
    // seq[0], and -1, which arrives as 4294967295, becomes 0.
    index %= GM_SEQUENCE_LENGTH;
    t.Board(view).SetLayout(cells, (int)ceiling, seq[index], seq[(index + 1) % GM_SEQUENCE_LENGTH]);
}

void EmptyBoard(IGameMsgTarget& t, DWORD view)
{
    t.Board(view).SetLayout(NULL, 0, 0, 0);
    t.State().players[view].popIndex = 0;
}

void SendPair(IGameMsgTarget& t, DWORD id, DWORD a, DWORD b)
{
    // Holds an 8-byte header and two words, so id must be one of the ids with the short header.
    BYTE raw[16];
    NetMessageHeader* msg = (NetMessageHeader*)raw;
    msg->id = id;
    msg->length = 8;
    msg->extra = 0;
    // The body is written after the header fields because in the 8-byte form it starts where extra
    // lies.
    BYTE* body = raw + NetHeaderSize(id);
    NetPutU32(body, a);
    NetPutU32(body + 4, b);
    t.SendToServer(msg);
}

}  // namespace

void RoundGameStart(IGameMsgTarget& t, IRoundHost& h, RoundTable& r, const NetMessageHeader* msg)
{
    CGameState& state = t.State();
    r.resultShown = FALSE;
    // For a spectator play counts as running at once; for a player it stays off here, with the
    // count-down set to 3.
    r.roundRunning = state.spectator ? TRUE : FALSE;
    t.SetRoundRunning(r.roundRunning);
    r.startCountdown = 3;

    LONG seat = (LONG)U32(msg, 0);
    // The index follows seat, ceiling and the cells: 4 + 4 + 224 = 232.
    DWORD ceiling = U32(msg, 4), index = U32(msg, 232);
    const BYTE* cells = NetBody(msg) + 8;
    for (DWORD view = 0; view < 4; view++) {
        // Seat -1 loads the same layout into each view whose status is not 0; another seat loads
        // just its own view.
        if (seat == -1 ? state.players[view].status == 0 : ViewOf(t, (DWORD)seat) != (int)view)
            continue;
        state.players[view].popIndex = index;
        LoadBoard(t, view, cells, ceiling, index);
        h.BoardLoaded(view);
    }
    // Must follow the loop above, which still tests the statuses from before the start.
    for (PlayerRecord& p : state.players)
        if (p.name[0] != '\0')
            p.status = 3;
    r.shotsInFlight = 0;
    r.shotTimer = 10;
    for (int& o : r.resultOrder)
        o = -1;
}

void RoundPeerReady(IGameMsgTarget& t, const NetMessageHeader* msg)
{
    int view = ViewOf(t, U32(msg, 0));
    if (view < 0)
        return;
    EmptyBoard(t, (DWORD)view);
    t.State().players[view].status = 2;
    t.SetPlayerExpression((DWORD)view, TRUE);
}

BOOL RoundPlayerFinished(IGameMsgTarget& t, IRoundHost& h, RoundTable& r, const NetMessageHeader* msg)
{
    CGameState& state = t.State();
    DWORD seat = U32(msg, 0), outcome = U32(msg, 4);
    // Only the local seat's finish empties the items and the shots in flight; another seat changes
    // just its status and expression.
    if (seat == state.localSeat) {
        state.players[0].status = outcome == 0 ? 5 : 4;
        h.ClearLocalItems();
        r.shotsInFlight = 0;
        t.SetPlayerExpression(0, TRUE);
        return TRUE;
    }
    int view = ViewOf(t, seat);
    if (view < 0)
        return FALSE;
    state.players[view].status = outcome != 0 ? 4 : 5;
    t.SetPlayerExpression((DWORD)view, TRUE);
    return FALSE;
}

void RoundResult(IGameMsgTarget& t, IRoundHost& h, RoundTable& r, const NetMessageHeader* msg)
{
    CGameState& state = t.State();
    r.roundRunning = FALSE;
    r.startCountdown = 0;   // a count-down still running would start play again
    t.SetRoundRunning(FALSE);
    for (DWORD view = 0; view < 4; view++) {
        PlayerRecord& p = state.players[view];
        DWORD seat = state.ViewToSeat(view);
        if (p.name[0] == '\0' || seat > 3)
            continue;
        if (seat == state.localSeat)
            h.ClearLocalItems();
        // Results are stored by seat, so the view's seat picks the word. A result of -30 shows 30
        // points as lost, sets status 4 and takes 30 from the score; 0 leaves status and score
        // alone.
        LONG result = (LONG)U32(msg, 4 * seat);
        if (result == 0)
            continue;
        h.ShowResultText(view, result > 0, result > 0 ? result : -result);
        p.status = result > 0 ? 5 : 4;
        p.score += result;
        t.RedrawScorePanel((int)view);
        t.SetPlayerExpression(view, TRUE);
    }
    for (int seat = 0; seat < 4; seat++)
        r.resultOrder[seat] = (int)(LONG)U32(msg, 16 + 4 * seat);
    r.resultShown = TRUE;
}

void RoundBoardReset(IGameMsgTarget& t, IRoundHost& h, const NetMessageHeader* msg)
{
    int view = ViewOf(t, U32(msg, 0));
    if (view < 0)
        return;
    PlayerRecord& p = t.State().players[view];
    DWORD index = U32(msg, 8);
    // The unsigned test also turns away negative indexes; the board then continues from the
    // popIndex it had.
    if (index < GM_SEQUENCE_LENGTH)
        p.popIndex = index;
    LoadBoard(t, (DWORD)view, NetBody(msg) + 12, U32(msg, 4), p.popIndex);
    h.BoardLoaded((DWORD)view);
    h.UnfreezeView();
}

void RoundJoinTeam(IGameMsgTarget& t, DWORD team)
{
    CGameState& state = t.State();
    state.players[0].team = team;
    t.PanelRedraw();
    SendPair(t, GM_TEAM, state.localSeat, team);
}

BOOL RoundReady(IGameMsgTarget& t)
{
    CGameState& state = t.State();
    if (state.players[0].status == 2 || state.players[0].status == 3)
        return FALSE;
    state.players[0].status = 2;
    EmptyBoard(t, 0);
    t.SetPlayerExpression(0, TRUE);
    SendPair(t, GM_READY, state.localSeat, 0);
    for (DWORD view = 0; view < 4; view++)
        if (state.players[view].status != 0)
            t.SetPlayerExpression(view, TRUE);
    return TRUE;
}

int RoundFindNamedView(const CGameState& state, const BYTE* name, DWORD length, const BOOL* only)
{
    DWORD n = 0;
    while (n < length && name[n] != 0)
        n++;
    // Rejecting names as long as the field keeps own[n] below inside the array.
    if (n == 0 || n >= sizeof state.players[0].name)
        return -1;
    for (int view = 1; view < 4; view++) {
        const char* own = state.players[view].name;
        if (only && !only[view])
            continue;
        // The NUL test after the equal bytes stops a prefix from matching: "Ann" does not find
        // "Anna".
        if (memcmp(own, name, n) == 0 && own[n] == '\0')
            return view;
    }
    return -1;
}

WORD RoundGreyPixel(WORD pixel)
{
    unsigned r5 = (pixel >> 11) & 31, g6 = (pixel >> 5) & 63, b5 = pixel & 31;
    // Repeating the top bits widens the full range, so 31 and 63 both become 255. Pure red 0xF800
    // gives 299 * 255 / 1000 = 76, stored as 9, 19, 9, which is 0x4A69.
    unsigned r = (r5 << 3) | (r5 >> 2), g = (g6 << 2) | (g6 >> 4), b = (b5 << 3) | (b5 >> 2);
    unsigned grey = (299 * r + 587 * g + 114 * b) / 1000;
    return (WORD)(((grey >> 3) << 11) | ((grey >> 2) << 5) | (grey >> 3));
}
