// The BMP reader: every depth, row order, header kind and bit-field form read back to the
// pixels it was written from, and damaged headers, tables and rows refused.
#include <gtest/gtest.h>
#include <cstring>
#include "BmpReader.h"
#include "TestFiles.h"

namespace {

// Runs picture files through ReadBmp and checks the result against separately stored RGB bytes.
// The tests decode the reader's output themselves: PixelAt finds the stored row, then goes through
// the colour table or the masks behind the 40-byte header, and FieldValue widens each channel to 8
// bits. A wrong header field can therefore show up as a wrong pixel as well. The refusal test
// patches or shortens copies of good files and expects each to be turned down.
DWORD Le32(const BYTE* p) { return p[0] | p[1] << 8 | p[2] << 16 | DWORD(p[3]) << 24; }

int FieldValue(DWORD pixel, DWORD mask)
{
    // A zero mask has no set bit for the loop below to stop at.
    if (!mask)
        return 0;
    int shift = 0, bits = 0;
    while (!(mask >> shift & 1))
        shift++;
    // The limit of 32 matters for a mask that reaches bit 31, where the shift would otherwise go
    // past the width of the word.
    while (shift + bits < 32 && (mask >> (shift + bits) & 1))
        bits++;
    DWORD v = (pixel & mask) >> shift;
    // widen by repeating the top bits, as the expected pictures do
    int out = 0;
    // Example with 5 bits, v = 22 (10110): the first pass gives 22 << 3 = 176, the second fills
    // the low three bits with 22 >> 2 = 5, together 181. A field wider than 8 bits takes one pass
    // and keeps its top 8 bits.
    for (int filled = 0; filled < 8; filled += bits)
        out |= bits >= 8 - filled ? int(v >> (bits - (8 - filled))) : int(v << (8 - filled - bits));
    return out & 255;
}

// Reads pixel (x, y), top row 0, from what the reader handed out: the normalised header's
// table or masks and the stored rows.
void PixelAt(const BmpImage& im, int x, int y, BYTE rgb[3])
{
    // Bottom-up pictures store the last row first: with height 3, y = 0 is stored row 2.
    int row = im.topDown ? y : im.height - 1 - y;
    const BYTE* r = im.bits + size_t(row) * im.rowBytes;
    const BYTE* table = im.info + 40;
    if (im.bitCount <= 8) {
        int bit = x * im.bitCount;
        // The leftmost pixel is in the highest bits of a byte. At 4 bits, x = 3 gives bit 12, so
        // byte 1 shifted by 8 - 4 - 4 = 0, its low half.
        int index = (r[bit / 8] >> (8 - im.bitCount - bit % 8)) & ((1 << im.bitCount) - 1);
        // ASSERT_LT needs a function returning void, which is why the colour comes back through
        // rgb.
        ASSERT_LT(index, im.colours);
        // Table entries are four bytes in the order blue, green, red, spare.
        rgb[0] = table[index * 4 + 2];
        rgb[1] = table[index * 4 + 1];
        rgb[2] = table[index * 4];
        return;
    }
    DWORD masks[3];
    DWORD pixel;
    if (im.bitCount == 24) {
        pixel = r[x * 3] | r[x * 3 + 1] << 8 | r[x * 3 + 2] << 16;
        masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    } else if (im.bitCount == 16) {
        pixel = r[x * 2] | r[x * 2 + 1] << 8;
        // Without masks of its own a 16-bit pixel is five bits per channel, the top bit unused.
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    } else {
        pixel = Le32(r + x * 4);
        masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    }
    // Compression 3 is BI_BITFIELDS: the red, green and blue masks follow the header in that order
    // and replace the defaults set above.
    if (im.compression == 3)
        for (int i = 0; i < 3; i++)
            masks[i] = Le32(im.info + 40 + i * 4);
    for (int i = 0; i < 3; i++)
        rgb[i] = BYTE(FieldValue(pixel, masks[i]));
}

bool Read(const std::vector<unsigned char>& b, BmpImage* im)
{
    return ReadBmp(b.data(), int(b.size()), im) != FALSE;
}

}  // namespace

TEST(BmpReader, EveryKindReadsBackToItsPixels)
{
    struct Row { const char* name; int bits, width, height, rowBytes; bool topDown; };
    // Each name stands for a .bmp and a .rgb file. Rows are padded to a multiple of 4 bytes: 33
    // pixels at 1 bit need 5 bytes and take 8, 5 pixels at 24 bits need 15 and take 16.
    const Row rows[] = {
        {"bmp1", 1, 33, 3, 8, false},          {"bmp1_td", 1, 33, 3, 8, true},
        {"bmp4", 4, 9, 3, 8, false},           {"bmp4_td", 4, 9, 3, 8, true},
        {"bmp4_core", 4, 4, 3, 4, false},      {"bmp8", 8, 5, 3, 8, false},
        {"bmp8_td", 8, 5, 3, 8, true},         {"bmp8_short_table", 8, 6, 2, 8, false},
        {"bmp16_555", 16, 5, 3, 12, false},    {"bmp16_565", 16, 5, 3, 12, false},
        {"bmp16_565_td", 16, 5, 3, 12, true},  {"bmp24", 24, 5, 3, 16, false},
        {"bmp24_td", 24, 5, 3, 16, true},      {"bmp32", 32, 5, 3, 20, false},
        {"bmp32_td", 32, 5, 3, 20, true},      {"bmp32_bf", 32, 5, 3, 20, false},
        {"bmp32_v5_td", 32, 5, 3, 20, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<unsigned char> bytes = ReadTestFile(std::string(r.name) + ".bmp");
        std::vector<unsigned char> rgb = ReadTestFile(std::string(r.name) + ".rgb");
        // ReadTestFile returns an empty vector for a missing file, so this stops the test before
        // the loop below indexes rgb.
        ASSERT_EQ(rgb.size(), size_t(r.width * r.height * 3));
        BmpImage im;
        ASSERT_TRUE(Read(bytes, &im));
        EXPECT_EQ(im.bitCount, r.bits);
        EXPECT_EQ(im.width, r.width);
        EXPECT_EQ(im.height, r.height);
        EXPECT_EQ(im.rowBytes, r.rowBytes);
        EXPECT_EQ(bool(im.topDown), r.topDown);
        EXPECT_EQ(im.bitsBytes, DWORD(r.rowBytes * r.height));
        // the normalised header says the same
        EXPECT_EQ(Le32(im.info), 40u);
        // The sign of the height carries the row order, so the field is read back as a signed
        // number.
        EXPECT_EQ(int(Le32(im.info + 8)), r.topDown ? -r.height : r.height);
        // The three masks add 12 bytes and each colour 4: with masks and no colours the total is
        // 52.
        EXPECT_EQ(im.infoBytes, 40 + (im.compression == 3 ? 12 : 0) + im.colours * 4);
        int bad = 0;
        for (int y = 0; y < r.height; y++)
            for (int x = 0; x < r.width; x++) {
                BYTE got[3];
                PixelAt(im, x, y, got);
                const unsigned char* want = &rgb[(y * r.width + x) * 3];
                if (memcmp(got, want, 3) != 0 && !bad++)
                    ADD_FAILURE() << "first bad pixel " << x << "," << y << ": got "
                                  << int(got[0]) << " " << int(got[1]) << " " << int(got[2])
                                  << " want " << int(want[0]) << " " << int(want[1]) << " " << int(want[2]);
            }
        EXPECT_EQ(bad, 0);
    }
}

TEST(BmpReader, RefusesDamagedFiles)
{
    const std::vector<unsigned char> bmp8 = ReadTestFile("bmp8_short_table.bmp");
    const std::vector<unsigned char> bf = ReadTestFile("bmp32_bf.bmp");
    const std::vector<unsigned char> rgb24 = ReadTestFile("bmp24.bmp");
    // An empty vector would be refused as well, for the wrong reason, and set16 would write
    // outside it.
    ASSERT_FALSE(bmp8.empty());
    ASSERT_FALSE(bf.empty());
    ASSERT_FALSE(rgb24.empty());
    // Takes the bytes by value, so every row starts from an undamaged picture.
    auto set32 = [](std::vector<unsigned char> b, size_t at, DWORD v) {
        for (size_t i = 0; i < 4 && at + i < b.size(); i++)
            b[at + i] = BYTE(v >> (8 * i));
        return b;
    };
    auto set16 = [](std::vector<unsigned char> b, size_t at, WORD v) {
        b[at] = BYTE(v);
        b[at + 1] = BYTE(v >> 8);
        return b;
    };
    auto cut = [&](std::vector<unsigned char> b, size_t n) {
        b.resize(n);
        // A wrong size field is refused by itself, as the first row expects, so without this patch
        // a cut would not show that the missing bytes are noticed.
        return set32(b, 2, DWORD(n));   // a size field that agrees with the cut
    };
    struct Row { const char* what; std::vector<unsigned char> bytes; };
    // Some rows sit close to a limit. The height 0x40000000 times 16 bytes a row is 2^34, which
    // wraps to 0 in 32 bits. Height -4 asks for one row more than the three stored. A data offset
    // of 62 leaves 8 bytes after the two headers, where the masks need 12.
    const Row rows[] = {
        {"file size one more", set32(rgb24, 2, DWORD(rgb24.size() + 1))},
        {"file size zero", set32(rgb24, 2, 0)},
        {"not BM", set16(rgb24, 0, 0x4142)},
        {"last row cut", cut(rgb24, rgb24.size() - 1)},
        {"data offset past the end", set32(rgb24, 10, DWORD(rgb24.size() + 4))},
        {"data offset inside the header", set32(rgb24, 10, 40)},
        {"header size 13", set32(rgb24, 14, 13)},
        {"header size past the end", set32(rgb24, 14, 200)},
        {"two planes", set16(rgb24, 26, 2)},
        {"2 bits", set16(rgb24, 28, 2)},
        {"RLE compression", set32(bmp8, 30, 1)},
        {"bit fields at 24 bits", set32(rgb24, 30, 3)},
        {"width 0", set32(rgb24, 18, 0)},
        {"width negative", set32(rgb24, 18, DWORD(-5))},
        {"height 0", set32(rgb24, 22, 0)},
        {"height far too large", set32(rgb24, 22, 0x40000000)},
        {"top-down height too large", set32(rgb24, 22, DWORD(-4))},
        {"colour table reaching the pixels", set32(bmp8, 46, 6)},
        {"masks reaching the pixels", set32(bf, 10, 54 + 8)},
        {"header only", cut(rgb24, 14 + 40)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        BmpImage im;
        EXPECT_FALSE(Read(r.bytes, &im));
    }

    // every shorter length, with the size field telling the truth or not
    for (size_t n = 0; n < bf.size(); n++) {
        SCOPED_TRACE(testing::Message() << "cut to " << n);
        BmpImage im;
        // At n = 0 the vector is empty and data() may be null, so the reader must cope with that
        // too.
        std::vector<unsigned char> b(bf.begin(), bf.begin() + n);
        EXPECT_FALSE(Read(b, &im));
        // The size field fills bytes 2 to 5, so shorter cuts cannot hold it whole.
        if (n >= 6) {
            EXPECT_FALSE(Read(cut(bf, n), &im));
        }
    }
}

TEST(BmpReader, ColourCountAboveTheDepthUsesTheFullTable)
{
    std::vector<unsigned char> b = ReadTestFile("bmp8.bmp");
    ASSERT_FALSE(b.empty());
    // Low byte first: 0x2C, 0x01 is 0x012C.
    b[46] = 0x2C;   // 300 colours used in an 8-bit picture
    b[47] = 0x01;
    BmpImage im;
    ASSERT_TRUE(Read(b, &im));
    // An 8-bit index reaches 256 entries at most, so the count is lowered to that and the picture
    // still accepted.
    EXPECT_EQ(im.colours, 256);
}
