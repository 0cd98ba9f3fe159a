// Inner loops of the RGB565 blits. They receive clipped spans and check nothing; CSurface16
// clips at its public entries. Blit565 holds the fast loops, Blit565Ref a slow, plainly
// written reference of each, from the per-field formulas, that the fast loops must match
// pixel for pixel.
//
// A row is processed in pairs of pixels from its first pixel on; an odd last pixel is alone.
// Alpha arithmetic per field (d destination, s source, a = factor 0..255, floor division):
//   pair:  d + floor((s - d + 64) * a / 256) - floor(a / 4)
//   lone:  d + floor((s - d) * a / 256)
// Keyed forms skip key pixels; a pixel whose partner in the pair is a key takes the lone form.
#pragma once

#include "vntypes.h"

namespace Blit565
{
// A clipped rectangle of pixels: width x height, pitches in bytes.
struct Span
{
    WORD* dst;        // first destination pixel
    int dstPitch;     // destination bytes per row
    const WORD* src;  // first source pixel
    int srcPitch;     // source bytes per row
    int width;        // pixels per row, > 0
    int height;       // rows, > 0
};

void Copy(const Span& span);
void Keyed(const Span& span, WORD key);
void Alpha(const Span& span, int alpha);
void KeyedAlpha(const Span& span, int alpha, WORD key);
// The mask is read at the source's coordinates: mask points at the mask pixel of src[0].
void AlphaMask(const Span& span, const WORD* mask, int maskPitch);
void Add(const Span& span);
void KeyedAdd(const Span& span, WORD key);
void AddScaled(const Span& span, int factor);
void KeyedAddScaled(const Span& span, int factor, WORD key);
// In place toward color with the alpha forms; with useKey pixels equal to key stay.
void Tint(WORD* pixels, int pitch, int width, int height, WORD color, int alpha, bool useKey,
          WORD key);
} // namespace Blit565

namespace Blit565Ref
{
using Blit565::Span;

void Copy(const Span& span);
void Keyed(const Span& span, WORD key);
void Alpha(const Span& span, int alpha);
void KeyedAlpha(const Span& span, int alpha, WORD key);
void AlphaMask(const Span& span, const WORD* mask, int maskPitch);
void Add(const Span& span);
void KeyedAdd(const Span& span, WORD key);
void AddScaled(const Span& span, int factor);
void KeyedAddScaled(const Span& span, int factor, WORD key);
void Tint(WORD* pixels, int pitch, int width, int height, WORD color, int alpha, bool useKey,
          WORD key);
} // namespace Blit565Ref
