// The scroll-bar container's layout arithmetic.
#include "SBContainerLayout.h"

namespace
{
RECT Rect(long long l, long long t, long long r, long long b)
{
    RECT rc = {(LONG)l, (LONG)t, (LONG)r, (LONG)b};
    return rc;
}
const RECT kEmpty = {0, 0, 0, 0};
} // namespace

void LayOutSBContainer(const RECT& client, bool horzShown, bool vertShown, bool leftBars,
                       int vertWidth, int horzHeight, SBContainerLayout* out)
{
    long long l = client.left, t = client.top, r = client.right, b = client.bottom;
    long long w = vertWidth < 0 ? 0 : vertWidth, h = horzHeight < 0 ? 0 : horzHeight;
    // A bar never reaches past the opposite edge.
    if (w > r - l)
        w = r - l > 0 ? r - l : 0;
    if (h > b - t)
        h = b - t > 0 ? b - t : 0;
    long long childL = l, childT = t, childR = r, childB = b;
    out->horzBar = kEmpty;
    out->vertBar = kEmpty;
    out->sizeBox = kEmpty;
    if (horzShown) {
        long long hl = l, hr = r;
        if (vertShown) {
            if (leftBars)
                hl += w;
            else
                hr -= w;
        }
        out->horzBar = Rect(hl, b - h, hr, b);
        childB = b - h;
    }
    if (vertShown) {
        long long vb = horzShown ? b - h : b;
        if (leftBars) {
            out->vertBar = Rect(l, t, l + w, vb);
            childL = l + w;
        } else {
            out->vertBar = Rect(r - w, t, r, vb);
            childR = r - w;
        }
    }
    if (horzShown && vertShown)
        out->sizeBox = leftBars ? Rect(l, b - h, l + w, b) : Rect(r - w, b - h, r, b);
    out->child = Rect(childL, childT, childR, childB);
}

int ScrollHighest(int min, int max, int page)
{
    long long highest = (long long)max - page + 1;
    if (highest < min)
        highest = min;
    return highest > 2147483647LL ? 2147483647 : (int)highest;
}

int ScrollClamp(long long pos, int min, int highest)
{
    if (pos > highest)
        pos = highest;
    if (pos < min)
        pos = min;
    return (int)pos;
}
