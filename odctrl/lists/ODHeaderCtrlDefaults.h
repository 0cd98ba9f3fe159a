// The class defaults of the header control.
// ODHeaderCtrlLoadDefaults reads them from section "ODHeaderCtrl" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODHeaderCtrl copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODHeaderCtrlDefaults {
    COLORREF ColorText;          // text
    COLORREF ColorDividerLight;  // right line of a divider
    COLORREF ColorDividerDark;   // line left of it
    int HeaderImageID;           // background picture number
    int LeftShadowImageID;       // picture at the top-left

    static ODHeaderCtrlDefaults BuiltIn();   // the values before any theme is read
};

extern ODHeaderCtrlDefaults g_odHeaderCtrlDefaults;
void ODHeaderCtrlLoadDefaults();
