// The scroll-bar container's layout for every combination of shown bars and both sides, on
// ordinary and on too-small clients.
#include <gtest/gtest.h>

#include <limits.h>

#include "SBContainerLayout.h"

namespace
{
RECT R(LONG l, LONG t, LONG r, LONG b) { return RECT{l, t, r, b}; }
bool Same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
std::string Text(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}
// #got puts the name of the compared rectangle into the failure message, next to both sets of
// coordinates. Being an EXPECT, it lets the remaining rectangles of the row be checked too.
#define EXPECT_RECT(want, got) EXPECT_TRUE(Same(want, got)) << #got " is " << Text(got) << ", expected " << Text(want)
} // namespace

// With 13-pixel bars in a 100 x 80 client, both bars leave the child 100 - 13 = 87 by 80 - 13 =
// 67, and the size box takes the 13 x 13 corner between them. With left set, the vertical bar and
// the box move to the left edge and the child starts at 13; without a vertical bar, left changes
// nothing.
TEST(SBContainerLayout, BarsChildAndCorner)
{
    const RECT E = R(0, 0, 0, 0);
    struct Row
    {
        const char* what;
        RECT client;
        bool horz, vert, left;
        // In the 9-pixel-wide row the vertical bar shrinks to 0..9 and the child's right edge
        // stops at 0 instead of 9 - 13 = -4, so no rectangle gets a negative width.
        RECT horzBar, vertBar, child, box;
    } rows[] = {
        {"no bars", R(0, 0, 100, 80), false, false, false, E, E, R(0, 0, 100, 80), E},
        {"vertical", R(0, 0, 100, 80), false, true, false, E, R(87, 0, 100, 80), R(0, 0, 87, 80), E},
        {"horizontal", R(0, 0, 100, 80), true, false, false, R(0, 67, 100, 80), E, R(0, 0, 100, 67), E},
        {"both", R(0, 0, 100, 80), true, true, false, R(0, 67, 87, 80), R(87, 0, 100, 67), R(0, 0, 87, 67),
         R(87, 67, 100, 80)},
        {"vertical on the left", R(0, 0, 100, 80), false, true, true, E, R(0, 0, 13, 80), R(13, 0, 100, 80), E},
        {"horizontal, bars on the left", R(0, 0, 100, 80), true, false, true, R(0, 67, 100, 80), E,
         R(0, 0, 100, 67), E},
        {"both on the left", R(0, 0, 100, 80), true, true, true, R(13, 67, 100, 80), R(0, 0, 13, 67),
         R(13, 0, 100, 67), R(0, 67, 13, 80)},
        {"narrower than a bar", R(0, 0, 9, 80), true, true, false, R(0, 67, 0, 80), R(0, 0, 9, 67), R(0, 0, 0, 67),
         R(0, 67, 9, 80)},
        {"empty client", R(0, 0, 0, 0), true, true, false, R(0, 0, 0, 0), R(0, 0, 0, 0), R(0, 0, 0, 0),
         R(0, 0, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SBContainerLayout l;
        LayOutSBContainer(row.client, row.horz, row.vert, row.left, 13, 13, &l);
        EXPECT_RECT(row.horzBar, l.horzBar);
        EXPECT_RECT(row.vertBar, l.vertBar);
        EXPECT_RECT(row.child, l.child);
        EXPECT_RECT(row.box, l.sizeBox);
    }
}

// The highest position is max - page + 1, as in 99 - 10 + 1 = 90. A page larger than the range
// gives min, page 0 gives max + 1 (5 becomes 6), and a result past INT_MAX is held there.
TEST(SBContainerLayout, RangeArithmetic)
{
    struct Row
    {
        int min, max, page, highest;
    } rows[] = {
        {0, 99, 10, 90}, {0, 9, 10, 0}, {0, 9, 50, 0}, {5, 5, 0, 6}, {INT_MIN, INT_MAX, 0, INT_MAX},
        {0, INT_MAX, -5, INT_MAX}, {-20, -1, 4, -4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.min << " " << row.max << " " << row.page);
        EXPECT_EQ(ScrollHighest(row.min, row.max, row.page), row.highest);
    }
    // The cast makes the addition 64-bit; in int, INT_MAX + 40 would overflow before ScrollClamp
    // saw it.
    EXPECT_EQ(ScrollClamp((long long)INT_MAX + 40, 0, 100), 100);
    EXPECT_EQ(ScrollClamp(-7, 0, 100), 0);
    EXPECT_EQ(ScrollClamp(7, 0, 100), 7);
}
