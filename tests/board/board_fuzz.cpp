// Fuzz target: a board built from the input (radius, ceiling, cells, flight tags), then a
// stream of operations (ceiling moves, placing, groups, falls, outside pops, shots, replays)
// whose arguments come from the input too. Checks the results that the game relies on.
#include <stdlib.h>
#include <string.h>
#include "GameBoard.h"

namespace {

// Turns the input bytes into a board and then into at most 64 operations on it, aborting when a
// result breaks a rule. Reader hands out the bytes in order and gives 0 once they run out, so
// short inputs still build a complete board. The operations share that one board, so each works on
// whatever the earlier ones left behind.
struct Reader
{
    const uint8_t* p;
    size_t n;
    uint8_t Byte() { return n ? (n--, *p++) : 0; }
    int Signed() { return (int8_t)Byte(); }
};

// Calls abort itself, so the checks stay active in builds where assert is compiled out.
void Check(bool ok)
{
    if (!ok)
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    CGameBoard board;
    board.SetRadius(in.Signed());
    board.m_nOriginX = in.Signed();
    board.m_nOriginY = in.Signed();
    int ceiling = in.Signed();
    BYTE pairs[CGameBoard::kMapSize * 2];
    // A byte divisible by four lets the next byte through; other values give 0. This leaves many
    // cells empty, with room for shots and falls.
    for (BYTE& b : pairs)
        b = in.Byte() % 4 == 0 ? in.Byte() : 0;
    BOOL laid = board.SetLayout(pairs, ceiling, in.Signed(), in.Signed());
    Check(laid == (ceiling >= 0 && ceiling <= 13));
    // The mask turns a refused ceiling into 0 to 7, which is accepted: -1 becomes 7, and 14
    // becomes 6.
    if (!laid)
        board.SetLayout(pairs, ceiling & 7, 1, 1);
    for (int r = 0; r < 14; r++)
        if (!board.CellExists(r, 7))
            Check(board.m_cells[r][7].colour == 0);

    BYTE map[CGameBoard::kMapSize];
    for (int step = 0; step < 64 && in.n > 0; step++) {
        int op = in.Byte() % 12;
        int a = in.Signed(), b = in.Signed(), c = in.Signed();
        BoardCell* cell = nullptr;
        POINT pts[CGameBoard::kMaxTracePoints];
        int n = 0;
        switch (op) {
        case 0: board.CeilingDown(); break;
        case 1: board.CeilingUp(); break;
        case 2:
            if (board.PlacePop((BYTE)a, b, c)) {
                Check(board.CellExists(b, c));
                Check(board.m_pLastPlaced == board.GetCell(b, c));
            }
            break;
        case 3: {
            BoardCell* start = board.GetCell(b & 15, c & 7);
            int size = board.CountGroup(start, map);
            // The order matters: start is read only after a group of three or more was reported,
            // because b & 15 can also give rows 14 and 15, off the board.
            Check(size == 0 || (size >= 3 && start->colour != 0));
            break;
        }
        case 4: {
            int count = 0;
            BOOL any = board.FindFalling(map, &count);
            Check(any == (count > 0));
            break;
        }
        case 5:
            if (board.FindEntryCell(a, &cell))
                Check(board.CellExists(cell->row, cell->col) && cell->row >= board.m_nCeiling);
            break;
        case 6:
        case 7:
        case 8: {
            // Operation 6 tries angles from 0 to 255, while 7 and 8 stay within 20 to 160.
            int angle = op == 6 ? (uint8_t)a : 20 + (uint8_t)a % 141;
            BoardCell before[CGameBoard::kRows][CGameBoard::kCols];
            memcpy(before, board.m_cells, sizeof before);
            if (board.ResolveShot(angle, &cell, pts, &n, 1 + (uint8_t)b % 20)) {
                Check(board.CellExists(cell->row, cell->col));
                Check(cell->colour == 0);
                Check(cell->row >= board.m_nCeiling);
                // The point limit runs from 1 to 20. A path has at least two points, so with a
                // limit of 1 the shot must be refused.
                Check(n >= 2 && n <= 1 + (uint8_t)b % 20);
                POINT centre;
                Check(board.GetCellPos(cell->row, cell->col, &centre));
                Check(pts[n - 1].x == centre.x && pts[n - 1].y == centre.y);
            }
            // Resolving a shot must not change a cell, whether it succeeds or fails.
            Check(memcmp(before, board.m_cells, sizeof before) == 0);
            break;
        }
        case 9:
            if (board.PathToCell(a * 3, board.GetCell(b & 15, c & 7), pts, &n,
                                 CGameBoard::kMaxTracePoints))
                Check(n >= 2 && n <= CGameBoard::kMaxShotPoints);
            break;
        case 10:
            if (BoardCell* t = board.GetCell(b & 15, c & 7))
                t->flightTag = (uint8_t)a % 5;
            break;
        case 11: {
            memset(map, 0, sizeof map);
            int m = (a & 1) ? board.MarkRow(board.GetCell(b & 15, c & 7), map)
                            : board.MarkArea(board.GetCell(b & 15, c & 7), map);
            // -1 is a refusal; 19 is a full area: the centre, six cells around it and twelve
            // around those.
            Check(m >= -1 && m <= 19);
            break;
        }
        }
        int h = board.GetHeight();
        Check(h >= 0 && h <= 14);
    }
    return 0;
}
