// Rectangle helpers of the surface code (no Windows): clipping works on 64-bit boxes, so that
// positions near the int limits cannot wrap.
#pragma once

#include "vntypes.h"

namespace surfacerect
{
inline RECT MakeRect(LONG left, LONG top, LONG right, LONG bottom)
{
    RECT r;
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    return r;
}

inline bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

struct Box
{
    long long left, top, right, bottom;
    bool Empty() const { return right <= left || bottom <= top; }
    RECT ToRect() const { return MakeRect((LONG)left, (LONG)top, (LONG)right, (LONG)bottom); }
};

inline Box ToBox(const RECT& r) { return Box{r.left, r.top, r.right, r.bottom}; }

// The intersection of a and b in *out; false (and *out unchanged) when they do not meet.
inline bool Intersect(Box* out, const Box& a, const Box& b)
{
    Box r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
          a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    if (r.Empty())
        return false;
    *out = r;
    return true;
}
} // namespace surfacerect
