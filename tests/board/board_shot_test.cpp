// The shot: bounce path, edge and triangle classification, attach choice, the resting cell
// of whole shots on known boards, replayed paths, the guards, and a sweep over random boards.
// The same expected cells hold for the Linux and the Windows build.
#include <gtest/gtest.h>
#include <math.h>
#include <random>
#include "GameBoard.h"
#include "tvkit/BoardPicture.h"

using namespace tvkit;

namespace {

typedef CGameBoard::Point2 P2;
typedef CGameBoard::ShotLine Line;

// Screen coordinates are truncated doubles: allow one pixel for the last bit of a tangent.
void ExpectNear(const POINT& got, LONG x, LONG y)
{
    EXPECT_NEAR(got.x, x, 1);
    EXPECT_NEAR(got.y, y, 1);
}

// Top rows filled with three colours in turn, the rest empty; the board as each row of the
// table below names it.
void FillTopRows(CGameBoard& board, int rows)
{
    BYTE pairs[CGameBoard::kMapSize * 2] = {};
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < 8; c++)
            pairs[(r * 8 + c) * 2] = (BYTE)(1 + (r + c) % 3);
    ASSERT_TRUE(board.SetLayout(pairs, 0, 0, 0));
}

// ---------------------------------------------------------------------------------------------
// Bounce path

TEST(BoardPath, BouncesOffTheWalls)
{
    CGameBoard board;
    ASSERT_TRUE(board.SetLayout(nullptr, 0, 0, 0));
    P2 path[CGameBoard::kMaxShotPoints];
    int n = 0;

    ASSERT_TRUE(board.TracePath(90, path, 20, &n));
    ASSERT_EQ(n, 2);
    EXPECT_EQ(path[1].x, 112.0) << "90 degrees is exact, no tangent";
    EXPECT_EQ(path[1].y, 364.0);

    // tan 60 = 1.732: the first half width rises 194, below the top at 364, so one bounce on
    // the right wall, then (364 - 194) / 1.732 = 98.1 to the left.
    ASSERT_TRUE(board.TracePath(60, path, 20, &n));
    ASSERT_EQ(n, 3);
    EXPECT_EQ(path[1].x, 224.0);
    EXPECT_NEAR(path[1].y, 193.99, 0.01);
    EXPECT_NEAR(path[2].x, 125.85, 0.01);
    EXPECT_EQ(path[2].y, 364.0);

    // tan 20 = 0.364: rises 40.8, then 81.5 per width: bounces at 40.8, 122.3, 203.8, 285.4.
    ASSERT_TRUE(board.TracePath(20, path, 20, &n));
    ASSERT_EQ(n, 6);
    const double wallX[] = {224, 0, 224, 0};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(path[i + 1].x, wallX[i]);
        EXPECT_NEAR(path[i + 1].y, 40.76 + 81.53 * i, 0.02);
    }
    EXPECT_NEAR(path[5].x, 216.0, 0.1);

    // Bounce point on the left wall first for an angle above 90.
    ASSERT_TRUE(board.TracePath(120, path, 20, &n));
    EXPECT_EQ(path[1].x, 0.0);
    EXPECT_NEAR(path[2].x, 224 - 125.85, 0.01);
}

TEST(BoardPath, FlatAndOutOfRangeAnglesGiveNoPath)
{
    CGameBoard board;
    ASSERT_TRUE(board.SetLayout(nullptr, 0, 0, 0));
    P2 path[CGameBoard::kMaxTracePoints];
    int n = 0;
    // 0: no rise at all; 180 and 1..5 or 175..179: more bounces than 20 points hold.
    for (int angle : {-1, 181, 100000, -100000, 0, 180, 1, 5, 175, 179}) {
        SCOPED_TRACE(angle);
        EXPECT_FALSE(board.TracePath(angle, path, 20, &n));
    }
    // 5 degrees needs 19 bounces: 21 points.
    EXPECT_TRUE(board.TracePath(5, path, 40, &n));
    EXPECT_EQ(n, 21);
    EXPECT_TRUE(board.TracePath(6, path, 20, &n));
    EXPECT_EQ(n, 17);
    EXPECT_FALSE(board.TracePath(20, path, 5, &n)) << "six points do not fit in five";
    EXPECT_TRUE(board.TracePath(20, path, 6, &n));
    EXPECT_FALSE(board.TracePath(90, path, 1, &n));
}

// ---------------------------------------------------------------------------------------------
// Edges, triangles, attach choice

// Gap triangle (5, 6), ceiling 0: apex-up, left (6,3) at (96,196), right (6,4) at (128,196),
// apex (5,3) at (112,224).
class TriangleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(board.SetLayout(nullptr, 0, 0, 0));
        t = board.GetGap(5, 6);
        ASSERT_TRUE(t && t->apexUp);
        ASSERT_EQ(t->left, board.GetCell(6, 3));
        ASSERT_EQ(t->right, board.GetCell(6, 4));
        ASSERT_EQ(t->apex, board.GetCell(5, 3));
    }
    void Take(const char* corners)
    {
        t->left->colour = strchr(corners, 'L') ? 1 : 0;
        t->apex->colour = strchr(corners, 'A') ? 1 : 0;
        t->right->colour = strchr(corners, 'R') ? 1 : 0;
    }
    CGameBoard board;
    const GapTriangle* t = nullptr;
};

TEST_F(TriangleTest, ClassifyGapTable)
{
    struct Row { P2 a, b; const char* taken; int k; const char* why; } rows[] = {
        {{90, 0}, {90, 400}, "", 0, "misses"},
        {{96, 0}, {96, 400}, "", 1, "touches the left corner only"},
        {{0, 224}, {200, 224}, "", 2, "touches the apex only"},
        {{128, 0}, {128, 400}, "", 3, "touches the right corner only"},
        {{96, 196}, {112, 224}, "", 4, "along the left edge"},
        {{112, 224}, {128, 196}, "", 5, "along the right edge"},
        {{96, 196}, {128, 196}, "", 6, "along the row edge"},
        {{0, 210}, {200, 210}, "", 7, "crosses both slanted edges"},
        {{120, 0}, {120, 400}, "", 8, "crosses the right and the row edge"},
        {{104, 0}, {104, 400}, "", 9, "crosses the left and the row edge"},
        {{96, 196}, {120, 210}, "", 10, "passes left, crosses right"},
        {{112, 0}, {112, 400}, "", 11, "passes the apex, crosses the row edge"},
        {{128, 196}, {104, 210}, "", 12, "crosses left, passes right"},
        {{104, 0}, {104, 400}, "A", 13, "meets the apex across the left edge: rests left"},
        {{104, 0}, {104, 400}, "L", 14, "meets the left pop: rests at the apex"},
        {{120, 0}, {120, 400}, "R", 14, "meets the right pop: rests at the apex"},
        {{120, 0}, {120, 400}, "A", 15, "meets the apex across the right edge: rests right"},
        {{96, 196}, {128, 196}, "L", 15, "along the row edge to a left pop"},
        {{96, 196}, {128, 196}, "R", 13, "along the row edge to a right pop"},
        {{96, 196}, {112, 224}, "L", 14, "along the left edge, left taken"},
        {{0, 210}, {200, 210}, "R", 14, "both slanted edges, right taken"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Take(row.taken);
        EXPECT_EQ(board.ClassifyGap(*t, Line(row.a, row.b)), row.k);
    }
}

TEST_F(TriangleTest, PickAttachCellTable)
{
    enum { L, A, R, NONE };
    struct Row { P2 a, b; const char* taken; int cell; const char* why; } rows[] = {
        {{104, 0}, {104, 400}, "", NONE, "nothing to hold on to"},
        {{104, 0}, {104, 400}, "LAR", NONE, "no room"},
        {{104, 0}, {104, 400}, "LA", R, "two taken: the free one"},
        {{104, 0}, {104, 400}, "AR", L, "two taken: the free one"},
        {{104, 0}, {104, 400}, "LR", A, "two taken: the free one"},
        {{104, 0}, {104, 400}, "L", A, "apex 8 away, right 24"},
        {{124, 0}, {124, 400}, "L", R, "apex 12 away, right 4"},
        {{0, 210}, {200, 210}, "L", A, "apex and right both 14 away: the apex"},
        {{120, 0}, {120, 400}, "A", R, "left 24 away, right 8"},
        {{112, 0}, {112, 400}, "A", L, "left and right both 16 away: the left"},
        {{104, 0}, {104, 400}, "R", L, "left and apex both 8 away: the left"},
        {{110, 0}, {110, 400}, "R", A, "left 14 away, apex 2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.why << " (" << row.taken << ")");
        Take(row.taken);
        const BoardCell* want = row.cell == L ? t->left : row.cell == A ? t->apex
                              : row.cell == R ? t->right : nullptr;
        EXPECT_EQ(board.PickAttachCell(*t, Line(row.a, row.b)), want);
    }
}

TEST_F(TriangleTest, CrossEdgeNamesThePopFirst)
{
    const BoardCell* l = t->left;
    const BoardCell* a = t->apex;
    Line vertical(P2{104, 0}, P2{104, 400});
    EXPECT_EQ(board.CrossEdge(vertical, l, a), 4);
    t->apex->colour = 2;
    EXPECT_EQ(board.CrossEdge(vertical, l, a), -1);
    t->left->colour = 2;
    EXPECT_EQ(board.CrossEdge(vertical, l, a), -2);
    EXPECT_EQ(board.CrossEdge(Line(P2{96, 0}, P2{96, 400}), l, a), 1) << "through a pop's centre";
    EXPECT_EQ(board.CrossEdge(Line(P2{112, 0}, P2{112, 400}), l, a), 2);
    EXPECT_EQ(board.CrossEdge(Line(P2{90, 0}, P2{90, 400}), l, a), 0);
}

TEST_F(TriangleTest, WalkStaysInsideTheTable)
{
    Line up(P2{112, 0}, P2{112, 364});
    BoardCell* cell = nullptr;
    EXPECT_EQ(board.WalkGaps(13, 6, up, &cell), CGameBoard::kWalkFail);
    EXPECT_EQ(board.WalkGaps(12, 13, up, &cell), CGameBoard::kWalkFail);
    EXPECT_EQ(board.WalkGaps(-1, 6, up, &cell), CGameBoard::kWalkFail);
    EXPECT_EQ(board.WalkGaps(12, 0, up, &cell), CGameBoard::kWalkFail) << "classifies 0: misses";
    ASSERT_EQ(board.WalkGaps(12, 6, up, &cell), CGameBoard::kWalkCell);
    EXPECT_EQ(cell, board.GetCell(0, 4));
    board.CeilingDown();
    board.CeilingDown();
    EXPECT_EQ(board.WalkGaps(1, 6, up, &cell), CGameBoard::kWalkFail) << "above the ceiling";
}

TEST_F(TriangleTest, UndefinedMovesEndWithoutACell)
{
    // A line rising from the shooter never meets these combinations; a line whose direction
    // disagrees with its slope does, and the walk must end rather than stay in place.
    Line crossLeftPassRight(P2{128, 196}, P2{104, 210});
    ASSERT_EQ(board.ClassifyGap(*t, crossLeftPassRight), 12);
    crossLeftPassRight.moveRight = TRUE;
    BoardCell* cell = nullptr;
    EXPECT_EQ(board.WalkGaps(5, 6, crossLeftPassRight, &cell), CGameBoard::kWalkNone)
        << "12 on an apex-up triangle moving right";

    // (4, 6) is apex-down: left (4,3) at (96,252), right (4,4) at (128,252), apex (5,3).
    const GapTriangle* down = board.GetGap(4, 6);
    ASSERT_FALSE(down->apexUp);
    Line line(P2{104, 238}, P2{128, 252});
    ASSERT_EQ(board.ClassifyGap(*down, line), 12);
    line.moveRight = FALSE;
    EXPECT_EQ(board.WalkGaps(4, 6, line, &cell), CGameBoard::kWalkNone)
        << "12 on an apex-down triangle below the ceiling moving left";
}

// ---------------------------------------------------------------------------------------------
// Whole shots

// Expected cells. Worked by hand: empty 90 (below). The others were checked against the
// line's x where it reaches the resting row (path of BouncesOffTheWalls; the nearest cell of
// that row beside the pops above), noted per board.
struct ShotRow
{
    const char* board;
    int radius, ceilingDowns, fullRows;
    int angle, row, col, count;
};

const ShotRow kShots[] = {
    // Empty, ceiling 0, top at 364. 90: the line x = 112 climbs the index-6 triangles, each
    // classified 11 (passes the apex, crosses the row edge), up to (0, 6) at the ceiling,
    // apex-down, where (0,3) and (0,4) lie 16 away and the tie goes right. x at the top:
    // 60: 125.9 -> (0,4); 120: 98.1 -> (0,3); 45: 28 after bounces at 112 and 336 -> (0,1);
    // 135: 196 -> (0,6); 20: 216 after four bounces -> (0,7); 160: 8 -> (0,0).
    {"empty", 16, 0, 0, 90, 0, 4, 2},
    {"empty", 16, 0, 0, 60, 0, 4, 3},
    {"empty", 16, 0, 0, 120, 0, 3, 3},
    {"empty", 16, 0, 0, 45, 0, 1, 4},
    {"empty", 16, 0, 0, 135, 0, 6, 4},
    {"empty", 16, 0, 0, 20, 0, 7, 6},
    {"empty", 16, 0, 0, 160, 0, 0, 6},
    // Radius 8 (row height 14) scales every length by one half: the same cells.
    {"small", 8, 0, 0, 90, 0, 4, 2},
    {"small", 8, 0, 0, 60, 0, 4, 3},
    {"small", 8, 0, 0, 120, 0, 3, 3},
    {"small", 8, 0, 0, 45, 0, 1, 4},
    {"small", 8, 0, 0, 135, 0, 6, 4},
    {"small", 8, 0, 0, 20, 0, 7, 6},
    {"small", 8, 0, 0, 160, 0, 0, 6},
    // Ceiling 1 (top at 336): 90 ties to (1,4); 60: x 142 -> (1,4); 120: 82 -> (1,3);
    // 45: its tangent is a hair below 1, so the second bounce (335.99999) stays below the top
    // and the last segment starts in the top left corner -> (1,0); 135: a hair above 1, no
    // second bounce, x 224 -> (1,7); 20: 139 -> (1,4); 160: 85 -> (1,3).
    {"ceiling 1", 16, 1, 0, 90, 1, 4, 2},
    {"ceiling 1", 16, 1, 0, 60, 1, 4, 3},
    {"ceiling 1", 16, 1, 0, 120, 1, 3, 3},
    {"ceiling 1", 16, 1, 0, 45, 1, 0, 4},
    {"ceiling 1", 16, 1, 0, 135, 1, 7, 3},
    {"ceiling 1", 16, 1, 0, 20, 1, 4, 6},
    {"ceiling 1", 16, 1, 0, 160, 1, 3, 6},
    {"small ceiling 1", 8, 1, 0, 45, 1, 0, 4},
    {"small ceiling 1", 8, 1, 0, 135, 1, 7, 3},
    // Ceiling 2 (top at 308): 60: 158 -> (2,5); 120: 66 -> (2,2); 45: 28 -> (2,1);
    // 135: 196 -> (2,6); 20: 62 -> (2,2); 160: 162 -> (2,5).
    {"ceiling 2", 16, 2, 0, 90, 2, 4, 2},
    {"ceiling 2", 16, 2, 0, 60, 2, 5, 3},
    {"ceiling 2", 16, 2, 0, 120, 2, 2, 3},
    {"ceiling 2", 16, 2, 0, 45, 2, 1, 3},
    {"ceiling 2", 16, 2, 0, 135, 2, 6, 3},
    {"ceiling 2", 16, 2, 0, 20, 2, 2, 6},
    {"ceiling 2", 16, 2, 0, 160, 2, 5, 6},
    // Rows 0..2 full: the pop stops in short row 3 (y 280). 90: x 112 is (3,3) itself;
    // 60: x 174 at row 3 -> (3,5); 45: x 56, its triangle (2,3) has the apex (2,2) taken and
    // (3,1) 8/sqrt2 from the line against 24/sqrt2 for (3,2) -> (3,1); 20: the last segment
    // starts at (0, 285), just above row 3, beside the pop (2,0) -> (3,0). Mirrored for the
    // angles above 90.
    {"full 3", 16, 0, 3, 90, 3, 3, 2},
    {"full 3", 16, 0, 3, 60, 3, 5, 3},
    {"full 3", 16, 0, 3, 120, 3, 1, 3},
    {"full 3", 16, 0, 3, 45, 3, 1, 3},
    {"full 3", 16, 0, 3, 135, 3, 5, 3},
    {"full 3", 16, 0, 3, 20, 3, 0, 6},
    {"full 3", 16, 0, 3, 160, 3, 6, 6},
    {"small full 3", 8, 0, 3, 45, 3, 1, 3},
    {"small full 3", 8, 0, 3, 20, 3, 0, 6},
    // Rows 0..2 full, then the ceiling down: pops in rows 1..3, resting in short row 4
    // (y 252). 60: x 190 -> (4,5); 45: x 84 -> (4,2); 20: x 92 on the segment from the right
    // wall at 204 -> (4,2).
    {"full 3 ceiling 1", 16, 1, 3, 90, 4, 3, 2},
    {"full 3 ceiling 1", 16, 1, 3, 60, 4, 5, 3},
    {"full 3 ceiling 1", 16, 1, 3, 120, 4, 1, 3},
    {"full 3 ceiling 1", 16, 1, 3, 45, 4, 2, 3},
    {"full 3 ceiling 1", 16, 1, 3, 135, 4, 4, 3},
    {"full 3 ceiling 1", 16, 1, 3, 20, 4, 2, 5},
    {"full 3 ceiling 1", 16, 1, 3, 160, 4, 4, 5},
};

TEST(BoardShot, RestingCells)
{
    for (const ShotRow& row : kShots) {
        SCOPED_TRACE(testing::Message() << row.board << " at " << row.angle);
        CGameBoard board;
        board.SetRadius(row.radius);
        board.m_nOriginX = 30;
        board.m_nOriginY = 50;
        FillTopRows(board, row.fullRows);
        for (int i = 0; i < row.ceilingDowns; i++)
            board.CeilingDown();
        const std::string before = BoardPicture(board);
        BoardCell* cell = nullptr;
        POINT pts[CGameBoard::kMaxShotPoints];
        int n = 0;
        ASSERT_TRUE(board.ResolveShot(row.angle, &cell, pts, &n));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->row, row.row);
        EXPECT_EQ(cell->col, row.col);
        EXPECT_EQ(n, row.count);
        // The path starts at the shooter and ends at the cell centre.
        POINT shooter, centre;
        board.GetShooterPos(&shooter);
        ASSERT_TRUE(board.GetCellPos(cell->row, cell->col, &centre));
        EXPECT_EQ(pts[0].x, shooter.x);
        EXPECT_EQ(pts[0].y, shooter.y);
        EXPECT_EQ(pts[n - 1].x, centre.x);
        EXPECT_EQ(pts[n - 1].y, centre.y);
        EXPECT_EQ(BoardPicture(board), before) << "a shot changes nothing";
    }
}

TEST(BoardShot, PathPointsOnScreen)
{
    CGameBoard board;
    board.m_nOriginX = 30;
    board.m_nOriginY = 50;
    ASSERT_TRUE(board.SetLayout(nullptr, 0, 0, 0));
    BoardCell* cell = nullptr;
    POINT pts[CGameBoard::kMaxShotPoints];
    int n = 0;
    ASSERT_TRUE(board.ResolveShot(60, &cell, pts, &n));
    ASSERT_EQ(n, 3);
    ExpectNear(pts[0], 112 + 30, 364 + 50);
    ExpectNear(pts[1], 224 + 30, 364 - 194 + 50);
    ExpectNear(pts[2], 128 + 30, 50);
    ASSERT_TRUE(board.ResolveShot(20, &cell, pts, &n));
    ASSERT_EQ(n, 6);
    ExpectNear(pts[1], 224 + 30, 364 - 41 + 50);
    ExpectNear(pts[2], 30, 364 - 122 + 50);
    ExpectNear(pts[4], 30, 364 - 285 + 50);
}

TEST(BoardShot, RefusedShots)
{
    CGameBoard board;
    ASSERT_TRUE(board.SetLayout(nullptr, 0, 0, 0));
    BoardCell* cell = nullptr;
    POINT pts[CGameBoard::kMaxTracePoints];
    int n = 0;
    for (int angle : {-1, 181, 0, 180, 1, 179, 5, 175}) {
        SCOPED_TRACE(angle);
        EXPECT_FALSE(board.ResolveShot(angle, &cell, pts, &n));
    }
    EXPECT_FALSE(board.ResolveShot(20, &cell, pts, &n, 5)) << "the caller's buffer holds 5";
    EXPECT_TRUE(board.ResolveShot(20, &cell, pts, &n, 6));
    EXPECT_FALSE(board.ResolveShot(5, &cell, pts, &n, 40)) << "a flight never holds more than 20";
    EXPECT_FALSE(board.ResolveShot(90, nullptr, pts, &n));
    EXPECT_FALSE(board.ResolveShot(90, &cell, nullptr, &n));

    board.m_cells[13][2].colour = 3;
    EXPECT_FALSE(board.ResolveShot(90, &cell, pts, &n)) << "the bottom row holds a pop";
    board.m_cells[13][2].colour = 0;
    for (int i = 0; i < 13; i++)
        board.CeilingDown();
    EXPECT_FALSE(board.ResolveShot(90, &cell, pts, &n)) << "the ceiling sits on the bottom row";
    EXPECT_FALSE(board.ResolveShot(60, &cell, pts, &n));
}

TEST(BoardShot, NoRestOnATakenCorner)
{
    // Straight up from the shooter: triangle (12, 6) is apex-down with left (12,3), right
    // (12,4) and the shooter's own cell (13,3) as apex. With the right pop there the row edge
    // names the left corner.
    const char* const pic[14] = {
        "........", "........", "........", "........", "........", "........", "........",
        "........", "........", "........", "........", "........", "....1...", "........",
    };
    CGameBoard board;
    LoadBoardPicture(board, pic);
    BoardCell* cell = nullptr;
    POINT pts[CGameBoard::kMaxShotPoints];
    int n = 0;
    ASSERT_TRUE(board.ResolveShot(90, &cell, pts, &n));
    EXPECT_EQ(cell, board.GetCell(12, 3));
    EXPECT_EQ(n, 1 + 1);
    // The left corner taken too (a board that changed while the pop flew): no resting place.
    board.m_cells[12][3].colour = 2;
    EXPECT_FALSE(board.ResolveShot(90, &cell, pts, &n));
}

TEST(BoardShot, PathToCell)
{
    CGameBoard board;
    board.m_nOriginX = 30;
    board.m_nOriginY = 50;
    ASSERT_TRUE(board.SetLayout(nullptr, 0, 0, 0));
    POINT pts[CGameBoard::kMaxShotPoints];
    int n = 0;

    ASSERT_TRUE(board.PathToCell(90, board.GetCell(0, 4), pts, &n));
    ASSERT_EQ(n, 2);
    ExpectNear(pts[0], 142, 414);
    ExpectNear(pts[1], 128 + 30, 50);

    // 60 degrees: the first segment reaches y 194, so a cell of row 8 (y 140) is cut from it,
    // a cell of row 3 (y 280) from the second.
    ASSERT_TRUE(board.PathToCell(60, board.GetCell(8, 5), pts, &n));
    EXPECT_EQ(n, 2);
    ASSERT_TRUE(board.PathToCell(60, board.GetCell(3, 5), pts, &n));
    ASSERT_EQ(n, 3);
    ExpectNear(pts[1], 224 + 30, 364 - 194 + 50);
    POINT centre;
    ASSERT_TRUE(board.GetCellPos(3, 5, &centre));
    EXPECT_EQ(pts[2].x, centre.x);
    EXPECT_EQ(pts[2].y, centre.y);

    // 5 degrees: 19 bounces. Low cells are reached early; the top row only after 21 points,
    // more than a flight holds.
    ASSERT_TRUE(board.PathToCell(5, board.GetCell(12, 0), pts, &n));
    EXPECT_EQ(n, 3) << "y 28 lies between the bounces at 9.8 and 29.4";
    EXPECT_FALSE(board.PathToCell(5, board.GetCell(0, 0), pts, &n, 40));

    EXPECT_FALSE(board.PathToCell(90, board.GetCell(13, 3), pts, &n)) << "nothing rises to y 0";
    BoardCell stranger = board.m_cells[0][4];
    EXPECT_FALSE(board.PathToCell(90, &stranger, pts, &n));
    EXPECT_FALSE(board.PathToCell(90, nullptr, pts, &n));
    EXPECT_FALSE(board.PathToCell(90, board.GetCell(1, 7), pts, &n)) << "no eighth cell";
    EXPECT_FALSE(board.PathToCell(200, board.GetCell(0, 4), pts, &n));
    EXPECT_FALSE(board.PathToCell(0, board.GetCell(0, 4), pts, &n));
    EXPECT_FALSE(board.PathToCell(60, board.GetCell(3, 5), pts, &n, 2)) << "the caller's buffer";
}

// ---------------------------------------------------------------------------------------------
// Sweep

// A board as a game leaves it: random top rows, a lowered ceiling, nothing left unhung.
void RandomBoard(CGameBoard& board, std::mt19937& rng)
{
    BYTE pairs[CGameBoard::kMapSize * 2] = {};
    int rows = 2 + rng() % 8;
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < 8; c++)
            if (rng() % 4)
                pairs[(r * 8 + c) * 2] = (BYTE)(1 + rng() % 5);
    ASSERT_TRUE(board.SetLayout(pairs, 0, 0, 0));
    int downs = rng() % 3;
    for (int i = 0; i < downs; i++)
        board.CeilingDown();
    BYTE map[CGameBoard::kMapSize];
    board.FindFalling(map, nullptr);
    for (int i = 0; i < CGameBoard::kMapSize; i++)
        if (map[i])
            board.m_cells[i / 8][i % 8].colour = 0;
}

BOOL TouchesCeilingOrPop(const CGameBoard& board, const BoardCell* cell)
{
    int r = cell->row, c = cell->col;
    if (r == board.m_nCeiling)
        return TRUE;
    int up = ((board.m_nCeiling + r) & 1) == 0 ? -1 : 0;
    const int next[6][2] = {{r, c - 1}, {r, c + 1}, {r - 1, c + up}, {r - 1, c + up + 1},
                            {r + 1, c + up}, {r + 1, c + up + 1}};
    for (const auto& n : next)
        if (board.CellExists(n[0], n[1]) && board.m_cells[n[0]][n[1]].colour)
            return TRUE;
    return FALSE;
}

TEST(BoardShot, SweepOverRandomBoards)
{
    // Every cell of every shot is folded into one word: the Linux and the Windows build must
    // reach exactly the same cells, shot for shot.
    DWORD digest = 2166136261u;
    int resolved = 0;
    for (unsigned seed = 1; seed <= 12; seed++) {
        std::mt19937 rng(seed);
        CGameBoard board;
        if (seed % 3 == 0)
            board.SetRadius(8);
        RandomBoard(board, rng);
        const std::string picture = BoardPicture(board);
        for (int angle = 20; angle <= 160; angle++) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " angle " << angle << "\n"
                                            << picture);
            BoardCell* cell = nullptr;
            POINT pts[CGameBoard::kMaxShotPoints];
            int n = 0;
            BOOL ok = board.ResolveShot(angle, &cell, pts, &n);
            digest = (digest ^ (DWORD)(ok ? cell->row * 8 + cell->col : 255)) * 16777619u;
            if (!ok)
                continue;
            resolved++;
            EXPECT_TRUE(board.CellExists(cell->row, cell->col));
            EXPECT_EQ(cell->colour, 0);
            EXPECT_GE(cell->row, board.m_nCeiling);
            EXPECT_TRUE(TouchesCeilingOrPop(board, cell));
            EXPECT_GE(n, 2);
            EXPECT_LE(n, 20);
            POINT replay[CGameBoard::kMaxShotPoints];
            int m = 0;
            if (board.PathToCell(angle, cell, replay, &m)) {
                EXPECT_EQ(replay[m - 1].x, pts[n - 1].x);
                EXPECT_EQ(replay[m - 1].y, pts[n - 1].y);
            }
        }
    }
    EXPECT_EQ(resolved, 12 * 141) << "every shot of these boards finds a cell";
    EXPECT_EQ(digest, 1984757515u) << "cells differ from the pinned run";
}

}  // namespace
