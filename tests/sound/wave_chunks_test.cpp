// The wave reader on well-formed and malformed files: the format and the samples it finds,
// and every length that does not fit what holds it refused.
#include <gtest/gtest.h>
#include <string.h>
#include <string>

#include "WaveBuild.h"
#include "WaveChunks.h"

using namespace wavebuild;

namespace {

BOOL Parse(const std::string& f, WaveData* w)
{
    return ParseWave((const BYTE*)f.data(), f.size(), w);
}

} // namespace

TEST(WaveChunks, FindsTheFormatAndTheSamples)
{
    // A chunk before "fmt ", an odd-sized one (padded) between "fmt " and "data".
    std::string data = "abcdefgh";
    std::string f = Riff(Chunk("LIST", "xyz") + Fmt(1, 2, 22050, 16) + Chunk("fact", "q") + Chunk("data", data));
    WaveData w;
    ASSERT_TRUE(Parse(f, &w));
    EXPECT_EQ(w.format.channels, 2);
    EXPECT_EQ(w.format.samplesPerSec, 22050u);
    EXPECT_EQ(w.format.bitsPerSample, 16);
    EXPECT_EQ(w.format.blockAlign, 4);
    EXPECT_EQ(w.format.cbSize, 0);
    ASSERT_EQ(w.dataSize, 8u);
    EXPECT_EQ(f.substr(w.dataOffset, w.dataSize), data);
}

TEST(WaveChunks, CutsTheSamplesToWholeBlocksAndReadsTheExtraSize)
{
    std::string fmt18 = Chunk("fmt ", U16(1) + U16(2) + U32(8000) + U32(32000) + U16(4) + U16(16) + U16(0));
    WaveData w;
    ASSERT_TRUE(Parse(Riff(fmt18 + Chunk("data", std::string(10, 'x'))), &w));
    EXPECT_EQ(w.dataSize, 8u);
    // A RIFF size shorter than the file: what follows it is not read.
    std::string f = Pcm(8000, 1, 8, 4) + "trailing";
    ASSERT_TRUE(Parse(f, &w));
    EXPECT_EQ(w.dataSize, 4u);
}

TEST(WaveChunks, RefusesMalformedAndUnplayableFiles)
{
    const std::string good = Pcm(11025, 1, 8, 16);
    std::string longRiff = good;
    longRiff.replace(4, 4, U32(uint32_t(good.size())));          // 8 bytes past the end
    std::string hugeRiff = good;
    hugeRiff.replace(4, 4, U32(0xFFFFFFFFu));
    std::string longData = good;
    longData.replace(good.size() - 16 - 4, 4, U32(17));          // one byte past the RIFF body
    std::string hugeData = good;
    hugeData.replace(good.size() - 16 - 4, 4, U32(0xFFFFFFF8u)); // wraps a careless sum
    std::string hugeFmt = Riff(Chunk("fmt ", std::string(16, '\0')));
    hugeFmt.replace(16, 4, U32(0xFFFFFFFFu));
    const struct
    {
        const char* why;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"header only", good.substr(0, 11)},
        {"not RIFF", "RIFX" + good.substr(4)},
        {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12)},
        {"RIFF size past the file", longRiff},
        {"RIFF size 0xFFFFFFFF", hugeRiff},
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
        {"block align wrong", Riff(Chunk("fmt ", U16(1) + U16(2) + U32(8000) + U32(0) + U16(1) + U16(16)) +
                                   Chunk("data", "abcd"))},
        {"chunk header cut", Riff(Fmt(1, 1, 8000, 8) + "data")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        WaveData w;
        EXPECT_FALSE(Parse(c.file, &w));
    }
    EXPECT_FALSE(ParseWave(NULL, 100, NULL));
}
