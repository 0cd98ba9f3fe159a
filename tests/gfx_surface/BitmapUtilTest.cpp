// The region and bitmap routines on small DIB sections under Wine. Regions are compared
// with the picture point by point (PtInRegion).
#include <windows.h>

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string>

#include "BitmapUtil.h"
#include "GdiTestUtil.h"
#include "SurfaceTestUtil.h"

namespace
{
// A 16-bit bitmap holding the picture; the caller deletes it.
HBITMAP MakeBitmap(const Image565& image)
{
    // Detach gives the bitmap up to the caller, so it outlives the TestDib that made it.
    TestDib dib(image.width, image.height, 16, 0);
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < image.width; x++)
            dib.Row(y)[x] = image.at(x, y);
    return dib.Detach();
}

// Every pixel of the picture is in the region exactly when it is not the key.
::testing::AssertionResult RegionIsNonKey(HRGN region, const Image565& image, WORD key)
{
    // PtInRegion finds no point in a NULL region, so without this check an all-key picture would
    // pass with no region at all.
    if (region == NULL)
        return ::testing::AssertionFailure() << "no region";
    int bad = 0;
    std::string first;
    // The scan takes in a frame one pixel wide around the picture, so a region that spills over an
    // edge is caught too. A 13 x 7 picture is tested at 15 x 9 points.
    for (int y = -1; y <= image.height; y++)
        for (int x = -1; x <= image.width; x++) {
            bool inside = x >= 0 && y >= 0 && x < image.width && y < image.height;
            // The short circuit keeps at() from being called with frame coordinates such as -1.
            bool expected = inside && image.at(x, y) != key;
            // bad++ is reached only on a mismatch, so it counts every wrong point, while only the
            // first one is written into the message.
            if ((PtInRegion(region, x, y) != FALSE) != expected && bad++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") should be " +
                        (expected ? "in" : "out");
        }
    if (bad == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << bad << " points wrong, first " << first;
}

// Red 31, green 0, blue 31: the 565 form of RGB(255, 0, 255), which the tests below pass as a
// COLORREF.
const WORD kKey = 0xF81F;

TEST(BitmapToRegion, LeavesOutTheKeyPixel)
{
    Image565 ragged = Numbered(13, 7);
    for (int y = 0; y < 7; y++)
        for (int x = 0; x < 13; x++)
            if ((x * 7 + y * 3) % 5 < 2 || x == 12)
                ragged.at(x, y) = kKey;
    ragged.at(0, 0) = kKey;
    struct Case { const char* what; int keyX, keyY; };
    // A negative coordinate selects the far edge. Since all of column 12 is key, the last two
    // cases expect the same region as the first.
    const Case cases[] = {{"key at the top-left", 0, 0},
                          {"negative: bottom-right", -1, -1},
                          {"negative x: last column", -5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HBITMAP bitmap = MakeBitmap(ragged);
        HRGN region = BitmapToRegion(bitmap, c.keyX, c.keyY);
        EXPECT_TRUE(RegionIsNonKey(region, ragged, kKey));
        // The region belongs to the caller and is separate from the bitmap, so both are deleted on
        // each pass.
        DeleteObject(region);
        DeleteObject(bitmap);
    }
}

TEST(BitmapToRegion, EdgeShapes)
{
    {
        SCOPED_TRACE("no key pixel: every row whole");
        Image565 full(9, 4, 0x1234);
        HBITMAP bitmap = MakeBitmap(full);
        // RGB(0, 255, 0) is 0x07E0 in 565, a value the picture does not contain, so nothing is cut
        // out.
        HRGN region = BitmapToRegionByColor(bitmap, RGB(0, 255, 0));
        EXPECT_TRUE(RegionIsNonKey(region, full, 0x07E0));
        // Right and bottom are exclusive: the box covers columns 0 to 8 and rows 0 to 3.
        RECT box, whole = {0, 0, 9, 4};
        EXPECT_NE(GetRgnBox(region, &box), ERROR);
        EXPECT_TRUE(EqualRect(&box, &whole));
        DeleteObject(region);
        DeleteObject(bitmap);
    }
    {
        SCOPED_TRACE("every pixel the key");
        HBITMAP bitmap = MakeBitmap(Image565(5, 3, kKey));
        // With nothing left to include the result is NULL, not an empty region, so callers must be
        // ready for NULL from a valid bitmap.
        EXPECT_EQ(BitmapToRegion(bitmap, 2, 1), (HRGN)NULL);
        EXPECT_EQ(BitmapToRegionByColor(bitmap, RGB(255, 0, 255)), (HRGN)NULL);
        DeleteObject(bitmap);
    }
    {
        SCOPED_TRACE("key position outside the bitmap");
        HBITMAP bitmap = MakeBitmap(Numbered(5, 3));
        // The first position past each edge is refused: x = 5 at width 5, then y = 3 at height 3.
        // Only negative values are redirected to the far edge.
        EXPECT_EQ(BitmapToRegion(bitmap, 5, 0), (HRGN)NULL);
        EXPECT_EQ(BitmapToRegion(bitmap, 0, 3), (HRGN)NULL);
        EXPECT_EQ(BitmapToRegion(NULL, 0, 0), (HRGN)NULL);
        EXPECT_EQ(BitmapToRegionByColor(NULL, 0), (HRGN)NULL);
        DeleteObject(bitmap);
    }
}

TEST(BitmapToRegion, ManyRunsAreUnitedInBlocks)
{
    // 2000 single-pixel runs: blocks of 800, 800 and 400 rectangles.
    Image565 comb(4000, 2, kKey);
    // Even x below 2000 go to row 0 as they are; from 2000 on they go to row 1 moved one to the
    // right, so x = 2000 sets (2001, 1) and x = 3998 sets (3999, 1). That makes 1000 runs in each
    // row, with a key pixel between neighbours so that no two can merge. The runs touch the left
    // edge in row 0 and the right edge in row 1.
    for (int x = 0; x < 4000; x += 2)
        comb.at(x + (x / 2000), x / 2000 == 0 ? 0 : 1) = 0x0001;
    HBITMAP bitmap = MakeBitmap(comb);
    // (1, 0) lies between two teeth of the comb and so holds the key.
    HRGN region = BitmapToRegion(bitmap, 1, 0);
    EXPECT_TRUE(RegionIsNonKey(region, comb, kKey));
    DeleteObject(region);
    DeleteObject(bitmap);
}

TEST(BitmapToRegion, KeyComparedIn565)
{
    Image565 picture = Numbered(6, 3);
    picture.at(1, 1) = picture.at(4, 2) = 0xFFFF;
    HBITMAP bitmap = MakeBitmap(picture);
    // 248 >> 3 is 31 and 252 >> 2 is 63, so both colours become 0xFFFF and must cut out the same
    // two pixels. A comparison of full 24-bit colours could not match both.
    for (COLORREF key : {RGB(255, 255, 255), RGB(248, 252, 248)}) {
        SCOPED_TRACE(key);
        HRGN region = BitmapToRegionByColor(bitmap, key);
        EXPECT_TRUE(RegionIsNonKey(region, picture, 0xFFFF));
        DeleteObject(region);
    }
    DeleteObject(bitmap);
}

TEST(CreateTopDownDIB, DepthsAndHeader)
{
    for (int bpp : {1, 4, 8, 16, 24, 32}) {
        SCOPED_TRACE(bpp);
        HBITMAP dib = CreateTopDownDIB(5, 3, bpp, NULL);
        ASSERT_NE(dib, (HBITMAP)NULL);
        DIBSECTION ds;
        // GetObject fills a whole DIBSECTION only for a DIB section; for a plain bitmap it returns
        // the smaller size of a BITMAP. The equality therefore also proves the kind of bitmap.
        ASSERT_EQ(GetObject(dib, sizeof ds, &ds), (int)sizeof ds);
        EXPECT_EQ(ds.dsBmih.biWidth, 5);
        EXPECT_EQ(ds.dsBm.bmBitsPixel, bpp);
        // Rows are padded to whole 32-bit units. Five pixels at 1 bit take 36 / 32 * 4 = 4 bytes,
        // at 16 bits 111 / 32 * 4 = 12, and at 24 bits 151 / 32 * 4 = 16.
        const int pitch = (5 * bpp + 31) / 32 * 4;
        EXPECT_EQ(ds.dsBm.bmWidthBytes, pitch);
        const BYTE* bits = (const BYTE*)ds.dsBm.bmBits;
        // The loop covers the padding as well as the pixels, and stops at the first byte that is
        // not zero.
        for (int i = 0; i < pitch * 3; i++)
            ASSERT_EQ(bits[i], 0) << "byte " << i;
        // GDI reads a 16-bit DIB without masks as 555, so the 565 layout has to be spelled out
        // with BI_BITFIELDS and three masks.
        if (bpp == 16) {
            EXPECT_EQ(ds.dsBmih.biCompression, (DWORD)BI_BITFIELDS);
            EXPECT_EQ(ds.dsBitfields[0], 0xF800u);
            EXPECT_EQ(ds.dsBitfields[1], 0x07E0u);
            EXPECT_EQ(ds.dsBitfields[2], 0x001Fu);
        }
        DeleteObject(dib);
    }
    // The non-null start shows that the first refusal itself writes NULL through the pointer.
    void* bits = (void*)1;
    for (int bpp : {0, 3, 12, 15, 64}) {
        EXPECT_EQ(CreateTopDownDIB(4, 4, bpp, &bits), (HBITMAP)NULL) << bpp;
        EXPECT_EQ(bits, (void*)NULL);
    }
    EXPECT_EQ(CreateTopDownDIB(0, 4, 16, NULL), (HBITMAP)NULL);
    EXPECT_EQ(CreateTopDownDIB(4, -1, 16, NULL), (HBITMAP)NULL);
    // One row would take 140000 bytes and the whole 9.8 billion, more than 32 bits can hold, so
    // the size must be refused and not wrapped.
    EXPECT_EQ(CreateTopDownDIB(70000, 70000, 16, NULL), (HBITMAP)NULL);
}

TEST(CopyBitmap, CopiesAndStretches)
{
    HBITMAP src = MakeBitmap(Grid565(2, 2, {1, 2, 3, 4}));
    TestDib dst(4, 4, 16, 0x7777);
    HBITMAP target = dst.Detach();
    // NULL rectangles stand for the whole bitmap on either side, so 2 x 2 is stretched over 4 x 4
    // and each source pixel becomes a 2 x 2 block.
    EXPECT_TRUE(CopyBitmap(target, src, NULL, NULL, NULL));
    CSurface16 s;
    ASSERT_TRUE(s.FromHBITMAP(target));
    EXPECT_SAME_IMAGE(Grid565(4, 4, {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}), Read(s));
    // Column 1 of the source, holding 2 and 4, lands unscaled on the top two pixels of column 0.
    // The other 14 pixels must keep the result of the first copy.
    RECT from = {1, 0, 2, 2}, to = {0, 0, 1, 2};
    EXPECT_TRUE(CopyBitmap(target, src, NULL, &from, &to));
    ASSERT_TRUE(s.FromHBITMAP(target));
    EXPECT_SAME_IMAGE(Grid565(4, 4, {2, 1, 2, 2, 4, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}), Read(s));
    EXPECT_FALSE(CopyBitmap(NULL, src, NULL, NULL, NULL));
    EXPECT_FALSE(CopyBitmap(target, NULL, NULL, NULL, NULL));
    DeleteObject(src);
    DeleteObject(target);
}

TEST(TileBitmap, RepeatsAndCutsTheLastTiles)
{
    const Image565 tile = Numbered(10, 10, 5);
    HBITMAP bitmap = MakeBitmap(tile);
    {
        SCOPED_TRACE("whole bitmap over 25 x 15 at (2, 1)");
        TestDib dib(30, 20, 16, 0x7777);
        // 25 x 15 pixels hold two whole tiles and 5 columns across, one whole tile and 5 rows
        // down.
        RECT dest = {2, 1, 27, 16};
        TileBitmap(dib.dc, &dest, bitmap, NULL);
        Image565 expected(30, 20, 0x7777);
        for (int y = 1; y < 16; y++)
            for (int x = 2; x < 27; x++)
                expected.at(x, y) = tile.at((x - 2) % 10, (y - 1) % 10);
        EXPECT_SAME_IMAGE(expected, ReadDevice16(dib));
    }
    {
        SCOPED_TRACE("part of the bitmap: every tile starts at its corner");
        TestDib dib(9, 7, 16, 0x7777);
        // The part is 4 x 3, so 9 x 7 leaves one column and one row over. Pixel (8, 6) starts a
        // new tile and shows (3, 2), the part's own corner.
        RECT dest = {0, 0, 9, 7}, part = {3, 2, 7, 5};
        TileBitmap(dib.dc, &dest, bitmap, &part);
        Image565 expected(9, 7);
        for (int y = 0; y < 7; y++)
            for (int x = 0; x < 9; x++)
                expected.at(x, y) = tile.at(3 + x % 4, 2 + y % 3);
        EXPECT_SAME_IMAGE(expected, ReadDevice16(dib));
    }
    {
        SCOPED_TRACE("tiles or frames of no size draw nothing");
        TestDib dib(9, 7, 16, 0x7777);
        // The widths are 0 for empty, -3 for inverted and 0 for emptyDest. A tile no wider than
        // zero gives no step forward, so it has to be turned away before any loop over the frame.
        RECT dest = {0, 0, 9, 7}, empty = {3, 2, 3, 5}, inverted = {5, 5, 2, 8},
             emptyDest = {4, 4, 4, 9};
        TileBitmap(dib.dc, &dest, bitmap, &empty);
        TileBitmap(dib.dc, &dest, bitmap, &inverted);
        TileBitmap(dib.dc, &emptyDest, bitmap, NULL);
        TileBitmap(dib.dc, NULL, bitmap, NULL);
        TileBitmap(dib.dc, &dest, NULL, NULL);
        TileBitmap(NULL, &dest, bitmap, NULL);
        EXPECT_SAME_IMAGE(Image565(9, 7, 0x7777), ReadDevice16(dib));
    }
    DeleteObject(bitmap);
}

TEST(DrawTransparentBitmap, ModesMirrorAndRefusals)
{
    Image565 picture = Numbered(32, 32, 3);
    // The keys form the main diagonal and the whole of row 5, so there are both lone key pixels
    // and a full key row.
    for (int i = 0; i < 32; i++)
        picture.at(i, i) = picture.at(31 - i, 5) = kKey;
    HBITMAP bitmap = MakeBitmap(picture);
    const WORD ground = 0x0841;
    {
        SCOPED_TRACE("mode 1 at its own size");
        TestDib dib(40, 36, 16, ground);
        // Width and height 0 mean the bitmap's own size.
        EXPECT_TRUE(DrawTransparentBitmap(bitmap, RGB(255, 0, 255), 1, dib.dc, 3, 2, 0, 0, FALSE));
        Image565 expected(40, 36, ground);
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++)
                if (picture.at(x, y) != kKey)
                    expected.at(x + 3, y + 2) = picture.at(x, y);
        EXPECT_SAME_IMAGE(expected, ReadDevice16(dib));
        // The call leaves white and black set in the target DC, so a caller that draws text
        // afterwards has to choose its colours again.
        EXPECT_EQ(GetBkColor(dib.dc), RGB(255, 255, 255));
        EXPECT_EQ(GetTextColor(dib.dc), RGB(0, 0, 0));
    }
    {
        SCOPED_TRACE("mode 1 grey: the picture's part of the target ANDed with grey text");
        TestDib dib(32, 32, 16, 0xFFFF);
        EXPECT_TRUE(DrawTransparentBitmap(bitmap, RGB(255, 0, 255), 1, dib.dc, 0, 0, 0, 0, TRUE));
        // The system colour is read at run time, so the expectation follows the current theme.
        const WORD grey = CSurface16::ColorTo565(GetSysColor(COLOR_GRAYTEXT));
        Image565 expected(32, 32, 0xFFFF);
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++)
                if (picture.at(x, y) != kKey)
                    expected.at(x, y) = (WORD)(grey | picture.at(x, y));
        EXPECT_SAME_IMAGE(expected, ReadDevice16(dib));
        // In grey mode the text colour left behind is the grey one, not black.
        EXPECT_EQ(GetTextColor(dib.dc), GetSysColor(COLOR_GRAYTEXT));
    }
    {
        SCOPED_TRACE("width -32 mirrors left to right");
        TestDib plain(70, 32, 16, ground), mirrored(70, 32, 16, ground);
        EXPECT_TRUE(DrawTransparentBitmap(bitmap, RGB(255, 0, 255), 1, plain.dc, 35, 0, 32, 32, FALSE));
        EXPECT_TRUE(DrawTransparentBitmap(bitmap, RGB(255, 0, 255), 1, mirrored.dc, 35, 0, -32, 32, FALSE));
        // Wherever the mirrored copy lands, it is the plain one turned over left to right.
        Image565 a = ReadDevice16(plain), b = ReadDevice16(mirrored);
        // 70 is one past the last column and means that nothing was drawn; the assertion below
        // stops before it could be used as a position.
        int left = 70;
        for (int x = 0; x < 70; x++)
            for (int y = 0; y < 32; y++)
                if (b.at(x, y) != ground && x < left)
                    left = x;
        ASSERT_LT(left, 70);
        Image565 flipped(32, 32), drawn(32, 32);
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) {
                // The plain copy fills columns 35 to 66, so x = 0 reads column 66 and x = 31 reads
                // column 35. Key pixels show the same ground in both copies and compare equal too.
                flipped.at(x, y) = a.at(35 + 31 - x, y);
                // Columns past the right edge cannot be read, so 0 stands in for them.
                drawn.at(x, y) = left + x < 70 ? b.at(left + x, y) : 0;
            }
        EXPECT_SAME_IMAGE(flipped, drawn);
    }
    {
        SCOPED_TRACE("mode 2 inverts the target by the picture");
        TestDib dib(32, 32, 16, ground);
        EXPECT_TRUE(DrawTransparentBitmap(bitmap, RGB(255, 0, 255), 2, dib.dc, 0, 0, 0, 0, FALSE));
        Image565 expected(32, 32);
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++)
                expected.at(x, y) = picture.at(x, y) == kKey ? ground : (WORD)(picture.at(x, y) ^ ground);
        EXPECT_SAME_IMAGE(expected, ReadDevice16(dib));
    }
    {
        SCOPED_TRACE("refused");
        TestDib dib(4, 4, 16, ground);
        EXPECT_FALSE(DrawTransparentBitmap(bitmap, 0, 0, dib.dc, 0, 0, 0, 0, FALSE));
        EXPECT_FALSE(DrawTransparentBitmap(bitmap, 0, 3, dib.dc, 0, 0, 0, 0, FALSE));
        EXPECT_FALSE(DrawTransparentBitmap(NULL, 0, 1, dib.dc, 0, 0, 0, 0, FALSE));
        // A refused call must also leave the target untouched.
        EXPECT_SAME_IMAGE(Image565(4, 4, ground), ReadDevice16(dib));
    }
    DeleteObject(bitmap);
}

TEST(BitmapRoutines, DrawBitmapAndSizes)
{
    const Image565 picture = Numbered(3, 2);
    HBITMAP bitmap = MakeBitmap(picture);
    int w = 0, h = 0;
    EXPECT_TRUE(GetBitmapSize(bitmap, &w, &h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_FALSE(GetBitmapSize(NULL, &w, &h));
    TestDib dib(5, 4, 16, 0x7777);
    // At (2, 2) the 3 x 2 bitmap ends exactly at the right and bottom edges of the 5 x 4 target.
    EXPECT_TRUE(DrawBitmap(dib.dc, bitmap, 2, 2));
    // The stretch mode stays set in the caller's DC after the call.
    EXPECT_EQ(GetStretchBltMode(dib.dc), COLORONCOLOR);
    Image565 expected(5, 4, 0x7777);
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 3; x++)
            expected.at(x + 2, y + 2) = picture.at(x, y);
    EXPECT_SAME_IMAGE(expected, ReadDevice16(dib));
    EXPECT_FALSE(DrawBitmap(dib.dc, NULL, 0, 0));
    EXPECT_EQ(LoadBitmapFromFile(NULL, "test-output/none.bmp"), (HBITMAP)NULL);
    DeleteObject(bitmap);
}

TEST(BitmapRoutines, LoadResourceCopy)
{
    void* block = (void*)1;
    HMODULE self = GetModuleHandleA(NULL);
    int size = LoadResourceCopy(&block, self, "SURFACETEST");
    // This must stop the test on failure, because size is the length given to memcmp below.
    ASSERT_GT(size, 0);
    ASSERT_NE(block, (void*)NULL);
    // The name is looked up among the dialog resources, the type the copy is expected to come
    // from.
    HRSRC info = FindResourceA(self, "SURFACETEST", (LPCSTR)RT_DIALOG);
    ASSERT_NE(info, (HRSRC)NULL);
    EXPECT_EQ((DWORD)size, SizeofResource(self, info));
    EXPECT_EQ(memcmp(block, LockResource(LoadResource(self, info)), size), 0);
    // The copy belongs to the caller and is released with free; the locked resource belongs to the
    // module and is not released.
    free(block);
    // Reset to a non-null value, so the NULL below can only come from the failed call.
    block = (void*)1;
    EXPECT_EQ(LoadResourceCopy(&block, self, "NOSUCHDIALOG"), 0);
    EXPECT_EQ(block, (void*)NULL);
}
} // namespace
