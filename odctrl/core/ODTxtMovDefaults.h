// The class defaults of the text mover (captions and statics).
// ODTxtMovLoadDefaults reads them from section "ODTxtMov" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODTxtMov copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODTxtMovDefaults {
    COLORREF TxtMovNormalColor;       // plain text
    COLORREF TxtMovFocusColor;        // plain text under the mouse
    COLORREF TxtMovLinkerColor;       // link text
    COLORREF TxtMovLinkerFocusColor;  // link under the mouse
    COLORREF TxtMovVisitedColor;      // visited link

    static ODTxtMovDefaults BuiltIn();   // the values before any theme is read
};

extern ODTxtMovDefaults g_odTxtMovDefaults;
void ODTxtMovLoadDefaults();
