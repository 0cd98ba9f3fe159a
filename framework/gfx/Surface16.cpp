// CSurface16's pixel core: storage, colour key, pixel access, clipping and the blits between
// surfaces. Every public blit clips once here and hands the inner loops of Blit565 a span.
#include "Surface16.h"

#include <stdlib.h>
#include <string.h>

#include <atomic>

#include "Blit565.h"
#include "SurfaceRect.h"

using namespace surfacerect;

namespace
{
// Keeps RGB565 pictures in malloc'd memory and draws one onto another. A blit runs on the
// destination: PrepareBlt checks both surfaces, ClipBlt trims the source rectangle and target
// position together, MakeSpan turns the result into row pointers, and a Blit565 loop does the
// pixel work. Keyed blits first ask the source for its key and use an unkeyed blit when it has
// none. Create must succeed before there is anything to draw, and Free returns the surface to the
// empty state that the pixel operations test for.
const DWORD kBitFields = 3;  // BI_BITFIELDS
} // namespace

CSurface16::CSurface16()
    : m_width(0), m_height(0), m_pitch(0), m_pixels(NULL), m_header(NULL), m_originX(0),
      m_originY(0), m_keyColor(0), m_keyMode(KEY_NONE)
{
    m_clip = MakeRect(0, 0, 0, 0);
}

CSurface16::~CSurface16() { Free(); }

namespace {
// Shared by all surfaces and atomic, so surfaces on different threads can update them. Create adds
// exactly what Free later subtracts.
std::atomic<size_t> g_liveBytes(0);  // pixel bytes of every surface
std::atomic<int> g_liveCount(0);
}  // namespace

size_t CSurface16::LiveBytes() { return g_liveBytes; }
int CSurface16::LiveCount() { return g_liveCount; }

BOOL CSurface16::Create(int width, int height)
{
    // The old picture and its key are gone even when the new size is then refused. Origin and clip
    // rectangle are kept.
    Free();
    // The product is taken in 64 bits. These limits also keep pitch * height, about 128 MB at
    // most, within an int.
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE ||
        (long long)width * height > MAX_PIXELS)
        return FALSE;
    // Rounds the row up to a multiple of 4 bytes: width 5 needs 10 bytes and gets 12.
    int pitch = (width * 2 + 3) & ~3;
    Surface16Header* header = (Surface16Header*)malloc(sizeof(Surface16Header));
    BYTE* pixels = (BYTE*)malloc((size_t)pitch * height);
    // Either allocation may have failed; free accepts NULL, so both are released without asking
    // which. The members still describe an empty surface.
    if (header == NULL || pixels == NULL) {
        free(header);
        free(pixels);
        return FALSE;
    }
    memset(header, 0, sizeof(*header));
    header->biSize = 40;
    header->biWidth = width;
    header->biHeight = -height;
    header->biPlanes = 1;
    header->biBitCount = 16;
    header->biCompression = kBitFields;
    header->biSizeImage = (DWORD)(pitch * height);
    header->biClrUsed = 3;
    header->masks[0] = 0xF800;
    header->masks[1] = 0x07E0;
    header->masks[2] = 0x001F;
    m_header = header;
    m_pixels = pixels;
    g_liveBytes += (size_t)pitch * height;
    g_liveCount++;
    m_width = width;
    m_height = height;
    m_pitch = pitch;
    return TRUE;
}

void CSurface16::Free()
{
    // Must come before pitch and height are zeroed, since the byte count is recomputed from them.
    // The test keeps a second Free from counting twice.
    if (m_pixels) {
        g_liveBytes -= (size_t)m_pitch * m_height;
        g_liveCount--;
    }
    free(m_pixels);
    free(m_header);
    m_pixels = NULL;
    m_header = NULL;
    m_width = m_height = m_pitch = 0;
    m_keyColor = 0;
    m_keyMode = KEY_NONE;
}

void CSurface16::SetColorKey(COLORREF color)
{
    m_keyColor = color;
    m_keyMode = KEY_COLOR;
}

void CSurface16::SetColorKeyFirstPixel() { m_keyMode = KEY_FIRST_PIXEL; }

void CSurface16::SetColorKeyFromPixel(int x, int y)
{
    // A point off the surface leaves the previous key in force.
    if (m_pixels == NULL || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    SetColorKey(GetPixel(x, y));
}

BOOL CSurface16::GetColorKey(COLORREF* out) const
{
    // With a key present, a NULL out just asks whether there is one.
    if (m_keyMode == KEY_NONE)
        return FALSE;
    if (out != NULL)
        *out = (m_keyMode == KEY_COLOR) ? m_keyColor : GetPixel(0, 0);
    return TRUE;
}

BOOL CSurface16::GetKey565(WORD* key) const
{
    switch (m_keyMode) {
    case KEY_COLOR:
        *key = ColorTo565(m_keyColor);
        return TRUE;
    // Read afresh on each call, so the key follows whatever is drawn over that pixel.
    case KEY_FIRST_PIXEL:
        *key = GetPixel16(0, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

WORD CSurface16::ColorTo565(COLORREF color)
{
    // Drops the low bits of each channel: RGB(255, 128, 0) gives 31, 32, 0, which packs to 0xFC00.
    return (WORD)(((GetRValue(color) >> 3) << 11) | ((GetGValue(color) >> 2) << 5) |
                  (GetBValue(color) >> 3));
}

COLORREF CSurface16::ColorFrom565(WORD p)
{
    int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    // The top bits are repeated in the low ones so that full scale stays full: 31 becomes 255 and
    // 16 becomes 132. ColorTo565 gets the same word back, so a key taken with GetPixel still
    // matches its pixel.
    return RGB((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
}

WORD CSurface16::GetPixel16(int x, int y) const
{
    // The 0 returned for a point outside cannot be told from a black pixel.
    if (m_pixels == NULL || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return GetRow(y)[x];
}

COLORREF CSurface16::GetPixel(int x, int y) const
{
    if (m_pixels == NULL || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return ColorFrom565(GetRow(y)[x]);
}

void CSurface16::FillRect(int x, int y, int w, int h, WORD color565)
{
    if (m_pixels == NULL || w <= 0 || h <= 0)
        return;
    // In 64 bits: a position near the int limits plus a size must not wrap.
    long long left = (long long)x + m_originX, top = (long long)y + m_originY;
    long long right = left + w, bottom = top + h;
    if (left < 0)
        left = 0;
    if (top < 0)
        top = 0;
    // Only the surface's edges limit the fill; m_clip is not consulted. A rectangle wholly outside
    // ends with left >= right or top >= bottom, and the loops write nothing.
    if (right > m_width)
        right = m_width;
    if (bottom > m_height)
        bottom = m_height;
    for (long long row = top; row < bottom; row++) {
        WORD* p = GetRow((int)row);
        for (long long col = left; col < right; col++)
            p[col] = color565;
    }
}

BOOL CSurface16::ClipBlt(RECT* srcRect, int srcWidth, int srcHeight, int* x, int* y,
                         int dstWidth, int dstHeight) const
{
    Box src = ToBox(*srcRect);
    long long dx = (long long)*x + m_originX, dy = (long long)*y + m_originY;
    Box dst{dx, dy, dx + (src.right - src.left), dy + (src.bottom - src.top)};
    const Box srcBounds{0, 0, srcWidth, srcHeight}, dstBounds{0, 0, dstWidth, dstHeight};

    Box cut;
    if (!Intersect(&cut, src, srcBounds))
        return FALSE;
    // Only the yes or no matters here: a target that misses the destination before trimming cannot
    // hit it afterwards.
    Box probe;
    if (!Intersect(&probe, dst, dstBounds))
        return FALSE;
    // The destination loses on each side what the source lost there.
    dst.left += cut.left - src.left;
    dst.top += cut.top - src.top;
    dst.right += cut.right - src.right;
    dst.bottom += cut.bottom - src.bottom;
    src = cut;

    Box dstCut;
    if (!Intersect(&dstCut, dst, dstBounds))
        return FALSE;
    // An empty m_clip means no limit, so it must not be intersected.
    if (!IsEmpty(m_clip) && !Intersect(&dstCut, dstCut, ToBox(m_clip)))
        return FALSE;
    // Hands the destination's losses back to the source, which keeps both boxes the same size.
    src.left += dstCut.left - dst.left;
    src.top += dstCut.top - dst.top;
    src.right += dstCut.right - dst.right;
    src.bottom += dstCut.bottom - dst.bottom;
    if (!Intersect(&src, src, srcBounds))
        return FALSE;

    *srcRect = src.ToRect();
    *x = (int)dstCut.left;
    *y = (int)dstCut.top;
    return TRUE;
}

// The common door of the blits: FALSE for a missing source or missing pixels; otherwise
// TRUE with *clipped the source part to draw (empty when nothing is left) at *x, *y.
BOOL CSurface16::PrepareBlt(const CSurface16* src, const RECT* srcRect, int* x, int* y,
                            RECT* clipped) const
{
    if (src == NULL || m_pixels == NULL || src->m_pixels == NULL)
        return FALSE;
    // A NULL rectangle stands for the whole source.
    RECT r = srcRect != NULL ? *srcRect : MakeRect(0, 0, src->m_width, src->m_height);
    if (!ClipBlt(&r, src->m_width, src->m_height, x, y, m_width, m_height))
        r = MakeRect(0, 0, 0, 0);
    *clipped = r;
    return TRUE;
}

namespace
{
// Needs a non-empty rectangle already clipped to both surfaces, as nothing is checked here. GetRow
// returns WORD pointers, so x and r.left advance by pixels while the pitches stay in bytes. The
// pointers go stale once either surface is freed or recreated.
Blit565::Span MakeSpan(CSurface16* dst, const CSurface16* src, const RECT& r, int x, int y)
{
    Blit565::Span span;
    span.dst = dst->GetRow(y) + x;
    span.dstPitch = dst->GetPitch();
    span.src = src->GetRow(r.top) + r.left;
    span.srcPitch = src->GetPitch();
    span.width = r.right - r.left;
    span.height = r.bottom - r.top;
    return span;
}
} // namespace

BOOL CSurface16::Blt(const CSurface16* src, const RECT* srcRect, int x, int y)
{
    RECT r;
    if (!PrepareBlt(src, srcRect, &x, &y, &r))
        return FALSE;
    // A blit clipped away entirely still counts as success.
    if (!IsEmpty(r))
        Blit565::Copy(MakeSpan(this, src, r, x, y));
    return TRUE;
}

BOOL CSurface16::BltKeyed(const CSurface16* src, const RECT* srcRect, int x, int y)
{
    WORD key;
    // The key is the source's, not the destination's. This is settled before PrepareBlt because
    // that rewrites x and y with the origin added; falling back later would add it twice. A NULL
    // source goes to Blt, which returns FALSE.
    if (src == NULL || !src->GetKey565(&key))
        return Blt(src, srcRect, x, y);
    RECT r;
    if (!PrepareBlt(src, srcRect, &x, &y, &r))
        return FALSE;
    if (!IsEmpty(r))
        Blit565::Keyed(MakeSpan(this, src, r, x, y), key);
    return TRUE;
}

BOOL CSurface16::BltAlpha(const CSurface16* src, const RECT* srcRect, int x, int y, int factor)
{
    RECT r;
    if (!PrepareBlt(src, srcRect, &x, &y, &r))
        return FALSE;
    // Only the low eight bits of factor count, so 255 is the largest value and 256 acts as 0.
    if (!IsEmpty(r))
        Blit565::Alpha(MakeSpan(this, src, r, x, y), factor & 255);
    return TRUE;
}

BOOL CSurface16::BltKeyedAlpha(const CSurface16* src, const RECT* srcRect, int x, int y,
                               int factor)
{
    WORD key;
    if (src == NULL || !src->GetKey565(&key))
        return BltAlpha(src, srcRect, x, y, 128);
    RECT r;
    if (!PrepareBlt(src, srcRect, &x, &y, &r))
        return FALSE;
    if (!IsEmpty(r))
        Blit565::KeyedAlpha(MakeSpan(this, src, r, x, y), factor & 255, key);
    return TRUE;
}

BOOL CSurface16::BltAlphaMask(const CSurface16* mask, const CSurface16* src, const RECT* srcRect,
                              int x, int y)
{
    RECT r;
    if (!PrepareBlt(src, srcRect, &x, &y, &r))
        return FALSE;
    // The mask is read at the source's own coordinates: it must cover the whole source.
    if (mask == NULL || mask->m_pixels == NULL || mask->m_width < src->m_width ||
        mask->m_height < src->m_height)
        return FALSE;
    // The mask starts at the clipped source corner, so cutting the left or top edge moves mask and
    // picture together.
    if (!IsEmpty(r))
        Blit565::AlphaMask(MakeSpan(this, src, r, x, y), mask->GetRow(r.top) + r.left,
                           mask->m_pitch);
    return TRUE;
}

BOOL CSurface16::BltAdd(const CSurface16* src, const RECT* srcRect, int x, int y)
{
    RECT r;
    if (!PrepareBlt(src, srcRect, &x, &y, &r))
        return FALSE;
    if (!IsEmpty(r))
        Blit565::Add(MakeSpan(this, src, r, x, y));
    return TRUE;
}

BOOL CSurface16::BltKeyedAdd(const CSurface16* src, const RECT* srcRect, int x, int y)
{
    WORD key;
    if (src == NULL || !src->GetKey565(&key))
        return BltAdd(src, srcRect, x, y);
    RECT r;
    if (!PrepareBlt(src, srcRect, &x, &y, &r))
        return FALSE;
    if (!IsEmpty(r))
        Blit565::KeyedAdd(MakeSpan(this, src, r, x, y), key);
    return TRUE;
}

BOOL CSurface16::BltAddScaled(const CSurface16* src, const RECT* srcRect, int x, int y,
                              int factor)
{
    RECT r;
    if (!PrepareBlt(src, srcRect, &x, &y, &r))
        return FALSE;
    if (!IsEmpty(r))
        Blit565::AddScaled(MakeSpan(this, src, r, x, y), factor & 255);
    return TRUE;
}

BOOL CSurface16::BltKeyedAddScaled(const CSurface16* src, const RECT* srcRect, int x, int y,
                                   int factor)
{
    WORD key;
    // Passes the caller's own position and factor on, as the fallback does its own clipping and
    // masking.
    if (src == NULL || !src->GetKey565(&key))
        return BltAddScaled(src, srcRect, x, y, factor);
    RECT r;
    if (!PrepareBlt(src, srcRect, &x, &y, &r))
        return FALSE;
    if (!IsEmpty(r))
        Blit565::KeyedAddScaled(MakeSpan(this, src, r, x, y), factor & 255, key);
    return TRUE;
}

BOOL CSurface16::Tint(COLORREF color, const RECT* rect, int factor, BOOL skipKey)
{
    if (m_pixels == NULL)
        return FALSE;
    // The rectangle is in the surface's own coordinates: neither the origin nor m_clip applies.
    // One that misses the surface is a success with nothing changed.
    Box r{0, 0, m_width, m_height};
    if (rect != NULL && !Intersect(&r, ToBox(*rect), r))
        return TRUE;
    WORD key = 0;
    // Uses this surface's own key; without one, skipKey has no effect and the whole area is
    // tinted. The key is fetched before any pixel changes, which matters when it is pixel (0,0)
    // itself.
    bool useKey = skipKey && GetKey565(&key);
    Blit565::Tint(GetRow((int)r.top) + r.left, m_pitch, (int)(r.right - r.left),
                  (int)(r.bottom - r.top),
                  ColorTo565(color), factor & 255, useKey, key);
    return TRUE;
}
