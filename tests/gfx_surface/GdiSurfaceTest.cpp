// The surface against real device contexts under Wine: drawing (plain and keyed) into memory
// DCs holding 16-bit and 32-bit DIB sections, and conversion to and from bitmaps and files.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <string>
#include <vector>

#include "BitmapUtil.h"
#include "GdiTestUtil.h"
#include "SurfaceTestUtil.h"

namespace
{
const WORD kDevice = (WORD)(R5(3) | G6(7) | B5(11));  // what the device held before

// The 565 value a 32-bit device pixel stands for (each 8-bit channel cut to its field).
WORD From32(DWORD p)
{
    // A 32-bit DIB pixel has red in bits 16 to 23, while a COLORREF has it in the lowest byte, so
    // the channels are taken apart and rebuilt. 0x00FF0000 becomes RGB(255, 0, 0) and then 0xF800;
    // the top byte is dropped.
    return CSurface16::ColorTo565(RGB((p >> 16) & 255, (p >> 8) & 255, p & 255));
}

// Both depths are brought to 565, so one expected picture serves the 16-bit and the 32-bit runs.
Image565 ReadDevice(const TestDib& dib)
{
    Image565 image(dib.width, dib.height);
    for (int y = 0; y < dib.height; y++)
        for (int x = 0; x < dib.width; x++)
            image.at(x, y) = dib.bpp == 16 ? dib.Pixel16(x, y) : From32(dib.Pixel32(x, y));
    return image;
}

// The parameter is the bit depth of the device the tests draw on.
class SurfaceDC : public testing::TestWithParam<int>
{
};

TEST_P(SurfaceDC, DrawToDCPlacesAndClips)
{
    const Image565 picture = Numbered(5, 4, 9);
    struct Case { const char* what; bool whole; RECT srcRect; int x, y; };
    // whole selects a NULL rectangle, because the {} beside it would be a real, empty one.
    const Case cases[] = {
        {"whole picture", true, {}, 1, 2},
        {"part of it", false, {1, 1, 4, 3}, 0, 0},
        {"past the left and top", true, {}, -2, -1},
        {"past the right and bottom", true, {}, 4, 5},
        {"source rectangle past the source", false, {-1, 2, 9, 9}, 3, 0},
        {"outside", true, {}, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDib dib(7, 7, GetParam(), kDevice);
        CSurface16 s;
        Fill(s, picture);
        // Success is expected even where clipping leaves nothing to draw, as at x = 7 on a device
        // 7 wide.
        EXPECT_TRUE(s.DrawToDC(dib.dc, c.whole ? NULL : &c.srcRect, c.x, c.y));
        RECT r = c.whole ? RECT{0, 0, 5, 4} : c.srcRect;
        Image565 expected(7, 7, kDevice);
        for (int k = 0; k < r.bottom - r.top; k++)
            for (int i = 0; i < r.right - r.left; i++) {
                int sx = r.left + i, sy = r.top + k, dx = c.x + i, dy = c.y + k;
                // Clipping the source must not slide the picture. For the rectangle {-1, 2, 9, 9}
                // at x = 3, source pixel (0, 2) is one column in and lands on (4, 0); column 3
                // keeps the ground.
                if (sx >= 0 && sy >= 0 && sx < 5 && sy < 4 && dx >= 0 && dy >= 0 && dx < 7 && dy < 7)
                    expected.at(dx, dy) = picture.at(sx, sy);
            }
        EXPECT_SAME_IMAGE(expected, ReadDevice(dib));
    }
    CSurface16 empty;
    TestDib dib(2, 2, GetParam(), kDevice);
    // A surface without pixels counts as drawn, not as an error.
    EXPECT_TRUE(empty.DrawToDC(dib.dc, NULL, 0, 0));
    EXPECT_SAME_IMAGE(Image565(2, 2, kDevice), ReadDevice(dib));
}

TEST_P(SurfaceDC, DrawKeyedToDCLeavesTheDeviceUnderKeyPixels)
{
    const WORD key = CSurface16::ColorTo565(RGB(255, 0, 255));
    Image565 picture = Numbered(6, 4, 9);
    // The keys cover the first pixel, which mode 2 takes as its key, a neighbouring pair inside a
    // row, and the very last pixel.
    picture.at(0, 0) = picture.at(3, 1) = picture.at(4, 1) = picture.at(5, 3) = key;
    // A pixel one step off the key is drawn.
    picture.at(1, 2) = (WORD)(key ^ 1);
    struct Case { const char* what; int mode; bool part; int x, y; };
    const Case cases[] = {
        {"key colour, whole", 1, false, 1, 1},
        {"key colour, part past the left", 1, true, -1, 0},
        {"first pixel's value", 2, false, 0, 2},
        // Renders as (255, 0, 255), the rendered colour nearest to it as a 32-bit number.
        {"key colour off its 565 value", 3, false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDib dib(8, 8, GetParam(), kDevice);
        CSurface16 s;
        Fill(s, picture);
        if (c.mode == 1)
            s.SetColorKey(RGB(255, 0, 255));
        else if (c.mode == 3)
            s.SetColorKey(RGB(252, 1, 252));
        else
            s.SetColorKeyFirstPixel();
        // Drawn at x = -1, the part loses its column 2, and device pixel (0, 0) falls on picture
        // pixel (3, 1), a key, so the ground shows there.
        RECT part = {2, 1, 6, 4};
        RECT r = c.part ? part : RECT{0, 0, 6, 4};
        EXPECT_TRUE(s.DrawKeyedToDC(dib.dc, c.part ? &part : NULL, c.x, c.y));
        Image565 expected(8, 8, kDevice);
        for (int k = 0; k < r.bottom - r.top; k++)
            for (int i = 0; i < r.right - r.left; i++) {
                int dx = c.x + i, dy = c.y + k;
                WORD p = picture.at(r.left + i, r.top + k);
                // Only the left and top need a check: the furthest any case reaches is column 7
                // and row 5 of the 8 x 8 device.
                if (dx >= 0 && dy >= 0 && p != key)
                    expected.at(dx, dy) = p;
            }
        EXPECT_SAME_IMAGE(expected, ReadDevice(dib));
        // The device's colours are as they were.
        EXPECT_EQ(GetBkColor(dib.dc), RGB(1, 2, 3));
        EXPECT_EQ(GetTextColor(dib.dc), RGB(4, 5, 6));
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, SurfaceDC, testing::Values(16, 32),
                         [](const testing::TestParamInfo<int>& info) {
                             // The suffix makes the names end in 16bit and 32bit; test names may
                             // hold only letters, digits and underscores.
                             return std::to_string(info.param) + "bit";
                         });

TEST(SurfaceBitmap, ToAndFromHBITMAP)
{
    CSurface16 s, back;
    const Image565 picture = Numbered(9, 5, 17);
    Fill(s, picture);
    HBITMAP bitmap = s.ToHBITMAP();
    ASSERT_NE(bitmap, (HBITMAP)NULL);
    int w = 0, h = 0;
    EXPECT_TRUE(GetBitmapSize(bitmap, &w, &h));
    EXPECT_EQ(w, 9);
    EXPECT_EQ(h, 5);
    // Set beforehand to show that a successful load drops the surface's old key.
    back.SetColorKey(RGB(1, 1, 1));
    EXPECT_TRUE(back.FromHBITMAP(bitmap));
    EXPECT_FALSE(back.GetColorKey(NULL));
    EXPECT_SAME_IMAGE(picture, Read(back));
    DeleteObject(bitmap);
    CSurface16 empty;
    EXPECT_EQ(empty.ToHBITMAP(), (HBITMAP)NULL);
    EXPECT_FALSE(back.FromHBITMAP(NULL));
}

TEST(SurfaceBitmap, FromHBITMAPConvertsA24BitPicture)
{
    TestDib dib(3, 2, 24, 0);
    const COLORREF colours[6] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                 RGB(248, 252, 248), RGB(8, 4, 8), RGB(128, 64, 32)};
    for (int i = 0; i < 6; i++)
        SetPixel(dib.dc, i % 3, i / 3, colours[i]);
    // GDI may hold drawing calls back in a batch, so they are flushed before the bits are read.
    GdiFlush();
    HBITMAP bitmap = dib.Detach();
    CSurface16 s;
    ASSERT_TRUE(s.FromHBITMAP(bitmap));
    Image565 expected(3, 2);
    for (int i = 0; i < 6; i++)
        expected.at(i % 3, i / 3) = CSurface16::ColorTo565(colours[i]);
    EXPECT_SAME_IMAGE(expected, Read(s));
    DeleteObject(bitmap);
}

// A 24-bit bottom-up BMP of 3 x 2: top row white, black, grey 132; bottom row blue, green,
// red. Every colour converts to 565 and back unchanged.
std::vector<BYTE> SmallBmp(Image565* expected)
{
    // Three pixels take 9 bytes, padded to the multiple of 4 that BMP rows require.
    const int rowBytes = 12;
    // 54 is the 14-byte file header plus the 40-byte info header, which makes 78 bytes in all. The
    // vector starts zeroed, so the fields not set below, compression among them, are 0, meaning
    // uncompressed.
    std::vector<BYTE> file(54 + 2 * rowBytes);
    BITMAPFILEHEADER* fh = (BITMAPFILEHEADER*)file.data();
    fh->bfType = 0x4D42;
    fh->bfSize = (DWORD)file.size();
    fh->bfOffBits = 54;
    BITMAPINFOHEADER* ih = (BITMAPINFOHEADER*)(file.data() + 14);
    ih->biSize = 40;
    ih->biWidth = 3;
    // A positive height means that the bottom row is stored first.
    ih->biHeight = 2;
    ih->biPlanes = 1;
    ih->biBitCount = 24;
    // B, G, R bytes, the bottom row first.
    const BYTE rows[2][9] = {{255, 0, 0, 0, 255, 0, 0, 0, 255}, {255, 255, 255, 0, 0, 0, 132, 132, 132}};
    memcpy(&file[54], rows[0], 9);
    memcpy(&file[54 + rowBytes], rows[1], 9);
    *expected = Grid565(3, 2, {0xFFFF, 0, CSurface16::ColorTo565(RGB(132, 132, 132)), 0x001F,
                               0x07E0, 0xF800});
    return file;
}

TEST(SurfaceBitmap, FromFile)
{
    const char* path = "test-output/surface_from_file.bmp";
    // The result is not checked, since the call also fails when the directory is already there;
    // fopen below shows whether the path can be used.
    CreateDirectoryA("test-output", NULL);
    Image565 expected;
    std::vector<BYTE> bytes = SmallBmp(&expected);
    FILE* f = fopen(path, "wb");
    ASSERT_NE(f, (FILE*)NULL);
    fwrite(bytes.data(), 1, bytes.size(), f);
    // Closing writes out the buffered bytes before the file is loaded.
    fclose(f);

    CSurface16 s;
    s.SetColorKey(RGB(1, 2, 3));
    ASSERT_TRUE(s.FromFile(NULL, path));
    EXPECT_FALSE(s.GetColorKey(NULL));
    EXPECT_SAME_IMAGE(expected, Read(s));
    EXPECT_FALSE(s.FromFile(NULL, "test-output/no such picture.bmp"));
    EXPECT_FALSE(s.FromFile(NULL, NULL));
}
TEST(SurfaceBitmap, FromMemory)
{
    Image565 expected;
    std::vector<BYTE> bytes = SmallBmp(&expected);
    CSurface16 s;
    s.SetColorKeyFirstPixel();
    ASSERT_TRUE(s.FromMemory(bytes.data(), (int)bytes.size()));
    EXPECT_FALSE(s.GetColorKey(NULL));
    EXPECT_SAME_IMAGE(expected, Read(s));
    // Bytes that do not decode, cut bytes and no bytes are refused.
    EXPECT_FALSE(s.FromMemory(bytes.data(), (int)bytes.size() - 1));
    const BYTE junk[8] = {'B', 'M', 1, 2, 3, 4, 5, 6};
    // The signature is right, but 8 bytes do not even hold the 14-byte file header.
    EXPECT_FALSE(s.FromMemory(junk, sizeof junk));
    EXPECT_FALSE(s.FromMemory(NULL, 10));
    EXPECT_FALSE(s.FromMemory(bytes.data(), 0));
}

} // namespace
