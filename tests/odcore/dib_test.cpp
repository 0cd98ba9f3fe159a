// CODDib: stride and sizes by bit depth, the bottom-up rows, palette entries and the tint.
#include <gtest/gtest.h>

#include "ODDib.h"

namespace {

TEST(Dib, StrideAndSizes)
{
    struct Case { int w, h, bits; int stride, palette, total; } cases[] = {
        {1, 1, 1, 4, 2, 40 + 8 + 4},
        {32, 2, 1, 4, 2, 40 + 8 + 8},
        {33, 2, 1, 8, 2, 40 + 8 + 16},
        {7, 3, 4, 4, 16, 40 + 64 + 12},
        {9, 3, 4, 8, 16, 40 + 64 + 24},
        {5, 2, 8, 8, 256, 40 + 1024 + 16},
        {8, 2, 8, 8, 256, 40 + 1024 + 16},
        {3, 2, 24, 12, 0, 40 + 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "x" << c.bits);
        CODDib dib;
        BYTE* block = dib.Create(c.w, c.h, c.bits);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(dib.GetStride(), c.stride);
        EXPECT_EQ(dib.GetPaletteSize(), c.palette);
        EXPECT_EQ(dib.GetTotalSize(), c.total);
        const ODDibHeader* h = reinterpret_cast<const ODDibHeader*>(block);
        EXPECT_EQ(h->biSize, 40u);
        EXPECT_EQ(h->biHeight, c.h);  // positive: rows run bottom-up
        EXPECT_EQ(h->biPlanes, 1);
        EXPECT_EQ(h->biSizeImage, (DWORD)(c.stride * c.h));
        EXPECT_EQ(dib.GetBits(), block + 40 + 4 * c.palette);
    }
}

TEST(Dib, RefusesBadSizes)
{
    CODDib dib;
    EXPECT_EQ(dib.Create(0, 5, 8), nullptr);
    EXPECT_EQ(dib.Create(5, -1, 8), nullptr);
    EXPECT_EQ(dib.Create(40000, 2, 8), nullptr);
    EXPECT_EQ(dib.Create(5, 5, 3), nullptr);
    EXPECT_EQ(dib.GetBits(), nullptr);
    dib.SetPixel(0, 0, 1);  // nothing to write
    dib.TintPalette(0, 50);
}

TEST(Dib, PixelsCountFromTheTopRowsAreStoredFromTheBottom)
{
    CODDib dib;
    ASSERT_NE(dib.Create(5, 3, 8), nullptr);
    dib.Fill(7);
    dib.SetPixel(1, 0, 9);
    dib.SetPixel(4, 2, 11);
    dib.SetPixel(5, 0, 99);   // outside: ignored
    dib.SetPixel(-1, 1, 99);
    dib.SetPixel(0, 3, 99);
    const BYTE* bits = dib.GetBits();
    EXPECT_EQ(bits[2 * 8 + 1], 9);  // top row is the last stored
    EXPECT_EQ(bits[0 * 8 + 4], 11);
    int sevens = 0;
    for (int i = 0; i < 24; i++)
        sevens += bits[i] == 7;
    EXPECT_EQ(sevens, 22);
    EXPECT_EQ(dib.GetPixel(1, 0), 9);
}

TEST(Dib, TintMixesEveryEntry)
{
    struct Case { int percent; BYTE red, green, blue; } cases[] = {
        {0, 200, 100, 0},
        {50, 150, 100, 127},
        {100, 100, 100, 255},
        {150, 100, 100, 255},  // more than 100 counts as 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        CODDib dib;
        ASSERT_NE(dib.Create(2, 2, 4), nullptr);
        for (int i = 0; i < 16; i++)
            dib.SetPaletteEntry((BYTE)i, 200, 100, 0);
        dib.SetPaletteEntry(16, 1, 1, 1);  // beyond the palette: ignored
        dib.TintPalette(RGB(100, 100, 255), c.percent);
        for (int i = 0; i < 16; i++) {
            EXPECT_EQ(dib.GetPalette()[i].red, c.red);
            EXPECT_EQ(dib.GetPalette()[i].green, c.green);
            EXPECT_EQ(dib.GetPalette()[i].blue, c.blue);
        }
    }
}

}  // namespace
