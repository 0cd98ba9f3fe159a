// The class defaults of the progress bar (blocks: ODProgressBlockDefaults).
// ODProgressLoadDefaults reads them from section "ODProgress" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODProgress copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODProgressDefaults {
    COLORREF BkgndColor;      // background
    COLORREF TextColor;       // text beside the bar
    COLORREF TextOnBarColor;  // text over the bar
    COLORREF BarStartColor;   // bar gradient start
    COLORREF BarEndColor;     // bar gradient end
    int BkMode;               // background mode
    int PrgMode;              // bar mode
    COLORREF BorderColor;     // frame
    int BorderWidth;          // frame width
    char BkImg[128];          // picture
    char VertBkImg[128];      // picture
    char BarImg[128];         // picture
    char VertBarImg[128];     // picture
    char GrowImg[128];        // picture
    char VertGrowImg[128];    // picture

    static ODProgressDefaults BuiltIn();   // the values before any theme is read
};

extern ODProgressDefaults g_odProgressDefaults;
void ODProgressLoadDefaults();
