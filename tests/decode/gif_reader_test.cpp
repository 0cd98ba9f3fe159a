// The GIF reader on pictures from our own writer and from ImageMagick: screen, tables,
// control blocks, interlace, 12-bit codes, and refusal of broken or oversized files.
#include <gtest/gtest.h>
#include <cstring>
#include "GifReader.h"
#include "TestFiles.h"

namespace {

// Lets the tables list plain ints; each is narrowed to a byte, so values have to stay within 0 to
// 255.
std::vector<uint8_t> Indices(std::initializer_list<int> v) { return std::vector<uint8_t>(v.begin(), v.end()); }

// The byte vector dies on return while the callers go on reading frames, so this works only if the
// reader needs nothing from the caller's buffer after Open. The checks are EXPECT because ASSERT
// can't be used in a function that returns a value; after a failure the test goes on with a reader
// that isn't open.
GifReader OpenTest(const char* name)
{
    std::vector<unsigned char> bytes = ReadTestFile(name);
    GifReader reader;
    EXPECT_FALSE(bytes.empty()) << name;
    EXPECT_TRUE(reader.Open(bytes.data(), bytes.size())) << name;
    return reader;
}

}  // namespace

TEST(GifReader, FramesCarryPositionDelayDisposalAndLocalTable)
{
    GifReader reader = OpenTest("anim3.gif");
    EXPECT_EQ(reader.Width(), 4);
    EXPECT_EQ(reader.Height(), 2);
    EXPECT_EQ(reader.BackgroundIndex(), 4);
    EXPECT_EQ(reader.BackgroundColour(), 0xFFFFFFu);
    ASSERT_EQ(reader.GlobalPalette().size(), 8u);
    EXPECT_EQ(reader.GlobalPalette()[3].b, 255);

    struct Row { int x, y, w, h, delay, disposal; size_t local; std::vector<uint8_t> idx; };
    const Row rows[] = {
        {0, 0, 4, 2, 100, 1, 0, Indices({1, 1, 1, 1, 1, 1, 1, 1})},
        {1, 0, 2, 1, 200, 2, 2, Indices({0, 0})},
        {2, 1, 2, 1, 300, 3, 0, Indices({3, 3})},
    };
    // One GifFrame is reused for all frames of a pass, so nothing may linger in it: after frame 1
    // with its 2 local entries, frame 2 must come back with an empty local table.
    for (int pass = 0; pass < 2; pass++) {
        GifFrame f;
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << "pass " << pass << " frame at " << r.x << "," << r.y);
            ASSERT_TRUE(reader.NextFrame(f));
            EXPECT_EQ(f.x, r.x);
            EXPECT_EQ(f.y, r.y);
            EXPECT_EQ(f.width, r.w);
            EXPECT_EQ(f.height, r.h);
            // GIF stores delays in hundredths of a second, so a delay of 100 ms is a 10 in the
            // file.
            EXPECT_EQ(f.delayMs, r.delay);
            EXPECT_EQ(f.disposal, r.disposal);
            EXPECT_FALSE(f.transparent);
            EXPECT_EQ(f.localPalette.size(), r.local);
            EXPECT_EQ(f.indices, r.idx);
        }
        EXPECT_FALSE(reader.NextFrame(f));
        // The failed read at the end doesn't count as a frame. As the second pass expects 3 again
        // and not 6, Rewind has to set the count back too.
        EXPECT_EQ(reader.FramesRead(), 3);
        reader.Rewind();
    }
}

TEST(GifReader, TransparencyAndMissingGlobalTable)
{
    GifFrame f;
    GifReader keyed = OpenTest("trans_key.gif");
    ASSERT_TRUE(keyed.NextFrame(f));
    EXPECT_TRUE(f.transparent);
    EXPECT_EQ(f.transparentIndex, 2);
    // The key index 2 stays in the data: the reader reports transparency and leaves applying it to
    // the caller.
    EXPECT_EQ(f.indices, Indices({1, 2, 1}));

    GifReader local = OpenTest("local_only.gif");
    EXPECT_TRUE(local.GlobalPalette().empty());
    // With no global table there is no entry to look up, and the background colour is 0.
    EXPECT_EQ(local.BackgroundColour(), 0u);
    ASSERT_TRUE(local.NextFrame(f));
    ASSERT_EQ(f.localPalette.size(), 2u);
    EXPECT_EQ(f.localPalette[1].b, 255);
    EXPECT_EQ(f.indices, Indices({0, 1, 1, 0}));
}

// In the picture each row is filled with its own row number, so a misplaced row gives itself away.
// For 10 rows the file's order is 0, 8, 4, 2, 6, 1, 3, 5, 7, 9; the second stored row, for
// instance, has to land at row 8.
TEST(GifReader, InterlacedRowsComeBackInOrder)
{
    GifReader reader = OpenTest("interlaced.gif");
    GifFrame f;
    ASSERT_TRUE(reader.NextFrame(f));
    EXPECT_TRUE(f.interlaced);
    ASSERT_EQ(f.indices.size(), 30u);
    for (int y = 0; y < 10; y++)
        for (int x = 0; x < 3; x++)
            EXPECT_EQ(f.indices[y * 3 + x], y) << "x " << x << " y " << y;
}

TEST(GifReader, TwelveBitCodesAndTableRestarts)
{
    GifReader reader = OpenTest("codes12.gif");
    GifFrame f;
    ASSERT_TRUE(reader.NextFrame(f));
    std::vector<unsigned char> expect = ReadTestFile("codes12.idx");
    ASSERT_EQ(expect.size(), 64u * 64u);
    // Compared inside EXPECT_TRUE, so a failure doesn't print two lists of 4096 values.
    EXPECT_TRUE(f.indices == std::vector<uint8_t>(expect.begin(), expect.end()));
}

// ImageMagick's encoder, plain and interlaced, against ImageMagick's own decoding.
TEST(GifReader, MatchesAnIndependentEncoder)
{
    // Compares colours instead of indices, since an encoder is free to order its palette as it
    // likes.
    for (const char* name : {"im_plain", "im_interlaced"}) {
        SCOPED_TRACE(name);
        std::vector<unsigned char> rgb = ReadTestFile(std::string(name) + ".rgb");
        ASSERT_FALSE(rgb.empty()) << "a test picture that convert writes at build time is missing";
        GifReader reader = OpenTest((std::string(name) + ".gif").c_str());
        GifFrame f;
        ASSERT_TRUE(reader.NextFrame(f));
        // The .rgb file holds the whole picture, so the comparison needs a frame that covers the
        // whole screen.
        ASSERT_EQ(f.width, reader.Width());
        ASSERT_EQ(f.height, reader.Height());
        ASSERT_EQ(rgb.size(), size_t(f.width) * f.height * 3);
        const std::vector<GifRgb>& pal = f.localPalette.empty() ? reader.GlobalPalette() : f.localPalette;
        int bad = 0;
        for (size_t i = 0; i < f.indices.size(); i++) {
            // Must come before the palette lookup below, which doesn't check its index.
            ASSERT_LT(f.indices[i], pal.size());
            const GifRgb& c = pal[f.indices[i]];
            if (c.r != rgb[i * 3] || c.g != rgb[i * 3 + 1] || c.b != rgb[i * 3 + 2]) {
                // Reports the position of the first wrong pixel only; the total follows after the
                // loop.
                if (!bad++)
                    ADD_FAILURE() << "first bad pixel " << i % f.width << "," << i / f.width;
            }
        }
        EXPECT_EQ(bad, 0);
    }
}

TEST(GifReader, UndefinedCodeEndsTheImage)
{
    GifReader reader = OpenTest("undefined_code.gif");
    GifFrame f;
    ASSERT_TRUE(reader.NextFrame(f));
    // the literal before the undefined code, then the fill; the codes after it are ignored
    EXPECT_EQ(f.indices, Indices({1, 0, 0, 0}));
}

TEST(GifReader, RefusesWhatIsNotAGifOrTooLarge)
{
    std::vector<unsigned char> good = ReadTestFile("local_only.gif");
    ASSERT_GT(good.size(), 30u);
    ASSERT_EQ(good[21], 0x2C);   // no global table, one control block: the image at 21
    // Overwrites a 16-bit little-endian field in a fresh copy: 16385 is 0x4001 and becomes the
    // bytes 01 40. Screen width is at 6 and height at 8. The image block starts at 21, so after
    // its marker, left and top, its width is at 26 and height at 28.
    auto patched = [&](size_t at, int value) {
        std::vector<unsigned char> b = good;
        b[at] = uint8_t(value);
        b[at + 1] = uint8_t(value >> 8);
        return b;
    };
    struct Row { const char* what; std::vector<unsigned char> bytes; bool opens; };
    // The 16384 x 4097 rows (4097 is 0x1001, bytes 01 10) stay below the refused width of 16385,
    // so it is the area of 67125248 pixels that has to be refused. An oversized screen fails in
    // Open, an oversized image only when its frame is read, hence the last two rows open.
    const Row rows[] = {
        {"empty", {}, false},
        {"version 88a", ReadTestFile("version88a.gif"), false},
        {"screen width 0", patched(6, 0), false},
        {"screen 16385 wide", patched(6, 16385), false},
        {"screen 16384 x 4097", [&] { auto b = patched(6, 16384); b[8] = 0x01; b[9] = 0x10; return b; }(), false},
        {"image 16385 wide", patched(26, 16385), true},
        {"image 16384 x 4097", [&] { auto b = patched(26, 16384); b[28] = 0x01; b[29] = 0x10; return b; }(), true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        GifReader reader;
        ASSERT_EQ(reader.Open(r.bytes.data(), r.bytes.size()), r.opens);
        GifFrame f;
        // Also asked of readers whose Open failed: NextFrame has to return false there as well.
        EXPECT_FALSE(reader.NextFrame(f));
    }
}

TEST(GifReader, TruncatedFilesLoseTheirUnfinishedImages)
{
    std::vector<unsigned char> full = ReadTestFile("anim3.gif");
    ASSERT_FALSE(full.empty());
    // The longest cut drops two bytes. Dropping only the last one, the trailer, would leave all
    // three images whole and break the expectation below.
    for (size_t n = 0; n + 1 < full.size(); n++) {
        SCOPED_TRACE(testing::Message() << n << " of " << full.size() << " bytes");
        std::vector<unsigned char> cut(full.begin(), full.begin() + n);
        GifReader reader;
        // Cuts within the header or global table needn't open at all; only those that open are
        // counted.
        if (!reader.Open(cut.data(), cut.size()))
            continue;
        GifFrame f;
        int frames = 0;
        while (reader.NextFrame(f))
            frames++;
        EXPECT_LT(frames, 3);
    }
}

TEST(GifLzw, CodesOutsideTheTableStopDecoding)
{
    uint8_t out[8];
    memset(out, 0xEE, sizeof out);
    // min size 2 at width 3: clear (4), 1, then code 7 where only 6 could come next
    const uint8_t data[] = {uint8_t(4 | 1 << 3 | (7 & 3) << 6), uint8_t(7 >> 2)};
    // With min size 2 the codes are 3 bits wide: 0 to 3 are literals, 4 is clear, 5 is end and 6
    // the first free one. The bytes 0xCC 0x01 read from the low bits give 4, 1, 7. One index is
    // written and 7 stops the decoding. The 0xEE after it survives, so the decoder itself doesn't
    // fill the rest.
    EXPECT_EQ(GifDecodeLzw(data, sizeof data, 2, out, sizeof out), 1u);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 0xEE);
    // a first code that is no literal gives nothing
    const uint8_t noLiteral[] = {uint8_t(4 | 6 << 3)};
    EXPECT_EQ(GifDecodeLzw(noLiteral, sizeof noLiteral, 2, out, sizeof out), 0u);
    // output never passes count
    const uint8_t many[] = {0x0C, 0x49, 0x92, 0x24, 0x49};
    EXPECT_LE(GifDecodeLzw(many, sizeof many, 2, out, 3), 3u);
    // Refused outright: min size 12 would start with 13-bit codes, and GIF codes end at 12 bits.
    EXPECT_EQ(GifDecodeLzw(many, sizeof many, 12, out, 3), 0u);
}
