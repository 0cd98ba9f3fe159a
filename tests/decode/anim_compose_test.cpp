// GIF compositing and frame timing on hand-made image records: disposal, keys, and frames,
// images and indices reaching outside their canvas, target or table.
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "Surface16.h"
#include "VnAnimImage.h"

namespace {

const WORD K = 0x0000, R = 0xF800, G = 0x07E0, B = 0x001F, W = 0xFFFF, Z = 0x1234;

struct FrameSpec {
    int x, y, w, h;
    std::vector<BYTE> idx;
    int disposal;
    int transparent;   // -1 none
    DWORD delay;
};

// An image record over a screen of w x h with the table {K, R, G, B, W}.
VnGifImage* MakeImage(int w, int h, WORD background, const std::vector<FrameSpec>& frames, int x = 0, int y = 0)
{
    VnGifImage* im = new VnGifImage();
    im->width = w;
    im->height = h;
    im->x = x;
    im->y = y;
    im->background = background;
    const WORD table[] = {K, R, G, B, W};
    im->paletteCount = 5;
    im->palette = static_cast<WORD*>(malloc(sizeof table));
    memcpy(im->palette, table, sizeof table);
    im->canvas = new CSurface16();
    EXPECT_TRUE(im->canvas->Create(w, h));
    for (const FrameSpec& s : frames) {
        VnGifFrame* f = new VnGifFrame();
        f->x = s.x;
        f->y = s.y;
        f->width = s.w;
        f->height = s.h;
        f->pitch = s.w;
        f->transparent = s.transparent >= 0;
        f->transparentIndex = s.transparent;
        f->delay = s.delay;
        f->disposal = s.disposal;
        f->indices = static_cast<BYTE*>(malloc(s.idx.size()));
        memcpy(f->indices, s.idx.data(), s.idx.size());
        im->frames.push_back(f);
    }
    im->frameCount = int(frames.size());
    im->current = im->frameCount;
    return im;
}

// Target of the animated image's size, each row padded to 4 bytes with a guard word.
struct Target {
    int w, h, pitchWords;
    std::vector<WORD> words;
    Target(const CVnAnimImage& a) : w(a.GetWidth()), h(a.GetHeight()), pitchWords(a.GetPitch() / 2),
                                   words(size_t(pitchWords) * h, Z) {}
    std::vector<WORD> Visible() const
    {
        std::vector<WORD> out;
        for (int y = 0; y < h; y++)
            out.insert(out.end(), words.begin() + y * pitchWords, words.begin() + y * pitchWords + w);
        return out;
    }
    bool PaddingUntouched() const
    {
        for (int y = 0; y < h; y++)
            for (int x = w; x < pitchWords; x++)
                if (words[y * pitchWords + x] != Z)
                    return false;
        return true;
    }
};

}  // namespace

TEST(AnimCompose, DisposalRulesStepByStep)
{
    CVnAnimImage anim;
    anim.SetSize(3, 1);
    ASSERT_TRUE(anim.InsertImage(-1, MakeImage(3, 1, W, {
        {0, 0, 3, 1, {1, 1, 1}, 1, -1, 0},   // red, left in place
        {1, 0, 1, 1, {2}, 2, -1, 0},         // green, then back to background
        {2, 0, 1, 1, {3}, 3, -1, 0},         // blue, then the previous picture
        {0, 0, 1, 1, {3}, 1, -1, 0},         // blue at the left
    })));
    VnGifImage* im = anim.GetImage(0);
    Target t(anim);
    const std::vector<WORD> steps[] = {
        {R, R, R}, {R, G, R}, {R, W, B}, {B, W, R}, {R, R, R},
    };
    DWORD now = 1000;
    for (const auto& want : steps) {
        SCOPED_TRACE(testing::Message() << "frame " << (im->current + 1) % 4);
        now += 10;
        anim.ComposeStep(im, t.words.data(), now);
        EXPECT_EQ(t.Visible(), want);
    }
    EXPECT_TRUE(t.PaddingUntouched());
}

TEST(AnimCompose, KeyIsTheFirstFramesTransparentColour)
{
    struct Row { const char* what; WORD background; std::vector<WORD> want; };
    const Row rows[] = {
        {"key green: key pixels leave the target", K, {R, Z, R}},
        {"key equals the background: opaque", G, {R, G, R}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CVnAnimImage anim;
        anim.SetSize(3, 1);
        anim.InsertImage(0, MakeImage(3, 1, r.background, {{0, 0, 3, 1, {1, 2, 1}, 0, 2, 0}}));
        Target t(anim);
        anim.ComposeStep(anim.GetImage(0), t.words.data(), 5000);
        EXPECT_EQ(t.Visible(), r.want);
    }
}

TEST(AnimCompose, NothingIsWrittenOutsideCanvasTargetOrTable)
{
    CVnAnimImage anim;
    anim.SetSize(4, 2);
    // a frame reaching past the image's right and bottom edges and one index beyond the
    // table (9); the image itself lies one pixel right of and below the target's corner
    anim.InsertImage(0, MakeImage(4, 2, K, {{2, 1, 3, 2, {1, 9, 3, 4, 4, 4}, 0, -1, 0}}, 1, 1));
    Target t(anim);
    anim.ComposeStep(anim.GetImage(0), t.words.data(), 5000);
    // target row 1 shows canvas row 0 (background); canvas row 1 falls below the target
    EXPECT_EQ(t.Visible(), (std::vector<WORD>{Z, Z, Z, Z, Z, K, K, K}));
    EXPECT_TRUE(t.PaddingUntouched());
    EXPECT_EQ(anim.GetImage(0)->canvas->GetPixel16(2, 1), R);
    EXPECT_EQ(anim.GetImage(0)->canvas->GetPixel16(3, 1), K);
}

TEST(AnimCompose, AdvanceWaitsForMoreThanTheDelayAndWraps)
{
    VnGifImage* im = MakeImage(1, 1, K, {{0, 0, 1, 1, {1}, 0, -1, 100}, {0, 0, 1, 1, {2}, 0, -1, 50}});
    im->current = 7;   // beyond the count: taken as the last frame
    im->lastTick = 1000;
    EXPECT_EQ(CVnAnimImage::Advance(im, 1050), 1);
    EXPECT_EQ(CVnAnimImage::Advance(im, 1051), 0);
    EXPECT_EQ(im->lastTick, 1051u);
    EXPECT_EQ(CVnAnimImage::Advance(im, 1151), 0);
    EXPECT_EQ(CVnAnimImage::Advance(im, 1152), 1);
    im->lastTick = 0xFFFFFFF0u;   // the tick count wraps
    EXPECT_EQ(CVnAnimImage::Advance(im, 0x20), 1);
    EXPECT_EQ(CVnAnimImage::Advance(im, 0x23), 0);
    CVnAnimImage::FreeImage(im);
}

TEST(AnimCompose, InsertionOrder)
{
    CVnAnimImage anim;
    anim.SetSize(1, 1);
    VnGifImage* a = MakeImage(1, 1, K, {{0, 0, 1, 1, {1}, 0, -1, 0}});
    VnGifImage* b = MakeImage(1, 1, K, {{0, 0, 1, 1, {1}, 0, -1, 0}});
    VnGifImage* c = MakeImage(1, 1, K, {{0, 0, 1, 1, {1}, 0, -1, 0}});
    VnGifImage* d = MakeImage(1, 1, K, {{0, 0, 1, 1, {1}, 0, -1, 0}});
    anim.InsertImage(-1, a);    // a
    anim.InsertImage(0, b);     // b a
    anim.InsertImage(9, c);     // b a c
    anim.InsertImage(1, d);     // b d a c
    EXPECT_EQ(anim.GetImage(0), b);
    EXPECT_EQ(anim.GetImage(1), d);
    EXPECT_EQ(anim.GetImage(2), a);
    EXPECT_EQ(anim.GetImage(3), c);
    EXPECT_EQ(anim.GetImage(4), (VnGifImage*)NULL);
    anim.SetSize(2, 2);
    EXPECT_EQ(anim.GetImageCount(), 0);
    EXPECT_EQ(anim.GetPitch(), 4);
}
