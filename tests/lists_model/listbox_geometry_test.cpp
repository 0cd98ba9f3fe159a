// The list box's geometry: item tops, the first visible item and the item under a point for
// fixed and per-item heights, and where Up and Down go.
#include <gtest/gtest.h>

#include <limits.h>

#include "ListBoxGeometry.h"

TEST(ListBoxGeometry, FixedHeights)
{
    const ListBoxHeights h = {20, 12, NULL};
    struct Row
    {
        long long viewTop, viewBottom;
        int top;
    } rows[] = {{0, 100, 0}, {11, 100, 0}, {12, 100, 1}, {139, 239, 11}, {239, 240, 19}, {240, 300, -1},
                {-30, 5, 0}, {50, 50, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.viewTop);
        EXPECT_EQ(ListBoxTopIndex(h, row.viewTop, row.viewBottom), row.top);
    }
    struct Hit
    {
        long long y;
        int item;
    } hits[] = {{0, 0}, {11, 0}, {12, 1}, {239, 19}, {240, -1}, {-1, -1}, {(long long)INT_MAX * 4, -1}};
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.y);
        EXPECT_EQ(ListBoxItemFromY(h, hit.y), hit.item);
    }
    EXPECT_EQ(ListBoxItemTop(h, 5), 60);
    EXPECT_EQ(ListBoxTotalHeight(h), 240);
    const ListBoxHeights huge = {INT_MAX, INT_MAX, NULL};
    EXPECT_EQ(ListBoxTotalHeight(huge), (long long)INT_MAX * INT_MAX);
    const ListBoxHeights none = {0, 12, NULL}, flat = {5, 0, NULL};
    EXPECT_EQ(ListBoxTopIndex(none, 0, 100), -1);
    EXPECT_EQ(ListBoxTopIndex(flat, 0, 100), -1);
    EXPECT_EQ(ListBoxItemFromY(flat, 0), -1);
}

TEST(ListBoxGeometry, PerItemHeights)
{
    const int heights[] = {10, 0, 30, 5, 20};  // tops 0, 10, 10, 40, 45; total 65
    const ListBoxHeights h = {5, 12, heights};
    struct Row
    {
        long long viewTop, viewBottom;
        int top;
    } rows[] = {{0, 20, 0}, {10, 20, 2}, {39, 41, 2}, {40, 41, 3}, {64, 100, 4}, {65, 100, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.viewTop);
        EXPECT_EQ(ListBoxTopIndex(h, row.viewTop, row.viewBottom), row.top);
    }
    struct Hit
    {
        long long y;
        int item;
    } hits[] = {{9, 0}, {10, 2}, {39, 2}, {44, 3}, {45, 4}, {64, 4}, {65, -1}};
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.y);
        EXPECT_EQ(ListBoxItemFromY(h, hit.y), hit.item);
    }
    EXPECT_EQ(ListBoxItemTop(h, 3), 40);
    EXPECT_EQ(ListBoxItemTop(h, 99), 65);
    EXPECT_EQ(ListBoxItemHeight(h, 2), 30);
    EXPECT_EQ(ListBoxItemHeight(h, 7), 0);
}

TEST(ListBoxGeometry, UpAndDownWrap)
{
    struct Row
    {
        int old, direction, count;
        int next, step;
    } rows[] = {
        {3, 1, 10, 4, 2}, {3, -1, 10, 2, -2}, {0, -1, 10, 9, -2}, {9, 1, 10, 0, 2},
        {-1, 0, 10, 9, 0},   // any key with nothing selected: the last item
        {-1, 1, 10, 0, 2}, {4, 0, 10, 4, 0}, {0, 1, 1, 0, 2}, {2, 1, 0, -1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.old << " " << row.direction << " " << row.count);
        int step = 99;
        EXPECT_EQ(ListBoxKeyTarget(row.old, row.direction, row.count, &step), row.next);
        EXPECT_EQ(step, row.step);
    }
}
