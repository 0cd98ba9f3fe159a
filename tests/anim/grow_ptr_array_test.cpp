// CGrowPtrArray: growth by its step, order kept, reads outside the entries refused.
#include <gtest/gtest.h>
#include "GrowPtrArray.h"

// Fills the array with addresses of local ints and checks entries, count and capacity as it grows,
// is emptied and has entries removed; the ints are never given values, since addresses alone are
// compared.
TEST(GrowPtrArray, GrowsByItsStepAndKeepsOrder)
{
    CGrowPtrArray a(10);
    int items[25];
    const struct { int adds, capacity; } rows[] = {{1, 10}, {10, 10}, {11, 20}, {25, 30}};
    int added = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.adds);
        // `added` carries on from row to row, so r.adds is a running total: the eleventh entry
        // passes 10 and brings one more step, 20.
        for (; added < r.adds; added++)
            EXPECT_EQ(a.Add(&items[added]), added);
        EXPECT_EQ(a.GetCount(), r.adds);
        EXPECT_EQ(a.GetCapacity(), r.capacity);
    }
    for (int i = 0; i < 25; i++)
        EXPECT_EQ(a.GetAt(i), &items[i]);
    EXPECT_EQ(a.GetAt(25), nullptr);
    EXPECT_EQ(a.GetAt(-1), nullptr);
    a.RemoveAll();
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_EQ(a.GetAt(0), nullptr);
    EXPECT_EQ(a.Add(&items[0]), 0);
}

TEST(GrowPtrArray, RemoveAtClosesTheGapAndFindMatchesByIdentity)
{
    CGrowPtrArray a(2);
    int items[4];
    for (int& i : items)
        a.Add(&i);
    // Entries 2 and 3 each move down one place, so &items[3] is then found at 2.
    a.RemoveAt(1);
    a.RemoveAt(9);      // outside: nothing
    a.RemoveAt(-1);
    ASSERT_EQ(a.GetCount(), 3);
    EXPECT_EQ(a.GetAt(0), &items[0]);
    EXPECT_EQ(a.GetAt(1), &items[2]);
    EXPECT_EQ(a.GetAt(2), &items[3]);
    EXPECT_EQ(a.Find(&items[3]), 2);
    EXPECT_EQ(a.Find(&items[1]), -1);
    a.RemoveAt(2);
    EXPECT_EQ(a.Find(&items[3]), -1);
    EXPECT_EQ(a.GetCount(), 2);
}
