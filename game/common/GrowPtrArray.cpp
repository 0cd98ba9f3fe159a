// CGrowPtrArray growth.
#include "GrowPtrArray.h"

#include <climits>
#include <cstdlib>
#include <cstring>

// Append fills the buffer and enlarges it by a fixed step only when it is full, while removal
// closes the gap and keeps the capacity. Entries stay packed from index 0 in the order they were
// added.
CGrowPtrArray::CGrowPtrArray(int growBy)
    : m_growBy(growBy > 0 ? growBy : 10), m_capacity(0), m_count(0), m_data(nullptr)
{
}

CGrowPtrArray::~CGrowPtrArray()
{
    free(m_data);
}

int CGrowPtrArray::Add(void* item)
{
    if (m_count == m_capacity) {
        // Tested before the addition, so neither the new capacity nor its size in bytes can
        // overflow an int.
        if (m_capacity > INT_MAX / int(sizeof(void*)) - m_growBy)
            return -1;
        int capacity = m_capacity + m_growBy;
        void** grown = static_cast<void**>(realloc(m_data, sizeof(void*) * size_t(capacity)));
        if (!grown)
            return -1;   // the old block stays as it was
        m_data = grown;
        m_capacity = capacity;
    }
    m_data[m_count] = item;
    return m_count++;
}

void CGrowPtrArray::RemoveAll()
{
    free(m_data);
    m_data = nullptr;
    m_capacity = m_count = 0;
}

void CGrowPtrArray::RemoveAt(int index)
{
    if (index < 0 || index >= m_count)
        return;
    // With 5 entries and index 1, three pointers move down; for the last entry nothing moves.
    memmove(m_data + index, m_data + index + 1, sizeof(void*) * size_t(m_count - index - 1));
    m_count--;
}

int CGrowPtrArray::Find(const void* item) const
{
    for (int i = 0; i < m_count; i++)
        if (m_data[i] == item)
            return i;
    return -1;
}
