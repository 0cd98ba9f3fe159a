// The class defaults of the tooltip (colour table entries 16 to 24).
// ODToolTipLoadDefaults reads them from section "ODToolTip" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODTooltip copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODToolTipDefaults {
    COLORREF ColorFg;       // text
    COLORREF ColorBkBegin;  // background begin and solid fill
    COLORREF ColorBkMid;    // background middle
    COLORREF ColorBkEnd;    // background end
    COLORREF ColorLink;     // link
    COLORREF ColorVisited;  // visited link
    COLORREF ColorHover;    // link under the mouse
    COLORREF ColorShadow;   // shadow
    COLORREF ColorBorder;   // border

    static ODToolTipDefaults BuiltIn();   // the values before any theme is read
};

extern ODToolTipDefaults g_odToolTipDefaults;
void ODToolTipLoadDefaults();
