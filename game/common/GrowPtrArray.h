// CGrowPtrArray: the game client's growable array of pointers. It grows by a fixed step
// with realloc; an append that cannot grow drops the new entry and keeps the old block.
// It owns its buffer only, never what the pointers point to.
#pragma once

#include "vntypes.h"

class CGrowPtrArray {
public:
    explicit CGrowPtrArray(int growBy = 10);
    ~CGrowPtrArray();

    // operations
    int Add(void* item);            // index of the new entry; -1 when it was dropped
    void RemoveAll();               // count 0; the buffer is freed
    void RemoveAt(int index);       // later entries move forward; nothing outside 0..count-1
    int Find(const void* item) const;   // index of the first entry equal to item, else -1

    // accessors
    int GetCount() const { return m_count; }
    int GetCapacity() const { return m_capacity; }
    void* GetAt(int index) const    // NULL outside 0..count-1
    {
        return index >= 0 && index < m_count ? m_data[index] : nullptr;
    }

private:
    CGrowPtrArray(const CGrowPtrArray&);
    CGrowPtrArray& operator=(const CGrowPtrArray&);

    int m_growBy;       // entries added per growth, >= 1
    int m_capacity;     // entries the buffer holds
    int m_count;        // entries in use
    void** m_data;      // malloc'd buffer of m_capacity entries, or NULL
};
