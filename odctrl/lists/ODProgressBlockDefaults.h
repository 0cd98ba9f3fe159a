// The class defaults of the progress bar's blocks.
// ODProgressLoadBlockDefaults reads them from section "ODProgress" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODProgress copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODProgressBlockDefaults {
    COLORREF BlockEdgeColor;    // block edge
    COLORREF BlockFaceColor;    // block face
    COLORREF BlockEdgeHIColor;  // highlighted block edge
    COLORREF BlockFaceHIColor;  // highlighted block face
    int BlockFill;              // block fill
    int BlockCount;             // number of blocks
    int BlockSmooth;            // block smoothing
    int BlockSpace;             // pixels between blocks
    int BlockMode;              // block drawing mode
    char BlockImg[128];         // block picture, horizontal
    char VertBlockImg[128];     // block picture, vertical

    static ODProgressBlockDefaults BuiltIn();   // the values before any theme is read
};

extern ODProgressBlockDefaults g_odProgressBlockDefaults;
void ODProgressLoadBlockDefaults();
