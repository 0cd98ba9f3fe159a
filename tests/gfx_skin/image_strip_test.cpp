// The image strip's frames as they are drawn: the index checks, the key corner, and the plain,
// keyed and washed looks (portable, so it runs in both builds).
#include <gtest/gtest.h>

#include <stdlib.h>

#include "ImageStrip.h"

namespace
{
const WORD kTeal = 0x0410;
const WORD kWhite = 0xFFFF;
const WORD kBlack = 0x0000;

// Three frames of 4 x 3: frame i holds body pixels of value 0x1000 * (i + 1) + row + column,
// with its top corners given.
void FillStrip(CImageStrip& strip, WORD topLeft, WORD topRight, WORD body = 0)
{
    strip.Reset();
    strip.m_surface = new CSurface16;
    ASSERT_TRUE(strip.m_surface->Create(12, 3));
    strip.m_count = 3;
    strip.m_frameWidth = 4;
    strip.m_frameHeight = 3;
    for (int i = 0; i < 3; i++)
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 4; x++) {
                WORD v = body ? body : (WORD)(0x1000 * (i + 1) + y * 4 + x);
                strip.m_surface->FillRect(i * 4 + x, y, 1, 1, v);
            }
    for (int i = 0; i < 3; i++) {
        strip.m_surface->FillRect(i * 4, 0, 1, 1, topLeft);
        strip.m_surface->FillRect(i * 4 + 3, 0, 1, 1, topRight);
    }
}

int Field(WORD p, int f) { return f == 0 ? p >> 11 : f == 1 ? (p >> 5) & 63 : p & 31; }

// Each field within one step of d + (s - d) * a / 256.
::testing::AssertionResult NearMix(WORD got, WORD s, WORD d, int a)
{
    for (int f = 0; f < 3; f++) {
        int want = Field(d, f) + (Field(s, f) - Field(d, f)) * a / 256;
        if (abs(Field(got, f) - want) > 1)
            return ::testing::AssertionFailure() << "field " << f << " is " << Field(got, f)
                                                 << ", expected about " << want << " (0x" << std::hex
                                                 << got << ")";
    }
    return ::testing::AssertionSuccess();
}
} // namespace

TEST(ImageStrip, RefusesMissingSurfaceAndIndicesOutsideTheStrip)
{
    CImageStrip strip;
    CSurface16 work;
    BOOL keyed;
    EXPECT_FALSE(strip.PrepareFrame(0, 0, &work, &keyed));
    FillStrip(strip, kBlack, kBlack);
    for (int index : {-1, 3, 1000000000}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(strip.PrepareFrame(index, 0, &work, &keyed));
    }
    // A count that claims more frames than the surface holds.
    strip.m_count = 5;
    EXPECT_FALSE(strip.PrepareFrame(3, 0, &work, &keyed));
    EXPECT_TRUE(strip.PrepareFrame(2, 0, &work, &keyed));
    strip.Reset();
    EXPECT_EQ(strip.m_count, 0);
    EXPECT_EQ(strip.m_surface, (CSurface16*)NULL);
    EXPECT_FALSE(strip.PrepareFrame(0, 0, &work, &keyed));
}

TEST(ImageStrip, PlainFrameIsTheFramesPixels)
{
    CImageStrip strip;
    FillStrip(strip, 0x1111, 0x2222);
    CSurface16 work;
    BOOL keyed = TRUE;
    ASSERT_TRUE(strip.PrepareFrame(1, 0, &work, &keyed));
    EXPECT_FALSE(keyed);
    ASSERT_EQ(work.GetWidth(), 4);
    ASSERT_EQ(work.GetHeight(), 3);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 4; x++)
            EXPECT_EQ(work.GetPixel16(x, y), strip.m_surface->GetPixel16(4 + x, y)) << x << "," << y;
}

TEST(ImageStrip, KeyIsTheTopCornerNearerToTeal)
{
    struct Row
    {
        WORD topLeft, topRight;
        bool left;  // the top-left corner holds the key
    } rows[] = {
        {kTeal, 0x1234, true},
        {0x1234, kTeal, false},
        {kTeal + 5, kTeal - 5, true},   // equally far: top-left
        {kTeal - 6, kTeal + 5, false},
        {kWhite, kBlack, false},        // black (0) is nearer to 0x0410 than white
        {kBlack, kBlack, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << std::hex << row.topLeft << " " << row.topRight);
        CImageStrip strip;
        FillStrip(strip, row.topLeft, row.topRight);
        CSurface16 work;
        BOOL keyed = FALSE;
        ASSERT_TRUE(strip.PrepareFrame(2, CImageStrip::FRAME_TRANSPARENT, &work, &keyed));
        EXPECT_TRUE(keyed);
        WORD key = 0, stripKey = 0;
        ASSERT_TRUE(work.GetKey565(&key));
        ASSERT_TRUE(strip.m_surface->GetKey565(&stripKey));
        WORD want = row.left ? row.topLeft : row.topRight;
        EXPECT_EQ(key, want);
        EXPECT_EQ(stripKey, want);
        EXPECT_EQ(work.GetKeyMode(), row.left ? (int)CSurface16::KEY_FIRST_PIXEL : (int)CSurface16::KEY_COLOR);
    }
}

TEST(ImageStrip, WashedLooksMoveTowardTheBlendColour)
{
    // Body white, blend black: the keyed looks tint with 150 and 220, the opaque ones lay the
    // frame at 25 and 50 over the blend colour.
    struct Row
    {
        BYTE flags;
        int factor;     // how far toward the blend colour (keyed) or the frame (opaque)
        bool keyed;
    } rows[] = {
        {CImageStrip::FRAME_TRANSPARENT | CImageStrip::FRAME_WASH_LIGHT, 150, true},
        {CImageStrip::FRAME_TRANSPARENT | CImageStrip::FRAME_WASH_STRONG, 220, true},
        {CImageStrip::FRAME_TRANSPARENT | CImageStrip::FRAME_WASH_LIGHT | CImageStrip::FRAME_WASH_STRONG, 150, true},
        {CImageStrip::FRAME_WASH_LIGHT, 25, false},
        {CImageStrip::FRAME_WASH_STRONG, 50, false},
        {CImageStrip::FRAME_WASH_LIGHT | CImageStrip::FRAME_WASH_STRONG, 25, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE((int)row.flags);
        CImageStrip strip;
        FillStrip(strip, kTeal, 0x8000, kWhite);
        strip.m_blendColor = RGB(0, 0, 0);
        CSurface16 work;
        BOOL keyed = !row.keyed;
        ASSERT_TRUE(strip.PrepareFrame(0, row.flags, &work, &keyed));
        EXPECT_EQ(keyed, (BOOL)row.keyed);
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 4; x++) {
                SCOPED_TRACE(::testing::Message() << x << "," << y);
                WORD before = strip.m_surface->GetPixel16(x, y);
                WORD got = work.GetPixel16(x, y);
                if (row.keyed && before == kTeal)
                    EXPECT_EQ(got, kTeal);  // key pixels stay
                else if (row.keyed)
                    EXPECT_TRUE(NearMix(got, kBlack, before, row.factor));
                else
                    EXPECT_TRUE(NearMix(got, before, kBlack, row.factor));
            }
    }
}
