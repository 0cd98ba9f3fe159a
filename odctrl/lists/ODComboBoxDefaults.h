// The class defaults of the combo box.
// ODComboBoxLoadDefaults reads them from section "ODComboBox" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODComboBox copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODComboBoxDefaults {
    COLORREF ColorBk;     // face fill; 0xFFFFFFFF no fill
    int ImageDropBtnIn;   // drop button picture under the mouse ("GIF")
    int ImageDropBtnOut;  // drop button picture ("GIF")

    static ODComboBoxDefaults BuiltIn();   // the values before any theme is read
};

extern ODComboBoxDefaults g_odComboBoxDefaults;
void ODComboBoxLoadDefaults();
