// The portable pieces under the sound manager: the file reader with its padding, the content
// checksum and a few known values of the decoding tables.
#include <gtest/gtest.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>

#include "DecoderTables.h"
#include "FileStamp.h"

namespace {

const double kPi = 3.14159265358979323846;

class FileTest : public ::testing::Test
{
protected:
    // The name is recorded for TearDown. Numbering restarts at 1 with each test's new fixture
    // object, so names repeat between tests and the files must be removed in between.
    std::string Write(const std::string& bytes)
    {
        char name[64];
        snprintf(name, sizeof name, "stamp_test_%d.bin", ++m_nFiles);
        FILE* f = fopen(name, "wb");
        EXPECT_NE(f, nullptr);
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
        m_files.push_back(name);
        return name;
    }
    void TearDown() override
    {
        for (const std::string& f : m_files)
            remove(f.c_str());
    }
    int m_nFiles = 0;
    std::vector<std::string> m_files;
};

TEST_F(FileTest, ReadWholeFileStretchesAndPadding)
{
    std::string path = Write("0123456789");
    // A length of 0 means up to the end of the file. Offset 7 with length 100 is cut to the 3
    // bytes that are left, and a row with NULL expects no buffer.
    struct Row { DWORD prefix, extra, offset, length; const char* data; } rows[] = {
        {0, 0, 0, 0, "0123456789"},
        {4, 3, 0, 0, "0123456789"},
        {0, 1, 3, 4, "3456"},
        {2, 0, 7, 100, "789"},     // never past the end
        {0, 0, 9, 0, "9"},
        {0, 0, 10, 0, NULL},       // nothing would be read
        {0, 0, 11, 0, NULL},       // shorter than the offset
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.offset) + "/" + std::to_string(r.length));
        // Starting from 99 proves that a failed read sets the size to 0 and doesn't just leave it
        // alone.
        DWORD size = 99;
        BYTE* buf = ReadWholeFile(path.c_str(), &size, r.prefix, r.extra, r.offset, r.length);
        if (!r.data) {
            EXPECT_EQ(buf, nullptr);
            EXPECT_EQ(size, 0u);
            continue;
        }
        ASSERT_NE(buf, nullptr);
        // The size is asserted first because the next check builds a string of that many bytes
        // from the buffer.
        ASSERT_EQ(size, strlen(r.data));
        EXPECT_EQ(std::string((const char*)buf + r.prefix, size), r.data);
        // The zero byte after the data and the rest of the extra room are writable.
        for (DWORD i = 0; i < (r.extra ? r.extra : 1); i++)
            EXPECT_EQ(buf[r.prefix + size + i], 0);
        // The buffer comes from the C heap and belongs to the caller.
        free(buf);
    }
    EXPECT_EQ(ReadWholeFile("no such file.bin", NULL, 0, 0, 0, 0), nullptr);
}

TEST_F(FileTest, ChecksumFollowsEveryByteAndItsPlace)
{
    EXPECT_EQ(ContentChecksum(NULL, 0), 0u);
    const BYTE four[4] = {1, 2, 3, 4};
    // One full word: (key ^ 0) + 0x01020304.
    DWORD one = ContentChecksum(four, 4);
    const BYTE three[3] = {1, 2, 3};
    EXPECT_EQ(ContentChecksum(three, 3), 0x010203u);   // only the incomplete word
    const BYTE five[5] = {1, 2, 3, 4, 9};
    // The fifth byte forms an incomplete word that is added without the key, so the sum grows by
    // exactly 9.
    EXPECT_EQ(ContentChecksum(five, 5), one + 9);
    const BYTE swapped[4] = {2, 1, 3, 4};
    EXPECT_NE(ContentChecksum(swapped, 4), one);
    // Equal words in other places give other sums: the key moves.
    const BYTE twice[8] = {1, 2, 3, 4, 1, 2, 3, 4};
    EXPECT_NE(ContentChecksum(twice, 8), 2 * one);

    std::string path = Write(std::string((const char*)twice, 8));
    EXPECT_EQ(FileContentStamp(path.c_str()), ContentChecksum(twice, 8));
    EXPECT_EQ(FileContentStamp("no such file.bin"), 0xFFFFFFFFu);
    // An empty file gets the failure value, although the checksum of zero bytes is 0.
    EXPECT_EQ(FileContentStamp(Write("").c_str()), 0xFFFFFFFFu);
}

TEST(DecoderTables, KnownValues)
{
    // The tables are filled at run time, so this call has to come before any read of g_mp3Tables.
    ComputeMp3Tables();
    const Mp3DecoderTables& t = g_mp3Tables;
    EXPECT_FLOAT_EQ(t.gainPow[156], 1.0f);
    EXPECT_FLOAT_EQ(t.gainPow[160], 2.0f);
    EXPECT_FLOAT_EQ(t.scalePow[2], 0.5f);
    // The table is centred on MP3_REQUANT_MAX so that negative values can index it: 8 to the power
    // 4/3 is 16, and the sign is kept.
    EXPECT_FLOAT_EQ(t.requantPow[MP3_REQUANT_MAX + 8], 16.0f);
    EXPECT_FLOAT_EQ(t.requantPow[MP3_REQUANT_MAX - 8], -16.0f);
    EXPECT_FLOAT_EQ(t.requantPow[MP3_REQUANT_MAX], 0.0f);
    // Both follow from the coefficient c = -0.6: 1 / sqrt(1.36) is 0.857493, and c times that is
    // -0.514496.
    EXPECT_NEAR(t.aliasCs[0], 0.857492926, 1e-6);
    EXPECT_NEAR(t.aliasCa[0], -0.514495755, 1e-6);
    EXPECT_NEAR(t.aliasCs[7], 0.999993155, 1e-6);
    EXPECT_FLOAT_EQ(t.isRatio[0][0], 0.0f);
    EXPECT_FLOAT_EQ(t.isRatio[0][1], 1.0f);
    // The two ratios of a position add up to 1; position 3 lies in the middle, since tan(pi / 4) =
    // 1 gives 1 / (1 + 1).
    EXPECT_FLOAT_EQ(t.isRatio[3][0], 0.5f);
    EXPECT_FLOAT_EQ(t.isRatio[6][0], 1.0f);
    // The first index picks the base, 2^-0.25 or 2^-0.5. Position 4 applies the second base twice,
    // which gives 0.5.
    EXPECT_NEAR(t.isRatioLsf[0][1][0], pow(2.0, -0.25), 1e-6);
    EXPECT_NEAR(t.isRatioLsf[1][2][1], pow(2.0, -0.5), 1e-6);
    EXPECT_NEAR(t.isRatioLsf[1][4][1], 0.5, 1e-6);
    EXPECT_NEAR(t.dctCos[0], 0.5 / cos(kPi / 64), 1e-6);
    // The cosine stages hold 16 + 8 + 4 + 2 + 1 = 31 factors, so index 30 is the last stage's
    // single one.
    EXPECT_NEAR(t.dctCos[30], 0.5 / cos(kPi / 4), 1e-6);
    EXPECT_NEAR(t.windowSin[0], sin(kPi / 72), 1e-6);
    EXPECT_NEAR(t.windowSin[17], sin(17.5 * kPi / 36), 1e-6);
    EXPECT_NEAR(t.imdctCos[0][0], cos(kPi / 72 * 19), 1e-6);
}

}  // namespace
