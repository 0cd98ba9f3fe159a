// The reference blits: one pixel and one field at a time, straight from the formulas in
// Blit565.h. Slow on purpose; the fast loops in Blit565.cpp are tested against these.
#include "Blit565.h"

namespace
{
using Blit565::Span;

const int kMax[3] = {31, 63, 31};   // red, green, blue
const int kShift[3] = {11, 5, 0};

int Field(WORD p, int f) { return (p >> kShift[f]) & kMax[f]; }

WORD Pack(const int v[3])
{
    return (WORD)((v[0] << 11) | (v[1] << 5) | v[2]);
}

// Division by 256 rounding toward minus infinity.
int FloorDiv256(int n)
{
    return n >= 0 ? n / 256 : -((-n + 255) / 256);
}

WORD PairAlpha(WORD s, WORD d, int a)
{
    int v[3];
    for (int f = 0; f < 3; f++)
        v[f] = Field(d, f) + FloorDiv256((Field(s, f) - Field(d, f) + 64) * a) - a / 4;
    return Pack(v);
}

WORD LoneAlpha(WORD s, WORD d, int a)
{
    int v[3];
    for (int f = 0; f < 3; f++)
        v[f] = Field(d, f) + FloorDiv256((Field(s, f) - Field(d, f)) * a);
    return Pack(v);
}

WORD AddPixel(WORD s, WORD d)
{
    int v[3];
    for (int f = 0; f < 3; f++) {
        int sum = Field(d, f) + Field(s, f);
        v[f] = sum > kMax[f] ? kMax[f] : sum;
    }
    return Pack(v);
}

WORD AddScaledPixel(WORD s, WORD d, int factor)
{
    int v[3];
    for (int f = 0; f < 3; f++) {
        int sum = Field(d, f) + FloorDiv256(Field(s, f) * factor);
        v[f] = sum > kMax[f] ? kMax[f] : sum;
    }
    return Pack(v);
}

// Per-channel alpha of a mask pixel: black 0, white 255.
int MaskAlpha(WORD m, int f)
{
    int v = Field(m, f);
    if (f == 1)
        return v * 4 + (v >= 32 ? 3 : 0);
    return v * 8 + (v >= 16 ? 7 : 0);
}

WORD MaskPixel(WORD s, WORD d, WORD m)
{
    int v[3];
    for (int f = 0; f < 3; f++)
        v[f] = Field(d, f) + FloorDiv256((Field(s, f) - Field(d, f)) * MaskAlpha(m, f));
    return Pack(v);
}

WORD* DstRow(const Span& span, int y) { return (WORD*)((BYTE*)span.dst + y * span.dstPitch); }
const WORD* SrcRow(const Span& span, int y)
{
    return (const WORD*)((const BYTE*)span.src + y * span.srcPitch);
}

// How one pixel of a row is treated by the paired walk.
enum Form { SKIP, PAIR, LONE };

// Form of pixel k of a row of width w; isKey(i) tells key pixels (or nothing when unkeyed).
template <class IsKey>
Form FormOf(int k, int w, IsKey isKey)
{
    if (isKey(k))
        return SKIP;
    int partner = (k % 2 == 0) ? k + 1 : k - 1;
    if (partner >= w)
        return LONE;
    return isKey(partner) ? LONE : PAIR;
}

// Walks every pixel of the span with its form and a blend of (s, d, form).
template <class IsKey, class Blend>
void Walk(const Span& span, IsKey isKey, Blend blend)
{
    for (int y = 0; y < span.height; y++) {
        const WORD* s = SrcRow(span, y);
        WORD* d = DstRow(span, y);
        for (int k = 0; k < span.width; k++) {
            Form form = FormOf(k, span.width, [&](int i) { return isKey(s[i]); });
            if (form != SKIP)
                d[k] = blend(s[k], d[k], form);
        }
    }
}

const auto kNoKey = [](WORD) { return false; };
} // namespace

namespace Blit565Ref
{
void Copy(const Span& span)
{
    for (int y = 0; y < span.height; y++)
        for (int k = 0; k < span.width; k++)
            DstRow(span, y)[k] = SrcRow(span, y)[k];
}

void Keyed(const Span& span, WORD key)
{
    for (int y = 0; y < span.height; y++)
        for (int k = 0; k < span.width; k++)
            if (SrcRow(span, y)[k] != key)
                DstRow(span, y)[k] = SrcRow(span, y)[k];
}

void Alpha(const Span& span, int alpha)
{
    Walk(span, kNoKey, [&](WORD s, WORD d, Form form) {
        return form == PAIR ? PairAlpha(s, d, alpha) : LoneAlpha(s, d, alpha);
    });
}

void KeyedAlpha(const Span& span, int alpha, WORD key)
{
    Walk(span, [&](WORD p) { return p == key; }, [&](WORD s, WORD d, Form form) {
        return form == PAIR ? PairAlpha(s, d, alpha) : LoneAlpha(s, d, alpha);
    });
}

void AlphaMask(const Span& span, const WORD* mask, int maskPitch)
{
    for (int y = 0; y < span.height; y++) {
        const WORD* m = (const WORD*)((const BYTE*)mask + y * maskPitch);
        for (int k = 0; k < span.width; k++)
            DstRow(span, y)[k] = MaskPixel(SrcRow(span, y)[k], DstRow(span, y)[k], m[k]);
    }
}

void Add(const Span& span)
{
    Walk(span, kNoKey, [](WORD s, WORD d, Form) { return AddPixel(s, d); });
}

void KeyedAdd(const Span& span, WORD key)
{
    Walk(span, [&](WORD p) { return p == key; },
         [](WORD s, WORD d, Form) { return AddPixel(s, d); });
}

void AddScaled(const Span& span, int factor)
{
    Walk(span, kNoKey,
         [&](WORD s, WORD d, Form) { return AddScaledPixel(s, d, factor); });
}

void KeyedAddScaled(const Span& span, int factor, WORD key)
{
    Walk(span, [&](WORD p) { return p == key; },
         [&](WORD s, WORD d, Form) { return AddScaledPixel(s, d, factor); });
}

void Tint(WORD* pixels, int pitch, int width, int height, WORD color, int alpha, bool useKey,
          WORD key)
{
    for (int y = 0; y < height; y++) {
        WORD* row = (WORD*)((BYTE*)pixels + y * pitch);
        for (int k = 0; k < width; k += 2) {
            // The pair as it was before either pixel changed: the key test reads it.
            int n = (k + 1 < width) ? 2 : 1;
            WORD before[2] = {row[k], n == 2 ? row[k + 1] : (WORD)0};
            for (int j = 0; j < n; j++) {
                Form form = FormOf(j, n, [&](int t) { return useKey && before[t] == key; });
                if (form == PAIR)
                    row[k + j] = PairAlpha(color, before[j], alpha);
                else if (form == LONE)
                    row[k + j] = LoneAlpha(color, before[j], alpha);
            }
        }
    }
}
} // namespace Blit565Ref
