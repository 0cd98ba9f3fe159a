// The class defaults of the common base window.
// ODNcMgrWndLoadDefaults reads them from section "ODNcMgrWnd" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODNcMgrWnd copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODNcMgrWndDefaults {
    COLORREF ColorBorder;  // one-pixel frame

    static ODNcMgrWndDefaults BuiltIn();   // the values before any theme is read
};

extern ODNcMgrWndDefaults g_odNcMgrWndDefaults;
void ODNcMgrWndLoadDefaults();
