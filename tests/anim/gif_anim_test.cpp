// CGifAnim: GIF frames and single pictures as surfaces, the draw modes, and frame regions.
#include <windows.h>
#include <gtest/gtest.h>
#include <vector>
#include "GifAnim.h"
#include "Surface16.h"
#include "TestFiles.h"
#include "tvkit/Pixels.h"

namespace {

// Loads small pictures into CGifAnim and compares the frames it hands out, pixel by pixel, with
// hand-written tables of 16-bit words: five bits of red, six of green, five of blue. Several tests
// load the same object more than once, so state left over from the load before would show up in
// the frames, counts or regions of the next. File loads take a path under testpics, and memory
// loads get their bytes through ReadTestFile.
const WORD R = 0xF800, G = 0x07E0, B = 0x001F, W = 0xFFFF;

// Lists the pixels row by row, so a 4 by 2 frame gives its top four words first. A NULL surface
// gives an empty list, which fails the comparison instead of reading through the pointer.
std::vector<WORD> Words(const CSurface16* s)
{
    std::vector<WORD> out;
    for (int y = 0; s && y < s->GetHeight(); y++)
        for (int x = 0; x < s->GetWidth(); x++)
            out.push_back(s->GetPixel16(x, y));
    return out;
}

}  // namespace

TEST(GifAnim, GifFramesAreComposited)
{
    CGifAnim anim;
    ASSERT_EQ(anim.LoadFromFile("testpics\\anim3.GIF"), 1);   // the suffix in any case
    EXPECT_EQ(anim.m_nFrames, 3);
    EXPECT_EQ(anim.m_nWidth, 4);
    EXPECT_EQ(anim.m_nHeight, 2);
    EXPECT_EQ(anim.m_nDelay, 100);
    const std::vector<WORD> frames[] = {
        {R, R, R, R, R, R, R, R}, {R, G, G, R, R, R, R, R}, {R, W, W, R, R, R, B, B}};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Words(anim.GetFrame(i)), frames[i]);
        COLORREF key = 0;
        EXPECT_TRUE(anim.GetFrame(i)->GetColorKey(&key));
        EXPECT_EQ(key, RGB(255, 255, 255));
    }
    EXPECT_EQ(anim.GetRegion(0), (const GifAnimRegion*)NULL);   // regions only on request

    std::vector<unsigned char> bytes = ReadTestFile("anim3.gif");
    ASSERT_EQ(anim.LoadFromMemory(bytes.data(), int(bytes.size())), 1);
    EXPECT_EQ(anim.m_nFrames, 3);
}

TEST(GifAnim, OtherPicturesAreOneFrame)
{
    CGifAnim anim;
    ASSERT_EQ(anim.LoadFromFile("testpics\\rgb.png"), 1);
    EXPECT_EQ(anim.m_nFrames, 1);
    EXPECT_EQ(anim.m_nWidth, 5);
    EXPECT_EQ(anim.m_nHeight, 3);
    std::vector<unsigned char> bmp = ReadTestFile("bmp24.bmp");
    ASSERT_EQ(anim.LoadFromMemory(bmp.data(), int(bmp.size())), 1);
    EXPECT_EQ(anim.m_nFrames, 1);
    EXPECT_EQ(anim.GetFrame(0)->GetWidth(), 5);
}

TEST(GifAnim, FailedLoadsKeepNothing)
{
    CGifAnim anim;
    ASSERT_EQ(anim.LoadFromFile("testpics\\anim3.gif"), 1);
    std::vector<unsigned char> gif = ReadTestFile("anim3.gif");
    // Forty bytes cut the file short. The failed load returns 0 and also drops the three frames
    // loaded before it.
    EXPECT_EQ(anim.LoadFromMemory(gif.data(), 40), 0);
    EXPECT_EQ(anim.m_nFrames, 0);
    EXPECT_EQ(anim.GetFrame(0), (CSurface16*)NULL);
    EXPECT_EQ(anim.LoadFromFile("testpics\\no-such.gif"), 0);
    EXPECT_EQ(anim.LoadFromFile("testpics\\no-such.png"), 0);
    const BYTE junk[] = "neither a GIF nor anything else";
    EXPECT_EQ(anim.LoadFromMemory(junk, sizeof junk), 0);
    EXPECT_EQ(anim.m_nFrames, 0);
}

TEST(GifAnim, DrawModesKeyOnTheTopLeftPixel)
{
    CGifAnim anim;
    ASSERT_EQ(anim.LoadFromFile("testpics\\anim3.gif"), 1);
    const WORD C = 0x07FF;   // green plus blue
    struct Row { int frame, mode; std::vector<WORD> want; };
    const Row rows[] = {
        {1, 0, {B, G, G, B, B, B, B, B}},   // keyed: red, the top-left colour, is left out
        {1, 1, {R, G, G, R, R, R, R, R}},   // plain copy
        {1, 3, {B, C, C, B, B, B, B, B}},   // keyed additive
        {-1, 1, {B, B, B, B, B, B, B, B}},
        {3, 1, {B, B, B, B, B, B, B, B}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "frame " << r.frame << " mode " << r.mode);
        CSurface16 target;
        ASSERT_TRUE(target.Create(4, 2));
        // The blue background shows which pixels a mode leaves alone. Frames -1 and 3 lie outside
        // the three loaded, so all eight pixels stay blue for them.
        target.FillRect(0, 0, 4, 2, B);
        anim.Draw(r.frame, &target, 0, 0, r.mode, 255, NULL);
        EXPECT_EQ(Words(&target), r.want);
    }
}

TEST(GifAnim, RegionsLeaveOutBlack)
{
    CGifAnim anim(TRUE);
    ASSERT_EQ(anim.LoadFromFile("testpics\\trans_key.gif"), 1);   // renders red, black, red
    const GifAnimRegion* r = anim.GetRegion(0);
    ASSERT_TRUE(r != NULL);
    ASSERT_TRUE(r->data != NULL);
    HRGN rgn = ExtCreateRegion(NULL, r->size, r->data);
    ASSERT_TRUE(rgn != NULL);
    EXPECT_TRUE(PtInRegion(rgn, 0, 0));
    EXPECT_FALSE(PtInRegion(rgn, 1, 0));
    EXPECT_TRUE(PtInRegion(rgn, 2, 0));
    DeleteObject(rgn);

    ASSERT_EQ(anim.LoadFromFile("testpics\\anim3.gif"), 1);
    // One region for each frame. The single region of the picture loaded before is gone, or the
    // count would be 4.
    ASSERT_EQ(anim.m_regions.GetCount(), 3);
    // Frame 2 has no black pixel, so the bounds of its region span the full 4 by 2.
    const RECT& box = anim.GetRegion(2)->data->rdh.rcBound;
    EXPECT_EQ(box.right - box.left, 4);
    EXPECT_EQ(box.bottom - box.top, 2);
}

TEST(GifAnim, DrawToDC)
{
    CGifAnim anim;
    ASSERT_EQ(anim.LoadFromFile("testpics\\anim3.gif"), 1);
    tvkit::Dib dib(4, 2);
    ASSERT_TRUE(dib.bits() != NULL);
    EXPECT_TRUE(anim.DrawToDC(2, dib.dc(), 0, 0));
    // There is no frame 3: the refused call leaves the pixels of frame 2 in place for the checks
    // below.
    EXPECT_FALSE(anim.DrawToDC(3, dib.dc(), 0, 0));
    EXPECT_EQ(dib.At(0, 0), 0xFF0000u);
    EXPECT_EQ(dib.At(3, 1), 0x0000FFu);
}
