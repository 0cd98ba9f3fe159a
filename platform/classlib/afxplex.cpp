// CPlex: block allocation for the lists and maps.
#include <cstdlib>
#include "afxplex.h"

// Create puts each new block at the head of a singly linked chain, and FreeDataChain walks that
// chain from the block it is called on.
CPlex* PASCAL CPlex::Create(CPlex*& pHead, UINT nMax, UINT cbElement)
{
    // The zero tests come first so that the division is defined; dividing keeps header plus
    // elements within 0x7FFFFFFF without an overflow.
    if (nMax == 0 || cbElement == 0 || nMax > (0x7FFFFFFFu - sizeof(CPlex)) / cbElement)
        AfxThrowMemoryException();
    CPlex* p = static_cast<CPlex*>(malloc(sizeof(CPlex) + (size_t)nMax * cbElement));
    if (p == NULL)
        AfxThrowMemoryException();
    p->pNext = pHead;
    pHead = p;
    return p;
}

void CPlex::FreeDataChain()
{
    CPlex* p = this;
    while (p != NULL) {
        // Read before the free, because the link lies inside the block.
        CPlex* pNext = p->pNext;
        free(p);
        p = pNext;
    }
}
