// Rotation of CSurface16 pictures: exact quarter and half turns, and any other angle as a
// turn by a multiple of 90 degrees followed by three shears (x by tan(a/2), y by sin(a),
// x by tan(a/2) again) of at most 45 degrees, each interpolating neighbouring pixels.
#include "Surface16.h"
#include "SurfaceRect.h"

#include <math.h>
#include <stdlib.h>

using namespace surfacerect;

namespace
{
// r cut to bounds; false when nothing is left.
bool Cut(RECT* r, const RECT& bounds)
{
    Box b = ToBox(*r);
    if (!Intersect(&b, b, ToBox(bounds)))
        return false;
    *r = b.ToRect();
    return true;
}

// The source rectangle of a rotation: the given one (or the whole source) cut to the source.
bool SourceRect(const CSurface16* src, const RECT* srcRect, RECT* out)
{
    *out = srcRect != NULL ? *srcRect : MakeRect(0, 0, src->GetWidth(), src->GetHeight());
    return Cut(out, MakeRect(0, 0, src->GetWidth(), src->GetHeight()));
}

// Writes a turned picture of boxWidth x boxHeight with its top-left corner at (x, y): every
// box pixel (i, k) that lies inside dst takes the source pixel map(i, k) names.
template <class Map>
void Turn(CSurface16* dst, const CSurface16* src, int boxWidth, int boxHeight, int x, int y,
          Map map)
{
    long long i0 = x < 0 ? -(long long)x : 0, k0 = y < 0 ? -(long long)y : 0;
    long long i1 = boxWidth, k1 = boxHeight;
    if (i1 > (long long)dst->GetWidth() - x)
        i1 = (long long)dst->GetWidth() - x;
    if (k1 > (long long)dst->GetHeight() - y)
        k1 = (long long)dst->GetHeight() - y;
    for (long long k = k0; k < k1; k++) {
        WORD* row = dst->GetRow((int)(y + k)) + x;
        for (long long i = i0; i < i1; i++) {
            int sx, sy;
            map((int)i, (int)k, &sx, &sy);
            row[i] = src->GetRow(sy)[sx];
        }
    }
}

// A quarter (90: anticlockwise, 270: clockwise) or half turn of the source rectangle with its
// top-left corner at (x, y). The turned box is cut by the destination's edges as the whole
// turned picture would be: each destination pixel shows the source pixel the turn puts there.
BOOL TurnBlt(CSurface16* dst, const CSurface16* src, const RECT* srcRect, int x, int y, int turn)
{
    if (src == NULL || !dst->HasPixels() || !src->HasPixels())
        return FALSE;
    RECT r;
    if (!SourceRect(src, srcRect, &r))
        return TRUE;
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (turn == 90)
        Turn(dst, src, h, w, x, y, [&](int i, int k, int* sx, int* sy) {
            *sx = r.right - 1 - k;
            *sy = r.top + i;
        });
    else if (turn == 270)
        Turn(dst, src, h, w, x, y, [&](int i, int k, int* sx, int* sy) {
            *sx = r.left + k;
            *sy = r.bottom - 1 - i;
        });
    else
        Turn(dst, src, w, h, x, y, [&](int i, int k, int* sx, int* sy) {
            *sx = r.right - 1 - i;
            *sy = r.bottom - 1 - k;
        });
    return TRUE;
}

// Size of a shear buffer, or 0 when it is not positive or larger than any surface may be.
size_t BufferPixels(double width, double height)
{
    if (!(width >= 1 && height >= 1) || width * height > CSurface16::MAX_PIXELS)
        return 0;
    return (size_t)width * (size_t)height;
}
} // namespace

BOOL CSurface16::ClipBltRects(RECT* srcRect, int srcWidth, int srcHeight, RECT* dstRect,
                              int dstWidth, int dstHeight)
{
    RECT src = *srcRect;
    if (!Cut(&src, MakeRect(0, 0, srcWidth, srcHeight)))
        return FALSE;
    RECT dst = *dstRect;
    dst.left += src.left - srcRect->left;
    dst.top += src.top - srcRect->top;
    dst.right += src.right - srcRect->right;
    dst.bottom += src.bottom - srcRect->bottom;
    RECT dstCut = dst;
    if (!Cut(&dstCut, MakeRect(0, 0, dstWidth, dstHeight)))
        return FALSE;
    src.left += dstCut.left - dst.left;
    src.top += dstCut.top - dst.top;
    src.right += dstCut.right - dst.right;
    src.bottom += dstCut.bottom - dst.bottom;
    if (!Cut(&src, MakeRect(0, 0, srcWidth, srcHeight)))
        return FALSE;
    *srcRect = src;
    *dstRect = dstCut;
    return TRUE;
}

BOOL CSurface16::BltRotate90(const CSurface16* src, const RECT* srcRect, int x, int y)
{
    return TurnBlt(this, src, srcRect, x, y, 90);
}

BOOL CSurface16::BltRotate180(const CSurface16* src, const RECT* srcRect, int x, int y)
{
    return TurnBlt(this, src, srcRect, x, y, 180);
}

BOOL CSurface16::BltRotate270(const CSurface16* src, const RECT* srcRect, int x, int y)
{
    return TurnBlt(this, src, srcRect, x, y, 270);
}

void CSurface16::SkewRow565(WORD* dstRow, const WORD* srcRow, int dstWidth, int srcWidth,
                            int offset, double weight, WORD background565)
{
    SkewColumn565(dstRow, srcRow, dstWidth, srcWidth, offset, weight, background565, 1, 1);
}

// Each source pixel gives the part weight of every field to its right-hand (or lower)
// neighbour and keeps the rest plus what its left-hand neighbour gave it.
void CSurface16::SkewColumn565(WORD* dstColumn, const WORD* srcColumn, int dstHeight,
                               int srcHeight, int offset, double weight, WORD background565,
                               int dstPitch, int srcPitch)
{
    long long pos = 0;
    for (; pos < offset && pos < dstHeight; pos++)
        dstColumn[pos * dstPitch] = background565;
    int carryR = background565 >> 11, carryG = (background565 >> 5) & 63,
        carryB = background565 & 31;
    for (int i = 0; i < srcHeight; i++) {
        WORD p = srcColumn[(long long)i * srcPitch];
        int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
        int leftR = (int)(r * weight), leftG = (int)(g * weight), leftB = (int)(b * weight);
        BYTE outR = (BYTE)(r - leftR + carryR), outG = (BYTE)(g - leftG + carryG),
             outB = (BYTE)(b - leftB + carryB);
        carryR = leftR;
        carryG = leftG;
        carryB = leftB;
        pos = (long long)i + offset;
        if (pos >= 0 && pos < dstHeight)
            dstColumn[pos * dstPitch] = (WORD)((outR << 11) | (outG << 5) | outB);
    }
    pos = (long long)srcHeight + offset;
    if (pos >= 0 && pos < dstHeight)
        dstColumn[pos * dstPitch] = (WORD)((carryR << 11) | (carryG << 5) | carryB);
    for (pos = pos + 1 < 0 ? 0 : pos + 1; pos < dstHeight; pos++)
        dstColumn[pos * dstPitch] = background565;
}

BOOL CSurface16::BltRotateShear(double degrees, const CSurface16* src, const RECT* srcRect,
                                int x, int y, COLORREF background)
{
    if (src == NULL || !HasPixels() || !src->HasPixels())
        return FALSE;
    if (degrees == 0)
        return Blt(src, srcRect, x, y);
    if (!isfinite(degrees))
        return FALSE;
    RECT r;
    if (!SourceRect(src, srcRect, &r))
        return TRUE;
    const int w = r.right - r.left, h = r.bottom - r.top;

    const double rad = degrees * 0.017453292519943295;
    const double s = sin(rad), c = cos(rad), t = tan(rad / 2);
    const WORD bg = ColorTo565(background);

    // Every size is checked before anything is allocated: far outside -45..45 degrees the
    // boxes grow without bound (or vanish) and the angle is refused.
    const double w3 = trunc(w * c + h * fabs(s)) + 1, h3 = trunc(c * h + w * fabs(s)) + 1;
    const double w1 = trunc(fabs(t) * h) + w, h2 = trunc(w * fabs(s) + c * h) + 1;
    if (BufferPixels(w3, h3) == 0 || BufferPixels(w1, h) == 0 || BufferPixels(w1, h2) == 0 ||
        w1 > MAX_SIDE * 2.0)
        return FALSE;
    const int W3 = (int)w3, H3 = (int)h3, W1 = (int)w1, H2 = (int)h2;

    RECT boxSrc = MakeRect(0, 0, W3, H3), box = MakeRect(x, y, x + W3, y + H3);
    if ((long long)x + W3 > 0x7FFFFFFF || (long long)y + H3 > 0x7FFFFFFF ||
        !ClipBltRects(&boxSrc, W3, H3, &box, m_width, m_height))
        return TRUE;

    const int rows2 = H2 > H3 ? H2 : H3;
    WORD* buf1 = (WORD*)malloc(BufferPixels(w1, h) * sizeof(WORD));
    WORD* buf2 = (WORD*)malloc((size_t)W1 * rows2 * sizeof(WORD));
    WORD* row3 = (WORD*)malloc((size_t)W3 * sizeof(WORD));
    if (buf1 == NULL || buf2 == NULL || row3 == NULL) {
        free(buf1);
        free(buf2);
        free(row3);
        return FALSE;
    }
    // Rows a pass leaves unwritten read as background, never as stale memory.
    for (size_t i = 0; i < (size_t)W1 * h; i++)
        buf1[i] = bg;
    for (size_t i = 0; i < (size_t)W1 * rows2; i++)
        buf2[i] = bg;

    // Pass 1: rows sheared along x into W1 x h.
    for (int u = 0; u < h; u++) {
        double shear = t >= 0 ? (u + 0.5) * t : (u - h + 0.5) * t;
        double offset = floor(shear);
        if (offset <= W1)
            SkewRow565(buf1 + (size_t)u * W1, src->GetRow(r.top + u) + r.left, W1, w, (int)offset,
                       shear - offset, bg);
    }

    // Pass 2: columns sheared along y into W1 x H2.
    double running = s > 0 ? (w - 1) * s : -s * (w - W1);
    for (int u = 0; u < W1; u++) {
        double offset = floor(running);
        if (offset <= H2)
            SkewColumn565(buf2 + u, buf1 + u, H2, h, (int)offset, running - offset, bg, W1, W1);
        running -= s;
    }

    // Pass 3: rows sheared along x again into the W3 x H3 box; only what lies inside this
    // surface is written.
    running = s >= 0 ? -(w - 1) * t * s : ((1 - H3) - (w - 1) * s) * t;
    const int firstCol = (int)(box.left - x), lastCol = (int)(box.right - x);
    for (int u = 0; u < H3; u++) {
        double offset = floor(running);
        int dy = y + u;
        if (offset <= W3 && dy >= box.top && dy < box.bottom) {
            SkewRow565(row3, buf2 + (size_t)u * W1, W3, W1, (int)offset, running - offset, bg);
            WORD* out = GetRow(dy) + x;
            for (int i = firstCol; i < lastCol; i++)
                out[i] = row3[i];
        }
        running += t;
    }

    free(buf1);
    free(buf2);
    free(row3);
    return TRUE;
}

BOOL CSurface16::BltRotate(double degrees, const CSurface16* src, const RECT* srcRect, int x,
                           int y, COLORREF background)
{
    if (src == NULL || !HasPixels() || !src->HasPixels() || !isfinite(degrees))
        return FALSE;
    // Into 0 <= a < 360. fmod is exact (the same as stepping by 360 for the angles callers
    // pass) and, unlike a loop of steps, ends at once for a huge angle.
    double a = fmod(degrees, 360.0);
    if (a < 0)
        a += 360.0;
    if (a >= 360.0)
        a -= 360.0;
    if (a <= 45 || a > 315)
        return BltRotateShear(a, src, srcRect, x, y, background);

    RECT r;
    if (!SourceRect(src, srcRect, &r))
        return TRUE;
    const int w = r.right - r.left, h = r.bottom - r.top;
    CSurface16 turned;
    BOOL ok;
    if (a <= 135)
        ok = turned.Create(h, w) && turned.BltRotate90(src, &r, 0, 0);
    else if (a <= 225)
        ok = turned.Create(w, h) && turned.BltRotate180(src, &r, 0, 0);
    else
        ok = turned.Create(h, w) && turned.BltRotate270(src, &r, 0, 0);
    if (!ok)
        return FALSE;
    double rest = a <= 135 ? a - 90 : a <= 225 ? a - 180 : a - 270;
    return BltRotateShear(rest, &turned, NULL, x, y, background);
}
