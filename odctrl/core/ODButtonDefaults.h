// The class defaults of the button.
// ODButtonLoadDefaults reads them from section "ODButton" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODButton copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODButtonDefaults {
    COLORREF ColorBkIn;           // face under the mouse
    COLORREF ColorFgIn;           // text under the mouse
    COLORREF ColorBkOut;          // face
    COLORREF ColorFgOut;          // text
    COLORREF ColorBkFocus;        // face with focus
    COLORREF ColorFgFocus;        // text with focus
    COLORREF ColorSolidBorder;    // solid frame
    COLORREF Color3DTopLeft;      // 3D frame, top and left
    COLORREF Color3DBottomRight;  // 3D frame, bottom and right
    COLORREF ColorCheckFgIn;      // check or radio text
    COLORREF ColorCheckFgOut;     // check or radio text
    COLORREF ColorCheckFgFocus;   // check or radio text
    COLORREF ColorRadioFgIn;      // check or radio text
    COLORREF ColorRadioFgOut;     // check or radio text
    COLORREF ColorRadioFgFocus;   // check or radio text
    int ImageBtnChecked;          // image number, checked box
    int ImageBtnUnchecked;        // image number, unchecked box
    COLORREF TransBtnChecked;     // key colour of ImageBtnChecked; -1 none
    COLORREF TransBtnUnchecked;   // key colour of ImageBtnUnchecked
    int ImageBtnRadioed;          // image number, chosen radio
    int ImageBtnUnradioed;        // image number, radio
    COLORREF TransBtnRadioed;     // key colour of ImageBtnRadioed
    COLORREF TransBtnUnradioed;   // key colour of ImageBtnUnradioed
    int ImageBtnOut;              // image number, push button
    int ImageBtnIn;               // image number, push button under the mouse
    COLORREF TransBtnOut;         // key colour of ImageBtnOut
    COLORREF TransBtnIn;          // key colour of ImageBtnIn
    int SetSizeToContent;         // push buttons take their image's size
    int DefaultMakeIrregular;     // 1: the window takes the image's shape

    static ODButtonDefaults BuiltIn();   // the values before any theme is read
};

extern ODButtonDefaults g_odButtonDefaults;
void ODButtonLoadDefaults();
