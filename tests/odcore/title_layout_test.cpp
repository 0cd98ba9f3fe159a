// The title bar's layout: the y rule of its positions, the order of the buttons from the right,
// the zoom image standing in, the text rectangle and the hit test on the very same rectangles.
#include <gtest/gtest.h>

#include <string.h>

#include "ODTitleLayout.h"

namespace {

// The common starting point: everything loaded, all style bits set, neither maximized nor
// minimized thanks to the memset. Tests change single fields of their copy.
ODTitleLayoutIn Caption()
{
    ODTitleLayoutIn in;
    memset(&in, 0, sizeof in);
    RECT caption = {0, 0, 300, 30};
    in.caption = caption;
    in.style = WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX;
    in.sysMenu = {TRUE, 16, 16};
    in.minBtn = {TRUE, 20, 18};
    in.maxBtn = {TRUE, 20, 18};
    in.closeBtn = {TRUE, 24, 18};
    in.zoom = {TRUE, 22, 14};
    in.sysMenuPos = {14, ODTITLE_CENTRE};
    in.minPos = {2, ODTITLE_CENTRE};
    in.maxPos = {2, ODTITLE_CENTRE};
    in.exitPos = {4, ODTITLE_CENTRE};
    in.textPos = {6, ODTITLE_CENTRE};
    return in;
}

void ExpectRect(const RECT& r, int l, int t, int rr, int b)
{
    EXPECT_EQ(r.left, l);
    EXPECT_EQ(r.top, t);
    EXPECT_EQ(r.right, rr);
    EXPECT_EQ(r.bottom, b);
}

// Zero and up count from the caption's top, negative values from its bottom: -16 gives 40 - 16 =
// 24, an item flush with the lower edge. Centring gives 10 + (30 - 16) / 2 = 17.
TEST(TitleLayout, TheYRule)
{
    RECT caption = {0, 10, 100, 40};
    struct Case { LONG y; int top; } cases[] = {{ODTITLE_CENTRE, 17}, {0, 10}, {5, 15}, {-1, 39}, {-16, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(ODTitleItemTop(caption, 16, c.y), c.top);
    }
}

// Buttons are chained from the right, each x being the gap to its neighbour: close ends at 300 - 4
// = 296, maximize at 272 - 2 = 270, minimize at 250 - 2 = 248. Text runs from 30 + 6 to the
// leftmost button over the full height.
TEST(TitleLayout, DefaultPositions)
{
    ODTitleLayoutOut out;
    ODLayoutTitle(Caption(), &out);
    ExpectRect(out.sysMenu, 14, 7, 30, 23);
    ExpectRect(out.closeBtn, 272, 6, 296, 24);
    ExpectRect(out.maxBtn, 250, 6, 270, 24);
    ExpectRect(out.minBtn, 228, 6, 248, 24);
    ExpectRect(out.text, 36, 0, 228, 30);
}

TEST(TitleLayout, ItemsThatAreMissingOrStyledAway)
{
    ODTitleLayoutIn in = Caption();
    in.closeBtn.loaded = FALSE;
    ODTitleLayoutOut out;
    ODLayoutTitle(in, &out);
    EXPECT_FALSE(out.hasClose);
    EXPECT_EQ(out.maxBtn.right, 298);  // TitleMaxBtnPos.x left of the caption's right edge

    in = Caption();
    // Without WS_SYSMENU both the menu icon and the close button go, although their images are
    // loaded.
    in.style = WS_MINIMIZEBOX;
    ODLayoutTitle(in, &out);
    EXPECT_FALSE(out.hasSysMenu || out.hasClose || out.hasMax);
    ExpectRect(out.minBtn, 278, 6, 298, 24);
    ExpectRect(out.text, 6, 0, 278, 30);
}

// The zoom image brings its own size, so the neighbour moves too: maximize starts at 270 - 22 =
// 248 and minimize ends at 246.
TEST(TitleLayout, ZoomImageStandsInWhileMaximizedOrMinimized)
{
    ODTitleLayoutIn in = Caption();
    in.maximized = TRUE;
    in.maxPos.y = 0;
    ODTitleLayoutOut out;
    ODLayoutTitle(in, &out);
    EXPECT_TRUE(out.maxIsZoom);
    EXPECT_FALSE(out.minIsZoom);
    ExpectRect(out.maxBtn, 248, 0, 270, 14);
    EXPECT_EQ(out.minBtn.right, 246);

    // Without a zoom image the button keeps its own 20-pixel image, even while maximized.
    in.zoom.loaded = FALSE;
    ODLayoutTitle(in, &out);
    EXPECT_FALSE(out.maxIsZoom);
    EXPECT_EQ(out.maxBtn.left, 250);
}

TEST(TitleLayout, HitTestUsesTheDrawnRectangles)
{
    ODTitleLayoutIn in = Caption();
    in.exitPos.y = 0;
    in.minPos.y = -18;
    ODTitleLayoutOut out;
    ODLayoutTitle(in, &out);
    // Hits are 0 menu icon, 1 close, 2 maximize, 3 minimize, -1 none. Right and bottom edges are
    // outside: x 29 hits the icon, 30 does not. The changed y values put close at 0..18 and
    // minimize at 12..30.
    struct Case { int x, y, hit; } cases[] = {
        {14, 7, 0}, {29, 22, 0}, {30, 7, -1}, {13, 7, -1},
        {272, 0, 1}, {295, 17, 1}, {295, 18, -1},
        {250, 6, 2}, {269, 23, 2}, {270, 6, -1},
        {228, 12, 3}, {247, 29, 3}, {228, 11, -1},
        {150, 15, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        POINT pt = {c.x, c.y};
        EXPECT_EQ(ODTitleHitTest(out, pt), c.hit);
    }
}

}  // namespace
