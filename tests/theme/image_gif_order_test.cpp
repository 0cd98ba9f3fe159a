// The image object over a GIF decoder written from the library's documented frame query (the
// stand-in VnGIFTGA.dll beside this test): each frame keeps its own delay and transparency.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>

#include "ODImage.h"
#include "tvkit/Pixels.h"

namespace {

// The two pixels of frame n drawn over white, as letters: W white, B blue, R red, G green.
std::string DrawnFrame(CODImage& img, int n)
{
    tvkit::Dib target(2, 1);
    target.Fill(0xFFFFFF);
    RECT r = {0, 0, 2, 1};
    img.DrawGifFrame(CDC::FromHandle(target.dc()), &r, n);
    std::string out;
    for (int x = 0; x < 2; x++) {
        switch (target.At(x, 0)) {
        case 0xFFFFFF: out += 'W'; break;
        case 0x0000FF: out += 'B'; break;
        case 0xFF0000: out += 'R'; break;
        case 0x00FF00: out += 'G'; break;
        default: out += '?'; break;
        }
    }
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
