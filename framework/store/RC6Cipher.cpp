// RC6-32/20 as published: key schedule with P32 = 0xB7E15163 and Q32 = 0x9E3779B9,
// 3 * max(44, c) mixing steps, and the block function with f(x) = x * (2x + 1) <<< 5.
#include "RC6Cipher.h"

#include <string.h>

namespace {

// Enciphers and deciphers buffers in place with RC6. SetKey expands the key into the round keys in
// m_s, which both block functions read; the buffer functions run these over the whole blocks and
// handle the remaining bytes themselves. SetKey has to succeed first: Encrypt and Decrypt test
// m_keyed, while the block functions leave that to their caller.
inline uint32_t Rotl(uint32_t x, uint32_t n) {
    n &= 31;
    return n ? (x << n) | (x >> (32 - n)) : x;
}
inline uint32_t Rotr(uint32_t x, uint32_t n) {
    n &= 31;
    return n ? (x >> n) | (x << (32 - n)) : x;
}
inline uint32_t Load32(const BYTE* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}
inline void Store32(BYTE* p, uint32_t v) {
    p[0] = (BYTE)v;
    p[1] = (BYTE)(v >> 8);
    p[2] = (BYTE)(v >> 16);
    p[3] = (BYTE)(v >> 24);
}

}  // namespace

CRC6Cipher::CRC6Cipher() : m_keyed(FALSE) { memset(m_s, 0, sizeof(m_s)); }

CRC6Cipher::~CRC6Cipher() { memset(m_s, 0, sizeof(m_s)); }

BOOL CRC6Cipher::SetKey(const BYTE* key, int bits) {
    // Cleared before the checks, so a rejected key also ends the use of an earlier one.
    m_keyed = FALSE;
    if (!key || bits < 32 || bits > MAX_KEY_BYTES * 8)
        return FALSE;
    const int words = bits / 32;
    uint32_t l[MAX_KEY_BYTES / 4];
    for (int i = 0; i < words; ++i)
        l[i] = Load32(key + 4 * i);
    m_s[0] = 0xB7E15163u;
    for (int i = 1; i < ROUND_KEYS; ++i)
        m_s[i] = m_s[i - 1] + 0x9E3779B9u;
    uint32_t a = 0, b = 0;
    int i = 0, j = 0;
    // A key has at most 8 words, so the 44 round keys decide the count: 3 * 44 = 132 steps, three
    // passes over m_s.
    const int steps = 3 * (words > ROUND_KEYS ? words : ROUND_KEYS);
    for (int k = 0; k < steps; ++k) {
        a = m_s[i] = Rotl(m_s[i] + a + b, 3);
        // Uses the a computed just above, both in the sum and in the rotation count, so the two
        // lines cannot change places.
        b = l[j] = Rotl(l[j] + a + b, a + b);
        i = (i + 1) % ROUND_KEYS;
        j = (j + 1) % words;
    }
    memset(l, 0, sizeof(l));
    m_keyed = TRUE;
    return TRUE;
}

void CRC6Cipher::EncryptBlock(BYTE* block) const {
    uint32_t a = Load32(block), b = Load32(block + 4), c = Load32(block + 8),
             d = Load32(block + 12);
    b += m_s[0];
    d += m_s[1];
    for (int r = 1; r <= ROUNDS; ++r) {
        uint32_t t = Rotl(b * (2 * b + 1), 5);
        uint32_t u = Rotl(d * (2 * d + 1), 5);
        a = Rotl(a ^ t, u) + m_s[2 * r];
        c = Rotl(c ^ u, t) + m_s[2 * r + 1];
        // Turns the words one place, (a, b, c, d) becoming (b, c, d, a), so that the next round
        // mixes the other pair.
        uint32_t x = a;
        a = b;
        b = c;
        c = d;
        d = x;
    }
    a += m_s[2 * ROUNDS + 2];
    c += m_s[2 * ROUNDS + 3];
    Store32(block, a);
    Store32(block + 4, b);
    Store32(block + 8, c);
    Store32(block + 12, d);
}

void CRC6Cipher::DecryptBlock(BYTE* block) const {
    uint32_t a = Load32(block), b = Load32(block + 4), c = Load32(block + 8),
             d = Load32(block + 12);
    // Undoes EncryptBlock from its end: the closing keys come off first, then the rounds run from
    // 20 down to 1.
    c -= m_s[2 * ROUNDS + 3];
    a -= m_s[2 * ROUNDS + 2];
    for (int r = ROUNDS; r >= 1; --r) {
        uint32_t x = d;
        d = c;
        c = b;
        b = a;
        a = x;
        // The round changed only a and c, so once the words are turned back, b and d give the same
        // u and t as in enciphering.
        uint32_t u = Rotl(d * (2 * d + 1), 5);
        uint32_t t = Rotl(b * (2 * b + 1), 5);
        c = Rotr(c - m_s[2 * r + 1], t) ^ u;
        a = Rotr(a - m_s[2 * r], u) ^ t;
    }
    d -= m_s[1];
    b -= m_s[0];
    Store32(block, a);
    Store32(block + 4, b);
    Store32(block + 8, c);
    Store32(block + 12, d);
}

int CRC6Cipher::Encrypt(BYTE* buffer, int length) const {
    if (!m_keyed || !buffer || length < 0)
        return 0;
    // Clearing the low four bits rounds down to whole blocks: 37 gives 32, leaving a tail of 5
    // bytes.
    const int whole = length & ~15;
    for (int i = 0; i < whole; i += 16)
        EncryptBlock(buffer + i);
    for (int i = whole; i < length; ++i)
        buffer[i] ^= (BYTE)TAIL_XOR;
    return length;
}

int CRC6Cipher::Decrypt(BYTE* buffer, int length) const {
    if (!m_keyed || !buffer || length < 0)
        return 0;
    const int whole = length & ~15;
    for (int i = 0; i < whole; i += 16)
        DecryptBlock(buffer + i);
    for (int i = whole; i < length; ++i)
        buffer[i] ^= (BYTE)TAIL_XOR;
    return length;
}
