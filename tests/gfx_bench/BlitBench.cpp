// Blit benchmark: composes a synthetic table frame of 800 x 600 (a full-frame copy of the
// background, 400 masked pops, 50 keyed and 50 alpha sprites) and prints the time per frame
// against the game's 30 ms tick, then each blit's throughput in megapixels per second beside
// a plain memcpy of the same bytes and beside the blit's plain reference loop.
//   bench_blit [frames]
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <chrono>
#include <vector>

#include "Blit565.h"
#include "Surface16.h"

namespace
{
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

unsigned g_seed = 12345;
WORD Random16()
{
    g_seed = g_seed * 1103515245u + 12345u;
    return (WORD)(g_seed >> 12);
}

void Noise(CSurface16& s)
{
    for (int y = 0; y < s.GetHeight(); y++)
        for (int x = 0; x < s.GetWidth(); x++)
            s.GetRow(y)[x] = Random16();
}

// A round sprite: a disc of noise on the key colour, and its mask (white inside, fading
// over the last three pixels of the rim, black outside).
void Round(CSurface16& sprite, CSurface16* mask, int size, WORD key)
{
    sprite.Create(size, size);
    if (mask != NULL)
        mask->Create(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            double d = hypot(x + 0.5 - r, y + 0.5 - r);
            sprite.GetRow(y)[x] = d < r ? (WORD)(Random16() | 0x0821) : key;
            if (mask != NULL) {
                double a = d < r - 3 ? 1.0 : d < r ? (r - d) / 3 : 0.0;
                int v = (int)(a * 31);
                mask->GetRow(y)[x] = (WORD)(v << 11 | (v * 2 + (v >> 4)) << 5 | v);
            }
        }
}

struct Scene
{
    CSurface16 frame, background, pop, popMask, keyed, alpha;
    std::vector<POINT> pops, keyedAt, alphaAt;

    Scene()
    {
        frame.Create(800, 600);
        background.Create(800, 600);
        Noise(background);
        const WORD key = CSurface16::ColorTo565(RGB(255, 0, 255));
        Round(pop, &popMask, 32, key);
        Round(keyed, NULL, 64, key);
        keyed.SetColorKey(RGB(255, 0, 255));
        alpha.Create(64, 64);
        Noise(alpha);
        // Four boards of 14 x 8 pops, a few more flying; some sprites cut by the edges.
        for (int i = 0; i < 400; i++)
            pops.push_back(POINT{(LONG)(i % 25 * 33 - 10), (LONG)(i / 25 * 38 - 8)});
        for (int i = 0; i < 50; i++) {
            keyedAt.push_back(POINT{(LONG)(i % 10 * 80 - 20), (LONG)(i / 10 * 120 + 10)});
            alphaAt.push_back(POINT{(LONG)(i % 10 * 80 + 10), (LONG)(i / 10 * 120 + 50)});
        }
    }

    void Compose()
    {
        frame.Blt(&background, NULL, 0, 0);
        for (const POINT& p : pops)
            frame.BltAlphaMask(&popMask, &pop, NULL, p.x, p.y);
        for (const POINT& p : keyedAt)
            frame.BltKeyed(&keyed, NULL, p.x, p.y);
        for (const POINT& p : alphaAt)
            frame.BltAlpha(&alpha, NULL, p.x, p.y, 160);
    }
};

// Runs one blit of a w x h span over and over for about a quarter of a second; megapixels
// per second.
template <class F>
double Throughput(int w, int h, F blit)
{
    long long pixels = 0;
    Clock::time_point start = Clock::now();
    double elapsed = 0;
    do {
        for (int i = 0; i < 64; i++)
            blit();
        pixels += 64LL * w * h;
        elapsed = Seconds(start);
    } while (elapsed < 0.25);
    return pixels / elapsed / 1e6;
}
} // namespace

int main(int argc, char** argv)
{
    int frames = argc > 1 ? atoi(argv[1]) : 300;
    if (frames < 1)
        frames = 1;
    Scene scene;
    scene.Compose();  // warm the caches

    double best = 1e9, total = 0;
    for (int i = 0; i < frames; i++) {
        Clock::time_point start = Clock::now();
        scene.Compose();
        double t = Seconds(start);
        total += t;
        best = t < best ? t : best;
    }
#ifndef NDEBUG
    printf("(a debug build: these figures say nothing about the product's speed)\n");
#endif
    printf("frame 800x600: full copy, 400 masked pops 32x32, 50 keyed 64x64, 50 alpha 64x64\n");
    printf("  %d frames: mean %.3f ms, best %.3f ms per frame (%.1f%% of the 30 ms tick)\n\n",
           frames, total / frames * 1e3, best * 1e3, total / frames / 0.030 * 100);

    // One span per blit; the destination is a frame-sized surface, the source a sprite or
    // the background.
    CSurface16 dst, src, mask;
    dst.Create(800, 600);
    Noise(dst);
    src.Create(800, 600);
    Noise(src);
    mask.Create(800, 600);
    Noise(mask);
    const WORD key = src.GetRow(0)[0];
    src.SetColorKey(CSurface16::ColorFrom565(key));
    std::vector<BYTE> from((size_t)800 * 600 * 2), to(from.size());

    struct Row { const char* name; int w, h; };
    const Row rows[] = {{"copy 800x600", 800, 600},  {"keyed 64x64", 64, 64},
                        {"alpha 64x64", 64, 64},     {"keyed alpha 64x64", 64, 64},
                        {"alpha mask 32x32", 32, 32}, {"additive 64x64", 64, 64},
                        {"keyed additive 64x64", 64, 64}, {"tint 64x64", 64, 64}};
    printf("%-22s %12s %12s %12s\n", "blit", "MP/s", "memcpy MP/s", "reference");
    for (int i = 0; i < (int)(sizeof rows / sizeof rows[0]); i++) {
        const Row& row = rows[i];
        RECT r = {0, 0, row.w, row.h};
        Blit565::Span span = {dst.GetRow(100) + 100, dst.GetPitch(), src.GetRow(0), src.GetPitch(),
                              row.w == 800 ? 700 : row.w, row.w == 800 ? 500 : row.h};
        double fast = 0, ref = 0;
        switch (i) {
        case 0:
            fast = Throughput(800, 600, [&] { dst.Blt(&src, &r, 0, 0); });
            span = {dst.GetRow(0), dst.GetPitch(), src.GetRow(0), src.GetPitch(), 800, 600};
            ref = Throughput(800, 600, [&] { Blit565Ref::Copy(span); });
            break;
        case 1:
            fast = Throughput(64, 64, [&] { dst.BltKeyed(&src, &r, 100, 100); });
            ref = Throughput(64, 64, [&] { Blit565Ref::Keyed(span, key); });
            break;
        case 2:
            fast = Throughput(64, 64, [&] { dst.BltAlpha(&src, &r, 100, 100, 160); });
            ref = Throughput(64, 64, [&] { Blit565Ref::Alpha(span, 160); });
            break;
        case 3:
            fast = Throughput(64, 64, [&] { dst.BltKeyedAlpha(&src, &r, 100, 100, 160); });
            ref = Throughput(64, 64, [&] { Blit565Ref::KeyedAlpha(span, 160, key); });
            break;
        case 4:
            fast = Throughput(32, 32, [&] { dst.BltAlphaMask(&mask, &src, &r, 100, 100); });
            ref = Throughput(32, 32, [&] { Blit565Ref::AlphaMask(span, mask.GetRow(0), mask.GetPitch()); });
            break;
        case 5:
            fast = Throughput(64, 64, [&] { dst.BltAdd(&src, &r, 100, 100); });
            ref = Throughput(64, 64, [&] { Blit565Ref::Add(span); });
            break;
        case 6:
            fast = Throughput(64, 64, [&] { dst.BltKeyedAdd(&src, &r, 100, 100); });
            ref = Throughput(64, 64, [&] { Blit565Ref::KeyedAdd(span, key); });
            break;
        case 7: {
            RECT t = {100, 100, 164, 164};
            fast = Throughput(64, 64, [&] { dst.Tint(RGB(255, 0, 0), &t, 96, FALSE); });
            ref = Throughput(64, 64, [&] {
                Blit565Ref::Tint(dst.GetRow(100) + 100, dst.GetPitch(), 64, 64, 0xF800, 96, false, 0);
            });
            break;
        }
        }
        // memcpy of the same bytes: the span's rows as one block.
        const size_t bytes = (size_t)row.w * row.h * 2;
        double copy = Throughput(row.w, row.h, [&] { memcpy(to.data(), from.data(), bytes); });
        printf("%-22s %12.0f %12.0f %12.0f\n", row.name, fast, copy, ref);
    }
    // Keep the results alive.
    volatile WORD sink = dst.GetRow(123)[45] ^ scene.frame.GetRow(300)[400] ^ to[7];
    (void)sink;
    return 0;
}
