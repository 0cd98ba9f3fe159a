// The class defaults of the scroll bar.
// ODScrollBarLoadDefaults reads them from section "ScrollBarEx" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODScrollBarCtrl copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODScrollBarDefaults {
    int FixedSliderSize;  // fixed thumb length; -1 proportional

    static ODScrollBarDefaults BuiltIn();   // the values before any theme is read
};

extern ODScrollBarDefaults g_odScrollBarDefaults;
void ODScrollBarLoadDefaults();
