// SHA-256 (FIPS 180-4) and the list of permitted digests: hex digests of 64 digits,
// separated by anything that is not a hex digit (spaces, commas, new lines).
#pragma once

#include "vntypes.h"

#define SHA256_SIZE 32

class CSha256
{
public:
    CSha256() { Reset(); }
    void Reset();
    void Update(const void* data, size_t size);
    void Final(BYTE digest[SHA256_SIZE]);   // leaves the object to be Reset

private:
    void Block(const BYTE* p);

    DWORD m_state[8];      // running hash
    uint64_t m_nBytes;     // message bytes so far
    BYTE m_block[64];      // partial block
    UINT m_nBlock;         // bytes in m_block, 0-63
};

void Sha256(const void* data, size_t size, BYTE digest[SHA256_SIZE]);

// TRUE when `list` names `digest` (hex, either case). An empty or NULL list names nothing.
BOOL Sha256ListContains(const char* list, const BYTE digest[SHA256_SIZE]);
