// See GameDlg.h. The local launch and its landing, the replay of a peer's launch, pops pushed
// in from outside, falls and cleared rows, and the sounds that go with them.
#include "GameDlg.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "GameApp.h"
#include "VnSoundList.h"
#include "ViewSprites.h"

namespace {

// Room enough for a full board: 8 header bytes, 28 fixed and two for each of 14 x 8 cells make
// 260.
#define LAUNCH_BUFFER 512
// The fixed part holds seven words: seat, angle, colour with kind, row, column, number cleared,
// number fallen. LandLocal writes them and ReplayLaunch reads them.
#define LAUNCH_FIXED 28          // body bytes before the cell list
#define FLIGHT_SPEED_LAUNCH 60
#define FLIGHT_SPEED_OTHER 30
#define MAX_RANDOM_ROUNDS 16

// Engine kinds of a pop's flight.
enum
{
    // The kind travels with the flight and comes back to OnEngineEvent, where it decides which
    // landing runs.
    kFlyPlain = 1, kFlyOutside = 2, kFlyPeerPop = 3, kFlyFall = 4, kFlyMulti = 5, kFlyArea = 6,
    kFlyRow = 7, kFlyReplay = 8, kFlyReplayArea = 9, kFlyReplayRow = 10
};

// Tag kinds in a cell's flightTag.
enum { kTagTarget = 1, kTagCleared = 2, kTagAwaiting = 3, kTagFalling = 4 };

// These are item kinds, stored in the effect list by OnItemUsed.
enum { kEffectMulti = 55, kEffectRowItem = 107, kEffectAreaItem = 108, kEffectQuickShot = 2,
       kEffectNoClear = 5 };

DWORD U32(const NetMessageHeader* msg, DWORD at) { return NetGetU32(NetBody(msg) + at); }
// Low byte first, as PutU16 writes it.
WORD U16(const BYTE* p) { return WORD(p[0] | p[1] << 8); }
void PutU16(BYTE* p, WORD v) { p[0] = BYTE(v); p[1] = BYTE(v >> 8); }

// The upper half of a tag names a cell and the lower half says what awaits it. Row 3, column 5
// gives 0x03050000; as a target that is 0x03050001.
DWORD TagKey(int row, int column) { return DWORD(row << 8 | column) << 16; }

// The view of a seat, or -1 when it is none of the four.
int ViewOfSeat(DWORD seat)
{
    DWORD v = theApp.SeatToView(seat);
    return v <= 3 ? int(v) : -1;
}

void ClearCell(BoardCell* cell)
{
    cell->colour = 0;
    cell->item = 0;
    cell->flightTag = 0;
}

}  // namespace

// ---- Flights ---------------------------------------------------------------------------------

void CGameDlg::StartFlight(BYTE colour, const POINT* points, int count, int row, int column,
                           int slot, int kind, int speed, int angle)
{
    // A refused flight lands inside this call. Callers must therefore have counted the shot or set
    // their tags before they start it.
    if (view.AddFlyAnimation(colour, points, count, row, column, slot, kind, speed, angle))
        return;
    // Nothing to fly (no picture for the colour): the pop arrives at once, so that no shot
    // stays in flight for ever and the boards stay as the peers see them.
    OnEngineEvent(ViewFx::PackPopW(slot, colour), ViewFx::PackPopL(angle, kind, row, column));
}

// The y coordinate of the board's lower edge on the table, where falls end and rising pops start.
int CGameDlg::BoardBottom(int slot) const
{
    const CGameBoard& b = boards[slot & 3];
    return 13 * b.m_nRowHeight + 2 * b.m_nRadius + boardOrigins[slot & 3].y;
}

// The cell is emptied at take-off, not at the end of the fall, so the board is up to date at once.
// The flight has to be started first, because it takes its colour from the cell.
void CGameDlg::FallFrom(int slot, BoardCell* cell, int bottomY)
{
    POINT pts[2];
    if (boards[slot].GetCellPos(cell->row, cell->col, &pts[0])) {
        pts[1].x = pts[0].x;
        pts[1].y = bottomY;
        // A fall ends with nothing to do: a refused flight needs no landing.
        view.AddFlyAnimation(cell->colour, pts, 2, cell->row, cell->col, slot, kFlyFall,
                             FLIGHT_SPEED_OTHER, -1);
    }
    ClearCell(cell);
    PlayEffect(5);
}

// Leaves the board unchanged; the pop is placed when it lands. For pops from outside, angle
// carries the entry position that LandOutside needs.
void CGameDlg::RiseTo(int slot, BoardCell* cell, BYTE colour, int kind, int angle)
{
    POINT pts[2];
    if (!boards[slot].GetCellPos(cell->row, cell->col, &pts[1]))
        return;
    pts[0].x = pts[1].x;
    pts[0].y = BoardBottom(slot);
    StartFlight(colour, pts, 2, cell->row, cell->col, slot, kind, FLIGHT_SPEED_OTHER, angle);
}

// Moves the queue on by one pop. With popIndex 5, the second pop becomes the first and the second
// is filled from entry 7 of the sequence. Local launches and replays both come through here, so
// each player's index advances once per shot.
void CGameDlg::RefillQueue(int slot)
{
    CGameBoard& b = boards[slot];
    PlayerRecord& p = theApp.players[slot];
    b.m_queue[2] = colourSequence[(p.popIndex + 2) % GM_SEQUENCE_LENGTH];
    b.m_queue[0] = b.m_queue[1];
    b.m_queue[1] = b.m_queue[2];
    p.popIndex++;
}

// Uses up one count of the head effect. When none is left, the rest move up one place and the
// freed last entry is zeroed.
void CGameDlg::EffectUsed()
{
    ActiveEffect& head = activeEffects[0];
    if (!head.kind)
        return;
    if (--head.count > 0)
        return;
    memmove(&activeEffects[0], &activeEffects[1], sizeof activeEffects - sizeof activeEffects[0]);
    memset(&activeEffects[ACTIVE_EFFECTS - 1], 0, sizeof activeEffects[0]);
}

// ---- The local launch ------------------------------------------------------------------------

void CGameDlg::Launch(DWORD v, const NetMessageHeader* msg, int angle)
{
    if (msg) {
        ReplayLaunch(v, msg);
        return;
    }
    if (v != 0 || theApp.sendFailed || theApp.players[0].status != 3 || theApp.spectator)
        return;
    CGameBoard& b = boards[0];
    if (b.GetHeight() >= 12 || !roundRunning || shotsInFlight != 0)
        return;
    // An angle outside 20 to 160, such as the 0 from key and mouse, means the present aim.
    if (angle < 20 || angle > 160)
        angle = aimAngle;

    int kind = kFlyPlain, pops = 1;
    // A copy, because a refused flight lands at once and EffectUsed then changes the list in the
    // middle of this launch.
    const ActiveEffect head = activeEffects[0];
    if (head.count != 0 && head.kind) {
        switch (head.kind) {
        case kEffectAreaItem:
            kind = kFlyArea;
            break;
        case kEffectRowItem:
            kind = kFlyRow;
            break;
        case kEffectMulti:
            kind = kFlyMulti;
            PlayItemSound(kEffectMulti);
            // Up to three pops, but no more than the effect has counts left, as each landing uses
            // one.
            pops = head.count < 3 ? head.count : 3;
            if (pops < 1)
                pops = 1;
            break;
        default:
            PlayItemSound(head.kind);
        }
    }

    for (int i = 0; i < pops; i++) {
        BoardCell* cell = NULL;
        POINT pts[CGameBoard::kMaxShotPoints];
        int n = 0;
        if (!b.ResolveShot(angle, &cell, pts, &n) || !cell)
            continue;   // not shot; the next pop tries the same angle
        // The colour must be taken before RefillQueue shifts the queue.
        const BYTE colour = b.m_queue[0];
        RefillQueue(0);
        PlayEffect(1);
        shotsInFlight++;
        // This shot will use one count, so the short wait needs another left after it: a count of
        // 2 gives 1, a count of 1 gives 10.
        shotTimer = activeEffects[0].kind == kEffectQuickShot && activeEffects[0].count - 1 > 0 ? 1 : 10;
        StartFlight(colour, pts, n, cell->row, cell->col, 0, kind, FLIGHT_SPEED_LAUNCH, angle);
        // Further pops of a multiple shot go off at random angles from 20 to 160.
        angle = rand() % 141 + 20;
    }
}

// Settles a local shot: finds its cell, places it, clears what it matches, drops what then hangs
// free and reports it all in one message.
void CGameDlg::LandLocal(BYTE colour, int kind, int angle)
{
    // Counted down before any return, or a pop that vanishes would block every later launch.
    shotsInFlight--;
    CGameBoard& b = boards[0];
    BoardCell* cell = NULL;
    POINT pts[CGameBoard::kMaxShotPoints];
    int n = 0;
    // The cell is worked out again from the angle, because the board may have changed while the
    // pop was flying.
    if (!b.ResolveShot(angle, &cell, pts, &n) || !cell)
        return;   // nowhere to rest: the pop vanishes
    BYTE buffer[LAUNCH_BUFFER];
    memset(buffer, 0, sizeof buffer);
    BYTE* body = buffer + 8;
    const int row = cell->row, column = cell->col;
    NetPutU32(body + 0, theApp.ViewToSeat(0));
    NetPutU32(body + 4, DWORD(angle));
    NetPutU32(body + 12, DWORD(row));
    NetPutU32(body + 16, DWORD(column));
    if (!b.PlacePop(colour, row, column))
        return;   // the cell was taken meanwhile: the pop vanishes, nothing is told
    // Once the status is no longer 3, the pop stays where it landed but clears nothing and is not
    // reported.
    if (theApp.players[0].status != 3)
        return;

    BYTE map[CGameBoard::kMapSize];
    memset(map, 0, sizeof map);
    const ActiveEffect& head = activeEffects[0];
    switch (kind) {
    case kFlyArea:
        b.MarkArea(cell, map);
        PlayItemSound(kEffectAreaItem);
        break;
    case kFlyRow:
        b.MarkRow(cell, map);
        PlayItemSound(kEffectRowItem);
        for (int c = 0; c < CGameBoard::kCols; c++) {
            POINT p;
            if (b.GetCellPos(row, c, &p))
                view.AddCutEffect(0, p.x, p.y);
        }
        break;
    case kFlyMulti:
        b.CountGroup(cell, map);
        break;
    default:
        kind = kFlyPlain;
        // Under effect 5 the map stays empty and no group is cleared. The search for hanging pops
        // below still runs.
        if (!(head.kind == kEffectNoClear && head.count != 0))
            b.CountGroup(cell, map);
    }
    // Colour in the upper half, kind in the lower: colour 5 with kind 1 is 0x00050001.
    // ReplayLaunch shifts the colour back out.
    NetPutU32(body + 8, DWORD(colour) << 16 | DWORD(kind));

    BYTE* list = body + LAUNCH_FIXED;
    DWORD cleared = 0, fallen = 0;
    for (int r = 0; r < CGameBoard::kRows; r++) {
        for (int c = 0; c < CGameBoard::kCols; c++) {
            if (!map[r * CGameBoard::kCols + c])
                continue;
            // Row in the high byte, column in the low: row 2, column 3 is 0x0203. Cleared cells
            // fill the front of the list and fallen ones follow, so the two counts are enough to
            // tell them apart.
            PutU16(list + 2 * cleared++, WORD(r << 8 | c));
            POINT p;
            if (b.GetCellPos(r, c, &p))
                view.AddExplosion(0, p.x, p.y);
            PlayEffect(4);
            ClearCell(&b.m_cells[r][c]);
        }
    }
    int falling = 0;
    memset(map, 0, sizeof map);
    // This has to follow the clearing, as only then are pops without support to be found. The map
    // is zeroed because it still holds the cleared cells.
    if (b.FindFalling(map, &falling)) {
        for (int r = 0; r < CGameBoard::kRows; r++) {
            for (int c = 0; c < CGameBoard::kCols; c++) {
                BoardCell* f = &b.m_cells[r][c];
                if (!map[r * CGameBoard::kCols + c] || !f->colour)
                    continue;
                f->flightTag = TagKey(r, c) | kTagFalling;
                PutU16(list + 2 * (cleared + fallen++), WORD(r << 8 | c));
                POINT p;
                b.GetCellPos(r, c, &p);
                FallFrom(0, f, p.y + 14 * b.m_nRowHeight);
            }
        }
    }
    NetPutU32(body + 20, cleared);
    NetPutU32(body + 24, fallen);

    // Three cleared and two fallen make 5, enough for the special face for three seconds.
    if (cleared + fallen > 4)
        SetTimedExpression(0, 1, 3);
    else
        SetPlayerExpression(0, TRUE);
    // After the clearing, which still asked for the head effect. A pop that vanished returned
    // earlier and used no count.
    EffectUsed();
    if (activeEffects[0].kind == kEffectQuickShot && activeEffects[0].count != 0)
        shotTimer = 1;

    NetPutU32(buffer, GM_LAUNCH);
    // Three cleared and two fallen cells give 28 + 10 = 38 bytes.
    NetPutU32(buffer + 4, LAUNCH_FIXED + 2 * (cleared + fallen));
    SendToServer((const NetMessageHeader*)buffer);
}

// ---- A peer's launch -------------------------------------------------------------------------

void CGameDlg::ReplayLaunch(DWORD v, const NetMessageHeader* msg)
{
    if (v > 3 || theApp.sendFailed || theApp.players[v].status != 3)
        return;
    // Every count, row and column is checked against the body and the board before anything
    // changes: a bad message leaves the board as it was.
    const DWORD length = msg->length;
    if (length < LAUNCH_FIXED)
        return;
    const DWORD cleared = U32(msg, 20), fallen = U32(msg, 24);
    // Each count is bounded before they are added, so the sum cannot wrap round and pass for a
    // small one.
    if (cleared > CGameBoard::kMapSize || fallen > CGameBoard::kMapSize ||
        cleared + fallen > CGameBoard::kMapSize || length < LAUNCH_FIXED + 2 * (cleared + fallen))
        return;
    CGameBoard& b = boards[v];
    const DWORD row = U32(msg, 12), column = U32(msg, 16);
    if (row >= CGameBoard::kRows || column >= CGameBoard::kCols || !b.CellExists(int(row), int(column)))
        return;
    const BYTE* list = NetBody(msg) + LAUNCH_FIXED;
    for (DWORD i = 0; i < cleared + fallen; i++) {
        const WORD cell = U16(list + 2 * i);
        if (!b.CellExists(cell >> 8, cell & 0xFF))
            return;
    }
    const DWORD angle = U32(msg, 4);
    if (angle > 180)
        return;
    BoardCell* target = b.GetCell(int(row), int(column));
    POINT pts[CGameBoard::kMaxShotPoints];
    int n = 0;
    // The last check that can fail. From here on tags are set, and a return would leave them on
    // the board.
    if (!b.PathToCell(int(angle), target, pts, &n))
        return;

    const DWORD key = TagKey(int(row), int(column));
    // The listed cells come after the target and may include it. When the pop completes a group,
    // its own cell is thus retagged as cleared and explodes on landing.
    target->flightTag = key | kTagTarget;
    for (DWORD i = 0; i < cleared + fallen; i++) {
        const WORD cell = U16(list + 2 * i);
        // Every cell carries the target's key, not its own, so that the landing finds all that
        // belongs to this launch.
        b.GetCell(cell >> 8, cell & 0xFF)->flightTag = key | (i < cleared ? kTagCleared : kTagFalling);
    }
    int kind = kFlyReplay;
    const ActiveEffect& head = activeEffects[0];
    if (head.count != 0 && head.kind == kEffectAreaItem)
        kind = kFlyReplayArea;
    else if (head.count != 0 && head.kind == kEffectRowItem)
        kind = kFlyReplayRow;
    const BYTE colour = BYTE(U32(msg, 8) >> 16);
    RefillQueue(int(v));
    if (v == 0)
        TurnShooter(0, int(angle));
    SetPlayerExpression(v, TRUE);
    if (cleared + fallen > 4)
        SetTimedExpression(v, 1, 3);
    StartFlight(colour, pts, n, int(row), int(column), int(v), kind, FLIGHT_SPEED_LAUNCH, int(angle));
}

// Carries out what ReplayLaunch marked. Cells whose tags bear another key belong to another flight
// and are left alone.
void CGameDlg::LandReplay(int slot, BYTE colour, int row, int column)
{
    CGameBoard& b = boards[slot];
    // Shifted down to 16 bits to match the upper half of a cell's tag.
    const DWORD key = TagKey(row, column) >> 16;
    const int bottom = BoardBottom(slot);
    for (int r = 0; r < CGameBoard::kRows; r++) {
        BoardCell* remembered = NULL;
        for (int c = 0; c < CGameBoard::kCols; c++) {
            BoardCell* cell = &b.m_cells[r][c];
            if (cell->flightTag >> 16 != key)
                continue;
            POINT p;
            switch (cell->flightTag & 0xFFFF) {
            case kTagTarget:
                cell->colour = colour;
                remembered = cell;
                break;
            case kTagCleared:
                if (b.GetCellPos(r, c, &p))
                    view.AddExplosion(slot != 0, p.x, p.y);
                PlayEffect(4);
                ClearCell(cell);
                break;
            case kTagFalling:
                if (cell->colour)
                    FallFrom(slot, cell, bottom);
                else
                    cell->flightTag = 0;   // nothing left to fall: the tag goes too
                break;
            }
        }
        if (remembered)
            remembered->flightTag = 0;
    }
    // A spectator makes no launches of his own, so the watched player's effect is counted down
    // here instead of in LandLocal.
    if (slot == 0 && theApp.spectator)
        EffectUsed();
}

// ---- Pops from outside -----------------------------------------------------------------------

void CGameDlg::OnAddBubbles(const NetMessageHeader* msg)
{
    if (msg->length < 12)
        return;
    const int v = ViewOfSeat(U32(msg, 4));
    DWORD count = U32(msg, 8);
    // The length is known to be at least 12, so the subtraction cannot wrap. A body of 20 bytes
    // has room for four entries.
    if (v < 0 || count < 1 || count > (msg->length - 12) / 2)
        return;
    const BYTE* entries = NetBody(msg) + 12;
    for (DWORD i = 0; i < count; i++) {
        // High byte the entry position, low byte the colour.
        const WORD e = U16(entries + 2 * i);
        BoardCell* cell = NULL;
        if (boards[v].FindEntryCell(e >> 8, &cell) && cell)
            RiseTo(v, cell, BYTE(e), kFlyOutside, e >> 8);
    }
    SetTimedExpression(DWORD(v), 2, 1);
}

void CGameDlg::OnRandomBubbles(const NetMessageHeader* msg)
{
    if (msg->length < 12)
        return;
    const int v = ViewOfSeat(U32(msg, 4));
    if (v < 0)
        return;
    RisingRounds(v, U32(msg, 8), FALSE);
}

// Sends up to seven pops per round, one for each entry position that has a free cell. The order of
// positions can be reversed, which changes the order in which they start.
void CGameDlg::RisingRounds(int v, DWORD rounds, BOOL descending)
{
    if (rounds > MAX_RANDOM_ROUNDS)
        rounds = MAX_RANDOM_ROUNDS;   // a board cannot take more
    for (DWORD i = 0; i < rounds; i++) {
        const int r = rand() % 7;
        for (int step = 1; step <= 7; step++) {
            const int p = descending ? 8 - step : step;
            BoardCell* cell = NULL;
            if (boards[v].FindEntryCell(p, &cell) && cell)
                RiseTo(v, cell, BYTE((p + r) % 7 + 1), kFlyOutside, p);
        }
    }
}

// The entry cell is looked up again at landing, since another pop may have taken the first one
// during the flight. If there is none now, the pop vanishes unreported.
void CGameDlg::LandOutside(int slot, BYTE colour, int position)
{
    CGameBoard& b = boards[slot];
    BoardCell* cell = NULL;
    if (!b.FindEntryCell(position, &cell) || !cell || !b.PlacePop(colour, cell->row, cell->col))
        return;
    // Only a pop in the local player's own board is reported.
    if (slot != 0 || theApp.spectator)
        return;
    BYTE buffer[20];
    memset(buffer, 0, sizeof buffer);
    NetPutU32(buffer, GM_POP_ADDED);
    NetPutU32(buffer + 4, 8);
    // The body starts at byte 12 in this message, not at 8 as in a launch: the seat first, then
    // colour, row and column as single bytes, in the order OnPopAdded reads them.
    NetPutU32(buffer + 12, theApp.localSeat);
    buffer[16] = colour;
    buffer[17] = cell->row;
    buffer[18] = cell->col;
    SendToServer((const NetMessageHeader*)buffer);
}

void CGameDlg::OnPopAdded(const NetMessageHeader* msg)
{
    if (msg->length < 8)
        return;
    const DWORD seat = U32(msg, 0);
    const int v = ViewOfSeat(seat);
    const BYTE* body = NetBody(msg);
    // The local player's own pops are already on his board when the message comes.
    if (v < 0 || seat == theApp.localSeat || !boards[v].CellExists(body[5], body[6]))
        return;
    BoardCell* cell = boards[v].GetCell(body[5], body[6]);
    // Set before RiseTo, which may land the pop at once.
    cell->flightTag = TagKey(body[5], body[6]) | kTagAwaiting;
    RiseTo(v, cell, body[4], kFlyPeerPop, -1);
    SetTimedExpression(DWORD(v), 2, 1);
}

// Finds the cell by its tag. If the tag was wiped during the flight, for instance by a fall, the
// pop is dropped.
void CGameDlg::LandPeerPop(int slot, BYTE colour, int row, int column)
{
    CGameBoard& b = boards[slot];
    const DWORD tag = TagKey(row, column) | kTagAwaiting;
    for (int r = 0; r < CGameBoard::kRows; r++) {
        for (int c = 0; c < CGameBoard::kCols; c++) {
            if (b.m_cells[r][c].flightTag == tag) {
                b.m_cells[r][c].colour = colour;
                b.m_cells[r][c].flightTag = 0;
                return;
            }
        }
    }
}

// ---- Falls and cleared rows ------------------------------------------------------------------

void CGameDlg::OnFall(const NetMessageHeader* msg)
{
    if (msg->length < 8)
        return;
    const DWORD seat = U32(msg, 0);
    // A player's own falls were already carried out before they were sent; a spectator has to
    // replay them.
    if (seat == theApp.localSeat && !theApp.spectator)
        return;
    const int v = ViewOfSeat(seat);
    const DWORD count = U32(msg, 4);
    if (v < 0 || count > CGameBoard::kMapSize || count > (msg->length - 8) / 2)
        return;
    CGameBoard& b = boards[v];
    const BYTE* list = NetBody(msg) + 8;
    for (DWORD i = 0; i < count; i++) {
        const WORD cell = U16(list + 2 * i);
        if (b.CellExists(cell >> 8, cell & 0xFF))   // a cell off the board is skipped
            FallFrom(v, b.GetCell(cell >> 8, cell & 0xFF), BoardBottom(v));
    }
    DumpBoards();
}

// Drops the hanging pops of the local board and tells the others which cells they left. Used after
// cleared rows, where no launch message can carry the list.
void CGameDlg::SendOwnFalls(DWORD seat)
{
    if (seat != theApp.localSeat)
        return;
    CGameBoard& b = boards[0];
    BYTE map[CGameBoard::kMapSize];
    int marked = 0;
    if (!b.FindFalling(map, &marked))
        return;
    BYTE buffer[8 + 8 + 2 * CGameBoard::kMapSize];
    memset(buffer, 0, sizeof buffer);
    DWORD count = 0;
    for (int r = 0; r < CGameBoard::kRows; r++) {
        for (int c = 0; c < CGameBoard::kCols; c++) {
            BoardCell* f = &b.m_cells[r][c];
            if (!map[r * CGameBoard::kCols + c] || !f->colour)
                continue;
            f->flightTag = TagKey(r, c) | kTagFalling;
            PutU16(buffer + 16 + 2 * count++, WORD(r << 8 | c));
            POINT p;
            b.GetCellPos(r, c, &p);
            FallFrom(0, f, p.y + 14 * b.m_nRowHeight);
        }
    }
    NetPutU32(buffer, GM_FALL);
    // The body is seat, count and two bytes per cell, so three falls give 8 + 6 = 14.
    NetPutU32(buffer + 4, 8 + 2 * count);
    NetPutU32(buffer + 8, seat);
    NetPutU32(buffer + 12, count);
    SendToServer((const NetMessageHeader*)buffer);
    DumpBoards();
}

// Clears rows from the lowest occupied one upwards. With height 6, ceiling 1 and two rows to
// clear, rows 5 and 4 go. Pops left hanging are not dealt with here.
void CGameDlg::OnClearRows(const NetMessageHeader* msg)
{
    if (msg->length < 12)
        return;
    const int v = ViewOfSeat(U32(msg, 4));
    if (v < 0)
        return;
    CGameBoard& b = boards[v];
    PlayEffect(4);
    for (DWORD i = 0, rows = U32(msg, 8); i < rows; i++) {
        // Measured anew for each row, because clearing one lowers the height. Reaching the ceiling
        // ends the loop however many rows were asked for.
        const int height = b.GetHeight();
        if (height <= b.m_nCeiling)
            break;
        for (int c = 0; c < CGameBoard::kCols; c++) {
            BoardCell& cell = b.m_cells[height - 1][c];
            POINT p;
            if (!cell.colour)
                continue;
            if (b.GetCellPos(height - 1, c, &p))
                view.AddExplosion(v != 0, p.x, p.y);
            cell.colour = 0;
        }
    }
    DumpBoards();
}

// ---- Completion messages ---------------------------------------------------------------------

LRESULT CGameDlg::OnEngineEvent(WPARAM wParam, LPARAM lParam)
{
    const int slot = int(wParam >> 16 & 0xFFFF);
    const BYTE colour = BYTE(wParam);
    const int angleByte = int(lParam >> 24 & 0xFF);
    const int kind = int(lParam >> 16 & 0xFF);
    const int row = int(lParam >> 8 & 0xFF), column = int(lParam & 0xFF);
    if (slot > 3)
        return 0;
    // Row and column are bytes and can run to 255, so they are checked before a landing uses them.
    const BOOL onBoard = row < CGameBoard::kRows && column < CGameBoard::kCols;
    switch (kind) {
    case kFlyPlain:
    case kFlyMulti:
    case kFlyArea:
    case kFlyRow:
        if (slot == 0)
            LandLocal(colour, kind, angleByte);
        break;
    case kFlyReplay:
    case kFlyReplayArea:
    case kFlyReplayRow:
        if (onBoard)
            LandReplay(slot, colour, row, column);
        break;
    case kFlyOutside:
        LandOutside(slot, colour, angleByte);
        break;
    case kFlyPeerPop:
        if (onBoard)
            LandPeerPop(slot, colour, row, column);
        break;
    }
    // A fall changed the board when it began, so its end has nothing new to write.
    if (kind != kFlyFall)
        DumpBoards();
    return 0;
}

// Several records may share a kind: last picks the final match, otherwise the first counts.
// Pictures use the first, sounds the last.
const ItemRecord* CGameDlg::FindItemRecord(BYTE kind, BOOL last) const
{
    const ItemRecord* found = NULL;
    for (int i = 0; i < itemCount && i < 20; i++) {
        if (items[i].kind != kind)
            continue;
        found = &items[i];
        if (!last)
            break;
    }
    return found;
}

// wParam holds the kind in its low byte and the slot above it. With an unknown kind the view gets
// NULL for the picture.
LRESULT CGameDlg::OnItemArrived(WPARAM wParam, LPARAM lParam)
{
    const DWORD slot = DWORD(wParam) >> 8;
    if (slot > 3)
        return 0;
    const ItemRecord* record = FindItemRecord(BYTE(wParam), FALSE);
    view.AddFadingPicture(int(slot), record ? const_cast<CSurface16*>(&record->icon) : NULL,
                          short(DWORD(lParam) >> 16), int(lParam & 0xFFFF));
    return 0;
}

void CGameDlg::PlayItemSound(BYTE kind)
{
    if (!theApp.effectsOn)
        return;
    const ItemRecord* record = FindItemRecord(kind, TRUE);
    if (record && record->soundPath[0])
        g_soundList.Play(record->soundPath, 0);
}

// For the tests that start the real program: when TV_BOARD_DUMP names a file, the four boards
// are written to it after every change by a landing or a message, 14 rows of 8 per view
// ('.' empty, else the colour's digit).
void CGameDlg::DumpBoards()
{
    // The variable is read once, at the first call; later changes to it have no effect.
    static const char* path = getenv("TV_BOARD_DUMP");
    if (!path || !*path)
        return;
    // Opening truncates the file, so it holds the latest state and not a history.
    FILE* f = fopen(path, "wb");
    if (!f)
        return;
    for (int v = 0; v < 4; v++) {
        fprintf(f, "view %d\n", v);
        for (int r = 0; r < CGameBoard::kRows; r++) {
            // Room for one row, the line feed and the closing zero.
            char line[CGameBoard::kCols + 2];
            for (int c = 0; c < CGameBoard::kCols; c++) {
                const BYTE colour = boards[v].m_cells[r][c].colour;
                line[c] = colour ? char('0' + colour % 10) : '.';
            }
            line[CGameBoard::kCols] = '\n';
            line[CGameBoard::kCols + 1] = 0;
            fputs(line, f);
        }
    }
    fclose(f);
}
