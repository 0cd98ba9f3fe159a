// The class defaults of the combo with a list control (its own copy of the combo box's keys).
// ODComboListLoadDefaults reads them from section "ODComboBox" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODComboList copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODComboListDefaults {
    COLORREF ColorBk;     // face fill; 0xFFFFFFFF no fill
    int ImageDropBtnIn;   // drop button picture under the mouse ("GIF")
    int ImageDropBtnOut;  // drop button picture ("GIF")

    static ODComboListDefaults BuiltIn();   // the values before any theme is read
};

extern ODComboListDefaults g_odComboListDefaults;
void ODComboListLoadDefaults();
