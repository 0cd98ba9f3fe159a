// CRC6Cipher: RC6-32/20 (32-bit words, 20 rounds, 44 round keys) over 16-byte blocks in ECB
// mode, block words little-endian, for the enciphered INI files. Bytes after the last whole
// block are combined with one fixed byte by XOR. This hides text; it protects nothing:
// identical blocks give identical output.
#pragma once

#include "vntypes.h"

class CRC6Cipher {
public:
    enum { ROUNDS = 20, ROUND_KEYS = 2 * ROUNDS + 4, MAX_KEY_BYTES = 32 };
    enum { TAIL_XOR = 0xA5 };   // the byte the tail is XORed with, both ways

    CRC6Cipher();
    virtual ~CRC6Cipher();

    // Keys the cipher with bits / 32 little-endian words of key (bytes beyond the last whole
    // word are not used); FALSE, unkeyed, for fewer than 32 or more than 256 bits.
    BOOL SetKey(const BYTE* key, int bits);
    BOOL IsKeyed() const { return m_keyed; }

    // In place over length bytes; return length, or 0 when unkeyed or buffer is NULL.
    int Encrypt(BYTE* buffer, int length) const;
    int Decrypt(BYTE* buffer, int length) const;

    // One 16-byte block in place.
    void EncryptBlock(BYTE* block) const;
    void DecryptBlock(BYTE* block) const;

private:
    uint32_t m_s[ROUND_KEYS];   // round keys S[0..43]
    BOOL m_keyed;               // SetKey succeeded
};
