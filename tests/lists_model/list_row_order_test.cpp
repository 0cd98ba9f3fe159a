// The list control's row order: display index <-> row number, the map after inserts and
// deletes, and the find walk (forward, backward, wrap, no match, odd starts).
#include <gtest/gtest.h>

#include <vector>

#include "ODListRowOrder.h"

TEST(ODListRowOrder, MapsBothWaysAfterInsertsAndDeletes)
{
    ODListRowOrder order;
    order.Insert(0, 0);
    order.Insert(0, 1);   // row 1 shown first
    order.Insert(99, 2);  // past the end: appended
    order.Insert(1, 3);   // order: 1 3 0 2
    struct Row
    {
        int display, row;
    } rows[] = {{0, 1}, {1, 3}, {2, 0}, {3, 2}, {-1, -1}, {-2, -2}, {4, -2}, {-3, -2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.display);
        EXPECT_EQ(order.MapRowIndex(r.display), r.row);
        if (r.display >= 0 && r.row >= 0) {
            EXPECT_EQ(order.GetDisplayIndex(r.row), r.display);
        }
    }
    EXPECT_EQ(order.GetDisplayIndex(7), -2);
    EXPECT_EQ(order.GetDisplayIndex(-1), -1);

    // Deleting row 1: gone, and rows 2 and 3 become 1 and 2; the map follows.
    order.Remove(1);
    EXPECT_EQ(order.Count(), 3);
    const int expect[] = {2, 0, 1};  // display -> row
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(order.MapRowIndex(i), expect[i]);
        EXPECT_EQ(order.GetDisplayIndex(expect[i]), i);
    }
    EXPECT_EQ(order.GetDisplayIndex(3), -2);
    order.Clear();
    EXPECT_EQ(order.GetDisplayIndex(0), -2);

    // Appending and swapping keep the map right whether it was rebuilt or not.
    for (int r = 0; r < 4; ++r)
        order.Insert(r, r);
    EXPECT_EQ(order.GetDisplayIndex(3), 3);  // map clean from here
    order.Insert(4, 4);
    order.Swap(0, 4);
    order.Swap(1, 9);  // outside: nothing
    const int shown[] = {4, 1, 2, 3, 0};
    for (int d = 0; d < 5; ++d) {
        EXPECT_EQ(order.MapRowIndex(d), shown[d]);
        EXPECT_EQ(order.GetDisplayIndex(shown[d]), d);
    }
}

namespace {
struct Walk
{
    std::vector<int> visited;
    int target;  // display index that matches, or something never visited
};

BOOL Match(int display, void* context)
{
    Walk* w = (Walk*)context;
    w->visited.push_back(display);
    return display == w->target;
}
}  // namespace

TEST(ODListRowOrder, FindWalkVisitsEachRowAtMostOnce)
{
    struct Row
    {
        const char* name;
        int count, start;
        BOOL backward, wrap;
        int target, result;
        std::vector<int> visited;
    } rows[] = {
        {"forward", 4, 0, FALSE, FALSE, 2, 2, {1, 2}},
        {"forward no match ends at the last row", 4, 1, FALSE, FALSE, 9, -2, {2, 3}},
        {"forward wraps through the new-item row", 4, 2, FALSE, TRUE, 0, 0, {3, -1, 0}},
        {"wrap without a match stops at start", 4, 2, FALSE, TRUE, 9, -2, {3, -1, 0, 1}},
        {"from -2 every row once", 3, -2, FALSE, TRUE, 9, -2, {-1, 0, 1, 2}},
        {"from -2 without wrap", 3, -2, FALSE, FALSE, 9, -2, {-1, 0, 1, 2}},
        {"from -1 with wrap", 3, -1, FALSE, TRUE, 9, -2, {0, 1, 2}},
        {"backward", 4, 3, TRUE, FALSE, 1, 1, {2, 1}},
        {"backward ends at the new-item row", 4, 1, TRUE, FALSE, 9, -2, {0, -1}},
        {"backward wraps to the last row", 4, 0, TRUE, TRUE, 2, 2, {-1, 3, 2}},
        {"backward from -2 every row once", 2, -2, TRUE, TRUE, 9, -2, {1, 0, -1}},
        {"no rows", 0, -2, FALSE, TRUE, 9, -2, {-1}},
        {"start past the end, backward", 3, 50, TRUE, FALSE, 9, -2, {2, 1, 0, -1}},
        {"start past the end, forward wraps", 3, 50, FALSE, TRUE, 9, -2, {-1, 0, 1, 2}},
        {"start below -2, forward", 2, -40, FALSE, FALSE, 9, -2, {-1, 0, 1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Walk w = {{}, r.target};
        EXPECT_EQ(ODListFindWalk(r.count, r.start, r.backward, r.wrap, Match, &w), r.result);
        EXPECT_EQ(w.visited, r.visited);
    }
}
