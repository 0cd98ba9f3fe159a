// The class defaults of the popup menu.
// ODMenuLoadDefaults reads them from section "ODMenu" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODMenu copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODMenuDefaults {
    char EdgeLeftImg[128];          // frame image, left
    char EdgeRightImg[128];         // frame image, right
    char EdgeTopImg[128];           // frame image, top
    char EdgeBottomImg[128];        // frame image, bottom
    char EdgeLeftTopImg[128];       // frame image, lefttop
    char EdgeRightTopImg[128];      // frame image, righttop
    char EdgeLeftBottomImg[128];    // frame image, leftbottom
    char EdgeRightBottomImg[128];   // frame image, rightbottom
    COLORREF ColumnColor;           // divider between columns
    COLORREF TextBkColor;           // column area right of the image column
    COLORREF ImageBkColor;          // image column
    COLORREF SepHiLightColor;       // lower separator line
    COLORREF SepShadowColor;        // upper separator line
    COLORREF ItemBkNormalColor;     // item background
    COLORREF ItemBkMoveColor;       // item background under the mouse
    COLORREF ItemEdgeMoveColor;     // item frame under the mouse
    COLORREF ItemTextNormalColor;   // item text under the mouse
    COLORREF ItemTextDisableColor;  // disabled item text

    static ODMenuDefaults BuiltIn();   // the values before any theme is read
};

extern ODMenuDefaults g_odMenuDefaults;
void ODMenuLoadDefaults();
