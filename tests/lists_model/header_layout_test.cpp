// The header column's element layout by alignment (image, bitmap, sort arrow, text, what is
// left out when there is no room) and the sort arrow's lines.
#include <gtest/gtest.h>

#include "ODHeaderLayout.h"

namespace
{
struct Box
{
    int left, top, right, bottom;  // right 0 and left 0: not drawn
};

// Checks the drawn flag first and the rectangle only for an element that should be drawn, so the
// coordinates of one left out do not matter.
void ExpectBox(BOOL drawn, const RECT& got, const Box& want, const char* what)
{
    SCOPED_TRACE(what);
    // A zero-width box still counts as drawn: after an image cut to 10..20, the text is expected
    // at {26, 0, 26, 20}.
    bool wantDrawn = want.left != 0 || want.right != 0;
    // A failed ASSERT returns from this helper alone, so the case's other elements are still
    // compared. Testing against FALSE lets any nonzero BOOL count as drawn.
    ASSERT_EQ(drawn != FALSE, wantDrawn);
    if (wantDrawn) {
        EXPECT_EQ(got.left, want.left);
        EXPECT_EQ(got.top, want.top);
        EXPECT_EQ(got.right, want.right);
        EXPECT_EQ(got.bottom, want.bottom);
    }
}
} // namespace

// Left-aligned, a 30-wide text puts the arrow at 10 + 30 + 6 = 46, while a 200-wide one pins it to
// the end at 110 - 8 = 102. In both cases the text box stops at 102 - 6 = 96, so the text cannot
// run under a pinned arrow.
TEST(ODHeaderLayout, PlacesElementsByAlignment)
{
    const Box none = {0, 0, 0, 0};
    // Column 10..110 x 0..20, spacing 6, arrow 8 x 8 (its top at 5), image 16 x 16, bitmap 12 x 10.
    struct Case
    {
        const char* name;
        int left, right;
        UINT format;
        // An image requested by the format but not usable suppresses the whole item, text
        // included. Lack of room is treated differently by kind: an image is cut to the space,
        // while a bitmap or arrow that does not fit is left out.
        BOOL imageUsable, hasBitmap, sort;
        int textWidth;
        // Right-aligned and centred texts keep two spacings before the arrow: with the arrow at
        // 102 the text ends at 102 - 12 = 90. With the bitmap on the right at 98, the arrow ends
        // at 98 - 6 = 92 and starts at 84, and the text ends at 72.
        Box image, bitmap, arrow, text;
        // 0 is left, 1 right and 2 centre.
        int align;
    } cases[] = {
        {"left text", 10, 110, ODHF_STRING, 0, 0, 0, 30, none, none, none, {10, 0, 110, 20}, 0},
        {"left text keeps room for the arrow after it", 10, 110, ODHF_STRING, 0, 0, 1, 30, none, none,
         {46, 5, 54, 13}, {10, 0, 96, 20}, 0},
        {"left long text: arrow at the end", 10, 110, ODHF_STRING, 0, 0, 1, 200, none, none, {102, 5, 110, 13},
         {10, 0, 96, 20}, 0},
        {"left arrow just fits", 10, 18, 0, 0, 0, 1, 0, none, none, {10, 5, 18, 13}, none, 0},
        {"left arrow narrower space: none", 10, 17, 0, 0, 0, 1, 0, none, none, none, none, 0},
        {"left image then text", 10, 110, ODHF_STRING | ODHF_IMAGE, 1, 0, 0, 30, {10, 2, 26, 18}, none, none,
         {32, 0, 110, 20}, 0},
        {"image asked without a list: nothing else", 10, 110, ODHF_STRING | ODHF_IMAGE | ODHF_BITMAP, 0, 1, 1, 30,
         none, none, none, none, 0},
        {"image cut to the space", 10, 20, ODHF_STRING | ODHF_IMAGE, 1, 0, 0, 30, {10, 2, 20, 18}, none, none,
         {26, 0, 26, 20}, 0},
        {"left bitmap at the right end", 10, 110, ODHF_STRING | ODHF_BITMAP, 0, 1, 0, 30, none, {98, 5, 110, 15},
         none, {10, 0, 110, 20}, 0},
        {"right: bitmap left, arrow right, text between", 10, 110, ODHF_RIGHT | ODHF_STRING | ODHF_BITMAP, 0, 1, 1,
         30, none, {10, 5, 22, 15}, {102, 5, 110, 13}, {28, 0, 90, 20}, 1},
        {"right: bitmap on the right", 10, 110, ODHF_RIGHT | ODHF_STRING | ODHF_BITMAP | ODHF_BITMAP_ON_RIGHT, 0, 1,
         1, 30, none, {98, 5, 110, 15}, {84, 5, 92, 13}, {10, 0, 72, 20}, 1},
        {"right: bitmap too wide", 10, 20, ODHF_RIGHT | ODHF_BITMAP, 0, 1, 0, 0, none, none, none, none, 1},
        {"centre: bitmap, arrow, text", 10, 110, ODHF_CENTER | ODHF_STRING | ODHF_BITMAP, 0, 1, 1, 30, none,
         {98, 5, 110, 15}, {84, 5, 92, 13}, {10, 0, 72, 20}, 2},
        {"centre with image", 10, 110, ODHF_CENTER | ODHF_STRING | ODHF_IMAGE, 1, 0, 0, 30, {10, 2, 26, 18}, none,
         none, {32, 0, 110, 20}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ODHeaderLayoutIn in = {};
        in.space = {c.left, 0, c.right, 20};
        in.spacing = 6;
        in.format = c.format;
        in.imageUsable = c.imageUsable;
        in.image = {16, 16};
        in.hasBitmap = c.hasBitmap;
        in.bitmap = {12, 10};
        in.sortArrow = c.sort;
        in.arrow = {8, 8};
        in.textWidth = c.textWidth;
        ODHeaderLayoutOut out;
        ODHeaderLayoutItem(in, &out);
        ExpectBox(out.drawImage, out.image, c.image, "image");
        ExpectBox(out.drawBitmap, out.bitmap, c.bitmap, "bitmap");
        ExpectBox(out.drawArrow, out.arrow, c.arrow, "arrow");
        ExpectBox(out.drawText, out.text, c.text, "text");
        // The alignment is compared only when there is a text for it to apply to.
        if (out.drawText) {
            EXPECT_EQ(out.textAlign, c.align);
        }
    }
}

// The 8 x 8 arrow at (10, 5) covers x 10..17 and y 5..12. Its width is even, so the apex is two
// pixels wide: one line starts at x 14 and the other at x 13.
TEST(ODHeaderLayout, ArrowLinesPointUpWhenAscending)
{
    ODHeaderArrowLines up, down;
    ODHeaderArrowPoints(10, 5, 8, 8, TRUE, &up);
    ODHeaderArrowPoints(10, 5, 8, 8, FALSE, &down);
    // Ascending: apex at the top, the light edge down the right and along the bottom.
    ASSERT_EQ(up.firstCount, 3);
    // The counts are asserted before the loops below, which read that many points from each line.
    ASSERT_EQ(up.secondCount, 2);
    const POINT upFirst[] = {{14, 5}, {17, 12}, {10, 12}};
    const POINT upSecond[] = {{13, 5}, {10, 12}};
    // Descending: apex at the bottom, the dark edge up the left and along the top.
    ASSERT_EQ(down.firstCount, 2);
    ASSERT_EQ(down.secondCount, 3);
    const POINT downFirst[] = {{14, 12}, {17, 5}};
    const POINT downSecond[] = {{13, 12}, {10, 5}, {18, 5}};
    // The three-point line is first when ascending and second when descending, so this loop pairs
    // up.first with down.second; the next one takes the two-point lines.
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(up.first[i].x, upFirst[i].x);
        EXPECT_EQ(up.first[i].y, upFirst[i].y);
        EXPECT_EQ(down.second[i].x, downSecond[i].x);
        EXPECT_EQ(down.second[i].y, downSecond[i].y);
    }
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(up.second[i].x, upSecond[i].x);
        EXPECT_EQ(up.second[i].y, upSecond[i].y);
        EXPECT_EQ(down.first[i].x, downFirst[i].x);
        EXPECT_EQ(down.first[i].y, downFirst[i].y);
    }
    // An odd spare pixel goes below the arrow's top: in a height of 21 the spare 13 splits into 6
    // above and 7 below. An even spare is not halved: 20 - 8 = 12 gives 5 above and 7 below.
    EXPECT_EQ(ODHeaderArrowTop(0, 20, 8), 5);
    EXPECT_EQ(ODHeaderArrowTop(0, 21, 8), 6);
}
