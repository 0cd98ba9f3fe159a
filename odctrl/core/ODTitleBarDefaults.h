// The class defaults of the title bar.
// ODTitleBarLoadDefaults reads them from the section its caller names of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODTitleBar copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODTitleBarDefaults {
    COLORREF TxtMovNormalColor;               // caption text
    COLORREF TitleStartColor;                 // gradient at the left
    COLORREF TitleEndColor;                   // gradient at the right
    int TitleBkMode;                          // 1: start, centre and end images; otherwise the gradient
    int TitleAlign;                           // caption text alignment (0 left, 1 centred, 2 right)
    char TitleMove[32];                       // caption text speed, a decimal number; 0 keeps it still
    char TitleStartImg[ODIMAGE_DESC_SIZE];    // caption background, left
    char TitleCenterImg[ODIMAGE_DESC_SIZE];   // caption background, centre; its height is the caption's
    char TitleEndImg[ODIMAGE_DESC_SIZE];      // caption background, right
    char TitleSyeMenuImg[ODIMAGE_DESC_SIZE];  // system-menu icon
    char TitleMinBtnImg[ODIMAGE_DESC_SIZE];   // minimize button; row = state
    char TitleMaxBtnImg[ODIMAGE_DESC_SIZE];   // maximize button; row = state
    char TitleExitBtnImg[ODIMAGE_DESC_SIZE];  // close button; row = state
    char TitleZoomBtnImg[ODIMAGE_DESC_SIZE];  // restore button of a maximized or minimized window
    POINT TitleSyeMenuPos;                    // x: gap from the caption's left edge
    POINT TitleMinBtnPos;                     // x: gap to the button on its right
    POINT TitleMaxBtnPos;                     // x: gap to the button on its right
    POINT TitleExitBtnPos;                    // x: gap from the caption's right edge
    POINT TitleTextPos;                       // x: gap between the left part and the text

    static ODTitleBarDefaults BuiltIn();   // the values before any theme is read
};

extern ODTitleBarDefaults g_odTitleBarDefaults;
void ODTitleBarLoadDefaults(const char* section);
