// The list control's row order without its window: display index <-> row number through the
// row order and its lazily rebuilt map, and the walk of a find over the display rows.
#pragma once

#include <unordered_map>
#include <vector>

#include "vntypes.h"

class ODListRowOrder
{
public:
    // Operations
    void Insert(int display, int row);  // row shown at display (appended when past the end)
    void Remove(int row);               // row deleted: gone from the order, larger numbers drop by one
    void Clear();
    void Swap(int displayA, int displayB);  // two shown rows trade places (a sort's step)

    // Accessors
    int Count() const { return (int)m_order.size(); }
    // The row shown at display; -1 and -2 stay as they are, other indexes outside give -2.
    int MapRowIndex(int display) const;
    // Where row is shown, -2 when it is not; -1 stays -1.
    int GetDisplayIndex(int row);

private:
    std::vector<int> m_order;                   // row numbers in display order
    std::unordered_map<int, int> m_rowToIndex;  // row number -> display index, valid unless m_dirty
    BOOL m_dirty = TRUE;                        // the map must be rebuilt from m_order
};

// The rows a find visits from start (not itself), forwards or backwards over display rows
// -1 (the new-item row) to count - 1, wrapping past either end when asked. Each row is
// visited at most once; -2 stands before -1, so from -2 every row is visited. match gets the
// display index; the answer is the first match or -2.
int ODListFindWalk(int count, int start, BOOL backward, BOOL wrap, BOOL (*match)(int display, void* context),
                   void* context);
