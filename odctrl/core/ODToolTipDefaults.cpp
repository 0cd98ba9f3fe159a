// Built-in class defaults and the theme loader of the tooltip (colour table entries 16 to 24).
#include "ODToolTipDefaults.h"

#include <string.h>

// Keeps the global tooltip colours, mostly system colours at program start and then overridden by
// the theme. A tooltip picks them up when it is constructed and on the theme change message, so
// the load has to come before that message.
ODToolTipDefaults ODToolTipDefaults::BuiltIn() {
    ODToolTipDefaults d;
    memset(&d, 0, sizeof(d));
    d.ColorFg = GetSysColor(COLOR_INFOTEXT);
    // The three background colours start equal, so they differ once a theme changes one.
    d.ColorBkBegin = GetSysColor(COLOR_INFOBK);
    d.ColorBkMid = GetSysColor(COLOR_INFOBK);
    d.ColorBkEnd = GetSysColor(COLOR_INFOBK);
    // A COLORREF holds red in the low byte: 0xEE0000 is blue, 0x8B1A55 purple and 0x0000FF red.
    d.ColorLink = 0xEE0000;
    d.ColorVisited = 0x8B1A55;
    d.ColorHover = 0x0000FF;
    d.ColorShadow = GetSysColor(COLOR_BTNSHADOW);
    d.ColorBorder = GetSysColor(COLOR_INFOTEXT);
    return d;
}

ODToolTipDefaults g_odToolTipDefaults = ODToolTipDefaults::BuiltIn();

void ODToolTipLoadDefaults() {
    const char* section = "ODToolTip";
    ODToolTipDefaults& d = g_odToolTipDefaults;
    d.ColorFg = ODGetThemeInt(section, "ColorFg", (int)d.ColorFg);
    d.ColorBkBegin = ODGetThemeInt(section, "ColorBkBegin", (int)d.ColorBkBegin);
    d.ColorBkMid = ODGetThemeInt(section, "ColorBkMid", (int)d.ColorBkMid);
    d.ColorBkEnd = ODGetThemeInt(section, "ColorBkEnd", (int)d.ColorBkEnd);
    d.ColorLink = ODGetThemeInt(section, "ColorLink", (int)d.ColorLink);
    d.ColorVisited = ODGetThemeInt(section, "ColorVisited", (int)d.ColorVisited);
    d.ColorHover = ODGetThemeInt(section, "ColorHover", (int)d.ColorHover);
    d.ColorShadow = ODGetThemeInt(section, "ColorShadow", (int)d.ColorShadow);
    d.ColorBorder = ODGetThemeInt(section, "ColorBorder", (int)d.ColorBorder);
}
