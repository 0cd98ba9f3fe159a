// The collection templates: CArray (growable array), CList (doubly linked list over
// blocks of nodes), CMap (fixed-size hash table, 17 buckets unless InitHashTable says
// otherwise, chained associations, newest first in a bucket), and the typed-pointer
// wrappers CTypedPtrArray, CTypedPtrList and CTypedPtrMap.
// Growth: SetSize(n, nGrowBy) with nGrowBy 0 grows by a size/8 clamped to 4..1024; the
// first allocation takes exactly the size asked for. Elements are constructed and
// destroyed as C++ objects (value-initialised, so numbers and pointers start at 0).
// Allocation failures throw the memory exception; indexes from callers are checked.
#pragma once

#include <new>
#include <type_traits>
#include <utility>
#include "afx.h"
#include "afxplex.h"

// ---- Element helpers --------------------------------------------------------------------------

template <class TYPE, class ARG_TYPE>
inline BOOL AFXAPI CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2)
{
    // Equality is the element type's own ==, so plain pointers match by address, while a CString
    // key looked up with an LPCTSTR goes through the CString operator and matches by text. Both
    // template arguments are deduced from the addresses passed, which lets callers use it even
    // when their ARG_TYPE is a reference.
    return *pElement1 == *pElement2;
}

// The bucket number source of a key: the key's value shifted right by 4 (pointers are
// 16-byte aligned blocks often), and the text hash hash * 33 + byte for texts.
template <class ARG_KEY>
inline UINT AFXAPI HashKey(ARG_KEY key)
{
    using Plain = typename std::decay<ARG_KEY>::type;
    // decay strips references and const first, so a key passed as a reference to a pointer still
    // takes the pointer branch. The value is cut to UINT before the shift: integer keys 32 to 47
    // all give 2 and therefore share one bucket.
    if constexpr (std::is_pointer<Plain>::value)
        return (UINT)(DWORD_PTR)(const void*)key >> 4;
    else
        return (UINT)(DWORD_PTR)key >> 4;
}

// Both text specialisations below go through this one function, so equal text gives the same hash
// whichever key type carries it. For "AB" the steps are 65, then 65 * 33 + 66 = 2211, which lands
// in bucket 1 of 17. Overflow simply wraps, as the arithmetic is unsigned.
inline UINT AfxHashText(LPCTSTR key)
{
    UINT nHash = 0;
    // Bytes are added as signed chars, as the multi-byte build has always done.
    while (*key != '\0')
        nHash = (nHash << 5) + nHash + (UINT)(int)(signed char)*key++;
    return nHash;
}

// CMap calls HashKey with ARG_KEY spelled out, so this is chosen for maps whose ARG_KEY is exactly
// LPCTSTR. Without it the generic template would hash the address and equal texts at different
// addresses would land in different buckets.
template <>
inline UINT AFXAPI HashKey<LPCTSTR>(LPCTSTR key)
{
    return AfxHashText(key);
}

// Chosen for maps whose ARG_KEY is const CString&. The CString converts to its own buffer pointer,
// so no copy of the text is made.
template <>
inline UINT AFXAPI HashKey<const CString&>(const CString& key)
{
    return AfxHashText(key);
}

// ---- CArray -----------------------------------------------------------------------------------

template <class TYPE, class ARG_TYPE>
class CArray : public CObject
{
public:
    // Construction
    CArray() = default;
    ~CArray() override;

    // Attributes
    int GetSize() const { return m_nSize; }
    int GetUpperBound() const { return m_nSize - 1; }
    // A negative nGrowBy keeps the present growth step, 0 returns to the automatic step, and a
    // positive value fixes the step in slots.
    void SetSize(int nNewSize, int nGrowBy = -1);

    // Operations
    void FreeExtra();
    // Releases the buffer as well as the elements, because SetSize treats size 0 as a full
    // release. The growth step survives.
    void RemoveAll() { SetSize(0, -1); }
    // Out of range: a value-initialised element; SetAt ignores the call.
    TYPE GetAt(int nIndex) const;
    void SetAt(int nIndex, ARG_TYPE newElement);
    // Hands out a reference into the buffer, so it is valid only until the next call that
    // reallocates, such as Add or FreeExtra.
    TYPE& ElementAt(int nIndex);
    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }

    void SetAtGrow(int nIndex, ARG_TYPE newElement);
    int Add(ARG_TYPE newElement);
    int Append(const CArray& src);
    void Copy(const CArray& src);

    TYPE operator[](int nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](int nIndex) { return ElementAt(nIndex); }

    // Moves the elements from nIndex up; an index past the end grows the array first.
    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1);
    void RemoveAt(int nIndex, int nCount = 1);
    void InsertAt(int nStartIndex, CArray* pNewArray);

protected:
    // Tells whether an address lies inside this array's buffer. It can be true only when ARG_TYPE
    // is a reference; an argument passed by value has its own address outside the buffer.
    bool Aliases(const void* p) const
    {
        return m_pData != NULL && p >= (const void*)m_pData && p < (const void*)(m_pData + m_nMaxSize);
    }
    void Reallocate(int nNewMax);

    TYPE* m_pData = NULL;                        // m_nMaxSize slots, the first m_nSize constructed
    int m_nSize = 0;                             // elements in use
    int m_nMaxSize = 0;                          // slots allocated
    int m_nGrowBy = 0;                           // growth step, 0 = size / 8 within 4..1024
};

template <class TYPE, class ARG_TYPE>
CArray<TYPE, ARG_TYPE>::~CArray()
{
    for (int i = 0; i < m_nSize; ++i)
        m_pData[i].~TYPE();
    ::operator delete(m_pData);
}

// Moves the array to a buffer of exactly nNewMax slots, and is the one place where the buffer is
// replaced. Elements beyond the new capacity are destroyed, and 0 leaves no buffer at all. Every
// pointer or reference to an element is invalid afterwards.
template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Reallocate(int nNewMax)
{
    // Keeps the byte count within a signed 32-bit range before it is multiplied out. For 8-byte
    // elements the limit is 268435455 slots.
    if (nNewMax < 0 || (size_t)nNewMax > 0x7FFFFFFFu / sizeof(TYPE))
        AfxThrowMemoryException();
    TYPE* pNewData = NULL;
    if (nNewMax > 0) {
        // The new block is obtained before any old element is touched, so a failed allocation
        // leaves the array as it was. It is raw memory: constructors run separately, slot by slot.
        pNewData = static_cast<TYPE*>(::operator new((size_t)nNewMax * sizeof(TYPE), std::nothrow));
        if (pNewData == NULL)
            AfxThrowMemoryException();
    }
    int keep = m_nSize < nNewMax ? m_nSize : nNewMax;
    // Each element is move-constructed in its new slot and the emptied original destroyed at once,
    // so types that own memory, such as CString, are relocated correctly where a byte copy would
    // not be guaranteed to work.
    for (int i = 0; i < keep; ++i) {
        new (&pNewData[i]) TYPE(std::move(m_pData[i]));
        m_pData[i].~TYPE();
    }
    for (int i = keep; i < m_nSize; ++i)
        m_pData[i].~TYPE();
    ::operator delete(m_pData);
    m_pData = pNewData;
    m_nSize = keep;
    m_nMaxSize = nNewMax;
}

// Changes the number of elements and keeps the invariant that exactly the first m_nSize slots hold
// constructed objects. Shrinking to a non-zero size keeps the capacity; only 0 gives the memory
// back here.
template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetSize(int nNewSize, int nGrowBy)
{
    if (nNewSize < 0)
        nNewSize = 0;
    if (nGrowBy >= 0)
        m_nGrowBy = nGrowBy;

    if (nNewSize == 0) {
        Reallocate(0);
        return;
    }
    if (nNewSize > m_nMaxSize) {
        int nNewMax = nNewSize;
        // An array that already has a buffer grows by at least one step, so that repeated Add
        // calls do not reallocate each time. With 100 elements in 100 slots the automatic step is
        // 100 / 8 = 12, so asking for 101 gives 112 slots, while asking for 200 gives exactly 200.
        if (m_pData != NULL) {
            int grow = m_nGrowBy;
            if (grow == 0) {
                grow = m_nSize / 8;
                // The lower bound matters for small arrays: one element gives 1 / 8 = 0, which
                // becomes 4, so the second Add moves from 1 slot to 5.
                grow = grow < 4 ? 4 : (grow > 1024 ? 1024 : grow);
            }
            if (nNewSize < m_nMaxSize + grow)
                nNewMax = m_nMaxSize + grow;
        }
        Reallocate(nNewMax);
    }
    // At most one of these two loops runs: the first when growing, the second when shrinking. The
    // parentheses in TYPE() are what make new numbers and pointers start at 0.
    for (int i = m_nSize; i < nNewSize; ++i)
        new (&m_pData[i]) TYPE();
    for (int i = nNewSize; i < m_nSize; ++i)
        m_pData[i].~TYPE();
    m_nSize = nNewSize;
}

// Trims the capacity to the size in use, which also moves the elements. For an array emptied by
// RemoveAt this frees the buffer.
template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::FreeExtra()
{
    if (m_nSize != m_nMaxSize)
        Reallocate(m_nSize);
}

// Returns a copy, so changing the result does not change the array. The range test repeats the
// assertion in order to give builds without assertions a defined result.
template <class TYPE, class ARG_TYPE>
TYPE CArray<TYPE, ARG_TYPE>::GetAt(int nIndex) const
{
    ASSERT(nIndex >= 0 && nIndex < m_nSize);
    if (nIndex < 0 || nIndex >= m_nSize)
        return TYPE();
    return m_pData[nIndex];
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAt(int nIndex, ARG_TYPE newElement)
{
    ASSERT(nIndex >= 0 && nIndex < m_nSize);
    if (nIndex >= 0 && nIndex < m_nSize)
        m_pData[nIndex] = newElement;
}

// Being a reference, the result cannot fall back to a default element as GetAt does; an index
// within 0..m_nSize - 1 is the caller's obligation.
template <class TYPE, class ARG_TYPE>
TYPE& CArray<TYPE, ARG_TYPE>::ElementAt(int nIndex)
{
    ASSERT(nIndex >= 0 && nIndex < m_nSize);
    return m_pData[nIndex];
}

// Stores at any non-negative index, growing the array when needed. On an array of 2, storing at
// index 5 makes the size 6 and leaves elements 2 to 4 value-initialised. A negative index is
// ignored.
template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetAtGrow(int nIndex, ARG_TYPE newElement)
{
    if (nIndex < 0)
        return;
    if (nIndex >= m_nSize) {
        // Matters for calls such as a.Add(a[0]) on a full array with a reference ARG_TYPE: SetSize
        // would free the buffer the reference points into before the value was read.
        if (Aliases(&newElement)) {
            // The element lives in this array, which is about to move.
            TYPE copy(newElement);
            SetSize(nIndex + 1, -1);
            m_pData[nIndex] = std::move(copy);
            return;
        }
        SetSize(nIndex + 1, -1);
    }
    m_pData[nIndex] = newElement;
}

// Returns the index of the new element, which is the size before the call.
template <class TYPE, class ARG_TYPE>
int CArray<TYPE, ARG_TYPE>::Add(ARG_TYPE newElement)
{
    int nIndex = m_nSize;
    SetAtGrow(nIndex, newElement);
    return nIndex;
}

// Returns the index at which the first appended element went, that is, the old size. Elements are
// first value-initialised by SetSize and then assigned, so TYPE needs both a default constructor
// and assignment.
template <class TYPE, class ARG_TYPE>
int CArray<TYPE, ARG_TYPE>::Append(const CArray& src)
{
    int nOldSize = m_nSize;
    // Appending an array to itself goes through a temporary, because after SetSize the source
    // count would already include the new slots. An array of 3 becomes 6 elements, the first three
    // repeated.
    if (this == &src) {
        CArray copy;
        copy.Copy(src);
        return Append(copy);
    }
    SetSize(m_nSize + src.m_nSize);
    for (int i = 0; i < src.m_nSize; ++i)
        m_pData[nOldSize + i] = src.m_pData[i];
    return nOldSize;
}

// Elements already present are assigned over, not rebuilt, and the destination keeps its own
// growth step. Copying an empty source releases the destination's buffer.
template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Copy(const CArray& src)
{
    if (this == &src)
        return;
    SetSize(src.m_nSize);
    for (int i = 0; i < src.m_nSize; ++i)
        m_pData[i] = src.m_pData[i];
}

// Inserts nCount copies of one value. With nIndex past the end, the gap between the old end and
// nIndex is filled with value-initialised elements.
template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(int nIndex, ARG_TYPE newElement, int nCount)
{
    if (nIndex < 0 || nCount <= 0)
        return;
    TYPE copy(newElement);  // newElement may live in this array
    if (nIndex >= m_nSize) {
        SetSize(nIndex + nCount, -1);
    } else {
        int nOldSize = m_nSize;
        SetSize(m_nSize + nCount, -1);
        // Runs from the top down because the source and target ranges can overlap; going upwards
        // would overwrite elements not yet moved. Inserting 2 at index 1 of 5 elements moves 4 to
        // 6, 3 to 5, 2 to 4 and 1 to 3, leaving slots 1 and 2 for the new value.
        for (int i = nOldSize - 1; i >= nIndex; --i)
            m_pData[i + nCount] = std::move(m_pData[i]);
    }
    for (int i = 0; i < nCount; ++i)
        m_pData[nIndex + i] = copy;
}

// Closes the gap by moving the later elements down. The capacity stays as it was, even when the
// last element goes; FreeExtra or RemoveAll gives it back.
template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RemoveAt(int nIndex, int nCount)
{
    ASSERT(nIndex >= 0 && nCount >= 0 && nIndex + nCount <= m_nSize);
    if (nIndex < 0 || nIndex >= m_nSize || nCount <= 0)
        return;
    // Written as a subtraction so that a very large nCount cannot overflow; it then means
    // everything from nIndex on.
    if (nCount > m_nSize - nIndex)
        nCount = m_nSize - nIndex;
    for (int i = nIndex + nCount; i < m_nSize; ++i)
        m_pData[i - nCount] = std::move(m_pData[i]);
    // The moved-from slots at the top are still constructed objects and must be destroyed before
    // the size drops, or whatever they own would leak. Removing 2 at index 1 of 5 moves 3 to 1 and
    // 4 to 2, then destroys slots 3 and 4.
    for (int i = m_nSize - nCount; i < m_nSize; ++i)
        m_pData[i].~TYPE();
    m_nSize -= nCount;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(int nStartIndex, CArray* pNewArray)
{
    if (pNewArray == NULL || nStartIndex < 0 || pNewArray->GetSize() == 0)
        return;
    // Working from a private copy lets pNewArray be this very array, whose elements shift and may
    // be reallocated during the insertion.
    CArray copy;
    copy.Copy(*pNewArray);
    // Opens the gap using the first element as filler; the loop after it then writes the real
    // values over the filler. The empty case has returned earlier, so element 0 exists.
    InsertAt(nStartIndex, copy.m_pData[0], copy.m_nSize);
    for (int i = 0; i < copy.m_nSize; ++i)
        m_pData[nStartIndex + i] = copy.m_pData[i];
}

// ---- CList ------------------------------------------------------------------------------------

template <class TYPE, class ARG_TYPE>
class CList : public CObject
{
protected:
    // A POSITION is the address of one of these nodes. Nodes do not move while in the list, so a
    // POSITION stays usable until its own node is removed or the list is cleared.
    struct CNode
    {
        CNode* pNext;                            // towards the tail, NULL at the tail
        CNode* pPrev;                            // towards the head, NULL at the head
        TYPE data;
    };

public:
    // Construction
    explicit CList(int nBlockSize = 10) : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}
    ~CList() override;

    // Attributes
    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }
    // The list must not be empty.
    TYPE& GetHead() { ASSERT(m_pNodeHead != NULL); return m_pNodeHead->data; }
    TYPE GetHead() const { ASSERT(m_pNodeHead != NULL); return m_pNodeHead->data; }
    TYPE& GetTail() { ASSERT(m_pNodeTail != NULL); return m_pNodeTail->data; }
    TYPE GetTail() const { ASSERT(m_pNodeTail != NULL); return m_pNodeTail->data; }

    // Operations
    TYPE RemoveHead();
    TYPE RemoveTail();
    POSITION AddHead(ARG_TYPE newElement);
    POSITION AddTail(ARG_TYPE newElement);
    void AddHead(CList* pNewList);
    void AddTail(CList* pNewList);
    void RemoveAll();

    // Iteration: GetNext/GetPrev return the element at rPosition and move it on
    // (to NULL past the end).
    POSITION GetHeadPosition() const { return (POSITION)m_pNodeHead; }
    POSITION GetTailPosition() const { return (POSITION)m_pNodeTail; }
    TYPE& GetNext(POSITION& rPosition);
    TYPE GetNext(POSITION& rPosition) const;
    TYPE& GetPrev(POSITION& rPosition);
    TYPE GetPrev(POSITION& rPosition) const;
    TYPE& GetAt(POSITION position) { return Node(position)->data; }
    TYPE GetAt(POSITION position) const { return Node(position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { Node(pos)->data = newElement; }
    // The position is dead after this call; to remove while walking, fetch the next position with
    // GetNext first.
    void RemoveAt(POSITION position);
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement);
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement);

    // Searching: linear, from after startAfter (NULL: from the head).
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const;
    // The nIndex-th position from the head, NULL when out of range.
    POSITION FindIndex(int nIndex) const;

protected:
    // Turns a caller's POSITION back into a node. Nothing checks that the node belongs to this
    // list, so positions must not be mixed between lists.
    static CNode* Node(POSITION pos) { ASSERT(pos != NULL); return reinterpret_cast<CNode*>(pos); }
    CNode* NewNode(CNode* pPrev, CNode* pNext, ARG_TYPE value);
    void FreeNode(CNode* pNode);

    CNode* m_pNodeHead = NULL;                   // first node, NULL when empty
    CNode* m_pNodeTail = NULL;                   // last node, NULL when empty
    int m_nCount = 0;                            // nodes in the list
    CNode* m_pNodeFree = NULL;                   // chain of unused nodes (linked by pNext)
    CPlex* m_pBlocks = NULL;                     // all node blocks
    int m_nBlockSize;                            // nodes per block
};

template <class TYPE, class ARG_TYPE>
CList<TYPE, ARG_TYPE>::~CList()
{
    RemoveAll();
}

// Takes a node from the free chain and sets its own two links only. The caller must then point the
// neighbours, or the head and tail, at it.
template <class TYPE, class ARG_TYPE>
typename CList<TYPE, ARG_TYPE>::CNode* CList<TYPE, ARG_TYPE>::NewNode(CNode* pPrev, CNode* pNext,
                                                                      ARG_TYPE value)
{
    TYPE copy(value);  // value may live in a node of this list
    if (m_pNodeFree == NULL) {
        CPlex* pBlock = CPlex::Create(m_pBlocks, (UINT)m_nBlockSize, sizeof(CNode));
        CNode* pNode = static_cast<CNode*>(pBlock->data()) + m_nBlockSize - 1;
        // Threading the new block from its last node to its first leaves node 0 at the front of
        // the chain, so nodes are handed out in ascending address order.
        for (int i = m_nBlockSize - 1; i >= 0; --i, --pNode) {
            pNode->pNext = m_pNodeFree;
            m_pNodeFree = pNode;
        }
    }
    CNode* pNode = m_pNodeFree;
    m_pNodeFree = m_pNodeFree->pNext;
    pNode->pPrev = pPrev;
    pNode->pNext = pNext;
    // Until this point the data part of the node is raw memory, or an object already destroyed by
    // FreeNode, so it has to be constructed and not assigned.
    new (&pNode->data) TYPE(std::move(copy));
    ++m_nCount;
    return pNode;
}

// The node must already be unlinked when this is called. For the last node RemoveAll runs, and it
// would destroy the data a second time if the head still pointed here.
template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::FreeNode(CNode* pNode)
{
    pNode->data.~TYPE();
    pNode->pNext = m_pNodeFree;
    m_pNodeFree = pNode;
    --m_nCount;
    if (m_nCount == 0)
        RemoveAll();  // the last node gone: give the blocks back
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAll()
{
    // Reading pNext after destroying data is valid, as the destructor touches the element only and
    // the blocks are released further down. Nodes on the free chain are not visited, because they
    // hold no constructed element.
    for (CNode* pNode = m_pNodeHead; pNode != NULL; pNode = pNode->pNext)
        pNode->data.~TYPE();
    m_nCount = 0;
    m_pNodeHead = m_pNodeTail = m_pNodeFree = NULL;
    if (m_pBlocks != NULL)
        m_pBlocks->FreeDataChain();
    m_pBlocks = NULL;
}

// In an empty list the new node becomes both head and tail, which is why one branch sets the tail.
template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::AddHead(ARG_TYPE newElement)
{
    CNode* pNode = NewNode(NULL, m_pNodeHead, newElement);
    if (m_pNodeHead != NULL)
        m_pNodeHead->pPrev = pNode;
    else
        m_pNodeTail = pNode;
    m_pNodeHead = pNode;
    return (POSITION)pNode;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::AddTail(ARG_TYPE newElement)
{
    CNode* pNode = NewNode(m_pNodeTail, NULL, newElement);
    if (m_pNodeTail != NULL)
        m_pNodeTail->pNext = pNode;
    else
        m_pNodeHead = pNode;
    m_pNodeTail = pNode;
    return (POSITION)pNode;
}

// Copies the elements and leaves the other list unchanged. Putting 1, 2 in front of 3 adds 2 first
// and then 1, giving 1, 2, 3.
template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddHead(CList* pNewList)
{
    if (pNewList == NULL)
        return;
    // Walk backwards so that the other list keeps its order at our head.
    POSITION pos = pNewList->GetTailPosition();
    // Taken before the loop, because when a list is added to itself each AddHead also lengthens
    // the chain being walked. For 1, 2 the walk stops after two nodes, leaving 1, 2, 1, 2.
    int n = pNewList->GetCount();  // bounded in case pNewList is this list
    while (pos != NULL && n-- > 0)
        AddHead(pNewList->GetPrev(pos));
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddTail(CList* pNewList)
{
    if (pNewList == NULL)
        return;
    POSITION pos = pNewList->GetHeadPosition();
    int n = pNewList->GetCount();  // bounded in case pNewList is this list
    while (pos != NULL && n-- > 0)
        AddTail(pNewList->GetNext(pos));
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveHead()
{
    ASSERT(m_pNodeHead != NULL);
    if (m_pNodeHead == NULL)
        return TYPE();
    CNode* pOld = m_pNodeHead;
    // The value is moved out before FreeNode, which destroys the element and, for the last node,
    // releases the block it lives in.
    TYPE value(std::move(pOld->data));
    m_pNodeHead = pOld->pNext;
    if (m_pNodeHead != NULL)
        m_pNodeHead->pPrev = NULL;
    else
        m_pNodeTail = NULL;
    FreeNode(pOld);
    return value;
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveTail()
{
    ASSERT(m_pNodeTail != NULL);
    if (m_pNodeTail == NULL)
        return TYPE();
    CNode* pOld = m_pNodeTail;
    TYPE value(std::move(pOld->data));
    m_pNodeTail = pOld->pPrev;
    if (m_pNodeTail != NULL)
        m_pNodeTail->pNext = NULL;
    else
        m_pNodeHead = NULL;
    FreeNode(pOld);
    return value;
}

// The position is advanced before the element is returned, so the caller may remove the element
// just returned and carry on, provided its old position was saved for RemoveAt. rPosition must not
// be NULL on entry.
template <class TYPE, class ARG_TYPE>
TYPE& CList<TYPE, ARG_TYPE>::GetNext(POSITION& rPosition)
{
    CNode* pNode = Node(rPosition);
    rPosition = (POSITION)pNode->pNext;
    return pNode->data;
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::GetNext(POSITION& rPosition) const
{
    CNode* pNode = Node(rPosition);
    rPosition = (POSITION)pNode->pNext;
    return pNode->data;
}

template <class TYPE, class ARG_TYPE>
TYPE& CList<TYPE, ARG_TYPE>::GetPrev(POSITION& rPosition)
{
    CNode* pNode = Node(rPosition);
    rPosition = (POSITION)pNode->pPrev;
    return pNode->data;
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::GetPrev(POSITION& rPosition) const
{
    CNode* pNode = Node(rPosition);
    rPosition = (POSITION)pNode->pPrev;
    return pNode->data;
}

// The head and tail tests are independent: a sole node passes both, leaving both pointers NULL
// before FreeNode releases the blocks.
template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAt(POSITION position)
{
    CNode* pOld = Node(position);
    if (pOld == m_pNodeHead)
        m_pNodeHead = pOld->pNext;
    else
        pOld->pPrev->pNext = pOld->pNext;
    if (pOld == m_pNodeTail)
        m_pNodeTail = pOld->pPrev;
    else
        pOld->pNext->pPrev = pOld->pPrev;
    FreeNode(pOld);
}

// A NULL position means the front of the list here, and the back of it in InsertAfter.
template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement)
{
    if (position == NULL)
        return AddHead(newElement);
    CNode* pOld = Node(position);
    CNode* pNode = NewNode(pOld->pPrev, pOld, newElement);
    if (pOld->pPrev != NULL)
        pOld->pPrev->pNext = pNode;
    else
        m_pNodeHead = pNode;
    // Comes last because the test above still needs the old predecessor to find the neighbour to
    // relink.
    pOld->pPrev = pNode;
    return (POSITION)pNode;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement)
{
    if (position == NULL)
        return AddTail(newElement);
    CNode* pOld = Node(position);
    CNode* pNode = NewNode(pOld, pOld->pNext, newElement);
    if (pOld->pNext != NULL)
        pOld->pNext->pPrev = pNode;
    else
        m_pNodeTail = pNode;
    pOld->pNext = pNode;
    return (POSITION)pNode;
}

// The node at startAfter is not examined itself, so passing back the previous result finds the
// next match.
template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const
{
    CNode* pNode = startAfter == NULL ? m_pNodeHead : Node(startAfter)->pNext;
    for (; pNode != NULL; pNode = pNode->pNext) {
        if (CompareElements(&pNode->data, &searchValue))
            return (POSITION)pNode;
    }
    return NULL;
}

// Walks from the head, so the cost grows with nIndex; a loop over the whole list is better done
// with GetNext.
template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::FindIndex(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nCount)
        return NULL;
    CNode* pNode = m_pNodeHead;
    while (nIndex-- > 0)
        pNode = pNode->pNext;
    return (POSITION)pNode;
}

// ---- CMap -------------------------------------------------------------------------------------

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject
{
protected:
    // Associations stay at one address while their key is in the map, so a reference from
    // operator[] survives later additions. It ends when that key is removed or the map is cleared.
    struct CAssoc
    {
        CAssoc* pNext;                           // next in the bucket (or the free chain)
        UINT nHashValue;                         // the bucket this association is in
        KEY key;
        VALUE value;
    };

public:
    typedef KEY BASE_KEY;
    typedef ARG_KEY BASE_ARG_KEY;
    typedef VALUE BASE_VALUE;
    typedef ARG_VALUE BASE_ARG_VALUE;

    // Construction
    explicit CMap(int nBlockSize = 10) : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}
    ~CMap() override;

    // Attributes
    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }
    BOOL Lookup(ARG_KEY key, VALUE& rValue) const;

    // Operations
    // The value for key, added (value-initialised) when the key is new.
    VALUE& operator[](ARG_KEY key);
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(ARG_KEY key);
    void RemoveAll();

    // Iteration: bucket by bucket, newest first within a bucket.
    POSITION GetStartPosition() const { return m_nCount == 0 ? NULL : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const;

    // Hash table: fixed size, chosen before the first addition (a prime such as 17).
    UINT GetHashTableSize() const { return m_nHashTableSize; }
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE);

protected:
    CAssoc* GetAssocAt(ARG_KEY key, UINT& nHash) const;
    CAssoc* NewAssoc(ARG_KEY key);
    void FreeAssoc(CAssoc* pAssoc);

    CAssoc** m_pHashTable = NULL;                // m_nHashTableSize bucket heads, NULL until first use
    UINT m_nHashTableSize = 17;                  // buckets
    int m_nCount = 0;                            // associations
    CAssoc* m_pFreeList = NULL;                  // unused associations
    CPlex* m_pBlocks = NULL;                     // all association blocks
    int m_nBlockSize;                            // associations per block
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::~CMap()
{
    RemoveAll();
}

// Sets the number of buckets, and has no effect on a map with associations or for a size of 0.
// With bAllocNow FALSE only the size is recorded and operator[] allocates the table at the first
// addition.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::InitHashTable(UINT hashSize, BOOL bAllocNow)
{
    ASSERT(m_nCount == 0);
    if (m_nCount != 0 || hashSize == 0 || hashSize > 0x7FFFFFFFu / sizeof(CAssoc*))
        return;  // the buckets of present associations cannot change
    delete[] m_pHashTable;
    m_pHashTable = NULL;
    if (bAllocNow) {
        // The trailing parentheses set all bucket heads to NULL, which the chain walks depend on.
        // If the allocation fails, the table is NULL and the old size still stands, so the map
        // remains empty and consistent.
        m_pHashTable = new (std::nothrow) CAssoc*[hashSize]();
        if (m_pHashTable == NULL)
            AfxThrowMemoryException();
    }
    m_nHashTableSize = hashSize;
}

// Destroys the keys and values still in buckets, then frees the table and the blocks. The bucket
// count is kept, so the next addition builds a table of the same size.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveAll()
{
    if (m_pHashTable != NULL) {
        for (UINT n = 0; n < m_nHashTableSize; ++n) {
            for (CAssoc* p = m_pHashTable[n]; p != NULL; p = p->pNext) {
                p->key.~KEY();
                p->value.~VALUE();
            }
        }
    }
    delete[] m_pHashTable;
    m_pHashTable = NULL;
    m_nCount = 0;
    m_pFreeList = NULL;
    if (m_pBlocks != NULL)
        m_pBlocks->FreeDataChain();
    m_pBlocks = NULL;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc*
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetAssocAt(ARG_KEY key, UINT& nHash) const
{
    // Set even when there is no table or no match, because operator[] uses it to place the new
    // association.
    nHash = HashKey<ARG_KEY>(key) % m_nHashTableSize;
    if (m_pHashTable == NULL)
        return NULL;
    for (CAssoc* p = m_pHashTable[nHash]; p != NULL; p = p->pNext) {
        if (CompareElements(&p->key, &key))
            return p;
    }
    return NULL;
}

// Returns an association with its key and value constructed but not yet in a bucket; operator[]
// fills in nHashValue and the chain link.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc*
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::NewAssoc(ARG_KEY key)
{
    if (m_pFreeList == NULL) {
        CPlex* pBlock = CPlex::Create(m_pBlocks, (UINT)m_nBlockSize, sizeof(CAssoc));
        CAssoc* pAssoc = static_cast<CAssoc*>(pBlock->data()) + m_nBlockSize - 1;
        for (int i = m_nBlockSize - 1; i >= 0; --i, --pAssoc) {
            pAssoc->pNext = m_pFreeList;
            m_pFreeList = pAssoc;
        }
    }
    CAssoc* pAssoc = m_pFreeList;
    // Both objects are built while the node is still first on the free chain, so a constructor
    // that throws leaves the chain and the count unchanged.
    new (&pAssoc->key) KEY(key);
    new (&pAssoc->value) VALUE();
    m_pFreeList = m_pFreeList->pNext;
    ++m_nCount;
    return pAssoc;
}

// The association must be out of its bucket before this call, since removing the last one runs
// RemoveAll, which destroys everything it finds in the buckets. The table itself goes then too.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::FreeAssoc(CAssoc* pAssoc)
{
    pAssoc->key.~KEY();
    pAssoc->value.~VALUE();
    pAssoc->pNext = m_pFreeList;
    m_pFreeList = pAssoc;
    --m_nCount;
    if (m_nCount == 0)
        RemoveAll();  // the last association gone: give everything back
}

// On a miss rValue is left untouched, and unlike operator[] the key is not added.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Lookup(ARG_KEY key, VALUE& rValue) const
{
    UINT nHash;
    CAssoc* pAssoc = GetAssocAt(key, nHash);
    if (pAssoc == NULL)
        return FALSE;
    rValue = pAssoc->value;
    return TRUE;
}

// Reading through this also adds: a missing key enters the map with a value-initialised value. Use
// Lookup to test for presence.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
VALUE& CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::operator[](ARG_KEY key)
{
    UINT nHash;
    CAssoc* pAssoc = GetAssocAt(key, nHash);
    if (pAssoc == NULL) {
        // nHash was computed with the current m_nHashTableSize, and the table is created with that
        // same size, so the bucket index stays valid.
        if (m_pHashTable == NULL)
            InitHashTable(m_nHashTableSize);
        pAssoc = NewAssoc(key);
        pAssoc->nHashValue = nHash;
        pAssoc->pNext = m_pHashTable[nHash];
        m_pHashTable[nHash] = pAssoc;
    }
    return pAssoc->value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveKey(ARG_KEY key)
{
    if (m_pHashTable == NULL)
        return FALSE;
    // Holds the address of the link that leads to the current association, either the bucket head
    // or the previous pNext, so unlinking needs no special case for the first in a chain.
    CAssoc** ppAssocPrev = &m_pHashTable[HashKey<ARG_KEY>(key) % m_nHashTableSize];
    for (CAssoc* pAssoc = *ppAssocPrev; pAssoc != NULL; pAssoc = pAssoc->pNext) {
        if (CompareElements(&pAssoc->key, &key)) {
            *ppAssocPrev = pAssoc->pNext;
            FreeAssoc(pAssoc);
            return TRUE;
        }
        ppAssocPrev = &pAssoc->pNext;
    }
    return FALSE;
}

// Returns the association at the position and finds the following one before returning, so the key
// just returned may be removed without disturbing the walk.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetNextAssoc(POSITION& rNextPosition, KEY& rKey,
                                                        VALUE& rValue) const
{
    ASSERT(m_pHashTable != NULL && rNextPosition != NULL);
    CAssoc* pAssocRet = reinterpret_cast<CAssoc*>(rNextPosition);
    // The start position is a marker and not an address, so the first non-empty bucket is looked
    // up here. GetStartPosition gives the marker only for a map that has associations, so one
    // exists.
    if (pAssocRet == reinterpret_cast<CAssoc*>(BEFORE_START_POSITION)) {
        pAssocRet = NULL;
        for (UINT n = 0; n < m_nHashTableSize && pAssocRet == NULL; ++n)
            pAssocRet = m_pHashTable[n];
        ASSERT(pAssocRet != NULL);
    }
    CAssoc* pAssocNext = pAssocRet->pNext;
    // When the chain ends, the stored bucket number lets the search resume without hashing the key
    // again. From the end of bucket 3 of 17 it tries 4 to 16, and finding nothing leaves NULL,
    // which ends the iteration.
    for (UINT n = pAssocRet->nHashValue + 1; pAssocNext == NULL && n < m_nHashTableSize; ++n)
        pAssocNext = m_pHashTable[n];
    rNextPosition = (POSITION)pAssocNext;
    rKey = pAssocRet->key;
    rValue = pAssocRet->value;
}

// ---- Typed pointer wrappers -------------------------------------------------------------------

template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS
{
public:
    // These wrappers add only casts; storage, growth and range handling stay in BASE_CLASS, and
    // methods not redefined here are inherited with the base element type.
    TYPE GetAt(int nIndex) const { return (TYPE)BASE_CLASS::GetAt(nIndex); }
    // The reference cast views the base's slot as a TYPE, so TYPE must be a pointer with the same
    // size and representation as the base's element. The cast does not check what the pointer
    // points to.
    TYPE& ElementAt(int nIndex) { return (TYPE&)BASE_CLASS::ElementAt(nIndex); }
    void SetAt(int nIndex, TYPE ptr) { BASE_CLASS::SetAt(nIndex, ptr); }
    void SetAtGrow(int nIndex, TYPE newElement) { BASE_CLASS::SetAtGrow(nIndex, newElement); }
    int Add(TYPE newElement) { return BASE_CLASS::Add(newElement); }
    int Append(const CTypedPtrArray& src) { return BASE_CLASS::Append(src); }
    void Copy(const CTypedPtrArray& src) { BASE_CLASS::Copy(src); }
    void InsertAt(int nIndex, TYPE newElement, int nCount = 1)
        { BASE_CLASS::InsertAt(nIndex, newElement, nCount); }
    void InsertAt(int nStartIndex, CTypedPtrArray* pNewArray)
        { BASE_CLASS::InsertAt(nStartIndex, pNewArray); }
    TYPE* GetData() { return (TYPE*)BASE_CLASS::GetData(); }
    TYPE operator[](int nIndex) const { return (TYPE)BASE_CLASS::operator[](nIndex); }
    TYPE& operator[](int nIndex) { return (TYPE&)BASE_CLASS::operator[](nIndex); }
};

// Typed face of a pointer list. Removing or clearing elements discards the pointers only; the
// objects they point to remain the caller's to delete.
template <class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS
{
public:
    explicit CTypedPtrList(int nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

    // As the result refers to the node's own slot, assigning to it replaces the pointer stored in
    // the list.
    TYPE& GetHead() { return (TYPE&)BASE_CLASS::GetHead(); }
    TYPE GetHead() const { return (TYPE)BASE_CLASS::GetHead(); }
    TYPE& GetTail() { return (TYPE&)BASE_CLASS::GetTail(); }
    TYPE GetTail() const { return (TYPE)BASE_CLASS::GetTail(); }
    TYPE RemoveHead() { return (TYPE)BASE_CLASS::RemoveHead(); }
    TYPE RemoveTail() { return (TYPE)BASE_CLASS::RemoveTail(); }
    POSITION AddHead(TYPE newElement) { return BASE_CLASS::AddHead(newElement); }
    POSITION AddTail(TYPE newElement) { return BASE_CLASS::AddTail(newElement); }
    // Accepts only a list of the same wrapper type, so pointers of another type cannot be merged
    // in by this route.
    void AddHead(CTypedPtrList* pNewList) { BASE_CLASS::AddHead(pNewList); }
    void AddTail(CTypedPtrList* pNewList) { BASE_CLASS::AddTail(pNewList); }
    TYPE& GetNext(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetNext(rPosition); }
    TYPE GetNext(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetNext(rPosition); }
    TYPE& GetPrev(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetPrev(rPosition); }
    TYPE GetPrev(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetPrev(rPosition); }
    TYPE& GetAt(POSITION position) { return (TYPE&)BASE_CLASS::GetAt(position); }
    TYPE GetAt(POSITION position) const { return (TYPE)BASE_CLASS::GetAt(position); }
    void SetAt(POSITION pos, TYPE newElement) { BASE_CLASS::SetAt(pos, newElement); }
};

// Typed face of a map whose keys and values are pointers or convert to the given types. BASE_CLASS
// must supply the BASE_ typedefs that CMap declares, as the signatures here are built from them.
template <class BASE_CLASS, class KEY, class VALUE>
class CTypedPtrMap : public BASE_CLASS
{
public:
    explicit CTypedPtrMap(int nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

    // The base writes straight into the caller's variable through the reference cast, so VALUE
    // must have the same size and representation as the base's value type.
    BOOL Lookup(typename BASE_CLASS::BASE_ARG_KEY key, VALUE& rValue) const
        { return BASE_CLASS::Lookup(key, (typename BASE_CLASS::BASE_VALUE&)rValue); }
    VALUE& operator[](typename BASE_CLASS::BASE_ARG_KEY key)
        { return (VALUE&)BASE_CLASS::operator[](key); }
    void SetAt(KEY key, VALUE newValue) { BASE_CLASS::SetAt(key, newValue); }
    BOOL RemoveKey(KEY key) { return BASE_CLASS::RemoveKey(key); }
    void GetNextAssoc(POSITION& rPosition, KEY& rKey, VALUE& rValue) const
    {
        // Typed variables cannot bind to the base's reference parameters, so the results pass
        // through locals of the base types and are cast afterwards.
        typename BASE_CLASS::BASE_KEY key;
        typename BASE_CLASS::BASE_VALUE value;
        BASE_CLASS::GetNextAssoc(rPosition, key, value);
        rKey = (KEY)key;
        rValue = (VALUE)value;
    }
};
