// The list control's sort: orders by consistent compares in both directions, stays inside its
// range and ends with a permutation whatever a compare answers, on a million rows.
#include <gtest/gtest.h>

#include <stdint.h>

#include <algorithm>
#include <vector>

#include "ODListSort.h"

namespace {

// A row order over keys, with every position it touches checked against the range sorted.
class Rows : public ODListSortOps
{
public:
    enum Mode { kKeys, kAlwaysBelow, kAlwaysAbove, kRandom, kFlipFlop };

    Rows(std::vector<int> keys, Mode mode) : keys(std::move(keys)), mode(mode)
    {
        order.resize(this->keys.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = (int)i;
        low = 0;
        high = (int)order.size() - 1;
    }
    int RowAt(int pos) override
    {
        if (pos < low || pos > high) {
            ++strays;
            return 0;
        }
        return order[pos];
    }
    void Swap(int a, int b) override
    {
        if (a < low || a > high || b < low || b > high) {
            ++strays;
            return;
        }
        std::swap(order[a], order[b]);
    }
    int Compare(int a, int b) override
    {
        ++compares;
        switch (mode) {
        case kKeys:
            return keys[a] < keys[b] ? -1 : keys[a] > keys[b] ? 1 : 0;
        case kAlwaysBelow:
            return -1;
        case kAlwaysAbove:
            return 1;
        case kRandom:
            seed = seed * 1103515245u + 12345u;
            return (int)((seed >> 16) % 3) - 1;
        case kFlipFlop:
            return (compares & 1) ? 1 : -1;
        }
        return 0;
    }
    BOOL IsPermutation() const
    {
        std::vector<int> seen(order);
        std::sort(seen.begin(), seen.end());
        for (size_t i = 0; i < seen.size(); ++i) {
            if (seen[i] != (int)i)
                return FALSE;
        }
        return TRUE;
    }

    std::vector<int> keys;
    std::vector<int> order;
    Mode mode;
    int low, high;
    long strays = 0;
    uint64_t compares = 0;
    uint32_t seed = 7;
};

std::vector<int> Keys(size_t n, int kind)
{
    std::vector<int> k(n);
    uint32_t s = 12345;
    for (size_t i = 0; i < n; ++i) {
        s = s * 1664525u + 1013904223u;
        switch (kind) {
        case 0: k[i] = (int)(s >> 8); break;         // distinct-ish
        case 1: k[i] = (int)((s >> 8) % 4); break;   // many equal keys
        case 2: k[i] = (int)i; break;                // already sorted
        case 3: k[i] = (int)(n - i); break;          // reversed
        default: k[i] = 5; break;                    // all equal
        }
    }
    return k;
}

// A million rows where a quadratic pass or a deep recursion would show (minutes, or a stack
// overflow under the sanitizers); the other shapes of input on fewer.
const size_t kMillion = 1000000;
const size_t kMany = 50000;

}  // namespace

TEST(ODListSort, ConsistentComparesOrderAMillionRowsBothWays)
{
    const char* kinds[] = {"random", "four keys", "sorted", "reversed", "all equal"};
    for (int kind = 0; kind < 5; ++kind) {
        for (BOOL ascending : {TRUE, FALSE}) {
            SCOPED_TRACE(testing::Message() << kinds[kind] << (ascending ? " ascending" : " descending"));
            const size_t n = (kind == 0 && ascending) || (kind == 1 && !ascending) ? kMillion : kMany;
            Rows rows(Keys(n, kind), Rows::kKeys);
            ODListQuickSort(rows, 0, rows.high, ascending);
            EXPECT_EQ(rows.strays, 0);
            ASSERT_TRUE(rows.IsPermutation());
            size_t bad = 0;
            for (size_t i = 1; i < rows.order.size(); ++i) {
                int a = rows.keys[rows.order[i - 1]], b = rows.keys[rows.order[i]];
                if (ascending ? a > b : a < b)
                    ++bad;
            }
            EXPECT_EQ(bad, 0u);
            // n log n, not n squared: well under 100 compares a row.
            EXPECT_LT(rows.compares, 100u * n);
        }
    }
}

TEST(ODListSort, InconsistentComparesEndInsideTheRangeWithAPermutation)
{
    const Rows::Mode modes[] = {Rows::kAlwaysBelow, Rows::kAlwaysAbove, Rows::kRandom, Rows::kFlipFlop};
    const char* names[] = {"always below", "always above", "random", "flip-flop"};
    for (int m = 0; m < 4; ++m) {
        for (BOOL ascending : {TRUE, FALSE}) {
            SCOPED_TRACE(testing::Message() << names[m] << (ascending ? " ascending" : " descending"));
            const size_t n = (m == 0 || m == 2) && ascending ? kMillion : kMany;
            Rows rows(Keys(n, 0), modes[m]);
            ODListQuickSort(rows, 0, rows.high, ascending);
            EXPECT_EQ(rows.strays, 0);
            EXPECT_TRUE(rows.IsPermutation());
            EXPECT_LT(rows.compares, 200u * n);
        }
    }
}

TEST(ODListSort, SortsOnlyTheGivenPositions)
{
    Rows rows({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, Rows::kKeys);
    rows.low = 2;
    rows.high = 6;
    ODListQuickSort(rows, 2, 6, TRUE);
    EXPECT_EQ(rows.strays, 0);
    const std::vector<int> expect = {0, 1, 6, 5, 4, 3, 2, 7, 8, 9};  // rows 6..2 hold keys 3..7
    EXPECT_EQ(rows.order, expect);
    // Empty and single ranges touch nothing.
    rows.compares = 0;
    ODListQuickSort(rows, 4, 4, TRUE);
    ODListQuickSort(rows, 5, 3, TRUE);
    EXPECT_EQ(rows.compares, 0u);
}

TEST(ODListSort, PlainArraysSortThroughAFunction)
{
    int rows[] = {3, 1, 4, 1, 5, 9, 2, 6};
    auto byValue = [](int a, int b, void*) { return a - b; };
    ODListSortRows(rows, 8, FALSE, byValue, NULL);
    const int expect[] = {9, 6, 5, 4, 3, 2, 1, 1};
    EXPECT_TRUE(std::equal(rows, rows + 8, expect));
    ODListSortRows(NULL, 8, TRUE, byValue, NULL);  // refused, no crash
    ODListSortRows(rows, 8, TRUE, NULL, NULL);
}
