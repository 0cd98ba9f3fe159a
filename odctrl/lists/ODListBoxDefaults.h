// The class defaults of the list box.
// ODListBoxLoadDefaults reads them from section "ODListBox" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODListBox copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODListBoxDefaults {
    COLORREF ColorNormalBk;    // background and item background
    COLORREF ColorSelBk;       // hot item background
    COLORREF ColorNormalText;  // item text
    COLORREF ColorSelText;     // hot item text
    COLORREF ColorHotText;     // kept with the others

    static ODListBoxDefaults BuiltIn();   // the values before any theme is read
};

extern ODListBoxDefaults g_odListBoxDefaults;
void ODListBoxLoadDefaults();
