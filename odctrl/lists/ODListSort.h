// Sorting the list control's row order: a quicksort over display positions whose scans never
// leave the range, whatever the compare answers, with a stack depth bounded by log2 of the
// count and a heapsort for ranges that keep splitting badly (an inconsistent compare).
#pragma once

#include "vntypes.h"

// What a sort works on: the row number at a display position, a swap of two positions, and
// the compare of two rows (below 0, 0, above 0).
class ODListSortOps
{
public:
    virtual ~ODListSortOps() {}
    virtual int RowAt(int pos) = 0;
    virtual void Swap(int posA, int posB) = 0;
    virtual int Compare(int rowA, int rowB) = 0;
};

// Sorts display positions low..high (both included) ascending or descending. The pivot is the
// row at (low + high) / 2; i moves forward while its row is on the pivot's near side and
// j back while its row is on the far side, never past high or low.
void ODListQuickSort(ODListSortOps& ops, int low, int high, BOOL ascending);

// A plain row order sorted through a compare function, for owners without a window.
void ODListSortRows(int* rows, int count, BOOL ascending, int (*compare)(int rowA, int rowB, void* context),
                    void* context);
