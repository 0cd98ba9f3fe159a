// CODImage under Wine: the frame table and its refusals, keyed corners, drawing unscaled,
// tiled and stretched (pixels of a 32-bit DIB section), regions, and the animation on the
// owner's timer and on the worker.
#include "afx_test_app.h"

#include <gtest/gtest.h>

#include "ODImage.h"

#include <string>
#include <vector>

namespace {

const COLORREF R = RGB(255, 0, 0), G = RGB(0, 255, 0), B = RGB(0, 0, 255), K = RGB(255, 0, 255),
               W = RGB(255, 255, 255), N = RGB(0, 0, 0);

// A bitmap of rows of colour letters: R G B K (magenta) W N.
HBITMAP MakeBitmap(const std::vector<std::string>& rows) {
    const int h = (int)rows.size(), w = (int)rows[0].size();
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = NULL;
    HBITMAP b = CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            COLORREF c = N;
            switch (rows[y][x]) {
            case 'R': c = R; break;
            case 'G': c = G; break;
            case 'B': c = B; break;
            case 'K': c = K; break;
            case 'W': c = W; break;
            }
            ((DWORD*)bits)[y * w + x] = GetBValue(c) | GetGValue(c) << 8 | GetRValue(c) << 16;
        }
    return b;
}

// A 32-bit target filled white.
struct Target {
    explicit Target(int w, int h) : width(w), height(h) {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bitmap = CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, (void**)&bits, NULL, 0);
        dc.CreateCompatibleDC(NULL);
        old = dc.SelectObject(CBitmap::FromHandle(bitmap));
        for (int i = 0; i < w * h; ++i)
            bits[i] = 0xFFFFFF;
    }
    ~Target() {
        dc.SelectObject(old);
        dc.DeleteDC();
        DeleteObject(bitmap);
    }
    // The pixel as a colour letter (the nearest of the six).
    char At(int x, int y) const {
        GdiFlush();
        DWORD p = bits[y * width + x];
        int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        auto on = [](int v) { return v >= 128; };
        if (on(r) && on(g) && on(b)) return 'W';
        if (on(r) && on(b)) return 'K';
        if (on(r)) return 'R';
        if (on(g)) return 'G';
        if (on(b)) return 'B';
        return 'N';
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> out(height, std::string(width, '?'));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                out[y][x] = At(x, y);
        return out;
    }
    int width, height;
    HBITMAP bitmap;
    DWORD* bits;
    CDC dc;
    CGdiObject* old;
};

void ExpectRows(const std::vector<std::string>& want, const Target& t) {
    std::vector<std::string> got = t.Rows();
    for (size_t y = 0; y < want.size(); ++y)
        EXPECT_EQ(want[y], got[y]) << "row " << y;
}

TEST(ODImage, FrameTable) {
    struct Row {
        int w, h, columns, rows, frames, delay;
        BOOL vertical;
        BOOL ok;
        LONG fw, fh;
    } rows[] = {
        {120, 40, 3, 1, 3, 0, FALSE, TRUE, 40, 40},
        {120, 40, 1, 2, 3, 0, TRUE, TRUE, 40, 20},
        {7, 5, 2, 1, 1, 0, FALSE, TRUE, 3, 5},
        {2, 4, 3, 1, 1, 0, FALSE, FALSE, 0, 0},    // frames narrower than a pixel
        {4, 1, 1, 2, 1, 0, TRUE, FALSE, 0, 0},     // lower than a pixel
        {4, 4, 0, 1, 1, 0, FALSE, FALSE, 0, 0},
        {4, 4, 1, 0, 1, 0, FALSE, FALSE, 0, 0},
        {4, 4, 1, 1, 0, 0, FALSE, FALSE, 0, 0},
        {4, 4, 1, 1, 1, -1, FALSE, FALSE, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.w << "x" << r.h << " c" << r.columns << " r"
                                          << r.rows << " f" << r.frames << " v" << r.vertical);
        HBITMAP b = MakeBitmap(std::vector<std::string>(r.h, std::string(r.w, 'R')));
        CODImage img;
        HBITMAP old = MakeBitmap({"GG", "GG"});
        ASSERT_TRUE(img.LoadBitmap(old, -1, 1, 1, 1, 0, FALSE));
        EXPECT_EQ(r.ok, img.LoadBitmap(b, -1, r.columns, r.rows, r.frames, r.delay, r.vertical));
        SIZE s = img.GetFrameSize();
        EXPECT_EQ(r.ok ? r.fw : 2, s.cx);   // a refused load keeps the old picture
        EXPECT_EQ(r.ok ? r.fh : 2, s.cy);
        EXPECT_FALSE(img.IsEmpty());
        DeleteObject(b);
        DeleteObject(old);
    }
    CODImage none;
    EXPECT_FALSE(none.LoadBitmap((HBITMAP)NULL, -1, 1, 1, 1, 0, FALSE));
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(-1, none.GetCurrentFrame());
}

// Strip of three 2 x 2 frames; rows and frames pick the cell.
TEST(ODImage, FramesAndRows) {
    HBITMAP b = MakeBitmap({"RRGGBBWW", "RRGGBBWW"});
    CODImage img;
    ASSERT_TRUE(img.LoadBitmap(b, -1, 4, 2, 2, 0, FALSE));   // row 1 = frames 2 and 3
    Target t(4, 2);
    RECT r = {0, 0, 4, 2};
    img.Draw(&t.dc, &r, 1);
    ExpectRows({"BBWW", "BBWW"}, t);
    EXPECT_EQ(0, img.NextFrame());     // the load stored its delay as the fixed one
    img.SetFrameDelay(40);
    EXPECT_EQ(1, img.GetCurrentFrame());
    img.Draw(&t.dc, &r, 1);
    ExpectRows({"WWWW", "WWWW"}, t);
    img.Draw(&t.dc, &r, 0);
    ExpectRows({"GGWW", "GGWW"}, t);
    img.Draw(&t.dc, &r, 7);            // a row outside counts as row 0
    ExpectRows({"GGWW", "GGWW"}, t);
    EXPECT_EQ(40, img.NextFrame());
    EXPECT_EQ(0, img.GetCurrentFrame());
    DeleteObject(b);
}

TEST(ODImage, TransparentCorners) {
    // Each corner of the whole bitmap keys its own colour; the frames are 2 x 2.
    HBITMAP b = MakeBitmap({"RGRB", "BRGR"});
    struct Row {
        int transparent;
        std::vector<std::string> want;   // frame 0 drawn over white
    } rows[] = {
        {-1, {"RG", "BR"}},
        {0, {"WG", "BW"}},    // top-left: red
        {1, {"RG", "WR"}},    // bottom-left: blue
        {2, {"RG", "WR"}},    // top-right: blue
        {3, {"WG", "BW"}},    // bottom-right: red
        {(int)G, {"RW", "BR"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.transparent);
        CODImage img;
        ASSERT_TRUE(img.LoadBitmap(b, r.transparent, 2, 1, 2, 0, FALSE));
        EXPECT_EQ(r.transparent != -1, !!img.IsTransparent());
        Target t(2, 2);
        RECT rc = {0, 0, 2, 2};
        img.Draw(&t.dc, &rc, 0);
        ExpectRows(r.want, t);
    }
    DeleteObject(b);
}

TEST(ODImage, TiledAndStretched) {
    HBITMAP b = MakeBitmap({"RG", "KB"});
    CODImage img;
    ASSERT_TRUE(img.LoadBitmap(b, (int)K, 1, 1, 1, 0, FALSE));
    img.SetDrawMode(CODImage::DRAW_TILED);
    Target t(7, 5);
    RECT r = {1, 1, 6, 4};   // 5 x 3: the last column and row are cut
    img.Draw(&t.dc, &r, 0);
    ExpectRows({"WWWWWWW", "WRGRGRW", "WWBWBWW", "WRGRGRW", "WWWWWWW"}, t);
    // The cache is reused for a smaller area and rebuilt for a larger one.
    CSurface16* small = img.GetTileCache(0, 3, 3);
    EXPECT_TRUE(small != NULL);
    EXPECT_EQ(small, img.GetTileCache(0, 2, 2));

    img.Unload();
    ASSERT_TRUE(img.LoadBitmap(b, -1, 1, 1, 1, 0, FALSE));
    img.SetDrawMode(CODImage::DRAW_STRETCHED);
    Target s(4, 4);
    RECT all = {0, 0, 4, 4};
    img.Draw(&s.dc, &all, 0);
    ExpectRows({"RRGG", "RRGG", "KKBB", "KKBB"}, s);
    // Narrower than the frame: the frame keeps its own width.
    Target n(4, 4);
    RECT narrow = {0, 0, 1, 4};
    img.Draw(&n.dc, &narrow, 0);
    ExpectRows({"RGWW", "RGWW", "KBWW", "KBWW"}, n);
    DeleteObject(b);
}

TEST(ODImage, Regions) {
    HBITMAP b = MakeBitmap({"RK", "KR"});
    CODImage img;
    ASSERT_TRUE(img.LoadBitmap(b, (int)K, 1, 1, 1, 0, FALSE));
    RECT r = {10, 20, 15, 23};
    HRGN normal = img.CreateRegion(&r, 0);
    ASSERT_TRUE(normal != NULL);
    EXPECT_FALSE(PtInRegion(normal, 10, 20));
    EXPECT_TRUE(PtInRegion(normal, 11, 20));
    EXPECT_TRUE(PtInRegion(normal, 10, 21));
    EXPECT_FALSE(PtInRegion(normal, 12, 20));   // outside the frame: not part of the picture
    DeleteObject(normal);
    img.SetDrawMode(CODImage::DRAW_TILED);
    HRGN tiled = img.CreateRegion(&r, 0);
    ASSERT_TRUE(tiled != NULL);
    for (int y = 20; y < 23; ++y)
        for (int x = 10; x < 15; ++x)
            EXPECT_EQ(((x - 10) + (y - 20)) % 2 == 1, !!PtInRegion(tiled, x, y)) << x << "," << y;
    DeleteObject(tiled);
    img.SetDrawMode(CODImage::DRAW_STRETCHED);
    EXPECT_TRUE(img.CreateRegion(&r, 0) == NULL);
    CODImage opaque;
    ASSERT_TRUE(opaque.LoadBitmap(b, -1, 1, 1, 1, 0, FALSE));
    EXPECT_TRUE(opaque.CreateRegion(&r, 0) == NULL);
    DeleteObject(b);
}

// The owner's timer steps the frames; stopping rewinds only when asked; a load while the
// animation runs is refused and keeps the picture.
TEST(ODImage, AnimationOnTheOwnersTimer) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    HBITMAP b = MakeBitmap({"RGB"});
    CODImage img;
    ASSERT_TRUE(img.LoadBitmap(b, -1, 3, 1, 3, 50, FALSE));
    img.SetOwner(&owner, 77, TRUE);
    ASSERT_TRUE(img.Play());
    EXPECT_TRUE(img.IsRunning());
    img.Tick();
    img.Tick();
    EXPECT_EQ(2, img.GetCurrentFrame());
    HBITMAP other = MakeBitmap({"RRRRRR"});
    EXPECT_FALSE(img.LoadBitmap(other, -1, 1, 1, 1, 0, FALSE));
    EXPECT_EQ(1, img.GetFrameSize().cx);
    EXPECT_FALSE(img.LoadGif("testpics\\anim3.gif"));
    EXPECT_EQ(CODImage::KIND_BITMAP, img.GetKind());
    // The timer really runs: a WM_TIMER 77 arrives.
    MSG msg;
    DWORD start = GetTickCount();
    BOOL got = FALSE;
    while (!got && GetTickCount() - start < 2000) {
        if (PeekMessageA(&msg, owner.m_hWnd, WM_TIMER, WM_TIMER, PM_REMOVE))
            got = msg.wParam == 77;
        else
            Sleep(5);
    }
    EXPECT_TRUE(got);
    EXPECT_TRUE(img.Stop(FALSE));
    EXPECT_FALSE(img.IsRunning());
    EXPECT_EQ(2, img.GetCurrentFrame());
    EXPECT_TRUE(img.Play());
    EXPECT_TRUE(img.Stop(TRUE));
    EXPECT_EQ(0, img.GetCurrentFrame());
    EXPECT_TRUE(img.LoadBitmap(other, -1, 1, 1, 1, 0, FALSE));
    EXPECT_EQ(6, img.GetFrameSize().cx);
    EXPECT_FALSE(img.Play());   // one frame never animates
    owner.DestroyWindow();
    DeleteObject(b);
    DeleteObject(other);
}

TEST(ODImage, AnimationOnTheWorker) {
    HBITMAP b = MakeBitmap({"RGB"});
    CODImage img;
    ASSERT_TRUE(img.LoadBitmap(b, -1, 3, 1, 3, 10, FALSE));
    ASSERT_TRUE(img.Play());
    DWORD start = GetTickCount();
    while (img.GetCurrentFrame() == 0 && GetTickCount() - start < 2000)
        Sleep(5);
    EXPECT_NE(0, img.GetCurrentFrame());
    EXPECT_TRUE(img.Stop(TRUE));
    EXPECT_FALSE(img.IsRunning());
    const int frame = img.GetCurrentFrame();
    Sleep(50);
    EXPECT_EQ(frame, img.GetCurrentFrame());   // the worker has ended
    DeleteObject(b);
}

TEST(ODImage, Gifs) {
    CODImage one;
    ASSERT_TRUE(one.LoadGif("  testpics\\trans_key.gif "));
    EXPECT_EQ(CODImage::KIND_GIF, one.GetKind());
    EXPECT_EQ(1, one.GetFramesPerRow());
    EXPECT_FALSE(one.Play());
    CODImage three;
    ASSERT_TRUE(three.LoadGif("testpics\\anim3.gif"));
    EXPECT_EQ(3, three.GetFramesPerRow());
    EXPECT_EQ(4, three.GetFrameSize().cx);
    EXPECT_EQ(2, three.GetFrameSize().cy);
    Target t(4, 2);
    RECT r = {0, 0, 4, 2};
    three.Draw(&t.dc, &r, 0);
    ExpectRows({"RRRR", "RRRR"}, t);
    EXPECT_EQ(200, three.NextFrame());   // the next frame's own delay, in ms
    CODImage missing;
    EXPECT_FALSE(missing.LoadGif("testpics\\no_such.gif"));
    EXPECT_TRUE(missing.IsEmpty());
}

}  // namespace
