// The class defaults of the static.
// ODStaticLoadDefaults reads them from section "ODStatic" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODStatic copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODStaticDefaults {
    COLORREF BorderColor;           // frame
    int BorderWidth;                // width of all four frame sides
    COLORREF BkStartColor;          // gradient at the left
    COLORREF BkEndColor;            // gradient at the right
    int TxtMovStopOnFocus;          // a scrolling text stops under the mouse
    int BkMode;                     // 0 gradient, 1 BkImg tiled over the parent's pixels, 2 the parent's pixels
    char BkImg[ODIMAGE_DESC_SIZE];  // background image
    int FocusCursor;                // cursor number over a linked cell

    static ODStaticDefaults BuiltIn();   // the values before any theme is read
};

extern ODStaticDefaults g_odStaticDefaults;
void ODStaticLoadDefaults();
