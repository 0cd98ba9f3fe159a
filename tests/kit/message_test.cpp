// The kit's message bytes: the header's size follows the id's extra bit, fields are
// little-endian, and a log-in entry keeps its fields at their offsets.
#include <gtest/gtest.h>

#include "tvkit/Message.h"

using namespace tvkit;

TEST(KitMessage, HeaderAndBodyBytes)
{
    struct Row
    {
        DWORD id, extra;
        std::string bytes;
    };
    const Row rows[] = {
        {0x00000201, 0,
         std::string("\x01\x02\x00\x00\x02\x00\x00\x00"
                     "ab",
                     10)},
        {0x80000200, 7,
         std::string("\x00\x02\x00\x80\x02\x00\x00\x00\x07\x00\x00\x00"
                     "ab",
                     14)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        Message m(r.id, "ab", r.extra);
        EXPECT_EQ(m.bytes(), r.bytes);
        EXPECT_EQ(m.header()->length, 2u);
    }
    EXPECT_EQ(Body().u32(0x01020304).u16(0x0506).u8(7).bytes,
              std::string("\x04\x03\x02\x01\x06\x05\x07"));
}

TEST(KitMessage, LoginEntryFieldsAtTheirOffsets)
{
    std::string e = LoginEntry(0x0102, "alice", "Al", 0x0A0B0C0D);
    ASSERT_EQ(e.size(), 48u);
    EXPECT_EQ(e.substr(0, 4), std::string("\x02\x01\x00\x00", 4));
    EXPECT_EQ(e.substr(4, 6), std::string("alice\0", 6));
    EXPECT_EQ(e.substr(24, 3), std::string("Al\0", 3));
    EXPECT_EQ(e.substr(44), "\x0D\x0C\x0B\x0A");
    // A name of 20 or more bytes fills its field and no more.
    EXPECT_EQ(LoginEntry(0, "abcdefghijklmnopqrstuvwxyz").substr(24, 1), std::string(1, '\0'));
}
