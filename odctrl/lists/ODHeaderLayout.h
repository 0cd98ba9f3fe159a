// Where a header column's elements go: the image of the image list, the item's bitmap, the
// sort arrow and the text, placed by the column's alignment inside the column's rectangle
// (already narrowed by the element spacing), and the lines that draw the sort arrow.
#pragma once

#include "vntypes.h"

// The header item format bits this layout reads (the system's HDF_ values).
enum {
    ODHF_ALIGNMASK = 0x0003,       // 0 left, 1 right, 2 centre
    ODHF_RIGHT = 0x0001,
    ODHF_CENTER = 0x0002,
    ODHF_IMAGE = 0x0800,
    ODHF_BITMAP_ON_RIGHT = 0x1000,
    ODHF_BITMAP = 0x2000,
    ODHF_STRING = 0x4000,
};

struct ODHeaderLayoutIn {
    RECT space;        // the column narrowed by the spacing on both sides
    int spacing;       // s: gap between elements
    UINT format;       // ODHF_ bits of the item
    BOOL imageUsable;  // an image list is set and the item's mask asks for its image
    SIZE image;        // the image list's image size
    BOOL hasBitmap;    // ODHF_BITMAP with a bitmap handle
    SIZE bitmap;       // that bitmap's size
    BOOL sortArrow;    // this is the sort column and the arrow is shown
    SIZE arrow;        // the arrow's size (a x b)
    int textWidth;     // the whole text's width in the header's font
};

struct ODHeaderLayoutOut {
    BOOL drawImage;   RECT image;   // image rectangle (its width cut to the space)
    BOOL drawBitmap;  RECT bitmap;
    BOOL drawArrow;   RECT arrow;   // a x b at the arrow's place
    BOOL drawText;    RECT text;    // where the text is drawn
    int textAlign;                  // 0 left, 1 right, 2 centre
};

void ODHeaderLayoutItem(const ODHeaderLayoutIn& in, ODHeaderLayoutOut* out);

// The sort arrow of size a x b with its box at (x, y): two polylines, the first in the first
// colour, the second in the second. Each has count points.
struct ODHeaderArrowLines {
    POINT first[3];  int firstCount;
    POINT second[3]; int secondCount;
};
void ODHeaderArrowPoints(int x, int y, int a, int b, BOOL ascending, ODHeaderArrowLines* out);
// The arrow box's top inside [top, bottom): centred, rounded up.
inline int ODHeaderArrowTop(int top, int bottom, int b) { return top + ((bottom - b - top - 1) >> 1); }
