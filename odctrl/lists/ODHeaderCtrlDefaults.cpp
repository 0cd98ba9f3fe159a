// Built-in class defaults and the theme loader of the header control.
#include "ODHeaderCtrlDefaults.h"

#include <string.h>

ODHeaderCtrlDefaults ODHeaderCtrlDefaults::BuiltIn() {
    ODHeaderCtrlDefaults d;
    memset(&d, 0, sizeof(d));
    d.ColorText = 0x00AFC8D4;
    d.ColorDividerLight = 0x00598096;
    d.ColorDividerDark = 0x0000020A;
    d.HeaderImageID = 0;
    d.LeftShadowImageID = 0;
    return d;
}

ODHeaderCtrlDefaults g_odHeaderCtrlDefaults = ODHeaderCtrlDefaults::BuiltIn();

void ODHeaderCtrlLoadDefaults() {
    const char* section = "ODHeaderCtrl";
    ODHeaderCtrlDefaults& d = g_odHeaderCtrlDefaults;
    d.ColorText = ODGetThemeInt(section, "ColorText", (int)d.ColorText);
    d.ColorDividerLight = ODGetThemeInt(section, "ColorDividerLight", (int)d.ColorDividerLight);
    d.ColorDividerDark = ODGetThemeInt(section, "ColorDividerDark", (int)d.ColorDividerDark);
    d.HeaderImageID = ODGetThemeInt(section, "HeaderImageID", (int)d.HeaderImageID);
    d.LeftShadowImageID = ODGetThemeInt(section, "LeftShadowImageID", (int)d.LeftShadowImageID);
}
