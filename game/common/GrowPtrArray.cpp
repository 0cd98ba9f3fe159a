// CGrowPtrArray growth.
#include "GrowPtrArray.h"

#include <climits>
#include <cstdlib>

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
