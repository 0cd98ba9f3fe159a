// The skin bitmap and the image strip against GDI under Wine: every drawing mode by pixels,
// the nine-cell frame on 30- and 31-pixel pictures, and the BMP loading of good and broken files.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <vector>

#include "GdiTestUtil.h"
#include "ImageStrip.h"
#include "VnBitmap.h"

namespace
{
const WORD kBack = 0x18E3;  // the target's starting colour

// A 16-bit top-down bitmap whose pixel (u, v) is value(u, v), attached to bitmap.
template <class F>
void MakeBitmap(CVnBitmap& bitmap, int w, int h, F value)
{
    void* bits = NULL;
    HBITMAP section = CreateTopDownDIB(w, h, 16, &bits);
    ASSERT_NE(section, (HBITMAP)NULL);
    const int pitch = (w * 2 + 3) & ~3;
    for (int v = 0; v < h; v++)
        for (int u = 0; u < w; u++)
            ((WORD*)((BYTE*)bits + v * pitch))[u] = value(u, v);
    bitmap.DeleteObject();
    ASSERT_TRUE(bitmap.Attach(section));
}

WORD Pattern(int u, int v) { return (WORD)(0x0841 * ((u + 3 * v) % 29 + 1)); }

Image565 Grab(const TestDib& dib)
{
    Image565 image(dib.width, dib.height);
    for (int y = 0; y < dib.height; y++)
        for (int x = 0; x < dib.width; x++)
            image.at(x, y) = dib.Pixel16(x, y);
    return image;
}

// Fills the expected picture: every target pixel inside (x, y, w, h) that f maps to a source
// pixel (returning false leaves it).
template <class F>
void Paint(Image565& image, int x, int y, int w, int h, F f)
{
    for (int ty = y; ty < y + h; ty++)
        for (int tx = x; tx < x + w; tx++) {
            if (tx < 0 || ty < 0 || tx >= image.width || ty >= image.height)
                continue;
            WORD p = image.at(tx, ty);
            if (f(tx, ty, &p))
                image.at(tx, ty) = p;
        }
}

std::string TempPath(const char* name)
{
    char dir[MAX_PATH];
    GetTempPathA(sizeof dir, dir);
    return std::string(dir) + name;
}

void WriteFile(const std::string& path, const std::vector<BYTE>& bytes)
{
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, (FILE*)NULL);
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

std::vector<BYTE> ReadAll(const std::string& path)
{
    std::vector<BYTE> bytes;
    FILE* f = fopen(path.c_str(), "rb");
    if (f == NULL)
        return bytes;
    int c;
    while ((c = fgetc(f)) != EOF)
        bytes.push_back((BYTE)c);
    fclose(f);
    return bytes;
}

// The loaded bitmap's pixels as 565 words.
Image565 BitmapPixels(CVnBitmap& bitmap)
{
    SIZE size;
    if (!bitmap.GetSize(&size))
        return Image565();
    TestDib dib(size.cx, size.cy, 16, 0);
    CDC dc;
    dc.Attach(dib.dc);
    bitmap.DrawAt(&dc, 0, 0, 0, NULL, NULL, NULL);
    dc.Detach();
    return Grab(dib);
}
} // namespace

TEST(VnBitmap, DrawModes)
{
    // A 6 x 4 picture (or 12 x 4 for the masked rows: picture left, mask right) on a 24 x 16
    // target at (3, 2) with a 14 x 9 box.
    const int X = 3, Y = 2, W = 14, H = 9;
    struct Row
    {
        const char* what;
        UINT flags;
        bool source;  // draw the 3 x 2 part at (2, 1)
        int width, height;
    } rows[] = {
        {"plain at its place", 0, false, 0, 0},
        {"plain, clipped to the box", 0, false, 4, 3},
        {"centred across", CVnBitmap::DRAW_CENTER_X, false, W, H},
        {"centred down", CVnBitmap::DRAW_CENTER_Y, false, W, H},
        {"centred both", CVnBitmap::DRAW_CENTER_X | CVnBitmap::DRAW_CENTER_Y, false, W, H},
        {"tiled", CVnBitmap::DRAW_TILE, false, W, H},
        {"tiled part", CVnBitmap::DRAW_TILE, true, W, H},
        {"stretched twice", CVnBitmap::DRAW_STRETCH, false, 12, 8},
        {"tile wins over stretch", CVnBitmap::DRAW_TILE | CVnBitmap::DRAW_STRETCH, false, W, H},
        {"part at its place", 0, true, 0, 0},
        {"masked halves", CVnBitmap::DRAW_MASKED, false, 0, 0},
        {"masked part", CVnBitmap::DRAW_MASKED, true, 0, 0},
        {"masked tiles", CVnBitmap::DRAW_MASKED | CVnBitmap::DRAW_TILE, false, W, H},
    };
    // Masked pictures: mask white (keep the target) where (u + v) is odd, the picture black there.
    auto maskWhite = [](int u, int v) { return (u + v) % 2 == 1; };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const bool masked = (row.flags & CVnBitmap::DRAW_MASKED) != 0;
        CVnBitmap bitmap;
        if (masked)
            MakeBitmap(bitmap, 12, 4, [&](int u, int v) -> WORD {
                int pu = u % 6;
                bool white = maskWhite(pu, v);
                if (u >= 6)
                    return white ? 0xFFFF : 0x0000;
                return white ? 0x0000 : Pattern(pu, v);
            });
        else
            MakeBitmap(bitmap, 6, 4, Pattern);
        TestDib dib(24, 16, 16, kBack);
        Image565 want = Grab(dib);
        const int pw = row.source ? 3 : 6, ph = row.source ? 2 : 4;
        const int su = row.source ? 2 : 0, sv = row.source ? 1 : 0;
        auto source = [&](int u, int v, WORD* p) {
            if (masked && maskWhite(u + su, v + sv))
                return false;  // the target shows through
            *p = Pattern(u + su, v + sv);
            return true;
        };
        const bool clip = row.width != 0 && row.height != 0;
        auto inBox = [&](int tx, int ty) {
            return !clip || (tx >= X && ty >= Y && tx < X + row.width && ty < Y + row.height);
        };
        if (row.flags & CVnBitmap::DRAW_TILE) {
            Paint(want, X, Y, row.width, row.height, [&](int tx, int ty, WORD* p) {
                return source((tx - X) % pw, (ty - Y) % ph, p);
            });
        } else if (row.flags & CVnBitmap::DRAW_STRETCH) {
            Paint(want, X, Y, row.width, row.height, [&](int tx, int ty, WORD* p) {
                return source((tx - X) * pw / row.width, (ty - Y) * ph / row.height, p);
            });
        } else {
            int px = X + ((row.flags & CVnBitmap::DRAW_CENTER_X) ? (row.width - pw) / 2 : 0);
            int py = Y + ((row.flags & CVnBitmap::DRAW_CENTER_Y) ? (row.height - ph) / 2 : 0);
            Paint(want, px, py, pw, ph, [&](int tx, int ty, WORD* p) {
                return inBox(tx, ty) && source(tx - px, ty - py, p);
            });
        }
        POINT at = {2, 1}, maskAt = {8, 1};
        SIZE part = {3, 2};
        CDC dc;
        dc.Attach(dib.dc);
        EXPECT_TRUE(bitmap.Draw(&dc, X, Y, row.width, row.height, row.flags, row.source ? &at : NULL,
                                row.source ? &maskAt : NULL, row.source ? &part : NULL));
        dc.Detach();
        EXPECT_SAME_IMAGE(want, Grab(dib));
    }
}

TEST(VnBitmap, NothingToDraw)
{
    CVnBitmap empty;
    TestDib dib(8, 8, 16, kBack);
    CDC dc;
    dc.Attach(dib.dc);
    SIZE size;
    EXPECT_FALSE(empty.GetSize(&size));
    EXPECT_FALSE(empty.Draw(&dc, 0, 0, 8, 8, 0, NULL, NULL, NULL));
    // A part of no width tiles nothing.
    CVnBitmap bitmap;
    MakeBitmap(bitmap, 4, 4, Pattern);
    POINT at = {0, 0};
    SIZE none = {0, 4}, back = {-2, 4};
    EXPECT_TRUE(bitmap.Draw(&dc, 0, 0, 8, 8, CVnBitmap::DRAW_TILE, &at, NULL, &none));
    EXPECT_TRUE(bitmap.Draw(&dc, 0, 0, 8, 8, CVnBitmap::DRAW_TILE, &at, NULL, &back));
    dc.Detach();
    EXPECT_SAME_IMAGE(Image565(8, 8, kBack), Grab(dib));
}

TEST(VnBitmap, NinePatchOnThirtyAndThirtyOnePixels)
{
    struct Row
    {
        int side;
        int inflate;
        BOOL centre;
    } rows[] = {{30, 0, TRUE}, {31, 0, TRUE}, {30, 0, FALSE}, {31, 2, FALSE}, {30, -3, TRUE}};
    // Cell (i, j) holds its own colours; the 31st row and column are white and never drawn.
    auto value = [](int u, int v) -> WORD {
        if (u >= 30 || v >= 30)
            return 0xFFFF;
        int cell = (v / 10) * 3 + u / 10;
        return (WORD)(0x0800 * (cell + 1) + (u % 10) * 2 + (v % 10) * 0x40);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.side << " inflate " << row.inflate << " centre " << row.centre);
        CVnBitmap bitmap;
        MakeBitmap(bitmap, row.side, row.side, value);
        TestDib dib(64, 56, 16, kBack);
        Image565 want = Grab(dib);
        RECT rect = {8, 6, 55, 49};
        RECT r = rect;
        InflateRect(&r, row.inflate, row.inflate);
        // Along one side: band 0 the first 10 pixels, band 2 the last 10, band 1 the rest,
        // tiled from its start.
        auto band = [](int t, int lo, int hi, int* local) {
            if (t < lo + 10) { *local = t - lo; return 0; }
            if (t >= hi - 10) { *local = t - (hi - 10); return 2; }
            *local = (t - lo - 10) % 10;
            return 1;
        };
        Paint(want, r.left, r.top, r.right - r.left, r.bottom - r.top, [&](int tx, int ty, WORD* p) {
            int lu, lv;
            int bu = band(tx, r.left, r.right, &lu), bv = band(ty, r.top, r.bottom, &lv);
            if (bu == 1 && bv == 1 && !row.centre)
                return false;
            *p = value(bu * 10 + lu, bv * 10 + lv);
            return true;
        });
        CDC dc;
        dc.Attach(dib.dc);
        bitmap.DrawNinePatch(&dc, &rect, row.inflate, row.centre);
        dc.Detach();
        EXPECT_SAME_IMAGE(want, Grab(dib));
    }
}

TEST(VnBitmap, LoadsBmpFilesByTheirPath)
{
    // The decoding tests' pictures, each with its expected pixels.
    const char* names[] = {"bmp1", "bmp4_td", "bmp8", "bmp8_short_table", "bmp24", "bmp24_td",
                           "bmp32", "bmp32_bf", "bmp32_v5_td", "bmp16_565", "bmp16_565_td", "bmp16_555"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        std::vector<BYTE> rgb = ReadAll(std::string("testpics/") + name + ".rgb");
        ASSERT_FALSE(rgb.empty());
        CVnBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadFile((std::string("testpics/") + name + ".bmp").c_str(), 0, 0, 0));
        Image565 got = BitmapPixels(bitmap);
        ASSERT_EQ((size_t)got.width * got.height * 3, rgb.size());
        Image565 want(got.width, got.height);
        for (size_t i = 0; i < want.pixels.size(); i++)
            want.pixels[i] = CSurface16::ColorTo565(RGB(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]));
        // The screen's conversion may round where ColorTo565 truncates: one step is the same.
        for (size_t i = 0; i < want.pixels.size(); i++) {
            WORD a = want.pixels[i], b = got.pixels[i];
            if (abs((a >> 11) - (b >> 11)) <= 1 && abs(((a >> 5) & 63) - ((b >> 5) & 63)) <= 1 &&
                abs((a & 31) - (b & 31)) <= 1)
                got.pixels[i] = a;
        }
        EXPECT_SAME_IMAGE(want, got);
    }
}

TEST(VnBitmap, BmpPathsOffsetsAndBrokenFiles)
{
    std::vector<BYTE> bmp = ReadAll("testpics/bmp24.bmp");
    ASSERT_FALSE(bmp.empty());
    const std::string upper = TempPath("tv_skin.BMP"), twice = TempPath("tv_frame.bmp.jpg");
    WriteFile(upper, bmp);
    WriteFile(twice, bmp);
    // The picture inside a larger file, 7 bytes in.
    std::vector<BYTE> packed(7, 0xAB);
    packed.insert(packed.end(), bmp.begin(), bmp.end());
    packed.insert(packed.end(), 5, 0xCD);
    const std::string pack = TempPath("tv_pack.bin.bmp");
    WriteFile(pack, packed);
    // Broken: the signature, a header claiming more pixels than the file holds, a cut file.
    std::vector<BYTE> badSig = bmp, tall = bmp, cut(bmp.begin(), bmp.end() - 1);
    badSig[1] = 'X';
    tall[22] = 200;  // height
    const std::string sig = TempPath("tv_sig.bmp"), big = TempPath("tv_tall.bmp"), shrt = TempPath("tv_cut.bmp");
    WriteFile(sig, badSig);
    WriteFile(big, tall);
    WriteFile(shrt, cut);

    struct Row
    {
        std::string path;
        DWORD offset, length;
        bool ok;
    } rows[] = {
        {upper, 0, 0, true},
        {twice, 0, 0, true},
        {pack, 7, (DWORD)bmp.size(), true},
        {pack, 7, 0, true},                       // to the end: the trailing bytes do no harm
        {pack, 0, 0, false},                      // not at the signature
        {pack, 7, (DWORD)bmp.size() - 1, false},  // one byte short of the pixels
        {pack, (DWORD)packed.size() + 1, 0, false},
        {pack, 7, (DWORD)packed.size(), false},   // beyond the end
        {sig, 0, 0, false},
        {big, 0, 0, false},
        {shrt, 0, 0, false},
        {TempPath("tv_missing.bmp"), 0, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.path << " " << row.offset << " " << row.length);
        CVnBitmap bitmap;
        MakeBitmap(bitmap, 2, 2, Pattern);
        EXPECT_EQ(bitmap.LoadFile(row.path.c_str(), 0, row.offset, row.length), (BOOL)row.ok);
        SIZE size = {0, 0};
        ASSERT_TRUE(bitmap.GetSize(&size));  // a failed BMP load keeps the old picture
        EXPECT_EQ(size.cx, row.ok ? 5 : 2);
        EXPECT_EQ(size.cy, row.ok ? 3 : 2);
    }
    for (const std::string& p : {upper, twice, pack, sig, big, shrt})
        DeleteFileA(p.c_str());

    // Any other path goes to the picture loader; a failure leaves no bitmap.
    CVnBitmap other;
    MakeBitmap(other, 2, 2, Pattern);
    EXPECT_FALSE(other.LoadFile(TempPath("tv_missing.png").c_str(), 0, 0, 0));
    SIZE size;
    EXPECT_FALSE(other.GetSize(&size));
    EXPECT_TRUE(other.LoadFile("testpics/blocks.jpg", 0, 0, 0));
    EXPECT_TRUE(other.GetSize(&size));
}

TEST(VnBitmap, ColourCountFromTheTable)
{
    struct Row
    {
        const char* name;
        int colours;
    } rows[] = {{"bmp1", 2}, {"bmp4", 16}, {"bmp8", 256}, {"bmp8_short_table", 5}, {"bmp24", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CVnBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadFile((std::string("testpics/") + row.name + ".bmp").c_str(), 0, 0, 0));
        EXPECT_EQ(bitmap.GetColorCount(), row.colours);
        EXPECT_EQ(bitmap.GetPalette(), (HPALETTE)NULL);  // the screen has more than 8 bits
    }
}

TEST(ImageStripDraw, FramesOnADeviceContext)
{
    CImageStrip strip;
    strip.m_surface = new CSurface16;
    ASSERT_TRUE(strip.m_surface->Create(8, 2));
    strip.m_count = 2;
    strip.m_frameWidth = 4;
    strip.m_frameHeight = 2;
    // Frame 1: top-left teal (the key), the rest distinct.
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 8; x++)
            strip.m_surface->FillRect(x, y, 1, 1, (WORD)(0x2000 + x * 0x21 + y * 0x400));
    strip.m_surface->FillRect(4, 0, 1, 1, 0x0410);
    strip.m_surface->FillRect(5, 1, 1, 1, 0x0410);

    struct Row
    {
        const char* what;
        int index;
        BYTE flags;
        BOOL ok;
    } rows[] = {
        {"plain", 1, 0, TRUE},
        {"transparent", 1, CImageStrip::FRAME_TRANSPARENT, TRUE},
        {"index at the count", 2, 0, FALSE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TestDib dib(10, 6, 16, kBack);
        Image565 want = Grab(dib);
        if (row.ok)
            Paint(want, 3, 2, 4, 2, [&](int tx, int ty, WORD* p) {
                WORD v = strip.m_surface->GetPixel16(4 + tx - 3, ty - 2);
                if ((row.flags & CImageStrip::FRAME_TRANSPARENT) && v == 0x0410)
                    return false;
                *p = v;
                return true;
            });
        CDC dc;
        dc.Attach(dib.dc);
        EXPECT_EQ(strip.DrawFrame(&dc, row.index, 3, 2, row.flags), row.ok);
        dc.Detach();
        EXPECT_SAME_IMAGE(want, Grab(dib));
    }
}
