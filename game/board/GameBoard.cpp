// The board model and its rules: stagger, ceiling moves, groups, falling pops, outside pops,
// item areas and the triangle table between rows.
// Every peer must reach the same cells from the same board, so the arithmetic below is kept
// exactly as the game defines it (double precision, order of operations, tie rules).
#include "GameBoard.h"

#include <math.h>
#include <string.h>

CGameBoard::CGameBoard()
    : m_nRadius(16), m_nRowHeight(28), m_nOriginX(0), m_nOriginY(0), m_pLastPlaced(nullptr),
      m_nCeiling(0)
{
    memset(m_cells, 0, sizeof m_cells);
    memset(m_gaps, 0, sizeof m_gaps);   // built by SetLayout; the shot operations refuse until then
    for (int r = 0; r < kRows; r++)
        for (int c = 0; c < kCols; c++)
            LayOutCell(r, c);
    m_queue[0] = 1;
    m_queue[1] = 1;
    m_queue[2] = 0;
}

CGameBoard::~CGameBoard()
{
}

// ---------------------------------------------------------------------------------------------
// Geometry

void CGameBoard::SetRadius(int nRadius)
{
    // The skin supplies the radius; a zero or negative one would make the row height zero and
    // every later division by it meaningless.
    if (nRadius < kMinRadius || nRadius > kMaxRadius)
        return;
    m_nRadius = nRadius;
    m_nRowHeight = (int)(sqrt(3.0) * nRadius) + 1;
}

BOOL CGameBoard::IsLongRow(int row) const
{
    // The parity includes the ceiling so that rows keep their stagger when the ceiling moves.
    return ((m_nCeiling + row) & 1) == 0;
}

BOOL CGameBoard::CellExists(int row, int col) const
{
    if (row < 0 || row >= kRows || col < 0 || col >= kCols)
        return FALSE;
    return col < 7 || IsLongRow(row);
}

BoardCell* CGameBoard::GetCell(int row, int col)
{
    if (row < 0 || row >= kRows || col < 0 || col >= kCols)
        return nullptr;
    return &m_cells[row][col];
}

const BoardCell* CGameBoard::GetCell(int row, int col) const
{
    if (row < 0 || row >= kRows || col < 0 || col >= kCols)
        return nullptr;
    return &m_cells[row][col];
}

void CGameBoard::LayOutCell(int row, int col)
{
    BoardCell& cell = m_cells[row][col];
    cell.row = (BYTE)row;
    cell.col = (BYTE)col;
    if (IsLongRow(row))
        cell.x = 2 * m_nRadius * col;
    else
        cell.x = m_nRadius * (2 * col + 1);   // the eighth cell of a short row is never used
    cell.y = (13 - row) * m_nRowHeight;
}

int CGameBoard::CellIndex(const BoardCell* cell) const
{
    if (!cell)
        return -1;
    uintptr_t first = (uintptr_t)&m_cells[0][0];
    uintptr_t p = (uintptr_t)cell;
    if (p < first || p >= first + sizeof m_cells || (p - first) % sizeof(BoardCell) != 0)
        return -1;
    return (int)((p - first) / sizeof(BoardCell));
}

void CGameBoard::ToScreen(const Point2& p, POINT* pt) const
{
    pt->x = (LONG)(p.x + m_nOriginX);
    pt->y = (LONG)(13 * m_nRowHeight + m_nOriginY - p.y);
}

void CGameBoard::GetShooterPos(POINT* pt) const
{
    if (!pt)
        return;
    pt->x = 7 * m_nRadius + m_nOriginX;
    pt->y = 13 * m_nRowHeight + m_nOriginY;
}

BOOL CGameBoard::GetCellPos(int row, int col, POINT* pt) const
{
    if (!pt || !CellExists(row, col))
        return FALSE;
    const BoardCell& cell = m_cells[row][col];
    ToScreen(Point2{cell.x, cell.y}, pt);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Contents

BOOL CGameBoard::SetLayout(const BYTE* pairs, int nCeiling, int firstColour, int secondColour)
{
    if (nCeiling < 0 || nCeiling > 13)
        return FALSE;
    memset(m_cells, 0, sizeof m_cells);
    m_nCeiling = nCeiling;
    for (int r = 0; r < kRows; r++) {
        for (int c = 0; c < kCols; c++) {
            LayOutCell(r, c);
            // The eighth cell of a short row has no position: whatever the sender put there
            // stays out of the board.
            if (pairs && CellExists(r, c)) {
                m_cells[r][c].colour = pairs[(r * kCols + c) * 2];
                m_cells[r][c].item = pairs[(r * kCols + c) * 2 + 1];
            }
        }
    }
    BuildGaps();
    if (firstColour >= 1 && firstColour <= 255)
        m_queue[0] = (BYTE)firstColour;
    if (secondColour >= 1 && secondColour <= 255)
        m_queue[1] = (BYTE)secondColour;
    return TRUE;
}

void CGameBoard::CeilingDown()
{
    if (m_nCeiling >= 13)
        return;
    int old = m_nCeiling;
    m_nCeiling++;
    for (int r = 12; r >= old; r--) {
        for (int c = 0; c < kCols; c++) {
            m_cells[r + 1][c] = m_cells[r][c];
            LayOutCell(r + 1, c);
        }
    }
    for (int c = 0; c < kCols; c++) {
        m_cells[old][c].colour = 0;
        m_cells[old][c].item = 0;
        m_cells[old][c].flightTag = 0;
    }
    // The rows above the ceiling take no part, but keep their positions consistent.
    for (int r = 0; r <= old; r++)
        for (int c = 0; c < kCols; c++)
            LayOutCell(r, c);
    for (int r = old + 1; r < kRows; r++) {
        if (!IsLongRow(r)) {
            m_cells[r][7].colour = 0;
            m_cells[r][7].item = 0;
            m_cells[r][7].flightTag = 0;
        }
    }
    BuildGaps();
}

void CGameBoard::CeilingUp()
{
    if (m_nCeiling <= 0)
        return;
    int old = m_nCeiling;
    m_nCeiling--;
    for (int r = old; r < kRows; r++) {
        for (int c = 0; c < kCols; c++) {
            m_cells[r - 1][c] = m_cells[r][c];
            LayOutCell(r - 1, c);
        }
    }
    for (int c = 0; c < kCols; c++) {
        m_cells[13][c].colour = 0;
        m_cells[13][c].item = 0;
        m_cells[13][c].flightTag = 0;
        LayOutCell(13, c);
    }
    for (int r = 0; r < m_nCeiling; r++)
        for (int c = 0; c < kCols; c++)
            LayOutCell(r, c);
    BuildGaps();
}

BOOL CGameBoard::PlacePop(BYTE colour, int row, int col)
{
    if (!CellExists(row, col))
        return FALSE;
    BoardCell& cell = m_cells[row][col];
    if (cell.colour != 0)
        return FALSE;
    cell.colour = colour;
    m_pLastPlaced = &cell;
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Triangles

void CGameBoard::BuildGaps()
{
    for (int g = 0; g < kGapRows; g++) {
        BOOL rowLong = IsLongRow(g);
        for (int i = 0; i < kGapIndexes; i++) {
            GapTriangle& t = m_gaps[g][i];
            int k = i / 2;
            t.gapRow = (BYTE)g;
            t.index = (BYTE)i;
            if (rowLong == ((i & 1) == 0)) {
                // apex down: two corners in row g, the lone one below
                t.apexUp = 0;
                if (rowLong) {
                    t.left = &m_cells[g][k];
                    t.right = &m_cells[g][k + 1];
                    t.apex = &m_cells[g + 1][k];
                } else {
                    t.left = &m_cells[g][k];
                    t.right = &m_cells[g][k + 1];
                    t.apex = &m_cells[g + 1][k + 1];
                }
            } else {
                t.apexUp = 1;
                if (rowLong) {
                    t.left = &m_cells[g + 1][k];
                    t.right = &m_cells[g + 1][k + 1];
                    t.apex = &m_cells[g][k + 1];
                } else {
                    t.left = &m_cells[g + 1][k];
                    t.right = &m_cells[g + 1][k + 1];
                    t.apex = &m_cells[g][k];
                }
            }
        }
    }
}

BOOL CGameBoard::GapsBuilt() const
{
    return m_gaps[0][0].left != nullptr;
}

const GapTriangle* CGameBoard::GetGap(int gapRow, int index) const
{
    if (!GapsBuilt() || gapRow < 0 || gapRow >= kGapRows || index < 0 || index >= kGapIndexes)
        return nullptr;
    return &m_gaps[gapRow][index];
}

// ---------------------------------------------------------------------------------------------
// Outside pops

// Horizontal distance to the entry line, integer part, without sign.
static double EntryDistance(const BoardCell* cell, double targetX)
{
    return trunc(fabs(cell->x - targetX));
}

static BOOL SolidForEntry(const BoardCell* cell)
{
    return cell->colour != 0 && (cell->flightTag == 0 || cell->flightTag == 1);
}

// 1, 2, 3: left, apex or right corner; 0: look one gap row higher; -1: no room.
int CGameBoard::PickGapCell(const GapTriangle& t, double targetX) const
{
    BOOL sl = SolidForEntry(t.left), sa = SolidForEntry(t.apex), sr = SolidForEntry(t.right);
    double dl = EntryDistance(t.left, targetX);
    double da = EntryDistance(t.apex, targetX);
    double dr = EntryDistance(t.right, targetX);
    int solid = sl + sa + sr;
    if (solid == 3)
        return -1;
    if (solid == 2)
        return !sl ? 1 : !sa ? 2 : 3;
    if (sl)
        return dr <= da ? 3 : 2;
    if (sa)
        return dl <= dr ? 1 : 3;
    if (sr)
        return da < dl ? 2 : 1;
    if (t.gapRow != m_nCeiling)
        return 0;
    double m = dl < da ? dl : da;
    if (m <= dr)
        return da < dl ? 2 : 1;
    return 3;
}

BOOL CGameBoard::FindEntryCell(int position, BoardCell** ppCell) const
{
    if (!ppCell || !GapsBuilt())
        return FALSE;
    // The position comes from a message byte; the index clamp keeps it on the board, and the
    // distance is measured in doubles so no value can overflow.
    double index = 2.0 * position - 1;
    int i = index < 0 ? 0 : index > 12 ? 12 : (int)index;
    double targetX = 2.0 * m_nRadius * position;
    for (int g = 12; g >= m_nCeiling; g--) {
        const GapTriangle& t = m_gaps[g][i];
        int pick = PickGapCell(t, targetX);
        if (pick < 0)
            return FALSE;
        if (pick > 0) {
            *ppCell = pick == 1 ? t.left : pick == 2 ? t.apex : t.right;
            return TRUE;
        }
    }
    return FALSE;
}

// ---------------------------------------------------------------------------------------------
// Groups and falling pops

namespace {

// Depth-first walk over neighbours that pass a test; an explicit stack, no allocation.
template <class Accept>
int WalkNeighbours(const CGameBoard& board, int startRow, int startCol, BYTE* mark, Accept accept)
{
    int stack[CGameBoard::kMapSize];
    int top = 0;
    int count = 0;
    mark[startRow * CGameBoard::kCols + startCol] = 1;
    stack[top++] = startRow * CGameBoard::kCols + startCol;
    while (top > 0) {
        int at = stack[--top];
        int r = at / CGameBoard::kCols, c = at % CGameBoard::kCols;
        count++;
        BOOL rowLong = ((board.m_nCeiling + r) & 1) == 0;
        int up = rowLong ? -1 : 0;   // column offset of the first neighbour above and below
        const int next[6][2] = {
            {r, c - 1}, {r, c + 1},
            {r - 1, c + up}, {r - 1, c + up + 1},
            {r + 1, c + up}, {r + 1, c + up + 1},
        };
        for (const auto& n : next) {
            int nr = n[0], nc = n[1];
            if (nr < r && r <= board.m_nCeiling)
                continue;   // upward only from below the ceiling row
            if (!board.CellExists(nr, nc))
                continue;
            int idx = nr * CGameBoard::kCols + nc;
            if (mark[idx] || !accept(board.m_cells[nr][nc]))
                continue;
            mark[idx] = 1;
            stack[top++] = idx;
        }
    }
    return count;
}

}  // namespace

int CGameBoard::CountGroup(const BoardCell* start, BYTE* map) const
{
    if (!map)
        return 0;
    memset(map, 0, kMapSize);
    int idx = CellIndex(start);
    if (idx < 0 || start->colour == 0 || !CellExists(idx / kCols, idx % kCols))
        return 0;
    BYTE colour = start->colour;
    int n = WalkNeighbours(*this, idx / kCols, idx % kCols, map,
                           [colour](const BoardCell& cell) { return cell.colour == colour; });
    if (n < 3) {
        // A pair is no group: leave nothing marked for a caller that clears what is marked.
        memset(map, 0, kMapSize);
        return 0;
    }
    return n;
}

BOOL CGameBoard::FindFalling(BYTE* map, int* pCount) const
{
    if (!map)
        return FALSE;
    auto solid = [](const BoardCell& cell) { return cell.colour != 0 && cell.flightTag == 0; };
    BYTE hanging[kMapSize];
    memset(hanging, 0, sizeof hanging);
    int r0 = m_nCeiling;
    for (int c = 0; c < kCols; c++) {
        if (CellExists(r0, c) && !hanging[r0 * kCols + c] && solid(m_cells[r0][c]))
            WalkNeighbours(*this, r0, c, hanging, solid);
    }
    memset(map, 0, kMapSize);
    int falling = 0;
    for (int r = 0; r < kRows; r++) {
        for (int c = 0; c < kCols; c++) {
            if (m_cells[r][c].colour != 0 && !hanging[r * kCols + c]) {
                map[r * kCols + c] = 1;
                falling++;
            }
        }
    }
    if (pCount)
        *pCount += falling;
    return falling > 0;
}

int CGameBoard::GetHeight() const
{
    for (int r = kRows - 1; r >= 0; r--)
        for (int c = 0; c < kCols; c++)
            if (m_cells[r][c].colour != 0)
                return r + 1;
    return 0;
}

int CGameBoard::MarkRow(const BoardCell* cell, BYTE* map) const
{
    int idx = CellIndex(cell);
    if (idx < 0 || !map || idx / kCols < m_nCeiling)
        return -1;
    int r = idx / kCols;
    int n = 0;
    for (int c = 0; c < kCols; c++) {
        if (m_cells[r][c].colour != 0) {
            map[r * kCols + c] = 1;
            n++;
        }
    }
    return n;
}

int CGameBoard::MarkArea(const BoardCell* cell, BYTE* map) const
{
    int idx = CellIndex(cell);
    if (idx < 0 || !map || idx / kCols < m_nCeiling)
        return -1;
    int r = idx / kCols, c = idx % kCols;
    // Column spans per row offset -2..+2; rows next to a short row lean right.
    int shift = IsLongRow(r) ? 0 : 1;
    const int spans[5][3] = {
        {-2, c - 1, c + 1},
        {-1, c - 2 + shift, c + 1 + shift},
        {0, c - 2, c + 2},
        {1, c - 2 + shift, c + 1 + shift},
        {2, c - 1, c + 1},
    };
    map[idx] = 1;
    int n = 0;
    for (const auto& s : spans) {
        int rr = r + s[0];
        if (rr < 0 || rr >= kRows)
            continue;
        for (int cc = s[1]; cc <= s[2]; cc++) {
            if (cc < 0 || cc >= kCols || m_cells[rr][cc].colour == 0)
                continue;
            map[rr * kCols + cc] = 1;
            n++;
        }
    }
    return n;
}
