// CODPtrArray: the library's growable array of pointers. It grows by 10 slots; a failed
// growth drops the new item and keeps the old block. It frees its block only: the owner
// frees the items.
#pragma once

#include <stdlib.h>
#include <string.h>

class CODPtrArray {
public:
    CODPtrArray() : m_growBy(10), m_capacity(0), m_count(0), m_items(NULL) {}
    virtual ~CODPtrArray() { free(m_items); }

    // FALSE when the array could not grow (the item is not stored).
    bool Add(void* item) {
        if (m_count == m_capacity) {
            void** grown = (void**)realloc(m_items, sizeof(void*) * (size_t)(m_capacity + m_growBy));
            if (!grown)
                return false;
            m_items = grown;
            m_capacity += m_growBy;
        }
        m_items[m_count++] = item;
        return true;
    }
    // Inserts before index (at 0 for index <= 0, at the end for index >= count); FALSE, nothing
    // stored, when the array could not grow.
    bool InsertAt(int index, void* item) {
        if (!Add(item))
            return false;
        if (index < 0)
            index = 0;
        if (index < m_count - 1) {
            memmove(m_items + index + 1, m_items + index, sizeof(void*) * (size_t)(m_count - 1 - index));
            m_items[index] = item;
        }
        return true;
    }
    int GetCount() const { return m_count; }
    void* GetAt(int i) const { return (i >= 0 && i < m_count) ? m_items[i] : NULL; }
    // Forgets the items and frees the block.
    void RemoveAll() {
        free(m_items);
        m_items = NULL;
        m_capacity = m_count = 0;
    }

private:
    CODPtrArray(const CODPtrArray&);
    CODPtrArray& operator=(const CODPtrArray&);

    int m_growBy;     // slots added at a time
    int m_capacity;   // slots in m_items
    int m_count;      // slots in use
    void** m_items;   // realloc'ed block
};
