// CPlex: the block allocator under the lists and maps. Nodes are carved from blocks of
// nBlockSize entries; blocks are chained and freed together when the container empties.
#pragma once

#include "afx.h"

struct alignas(8) CPlex
{
    CPlex* pNext;                                // next block of the chain

    void* data() { return this + 1; }

    // Adds a block of nMax elements of cbElement bytes at the head of the chain; throws
    // the memory exception when it cannot.
    static CPlex* PASCAL Create(CPlex*& pHead, UINT nMax, UINT cbElement);
    void FreeDataChain();                        // frees this block and all after it
};
