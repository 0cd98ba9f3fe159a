// The class defaults of the list control.
// ODListCtrlLoadDefaults reads them from section "ODListCtrl" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODListCtrl copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODListCtrlDefaults {
    COLORREF ColorBackground;           // background
    COLORREF ColorBkSelected;           // selected row with focus
    COLORREF ColorBkSelectedNoFocus;    // selected row without focus
    COLORREF ColorText;                 // text
    COLORREF ColorTextSelected;         // selected text with focus
    COLORREF ColorTextSelectedNoFocus;  // selected text without focus
    COLORREF ColorGrid;                 // grid lines
    COLORREF Color3DFace;               // disabled background
    COLORREF Color3DLight;              // kept with the others
    COLORREF Color3DShadow;             // tree expand box frame
    COLORREF Color3DHilight;            // new-item row, top and left
    COLORREF Color3DDarkShadow;         // new-item row, bottom and right
    int BkImageID;                      // background picture number
    int TopLeftImageID;                 // header picture, top-left
    int TopImageID;                     // header picture, top
    int LeftImageID;                    // header picture, left

    static ODListCtrlDefaults BuiltIn();   // the values before any theme is read
};

extern ODListCtrlDefaults g_odListCtrlDefaults;
void ODListCtrlLoadDefaults();
