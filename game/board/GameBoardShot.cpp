// The shot operations of the board: the bounce path of a pop for a shooting angle, and the
// cell where it comes to rest, found by walking the triangle table along each segment.
// Peers replay each other's shots from the angle alone, so every client must reach the same
// cell: the arithmetic, its order and the tie rules here are the game's own and stay so.
#include "GameBoard.h"

#include <math.h>

// ---------------------------------------------------------------------------------------------
// Bounce path

BOOL CGameBoard::TracePath(int angle, Point2* path, int maxPoints, int* pCount) const
{
    if (!path || !pCount || maxPoints < 2)
        return FALSE;
    double rad = angle * 0.017453292222222222;
    if (rad < 0 || rad > 3.1415926)
        return FALSE;
    double top = (13 - m_nCeiling) * m_nRowHeight;
    int n = 0;
    path[n++] = Point2{7.0 * m_nRadius, 0};
    if (rad == 1.5707963) {
        path[n++] = Point2{7.0 * m_nRadius, top};
        *pCount = n;
        return TRUE;
    }
    double t = tan(rad);
    BOOL right = t > 0;
    double firstRise = fabs(t) * 7 * m_nRadius;
    // A flat shot never climbs: without this it would bounce for ever and divide by zero.
    if (!(firstRise > 0))
        return FALSE;
    double rise = firstRise;
    while (path[n - 1].y + rise < top) {
        if (n >= maxPoints - 1)
            return FALSE;   // no room left for this bounce and the last point
        path[n] = Point2{right ? 14.0 * m_nRadius : 0.0, path[n - 1].y + rise};
        n++;
        right = !right;
        rise = firstRise * 2;
    }
    if (n == 1) {
        path[n++] = Point2{7 * m_nRadius + top / t, top};
    } else {
        const Point2& last = path[n - 1];
        double dx = fabs((top - last.y) / t);
        path[n] = Point2{right ? last.x + dx : last.x - dx, top};
        n++;
    }
    *pCount = n;
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Edges and triangles

// 1, 2: the line passes through p only, q only; -2, -1: it crosses or runs along the edge and
// p, else q, holds a pop; 3: runs along the edge; 4: crosses it; 0: misses it.
int CGameBoard::CrossEdge(const ShotLine& line, const BoardCell* p, const BoardCell* q) const
{
    double sp = line.Side(p), sq = line.Side(q);
    if (sp == 0 && sq != 0)
        return 1;
    if (sp != 0 && sq == 0)
        return 2;
    BOOL both0 = sp == 0 && sq == 0;
    if (both0 || (sp < 0 && sq > 0) || (sp > 0 && sq < 0)) {
        if (p->colour != 0)
            return -2;
        if (q->colour != 0)
            return -1;
        return both0 ? 3 : 4;
    }
    return 0;
}

// What the line does on a triangle: 0 misses; 1..3 touches only the left, apex or right
// corner; 4..6 runs along the left, right, row edge; 7 crosses both slanted edges; 8 the right
// and row edges; 9 the left and row edges; 10 passes left, crosses right; 11 passes the apex,
// crosses the row edge; 12 crosses left, passes right; 13..15 meets a pop, rests left, apex,
// right; -1 anything else.
int CGameBoard::ClassifyGap(const GapTriangle& t, const ShotLine& line) const
{
    if (!t.left || !t.apex || !t.right)
        return -1;
    int e1 = CrossEdge(line, t.left, t.apex);
    int e2 = CrossEdge(line, t.apex, t.right);
    int e3 = CrossEdge(line, t.right, t.left);
    switch (e1) {
    case 3: return 4;
    case -1: return 13;
    case -2: return 14;
    }
    switch (e2) {
    case 3: return 5;
    case -1: return 14;
    case -2: return 15;
    }
    switch (e3) {
    case 3: return 6;
    case -1: return 15;
    case -2: return 13;
    }
    switch (e1) {
    case 0:
        if (e2 == 0 && e3 == 0)
            return 0;
        if (e2 == 2)
            return 3;
        if (e2 == 4 && e3 == 4)
            return 8;
        break;
    case 2:
        if (e3 == 0)
            return 2;
        if (e3 == 4)
            return 11;
        break;
    case 1:
        if (e2 == 0)
            return 1;
        if (e2 == 4)
            return 10;
        break;
    case 4:
        if (e3 == 1)
            return 12;
        if (e3 == 4)
            return 9;
        if (e2 == 4)
            return 7;
        break;
    }
    return -1;
}

BoardCell* CGameBoard::PickAttachCell(const GapTriangle& t, const ShotLine& line) const
{
    if (!t.left || !t.apex || !t.right)
        return nullptr;
    BOOL l = t.left->colour != 0, a = t.apex->colour != 0, r = t.right->colour != 0;
    int taken = l + a + r;
    if (taken == 0 || taken == 3)
        return nullptr;
    if (taken == 2)
        return !l ? t.left : !a ? t.apex : t.right;
    if (l)
        return line.Distance(t.apex) <= line.Distance(t.right) ? t.apex : t.right;
    if (a)
        return line.Distance(t.left) <= line.Distance(t.right) ? t.left : t.right;
    return line.Distance(t.left) <= line.Distance(t.apex) ? t.left : t.apex;
}

// The walk's own tie rule: the left corner only when the right one is strictly farther.
BoardCell* CGameBoard::NearerLeftRight(const GapTriangle& t, const ShotLine& line) const
{
    return line.Distance(t.right) > line.Distance(t.left) ? t.left : t.right;
}

// ---------------------------------------------------------------------------------------------
// Walk

// Follows one segment's line from triangle (g, i) upward through the table. Ends with a cell,
// without one (the segment reached its wall), or fails. A combination the moves do not cover
// ends without a cell; a triangle entered twice fails, so the walk always ends.
CGameBoard::WalkEnd CGameBoard::WalkGaps(int g, int i, const ShotLine& line, BoardCell** ppCell) const
{
    if (!ppCell || !GapsBuilt())
        return kWalkFail;
    BYTE visited[kGapRows][kGapIndexes] = {};
    for (;;) {
        if (g < m_nCeiling || g < 0 || g > 12 || i < 0 || i > 12)
            return kWalkFail;
        if (visited[g][i])
            return kWalkFail;
        visited[g][i] = 1;
        const GapTriangle& t = m_gaps[g][i];
        int k = ClassifyGap(t, line);
        if (k == 0 || k == 6 || k == -1)
            return kWalkFail;
        if (BoardCell* cell = PickAttachCell(t, line)) {
            *ppCell = cell;
            return kWalkCell;
        }
        BOOL atCeiling = g == m_nCeiling;
        BOOL up = t.apexUp != 0;
        BOOL right = line.moveRight;
        BoardCell* end = nullptr;   // set: end with it; else a move to (g, i) or an ending
        switch (k) {
        case 4:
            if (i > 0 && (end = PickAttachCell(m_gaps[g][i - 1], line)) != nullptr)
                break;
            if (atCeiling) {
                end = up ? t.apex : t.left;
                break;
            }
            if (up) {
                if (i >= 12)
                    return kWalkNone;
                g--, i++;
            } else {
                if (i <= 0)
                    return kWalkNone;
                g--, i--;
            }
            continue;
        case 5:
            if (i < 12 && (end = PickAttachCell(m_gaps[g][i + 1], line)) != nullptr)
                break;
            if (atCeiling) {
                end = up ? t.apex : t.right;
                break;
            }
            if (!up || i <= 0)
                return kWalkNone;
            g--, i--;
            continue;
        case 7:
            if (right ? i >= 12 : i <= 0)
                return kWalkNone;
            i += right ? 1 : -1;
            continue;
        case 8:
        case 9:
            if (!up) {
                if (atCeiling) {
                    end = NearerLeftRight(t, line);
                    break;
                }
                g--;
                continue;
            }
            if (k == 8) {
                if (i < 12) {
                    i++;
                    continue;
                }
                if (right) {
                    if (g - 1 < 0)
                        return kWalkNone;
                    int k2 = ClassifyGap(m_gaps[g - 1][12], line);
                    if (k2 >= 4) {
                        g--;
                        continue;
                    }
                    if (k2 == 3 && g == m_nCeiling + 1) {
                        end = m_gaps[g - 1][12].right;
                        break;
                    }
                    return kWalkNone;
                }
                if (atCeiling)
                    return kWalkNone;
                g--;
                continue;
            }
            if (i > 0) {
                i--;
                continue;
            }
            if (right) {
                if (atCeiling)
                    return kWalkNone;
                g--;
                continue;
            }
            if (g - 1 < 0)
                return kWalkNone;
            {
                int k2 = ClassifyGap(m_gaps[g - 1][0], line);
                if (k2 >= 4) {
                    g--;
                    continue;
                }
                if (k2 == 1) {
                    end = m_gaps[g - 1][0].left;
                    break;
                }
            }
            return kWalkNone;
        case 10:
            if (!up || !right) {
                if (atCeiling) {
                    end = t.left;
                    break;
                }
                if (i < 2)
                    return kWalkNone;
                g--, i -= 2;
                continue;
            }
            if (i >= 12)
                return kWalkNone;
            i++;
            continue;
        case 11:
            if (!atCeiling) {
                g--;
                continue;
            }
            end = up ? t.apex : NearerLeftRight(t, line);
            break;
        case 12:
            if (!up) {
                if (right && i >= 11)
                    return kWalkNone;
                if (atCeiling) {
                    end = t.right;
                    break;
                }
                if (!right)
                    return kWalkNone;
                g--, i += 2;
                continue;
            }
            if (right)
                return kWalkNone;
            if (i <= 0)
                return kWalkNone;
            i--;
            continue;
        default:
            return kWalkFail;   // 1, 2, 3, 13, 14, 15
        }
        *ppCell = end;
        return kWalkCell;
    }
}

// ---------------------------------------------------------------------------------------------
// Resolving a shot

static BoardCell* CornerOf(const GapTriangle& t, int k)
{
    return k == 13 ? t.left : k == 14 ? t.apex : t.right;
}

// Where the walk of segment seg begins, and how it ends.
CGameBoard::WalkEnd CGameBoard::StartSegment(int seg, const Point2* path, const ShotLine& line,
                                             BoardCell** ppCell) const
{
    int g1, i1, g2, i2;
    if (seg == 0) {
        g1 = 12, i1 = 6;
        g2 = 12, i2 = line.moveRight ? 7 : 5;
    } else {
        int g = (int)(13 - path[seg].y / m_nRowHeight);
        int w = line.moveRight ? 0 : 12;
        if (g < 0 || g > 12)
            return kWalkFail;
        if (IsLongRow(g) || g == 0) {
            int k = ClassifyGap(m_gaps[g][w], line);
            if (k >= 13) {
                *ppCell = CornerOf(m_gaps[g][w], k);
                return kWalkCell;
            }
            return WalkGaps(g, w, line, ppCell);
        }
        g1 = g - 1, i1 = w;
        g2 = g, i2 = w;
    }
    int k = ClassifyGap(m_gaps[g1][i1], line);
    if (k >= 13) {
        *ppCell = CornerOf(m_gaps[g1][i1], k);
        return kWalkCell;
    }
    if (k == -1 || k == 6)
        return kWalkFail;
    if (k <= 3)
        return WalkGaps(g2, i2, line, ppCell);
    return WalkGaps(g1, i1, line, ppCell);
}

BOOL CGameBoard::ResolveShot(int angle, BoardCell** ppCell, POINT* pts, int* pCount,
                             int maxPoints) const
{
    if (!ppCell || !pts || !pCount || !GapsBuilt())
        return FALSE;
    if (angle < 0 || angle > 180)
        return FALSE;
    Point2 path[kMaxShotPoints];
    int n = 0;
    if (!TracePath(angle, path, maxPoints < kMaxShotPoints ? maxPoints : kMaxShotPoints, &n))
        return FALSE;
    if (GetHeight() > 13)
        return FALSE;
    for (int s = 0; s + 1 < n; s++) {
        ShotLine line(path[s], path[s + 1]);
        if (line.Degenerate())
            return FALSE;   // the ceiling sits on the bottom row: nowhere to fly
        BoardCell* cell = nullptr;
        WalkEnd end = StartSegment(s, path, line, &cell);
        if (end == kWalkFail)
            return FALSE;
        if (end == kWalkNone)
            continue;
        // The board may have changed while the pop flew: a corner that is already taken or
        // lies off the grid is no resting place.
        int idx = CellIndex(cell);
        if (idx < 0 || !CellExists(idx / kCols, idx % kCols) || cell->colour != 0)
            return FALSE;
        for (int p = 0; p <= s; p++)
            ToScreen(path[p], &pts[p]);
        ToScreen(Point2{cell->x, cell->y}, &pts[s + 1]);
        *pCount = s + 2;
        *ppCell = cell;
        return TRUE;
    }
    return FALSE;
}

BOOL CGameBoard::PathToCell(int angle, const BoardCell* target, POINT* pts, int* pCount,
                            int maxPoints) const
{
    if (!pts || !pCount)
        return FALSE;
    int idx = CellIndex(target);
    if (idx < 0 || !CellExists(idx / kCols, idx % kCols))
        return FALSE;
    Point2 path[kMaxTracePoints];
    int n = 0;
    if (!TracePath(angle, path, kMaxTracePoints, &n))
        return FALSE;
    int room = maxPoints < kMaxShotPoints ? maxPoints : kMaxShotPoints;
    for (int s = 0; s + 1 < n; s++) {
        if (path[s].y < target->y && path[s + 1].y >= target->y) {
            if (s + 2 > room)
                return FALSE;   // more points than a flight holds
            for (int p = 0; p <= s; p++)
                ToScreen(path[p], &pts[p]);
            ToScreen(Point2{target->x, target->y}, &pts[s + 1]);
            *pCount = s + 2;
            return TRUE;
        }
    }
    return FALSE;
}
