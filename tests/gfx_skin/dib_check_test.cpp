// The checks of packed DIBs and BMP bytes against a table of good and broken headers.
#include <gtest/gtest.h>

#include <string.h>
#include <vector>

#include "DibCheck.h"

namespace
{
// Stores v lowest byte first, as the DIB fields are laid out: 40 becomes 28 00 00 00 in hex. The
// vector is not grown, so at + 4 must lie inside it.
void Put32(std::vector<BYTE>& b, size_t at, DWORD v)
{
    for (int i = 0; i < 4; i++)
        b[at + i] = (BYTE)(v >> (8 * i));
}
void Put16(std::vector<BYTE>& b, size_t at, WORD v)
{
    b[at] = (BYTE)v;
    b[at + 1] = (BYTE)(v >> 8);
}

struct Dib
{
    // The test rows fill these fields by position, so their order matters; whatever a row leaves
    // out keeps the default given here.
    DWORD headerSize = 40;
    LONG width = 3, height = 2;
    WORD planes = 1, bits = 8;
    DWORD compression = 0, imageSize = 0, used = 0;
    long long extra = 0;  // bytes more (or, negative, fewer) than the layout needs
};

// The block the header describes, sized by the layout's own rule plus extra.
std::vector<BYTE> Build(const Dib& d, size_t* needed = NULL)
{
    // Only the 40-byte header is followed by three separate 4-byte masks; a 108-byte one already
    // contains them.
    size_t masks = (d.headerSize == 40 && d.compression == 3) ? 12 : 0;
    // A zero colour count means the full table up to 8 bits, so 256 entries at 8 bits, and no
    // table above that.
    size_t entries = d.used ? d.used : (d.bits <= 8 ? (1u << d.bits) : 0);
    // Widened before negating, since the lowest 32-bit height has no positive counterpart in a
    // LONG.
    long long height = d.height < 0 ? -(long long)d.height : d.height;
    // Rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3 words, so 12
    // bytes a row.
    unsigned long long rows = (unsigned long long)((d.width > 0 ? d.width : 1) * d.bits + 31) / 32 * 4 * height;
    if (rows > (1u << 20))
        rows = 64;  // a picture too large to build: its block ends far short of the claim
    // Run-length data has no fixed row size, so its length is the header's image size.
    if (d.compression == 1 || d.compression == 2)
        rows = d.imageSize;
    size_t size = (size_t)rows + (d.headerSize < 40 ? 40 : d.headerSize) + masks + 4 * (entries > 300 ? 300 : entries);
    if (needed)
        *needed = size;
    std::vector<BYTE> b((size_t)((long long)size + d.extra), 0);
    // The header fields below are written up to byte 35, so the buffer needs that room even when
    // the block is to end sooner; the cut for a negative extra comes after them.
    if (b.size() < 40)
        b.resize(40);
    Put32(b, 0, d.headerSize);
    Put32(b, 4, (DWORD)d.width);
    // A negative height keeps its two's complement bits: -2 is stored as 0xFFFFFFFE.
    Put32(b, 8, (DWORD)d.height);
    Put16(b, 12, d.planes);
    Put16(b, 14, d.bits);
    Put32(b, 16, d.compression);
    Put32(b, 20, d.imageSize);
    Put32(b, 32, d.used);
    if (d.extra < 0)
        b.resize((size_t)((long long)size + d.extra));
    return b;
}
} // namespace

TEST(DibCheck, AcceptsWhatTheSystemDrawsAndRefusesTheRest)
{
    struct Row
    {
        const char* what;
        Dib dib;
        bool ok;
        // Counted from the start of the header: 16 used colours give 40 + 16 * 4 = 104.
        DWORD pixelOffset;  // when ok
    } rows[] = {
        {"8 bits, full table", {40, 3, 2, 1, 8}, true, 40 + 1024},
        {"8 bits, 16 colours used", {40, 3, 2, 1, 8, 0, 0, 16}, true, 40 + 64},
        {"1 bit", {40, 33, 2, 1, 1}, true, 40 + 8},
        {"4 bits top-down", {40, 3, -2, 1, 4}, true, 40 + 64},
        {"24 bits", {40, 3, 2, 1, 24}, true, 40},
        {"24 bits with a table", {40, 3, 2, 1, 24, 0, 0, 2}, true, 48},
        {"16-bit bit fields count the masks", {40, 3, 2, 1, 16, 3}, true, 52},
        {"32-bit bit fields count the masks", {40, 3, 2, 1, 32, 3}, true, 52},
        {"version 4 header holds its masks", {108, 3, 2, 1, 16, 3}, true, 108},
        {"RLE8 stream", {40, 3, 2, 1, 8, 1, 10}, true, 40 + 1024},
        {"pixels one byte short", {40, 3, 2, 1, 24, 0, 0, 0, -1}, false, 0},
        {"bit-field masks not in the block", {40, 3, 2, 1, 16, 3, 0, 0, -13}, false, 0},
        {"colour table cut", {40, 3, 1, 1, 8, 0, 0, 0, -1025}, false, 0},
        {"300 colours", {40, 3, 2, 1, 8, 0, 0, 300}, false, 0},
        {"257 colours on 24 bits", {40, 3, 2, 1, 24, 0, 0, 257}, false, 0},
        {"core header", {12, 3, 2, 1, 24}, false, 0},
        {"header larger than the block", {4000, 3, 2, 1, 24}, false, 0},
        {"zero width", {40, 0, 2, 1, 24}, false, 0},
        {"negative width", {40, -3, 2, 1, 24}, false, 0},
        {"zero height", {40, 3, 0, 1, 24}, false, 0},
        {"huge height", {40, 1, 0x7FFFFFFF, 1, 1}, false, 0},
        {"lowest height", {40, 1, (LONG)0x80000000, 1, 1}, false, 0},
        {"two planes", {40, 3, 2, 2, 8}, false, 0},
        {"7 bits", {40, 3, 2, 1, 7}, false, 0},
        {"bit fields on 24 bits", {40, 3, 2, 1, 24, 3}, false, 0},
        {"RLE8 on 4 bits", {40, 3, 2, 1, 4, 1, 10}, false, 0},
        {"RLE top-down", {40, 3, -2, 1, 8, 1, 10}, false, 0},
        {"RLE stream beyond the block", {40, 3, 2, 1, 8, 1, 10, 0, -1}, false, 0},
        {"RLE without a stream", {40, 3, 2, 1, 8, 1, 0}, false, 0},
        {"JPEG compression", {40, 3, 2, 1, 24, 4}, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<BYTE> block = Build(row.dib);
        DibLayout layout;
        // Filled with a pattern so that an offset CheckDib leaves unset does not pass for a right
        // one.
        memset(&layout, 0xCC, sizeof layout);
        EXPECT_EQ(CheckDib(block.data(), block.size(), &layout), (BOOL)row.ok);
        if (row.ok) {
            EXPECT_EQ(layout.pixelOffset, row.pixelOffset);
            // The offset worked out from the header alone must agree with the checked layout.
            EXPECT_EQ(DibPixelOffset(block.data()), row.pixelOffset);
            EXPECT_LE((size_t)layout.pixelOffset + layout.pixelBytes, block.size());
        }
    }
}

TEST(DibCheck, ShortBlocksAndTheFileHeader)
{
    std::vector<BYTE> dib = Build(Dib{40, 2, 2, 1, 24});
    // The buffer itself is a whole picture of 56 bytes; only the length passed is short, 39 being
    // one less than the header.
    for (size_t n : {(size_t)0, (size_t)4, (size_t)39}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(CheckDib(dib.data(), n, NULL));
    }
    EXPECT_FALSE(CheckDib(NULL, 100, NULL));

    // Apart from the signature the file header stays zero, so acceptance cannot depend on its size
    // or offset fields.
    std::vector<BYTE> file(14, 0);
    file[0] = 'B';
    file[1] = 'M';
    file.insert(file.end(), dib.begin(), dib.end());
    DibLayout layout;
    EXPECT_TRUE(CheckBmpBytes(file.data(), file.size(), &layout));
    // Relative to the DIB and not to the file, where the pixels start at 54.
    EXPECT_EQ(layout.pixelOffset, 40u);
    EXPECT_FALSE(CheckBmpBytes(file.data(), file.size() - 1, &layout));
    EXPECT_FALSE(CheckBmpBytes(file.data(), 13, &layout));
    // The length is whole again, so only the lower-case letter can cause the refusal.
    file[1] = 'm';
    EXPECT_FALSE(CheckBmpBytes(file.data(), file.size(), &layout));
}

TEST(DibCheck, TableEntriesAsTheSystemCountsThem)
{
    struct Row
    {
        WORD bits;
        DWORD used;
        // The header's count is expected as it stands, even 1000 at 8 bits, for which Build lays
        // down just 300 entries.
        DWORD entries;
    } rows[] = {{1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {8, 3, 3}, {16, 0, 0}, {24, 5, 5}, {8, 1000, 1000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bits);
        Dib d;
        d.bits = row.bits;
        d.used = row.used;
        std::vector<BYTE> b = Build(d);
        EXPECT_EQ(DibTableEntries(b.data()), row.entries);
    }
}
