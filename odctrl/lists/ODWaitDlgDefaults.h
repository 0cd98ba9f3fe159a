// The class defaults of the wait dialog.
// ODWaitDlgLoadDefaults reads them from section "ODWaitDlg" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODWaitDlg copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODWaitDlgDefaults {
    int ImageID;      // picture number
    int TextID;       // text control id
    int DialogID;     // dialog template number
    int BtnID;        // button id
    int ProgressID;   // progress control id
    char Image[128];  // picture (image description)
    int Mode;         // sweep: 0 restart at min, 1 restart at max, other back and forth

    static ODWaitDlgDefaults BuiltIn();   // the values before any theme is read
};

extern ODWaitDlgDefaults g_odWaitDlgDefaults;
void ODWaitDlgLoadDefaults();
