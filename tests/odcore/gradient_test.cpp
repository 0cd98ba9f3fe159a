// CODGradient's runs and bands: the worked figures (black to red over 100 and 300 pixels),
// several stops, shifted runs with wrap-around, the four directions, and refused spans.
#include <gtest/gtest.h>

#include <vector>

#include "ODGradient.h"

namespace {

// The span is `length` pixels long and the result covers pixels from `start` up to but not
// including `end`. The default `end` of -1 stands for the end of the span, so `Runs(g, 80, 5)`
// covers 75 pixels.
std::vector<ODColorRun> Runs(CODGradient& g, int length, int start = 0, int end = -1, int shift = 0)
{
    std::vector<ODColorRun> runs;
    g.BuildShiftedRuns(&runs, shift, length, start, end);
    return runs;
}

int Total(const std::vector<ODColorRun>& runs)
{
    int n = 0;
    for (const ODColorRun& r : runs)
        n += r.length;
    return n;
}

// Colour of each pixel, for comparing shifted and unshifted fills.
std::vector<COLORREF> Pixels(const std::vector<ODColorRun>& runs)
{
    // One entry per pixel makes the comparison independent of where runs begin and end, so a run
    // that is cut in two by the wrap still compares equal.
    std::vector<COLORREF> px;
    for (const ODColorRun& r : runs)
        px.insert(px.end(), r.length, r.color);
    return px;
}

TEST(Gradient, BlackToRedOverOneHundredPixels)
{
    CODGradient g;
    g.SetColors(RGB(0, 0, 0), RGB(255, 0, 0));
    std::vector<ODColorRun> runs = Runs(g, 100);
    // Red has 255 steps to make in only 100 pixels, so no two neighbours share a colour and each
    // run is one pixel long.
    ASSERT_EQ(runs.size(), 100u);
    for (const ODColorRun& r : runs)
        EXPECT_EQ(r.length, 1);
    // 2.55 stored in single precision is 2.5499999523..., so k x 2.55 truncates one low.
    const struct { int k; int red; } pins[] = {{0, 0}, {1, 2}, {20, 50}, {40, 101}, {60, 152}, {80, 203}, {99, 252}};
    // Exact arithmetic would give 51, 102, 153 and 204 at pixels 20, 40, 60 and 80. The pins hold
    // one less, so they fail if the step is kept in double precision or the product is rounded.
    for (const auto& p : pins) {
        SCOPED_TRACE(p.k);
        EXPECT_EQ(runs[p.k].color, RGB(p.red, 0, 0));
    }
}

TEST(Gradient, BlackToRedOverThreeHundredPixels)
{
    CODGradient g;
    g.SetColors(RGB(0, 0, 0), RGB(255, 0, 0));
    std::vector<ODColorRun> runs = Runs(g, 300);
    // The runs hold red 0 to 254. The end colour 255 is a limit that the fill approaches but does
    // not draw.
    ASSERT_EQ(runs.size(), 255u);
    EXPECT_EQ(Total(runs), 300);
    int twos = 0;
    for (size_t k = 0; k < runs.size(); k++) {
        EXPECT_TRUE(runs[k].length == 1 || runs[k].length == 2) << k;
        EXPECT_EQ(runs[k].color, RGB(k, 0, 0)) << k;
        twos += runs[k].length == 2;
    }
    // With 300 pixels in 255 runs of one or two pixels, 45 runs must take the extra pixel: 45 x 2
    // + 210 x 1 = 300.
    EXPECT_EQ(twos, 45);
}

TEST(Gradient, PartsOfTheSpanAndStops)
{
    CODGradient g;
    g.SetColors(RGB(0, 0, 0), RGB(255, 0, 0));
    // Pixels 20, 21 and 22 only. Colours are placed by the full 100 pixel span and do not restart
    // at `start`, so the first one is the same 50 that pixel 20 has in a whole fill.
    std::vector<ODColorRun> part = Runs(g, 100, 20, 23);
    ASSERT_EQ(part.size(), 3u);
    EXPECT_EQ(part[0].color, RGB(50, 0, 0));

    // Three stops: each segment half the span.
    g.SetColors(3, RGB(0, 0, 0), RGB(0, 100, 0), RGB(0, 100, 200));
    // Each segment takes 50 pixels. Pixel 50 opens the second one with exactly the middle stop;
    // from there blue rises 200 / 50 = 4 a pixel, so pixel 99 has 49 x 4 = 196 and not the final
    // 200.
    std::vector<ODColorRun> three = Runs(g, 100);
    EXPECT_EQ(Total(three), 100);
    EXPECT_EQ(three.front().color, RGB(0, 0, 0));
    EXPECT_EQ(Pixels(three)[50], RGB(0, 100, 0));
    EXPECT_EQ(Pixels(three)[99], RGB(0, 100, 196));

    // One colour fills the whole span with it.
    const COLORREF one_colour = RGB(1, 2, 3);
    g.SetColorList(1, &one_colour);
    std::vector<ODColorRun> one = Runs(g, 80, 5);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].length, 75);
    EXPECT_EQ(one[0].color, RGB(1, 2, 3));
}

TEST(Gradient, ShiftedRunsWrapAround)
{
    CODGradient g;
    g.SetColors(RGB(0, 0, 0), RGB(200, 0, 0));
    std::vector<COLORREF> plain = Pixels(Runs(g, 300));
    // Covers small and large shifts, negative ones, and shifts at or past the span: 301 must act
    // as 1, and 900, three whole spans, as no shift.
    const int shifts[] = {1, 7, 150, 299, -1, -40, 301, 900};
    for (int shift : shifts) {
        SCOPED_TRACE(shift);
        std::vector<COLORREF> moved = Pixels(Runs(g, 300, 0, -1, shift));
        ASSERT_EQ(moved.size(), 300u);
        // In C++ the remainder takes the sign of the dividend, so -40 % 300 is -40. Adding 300 and
        // reducing again gives the equal shift to the right, 260.
        int s = ((shift % 300) + 300) % 300;
        // A positive shift moves the fill towards higher pixels, and what leaves the end comes
        // back at the start: with a shift of 7, pixel 0 shows plain pixel 293.
        for (int p = 0; p < 300; p++)
            ASSERT_EQ(moved[p], plain[(p - s + 300) % 300]) << p;
        // Asking for a part of a shifted fill must give the same pixels as cutting that part from
        // the whole shifted fill, also where the wrap falls inside or before it.
        std::vector<COLORREF> window = Pixels(Runs(g, 300, 100, 130, shift));
        ASSERT_EQ(window.size(), 30u);
        EXPECT_TRUE(std::equal(window.begin(), window.end(), moved.begin() + 100));
    }
}

TEST(Gradient, RefusesEmptyAndReversedSpans)
{
    CODGradient g;
    g.SetColors(RGB(0, 0, 0), RGB(255, 0, 0));
    EXPECT_TRUE(Runs(g, 0).empty());
    EXPECT_TRUE(Runs(g, -5).empty());
    // A start past the end gives nothing, both unshifted and, in the next line, with a shift of
    // 13, where wrapping must not turn the reversed range into a valid one.
    EXPECT_TRUE(Runs(g, 100, 60, 40).empty());
    EXPECT_TRUE(Runs(g, 100, 60, 40, 13).empty());
    std::vector<ODColorRun> runs;
    g.BuildSegmentRuns(&runs, 0, 0xFF, -3, 0, -1);
    g.BuildSegmentRuns(&runs, 0, 0xFF, 10, 5, 2);
    EXPECT_TRUE(runs.empty());
    // A gradient that was never given a colour has nothing to draw, even over a valid span.
    CODGradient none;
    EXPECT_TRUE(Runs(none, 100).empty());
    std::vector<ODGradientBand> bands;
    // Left equals right, so the rectangle has no width although it is 30 pixels high.
    RECT empty = {10, 10, 10, 40};
    g.BuildBands(empty, 0, -1, 0, &bands);
    EXPECT_TRUE(bands.empty());
}

TEST(Gradient, BandsFollowTheDirection)
{
    // Directions 0 to 3 run left to right, right to left, top to bottom and bottom to top. The
    // rectangle is 100 x 10, so the gradient's span is 100 pixels for the first two and 10 for the
    // others, with bands one pixel thick at both ends.
    struct Case { int direction; RECT first; RECT last; } cases[] = {
        {0, {10, 20, 11, 30}, {109, 20, 110, 30}},
        {1, {109, 20, 110, 30}, {10, 20, 11, 30}},
        {2, {10, 20, 110, 21}, {10, 29, 110, 30}},
        {3, {10, 29, 110, 30}, {10, 20, 110, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        CODGradient g;
        g.SetDirection(c.direction);
        g.SetColors(RGB(0, 0, 0), RGB(255, 0, 0));
        RECT rect = {10, 20, 110, 30};
        std::vector<ODGradientBand> bands;
        g.BuildBands(rect, 0, -1, 0, &bands);
        ASSERT_FALSE(bands.empty());
        // Bands come in gradient order, not screen order: the first one has the start colour in
        // each direction, even when it lies at the right or the bottom.
        EXPECT_EQ(bands.front().color, 0u);
        const RECT& f = bands.front().rect;
        const RECT& l = bands.back().rect;
        EXPECT_EQ(f.left, c.first.left); EXPECT_EQ(f.top, c.first.top);
        EXPECT_EQ(f.right, c.first.right); EXPECT_EQ(f.bottom, c.first.bottom);
        EXPECT_EQ(l.left, c.last.left); EXPECT_EQ(l.top, c.last.top);
        EXPECT_EQ(l.right, c.last.right); EXPECT_EQ(l.bottom, c.last.bottom);
    }
}

TEST(Gradient, ScaleStretchesTheRunsBeyondTheSpan)
{
    CODGradient g;
    g.SetColors(RGB(0, 0, 0), RGB(255, 0, 0));
    g.SetScale(3.0f);
    RECT rect = {0, 0, 100, 5};
    std::vector<ODGradientBand> bands;
    g.BuildBands(rect, 0, -1, 0, &bands);
    // The first 100 of 300 pixels: red reaches only about a third.
    EXPECT_EQ(bands.back().rect.right, 100);
    // At 255 / 300 = 0.85 a pixel, pixel 99 has red of about 84. Unscaled it would be 252, so the
    // limit of 90 tells the two apart.
    EXPECT_LT(GetRValue(bands.back().color), 90);
}

}  // namespace
