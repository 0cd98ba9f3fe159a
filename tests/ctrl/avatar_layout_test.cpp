// Where the portrait frame puts the figure, its size for a border and which mark it shows.
#include <gtest/gtest.h>

#include "AvatarLayout.h"

// Checks the portrait's offsets, mark choice, frame size and mark position against fixed values,
// calling each layout function directly without a window.
TEST(AvatarLayout, OffsetsForEveryHeightBand)
{
    // The x values follow (w - 150) / 2 cut toward zero: 71 gives -39, 151 gives 0.
    struct Row { int w, h, x, y; } rows[] = {
        {71, 96, -39, -26}, {0, 0, -39, -26},  // 0 counts as 71 x 96
        {150, 190, 0, 1},   {150, 250, 0, 30},
        {150, 40, 0, -34},  {150, 54, 0, -27}, {150, 55, 0, -27}, {150, 78, 0, -27},
        {150, 79, 0, -27},  {150, 144, 0, -22}, {150, 145, 0, -22}, {151, 191, 0, 0},
        {100, 100, -25, -26},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.w << " x " << r.h);
        POINT p = AvatarOffset(r.w, r.h);
        EXPECT_EQ(p.x, r.x);
        EXPECT_EQ(p.y, r.y);
    }
}

TEST(AvatarLayout, MarksFrameSizesAndMarkPlaces)
{
    // Combined flags pin the precedence: 0x44 picks the 40 mark over 04, and 0x06 picks 04 over
    // 02.
    struct Row { DWORD flags; UINT mark; } rows[] = {
        {0x44, IDB_AVATAR_MARK_40}, {0x40, IDB_AVATAR_MARK_40}, {0x06, IDB_AVATAR_MARK_04},
        {0x10, IDB_AVATAR_MARK_30}, {0x22, IDB_AVATAR_MARK_30}, {0x02, IDB_AVATAR_MARK_02},
        {0x01, 0}, {0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.flags);
        EXPECT_EQ(AvatarMarkBitmap(r.flags), r.mark);
    }
    // The border counts on both sides: 60 + 2 * 2 = 64.
    EXPECT_EQ(AvatarFrameSize(0).cx, 60);
    EXPECT_EQ(AvatarFrameSize(0).cy, 84);
    EXPECT_EQ(AvatarFrameSize(2).cx, 64);
    EXPECT_EQ(AvatarFrameSize(2).cy, 88);

    POINT off = {-39, -26};
    POINT p = AvatarMarkPosition(71, 96, 14, 14, off);
    EXPECT_EQ(p.x, 57 + 39);
    EXPECT_EQ(p.y, 82 + 26);
    // A positive offset leaves the mark in the corner: 250 - 14 = 236, despite the 30.
    POINT none = {0, 30};
    p = AvatarMarkPosition(150, 250, 14, 14, none);
    EXPECT_EQ(p.x, 136);
    EXPECT_EQ(p.y, 236);
}
