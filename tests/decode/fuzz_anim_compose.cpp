// Arbitrary bytes as the records a GIF gives the compositing: the target's and the image's
// sizes and place, and frames with their places, sizes, disposal, keys, delays, local tables
// and indices, composed step after step. The records keep the loader's own guarantees (rows
// of pitch bytes, a canvas of the image's size); everything the file decides is free.
#include <stdlib.h>
#include <string.h>

#include "Surface16.h"
#include "VnAnimImage.h"

namespace {

struct Reader
{
    const uint8_t* p;
    size_t left;
    int Byte() { return left ? (left--, *p++) : 0; }
    int Signed() { return int(int8_t(Byte())); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in = {data, size};
    int tw = 1 + in.Byte() % 48, th = 1 + in.Byte() % 48;
    CVnAnimImage anim;
    if (!anim.SetSize(tw, th))
        return 0;
    VnGifImage* im = new VnGifImage();
    im->width = 1 + in.Byte() % 48;
    im->height = 1 + in.Byte() % 48;
    im->x = in.Signed();
    im->y = in.Signed();
    im->background = WORD(in.Byte() << 8 | in.Byte());
    im->paletteCount = in.Byte() % 9;
    im->palette =
        static_cast<WORD*>(malloc(sizeof(WORD) * (im->paletteCount ? im->paletteCount : 1)));
    for (int i = 0; i < im->paletteCount; ++i)
        im->palette[i] = WORD(in.Byte() * 257);
    im->canvas = new CSurface16();
    if (!im->canvas->Create(im->width, im->height)) {
        CVnAnimImage::FreeImage(im);
        return 0;
    }
    int frames = 1 + in.Byte() % 4;
    for (int k = 0; k < frames; ++k) {
        VnGifFrame* f = new VnGifFrame();
        f->x = in.Signed();
        f->y = in.Signed();
        f->width = in.Byte() % 40;
        f->height = in.Byte() % 40;
        f->pitch = f->width + in.Byte() % 4;
        f->transparent = in.Byte() & 1;
        f->transparentIndex = in.Byte();
        f->delay = DWORD(in.Byte()) * 10;
        f->disposal = in.Byte() % 5;
        f->localCount = 0;
        f->paletteCount = in.Byte() % 5;
        f->palette = NULL;
        if (f->paletteCount) {
            f->palette = static_cast<WORD*>(malloc(sizeof(WORD) * f->paletteCount));
            for (int i = 0; i < f->paletteCount; ++i)
                f->palette[i] = WORD(in.Byte() * 131);
        }
        size_t n = size_t(f->pitch) * f->height;
        f->indices = static_cast<BYTE*>(malloc(n ? n : 1));
        for (size_t i = 0; i < n; ++i)
            f->indices[i] = BYTE(in.Byte());
        im->frames.push_back(f);
    }
    im->frameCount = frames;
    im->current = frames;
    im->lastTick = 0;
    if (!anim.InsertImage(-1, im)) {
        CVnAnimImage::FreeImage(im);
        return 0;
    }
    // Exactly the target's bytes, so that ASan sees a write beyond it.
    size_t words = size_t(anim.GetPitch()) / 2 * th;
    WORD* target = static_cast<WORD*>(malloc(words * sizeof(WORD)));
    memset(target, 0, words * sizeof(WORD));
    for (DWORD now = 0; now < 12; ++now)
        anim.ComposeStep(anim.GetImage(0), target, now * 700);
    free(target);
    return 0;
}
