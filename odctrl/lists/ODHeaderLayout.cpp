// Element placement and sort arrow lines of a header column.
#include "ODHeaderLayout.h"

#include <string.h>

namespace
{
RECT Box(int left, int top, int width, int height)
{
    RECT r = {left, top, left + width, top + height};
    return r;
}

// Vertically centred in [top, bottom).
int Centre(const RECT& space, int height) { return space.top + (space.bottom - space.top - height) / 2; }
} // namespace

void ODHeaderLayoutItem(const ODHeaderLayoutIn& in, ODHeaderLayoutOut* out)
{
    memset(out, 0, sizeof *out);
    const int s = in.spacing;
    const int a = in.arrow.cx;
    int x0 = in.space.left;
    int x1 = in.space.right;
    const UINT align = in.format & ODHF_ALIGNMASK;
    const BOOL wantsImage = (in.format & ODHF_IMAGE) != 0;

    auto bitmapAt = [&](int x) {
        out->drawBitmap = TRUE;
        out->bitmap = Box(x, Centre(in.space, in.bitmap.cy), in.bitmap.cx, in.bitmap.cy);
    };
    auto bitmapFits = [&]() { return in.hasBitmap && in.bitmap.cx <= x1 - x0; };
    auto arrowAt = [&](int x) {
        out->drawArrow = TRUE;
        out->arrow = Box(x, ODHeaderArrowTop(in.space.top, in.space.bottom, in.arrow.cy), a, in.arrow.cy);
    };
    auto arrowFits = [&]() { return in.sortArrow && a <= x1 - x0; };
    auto imageStep = [&]() {
        if (!wantsImage || !in.imageUsable)
            return;
        int w = in.image.cx < x1 - x0 ? in.image.cx : x1 - x0;
        if (w <= 0)
            return;
        out->drawImage = TRUE;
        out->image = Box(x0, Centre(in.space, in.image.cy), w, in.image.cy);
        x0 += w + s;
    };
    auto textIn = [&](int left, int right, int alignment) {
        if ((in.format & ODHF_STRING) == 0)
            return;
        out->drawText = TRUE;
        out->text = {left, in.space.top, right, in.space.bottom};
        out->textAlign = alignment;
    };

    if (align == ODHF_RIGHT) {
        if ((in.format & ODHF_BITMAP_ON_RIGHT) == 0 && bitmapFits()) {
            bitmapAt(x0);
            x0 += in.bitmap.cx + s;
        }
        imageStep();
        if (wantsImage && !out->drawImage)
            return;
        if ((in.format & ODHF_BITMAP_ON_RIGHT) != 0 && bitmapFits()) {
            bitmapAt(x1 - in.bitmap.cx);
            x1 -= in.bitmap.cx + s;
        }
        if (arrowFits()) {
            arrowAt(x1 - a);
            x1 -= a + 2 * s;
        }
        textIn(x0, x1, 1);
        return;
    }

    imageStep();
    if (wantsImage && !out->drawImage)
        return;
    if (align == ODHF_CENTER) {
        if (bitmapFits()) {
            bitmapAt(x1 - in.bitmap.cx);
            x1 -= in.bitmap.cx + s;
        }
        if (arrowFits()) {
            arrowAt(x1 - a);
            x1 -= a + 2 * s;
        }
        textIn(x0, x1, 2);
        return;
    }

    // Left: the text keeps room for the arrow, the arrow follows the text, the bitmap ends the column.
    if ((in.format & ODHF_STRING) != 0) {
        int right = x1 - (in.sortArrow ? a + s : 0);
        if (right < x0)
            right = x0;
        int width = in.textWidth < right - x0 ? in.textWidth : right - x0;
        if (width < 0)
            width = 0;
        textIn(x0, x0 + width, 0);
        out->text.right = right;  // the text may use all of its room (ellipsis at its end)
        x0 += width + s;
    }
    if (arrowFits()) {
        arrowAt(x0);
        x0 += a + s;
    }
    if (bitmapFits())
        bitmapAt(x1 - in.bitmap.cx);
}

void ODHeaderArrowPoints(int x, int y, int a, int b, BOOL ascending, ODHeaderArrowLines* out)
{
    const int mid = x + (a - 1) / 2;
    if (ascending) {
        out->first[0] = {mid + 1, y};
        out->first[1] = {x + a - 1, y + b - 1};
        out->first[2] = {x, y + b - 1};
        out->firstCount = 3;
        out->second[0] = {mid, y};
        out->second[1] = {x, y + b - 1};
        out->secondCount = 2;
    } else {
        out->first[0] = {mid + 1, y + b - 1};
        out->first[1] = {x + a - 1, y};
        out->firstCount = 2;
        out->second[0] = {mid, y + b - 1};
        out->second[1] = {x, y};
        out->second[2] = {x + a, y};
        out->secondCount = 3;
    }
}
