// The list control's drawing rules: the colour of rows and cells by style, focus and selection,
// palette indexes, check looks and image flags.
#include <gtest/gtest.h>

#include "ODListPaint.h"

namespace {

// Distinct values so a wrong pick names itself.
const ODListColorSet kSet = {0xB0, 0xB1, 0xB2, 0x70, 0x71, 0x72, 0xF0};
// Valid indexes are 0 to 2. The length is passed separately as the literal 3 in the query below,
// so a change in the number of entries must be made there too.
const COLORREF kPalette[] = {0xA0, 0xA1, 0xA2};

// Filled by position, so a field moved or inserted here shifts every row of the table. The fields
// up to focusCell are inputs, the rest expected results.
struct ColorCase
{
    const char* what;
    DWORD style;
    BOOL enabled, focused, selected, odd, newItem, picture;
    // Palette indexes, with -1 for no colour. Any index outside the palette, such as 3, 9 or -7,
    // falls back to the ordinary colour.
    int rowColor, cellColor;
    BOOL focusCell;
    COLORREF back;
    BOOL fill;
    COLORREF text;
    // Differs from back only for the focus cell, which drops the selected look: its row stays 0xB1
    // while the cell goes back to 0xB0, or to 0xF0 when disabled.
    COLORREF cellBack;
};

// Style bits combine. With 0x6 and no focus, bit 0x2 keeps a selected row marked (0xB2) and bit
// 0x4 lets cell colour 2 (0xA2) replace the selected text colour 0x72.
const ColorCase kColorCases[] = {
    {"plain row", 0, 1, 1, 0, 0, 0, 0, -1, -1, 0, 0xB0, 1, 0x70, 0xB0},
    {"disabled", 0, 0, 0, 0, 0, 0, 0, -1, -1, 0, 0xF0, 1, 0x70, 0xF0},
    {"odd row without style 0x8", 0, 1, 1, 0, 1, 0, 0, -1, -1, 0, 0xB0, 1, 0x70, 0xB0},
    {"odd row with style 0x8", 0x8, 1, 1, 0, 1, 0, 0, -1, -1, 0, 0xA0, 1, 0x70, 0xA0},
    {"row colour wins over odd", 0x8, 1, 1, 0, 1, 0, 0, 2, -1, 0, 0xA2, 1, 0x70, 0xA2},
    {"row colour past the palette", 0, 1, 1, 0, 0, 0, 0, 3, -1, 0, 0xB0, 1, 0x70, 0xB0},
    {"negative row colour", 0, 1, 1, 0, 0, 0, 0, -7, -1, 0, 0xB0, 1, 0x70, 0xB0},
    {"cell colour", 0, 1, 1, 0, 0, 0, 0, -1, 1, 0, 0xB0, 1, 0xA1, 0xB0},
    {"cell colour past the palette", 0, 1, 1, 0, 0, 0, 0, -1, 9, 0, 0xB0, 1, 0x70, 0xB0},
    {"selected, focused", 0, 1, 1, 1, 0, 0, 0, 2, 1, 0, 0xB1, 1, 0x71, 0xB1},
    {"selected, no focus", 0, 1, 0, 1, 0, 0, 0, -1, -1, 0, 0xB0, 1, 0x70, 0xB0},
    {"selected, no focus, style 0x2", 0x2, 1, 0, 1, 0, 0, 0, -1, -1, 0, 0xB2, 1, 0x72, 0xB2},
    {"own colour kept, focused", 0x4, 1, 1, 1, 0, 0, 0, -1, 1, 0, 0xB1, 1, 0xA1, 0xB1},
    {"own colour kept, no focus", 0x6, 1, 0, 1, 0, 0, 0, -1, 2, 0, 0xB2, 1, 0xA2, 0xB2},
    {"style 0x4 without a cell colour", 0x4, 1, 1, 1, 0, 0, 0, -1, -1, 0, 0xB1, 1, 0x71, 0xB1},
    {"focus cell of a selected row", 0, 1, 1, 1, 0, 0, 0, -1, 1, 1, 0xB1, 1, 0x70, 0xB0},
    {"focus cell, disabled", 0, 0, 1, 1, 0, 0, 0, -1, -1, 1, 0xB1, 1, 0x70, 0xF0},
    {"picture shows through a plain row", 0, 1, 1, 0, 0, 0, 1, -1, -1, 0, 0xB0, 0, 0x70, 0xB0},
    {"picture under a selected row", 0, 1, 1, 1, 0, 0, 1, -1, -1, 0, 0xB1, 1, 0x71, 0xB1},
    {"picture, new-item row still filled", 0, 1, 1, 0, 0, 1, 1, -1, -1, 0, 0xB0, 1, 0x70, 0xB0},
};

}  // namespace

TEST(ODListPaint, ColoursFollowStyleFocusSelectionAndPalette)
{
    for (const ColorCase& c : kColorCases) {
        SCOPED_TRACE(c.what);
        ODListColorQuery q = {c.style, c.enabled, c.focused, c.selected, c.odd, c.newItem, c.picture,
                              c.rowColor, c.cellColor, c.focusCell, kPalette, 3};
        ODListColors got = ODListCellColors(kSet, q);
        EXPECT_EQ(got.rowBack, c.back);
        EXPECT_EQ(got.fillRow, c.fill);
        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.cellBack, c.cellBack);
        // The focus cell is the one cell filled on its own, so the input flag doubles as the
        // expected value.
        EXPECT_EQ(got.fillCell, c.focusCell);
    }
}

TEST(ODListPaint, AnEmptyPaletteCountsAsNone)
{
    // Odd striping, row colour 0 and cell colour 0 would each pick a palette entry, and the count
    // claims 5 of them, so the NULL pointer alone must rule the palette out.
    ODListColorQuery q = {0x8, 1, 1, 0, 1, 0, 0, 0, 0, 0, NULL, 5};
    ODListColors got = ODListCellColors(kSet, q);
    EXPECT_EQ(got.rowBack, kSet.background);
    EXPECT_EQ(got.text, kSet.text);
}

TEST(ODListPaint, CheckStatesZeroToSevenHaveALookOthersNone)
{
    // The check value acts as three bits: 1 adds 0x400, 2 asks for the cross, 4 adds 0x4. So 7
    // gives 0x4000 + 0x400 + 0x4 = 0x4404 with a cross.
    struct Case
    {
        int check;
        BOOL draws;
        UINT state;
        BOOL cross;
    } cases[] = {
        {0, 1, 0x4000, 0},          {1, 1, 0x4400, 0},          {2, 1, 0x4000, 1},
        {3, 1, 0x4400, 1},          {4, 1, 0x4004, 0},          {5, 1, 0x4404, 0},
        {6, 1, 0x4004, 1},          {7, 1, 0x4404, 1},          {8, 0, 0, 0},
        {-1, 0, 0, 0},              {-2, 0, 0, 0},              {0x7FFFFFFF, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check);
        // Marker values no valid look produces, so an output left unwritten fails the comparison,
        // and a refused check must leave state as it was.
        UINT state = 0xDEAD;
        BOOL cross = 9;
        EXPECT_EQ(ODListCheckLook(c.check, ODDFCS_FLAT, &state, &cross), c.draws);
        if (c.draws) {
            EXPECT_EQ(state, c.state);
            EXPECT_EQ(cross, c.cross);
        } else {
            EXPECT_EQ(state, 0xDEADu);
        }
    }
}

TEST(ODListPaint, ImageFlagsByDrawingMode)
{
    // Mode 0 looks at the state bits, where 0x80 wins over 0x100; mode 3 adds 4 for selected and 2
    // for focused to a base of 1, giving 7 for both. An unknown mode such as 9 yields the bare 1.
    struct Case
    {
        int mode;
        DWORD state;
        BOOL selected, focused;
        UINT flags;
    } cases[] = {
        {0, 0, 1, 1, 1},     {0, 0x80, 0, 0, 3},  {0, 0x100, 0, 0, 5}, {0, 0x180, 0, 0, 3},
        {1, 0x80, 0, 1, 1},  {1, 0, 1, 0, 5},     {2, 0, 1, 0, 1},     {2, 0, 0, 1, 3},
        {3, 0, 1, 1, 7},     {3, 0, 0, 1, 3},     {3, 0, 1, 0, 5},     {9, 0x180, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " state " << c.state);
        EXPECT_EQ(ODListImageFlags(c.mode, c.state, c.selected, c.focused), c.flags);
    }
}
