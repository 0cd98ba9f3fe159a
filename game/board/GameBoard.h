// One player's board: 14 rows of 8 hexagonally staggered cells hanging from a ceiling, the
// triangles between rows, the colour queue, and the rule questions of the game (groups,
// falling pops, outside pops, item areas) plus the shot path and resting cell.
// Pure C++: no window, no timer, nothing sent; the table window and the view call it.
#pragma once

#include "vntypes.h"

#include <math.h>

struct BoardCell
{
    BYTE colour;        // 0 empty, else the pop's colour
    BYTE row, col;      // own grid position
    double x, y;        // centre in board coordinates: x right from the first cell of a long row,
                        // y up from the bottom row
    BYTE item;          // item carried by the pop, 0 none
    DWORD flightTag;    // written by the table window: target (row << 8 | col) << 16 | kind; 0 none
};

// Three mutually adjacent cell centres between cell rows gapRow and gapRow + 1.
struct GapTriangle
{
    DWORD apexUp;       // 1: lone corner in the upper row; 0: lone corner in the lower row
    BYTE gapRow, index; // gap row 0..12, index 0..12 left to right
    BoardCell* left;    // the two corners that share a row, left first
    BoardCell* apex;    // the lone corner
    BoardCell* right;
};

class CGameBoard
{
public:
    enum
    {
        kRows = 14,
        kCols = 8,
        kGapRows = 13,
        kGapIndexes = 13,
        kMapSize = kRows * kCols,   // maps are indexed row * 8 + column
        kMaxShotPoints = 20,        // a flight holds this many points
        kMaxTracePoints = 40,       // a replayed path may be traced this far before it is cut
        kMinRadius = 1,
        kMaxRadius = 1024,
    };

    CGameBoard();
    virtual ~CGameBoard();

    // Geometry
    void SetRadius(int nRadius);
    void GetShooterPos(POINT* pt) const;
    BOOL GetCellPos(int row, int col, POINT* pt) const;
    BOOL CellExists(int row, int col) const;
    BoardCell* GetCell(int row, int col);
    const BoardCell* GetCell(int row, int col) const;

    // Board contents
    BOOL SetLayout(const BYTE* pairs, int nCeiling, int firstColour, int secondColour);
    void CeilingDown();
    void CeilingUp();
    BOOL PlacePop(BYTE colour, int row, int col);

    // Rule questions
    BOOL FindEntryCell(int position, BoardCell** ppCell) const;
    int CountGroup(const BoardCell* start, BYTE* map) const;
    BOOL FindFalling(BYTE* map, int* pCount) const;
    int GetHeight() const;
    int MarkRow(const BoardCell* cell, BYTE* map) const;
    int MarkArea(const BoardCell* cell, BYTE* map) const;

    // Shots: points are screen coordinates; maxPoints is the size of the caller's buffer.
    BOOL ResolveShot(int angle, BoardCell** ppCell, POINT* pts, int* pCount,
                     int maxPoints = kMaxShotPoints) const;
    BOOL PathToCell(int angle, const BoardCell* target, POINT* pts, int* pCount,
                    int maxPoints = kMaxShotPoints) const;

    // The triangle table.
    const GapTriangle* GetGap(int gapRow, int index) const;

    // The steps of a shot, open so that their decision tables can be checked one by one.
    struct Point2 { double x, y; };
    struct ShotLine;                        // a path segment's line, below
    enum WalkEnd { kWalkFail, kWalkNone, kWalkCell };
    BOOL TracePath(int angle, Point2* path, int maxPoints, int* pCount) const;  // path holds maxPoints
    int CrossEdge(const ShotLine& line, const BoardCell* p, const BoardCell* q) const;
    int ClassifyGap(const GapTriangle& t, const ShotLine& line) const;
    BoardCell* PickAttachCell(const GapTriangle& t, const ShotLine& line) const;
    WalkEnd WalkGaps(int g, int i, const ShotLine& line, BoardCell** ppCell) const;

    // Data: the table window writes cells, tags and the queue directly.
    int m_nRadius;                          // pop radius in pixels
    int m_nRowHeight;                       // distance between row centres: int(sqrt(3) * radius) + 1
    int m_nOriginX, m_nOriginY;             // screen offset of board point (0, 13 row heights)
    BoardCell m_cells[kRows][kCols];        // row 0 at the top
    GapTriangle m_gaps[kGapRows][kGapIndexes];
    BoardCell* m_pLastPlaced;               // filled by the last PlacePop, null before
    BYTE m_queue[3];                        // colour on the shooter, the next, the one after
    int m_nCeiling;                         // rows the ceiling has come down, 0..13

private:
    BOOL IsLongRow(int row) const;
    void LayOutCell(int row, int col);
    void BuildGaps();
    BOOL GapsBuilt() const;
    int CellIndex(const BoardCell* cell) const;
    void ToScreen(const Point2& p, POINT* pt) const;

    int PickGapCell(const GapTriangle& t, double targetX) const;
    BoardCell* NearerLeftRight(const GapTriangle& t, const ShotLine& line) const;
    WalkEnd StartSegment(int seg, const Point2* path, const ShotLine& line, BoardCell** ppCell) const;
};

// The line through one path segment, a*x + b*y + c = 0, with the segment's direction.
struct CGameBoard::ShotLine
{
    double a, b, c;
    BOOL moveRight;

    ShotLine(const Point2& p1, const Point2& p2)
    {
        a = p1.y - p2.y;
        b = p2.x - p1.x;
        c = (p2.y - p1.y) * p1.x - (p2.x - p1.x) * p1.y;
        moveRight = a * b < 0;
    }
    BOOL Degenerate() const { return a == 0 && b == 0; }
    double Side(const BoardCell* cell) const { return a * cell->x + b * cell->y + c; }
    double Distance(const BoardCell* cell) const
    {
        return fabs(a * cell->x + b * cell->y + c) / sqrt(a * a + b * b);
    }
};
