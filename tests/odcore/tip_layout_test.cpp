// The tooltip's geometry and backgrounds: window size, placement with its single flip per
// axis, the balloon's anchor, the 64-band gradient and the effect textures' bands and edges.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "ODTipLayout.h"

namespace {

TEST(TipLayout, WindowSize)
{
    struct Case { SIZE text, icon; bool balloon; DWORD styles; SIZE window; } cases[] = {
        {{100, 40}, {0, 0}, true, 0x27, {100 + 24 + 4, 40 + 24 + 16 + 4}},
        {{100, 40}, {32, 48}, true, 0x27, {100 + 32 + 12 + 24 + 4, 48 + 24 + 16 + 4}},
        {{0, 0}, {32, 32}, true, 0x25, {32 + 24, 32 + 24 + 16}},
        {{50, 16}, {0, 0}, false, 0x27, {56, 18}},
    };
    for (const Case& c : cases) {
        SIZE w = ODTipWindowSize(c.text, c.icon, c.balloon ? g_odTipBalloonSizes : g_odTipPlainSizes, c.styles);
        EXPECT_EQ(w.cx, c.window.cx);
        EXPECT_EQ(w.cy, c.window.cy);
    }
}

TEST(TipLayout, PlacementAndFlips)
{
    // Screen 800 x 600, window 100 x 50, anchor offset 16; no shadow unless said.
    struct Case { int x, y, dir; DWORD styles; int inForce; RECT r; } cases[] = {
        {300, 300, 3, 0, 3, {284, 300, 384, 350}},
        {300, 300, 2, 0, 2, {216, 300, 316, 350}},
        {300, 300, 1, 0, 1, {284, 250, 384, 300}},
        {300, 300, 0, 0, 0, {216, 250, 316, 300}},
        {10, 300, 3, 0, 3, {0, 300, 100, 350}},
        // Near the right edge direction 3 flips to 2.
        {790, 300, 3, 0, 2, {700, 300, 800, 350}},
        // Near the bottom, 3 flips to 1.
        {300, 580, 3, 0, 1, {284, 530, 384, 580}},
        {40, 20, 0, 0, 3, {24, 20, 124, 70}},
        // Shadow moves directions 0 and 2 by its offsets.
        {300, 300, 2, ODTIP_STYLE_SHADOW, 2, {220, 304, 320, 354}},
        {300, 300, 3, ODTIP_STYLE_SHADOW, 3, {284, 300, 384, 350}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " dir " << c.dir);
        POINT pt = {c.x, c.y};
        SIZE size = {100, 50};
        RECT r;
        EXPECT_EQ(ODTipPlace(pt, size, c.dir, c.styles, g_odTipBalloonSizes, 800, 600, &r), c.inForce);
        EXPECT_EQ(r.left, c.r.left);
        EXPECT_EQ(r.top, c.r.top);
        EXPECT_EQ(r.right, c.r.right);
        EXPECT_EQ(r.bottom, c.r.bottom);
    }
}

TEST(TipLayout, SecondOverflowAfterAFlipIsLeft)
{
    // Wider than the screen: direction 3 flips to 2 and still runs off the left edge.
    POINT pt = {100, 100};
    SIZE size = {900, 50};
    RECT r;
    EXPECT_EQ(ODTipPlace(pt, size, 3, 0, g_odTipBalloonSizes, 800, 600, &r), 2);
    EXPECT_EQ(r.left, 116 - 900);
}

TEST(TipLayout, BalloonShape)
{
    SIZE w = {200, 100};
    POINT pt = {10, 0};
    RECT body;
    POINT a[3];
    ODTipShape(w, 3, 0x27, g_odTipBalloonSizes, pt, &body, a);
    EXPECT_EQ(body.top, 16);
    EXPECT_EQ(body.right, 196);
    EXPECT_EQ(body.bottom, 96);
    EXPECT_EQ(a[1].x, 16);
    EXPECT_EQ(a[2].x, 28);
    EXPECT_EQ(a[1].y, 16);
    ODTipShape(w, 0, 0x27, g_odTipBalloonSizes, pt, &body, a);
    EXPECT_EQ(body.top, 0);
    EXPECT_EQ(body.bottom, 80);
    EXPECT_EQ(a[1].x, 180);
    EXPECT_EQ(a[2].x, 168);
    EXPECT_EQ(a[2].y, 80);
}

TEST(TipLayout, SixtyFourBandGradient)
{
    RECT r = {5, 0, 69, 10};
    std::vector<ODGradientBand> bands;
    ODTipGradientBands(r, RGB(255, 0, 0), RGB(0, 0, 255), TRUE, &bands);
    ASSERT_EQ(bands.size(), 64u);
    EXPECT_EQ(bands[0].color, RGB(255, 0, 0));
    EXPECT_EQ(bands[63].color, RGB(3, 0, 251));  // still 1/64 of the start colour
    // Narrower than 64 pixels: empty bands go, every pixel is still covered.
    RECT narrow = {0, 3, 20, 40};
    ODTipGradientBands(narrow, 0, RGB(0, 64, 0), TRUE, &bands);
    ASSERT_EQ(bands.size(), 20u);
    int x = 0;
    for (const ODGradientBand& b : bands) {
        EXPECT_EQ(b.rect.left, x);
        x = b.rect.right;
        EXPECT_EQ(b.rect.top, 3);
    }
    EXPECT_EQ(x, 20);
}

int Seeded(void* ctx)
{
    unsigned* s = static_cast<unsigned*>(ctx);
    *s = *s * 214013u + 2531011u;
    return (int)((*s >> 16) & 0x7FFF);
}

int Zero(void*)
{
    return 0;
}

TEST(TipEffect, RefusedSizesAndEffects)
{
    const struct { int w, h, effect; } cases[] = {{1, 10, 7}, {10, 1, 7}, {32768, 2, 7}, {10, 10, 6}, {10, 10, 16}};
    for (const auto& c : cases) {
        CODDib dib;
        EXPECT_FALSE(ODRenderTipEffect(&dib, c.w, c.h, c.effect, 2, 5, 0, 0xFFFFFF, 0x808080, 0, Zero, NULL));
        EXPECT_EQ(dib.GetBits(), nullptr);
    }
}

TEST(TipEffect, PaletteRunsFromEndOverMiddleToBegin)
{
    CODDib dib;
    ASSERT_TRUE(ODRenderTipEffect(&dib, 4, 4, 7, 0, 0, 0, RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128), Zero, NULL));
    const ODDibRgbQuad* p = dib.GetPalette();
    EXPECT_EQ(p[0].blue, 128);
    EXPECT_EQ(p[64].green, 64);
    EXPECT_EQ(p[128].green, 127);
    EXPECT_EQ(p[255].red, 255);
    // Effect 7 without noise is 128 everywhere; granularity 0 adds none.
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            EXPECT_EQ(dib.GetPixel(x, y), 128);
}

TEST(TipEffect, BandsAndRanges)
{
    unsigned seed = 7;
    for (int g = 0; g < 60; g += 13) {
        SCOPED_TRACE(g);
        CODDib dib;
        // Effect 13 stays in [g, 255 - g] before its noise of -g..g.
        ASSERT_TRUE(ODRenderTipEffect(&dib, 50, 30, 13, (BYTE)g, 5, 0, 0xFFFFFF, 0x808080, 0, Zero, NULL));
        for (int y = 0; y < 30; y++)
            for (int x = 0; x < 50; x++) {
                int v = dib.GetPixel(x, y) + g;  // Zero() gives noise -g
                ASSERT_GE(v, g);
                ASSERT_LE(v, 255 - g);
            }
        // Effect 10 runs from the begin side at the left to the end side at the right.
        ASSERT_TRUE(ODRenderTipEffect(&dib, 64, 8, 10, (BYTE)g, 5, 0, 0xFFFFFF, 0x808080, 0, Seeded, &seed));
        EXPECT_GT(dib.GetPixel(0, 3), dib.GetPixel(63, 3));
    }
    for (int effect = 7; effect <= 15; effect++) {
        SCOPED_TRACE(effect);
        CODDib dib;
        EXPECT_TRUE(ODRenderTipEffect(&dib, 97, 41, effect, 9, 5, 0, 0xFFFFFF, 0x808080, 0, Seeded, &seed));
    }
}

}  // namespace
