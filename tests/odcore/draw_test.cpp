// The shared drawing parts in off-screen pictures: the border's bands, tiled sides, corners
// and region; the gradient and the palette bitmap on a device context; the two buffers and
// the background snapshot; the title bar's background, buttons and text; the text mover's
// colours, alignment, hover and visited links. Colours and places only, never glyph shapes.
#include <gtest/gtest.h>

#include <afxwin.h>

#include "ODBorder.h"
#include "ODBuffers.h"
#include "ODDib.h"
#include "ODGradient.h"
#include "ODTitleBar.h"
#include "ODTitleBarDefaults.h"
#include "ODTxtMov.h"
#include "draw_helpers.h"
#include "tvkit/Pixels.h"

using odtest::CountNear;
using odtest::Rgb;
using odtest::RowBitmap;

namespace {

const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);
const COLORREF kYellow = RGB(255, 255, 0), kMagenta = RGB(255, 0, 255), kCyan = RGB(0, 255, 255);

// A CDC over the picture's memory DC.
class PictureDC : public CDC
{
public:
    explicit PictureDC(const tvkit::Dib& dib) { Attach(dib.dc()); }
    ~PictureDC() override { Detach(); }
};

struct OwnedBitmap
{
    explicit OwnedBitmap(HBITMAP b) : h(b) {}
    ~OwnedBitmap() { DeleteObject(h); }
    HBITMAP h;
};

void ExpectPixel(const tvkit::Dib& dib, int x, int y, COLORREF c)
{
    EXPECT_EQ(dib.At(x, y), Rgb(c)) << "at " << x << "," << y;
}

// Pictures pass through 16-bit surfaces: each channel within 8.
void ExpectNear(const tvkit::Dib& dib, int x, int y, COLORREF c)
{
    EXPECT_TRUE(odtest::Near(dib.At(x, y), c, 8)) << "at " << x << "," << y << ": " << std::hex << dib.At(x, y);
}

TEST(Border, BandsInColourZero)
{
    tvkit::Dib dib(40, 30);
    dib.Fill(0xFFFFFF);
    CODBorder border;
    RECT widths = {2, 3, 4, 5}, old;
    border.SetWidths(&old, &widths);
    EXPECT_EQ(old.left, 2);
    EXPECT_EQ(old.bottom, 2);
    EXPECT_EQ(border.SetColor(kRed, 0), GetSysColor(COLOR_3DHIGHLIGHT));
    PictureDC dc(dib);
    RECT r = {0, 0, 40, 30};
    border.Draw(&dc, &r, 0);
    const struct { int x, y; COLORREF c; } pins[] = {
        {0, 15, kRed}, {1, 15, kRed}, {2, 15, kWhite}, {39, 15, kRed}, {36, 15, kRed}, {35, 15, kWhite},
        {20, 0, kRed}, {20, 2, kRed}, {20, 3, kWhite}, {20, 29, kRed}, {20, 25, kRed}, {20, 24, kWhite},
    };
    for (const auto& p : pins)
        ExpectPixel(dib, p.x, p.y, p.c);
    RECT all = {0, 0, 40, 30};
    EXPECT_EQ(CountNear(dib, all, kRed, 0), 40 * 30 - 34 * 22);
    tvkit::SavePicture(dib.Snapshot(), "odcore-border-bands.bmp");
}

TEST(Border, ZeroWidthsDrawNothingImagesIncluded)
{
    tvkit::Dib dib(20, 20);
    dib.Fill(0xFFFFFF);
    CODBorder border;
    OwnedBitmap corner(RowBitmap(5, 5, {kBlue}));
    ASSERT_TRUE(border.GetImage(ODBORDER_LEFTTOP)->LoadBitmap(corner.h, -1, 1, 1, 1, 0, FALSE));
    RECT zero = {0, 0, 0, 0};
    border.SetWidths(NULL, &zero);
    border.SetColor(kRed, 0);
    PictureDC dc(dib);
    RECT r = {0, 0, 20, 20};
    border.Draw(&dc, &r, 0);
    EXPECT_EQ(CountNear(dib, r, kWhite, 0), 400);
}

TEST(Border, SetColorOutsideTheFourIndicesChangesNothing)
{
    CODBorder border;
    COLORREF before = border.GetColor(0);
    EXPECT_EQ(border.SetColor(kRed, 4), (COLORREF)-1);
    EXPECT_EQ(border.SetColor(kRed, -1), (COLORREF)-1);
    EXPECT_EQ(border.GetColor(0), before);
}

TEST(Border, SidesTiledAndCornersOnTop)
{
    tvkit::Dib dib(40, 30);
    dib.Fill(0xFFFFFF);
    CODBorder border;
    RECT widths = {6, 6, 6, 6};
    border.SetWidths(NULL, &widths);
    border.SetColor(kRed, 0);
    OwnedBitmap left(RowBitmap(3, 7, {kGreen})), top(RowBitmap(9, 2, {kCyan})), corner(RowBitmap(5, 5, {kBlue}));
    ASSERT_TRUE(border.GetImage(ODBORDER_LEFT)->LoadBitmap(left.h, -1, 1, 1, 1, 0, FALSE));
    ASSERT_TRUE(border.GetImage(ODBORDER_TOP)->LoadBitmap(top.h, -1, 1, 1, 1, 0, FALSE));
    ASSERT_TRUE(border.GetImage(ODBORDER_LEFTTOP)->LoadBitmap(corner.h, -1, 1, 1, 1, 0, FALSE));
    PictureDC dc(dib);
    RECT r = {0, 0, 40, 30};
    border.Draw(&dc, &r, 0);
    ExpectNear(dib, 1, 20, kGreen);  // left image along the whole left edge
    ExpectNear(dib, 2, 29, kGreen);
    ExpectNear(dib, 4, 20, kRed);    // band beside the narrower image
    ExpectNear(dib, 30, 1, kCyan);   // top image along the top edge
    ExpectNear(dib, 30, 4, kRed);
    ExpectNear(dib, 2, 2, kBlue);    // the corner over both
    ExpectNear(dib, 39, 29, kRed);   // no right or bottom images: bands
    tvkit::SavePicture(dib.Snapshot(), "odcore-border-images.bmp");
}

TEST(Border, RegionIsTheImagesTransparentPartMovedToTheRectangle)
{
    CODBorder border;
    // A corner whose top-left pixel is the transparent colour.
    OwnedBitmap corner(RowBitmap(4, 4, {kBlue}));
    {
        HDC mem = CreateCompatibleDC(NULL);
        HGDIOBJ old = SelectObject(mem, corner.h);
        SetPixel(mem, 0, 0, kMagenta);
        SelectObject(mem, old);
        DeleteDC(mem);
    }
    EXPECT_EQ(border.BuildRegion(NULL), (HRGN)NULL);
    RECT r0 = {0, 0, 30, 20};
    EXPECT_EQ(border.BuildRegion(&r0), (HRGN)NULL);  // no images, no region
    ASSERT_TRUE(border.GetImage(ODBORDER_LEFTTOP)->LoadBitmap(corner.h, 0, 1, 1, 1, 0, FALSE));
    RECT r = {10, 20, 40, 40};
    HRGN rgn = border.BuildRegion(&r);
    ASSERT_NE(rgn, (HRGN)NULL);
    EXPECT_TRUE(PtInRegion(rgn, 10, 20));
    EXPECT_FALSE(PtInRegion(rgn, 11, 21));
    EXPECT_FALSE(PtInRegion(rgn, 0, 0));
    DeleteObject(rgn);
}

TEST(Gradient, FillsBandsOnTheDeviceContext)
{
    tvkit::Dib dib(100, 4);
    dib.Fill(0xFFFFFF);
    CODGradient g;
    g.SetColors(RGB(0, 0, 0), kRed);
    PictureDC dc(dib);
    RECT r = {0, 0, 100, 4};
    g.Fill(&dc, r, 0, -1, 0);
    ExpectPixel(dib, 20, 1, RGB(50, 0, 0));
    ExpectPixel(dib, 40, 3, RGB(101, 0, 0));
    ExpectPixel(dib, 99, 0, RGB(252, 0, 0));
    g.SetDirection(1);
    g.Fill(&dc, r, 0, -1, 0);
    ExpectPixel(dib, 79, 1, RGB(50, 0, 0));
    ExpectPixel(dib, 99, 1, RGB(0, 0, 0));
}

TEST(Dib, DrawsItsPaletteIndices)
{
    tvkit::Dib dib(20, 10);
    dib.Fill(0xFFFFFF);
    CODDib pal;
    ASSERT_NE(pal.Create(4, 3, 8), nullptr);
    pal.SetPaletteEntry(0, 0, 0, 255);
    pal.SetPaletteEntry(7, 255, 0, 0);
    pal.Fill(0);
    pal.SetPixel(1, 0, 7);
    pal.Draw(dib.dc(), 5, 5);
    ExpectPixel(dib, 5, 5, kBlue);
    ExpectPixel(dib, 6, 5, kRed);   // y 0 is the top row
    ExpectPixel(dib, 8, 7, kBlue);
    ExpectPixel(dib, 9, 5, kWhite);
    ExpectPixel(dib, 5, 8, kWhite);
    pal.SetPixel(1, 0, 0);
    pal.Draw(dib.dc(), 5, 5);  // later draws copy the pixels again
    ExpectPixel(dib, 6, 5, kBlue);
}

TEST(Buffers, BufferDCDrawsInTargetCoordinatesAndCopiesBack)
{
    tvkit::Dib dib(40, 40);
    dib.Fill(0xFFFFFF);
    PictureDC target(dib);
    RECT r = {10, 10, 30, 30};
    {
        CODBufferDC buffer(&target, &r, TRUE);
        buffer.FillSolidRect(15, 15, 5, 5, kRed);
        ExpectPixel(dib, 15, 15, kWhite);  // nothing on the target yet
    }
    ExpectPixel(dib, 15, 15, kRed);
    ExpectPixel(dib, 10, 10, kWhite);  // the copied background went back unchanged
    {
        CODBufferDC buffer(&target, &r, FALSE);
        buffer.FillSolidRect(20, 20, 2, 2, kBlue);
    }
    ExpectPixel(dib, 20, 20, kBlue);
    ExpectPixel(dib, 12, 12, RGB(0, 0, 0));  // an uncopied background comes back black
    ExpectPixel(dib, 9, 9, kWhite);          // outside the rectangle nothing changed
}

TEST(Buffers, MemDCStartsAtTheOrigin)
{
    tvkit::Dib dib(40, 40);
    dib.Fill(0xFFFFFF);
    PictureDC target(dib);
    RECT r = {10, 10, 30, 30};
    CODMemDC mem;
    ASSERT_TRUE(mem.Begin(&target, r));
    EXPECT_FALSE(mem.Begin(&target, r));  // once while active
    RECT local;
    mem.ToMemRect(&local, r);
    EXPECT_EQ(local.left, 0);
    EXPECT_EQ(local.bottom, 20);
    mem.FillSolidRect(0, 0, 20, 20, kGreen);
    mem.End(FALSE);
    ExpectPixel(dib, 10, 10, kWhite);
    ASSERT_TRUE(mem.Begin(&target, r));
    mem.FillSolidRect(0, 0, 20, 20, kGreen);
    mem.End(TRUE);
    ExpectPixel(dib, 10, 10, kGreen);
    ExpectPixel(dib, 29, 29, kGreen);
    ExpectPixel(dib, 30, 30, kWhite);
}

TEST(Buffers, BkSaverKeepsItsFirstSnapshot)
{
    tvkit::Dib source(30, 30), target(30, 30);
    source.Fill(Rgb(kBlue));
    target.Fill(0xFFFFFF);
    PictureDC src(source), dst(target);
    CODBkSaver saver;
    RECT r = {5, 5, 15, 15};
    POINT origin = {0, 0};
    EXPECT_FALSE(saver.Draw(&dst, NULL, &r, &origin));
    EXPECT_TRUE(saver.Draw(&dst, &src, &r, &origin));
    EXPECT_TRUE(saver.IsCaptured());
    RECT box;
    EXPECT_EQ(CountNear(target, RECT{0, 0, 30, 30}, kBlue, 8, &box), 100);
    EXPECT_EQ(box.left, 5);
    source.Fill(Rgb(kRed));
    EXPECT_TRUE(saver.Draw(&dst, &src, &r, &origin));  // still the blue snapshot
    EXPECT_EQ(CountNear(target, RECT{0, 0, 30, 30}, kRed, 8), 0);
    saver.Reset();
    EXPECT_FALSE(saver.IsCaptured());
}

// The title bar with test images: buttons 16 x 14 with one colour per state row.
class TitleBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = g_odTitleBarDefaults;
        close = RowBitmap(16, 14, {kRed, kGreen, kYellow});
        max = RowBitmap(16, 14, {kMagenta, kMagenta, kMagenta});
        min = RowBitmap(16, 14, {kCyan, kCyan, kCyan});
        sys = RowBitmap(12, 12, {RGB(0, 128, 0)});
        zoom = RowBitmap(20, 10, {RGB(128, 0, 128), RGB(128, 0, 128), RGB(128, 0, 128)});
    }
    void TearDown() override
    {
        g_odTitleBarDefaults = saved;
        for (HBITMAP b : {close, max, min, sys, zoom})
            DeleteObject(b);
    }
    void LoadButtons(CODTitleBar& tb)
    {
        ASSERT_TRUE(tb.GetImage(CODTitleBar::IMG_CLOSE)->LoadBitmap(close, -1, 1, 3, 1, 0, TRUE));
        ASSERT_TRUE(tb.GetImage(CODTitleBar::IMG_MAX)->LoadBitmap(max, -1, 1, 3, 1, 0, TRUE));
        ASSERT_TRUE(tb.GetImage(CODTitleBar::IMG_MIN)->LoadBitmap(min, -1, 1, 3, 1, 0, TRUE));
        ASSERT_TRUE(tb.GetImage(CODTitleBar::IMG_SYSMENU)->LoadBitmap(sys, -1, 1, 1, 1, 0, FALSE));
        ASSERT_TRUE(tb.GetImage(CODTitleBar::IMG_ZOOM)->LoadBitmap(zoom, -1, 1, 3, 1, 0, TRUE));
    }
    static POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    ODTitleBarDefaults saved;
    HBITMAP close, max, min, sys, zoom;
};

TEST_F(TitleBarTest, GradientButtonsByStateAndText)
{
    g_odTitleBarDefaults.TitleStartColor = RGB(0, 0, 128);
    g_odTitleBarDefaults.TitleEndColor = RGB(0, 0, 128);
    g_odTitleBarDefaults.TxtMovNormalColor = kWhite;
    CODTitleBar tb;
    tb.GetText()->SetPlainText("Caption");
    tb.ApplyTheme("ODDialog");
    LoadButtons(tb);
    tb.SetStyle(WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX);
    EXPECT_EQ(tb.SetButtonState(ODTITLE_CLOSE, 1), 0);
    EXPECT_EQ(tb.SetButtonState(ODTITLE_MINIMIZE, 2), 0);
    EXPECT_EQ(tb.SetButtonState(3, 1), 0);
    EXPECT_EQ(tb.GetButtonState(ODTITLE_CLOSE), 1);

    tvkit::Dib dib(300, 30);
    dib.Fill(0xFFFFFF);
    PictureDC dc(dib);
    RECT caption = {0, 0, 300, 30};
    tb.Draw(&dc, &caption);
    tvkit::SavePicture(dib.Snapshot(), "odcore-titlebar.bmp");

    ODTitleLayoutOut l;
    tb.Layout(&caption, &l);
    POINT c = Centre(l.closeBtn);
    ExpectNear(dib, c.x, c.y, kGreen);    // close in state 1
    c = Centre(l.maxBtn);
    ExpectNear(dib, c.x, c.y, kMagenta);
    c = Centre(l.minBtn);
    ExpectNear(dib, c.x, c.y, kCyan);
    c = Centre(l.sysMenu);
    ExpectNear(dib, c.x, c.y, RGB(0, 128, 0));
    ExpectNear(dib, 200, 1, RGB(0, 0, 128));  // the gradient behind
    EXPECT_EQ(l.sysMenu.left, 14);             // the default positions
    EXPECT_EQ(l.closeBtn.right, 296);
    RECT box;
    EXPECT_GT(CountNear(dib, l.text, kWhite, 60, &box), 10);
    EXPECT_GE(box.left, l.text.left);
    EXPECT_EQ(CountNear(dib, RECT{l.text.right, 0, 300, 30}, kWhite, 0), 0);

    struct { POINT pt; int hit; } hits[] = {
        {Centre(l.sysMenu), 0}, {Centre(l.closeBtn), 1}, {Centre(l.maxBtn), 2}, {Centre(l.minBtn), 3},
        {{150, 15}, -1}, {{l.closeBtn.right, 15}, -1},
    };
    for (const auto& h : hits)
        EXPECT_EQ(tb.HitTest(&caption, h.pt), h.hit) << h.pt.x << "," << h.pt.y;

    // The zoom image stands in while maximized, at its own size.
    tb.SetMaximized(TRUE);
    tb.Layout(&caption, &l);
    EXPECT_TRUE(l.maxIsZoom);
    EXPECT_EQ(l.maxBtn.right - l.maxBtn.left, 20);
    dib.Fill(0xFFFFFF);
    tb.Draw(&dc, &caption);
    c = Centre(l.maxBtn);
    ExpectNear(dib, c.x, c.y, RGB(128, 0, 128));

    HDC screen = GetDC(NULL);
    CDC sdc;
    sdc.Attach(screen);
    int width = tb.GetContentWidth(&sdc);
    int textWidth = tb.GetText()->GetContentSize(&sdc).cx;
    sdc.Detach();
    ReleaseDC(NULL, screen);
    EXPECT_EQ(width, 6 + textWidth + (12 + 14) + (16 + 4) + (20 + 2) + (16 + 2));
}

TEST_F(TitleBarTest, MovingCaptionRunsAndStopsWithTheTheme)
{
    CODTitleBar tb;
    tb.GetText()->SetPlainText("moving");
    ODCopyText(g_odTitleBarDefaults.TitleMove, sizeof g_odTitleBarDefaults.TitleMove, "1.5");
    g_odTitleBarDefaults.TitleAlign = 2;
    tb.ApplyTheme("ODDialog");
    ODTxtMovRow row;
    ASSERT_TRUE(tb.GetText()->GetRowInfo(0, &row));
    EXPECT_FLOAT_EQ(row.speed, 1.5f);
    EXPECT_EQ(row.alignment, 2);
    EXPECT_TRUE(tb.GetText()->IsRunning());
    // No owner window: the worker moves it.
    for (int i = 0; i < 200 && tb.GetText()->GetRowOffset(0) == 0.0f; i++)
        Sleep(10);
    EXPECT_GT(tb.GetText()->GetRowOffset(0), 0.0f);
    ODCopyText(g_odTitleBarDefaults.TitleMove, sizeof g_odTitleBarDefaults.TitleMove, "0.0");
    tb.ApplyTheme("ODDialog");
    EXPECT_FALSE(tb.GetText()->IsRunning());
    EXPECT_FLOAT_EQ(tb.GetText()->GetRowOffset(0), 0.0f);
}

TEST_F(TitleBarTest, BackgroundImagesOnlyWithTheirModeAndACentreImage)
{
    g_odTitleBarDefaults.TitleBkMode = 1;
    g_odTitleBarDefaults.TitleStartColor = kBlue;
    g_odTitleBarDefaults.TitleEndColor = kBlue;
    CODTitleBar tb;
    tb.ApplyTheme("ODDialog");
    tb.SetStyle(0);
    tvkit::Dib dib(100, 20);
    dib.Fill(0xFFFFFF);
    PictureDC dc(dib);
    RECT caption = {0, 0, 100, 20};
    tb.Draw(&dc, &caption);
    ExpectNear(dib, 50, 10, kBlue);  // no centre image: the gradient
    EXPECT_EQ(tb.BuildRegion(&caption), (HRGN)NULL);

    OwnedBitmap start(RowBitmap(10, 20, {kRed})), centre(RowBitmap(7, 20, {kGreen})), end(RowBitmap(12, 20, {kYellow}));
    ASSERT_TRUE(tb.GetImage(CODTitleBar::IMG_START)->LoadBitmap(start.h, -1, 1, 1, 1, 0, FALSE));
    ASSERT_TRUE(tb.GetImage(CODTitleBar::IMG_CENTER)->LoadBitmap(centre.h, -1, 1, 1, 1, 0, FALSE));
    ASSERT_TRUE(tb.GetImage(CODTitleBar::IMG_END)->LoadBitmap(end.h, -1, 1, 1, 1, 0, FALSE));
    tb.Draw(&dc, &caption);
    ExpectNear(dib, 9, 10, kRed);
    ExpectNear(dib, 10, 10, kGreen);
    ExpectNear(dib, 87, 10, kGreen);
    ExpectNear(dib, 88, 10, kYellow);
    ExpectNear(dib, 99, 19, kYellow);
}

// The text mover on white, 200 x 40.
class TxtMovTest : public ::testing::Test
{
protected:
    TxtMovTest() : dib(200, 40), dc(dib) { dib.Fill(0xFFFFFF); }
    void Draw()
    {
        dib.Fill(0xFFFFFF);
        RECT r = {0, 0, 200, 40};
        t.Draw(&dc, &r);
    }
    int Count(COLORREF c, RECT* box = NULL) { return CountNear(dib, RECT{0, 0, 200, 40}, c, 90, box); }

    tvkit::Dib dib;
    PictureDC dc;
    CODTxtMov t;
};

TEST_F(TxtMovTest, CellColoursLinksHoverAndVisited)
{
    t.SetText("<TR><TD TextColor=255,0,0>abc</TD><TD Pos=10 href=http://x.cn ToolTip=go>link</TD></TR>");
    t.SetColor(kBlue, 2);
    t.SetColor(kGreen, 3);
    t.SetColor(kMagenta, 4);
    EXPECT_EQ(t.SetColor(kBlue, 5), (COLORREF)-1);
    Draw();
    tvkit::SavePicture(dib.Snapshot(), "odcore-txtmov.bmp");
    RECT red, blue;
    ASSERT_GT(Count(kRed, &red), 5);
    ASSERT_GT(Count(kBlue, &blue), 5);
    // The gap of 10 between the cells, from the first cell's ink, which may reach a pixel past
    // its text's width.
    EXPECT_GE(blue.left - red.right, 9);
    EXPECT_EQ(Count(kGreen), 0);

    CString s;
    EXPECT_FALSE(t.GetHoverText(&s, 1));
    POINT over = {(blue.left + blue.right) / 2, (blue.top + blue.bottom) / 2};
    t.SetMousePos(TRUE, over);
    Draw();
    EXPECT_GT(Count(kGreen), 5);
    EXPECT_EQ(Count(kBlue), 0);
    ASSERT_TRUE(t.GetHoverText(&s, 1));
    EXPECT_STREQ((LPCTSTR)s, "http://x.cn");
    ASSERT_TRUE(t.GetHoverText(&s, 2));
    EXPECT_STREQ((LPCTSTR)s, "go");
    t.MarkHoverVisited();
    Draw();
    EXPECT_GT(Count(kMagenta), 5);  // visited shows even under the mouse
    EXPECT_EQ(Count(kGreen), 0);
    ODTxtMovCell cell;
    ASSERT_TRUE(t.GetCell(0, 1, &cell));
    EXPECT_EQ(cell.state & ~ODTXTMOV_HOVER, ODTXTMOV_VISITED);
    EXPECT_FALSE(t.GetCell(0, 2, &cell));
    t.SetMousePos(FALSE, over);
    EXPECT_FALSE(t.GetHoverText(&s, 0));
}

TEST_F(TxtMovTest, RowAlignmentAndVerticalAlignment)
{
    t.SetColor(kRed, 0);
    const struct { const char* text; int vAlign; int expectLeft, expectTop; } cases[] = {
        {"<TR><TD>mmm</TD></TR>", 0, 0, 0},
        {"<TR Align=center><TD>mmm</TD></TR>", 0, 1, 0},
        {"<TR Align=RIGHT><TD>mmm</TD></TR>", 2, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        t.SetText(c.text);
        t.SetVerticalAlign(c.vAlign);
        Draw();
        RECT box;
        ASSERT_GT(Count(kRed, &box), 5);
        SIZE size = t.GetContentSize(&dc);
        int left = c.expectLeft == 0 ? 0 : c.expectLeft == 1 ? (200 - size.cx) / 2 : 200 - size.cx;
        int top = c.expectTop == 0 ? 0 : 40 - size.cy;
        EXPECT_GE(box.left, left);
        EXPECT_LE(box.right, left + size.cx);
        EXPECT_GE(box.top, top);
        EXPECT_LE(box.bottom, top + size.cy);
    }
}

// New plain text over rows whose layout was set: a row that stands again keeps its gap,
// alignment, speed, wrap and offset; a row beyond the old ones takes the defaults.
TEST_F(TxtMovTest, PlainTextKeepsTheLayoutOfTheRowsThatStandAgain)
{
    t.SetDefaultRow(3, 1);
    ASSERT_EQ(t.SetPlainText("caption"), 0);
    ODTxtMovRow set = {};
    set.gap = 2;
    set.alignment = 2;
    set.speed = -1.5f;
    set.wrapExtra = 7;
    t.SetRowInfo(0, set);
    t.Step();
    t.Step();
    ASSERT_FLOAT_EQ(t.GetRowOffset(0), -3.0f);
    ASSERT_EQ(t.SetPlainText("5 caption\nsecond"), 1);
    const struct { int gap, alignment; float speed; int wrapExtra; float offset; } want[] = {
        {2, 2, -1.5f, 7, -3.0f},
        {3, 1, 0.0f, 0, 0.0f},
    };
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        ODTxtMovRow row = {};
        ASSERT_TRUE(t.GetRowInfo(i, &row));
        EXPECT_EQ(row.gap, want[i].gap);
        EXPECT_EQ(row.alignment, want[i].alignment);
        EXPECT_FLOAT_EQ(row.speed, want[i].speed);
        EXPECT_EQ(row.wrapExtra, want[i].wrapExtra);
        EXPECT_FLOAT_EQ(t.GetRowOffset(i), want[i].offset);
    }
    ODTxtMovCell cell;
    ASSERT_TRUE(t.GetCell(0, 0, &cell));
    EXPECT_STREQ((LPCTSTR)cell.text, "5 caption");
}

TEST_F(TxtMovTest, PlainTextRowsAndWrapAround)
{
    EXPECT_EQ(t.SetPlainText("two\nwords"), 1);
    EXPECT_EQ(t.GetRowCount(), 2);
    EXPECT_EQ(t.SetPlainText("end\n"), 1);
    ODTxtMovCell cell;
    ASSERT_TRUE(t.GetCell(1, 0, &cell));
    EXPECT_STREQ((LPCTSTR)cell.text, "");

    t.SetColor(kRed, 0);
    t.SetText("<TR Pos=0 MovingPos=50><TD>mm</TD></TR>");
    Draw();
    RECT start;
    ASSERT_GT(Count(kRed, &start), 5);
    for (int i = 0; i < 3; i++)
        t.Step();
    EXPECT_FLOAT_EQ(t.GetRowOffset(0), 150.0f);
    Draw();
    RECT moved;
    ASSERT_GT(Count(kRed, &moved), 5);
    EXPECT_EQ(moved.left, start.left + 150);
    // At 250 the offset has passed the wrap distance of 200: the next drawing starts over.
    t.Step();
    t.Step();
    Draw();
    EXPECT_FLOAT_EQ(t.GetRowOffset(0), 0.0f);
    RECT wrapped;
    ASSERT_GT(Count(kRed, &wrapped), 5);
    EXPECT_EQ(wrapped.left, start.left);
    // Going out on the right, the second copy comes in on the left.
    for (int i = 0; i < 3; i++)
        t.Step();
    ODTxtMovRow row;
    ASSERT_TRUE(t.GetRowInfo(0, &row));
    row.speed = 40;
    t.SetRowInfo(0, row);
    t.Step();
    Draw();
    EXPECT_GT(CountNear(dib, RECT{0, 0, 6, 40}, kRed, 90), 0);
    EXPECT_GT(CountNear(dib, RECT{190, 0, 200, 40}, kRed, 90), 0);
}

}  // namespace
