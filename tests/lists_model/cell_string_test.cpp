// The list control's cell string: formatting within the cell's bound, double-byte cuts,
// separators in texts, reading back (broken numbers, missing cells) and column edits.
#include <gtest/gtest.h>

#include <string>

#include "ODCellString.h"

namespace {
ODCell Cell(int a, int b, int c, int d, const char* text)
{
    ODCell cell = ODCellBlank();
    cell.image = a;
    cell.overlay = b;
    cell.check = c;
    cell.color = d;
    if (text) {
        cell.hasText = TRUE;
        cell.text = text;
    }
    return cell;
}

std::string Repeat(const char* unit, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += unit;
    return s;
}
}  // namespace

TEST(ODCellString, FormatsAndReadsBack)
{
    struct Row
    {
        ODCell cell;
        std::string formatted;  // exactly as stored
        std::string readText;   // the text read back
    } rows[] = {
        {ODCellBlank(), "(-1,-1,-1,-1,-1)|", ""},
        {Cell(3, -1, 1, 2, "abc"), "(3,-1,1,2,3)abc|", "abc"},
        {Cell(0, 0, 0, 0, ""), "(0,0,0,0,0)|", ""},
        {Cell(-1, -1, -1, -1, "a|b||"), "(-1,-1,-1,-1,5)a b  |", "a b  "},
        {Cell(1, 1, 1, 1, "(x,y))"), "(1,1,1,1,6)(x,y))|", "(x,y))"},
        {Cell(-1, -1, -1, -1, "\xd6\xd0\xce\xc4"), "(-1,-1,-1,-1,4)\xd6\xd0\xce\xc4|", "\xd6\xd0\xce\xc4"},
        // A second byte "|" would end the cell: the character becomes two blanks.
        {Cell(-1, -1, -1, -1, "x\x81|y"), "(-1,-1,-1,-1,4)x  y|", "x  y"},
        // A lead byte with nothing after it, or a NUL, ends the text.
        {Cell(-1, -1, -1, -1, "ab\xd6"), "(-1,-1,-1,-1,2)ab|", "ab"},
        {Cell(-1, -1, -1, -1, std::string("ab\0cd", 5).c_str()), "(-1,-1,-1,-1,2)ab|", "ab"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.formatted);
        EXPECT_EQ(ODCellFormat(row.cell), row.formatted);
        ODCell back;
        ASSERT_TRUE(ODCellGet(row.formatted, 0, &back));
        EXPECT_EQ(back.image, row.cell.image);
        EXPECT_EQ(back.overlay, row.cell.overlay);
        EXPECT_EQ(back.check, row.cell.check);
        EXPECT_EQ(back.color, row.cell.color);
        EXPECT_EQ(back.hasText, row.cell.hasText);
        EXPECT_EQ(back.text, row.readText);
    }
}

TEST(ODCellString, LongTextsAreCutToTheCellAtACharacterBoundary)
{
    // "(1,2,3,4," is 9 characters; with a 3-digit length, ")" and "|", 273 bytes of text fit.
    struct Row
    {
        std::string text;
        size_t kept;
    } rows[] = {
        {std::string(273, 'a'), 273},
        {std::string(274, 'a'), 273},
        {std::string(5000, 'a'), 273},
        {Repeat("\xd6\xd0", 136), 272},
        {"a" + Repeat("\xd6\xd0", 137), 273},
        {"aa" + Repeat("\xd6\xd0", 137), 272},  // the last character would straddle the bound
        {std::string(272, 'a') + "\xd6\xd0", 272},
        {std::string(271, 'a') + "\xd6\xd0" "b", 273},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.size());
        std::string f = ODCellFormat(Cell(1, 2, 3, 4, row.text.c_str()));
        EXPECT_LE(f.size(), (size_t)ODCELL_BUFFER_SIZE - 1);
        ODCell back;
        ASSERT_TRUE(ODCellGet(f, 0, &back));
        EXPECT_EQ(back.text, row.text.substr(0, row.kept));
    }
    // With the longest numbers the text still fits, and short texts gain the digits' room.
    std::string wide = ODCellFormat(Cell(-2147483647 - 1, -2147483647 - 1, -2147483647 - 1, -2147483647 - 1,
                                         std::string(400, 'z').c_str()));
    EXPECT_EQ(wide.size(), (size_t)ODCELL_BUFFER_SIZE - 1);
    EXPECT_EQ(ODCellFormat(Cell(1, 2, 3, 4, std::string(9, 'q').c_str())), "(1,2,3,4,9)qqqqqqqqq|");
}

TEST(ODCellString, BrokenNumbersReadAsABlankCell)
{
    const char* broken[] = {
        "", "|", "abc|", "(1,2,3,4)x|", "(1,2,3,4,5,6)x|", "(1,2,3,4,5x|", "(1,2,,4,5)x|", "(1,2,3,4,+5)x|",
        "(1,2,3,4,- 5)x|", " (1,2,3,4,5)x|", "(1,2,3,4,2147483648)x|", "(-2147483649,2,3,4,5)x|", "(1,2,3,4",
        "(1,2|3,4,5)x|",
    };
    for (const char* row : broken) {
        SCOPED_TRACE(row);
        ODCell cell = Cell(9, 9, 9, 9, "left");
        EXPECT_FALSE(ODCellGet(row, 0, &cell));
        EXPECT_EQ(cell.image, -1);
        EXPECT_EQ(cell.overlay, -1);
        EXPECT_EQ(cell.check, -1);
        EXPECT_EQ(cell.color, -1);
        EXPECT_FALSE(cell.hasText);
        EXPECT_EQ(cell.text, "");
    }
    ODCell edge;
    ASSERT_TRUE(ODCellGet("(-2147483648,2147483647,0,-0,-7)ignored|", 0, &edge));
    EXPECT_EQ(edge.image, -2147483647 - 1);
    EXPECT_EQ(edge.overlay, 2147483647);
    EXPECT_FALSE(edge.hasText);  // any negative length: no text
    EXPECT_EQ(edge.text, "");
}

TEST(ODCellString, CellsOfARowStayInPlace)
{
    std::string row = ODCellBlankRow(3);
    EXPECT_EQ(row, "(-1,-1,-1,-1,-1)|(-1,-1,-1,-1,-1)|(-1,-1,-1,-1,-1)|");
    ASSERT_TRUE(ODCellSet(&row, 1, Cell(0, -1, 2, 1, "mid|dle")));
    ASSERT_TRUE(ODCellSet(&row, 2, Cell(5, 6, 7, 8, "last")));
    ASSERT_TRUE(ODCellSet(&row, 0, Cell(-1, -1, -1, -1, "")));
    EXPECT_EQ(row, "(-1,-1,-1,-1,0)|(0,-1,2,1,7)mid dle|(5,6,7,8,4)last|");

    // Writing past the end pads with blank cells; a row without its final separator gets one.
    std::string shortRow = "(1,1,1,1,1)x";
    ASSERT_TRUE(ODCellSet(&shortRow, 2, Cell(2, 2, 2, 2, "z")));
    EXPECT_EQ(shortRow, "(1,1,1,1,1)x|(-1,-1,-1,-1,-1)|(2,2,2,2,1)z|");
    EXPECT_FALSE(ODCellSet(&shortRow, -1, Cell(2, 2, 2, 2, "z")));

    struct Read
    {
        int k;
        BOOL found;
        const char* text;
    } reads[] = {{0, TRUE, ""}, {1, TRUE, "mid dle"}, {2, TRUE, "last"}, {3, FALSE, ""}, {-1, FALSE, ""}};
    for (const Read& r : reads) {
        SCOPED_TRACE(r.k);
        ODCell cell;
        EXPECT_EQ(ODCellGet(row, r.k, &cell), r.found);
        EXPECT_EQ(cell.text, r.text);
    }

    // Column edits: insert before, insert past the end, remove.
    std::string cols = "(1,1,1,1,1)a|(2,2,2,2,1)b|";
    ASSERT_TRUE(ODCellInsert(&cols, 1));
    EXPECT_EQ(cols, "(1,1,1,1,1)a|(-1,-1,-1,-1,-1)|(2,2,2,2,1)b|");
    ASSERT_TRUE(ODCellInsert(&cols, 9));
    EXPECT_EQ(cols, "(1,1,1,1,1)a|(-1,-1,-1,-1,-1)|(2,2,2,2,1)b|(-1,-1,-1,-1,-1)|");
    ASSERT_TRUE(ODCellRemove(&cols, 0));
    ASSERT_TRUE(ODCellRemove(&cols, 2));
    EXPECT_EQ(cols, "(-1,-1,-1,-1,-1)|(2,2,2,2,1)b|");
    EXPECT_FALSE(ODCellRemove(&cols, 2));
    EXPECT_FALSE(ODCellInsert(&cols, -1));
}

TEST(ODCellString, PaletteIndexesOutsideTheArrayAreNone)
{
    struct Row
    {
        int index, count, result;
    } rows[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, -1}, {-1, 3, -1}, {-5, 3, -1}, {0, 0, -1}, {2147483647, 8, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(ODCellPaletteIndex(row.index, row.count), row.result);
    }
}
