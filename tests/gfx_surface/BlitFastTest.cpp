// The fast blit loops against their plain references, pixel for pixel, on seeded random
// spans: every width from 1 to past two vector widths, odd pitches of both surfaces, keys
// dense enough to make every pairing, and every factor.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Blit565.h"
#include "PixelCompare.h"

namespace
{
// The test loops from COPY to TINT_KEYED and uses the value as an index into kNames. A new kernel
// must go between these two, at the same place in both lists, and get a case in RunKernel.
enum Kernel { COPY, KEYED, ALPHA, KEYED_ALPHA, ALPHA_MASK, ADD, KEYED_ADD, ADD_SCALED,
              KEYED_ADD_SCALED, TINT, TINT_KEYED };
const char* const kNames[] = {"Copy", "Keyed", "Alpha", "KeyedAlpha", "AlphaMask", "Add",
                              "KeyedAdd", "AddScaled", "KeyedAddScaled", "Tint", "TintKeyed"};

struct Buffer
{
    int pitch;                // bytes, even
    std::vector<WORD> words;  // pitch / 2 * rows
    // The product is taken before the halving and is exact because pitch is even: row 3 at a pitch
    // of 14 bytes starts at word 21.
    WORD* Row(int y) { return words.data() + (size_t)y * pitch / 2; }
};

// Both implementations get the same arguments, so a difference in the output can only come from
// the loops themselves. Arguments a kernel has no use for are ignored.
void RunKernel(bool fast, Kernel kernel, const Blit565::Span& span, int factor, WORD key,
         const WORD* mask, int maskPitch)
{
    using namespace Blit565;
    switch (kernel) {
    case COPY: fast ? Copy(span) : Blit565Ref::Copy(span); break;
    case KEYED: fast ? Keyed(span, key) : Blit565Ref::Keyed(span, key); break;
    case ALPHA: fast ? Alpha(span, factor) : Blit565Ref::Alpha(span, factor); break;
    case KEYED_ALPHA:
        fast ? KeyedAlpha(span, factor, key) : Blit565Ref::KeyedAlpha(span, factor, key);
        break;
    case ALPHA_MASK:
        fast ? AlphaMask(span, mask, maskPitch) : Blit565Ref::AlphaMask(span, mask, maskPitch);
        break;
    case ADD: fast ? Add(span) : Blit565Ref::Add(span); break;
    case KEYED_ADD: fast ? KeyedAdd(span, key) : Blit565Ref::KeyedAdd(span, key); break;
    case ADD_SCALED: fast ? AddScaled(span, factor) : Blit565Ref::AddScaled(span, factor); break;
    case KEYED_ADD_SCALED:
        fast ? KeyedAddScaled(span, factor, key) : Blit565Ref::KeyedAddScaled(span, factor, key);
        break;
    case TINT:
    case TINT_KEYED: {
        // The source's first pixel is the tint colour.
        bool keyed = kernel == TINT_KEYED;
        // A tint has no source surface; taking its colour from src[0] works because every span has
        // at least one pixel.
        fast ? Tint(span.dst, span.dstPitch, span.width, span.height, span.src[0], factor, keyed, key)
             : Blit565Ref::Tint(span.dst, span.dstPitch, span.width, span.height, span.src[0],
                                factor, keyed, key);
        break;
    }
    }
}

// Takes only the visible width, leaving out the spare words at the end of each row.
Image565 ToImage(Buffer& b, int width, int height)
{
    Image565 image(width, height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            image.at(x, y) = b.Row(y)[x];
    return image;
}

TEST(BlitFast, MatchesTheReferenceOnRandomSpans)
{
    // The fixed seed repeats the same trials on every run, so the trial number in a failure
    // message is enough to find it again.
    std::mt19937 random(20261218);
    // A plain remainder, giving 0 to n - 1, keeps the sequence independent of the library, which
    // the standard distributions would not.
    auto next = [&](unsigned n) { return (int)(random() % n); };
    for (int kernel = COPY; kernel <= TINT_KEYED; kernel++) {
        for (int trial = 0; trial < 400; trial++) {
            // Mostly short rows; now and then one longer than the tint's chunk of 256.
            const int width = trial % 50 == 49 ? 250 + next(300) : 1 + trial % 37;
            const int height = 1 + next(4);
            // The first 256 trials use each factor from 0 to 255 once; the other 144 draw one at
            // random.
            const int factor = trial < 256 ? trial : next(256);
            // A small palette makes keys and equal neighbours common; the rest is noise.
            const WORD palette[4] = {(WORD)random(), (WORD)random(), 0x0000, 0xFFFF};
            // The key comes from the palette, so about one pixel in six is a key: two thirds of
            // the pixels are palette picks, a quarter of them this entry.
            const WORD key = palette[next(4)];
            auto pixel = [&]() { return next(3) == 0 ? (WORD)random() : palette[next(4)]; };

            // Each buffer draws its own 0 to 4 spare words per row, so a loop that uses one
            // surface's pitch for another reads the wrong rows. Width 7 with 3 spare words has a
            // pitch of 20 bytes.
            Buffer src{2 * (width + next(5)), {}}, dst{2 * (width + next(5)), {}},
                mask{2 * (width + next(5)), {}};
            src.words.resize((size_t)src.pitch / 2 * height);
            dst.words.resize((size_t)dst.pitch / 2 * height);
            mask.words.resize((size_t)mask.pitch / 2 * height);
            for (WORD& w : src.words) w = pixel();
            for (WORD& w : dst.words) w = pixel();
            for (WORD& w : mask.words) w = (WORD)random();
            // Copied after the fill and before either kernel runs, so both start from the same
            // destination, spare words included.
            Buffer expected = dst;

            Blit565::Span fastSpan = {dst.words.data(), dst.pitch, src.words.data(), src.pitch,
                                      width, height};
            // Only the destination differs; source and mask are shared.
            Blit565::Span refSpan = fastSpan;
            refSpan.dst = expected.words.data();
            RunKernel(true, (Kernel)kernel, fastSpan, factor, key, mask.words.data(), mask.pitch);
            RunKernel(false, (Kernel)kernel, refSpan, factor, key, mask.words.data(), mask.pitch);

            SCOPED_TRACE(testing::Message() << kNames[kernel] << " trial " << trial << ": "
                                            << width << "x" << height << " factor " << factor
                                            << " key 0x" << std::hex << key);
            EXPECT_SAME_IMAGE(ToImage(expected, width, height), ToImage(dst, width, height));
            // Nothing beyond the span's width is touched.
            EXPECT_EQ(expected.words, dst.words);
            // Stops at the first bad trial, so one broken loop does not report failures over up to
            // 4400 trials.
            if (HasFailure())
                return;
        }
    }
}
} // namespace
