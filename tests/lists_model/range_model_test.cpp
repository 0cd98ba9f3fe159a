// Positions in a range: clamping (with sums past the 32-bit range), the progress bar's
// growing segment, the wait dialog's sweep and the spin control's position change.
#include <gtest/gtest.h>

#include <limits.h>

#include <vector>

#include "ODRangeModel.h"

TEST(ODRangeModel, MovesAreClampedWithoutOverflow)
{
    struct Case
    {
        int minimum, maximum, pos;
        long long delta;
        int want;
    } cases[] = {
        {0, 100, 50, 10, 60},
        {0, 100, 95, 10, 100},
        {0, 100, 5, -10, 0},
        {100, 0, 50, 80, 100},  // bounds in either order
        {0, INT_MAX, INT_MAX - 10, 100, INT_MAX},                 // 32 bits would wrap to negative
        {INT_MIN, 0, INT_MIN + 5, -100, INT_MIN},                 // and to positive
        {INT_MIN, INT_MAX, 0, (long long)INT_MAX * 4, INT_MAX},   // a step of 4 x INT_MAX
        {-5, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos << " + " << c.delta);
        ODProgressRange r = {c.minimum, c.maximum, c.pos, 1, 0, 0};
        EXPECT_EQ(ODProgressTarget(r, (long long)c.pos + c.delta), c.want);
    }
}

TEST(ODRangeModel, GrowingSegmentTravelsAndWraps)
{
    // Range 0..100, segment 20: the end may run to 120, the start never below 0.
    struct Case
    {
        int pos;
        long long delta;
        BOOL relative;
        int wantPos, wantStart;
        BOOL wrapped;
    } cases[] = {
        {0, 10, TRUE, 10, 0, FALSE},
        {30, 10, TRUE, 40, 20, FALSE},
        {30, -10, TRUE, 40, 20, FALSE},      // the size of the delta counts
        {100, 5, TRUE, 105, 85, FALSE},      // past the maximum until the segment has left
        {120, 5, TRUE, 5, 0, FALSE},         // it has left: in again from the start
        {120, 5, FALSE, 5, 0, TRUE},         // a set past the end wraps round
        {115, 5, FALSE, 120, 100, FALSE},    // up to maximum + length
        {115, 10, FALSE, 5, 0, TRUE},        // past it: wraps by -120
        {110, 30, FALSE, 20, 0, TRUE},       // past 120: wraps by -120
        {0, (long long)INT_MAX * 3, FALSE, 120, 100, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos << " + " << c.delta << (c.relative ? " relative" : ""));
        ODProgressRange r = {0, 100, c.pos, 1, 0, 20};
        BOOL wrapped = 2;
        EXPECT_EQ(ODProgressGrow(&r, c.delta, c.relative, &wrapped), c.wantPos);
        EXPECT_EQ(r.segStart, c.wantStart);
        EXPECT_EQ(wrapped, c.wrapped);
    }
}

TEST(ODRangeModel, WaitSweepRestartsOrTurns)
{
    struct Case
    {
        int mode, step;
        std::vector<int> positions;  // from 0 in 0..3, after each tick
    } cases[] = {
        {0, 1, {1, 2, 3, 1, 2, 3, 1}},
        {1, -1, {2, 1, 0, 2, 1, 0, 2}},  // from 0: restarts at the maximum, then steps down
        {2, 1, {1, 2, 3, 2, 1, 0, 1}},
        {7, 1, {1, 2, 3, 2, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        int pos = 0, step = c.step;
        std::vector<int> got;
        for (size_t i = 0; i < c.positions.size(); i++) {
            pos = ODWaitSweep(c.mode, 0, 3, pos, &step);
            pos = ODRangeClamp((long long)pos + step, 0, 3);
            got.push_back(pos);
        }
        EXPECT_EQ(got, c.positions);
    }
}

TEST(ODRangeModel, SpinChangesAreClampedToItsRange)
{
    struct Case
    {
        const char* name;
        BOOL enabled, moving;
        int pos, delta, minimum, maximum;
        BOOL refuse, store;
        int newPos, edge;
        BOOL movingAfter;
    } cases[] = {
        {"disabled: allowed as it is", FALSE, FALSE, 5, 1, 0, 10, FALSE, FALSE, 5, 0, FALSE},
        {"inside", TRUE, FALSE, 5, 1, 0, 10, FALSE, TRUE, 6, 0, TRUE},
        {"to the maximum", TRUE, TRUE, 9, 1, 0, 10, FALSE, TRUE, 10, 1, FALSE},
        {"past the maximum: clamped", TRUE, TRUE, 8, 50, 0, 10, FALSE, TRUE, 10, 1, FALSE},
        {"at the maximum: refused", TRUE, FALSE, 10, 1, 0, 10, TRUE, FALSE, 10, 0, FALSE},
        {"to the minimum", TRUE, TRUE, 1, -1, 0, 10, FALSE, TRUE, 0, 2, FALSE},
        {"overflowing delta", TRUE, FALSE, INT_MAX - 1, INT_MAX, INT_MIN, INT_MAX, FALSE, TRUE, INT_MAX, 1, FALSE},
        {"from outside into a one-value range", TRUE, FALSE, 3, 1, 7, 7, FALSE, TRUE, 7, 3, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ODSpinChange got = ODSpinDelta(c.enabled, c.moving, c.pos, c.delta, c.minimum, c.maximum);
        EXPECT_EQ(got.refuse, c.refuse);
        EXPECT_EQ(got.store, c.store);
        if (got.store) {
            EXPECT_EQ(got.newPos, c.newPos);
            EXPECT_EQ(got.edge, c.edge);
            EXPECT_EQ(got.moving, c.movingAfter);
        }
    }
}
