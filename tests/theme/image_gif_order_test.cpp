// The image object over a GIF decoder written from the library's documented frame query (the
// stand-in VnGIFTGA.dll beside this test): each frame keeps its own delay and transparency.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>

#include "ODImage.h"

namespace {

// The two pixels of frame n drawn over white, as letters: W white, B blue, R red, G green.
std::string DrawnFrame(CODImage& img, int n)
{
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = 2;
    bi.bmiHeader.biHeight = -1;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    DWORD* bits = NULL;
    HBITMAP target = CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, (void**)&bits, NULL, 0);
    bits[0] = bits[1] = 0xFFFFFF;
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    CBitmap* old = dc.SelectObject(CBitmap::FromHandle(target));
    RECT r = {0, 0, 2, 1};
    img.DrawGifFrame(&dc, &r, n);
    GdiFlush();
    std::string out;
    for (int i = 0; i < 2; i++) {
        switch (bits[i] & 0xFFFFFF) {
        case 0xFFFFFF: out += 'W'; break;
        case 0x0000FF: out += 'B'; break;
        case 0xFF0000: out += 'R'; break;
        case 0x00FF00: out += 'G'; break;
        default: out += '?'; break;
        }
    }
    dc.SelectObject(old);
    dc.DeleteDC();
    DeleteObject(target);
    return out;
}

TEST(ODImageGifOrder, EachFrameKeepsItsDelayAndTransparency)
{
    CODImage img;
    ASSERT_TRUE(img.LoadGif("any.gif"));
    ASSERT_EQ(CODImage::KIND_GIF, img.GetKind());
    ASSERT_EQ(3, img.GetFramesPerRow());
    struct Row
    {
        int frame;
        const char* drawn;  // the blue background pixel is keyed out of a transparent frame
        int nextDelay;      // what stepping from this frame returns: the next frame's delay
    } rows[] = {
        {0, "WR", 70},
        {1, "BG", 110},
        {2, "WR", 30},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.frame);
        ASSERT_EQ(r.frame, img.GetCurrentFrame());
        EXPECT_EQ(r.drawn, DrawnFrame(img, r.frame));
        EXPECT_EQ(r.nextDelay, img.NextFrame());
    }
}

}  // namespace
