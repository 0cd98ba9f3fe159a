// RC6-32/20 against the published test vectors, and the tail that lies after the last
// whole block.
#include "RC6Cipher.h"

#include <gtest/gtest.h>

#include <string.h>
#include <string>
#include <vector>

namespace {

// Reads two digits a byte, so "8fc3" gives 0x8F, 0xC3. Spaces before a pair are skipped and a
// single digit left at the end is dropped.
std::vector<BYTE> Hex(const char* text) {
    std::vector<BYTE> out;
    for (const char* p = text; p[0] && p[1]; p += 2) {
        while (*p == ' ')
            ++p;
        unsigned v = 0;
        sscanf(p, "%2x", &v);
        out.push_back((BYTE)v);
    }
    return out;
}

// All three are hex text. The key's length sets its size: 32, 48 or 64 digits for 128, 192 or 256
// bits.
struct Vector {
    const char* key;
    const char* plain;
    const char* cipher;
};

const Vector kVectors[] = {
    {"00000000000000000000000000000000", "00000000000000000000000000000000",
     "8fc3a53656b1f778c129df4e9848a41e"},
    {"0123456789abcdef0112233445566778", "02132435465768798a9bacbdcedfe0f1",
     "524e192f4715c6231f51f6367ea43f18"},
    {"000000000000000000000000000000000000000000000000", "00000000000000000000000000000000",
     "6cd61bcb190b30384e8a3f168690ae82"},
    {"0123456789abcdef0112233445566778899aabbccddeeff0", "02132435465768798a9bacbdcedfe0f1",
     "688329d019e505041e52e92af95291d4"},
    {"0000000000000000000000000000000000000000000000000000000000000000",
     "00000000000000000000000000000000", "8f5fbd0510d15fa893fa3fda6e857ec2"},
    {"0123456789abcdef0112233445566778899aabbccddeeff01032547698badcfe",
     "02132435465768798a9bacbdcedfe0f1", "c8241816f0d7e48920ad16a1674e5d48"},
};

TEST(RC6Cipher, PublishedVectors) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.key);
        std::vector<BYTE> key = Hex(v.key), block = Hex(v.plain), want = Hex(v.cipher);
        CRC6Cipher c;
        ASSERT_TRUE(c.SetKey(key.data(), (int)key.size() * 8));
        EXPECT_EQ(16, c.Encrypt(block.data(), 16));
        EXPECT_EQ(want, block);
        // Works in place on the block just enciphered, so the plain text has to be read again from
        // the vector to compare.
        EXPECT_EQ(16, c.Decrypt(block.data(), 16));
        EXPECT_EQ(Hex(v.plain), block);
    }
}

TEST(RC6Cipher, KeySizes) {
    // 40 bytes cover the longest row, 320 bits, so no size given here reaches past the array.
    const BYTE key[40] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Row {
        int bits;
        bool keyed;
    } rows[] = {{0, false}, {24, false}, {31, false}, {32, true},
                {63, true}, {256, true}, {257, false}, {320, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.bits);
        CRC6Cipher c;
        EXPECT_EQ(r.keyed, !!c.SetKey(key, r.bits));
        EXPECT_EQ(r.keyed, !!c.IsKeyed());
    }
    // Bits past the last whole word are not used: 63 bits key as 32.
    CRC6Cipher a, b;
    // Bytes 4 to 7 of the key are not zero, so a second word taken into the key would make the two
    // blocks differ.
    a.SetKey(key, 63);
    b.SetKey(key, 32);
    BYTE x[16] = {}, y[16] = {};
    a.EncryptBlock(x);
    b.EncryptBlock(y);
    EXPECT_EQ(0, memcmp(x, y, 16));
}

TEST(RC6Cipher, UnkeyedDoesNothing) {
    CRC6Cipher c;
    BYTE buf[20] = {7};
    // The result counts the bytes processed, so 0 instead of 20 tells the caller that nothing was
    // enciphered.
    EXPECT_EQ(0, c.Encrypt(buf, 20));
    EXPECT_EQ(7, buf[0]);
}

// Every length from 0 to 49 round-trips; whole blocks are RC6, the tail is the XOR byte.
TEST(RC6Cipher, TailRoundTrips) {
    const BYTE key[] = "KAZUPRET";
    CRC6Cipher c;
    // 64 bits are the eight letters; the terminator is not part of the key.
    ASSERT_TRUE(c.SetKey(key, 64));
    for (int n = 0; n < 50; ++n) {
        SCOPED_TRACE(n);
        std::vector<BYTE> plain(n), buf;
        // 37 is odd, so all bytes of a buffer differ and one moved to another place would show.
        for (int i = 0; i < n; ++i)
            plain[i] = (BYTE)(i * 37 + 11);
        buf = plain;
        // At n = 0 the vector is empty and its pointer may be null; the call must still return 0.
        EXPECT_EQ(n, c.Encrypt(buf.data(), n));
        // Rounds down to whole blocks: 37 gives 32 and a tail of 5.
        const int whole = n & ~15;
        for (int i = whole; i < n; ++i)
            EXPECT_EQ((BYTE)(plain[i] ^ CRC6Cipher::TAIL_XOR), buf[i]) << "byte " << i;
        for (int b = 0; b < whole; b += 16) {
            BYTE one[16];
            memcpy(one, plain.data() + b, 16);
            // Each block is enciphered alone and must match the same block of the whole run, so
            // blocks do not depend on one another or on their place.
            c.EncryptBlock(one);
            EXPECT_EQ(0, memcmp(one, buf.data() + b, 16)) << "block " << b / 16;
        }
        EXPECT_EQ(n, c.Decrypt(buf.data(), n));
        EXPECT_EQ(plain, buf);
    }
}

}  // namespace
