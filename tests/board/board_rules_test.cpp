// The board's geometry, contents and rule questions: stagger, ceiling moves, triangles,
// placing, groups, falling pops, outside pops, height and item areas.
#include <gtest/gtest.h>
#include <math.h>
#include <set>
#include "GameBoard.h"
#include "tvkit/BoardPicture.h"

using namespace tvkit;

namespace {

// Checks CGameBoard against boards drawn as 14 strings, one for each row from the top, with digits
// for colours and dots for empty cells. The fixture lays out an empty board before each of its
// tests; Load then replaces it, and some tests change single cells directly to reach a special
// case. Results are read back from the cells, as a picture of the whole board, or from a map with
// one byte for each cell. Much of it turns on the stagger: long rows have eight cells, short rows
// seven that start half a cell further in, and the ceiling row decides which rows are long.
class BoardTest : public ::testing::Test
{
protected:
    // A null layout empties the board. Without a first layout there are no triangles, so neither
    // shots nor entry cells could be found. The two zeros leave the queue as it was.
    void SetUp() override { ASSERT_TRUE(board.SetLayout(nullptr, 0, 0, 0)); }
    void Load(const char* const rows[14], int ceiling = 0) { LoadBoardPicture(board, rows, ceiling); }
    BoardCell* Cell(int r, int c) { return board.GetCell(r, c); }

    CGameBoard board;
    // The byte of cell (r, c) is at r * 8 + c, so short rows also take eight bytes and leave the
    // last one unused.
    BYTE map[CGameBoard::kMapSize];
};

// ---------------------------------------------------------------------------------------------
// Geometry

TEST_F(BoardTest, RadiusSetsRowHeight)
{
    EXPECT_EQ(board.m_nRadius, 16);
    // Touching circles in staggered rows lie radius * sqrt(3) apart: 16 gives 27.71, which becomes
    // 28 once one is added and the fraction is cut.
    EXPECT_EQ(board.m_nRowHeight, 28);
    board.SetRadius(8);
    EXPECT_EQ(board.m_nRowHeight, 14);
    board.SetRadius(20);
    EXPECT_EQ(board.m_nRowHeight, 35);   // 34.64 + 1
    // A radius from a broken skin would make the row height zero: kept out.
    board.SetRadius(0);
    board.SetRadius(-1);
    EXPECT_EQ(board.m_nRadius, 20);
    EXPECT_EQ(board.m_nRowHeight, 35);
}

TEST_F(BoardTest, ScreenPositions)
{
    board.m_nOriginX = 40;
    board.m_nOriginY = 30;
    POINT pt = {};
    board.GetShooterPos(&pt);
    // With the ceiling at 0 this is also the position of cell (13,3): 3 * 32 + 16 = 112 = 7 * 16
    // across, in the bottom row.
    EXPECT_EQ(pt.x, 7 * 16 + 40);
    EXPECT_EQ(pt.y, 13 * 28 + 30);

    // Cells are two radii, 32 px, apart. Cell (1,6) is therefore at 6 * 32 + 16 = 208 = 13 * 16,
    // before the origin is added.
    struct Row { int row, col; BOOL ok; LONG x, y; } rows[] = {
        {0, 0, TRUE, 40, 30},               // long row: first cell at x 0
        {0, 7, TRUE, 14 * 16 + 40, 30},
        {1, 0, TRUE, 16 + 40, 28 + 30},     // short row: half a cell in
        {1, 6, TRUE, 13 * 16 + 40, 28 + 30},
        {13, 3, TRUE, 7 * 16 + 40, 13 * 28 + 30},
        {1, 7, FALSE, 0, 0},                // the eighth cell of a short row has no position
        {-1, 0, FALSE, 0, 0},
        {14, 0, FALSE, 0, 0},
        {0, 8, FALSE, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "cell " << row.row << "," << row.col);
        POINT p = {-5, -5};
        EXPECT_EQ(board.GetCellPos(row.row, row.col, &p), row.ok);
        if (row.ok) {
            EXPECT_EQ(p.x, row.x);
            EXPECT_EQ(p.y, row.y);
        }
    }
}

TEST_F(BoardTest, StaggerFollowsCeiling)
{
    for (int ceiling = 0; ceiling <= 13; ceiling++) {
        SCOPED_TRACE(ceiling);
        ASSERT_TRUE(board.SetLayout(nullptr, ceiling, 0, 0));
        EXPECT_TRUE(board.CellExists(ceiling, 7)) << "the ceiling row is always long";
        for (int r = 0; r < 14; r++) {
            // A row is long when it lies an even number of rows from the ceiling. With the ceiling
            // at 3, rows 1, 3 and 5 are long and row 4 is short.
            BOOL isLong = ((ceiling + r) & 1) == 0;
            EXPECT_EQ(board.CellExists(r, 7), isLong);
            EXPECT_DOUBLE_EQ(board.m_cells[r][2].x, isLong ? 64.0 : 80.0);
            // The y kept in a cell grows upward from 0 in the bottom row, so row 0 has 364.
            // GetCellPos gives screen positions, which grow downward.
            EXPECT_DOUBLE_EQ(board.m_cells[r][2].y, (13 - r) * 28.0);
            EXPECT_EQ(board.m_cells[r][2].row, r);
            EXPECT_EQ(board.m_cells[r][2].col, 2);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Layout

TEST_F(BoardTest, LayoutCopiesPairsAndEmptiesMissingCells)
{
    BYTE pairs[CGameBoard::kMapSize * 2];
    for (int i = 0; i < CGameBoard::kMapSize; i++) {
        pairs[i * 2] = 200;        // colours beyond any skin are kept, never used as an index
        pairs[i * 2 + 1] = 9;
    }
    // Set before the layout, to show that a new layout clears flight tags left on the board.
    board.m_cells[5][5].flightTag = 0x05050001;
    ASSERT_TRUE(board.SetLayout(pairs, 0, 3, 4));
    EXPECT_EQ(board.m_cells[0][7].colour, 200);
    EXPECT_EQ(board.m_cells[0][7].item, 9);
    // With the ceiling at 0 the odd rows are short. Their eighth pair is in the input but must not
    // reach the cell, since later questions would meet a pop where no cell exists.
    for (int r = 1; r < 14; r += 2) {
        SCOPED_TRACE(r);
        EXPECT_EQ(board.m_cells[r][7].colour, 0);
        EXPECT_EQ(board.m_cells[r][7].item, 0);
    }
    EXPECT_EQ(board.m_cells[5][5].flightTag, 0u);
    EXPECT_EQ(board.m_queue[0], 3);
    EXPECT_EQ(board.m_queue[1], 4);
    EXPECT_EQ(board.GetHeight(), 14);
}

TEST_F(BoardTest, LayoutQueueTakesOnlyColours)
{
    ASSERT_TRUE(board.SetLayout(nullptr, 0, 5, 6));
    // Neither 0 nor -3 is a colour, so both places keep the values of the layout before.
    ASSERT_TRUE(board.SetLayout(nullptr, 0, 0, -3));
    EXPECT_EQ(board.m_queue[0], 5);
    EXPECT_EQ(board.m_queue[1], 6);
    // The two places are judged separately: 256 is refused while 7 next to it is taken. Cut to a
    // byte, 256 would have become 0.
    ASSERT_TRUE(board.SetLayout(nullptr, 0, 256, 7));
    EXPECT_EQ(board.m_queue[0], 5) << "a value that is no colour byte is not truncated into one";
    EXPECT_EQ(board.m_queue[1], 7);
}

TEST_F(BoardTest, LayoutRefusesCeilingOutsideBoard)
{
    const char* const pic[14] = {
        "12345671", "1234567.", "........", "........", "........", "........", "........",
        "........", "........", "........", "........", "........", "........", "........",
    };
    Load(pic, 2);
    const std::string before = BoardPicture(board);
    for (int ceiling : {-1, 14, 1000}) {
        SCOPED_TRACE(ceiling);
        // The refusal has to come before any change: ceiling, cells and picture must all be as
        // they were, although the null layout would have emptied the board.
        EXPECT_FALSE(board.SetLayout(nullptr, ceiling, 1, 1));
        EXPECT_EQ(board.m_nCeiling, 2);
        EXPECT_EQ(BoardPicture(board), before);
    }
}

// ---------------------------------------------------------------------------------------------
// Triangles

std::set<const BoardCell*> Corners(const GapTriangle* t)
{
    // A set, so that triangles can be compared by the corners they share, whichever of them is
    // left, right or apex in each.
    return {t->left, t->apex, t->right};
}

TEST_F(BoardTest, TrianglesTileTheGaps)
{
    for (int ceiling : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "ceiling " << ceiling);
        ASSERT_TRUE(board.SetLayout(nullptr, ceiling, 0, 0));
        // Between 14 rows lie 13 gaps. Each holds 13 triangles: seven stand on the neighbouring
        // pairs of the long row and six on those of the short row.
        for (int g = 0; g < 13; g++) {
            for (int i = 0; i < 13; i++) {
                SCOPED_TRACE(testing::Message() << "triangle " << g << "," << i);
                const GapTriangle* t = board.GetGap(g, i);
                ASSERT_NE(t, nullptr);
                EXPECT_EQ(t->gapRow, g);
                EXPECT_EQ(t->index, i);
                // With the apex up, the left and right corners are in the lower row of the gap;
                // with the apex down, they are in the upper one.
                int pairRow = t->apexUp ? g + 1 : g;
                EXPECT_EQ(t->left->row, pairRow);
                EXPECT_EQ(t->right->row, pairRow);
                EXPECT_EQ(t->apex->row, t->apexUp ? g : g + 1);
                EXPECT_EQ(t->right->col, t->left->col + 1);
                // The lone corner sits halfway between the other two; all corners exist.
                EXPECT_DOUBLE_EQ(t->apex->x, (t->left->x + t->right->x) / 2);
                for (const BoardCell* c : Corners(t))
                    EXPECT_TRUE(board.CellExists(c->row, c->col));
                // Neighbours in a gap share an edge: left and apex with the triangle before, apex
                // and right with the one after. A path can thus step sideways through the index
                // alone.
                if (i > 0) {
                    auto prev = Corners(board.GetGap(g, i - 1));
                    EXPECT_TRUE(prev.count(t->left) && prev.count(t->apex));
                }
                if (i < 12) {
                    auto next = Corners(board.GetGap(g, i + 1));
                    EXPECT_TRUE(next.count(t->apex) && next.count(t->right));
                }
                // The triangle with the same index one gap higher touches this one across the
                // shared row, at the apex if that points up, else along the whole left-right edge.
                if (g > 0) {
                    auto above = Corners(board.GetGap(g - 1, i));
                    if (t->apexUp) {
                        EXPECT_TRUE(above.count(t->apex));
                    } else {
                        EXPECT_TRUE(above.count(t->left) && above.count(t->right));
                    }
                }
            }
        }
    }
    ASSERT_TRUE(board.SetLayout(nullptr, 0, 0, 0));
    const GapTriangle* t = board.GetGap(0, 0);
    EXPECT_EQ(t->apexUp, 0u);
    EXPECT_EQ(t->left, Cell(0, 0));
    EXPECT_EQ(t->right, Cell(0, 1));
    // Row 0 is long, so its first pair is at x 0 and 32, and the apex at 16 is the first cell of
    // the short row 1.
    EXPECT_EQ(t->apex, Cell(1, 0));
    EXPECT_EQ(board.GetGap(13, 0), nullptr);
    EXPECT_EQ(board.GetGap(0, 13), nullptr);
}

TEST(BoardFresh, NothingResolvesBeforeTheFirstLayout)
{
    CGameBoard board;
    // The triangles do not exist until a layout has been set, and the searches below must report
    // failure rather than follow missing ones.
    EXPECT_EQ(board.GetGap(0, 0), nullptr);
    BoardCell* cell = nullptr;
    POINT pts[20];
    int n = 0;
    EXPECT_FALSE(board.ResolveShot(90, &cell, pts, &n));
    EXPECT_FALSE(board.FindEntryCell(3, &cell));
    EXPECT_EQ(board.m_queue[0], 1);
    EXPECT_EQ(board.m_queue[1], 1);
    EXPECT_EQ(board.m_pLastPlaced, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Ceiling

TEST_F(BoardTest, CeilingDownKeepsColumnsAndPositions)
{
    const char* const pic[14] = {
        "1.2.3.4.", "5.......", "........", "........", "........", "........", "........",
        "........", "........", "........", "........", "........", ".6......", "7.....7.",
    };
    Load(pic);
    // An item and a tag on one pop, to show that they travel with the colour when the rows move.
    board.m_cells[0][2].item = 4;
    board.m_cells[0][2].flightTag = 0x00020001;
    POINT before = {}, after = {};
    ASSERT_TRUE(board.GetCellPos(0, 2, &before));
    double x = board.m_cells[0][2].x;

    board.CeilingDown();
    EXPECT_EQ(board.m_nCeiling, 1);
    const char* const want[14] = {
        "........", "1.2.3.4.", "5.......", "........", "........", "........", "........",
        "........", "........", "........", "........", "........", "........", ".6......",
    };
    std::string expected;
    for (const char* row : want)
        expected += std::string(row) + "\n";
    EXPECT_EQ(BoardPicture(board), expected) << "the bottom row's pops are lost";
    const BoardCell& moved = board.m_cells[1][2];
    EXPECT_EQ(moved.row, 1);
    EXPECT_EQ(moved.col, 2);
    // Row 0 was long with the ceiling at 0, and row 1 is long with it at 1. The stagger moves
    // along with the pops, so x stays 64 and no pop shifts sideways.
    EXPECT_DOUBLE_EQ(moved.x, x);
    EXPECT_EQ(moved.item, 4);
    // The tag is carried over unchanged, even though the pop is now one row lower.
    EXPECT_EQ(moved.flightTag, 0x00020001u);
    EXPECT_EQ(board.m_cells[0][2].flightTag, 0u);
    ASSERT_TRUE(board.GetCellPos(1, 2, &after));
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y + 28);
    EXPECT_TRUE(board.CellExists(1, 7));
    EXPECT_FALSE(board.CellExists(2, 7));
}

TEST_F(BoardTest, CeilingStopsAtTheEnds)
{
    board.CeilingUp();
    EXPECT_EQ(board.m_nCeiling, 0);
    // Thirteen moves reach the bottom row; the other seven must change nothing.
    for (int i = 0; i < 20; i++)
        board.CeilingDown();
    EXPECT_EQ(board.m_nCeiling, 13);
    BoardCell* cell = nullptr;
    EXPECT_FALSE(board.FindEntryCell(3, &cell)) << "no gap row below a ceiling on the bottom row";
}

TEST_F(BoardTest, CeilingUpStaggersTheNewBottomRow)
{
    const char* const pic[14] = {
        "........", "........", "........", "12345678", "1234567.", "........", "........",
        "........", "........", "........", "........", "........", "1234567.", "12345678",
    };
    Load(pic, 3);
    // Each row takes the contents of the one below it, and the bottom row, which has none below,
    // comes out empty.
    board.CeilingUp();
    EXPECT_EQ(board.m_nCeiling, 2);
    EXPECT_EQ(board.m_cells[2][7].colour, 8);
    EXPECT_EQ(board.m_cells[3][6].colour, 7);
    EXPECT_EQ(board.m_cells[12][7].colour, 8);
    EXPECT_DOUBLE_EQ(board.m_cells[2][0].y, 11 * 28.0);
    for (int c = 0; c < 8; c++)
        EXPECT_EQ(board.m_cells[13][c].colour, 0);
    // The ceiling is now 2, so row 12 is long and row 13 short. The new bottom row needs its own x
    // values, starting at 16, and not a copy of those of the row above.
    EXPECT_NE(board.CellExists(13, 7), board.CellExists(12, 7));
    EXPECT_DOUBLE_EQ(board.m_cells[13][0].x, 16.0);
    EXPECT_DOUBLE_EQ(board.m_cells[12][0].x, 0.0);
    // Up and down again restore the board.
    board.CeilingDown();
    // Nothing is lost on the way back, because the row that the downward move pushes out at the
    // bottom is the empty one.
    EXPECT_EQ(board.m_cells[3][7].colour, 8);
    EXPECT_EQ(board.m_cells[4][6].colour, 7);
    EXPECT_EQ(board.m_cells[13][7].colour, 8);
}

// ---------------------------------------------------------------------------------------------
// Placing

TEST_F(BoardTest, PlacePopFillsOnlyEmptyExistingCells)
{
    EXPECT_TRUE(board.PlacePop(3, 4, 2));
    EXPECT_EQ(board.m_cells[4][2].colour, 3);
    EXPECT_EQ(board.m_pLastPlaced, Cell(4, 2));

    // After each refusal the taken cell keeps colour 3 and m_pLastPlaced still names the last pop
    // that was really placed.
    struct Row { int row, col; } refused[] = {
        {4, 2},          // taken
        {1, 7},          // no eighth cell in a short row
        {-1, 0}, {14, 0}, {0, -1}, {0, 8}, {1000000, 3},
    };
    for (const Row& r : refused) {
        SCOPED_TRACE(testing::Message() << r.row << "," << r.col);
        EXPECT_FALSE(board.PlacePop(5, r.row, r.col));
    }
    EXPECT_EQ(board.m_cells[4][2].colour, 3);
    EXPECT_EQ(board.m_cells[1][7].colour, 0);
    EXPECT_EQ(board.m_pLastPlaced, Cell(4, 2));
    EXPECT_TRUE(board.PlacePop(5, 0, 7));
    EXPECT_EQ(board.m_pLastPlaced, Cell(0, 7));
}

// ---------------------------------------------------------------------------------------------
// Groups

TEST_F(BoardTest, CountGroupNeedsThree)
{
    const char* const pic[14] = {
        "11.2.3..", "........", "4.......", "44......", "4.......", "........", "........",
        "........", "........", "........", "........", "...555..", "....5...", "........",
    };
    Load(pic);
    // A group below three counts as 0 and leaves no marks. In the column case, (2,0) and (4,0)
    // both touch (3,0), whose neighbour (3,1) makes four.
    struct Row { int row, col, size; const char* why; } rows[] = {
        {0, 0, 0, "a pair"},
        {0, 3, 0, "a single pop"},
        {0, 2, 0, "an empty start"},
        {2, 0, 4, "a column through a short row"},
        {11, 4, 4, "a line with one below"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // Filled with rubbish first: CountGroup has to clear the map itself, or old bytes would
        // count as marks.
        memset(map, 0xAA, sizeof map);
        EXPECT_EQ(board.CountGroup(Cell(row.row, row.col), map), row.size);
        EXPECT_EQ(CountMarks(map), row.size) << MapPicture(map);
    }
    // Asked again because the loop's last case has overwritten the map.
    EXPECT_EQ(board.CountGroup(Cell(2, 0), map), 4);
    EXPECT_TRUE(map[2 * 8 + 0] && map[3 * 8 + 0] && map[3 * 8 + 1] && map[4 * 8 + 0]);

    // The copy has the same row, column and colour as a real cell but another address. Cells are
    // recognised by where they are, not by what they contain.
    BoardCell stranger = board.m_cells[2][0];
    EXPECT_EQ(board.CountGroup(&stranger, map), 0) << "a cell of no board";
    EXPECT_EQ(board.CountGroup(nullptr, map), 0);
}

TEST_F(BoardTest, CountGroupThreeInALine)
{
    const char* const pic[14] = {
        "........", "........", "........", "........", "........", "........", "........",
        "........", "........", "........", "2222....", "........", "........", "........",
    };
    Load(pic);
    // Cuts the line of four down to exactly three, the smallest group. The count starts in the
    // middle, so it has to spread both ways.
    board.m_cells[10][3].colour = 3;
    EXPECT_EQ(board.CountGroup(Cell(10, 1), map), 3);
    EXPECT_TRUE(map[80] && map[81] && map[82]);
    EXPECT_EQ(CountMarks(map), 3);
}

TEST_F(BoardTest, CountGroupNeverClimbsAboveTheCeiling)
{
    // Rows above the ceiling take no part: the group under it counts alone.
    const char* const pic[14] = {
        "66......", "66......", "........", "........", "........", "........", "........",
        "........", "........", "........", "........", "........", "........", "........",
    };
    Load(pic, 1);
    // The sixes in row 0 touch these two; counted in, they would make a group of four.
    EXPECT_EQ(board.CountGroup(Cell(1, 0), map), 0);
    board.m_cells[1][2].colour = 6;
    EXPECT_EQ(board.CountGroup(Cell(1, 0), map), 3);
    EXPECT_FALSE(map[0] || map[1]);
}

// ---------------------------------------------------------------------------------------------
// Falling

TEST_F(BoardTest, FindFallingFollowsSolidPopsFromTheCeiling)
{
    const char* const pic[14] = {
        "1.......", "2.......", "3.......", "........", "..44....", "..4.....", "........",
        "........", "........", ".....55.", "......5.", "........", "........", "........",
    };
    Load(pic);
    // Starts at 2 to show that FindFalling adds to the count: the three fours and three fives
    // bring it to 8. Callers that want a plain number must set it to 0 first.
    int count = 2;
    memset(map, 0xAA, sizeof map);
    EXPECT_TRUE(board.FindFalling(map, &count));
    EXPECT_EQ(count, 2 + 6);
    EXPECT_FALSE(map[0] || map[8] || map[16]) << "hangs through pops of other colours";
    EXPECT_TRUE(map[4 * 8 + 2] && map[4 * 8 + 3] && map[5 * 8 + 2]);
    EXPECT_EQ(CountMarks(map), 6) << MapPicture(map);

    const char* const hanging[14] = {
        "1.......", "2.......", "3.......", "........", "........", "........", "........",
        "........", "........", "........", "........", "........", "........", "........",
    };
    Load(hanging);
    count = 0;
    EXPECT_FALSE(board.FindFalling(map, &count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(CountMarks(map), 0);
}

TEST_F(BoardTest, FindFallingCutsAtTaggedPops)
{
    // (1,0) is the only link to the ceiling and a peer's flight will clear it.
    const char* const pic[14] = {
        "1.......", "2.......", "33......", "4.......", "........", "........", "........",
        "........", "........", "........", "........", "........", "........", "........",
    };
    Load(pic);
    int count = 0;
    EXPECT_FALSE(board.FindFalling(map, &count));
    // The high half holds row * 256 + column, here (1,0), and the low half is 2. The pop keeps its
    // colour but no longer supports anything.
    board.m_cells[1][0].flightTag = (1 << 8 | 0) << 16 | 2;
    EXPECT_TRUE(board.FindFalling(map, &count));
    // The tagged pop falls too, along with (2,0), (2,1) and (3,0).
    EXPECT_EQ(count, 4) << MapPicture(map);
    EXPECT_FALSE(map[0]);
    EXPECT_TRUE(map[8] && map[16] && map[17] && map[24]);
    // A tagged pop in the ceiling row holds nothing up either.
    board.m_cells[1][0].flightTag = 0;
    board.m_cells[0][0].flightTag = 1;
    count = 0;
    EXPECT_TRUE(board.FindFalling(map, &count));
    // The ceiling pop itself is counted as well, so the whole board of five falls.
    EXPECT_EQ(count, 5);
}

TEST_F(BoardTest, FindFallingFromALoweredCeiling)
{
    const char* const pic[14] = {
        "7.......", "........", "........", "1.......", "1.......", "........", "........",
        "........", "........", "........", "........", "........", "........", "........",
    };
    Load(pic, 3);
    int count = 0;
    // The search starts from row 3, so the pops at (3,0) and (4,0) hang while (0,0), three rows
    // above, falls.
    EXPECT_TRUE(board.FindFalling(map, &count));
    EXPECT_EQ(count, 1) << "a pop above the ceiling hangs from nothing";
    EXPECT_TRUE(map[0]);
}

// ---------------------------------------------------------------------------------------------
// Outside pops

TEST_F(BoardTest, EntryOnAnEmptyBoardReachesTheTopRow)
{
    // Position p stands for x = p * 32, the column of a long row. With nothing in the way the pop
    // rises to the ceiling row and takes the cell at that x.
    for (int p = 0; p <= 7; p++) {
        SCOPED_TRACE(p);
        BoardCell* cell = nullptr;
        ASSERT_TRUE(board.FindEntryCell(p, &cell));
        EXPECT_EQ(cell, Cell(0, p));
    }
    // Positions beyond the board clamp to its edge triangles.
    BoardCell* cell = nullptr;
    ASSERT_TRUE(board.FindEntryCell(255, &cell));
    EXPECT_EQ(cell, Cell(0, 7));
    ASSERT_TRUE(board.FindEntryCell(-100, &cell));
    EXPECT_EQ(cell, Cell(0, 0));
}

TEST_F(BoardTest, EntrySettlesUnderTheLowestPops)
{
    // Position 3 uses triangle index 5: in gap row 3 (row 3 short) it is apex-down with the
    // corners (3,2), (3,3) and apex (4,3).
    const char* const pic[14] = {
        "11111111", "2222222.", "33333333", "..44....", "........", "........", "........",
        "........", "........", "........", "........", "........", "........", "........",
    };
    Load(pic);
    BoardCell* cell = nullptr;
    ASSERT_TRUE(board.FindEntryCell(3, &cell));
    EXPECT_EQ(cell, Cell(4, 3)) << "two solid corners: the free one";

    // Gap row 4 (long) at index 5 is apex-up: left (5,2), right (5,3), apex (4,3). Only the
    // apex solid: both lie 16 px from x = 96 and the left wins the tie.
    board.m_cells[3][2].colour = 0;
    board.m_cells[3][3].colour = 0;
    board.m_cells[4][3].colour = 5;
    // Cell (4,3) is also a corner of the triangle above, where (3,2) and (3,3) are now free. The
    // lowest triangle with a solid corner decides, so the pop settles below.
    ASSERT_TRUE(board.FindEntryCell(3, &cell));
    EXPECT_EQ(cell, Cell(5, 2));
}

TEST_F(BoardTest, EntryFailsWhenTheLowestTriangleIsFull)
{
    // Index 5 in gap row 12 (row 12 long) is apex-up: left (13,2), right (13,3), apex (12,3).
    const char* const pic[14] = {
        "........", "........", "........", "........", "........", "........", "........",
        "........", "........", "........", "........", "........", "...1....", "..11....",
    };
    Load(pic);
    BoardCell* cell = nullptr;
    // All three corners are solid, and the search does not go on to a higher triangle, so there is
    // no place for the pop.
    EXPECT_FALSE(board.FindEntryCell(3, &cell));

    // Solid means a pop with no flight tag, or the whole tag word 1.
    struct Row { DWORD tag; BOOL found; } rows[] = {
        {1, FALSE},
        {(13 << 8 | 3) << 16 | 2, TRUE},
        {(13 << 8 | 3) << 16 | 1, TRUE},
        {4, TRUE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        // The tag is compared as a whole word. With 1 the pop stays solid, but with the same 1
        // under a row and column it counts as gone, and its still coloured cell is offered.
        board.m_cells[13][3].flightTag = row.tag;
        cell = nullptr;
        EXPECT_EQ(board.FindEntryCell(3, &cell), row.found);
        if (row.found) {
            EXPECT_EQ(cell, Cell(13, 3));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Height and item areas

TEST_F(BoardTest, HeightIsOneBelowTheLowestPop)
{
    EXPECT_EQ(board.GetHeight(), 0);
    board.m_cells[12][5].colour = 1;
    // Row 12 is the lowest with a pop, so the height is 13. A pop higher up does not change it,
    // and an empty board has height 0.
    EXPECT_EQ(board.GetHeight(), 13);
    board.m_cells[0][0].colour = 1;
    EXPECT_EQ(board.GetHeight(), 13);
    board.m_cells[13][0].colour = 1;
    EXPECT_EQ(board.GetHeight(), 14);
}

// Each existing cell is filled for a ceiling of 0, so the expected counts below are simply numbers
// of cells.
const char* const kFull[14] = {
    "11111111", "2222222.", "33333333", "4444444.", "55555555", "6666666.", "77777777",
    "1111111.", "22222222", "3333333.", "44444444", "5555555.", "66666666", "7777777.",
};

TEST_F(BoardTest, MarkRowAddsThePopsOfOneRow)
{
    Load(kFull);
    board.m_cells[4][1].colour = 0;
    memset(map, 0, sizeof map);
    map[0] = 1;
    // Row 4 is long and has eight pops; one was taken out, which leaves 7. The mark set beforehand
    // at map[0] makes the total 8.
    EXPECT_EQ(board.MarkRow(Cell(4, 5), map), 7);
    EXPECT_EQ(CountMarks(map), 8) << "adds to the map without clearing it";
    EXPECT_FALSE(map[4 * 8 + 1]);
    EXPECT_EQ(board.MarkRow(Cell(3, 0), map), 7);

    board.CeilingDown();
    board.CeilingDown();
    EXPECT_EQ(board.MarkRow(Cell(1, 0), map), -1) << "above the ceiling";
    // Two moves down have brought the old row 0 here, so row 2 is now the long ceiling row with
    // eight pops.
    EXPECT_EQ(board.MarkRow(Cell(2, 0), map), 8);
    BoardCell stranger = board.m_cells[5][0];
    EXPECT_EQ(board.MarkRow(&stranger, map), -1);
    EXPECT_EQ(board.MarkRow(nullptr, map), -1);
}

TEST_F(BoardTest, MarkAreaCountsPositionsInsideTheGrid)
{
    Load(kFull);
    // A full area has rows of 3, 4, 5, 4 and 3 cells, together 19. At (0,0) the walls leave 3 + 2
    // + 2 = 7, and at (7,6) they leave 3 in its own row, 3 in each row next to it and 2 in each
    // beyond, 13.
    struct Row { int row, col, count; const char* why; } rows[] = {
        {6, 3, 19, "a long row in the middle"},
        {7, 3, 19, "a short row in the middle"},
        {0, 0, 7, "the top left corner"},
        {13, 0, 8, "the bottom left corner of a short row"},
        {7, 6, 13, "a short row at the right wall: no eighth cells"},
        {13, 6, 8, "the bottom right of a short row"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        memset(map, 0, sizeof map);
        EXPECT_EQ(board.MarkArea(Cell(row.row, row.col), map), row.count);
        EXPECT_EQ(CountMarks(map), row.count) << MapPicture(map);
    }
    // (7,3) reaches two rows up and down: columns 2..5 next to it (it is short), 2..4 beyond.
    memset(map, 0, sizeof map);
    board.MarkArea(Cell(7, 3), map);
    EXPECT_TRUE(map[6 * 8 + 5] && map[8 * 8 + 2] && !map[6 * 8 + 1] && !map[8 * 8 + 6]);
    EXPECT_TRUE(map[5 * 8 + 2] && map[5 * 8 + 4] && !map[5 * 8 + 5]);

    board.m_cells[6][3].colour = 0;
    memset(map, 0, sizeof map);
    // The return value and the number of marks can therefore differ by one, so a caller must not
    // take one for the other.
    EXPECT_EQ(board.MarkArea(Cell(6, 3), map), 18) << "an empty centre is marked, not counted";
    EXPECT_EQ(CountMarks(map), 19);
    EXPECT_EQ(board.MarkArea(nullptr, map), -1);
    board.CeilingDown();
    // The ceiling is now at 1, which puts row 0 above it: the area is refused just as for a null
    // cell.
    EXPECT_EQ(board.MarkArea(Cell(0, 0), map), -1);
}

}  // namespace
