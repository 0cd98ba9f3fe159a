// The surface's storage, colour key, pixel access and the clipping shared by every blit.
#include <gtest/gtest.h>

#include <limits.h>

#include "SurfaceTestUtil.h"

namespace
{
// Fills small surfaces with known pixels, calls CSurface16 and compares return values, numbers or
// whole pictures with hand-worked results. Table cases make their own surfaces where they draw,
// and SCOPED_TRACE names the failing one. Blt is checked against Placed, a pixel-by-pixel model,
// while ClipBlt is checked on its arithmetic alone. The live byte and object counts are shared by
// the whole program, so they are compared only with their values at the start of the test.
TEST(Surface, CreateSizesPitchAndHeader)
{
    struct Case { int width, height; BOOL ok; int pitch; };
    // The pitch is two bytes a pixel rounded up to a multiple of 4: width 3 needs 6 bytes and gets
    // 8. 16384 x 4097 would take 32768 * 4097 bytes, one row more than 128 MiB, and INT_MAX
    // squared does not fit in 32 bits.
    const Case cases[] = {
        {1, 1, TRUE, 4},  {2, 3, TRUE, 4},  {3, 1, TRUE, 8},     {800, 600, TRUE, 1600},
        {0, 5, FALSE, 0}, {5, 0, FALSE, 0}, {-1, 5, FALSE, 0},   {16385, 1, FALSE, 0},
        {1, 16385, FALSE, 0}, {16384, 4097, FALSE, 0}, {INT_MAX, INT_MAX, FALSE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        CSurface16 s;
        EXPECT_EQ(s.Create(c.width, c.height), c.ok);
        EXPECT_EQ(s.GetPitch(), c.pitch);
        EXPECT_EQ(s.HasPixels(), c.ok);
        // A refused Create must report zero for both sizes, even when one of the requested sides
        // was valid.
        EXPECT_EQ(s.GetWidth(), c.ok ? c.width : 0);
        EXPECT_EQ(s.GetHeight(), c.ok ? c.height : 0);
    }
}

// The memory report's count: a surface made again, freed, refused or destroyed leaves only
// what the live surfaces hold.
TEST(Surface, LiveBytesFollowEveryCreateAndFree)
{
    // Surfaces living outside this test would be counted too, so only differences from here are
    // meaningful.
    const size_t bytes = CSurface16::LiveBytes();
    const int count = CSurface16::LiveCount();
    {
        CSurface16 a, b;
        ASSERT_TRUE(a.Create(3, 2));  // pitch 8
        ASSERT_TRUE(b.Create(10, 10));
        // 3 x 2 takes 8 * 2 = 16 bytes, 10 x 10 takes 20 * 10 = 200.
        EXPECT_EQ(CSurface16::LiveBytes(), bytes + 16 + 200);
        // The new 8 * 4 = 32 bytes replace the 16 in the count and do not add to them.
        ASSERT_TRUE(a.Create(4, 4));  // the old pixels go first
        EXPECT_EQ(CSurface16::LiveBytes(), bytes + 32 + 200);
        // Whichever of this refused Create and the Free after it releases the pixels, the 200
        // bytes must come off exactly once.
        EXPECT_FALSE(b.Create(0, 5));
        b.Free();
        EXPECT_EQ(CSurface16::LiveBytes(), bytes + 32);
        EXPECT_EQ(CSurface16::LiveCount(), count + 1);
    }
    // Both destructors have run: a gives back its 32 bytes, and b, already freed, must not be
    // subtracted again.
    EXPECT_EQ(CSurface16::LiveBytes(), bytes);
    EXPECT_EQ(CSurface16::LiveCount(), count);
}

TEST(Surface, ColorConversions)
{
    EXPECT_EQ(CSurface16::ColorTo565(RGB(255, 255, 255)), 0xFFFF);
    EXPECT_EQ(CSurface16::ColorTo565(RGB(248, 252, 248)), 0xFFFF);
    // Low bits are cut off, not rounded: 247 >> 3 = 30 and 251 >> 2 = 62, which pack to 0xF7DE.
    EXPECT_EQ(CSurface16::ColorTo565(RGB(247, 251, 247)), 0xF7DE);
    EXPECT_EQ(CSurface16::ColorTo565(RGB(8, 4, 8)), 0x0821);
    CSurface16 s;
    Fill(s, Row({0xFFFF, 0x0821, (WORD)(R5(16) | G6(32) | B5(16))}));
    EXPECT_EQ(s.GetPixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(s.GetPixel(1, 0), RGB(8, 4, 8));
    // Reading back repeats the high bits: 16 becomes 128 | 4 = 132 in red and blue, and green 32
    // becomes 128 | 2 = 130.
    EXPECT_EQ(s.GetPixel(2, 0), RGB(132, 130, 132));
    EXPECT_EQ(s.GetPixel16(1, 0), 0x0821);
    // The first positions past each edge read as 0, the same value as a black pixel, so the result
    // alone does not tell a caller which it was.
    for (auto p : {std::make_pair(-1, 0), std::make_pair(3, 0), std::make_pair(0, 1),
                   std::make_pair(0, -1)}) {
        EXPECT_EQ(s.GetPixel(p.first, p.second), 0u);
        EXPECT_EQ(s.GetPixel16(p.first, p.second), 0);
    }
    CSurface16 empty;
    EXPECT_EQ(empty.GetPixel(0, 0), 0u);
}

TEST(Surface, ColorKeyModes)
{
    CSurface16 s;
    Fill(s, Row({B5(7), G6(9)}));
    COLORREF key = 1;
    EXPECT_FALSE(s.GetColorKey(&key));
    s.SetColorKey(RGB(10, 20, 30));
    EXPECT_TRUE(s.GetColorKey(&key));
    EXPECT_EQ(key, RGB(10, 20, 30));
    s.SetColorKeyFirstPixel();
    // A NULL pointer only asks whether a key is set.
    EXPECT_TRUE(s.GetColorKey(NULL));
    EXPECT_TRUE(s.GetColorKey(&key));
    EXPECT_EQ(key, s.GetPixel(0, 0));
    s.SetColorKeyFromPixel(1, 0);
    // Taking the key from a pixel stores a plain colour, so the mode leaves the first-pixel one
    // set above.
    EXPECT_EQ(s.GetKeyMode(), (int)CSurface16::KEY_COLOR);
    EXPECT_TRUE(s.GetColorKey(&key));
    EXPECT_EQ(key, s.GetPixel(1, 0));
    // Outside the surface nothing changes.
    s.SetColorKey(RGB(1, 2, 3));
    // The surface is two pixels wide, so x = 2 is the first column outside.
    s.SetColorKeyFromPixel(2, 0);
    s.SetColorKeyFromPixel(0, -1);
    EXPECT_TRUE(s.GetColorKey(&key));
    EXPECT_EQ(key, RGB(1, 2, 3));
    // Filling the surface again clears the key.
    ASSERT_TRUE(s.Create(3, 3));
    EXPECT_FALSE(s.GetColorKey(&key));
    s.SetColorKey(RGB(1, 2, 3));
    s.Free();
    EXPECT_FALSE(s.GetColorKey(NULL));
}

TEST(Surface, FillRectIsCutToTheSurface)
{
    CSurface16 s;
    Fill(s, Image565(4, 3, 0));
    // Columns -2 to 1 and rows 1 to 5 are asked for; columns 0 and 1 of rows 1 and 2 remain.
    s.FillRect(-2, 1, 4, 5, 0x1234);
    s.FillRect(3, -1, 1, 2, 0x4321);
    // Left plus width exceeds the int range here, and a wrapped right edge must not let anything
    // be drawn.
    s.FillRect(INT_MAX, 0, INT_MAX, 1, 0x7777);
    s.FillRect(1, 1, 0, 1, 0x7777);
    Image565 expected(4, 3, 0);
    expected.at(0, 1) = expected.at(1, 1) = expected.at(0, 2) = expected.at(1, 2) = 0x1234;
    expected.at(3, 0) = 0x4321;
    EXPECT_SAME_IMAGE(expected, Read(s));
}

// Where a 3x3 numbered picture lands on a 4x4 destination: every destination pixel takes
// the source pixel the unclipped placement puts there, when both lie inside.
Image565 Placed(const Image565& dst, const Image565& src, RECT r, int x, int y)
{
    Image565 out = dst;
    for (int k = 0; k < r.bottom - r.top; k++)
        for (int i = 0; i < r.right - r.left; i++) {
            // With the rectangle starting at (-1, -2) and placed at (0, 0), source pixel (0, 0)
            // belongs at (1, 2): cutting the source must not pull the picture to the corner.
            int sx = r.left + i, sy = r.top + k, dx = x + i, dy = y + k;
            if (sx >= 0 && sy >= 0 && sx < src.width && sy < src.height && dx >= 0 && dy >= 0 &&
                dx < dst.width && dy < dst.height)
                out.at(dx, dy) = src.at(sx, sy);
        }
    return out;
}

TEST(Surface, ClippingAtEveryEdge)
{
    struct Case { const char* what; RECT srcRect; int x, y; };
    const Case cases[] = {
        {"inside", {0, 0, 3, 3}, 1, 0},
        {"left edge", {0, 0, 3, 3}, -1, 1},
        {"top edge", {0, 0, 3, 3}, 0, -2},
        {"right edge", {0, 0, 3, 3}, 2, 1},
        {"bottom edge", {0, 0, 3, 3}, 1, 3},
        {"top-left corner", {0, 0, 3, 3}, -2, -2},
        {"bottom-right corner", {0, 0, 3, 3}, 3, 3},
        {"source rectangle past the left and top", {-1, -2, 2, 2}, 0, 0},
        {"source rectangle past the right and bottom", {1, 1, 5, 6}, 0, 0},
        {"source rectangle past every edge", {-1, -1, 4, 4}, -1, 0},
        {"both cut", {-1, 0, 3, 3}, 2, -1},
        {"part of the source", {1, 1, 2, 3}, 3, 2},
    };
    const Image565 src = Numbered(3, 3), dst = Image565(4, 4, 0xAAAA);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSurface16 d, s;
        Fill(d, dst);
        Fill(s, src);
        EXPECT_TRUE(d.Blt(&s, &c.srcRect, c.x, c.y));
        EXPECT_SAME_IMAGE(Placed(dst, src, c.srcRect, c.x, c.y), Read(d));
    }
}

TEST(Surface, ClipBltMovesTheSourceWithTheDestination)
{
    CSurface16 d;
    ASSERT_TRUE(d.Create(10, 8));
    struct Case { RECT in; int x, y; BOOL ok; RECT out; int outX, outY; };
    // The source is 5 x 5 and the destination 10 x 8. At (-2, -3) the rectangle's left and top
    // grow to 2 and 3 while the position becomes (0, 0); a rectangle starting at (-3, -1) moves
    // the position to (3, 1) instead. INT_MIN cannot be negated in an int, and INT_MAX plus a
    // width overflows, so both test the order of the arithmetic.
    const Case cases[] = {
        {{0, 0, 5, 5}, -2, -3, TRUE, {2, 3, 5, 5}, 0, 0},
        {{0, 0, 5, 5}, 8, 6, TRUE, {0, 0, 2, 2}, 8, 6},
        {{-3, -1, 5, 5}, 0, 0, TRUE, {0, 0, 5, 5}, 3, 1},
        {{2, 2, 9, 9}, 4, 0, TRUE, {2, 2, 5, 5}, 4, 0},
        {{0, 0, 5, 5}, 10, 0, FALSE, {}, 0, 0},
        {{0, 0, 5, 5}, -5, 0, FALSE, {}, 0, 0},
        {{0, 0, 5, 5}, 0, INT_MIN, FALSE, {}, 0, 0},
        {{0, 0, 5, 5}, INT_MAX, INT_MAX, FALSE, {}, 0, 0},
        {{5, 5, 9, 9}, 0, 0, FALSE, {}, 0, 0},
        {{3, 3, 3, 4}, 0, 0, FALSE, {}, 0, 0},
        {{0, 0, 8, 5}, -6, 0, FALSE, {}, 0, 0},  // what is left of the source lies off the left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rect " << c.in.left << "," << c.in.top << ","
                                        << c.in.right << "," << c.in.bottom << " at " << c.x
                                        << "," << c.y);
        RECT r = c.in;
        int x = c.x, y = c.y;
        EXPECT_EQ(d.ClipBlt(&r, 5, 5, &x, &y, 10, 8), c.ok);
        // After FALSE the rectangle and position are left unchecked, so the empty out values in
        // the table state no expectation.
        if (c.ok) {
            EXPECT_EQ(r.left, c.out.left);
            EXPECT_EQ(r.top, c.out.top);
            EXPECT_EQ(r.right, c.out.right);
            EXPECT_EQ(r.bottom, c.out.bottom);
            EXPECT_EQ(x, c.outX);
            EXPECT_EQ(y, c.outY);
        }
    }
}

TEST(Surface, BlitResultsForMissingPixels)
{
    CSurface16 d, s, empty;
    Fill(d, Image565(4, 4, 1));
    Fill(s, Image565(2, 2, 2));
    // The pixels hold 2 and the key is black, so a keyed blit that wrongly landed inside would
    // leave a visible change.
    s.SetColorKey(RGB(0, 0, 0));
    RECT all = {0, 0, 2, 2};
    // Each blit: FALSE for a NULL source, an empty source and an empty destination; TRUE
    // (nothing drawn) entirely outside.
    auto check = [&](const char* what, auto blit) {
        SCOPED_TRACE(what);
        // These calls use the outside position too, so missing pixels must be found before
        // clipping can answer TRUE.
        EXPECT_FALSE(blit(d, (const CSurface16*)NULL));
        EXPECT_FALSE(blit(d, &empty));
        EXPECT_FALSE(blit(empty, &s));
        EXPECT_TRUE(blit(d, &s));
        EXPECT_SAME_IMAGE(Image565(4, 4, 1), Read(d));
    };
    // Just outside on both axes: column 4 follows the last one, and two rows from -2 end at row
    // -1.
    const int x = 4, y = -2;
    check("Blt", [&](CSurface16& t, const CSurface16* f) { return t.Blt(f, &all, x, y); });
    check("BltKeyed", [&](CSurface16& t, const CSurface16* f) { return t.BltKeyed(f, NULL, x, y); });
    check("BltAlpha", [&](CSurface16& t, const CSurface16* f) { return t.BltAlpha(f, NULL, x, y, 9); });
    check("BltKeyedAlpha",
          [&](CSurface16& t, const CSurface16* f) { return t.BltKeyedAlpha(f, NULL, x, y, 9); });
    // The first surface stays valid here; only the second one is varied.
    check("BltAlphaMask",
          [&](CSurface16& t, const CSurface16* f) { return t.BltAlphaMask(&s, f, NULL, x, y); });
    check("BltAdd", [&](CSurface16& t, const CSurface16* f) { return t.BltAdd(f, NULL, x, y); });
    check("BltKeyedAdd", [&](CSurface16& t, const CSurface16* f) { return t.BltKeyedAdd(f, NULL, x, y); });
    check("BltAddScaled",
          [&](CSurface16& t, const CSurface16* f) { return t.BltAddScaled(f, NULL, x, y, 9); });
    check("BltKeyedAddScaled",
          [&](CSurface16& t, const CSurface16* f) { return t.BltKeyedAddScaled(f, NULL, x, y, 9); });
    EXPECT_FALSE(empty.Tint(RGB(1, 2, 3), NULL, 100, FALSE));
}

TEST(Surface, TintIsCutToTheSurface)
{
    CSurface16 s;
    Fill(s, Image565(4, 3, B5(31)));
    // Right and bottom are exclusive, so this leaves column 0 of rows 0 and 1.
    RECT r = {-2, -1, 1, 2};
    EXPECT_TRUE(s.Tint(RGB(0, 0, 0), &r, 101, FALSE));
    RECT outside = {4, 0, 9, 9};
    EXPECT_TRUE(s.Tint(RGB(0, 0, 0), &outside, 101, FALSE));
    // The rectangle is one column wide, far to the left, but its height, INT_MAX - INT_MIN, does
    // not fit in an int. It must still count as outside: TRUE, with nothing tinted.
    RECT huge = {INT_MIN, INT_MIN, INT_MIN + 1, INT_MAX};
    EXPECT_TRUE(s.Tint(RGB(0, 0, 0), &huge, 101, FALSE));
    Image565 expected(4, 3, B5(31));
    expected.at(0, 0) = expected.at(0, 1) = B5(18);  // one pixel wide: alone
    EXPECT_SAME_IMAGE(expected, Read(s));
}
} // namespace
