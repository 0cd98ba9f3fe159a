// Exact pixel results of every blit, worked out by hand from the per-field formulas:
//   alpha pair d + floor((s - d + 64) * a / 256) - floor(a / 4), alone d + floor((s - d) * a / 256),
//   add min(d + s, max), scaled add min(d + floor(s * f / 256), max), mask alpha per channel
//   field * 8 (+7 from 16 up; green * 4, +3 from 32 up).
// Each row is one blit of a one-row source onto a one-row destination at (0, 0).
#include <gtest/gtest.h>

#include "SurfaceTestUtil.h"

namespace
{
enum Op { COPY, KEYED, ALPHA, KEYED_ALPHA, ALPHA_MASK, ADD, KEYED_ADD, ADD_SCALED,
          KEYED_ADD_SCALED, TINT, TINT_SKIP_KEY };
enum Key { NONE, COLOR, FIRST };

const COLORREF kKeyB5 = RGB(0, 0, 40);  // 565: blue 5
const WORD K = B5(5);
const WORD W = 0xFFFF;

struct BlitRow
{
    const char* what;
    Op op;
    int factor;             // alpha or scale; for TINT the factor toward tintColor
    Key key;                // the source's key (for TINT the surface's own)
    std::vector<WORD> src;  // for TINT unused
    std::vector<WORD> dst;
    std::vector<WORD> expected;
    std::vector<WORD> mask = {};  // ALPHA_MASK only
    COLORREF tintColor = 0;
};

const BlitRow kRows[] = {
    {"copy leaves the rest of the row", COPY, 0, NONE, {R5(1), G6(2), B5(3)}, {9, 9, 9, 9},
     {R5(1), G6(2), B5(3), 9}},
    {"keyed copy skips key pixels", KEYED, 0, COLOR, {K, B5(7), K}, {G6(1), G6(1), G6(1)},
     {G6(1), B5(7), G6(1)}},
    {"keyed copy on the first pixel's value", KEYED, 0, FIRST, {B5(7), K, B5(7), B5(9)},
     {G6(1), G6(1), G6(1), G6(1)}, {G6(1), K, G6(1), B5(9)}},
    {"keyed copy without key is a copy", KEYED, 0, NONE, {K, B5(7)}, {0, 0}, {K, B5(7)}},
    // a = 101, s = 0, d = 31: pair 31 + 13 - 25 = 19, alone 31 - 13 = 18; green 63 -> 38 both.
    {"alpha pairs and the odd last pixel", ALPHA, 101, NONE, {0, 0, 0, 0, 0},
     {B5(31), R5(31), G6(63), (WORD)(R5(31) | G6(63) | B5(31)), B5(31)},
     {B5(19), R5(19), G6(38), (WORD)(R5(19) | G6(38) | B5(19)), B5(18)}},
    {"alpha 2: one step above the source stays in a pair, drops alone", ALPHA, 2, NONE,
     {B5(10), B5(10), B5(10)}, {B5(11), B5(11), B5(11)}, {B5(11), B5(11), B5(10)}},
    {"alpha 511 counts as 255", ALPHA, 511, NONE, {B5(31), B5(31), B5(31)}, {0, 0, 0},
     {B5(31), B5(31), B5(30)}},
    {"alpha 256 counts as 0", ALPHA, 256, NONE, {B5(31), B5(31), B5(31)}, {0, 0, 0}, {0, 0, 0}},
    {"keyed alpha: lone beside a key, pair of keys left, pair", KEYED_ALPHA, 101, COLOR,
     {0, K, K, K, K, 0, 0, 0, 0}, std::vector<WORD>(9, B5(31)),
     {B5(18), B5(31), B5(31), B5(31), B5(31), B5(18), B5(19), B5(19), B5(18)}},
    {"keyed alpha: a key as the odd last pixel stays", KEYED_ALPHA, 101, COLOR, {0, 0, K},
     {B5(31), B5(31), B5(31)}, {B5(19), B5(19), B5(31)}},
    // Without key the factor is 128: pair floor(95 * 128 / 256) - 32 = 15 (200 would give 24).
    {"keyed alpha without key blends at 128", KEYED_ALPHA, 200, NONE, {B5(31), B5(31)}, {0, 0},
     {B5(15), B5(15)}},
    {"additive saturates per field", ADD, 0, NONE,
     {B5(20), G6(30), R5(1), W, 0}, {B5(20), G6(40), R5(30), B5(1), B5(3)},
     {B5(31), G6(63), R5(31), W, B5(3)}},
    {"keyed additive", KEYED_ADD, 0, COLOR, {K, B5(6), B5(6)}, {B5(20), B5(20), B5(20)},
     {B5(20), B5(26), B5(26)}},
    {"keyed additive without key adds all", KEYED_ADD, 0, NONE, {K, B5(6)}, {B5(20), B5(20)},
     {B5(25), B5(26)}},
    {"scaled additive at 128", ADD_SCALED, 128, NONE, {B5(31), G6(63), R5(31)},
     {B5(10), G6(10), R5(30)}, {B5(25), G6(41), R5(31)}},
    {"scaled additive 256 counts as 0", ADD_SCALED, 256, NONE, {B5(31), G6(63)},
     {B5(10), G6(10)}, {B5(10), G6(10)}},
    {"keyed scaled additive", KEYED_ADD_SCALED, 128, COLOR, {K, B5(31), B5(31)},
     {B5(10), B5(10), B5(10)}, {B5(10), B5(25), B5(25)}},
    {"keyed scaled additive without key keeps the factor", KEYED_ADD_SCALED, 64, NONE,
     {K, B5(31)}, {B5(10), B5(10)}, {B5(11), B5(17)}},
    // Channel alphas: red 16 -> 135, red 15 -> 120, green 32 -> 131, green 31 -> 124,
    // blue 8 -> 64, white 255 each, black 0.
    {"alpha by mask, per channel", ALPHA_MASK, 0, NONE,
     {R5(31), R5(31), G6(63), G6(63), 0, B5(31), B5(31)},
     {0, 0, 0, 0, B5(31), 0, B5(2)},
     {R5(16), R5(14), G6(32), G6(30), B5(23), B5(30), B5(2)},
     {R5(16), R5(15), G6(32), G6(31), B5(8), W, 0}},
    {"tint toward black", TINT, 101, NONE, {}, {B5(31), B5(31), B5(31)},
     {B5(19), B5(19), B5(18)}, {}, RGB(0, 0, 0)},
    // The surface's key is blue 31: 20 alone beside a key gives 20 - 8 = 12; a pair of keys stays.
    {"tint skipping key pixels", TINT_SKIP_KEY, 101, COLOR, {},
     {B5(31), B5(20), B5(31), B5(31), B5(20)}, {B5(31), B5(12), B5(31), B5(31), B5(12)}, {},
     RGB(0, 0, 0)},
    {"tint without skipKey tints key pixels", TINT, 101, COLOR, {},
     {B5(31), B5(20), B5(31), B5(31), B5(20)}, {B5(19), B5(12), B5(19), B5(19), B5(12)}, {},
     RGB(0, 0, 0)},
    {"tint skipKey on a surface without key tints all", TINT_SKIP_KEY, 101, NONE, {},
     {B5(31), B5(20), B5(31)}, {B5(19), B5(12), B5(18)}, {}, RGB(0, 0, 0)},
    // Toward white at 128: 0 -> pair floor(95 * 128 / 256) - 32 = 15, green 63 -> 31.
    {"tint toward white", TINT, 128, NONE, {}, {0, 0, 0}, {0x7BEF, 0x7BEF, 0x7BEF}, {},
     RGB(255, 255, 255)},
};

TEST(BlitTable, ExactPixels)
{
    for (const BlitRow& row : kRows) {
        SCOPED_TRACE(row.what);
        CSurface16 dst, src, mask;
        Fill(dst, Row(row.dst));
        CSurface16& keyed = (row.op == TINT || row.op == TINT_SKIP_KEY) ? dst : src;
        if (!row.src.empty())
            Fill(src, Row(row.src));
        if (row.key == COLOR)
            keyed.SetColorKey(row.op == TINT || row.op == TINT_SKIP_KEY ? RGB(0, 0, 255) : kKeyB5);
        else if (row.key == FIRST)
            keyed.SetColorKeyFirstPixel();
        if (!row.mask.empty())
            Fill(mask, Row(row.mask));
        BOOL ok = FALSE;
        switch (row.op) {
        case COPY: ok = dst.Blt(&src, NULL, 0, 0); break;
        case KEYED: ok = dst.BltKeyed(&src, NULL, 0, 0); break;
        case ALPHA: ok = dst.BltAlpha(&src, NULL, 0, 0, row.factor); break;
        case KEYED_ALPHA: ok = dst.BltKeyedAlpha(&src, NULL, 0, 0, row.factor); break;
        case ALPHA_MASK: ok = dst.BltAlphaMask(&mask, &src, NULL, 0, 0); break;
        case ADD: ok = dst.BltAdd(&src, NULL, 0, 0); break;
        case KEYED_ADD: ok = dst.BltKeyedAdd(&src, NULL, 0, 0); break;
        case ADD_SCALED: ok = dst.BltAddScaled(&src, NULL, 0, 0, row.factor); break;
        case KEYED_ADD_SCALED: ok = dst.BltKeyedAddScaled(&src, NULL, 0, 0, row.factor); break;
        case TINT: ok = dst.Tint(row.tintColor, NULL, row.factor, FALSE); break;
        case TINT_SKIP_KEY: ok = dst.Tint(row.tintColor, NULL, row.factor, TRUE); break;
        }
        EXPECT_TRUE(ok);
        EXPECT_SAME_IMAGE(Row(row.expected), Read(dst));
    }
}

// Clipping decides where a row's pairs start: a span cut on the left pairs from its new
// first pixel, so the lone pixel moves with it.
TEST(BlitTable, PairsStartAtTheClippedSpan)
{
    struct Case { const char* what; int x; RECT srcRect; std::vector<WORD> expected; };
    const Case cases[] = {
        {"cut on the left by the destination", -1, {0, 0, 4, 1},
         {B5(19), B5(19), B5(18), B5(31), B5(31)}},
        {"source rectangle of three", 1, {1, 0, 4, 1},
         {B5(31), B5(19), B5(19), B5(18), B5(31)}},
        {"cut on the right by the destination", 2, {0, 0, 4, 1},
         {B5(31), B5(31), B5(19), B5(19), B5(18)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSurface16 dst, src;
        Fill(dst, Row(std::vector<WORD>(5, B5(31))));
        Fill(src, Row({0, 0, 0, 0}));
        EXPECT_TRUE(dst.BltAlpha(&src, &c.srcRect, c.x, 0, 101));
        EXPECT_SAME_IMAGE(Row(c.expected), Read(dst));
    }
}

TEST(BlitTable, AlphaMaskSmallerThanTheSourceIsRefused)
{
    CSurface16 dst, src, mask;
    Fill(dst, Image565(4, 4, B5(3)));
    Fill(src, Image565(4, 4, B5(31)));
    for (auto size : {std::make_pair(3, 4), std::make_pair(4, 3)}) {
        Fill(mask, Image565(size.first, size.second, 0xFFFF));
        EXPECT_FALSE(dst.BltAlphaMask(&mask, &src, NULL, 0, 0));
    }
    EXPECT_FALSE(dst.BltAlphaMask(NULL, &src, NULL, 0, 0));
    EXPECT_SAME_IMAGE(Image565(4, 4, B5(3)), Read(dst));
    // A larger mask is read at the source's coordinates with its own pitch.
    Fill(mask, Image565(7, 5, 0));
    mask.GetRow(1)[2] = 0xFFFF;
    RECT part = {2, 1, 4, 3};
    EXPECT_TRUE(dst.BltAlphaMask(&mask, &src, &part, 0, 0));
    Image565 expected(4, 4, B5(3));
    expected.at(0, 0) = B5(30);
    EXPECT_SAME_IMAGE(expected, Read(dst));
}
} // namespace
