// The class defaults of the tab control.
// ODTabCtrlLoadDefaults reads them from section "ODTabCtrl" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODTabCtrl copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODTabCtrlDefaults {
    COLORREF ColorBorder;       // border
    COLORREF ColorSelTab;       // selected tab
    COLORREF ColorBackTab;      // other tabs
    COLORREF ColorTabText;      // selected tab text
    COLORREF ColorBackTabText;  // other tab text
    int DefBkImage;             // background picture number
    int FlipLeftOutImage;       // scroll arrow picture number
    int FlipLeftInImage;        // scroll arrow picture number
    int FlipRightOutImage;      // scroll arrow picture number
    int FlipRightInImage;       // scroll arrow picture number
    int FlipTopOutImage;        // scroll arrow picture number
    int FlipTopInImage;         // scroll arrow picture number
    int FlipBottomOutImage;     // scroll arrow picture number
    int FlipBottomInImage;      // scroll arrow picture number

    static ODTabCtrlDefaults BuiltIn();   // the values before any theme is read
};

extern ODTabCtrlDefaults g_odTabCtrlDefaults;
void ODTabCtrlLoadDefaults();
