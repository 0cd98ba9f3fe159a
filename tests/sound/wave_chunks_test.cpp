// The wave reader on well-formed and malformed files: the format and the samples it finds,
// and every length that does not fit what holds it refused.
#include <gtest/gtest.h>
#include <string.h>
#include <string>

#include "WaveBuild.h"
#include "WaveChunks.h"

using namespace wavebuild;

namespace {

// The byte count is passed on its own, so zero bytes inside the file don't end it. The result is
// read back as offsets from the start of the file, which is why a test may pass a temporary string
// and still use the result afterwards.
BOOL Parse(const std::string& f, WaveData* w)
{
    return ParseWave((const BYTE*)f.data(), f.size(), w);
}

// A RIFF header whose size claims `extra` bytes more than the chunks that follow it.
std::string RiffClaiming(const std::string& chunks, uint32_t extra)
{
    // The 4 counts the "WAVE" tag, as in Riff; with extra 0 the two give the same bytes.
    return "RIFF" + U32(uint32_t(chunks.size() + 4 + extra)) + "WAVE" + chunks;
}

} // namespace

TEST(WaveChunks, FindsTheFormatAndTheSamples)
{
    // A chunk before "fmt ", an odd-sized one (padded) between "fmt " and "data".
    std::string data = "abcdefgh";
    // "xyz" and "q" are both odd, so each carries a pad byte the reader has to step over to find
    // the next id. The samples then start at 12 + 12 + 24 + 10 + 8 = 66.
    std::string f = Riff(Chunk("LIST", "xyz") + Fmt(1, 2, 22050, 16) + Chunk("fact", "q") + Chunk("data", data));
    WaveData w;
    ASSERT_TRUE(Parse(f, &w));
    EXPECT_EQ(w.format.channels, 2);
    EXPECT_EQ(w.format.samplesPerSec, 22050u);
    EXPECT_EQ(w.format.bitsPerSample, 16);
    EXPECT_EQ(w.format.blockAlign, 4);
    // Fmt writes a 16-byte body with no extra-size field, so the reader has to supply the zero
    // itself.
    EXPECT_EQ(w.format.cbSize, 0);
    ASSERT_EQ(w.dataSize, 8u);
    EXPECT_EQ(f.substr(w.dataOffset, w.dataSize), data);
}

TEST(WaveChunks, CutsTheSamplesToWholeBlocksAndReadsTheExtraSize)
{
    // An 18-byte body: the last U16 is the extra size that Fmt leaves out.
    std::string fmt18 = Chunk("fmt ", U16(1) + U16(2) + U32(8000) + U32(32000) + U16(4) + U16(16) + U16(0));
    WaveData w;
    ASSERT_TRUE(Parse(Riff(fmt18 + Chunk("data", std::string(10, 'x'))), &w));
    // Blocks are 4 bytes, so 10 bytes hold two whole blocks and the last 2 bytes are dropped.
    EXPECT_EQ(w.dataSize, 8u);
    // A RIFF size shorter than the file: what follows it is not read.
    std::string f = Pcm(8000, 1, 8, 4) + "trailing";
    ASSERT_TRUE(Parse(f, &w));
    EXPECT_EQ(w.dataSize, 4u);
}

TEST(WaveChunks, RefusesMalformedAndUnplayableFiles)
{
    const std::string good = Pcm(11025, 1, 8, 16);
    std::string longData = good;
    // The length field is the 4 bytes just before the 16 samples, at offset 40 of 60. The RIFF
    // size still matches the file here, so the length is refused rather than cut.
    longData.replace(good.size() - 16 - 4, 4, U32(17));          // one byte past the RIFF body
    std::string hugeData = good;
    // In 32 bits, 44 + 0xFFFFFFF8 is 36, which would seem to lie inside the 60-byte file.
    hugeData.replace(good.size() - 16 - 4, 4, U32(0xFFFFFFF8u)); // wraps a careless sum
    std::string hugeFmt = Riff(Chunk("fmt ", std::string(16, '\0')));
    // Offset 16 is the length of the first chunk: 12 bytes of RIFF header, then the 4-byte id.
    hugeFmt.replace(16, 4, U32(0xFFFFFFFFu));
    // Where the RIFF size runs past the file, the case is still refused because no whole block is
    // left: the last one keeps 11 - 8 = 3 bytes of samples against a block of 4.
    const struct
    {
        const char* why;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"header only", good.substr(0, 11)},
        {"not RIFF", "RIFX" + good.substr(4)},
        {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12)},
        {"data past the RIFF body", longData},
        {"data length 0xFFFFFFF8", hugeData},
        {"fmt length 0xFFFFFFFF", hugeFmt},
        {"no data", Riff(Fmt(1, 1, 8000, 8))},
        {"no fmt", Riff(Chunk("data", "abcd"))},
        {"data before fmt", Riff(Chunk("data", "abcd") + Fmt(1, 1, 8000, 8))},
        {"two fmt", Riff(Fmt(1, 1, 8000, 8) + Fmt(1, 1, 8000, 8) + Chunk("data", "abcd"))},
        {"short fmt", Riff(Chunk("fmt ", std::string(14, '\1')) + Chunk("data", "abcd"))},
        {"empty data", Riff(Fmt(1, 1, 8000, 8) + Chunk("data", ""))},
        {"less than a block", Riff(Fmt(1, 2, 8000, 16) + Chunk("data", "abc"))},
        {"ADPCM", Riff(Fmt(2, 1, 8000, 4) + Chunk("data", "abcd"))},
        {"MPEG layer 3", Riff(Fmt(0x55, 2, 44100, 16) + Chunk("data", "abcd"))},
        {"no channels", Riff(Fmt(1, 0, 8000, 8) + Chunk("data", "abcd"))},
        {"six channels", Riff(Fmt(1, 6, 8000, 8) + Chunk("data", "abcdef"))},
        {"12 bits", Riff(Fmt(1, 1, 8000, 12) + Chunk("data", "abcd"))},
        {"rate 0", Riff(Fmt(1, 1, 0, 8) + Chunk("data", "abcd"))},
        {"block align wrong",
         Riff(Chunk("fmt ", U16(1) + U16(2) + U32(8000) + U32(0) + U16(1) + U16(16)) +
              Chunk("data", "abcd"))},
        {"chunk header cut", Riff(Fmt(1, 1, 8000, 8) + "data")},
        {"RIFF size past the file, no data", RiffClaiming(Fmt(1, 1, 8000, 8), 100)},
        {"cut inside fmt", RiffClaiming(Fmt(1, 1, 8000, 8).substr(0, 20), 40)},
        {"cut inside a chunk before data",
         RiffClaiming(Fmt(1, 1, 8000, 8) + Chunk("LIST", "abcdef").substr(0, 10), 80)},
        {"cut to less than a block",
         RiffClaiming(Fmt(1, 2, 8000, 16) + Chunk("data", "abcdefgh").substr(0, 11), 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        WaveData w;
        EXPECT_FALSE(Parse(c.file, &w));
    }
    EXPECT_FALSE(ParseWave(NULL, 100, NULL));
}

// Here the RIFF size promises more than the file holds, and the reader takes the end of the file
// as the limit, provided a format and at least one whole block come before it.
TEST(WaveChunks, ReadsAFileCutShortUpToItsEnd)
{
    std::string odd(15, 'o');  // 8-bit mono: odd, so padded
    std::string padded = Riff(Fmt(1, 1, 8000, 8) + Chunk("data", odd));
    std::string noPad = padded.substr(0, padded.size() - 1);  // the RIFF size counts the pad
    std::string even(16, 'e');
    std::string whole = Pcm(11025, 1, 8, 16);
    std::string hugeRiff = whole;
    hugeRiff.replace(4, 4, U32(0xFFFFFFFFu));
    // Cutting 6 of the 16 sample bytes leaves 10, of which two 4-byte blocks are kept.
    std::string stereo = Riff(Fmt(1, 2, 8000, 16) + Chunk("data", "abcdefghijklmnop"));
    const struct
    {
        const char* why;
        std::string file;
        std::string samples;
    } cases[] = {
        {"last pad byte missing", noPad, odd},
        {"RIFF size 8 past the end", RiffClaiming(Fmt(1, 1, 8000, 8) + Chunk("data", even), 8),
         even},
        {"RIFF size 0xFFFFFFFF", hugeRiff, whole.substr(whole.size() - 16)},
        {"cut inside the samples, whole blocks kept", stereo.substr(0, stereo.size() - 6),
         "abcdefgh"},
        {"cut after the samples of an unpadded chunk",
         RiffClaiming(Fmt(1, 1, 8000, 8) + Chunk("data", even) + "LI", 30), even},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        WaveData w;
        ASSERT_TRUE(Parse(c.file, &w));
        // substr shortens a count that runs past the end, so a size that is too large could go
        // unnoticed in the comparison below.
        ASSERT_LE(w.dataOffset + w.dataSize, c.file.size());
        EXPECT_EQ(c.file.substr(w.dataOffset, w.dataSize), c.samples);
    }
}
