// CGrowPtrArray: growth by its step, order kept, reads outside the entries refused.
#include <gtest/gtest.h>
#include "GrowPtrArray.h"

TEST(GrowPtrArray, GrowsByItsStepAndKeepsOrder)
{
    CGrowPtrArray a(10);
    int items[25];
    const struct { int adds, capacity; } rows[] = {{1, 10}, {10, 10}, {11, 20}, {25, 30}};
    int added = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.adds);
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
