// The class defaults of the single-line edit.
// ODEditLoadDefaults reads them from section "ODEdit" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODEdit copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

enum { ODEDIT_MENU_TEXT_SIZE = 128 };

struct ODEditDefaults {
    COLORREF DisableTextColor;        // text while disabled
    COLORREF TextColor;               // text
    COLORREF BkgndColor;              // background
    COLORREF DisableBkgndColor;       // background while disabled
    COLORREF SelTextColor;            // selected text
    COLORREF SelBkgndColor;           // selection background
    COLORREF BorderColor;             // frame
    int BorderWidth;                  // frame width, pixels
    int UsePwdImg;                    // 1: password characters drawn as PwdImg
    int BkMode;                       // 0 colour, 1 BkImg tiled, 2 the parent's pixels
    char PwdChar[8];                  // password character
    char TextFont[ODFONT_DESC_SIZE];  // font description
    char BkImg[ODIMAGE_DESC_SIZE];    // background image
    char PwdImg[ODIMAGE_DESC_SIZE];   // password glyph
    char MenuCut[ODEDIT_MENU_TEXT_SIZE];     // context menu texts
    char MenuCopy[ODEDIT_MENU_TEXT_SIZE];
    char MenuPaste[ODEDIT_MENU_TEXT_SIZE];
    char MenuClear[ODEDIT_MENU_TEXT_SIZE];
    char MenuSelAll[ODEDIT_MENU_TEXT_SIZE];

    static ODEditDefaults BuiltIn();   // the values before any theme is read
};

extern ODEditDefaults g_odEditDefaults;
void ODEditLoadDefaults();
