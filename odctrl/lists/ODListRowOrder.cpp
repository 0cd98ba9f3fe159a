// The list control's row order, its row-to-display map and the find walk.
#include "ODListRowOrder.h"

#include <utility>

void ODListRowOrder::Insert(int display, int row)
{
    if (display < 0 || display > Count())
        display = Count();
    const BOOL append = display == Count();
    m_order.insert(m_order.begin() + display, row);
    // An appended row keeps a clean map clean (filling a list must not rebuild it each row).
    if (append && !m_dirty && m_rowToIndex.find(row) == m_rowToIndex.end())
        m_rowToIndex.emplace(row, display);
    else
        m_dirty = TRUE;
}

void ODListRowOrder::Remove(int row)
{
    std::vector<int> kept;
    kept.reserve(m_order.size());
    for (int r : m_order)
        if (r != row)
            kept.push_back(r > row ? r - 1 : r);
    m_order.swap(kept);
    m_dirty = TRUE;
}

void ODListRowOrder::Clear()
{
    m_order.clear();
    m_dirty = TRUE;
}

int ODListRowOrder::MapRowIndex(int display) const
{
    if (display == -1 || display == -2)
        return display;
    if (display < 0 || display >= Count())
        return -2;
    return m_order[(size_t)display];
}

int ODListRowOrder::GetDisplayIndex(int row)
{
    if (row == -1)
        return -1;
    if (m_dirty) {
        m_rowToIndex.clear();
        for (int i = 0; i < Count(); ++i)
            m_rowToIndex.emplace(m_order[(size_t)i], i);
        m_dirty = FALSE;
    }
    auto it = m_rowToIndex.find(row);
    return it == m_rowToIndex.end() ? -2 : it->second;
}

int ODListFindWalk(int count, int start, BOOL backward, BOOL wrap, BOOL (*match)(int display, void* context),
                   void* context)
{
    if (count < 0)
        count = 0;
    const int last = count - 1;
    // A start outside -2..last begins at the nearest row in the walk's direction.
    int at = backward ? start - 1 : start + 1;
    if (!backward && at < -1)
        at = -1;
    if (backward && at > last)
        at = last;
    // At most every row of -1..last once; the start itself only ends the walk.
    for (long long visits = 0; visits <= (long long)count; ++visits) {
        if (at > last) {
            if (!wrap)
                return -2;
            at = -1;
        } else if (at < -1) {
            if (!wrap)
                return -2;
            at = last;
        }
        if (at == start)
            return -2;
        if (match(at, context))
            return at;
        at += backward ? -1 : 1;
    }
    return -2;
}

void ODListRowOrder::Swap(int a, int b)
{
    if (a < 0 || b < 0 || a >= Count() || b >= Count() || a == b)
        return;
    std::swap(m_order[(size_t)a], m_order[(size_t)b]);
    if (!m_dirty) {
        m_rowToIndex[m_order[(size_t)a]] = a;
        m_rowToIndex[m_order[(size_t)b]] = b;
    }
}
