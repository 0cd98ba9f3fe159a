// The list control's quicksort and its heapsort fallback.
#include "ODListSort.h"

// a before b in the sort's direction.
static BOOL Before(ODListSortOps& ops, int rowA, int rowB, BOOL ascending)
{
    int r = ops.Compare(rowA, rowB);
    return ascending ? r < 0 : r > 0;
}

static void SiftDown(ODListSortOps& ops, int base, int root, int count, BOOL ascending)
{
    for (;;) {
        int child = 2 * root + 1;
        if (child >= count)
            return;
        if (child + 1 < count && Before(ops, ops.RowAt(base + child), ops.RowAt(base + child + 1), ascending))
            ++child;
        if (!Before(ops, ops.RowAt(base + root), ops.RowAt(base + child), ascending))
            return;
        ops.Swap(base + root, base + child);
        root = child;
    }
}

static void HeapSort(ODListSortOps& ops, int low, int high, BOOL ascending)
{
    int count = high - low + 1;
    for (int i = count / 2 - 1; i >= 0; --i)
        SiftDown(ops, low, i, count, ascending);
    for (int end = count - 1; end > 0; --end) {
        ops.Swap(low, low + end);
        SiftDown(ops, low, 0, end, ascending);
    }
}

// Sorts low..high, recursing into the smaller side and looping on the larger, so the depth of
// recursion stays below log2 of the count. Each split uses one unit of the budget; a range
// still splitting after 2 log2(n) splits is sorted by the heap (only a compare that
// contradicts itself gets there).
static void SortRange(ODListSortOps& ops, int low, int high, BOOL ascending, int budget)
{
    while (low < high) {
        if (budget-- <= 0) {
            HeapSort(ops, low, high, ascending);
            return;
        }
        const int pivot = ops.RowAt(low + (high - low) / 2);
        int i = low, j = high;
        while (i <= j) {
            while (i <= high && Before(ops, ops.RowAt(i), pivot, ascending))
                ++i;
            while (j >= low && Before(ops, pivot, ops.RowAt(j), ascending))
                --j;
            if (j < i)
                break;
            if (i != j)
                ops.Swap(i, j);
            ++i;
            --j;
        }
        // A consistent compare always leaves both sides smaller than the range; keep that so
        // a contradicting one cannot repeat the same range.
        if (j >= high)
            j = high - 1;
        if (i <= low)
            i = low + 1;
        if (j - low < high - i) {
            SortRange(ops, low, j, ascending, budget);
            low = i;
        } else {
            SortRange(ops, i, high, ascending, budget);
            high = j;
        }
    }
}

void ODListQuickSort(ODListSortOps& ops, int low, int high, BOOL ascending)
{
    if (low >= high)
        return;
    int budget = 2;
    for (unsigned n = (unsigned)(high - low) + 1u; n > 1; n >>= 1)
        budget += 2;
    SortRange(ops, low, high, ascending, budget);
}

namespace {
class ArrayOps : public ODListSortOps
{
public:
    ArrayOps(int* rows, int (*compare)(int, int, void*), void* context)
        : m_rows(rows), m_compare(compare), m_context(context)
    {
    }
    int RowAt(int pos) override { return m_rows[pos]; }
    void Swap(int a, int b) override
    {
        int t = m_rows[a];
        m_rows[a] = m_rows[b];
        m_rows[b] = t;
    }
    int Compare(int a, int b) override { return m_compare(a, b, m_context); }

private:
    int* m_rows;
    int (*m_compare)(int, int, void*);
    void* m_context;
};
}  // namespace

void ODListSortRows(int* rows, int count, BOOL ascending, int (*compare)(int rowA, int rowB, void* context),
                    void* context)
{
    if (rows == NULL || compare == NULL || count < 2)
        return;
    ArrayOps ops(rows, compare, context);
    ODListQuickSort(ops, 0, count - 1, ascending);
}
