// SHA-256 of FIPS 180-4, written for clarity over speed: routines are a few hundred bytes.
#include "Sha256.h"

#include <string.h>

static const DWORD kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

static inline DWORD Ror(DWORD x, int n) { return (x >> n) | (x << (32 - n)); }

void CSha256::Reset()
{
    static const DWORD init[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    memcpy(m_state, init, sizeof init);
    m_nBytes = 0;
    m_nBlock = 0;
}

void CSha256::Block(const BYTE* p)
{
    DWORD w[64];
    for (int i = 0; i < 16; i++)
        w[i] = (DWORD(p[4 * i]) << 24) | (DWORD(p[4 * i + 1]) << 16) | (DWORD(p[4 * i + 2]) << 8) | p[4 * i + 3];
    for (int i = 16; i < 64; i++) {
        DWORD s0 = Ror(w[i - 15], 7) ^ Ror(w[i - 15], 18) ^ (w[i - 15] >> 3);
        DWORD s1 = Ror(w[i - 2], 17) ^ Ror(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    DWORD a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    DWORD e = m_state[4], f = m_state[5], g = m_state[6], h = m_state[7];
    for (int i = 0; i < 64; i++) {
        DWORD t1 = h + (Ror(e, 6) ^ Ror(e, 11) ^ Ror(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
        DWORD t2 = (Ror(a, 2) ^ Ror(a, 13) ^ Ror(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g; g = f; f = e; e = d + t1;
        d = c; c = b; b = a; a = t1 + t2;
    }
    m_state[0] += a; m_state[1] += b; m_state[2] += c; m_state[3] += d;
    m_state[4] += e; m_state[5] += f; m_state[6] += g; m_state[7] += h;
}

void CSha256::Update(const void* data, size_t size)
{
    const BYTE* p = (const BYTE*)data;
    m_nBytes += size;
    while (size > 0) {
        if (m_nBlock == 0 && size >= 64) {
            Block(p);
            p += 64;
            size -= 64;
            continue;
        }
        size_t n = 64 - m_nBlock;
        if (n > size)
            n = size;
        memcpy(m_block + m_nBlock, p, n);
        m_nBlock += UINT(n);
        p += n;
        size -= n;
        if (m_nBlock == 64) {
            Block(m_block);
            m_nBlock = 0;
        }
    }
}

void CSha256::Final(BYTE digest[SHA256_SIZE])
{
    uint64_t bits = m_nBytes * 8;
    static const BYTE pad[64] = {0x80};
    Update(pad, m_nBlock < 56 ? 56 - m_nBlock : 120 - m_nBlock);
    BYTE len[8];
    for (int i = 0; i < 8; i++)
        len[i] = BYTE(bits >> (56 - 8 * i));
    Update(len, 8);
    for (int i = 0; i < 8; i++) {
        digest[4 * i] = BYTE(m_state[i] >> 24);
        digest[4 * i + 1] = BYTE(m_state[i] >> 16);
        digest[4 * i + 2] = BYTE(m_state[i] >> 8);
        digest[4 * i + 3] = BYTE(m_state[i]);
    }
}

void Sha256(const void* data, size_t size, BYTE digest[SHA256_SIZE])
{
    CSha256 h;
    h.Update(data, size);
    h.Final(digest);
}

static int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

BOOL Sha256ListContains(const char* list, const BYTE digest[SHA256_SIZE])
{
    if (!list)
        return FALSE;
    const char* p = list;
    while (*p) {
        if (HexValue(*p) < 0) {
            p++;
            continue;
        }
        const char* start = p;
        while (HexValue(*p) >= 0)
            p++;
        // A run of any other length is no digest; it matches nothing.
        if (p - start != 2 * SHA256_SIZE)
            continue;
        BOOL same = TRUE;
        for (int i = 0; i < SHA256_SIZE && same; i++)
            same = BYTE(HexValue(start[2 * i]) * 16 + HexValue(start[2 * i + 1])) == digest[i];
        if (same)
            return TRUE;
    }
    return FALSE;
}
