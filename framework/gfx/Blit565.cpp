// The fast blit loops. Rows go eight pixels at a time through SSE2 (four pairs: the pair
// formula is per pixel, so a vector lane gives exactly the pair result), the rest two pixels
// at a time in one 32-bit word (left pixel in the low half) and an odd last pixel alone.
// No branch per pixel except next to key pixels in the scalar tail.
#include "Blit565.h"

#include <string.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#define BLIT565_SSE2 1
#endif

namespace
{
using Blit565::Span;

const DWORD kLow5 = 0x001F001F;   // a 5-bit field at bit 0 of both halves
const DWORD kLow6 = 0x003F003F;   // a 6-bit field at bit 0 of both halves
const DWORD kBytes = 0x00FF00FF;  // the low byte of both halves
const DWORD kBoth = 0x00010001;   // one in both halves

inline DWORD Load2(const WORD* p)
{
    DWORD v;
    memcpy(&v, p, 4);
    return v;
}

inline void Store2(WORD* p, DWORD v) { memcpy(p, &v, 4); }

inline DWORD Pack2(DWORD r, DWORD g, DWORD b) { return (r << 11) | (g << 5) | b; }

// Fields of a pixel pair, each at bit 0 of its half.
struct Fields2
{
    DWORD r, g, b;
    explicit Fields2(DWORD p) : r((p >> 11) & kLow5), g((p >> 5) & kLow6), b(p & kLow5) {}
};

// d + floor((s - d + 64) * a / 256) - floor(a / 4) in both halves: the bias keeps each
// half's difference positive, so nothing borrows across the halves.
inline DWORD PairBlendField(DWORD s, DWORD d, DWORD a)
{
    DWORD q = (((s + 64 * kBoth - d) * a) >> 8) & kBytes;
    return d + q - (a >> 2) * kBoth;
}

// min(v, max) in both halves, where v < 2 * (max + 1): the carry bit saturates the field.
inline DWORD Saturate5(DWORD v) { return (v | (((v >> 5) & kBoth) * 31)) & kLow5; }
inline DWORD Saturate6(DWORD v) { return (v | (((v >> 6) & kBoth) * 63)) & kLow6; }

// d + floor((s - d) * a / 256) for one field; >> of a negative int rounds toward minus
// infinity with this compiler.
inline int LoneField(int s, int d, int a) { return d + (((s - d) * a) >> 8); }

inline WORD Lone565(WORD s, WORD d, int ar, int ag, int ab)
{
    int r = LoneField(s >> 11, d >> 11, ar);
    int g = LoneField((s >> 5) & 63, (d >> 5) & 63, ag);
    int b = LoneField(s & 31, d & 31, ab);
    return (WORD)((r << 11) | (g << 5) | b);
}

#ifdef BLIT565_SSE2
inline __m128i Select(__m128i mask, __m128i a, __m128i b)
{
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

// Swaps the two pixels of every pair.
inline __m128i SwapPairs(__m128i v)
{
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xB1), 0xB1);
}

struct Fields8
{
    __m128i r, g, b;
    explicit Fields8(__m128i p)
        : r(_mm_srli_epi16(p, 11)), g(_mm_and_si128(_mm_srli_epi16(p, 5), _mm_set1_epi16(63))),
          b(_mm_and_si128(p, _mm_set1_epi16(31)))
    {
    }
};

inline __m128i Pack8(__m128i r, __m128i g, __m128i b)
{
    return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b);
}

// d + floor((s - d) * a / 256) per lane; |s - d| * a stays below 2^15.
inline __m128i LoneField8(__m128i s, __m128i d, __m128i a)
{
    return _mm_add_epi16(d, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(s, d), a), 8));
}
#endif

// Operations: Pair32 blends a pixel pair held in one word, Lone16 one pixel by itself,
// and with SSE2 Pair8 and Lone8 eight pixels by the pair and the lone formula.
struct AlphaOp
{
    DWORD a;
#ifdef BLIT565_SSE2
    __m128i va, vq, v64;
#endif
    explicit AlphaOp(int alpha) : a((DWORD)alpha)
    {
#ifdef BLIT565_SSE2
        va = _mm_set1_epi16((short)alpha);
        vq = _mm_set1_epi16((short)(alpha >> 2));
        v64 = _mm_set1_epi16(64);
#endif
    }
    DWORD Pair32(DWORD s, DWORD d) const
    {
        Fields2 fs(s), fd(d);
        return Pack2(PairBlendField(fs.r, fd.r, a), PairBlendField(fs.g, fd.g, a),
                     PairBlendField(fs.b, fd.b, a));
    }
    WORD Lone16(WORD s, WORD d) const { return Lone565(s, d, a, a, a); }
#ifdef BLIT565_SSE2
    __m128i PairField(__m128i s, __m128i d) const
    {
        __m128i q = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(_mm_add_epi16(s, v64), d), va), 8);
        return _mm_sub_epi16(_mm_add_epi16(d, q), vq);
    }
    __m128i Pair8(__m128i s, __m128i d) const
    {
        Fields8 fs(s), fd(d);
        return Pack8(PairField(fs.r, fd.r), PairField(fs.g, fd.g), PairField(fs.b, fd.b));
    }
    __m128i Lone8(__m128i s, __m128i d) const
    {
        Fields8 fs(s), fd(d);
        return Pack8(LoneField8(fs.r, fd.r, va), LoneField8(fs.g, fd.g, va),
                     LoneField8(fs.b, fd.b, va));
    }
#endif
};

// Saturating add; pair and lone are the same formula. Scale 256 means unscaled.
struct AddOp
{
    DWORD f;
#ifdef BLIT565_SSE2
    __m128i vf;
#endif
    explicit AddOp(int factor) : f((DWORD)factor)
    {
#ifdef BLIT565_SSE2
        vf = _mm_set1_epi16((short)factor);
#endif
    }
    DWORD Scale(DWORD field) const { return f == 256 ? field : ((field * f) >> 8) & kBytes; }
    DWORD Pair32(DWORD s, DWORD d) const
    {
        Fields2 fs(s), fd(d);
        return Pack2(Saturate5(fd.r + Scale(fs.r)), Saturate6(fd.g + Scale(fs.g)),
                     Saturate5(fd.b + Scale(fs.b)));
    }
    WORD Lone16(WORD s, WORD d) const { return (WORD)Pair32(s, d); }
#ifdef BLIT565_SSE2
    __m128i Scale8(__m128i field) const
    {
        return f == 256 ? field : _mm_srli_epi16(_mm_mullo_epi16(field, vf), 8);
    }
    __m128i Pair8(__m128i s, __m128i d) const
    {
        Fields8 fs(s), fd(d);
        __m128i r = _mm_min_epi16(_mm_add_epi16(fd.r, Scale8(fs.r)), _mm_set1_epi16(31));
        __m128i g = _mm_min_epi16(_mm_add_epi16(fd.g, Scale8(fs.g)), _mm_set1_epi16(63));
        __m128i b = _mm_min_epi16(_mm_add_epi16(fd.b, Scale8(fs.b)), _mm_set1_epi16(31));
        return Pack8(r, g, b);
    }
    __m128i Lone8(__m128i s, __m128i d) const { return Pair8(s, d); }
#endif
};

enum KeyOn { NO_KEY, KEY_ON_SRC, KEY_ON_DST };

// The paired walk of one operation over a span. With KEY_ON_SRC key pixels of the source
// are skipped, with KEY_ON_DST (the in-place tint) key pixels of the destination; a pixel
// whose partner is a key takes the lone form, an odd last pixel too.
template <class Op, KeyOn keyOn>
void Walk(const Span& span, const Op& op, WORD key)
{
#ifdef BLIT565_SSE2
    const __m128i vkey = _mm_set1_epi16((short)key);
#endif
    const int w = span.width;
    for (int y = 0; y < span.height; y++) {
        const WORD* s = (const WORD*)((const BYTE*)span.src + y * span.srcPitch);
        WORD* d = (WORD*)((BYTE*)span.dst + y * span.dstPitch);
        int k = 0;
#ifdef BLIT565_SSE2
        for (; k + 8 <= w; k += 8) {
            __m128i vs = _mm_loadu_si128((const __m128i*)(s + k));
            __m128i vd = _mm_loadu_si128((const __m128i*)(d + k));
            __m128i out = op.Pair8(vs, vd);
            if (keyOn != NO_KEY) {
                __m128i isKey = _mm_cmpeq_epi16(keyOn == KEY_ON_SRC ? vs : vd, vkey);
                out = Select(SwapPairs(isKey), op.Lone8(vs, vd), out);
                out = Select(isKey, vd, out);
            }
            _mm_storeu_si128((__m128i*)(d + k), out);
        }
#endif
        for (; k + 2 <= w; k += 2) {
            if (keyOn == NO_KEY) {
                Store2(d + k, op.Pair32(Load2(s + k), Load2(d + k)));
                continue;
            }
            const WORD* keyed = (keyOn == KEY_ON_SRC) ? s : d;
            bool key0 = keyed[k] == key, key1 = keyed[k + 1] == key;
            if (!key0 && !key1)
                Store2(d + k, op.Pair32(Load2(s + k), Load2(d + k)));
            else if (!key0)
                d[k] = op.Lone16(s[k], d[k]);
            else if (!key1)
                d[k + 1] = op.Lone16(s[k + 1], d[k + 1]);
        }
        if (k < w && !(keyOn == KEY_ON_SRC && s[k] == key) && !(keyOn == KEY_ON_DST && d[k] == key))
            d[k] = op.Lone16(s[k], d[k]);
    }
}

inline int MaskAlpha5(int m) { return (m << 3) | ((m >> 4) * 7); }
inline int MaskAlpha6(int m) { return (m << 2) | ((m >> 5) * 3); }
} // namespace

namespace Blit565
{
void Copy(const Span& span)
{
    for (int y = 0; y < span.height; y++)
        memmove((BYTE*)span.dst + y * span.dstPitch, (const BYTE*)span.src + y * span.srcPitch,
                span.width * sizeof(WORD));
}

void Keyed(const Span& span, WORD key)
{
#ifdef BLIT565_SSE2
    const __m128i vkey = _mm_set1_epi16((short)key);
#endif
    for (int y = 0; y < span.height; y++) {
        const WORD* s = (const WORD*)((const BYTE*)span.src + y * span.srcPitch);
        WORD* d = (WORD*)((BYTE*)span.dst + y * span.dstPitch);
        int k = 0;
#ifdef BLIT565_SSE2
        for (; k + 8 <= span.width; k += 8) {
            __m128i vs = _mm_loadu_si128((const __m128i*)(s + k));
            __m128i vd = _mm_loadu_si128((const __m128i*)(d + k));
            _mm_storeu_si128((__m128i*)(d + k), Select(_mm_cmpeq_epi16(vs, vkey), vd, vs));
        }
#endif
        for (; k < span.width; k++)
            if (s[k] != key)
                d[k] = s[k];
    }
}

void Alpha(const Span& span, int alpha) { Walk<AlphaOp, NO_KEY>(span, AlphaOp(alpha), 0); }

void KeyedAlpha(const Span& span, int alpha, WORD key)
{
    Walk<AlphaOp, KEY_ON_SRC>(span, AlphaOp(alpha), key);
}

void Add(const Span& span) { Walk<AddOp, NO_KEY>(span, AddOp(256), 0); }

void KeyedAdd(const Span& span, WORD key) { Walk<AddOp, KEY_ON_SRC>(span, AddOp(256), key); }

void AddScaled(const Span& span, int factor)
{
    Walk<AddOp, NO_KEY>(span, AddOp(factor), 0);
}

void KeyedAddScaled(const Span& span, int factor, WORD key)
{
    Walk<AddOp, KEY_ON_SRC>(span, AddOp(factor), key);
}

void Tint(WORD* pixels, int pitch, int width, int height, WORD color, int alpha, bool useKey,
          WORD key)
{
    // The tint colour is the source of every pixel: one row of it, read with pitch 0.
    const int kChunk = 256;
    WORD colorRow[kChunk];
    for (int i = 0; i < kChunk; i++)
        colorRow[i] = color;
    AlphaOp op(alpha);
    // Chunks of an even width keep the pairs where the whole row's walk puts them.
    for (int x = 0; x < width; x += kChunk) {
        Span span = {pixels + x, pitch, colorRow, 0, width - x < kChunk ? width - x : kChunk,
                     height};
        if (useKey)
            Walk<AlphaOp, KEY_ON_DST>(span, op, key);
        else
            Walk<AlphaOp, NO_KEY>(span, op, 0);
    }
}

void AlphaMask(const Span& span, const WORD* mask, int maskPitch)
{
    for (int y = 0; y < span.height; y++) {
        const WORD* s = (const WORD*)((const BYTE*)span.src + y * span.srcPitch);
        const WORD* m = (const WORD*)((const BYTE*)mask + y * maskPitch);
        WORD* d = (WORD*)((BYTE*)span.dst + y * span.dstPitch);
        int k = 0;
#ifdef BLIT565_SSE2
        const __m128i five = _mm_set1_epi16(31), six = _mm_set1_epi16(63);
        const __m128i seven = _mm_set1_epi16(7), three = _mm_set1_epi16(3);
        for (; k + 8 <= span.width; k += 8) {
            __m128i vs = _mm_loadu_si128((const __m128i*)(s + k));
            __m128i vd = _mm_loadu_si128((const __m128i*)(d + k));
            __m128i vm = _mm_loadu_si128((const __m128i*)(m + k));
            // Channel alphas: the field widened to 8 bits, 7 (or 3) added in its upper half.
            __m128i mr = _mm_srli_epi16(vm, 11);
            __m128i mg = _mm_and_si128(_mm_srli_epi16(vm, 5), six);
            __m128i mb = _mm_and_si128(vm, five);
            __m128i ar = _mm_or_si128(_mm_slli_epi16(mr, 3),
                                      _mm_and_si128(_mm_cmpgt_epi16(mr, _mm_set1_epi16(15)), seven));
            __m128i ag = _mm_or_si128(_mm_slli_epi16(mg, 2),
                                      _mm_and_si128(_mm_cmpgt_epi16(mg, _mm_set1_epi16(31)), three));
            __m128i ab = _mm_or_si128(_mm_slli_epi16(mb, 3),
                                      _mm_and_si128(_mm_cmpgt_epi16(mb, _mm_set1_epi16(15)), seven));
            Fields8 fs(vs), fd(vd);
            _mm_storeu_si128((__m128i*)(d + k), Pack8(LoneField8(fs.r, fd.r, ar),
                                                      LoneField8(fs.g, fd.g, ag),
                                                      LoneField8(fs.b, fd.b, ab)));
        }
#endif
        for (; k < span.width; k++) {
            WORD mk = m[k];
            d[k] = Lone565(s[k], d[k], MaskAlpha5(mk >> 11), MaskAlpha6((mk >> 5) & 63),
                           MaskAlpha5(mk & 31));
        }
    }
}
} // namespace Blit565
