// Built-in class defaults and the theme loader of the list control.
#include "ODListCtrlDefaults.h"

#include <string.h>

// Zeroes the struct, then takes the twelve colours from the Windows system colours current at the
// time of the call, so a later change of system colours does not reach an earlier result.
ODListCtrlDefaults ODListCtrlDefaults::BuiltIn() {
    ODListCtrlDefaults d;
    memset(&d, 0, sizeof(d));
    d.ColorBackground = GetSysColor(COLOR_WINDOW);
    d.ColorBkSelected = GetSysColor(COLOR_HIGHLIGHT);
    d.ColorBkSelectedNoFocus = GetSysColor(COLOR_BTNFACE);
    d.ColorText = GetSysColor(COLOR_WINDOWTEXT);
    d.ColorTextSelected = GetSysColor(COLOR_HIGHLIGHTTEXT);
    // An unfocused selection is painted on the button face, so its text stays the normal window
    // text colour and not the highlight one.
    d.ColorTextSelectedNoFocus = GetSysColor(COLOR_WINDOWTEXT);
    d.ColorGrid = GetSysColor(COLOR_BTNFACE);
    d.Color3DFace = GetSysColor(COLOR_BTNFACE);
    d.Color3DLight = GetSysColor(COLOR_3DLIGHT);
    d.Color3DShadow = GetSysColor(COLOR_BTNSHADOW);
    d.Color3DHilight = GetSysColor(COLOR_BTNHIGHLIGHT);
    d.Color3DDarkShadow = GetSysColor(COLOR_3DDKSHADOW);
    d.BkImageID = 0;
    d.TopLeftImageID = 0;
    d.TopImageID = 0;
    d.LeftImageID = 0;
    return d;
}

// Filled by a run-time initializer, so a static object in another source file may be constructed
// earlier and would then read zeros here.
ODListCtrlDefaults g_odListCtrlDefaults = ODListCtrlDefaults::BuiltIn();

// Repeated calls build on each other: a value set by one theme survives a later theme that lacks
// its key, because BuiltIn is not run again here.
void ODListCtrlLoadDefaults() {
    const char* section = "ODListCtrl";
    ODListCtrlDefaults& d = g_odListCtrlDefaults;
    d.ColorBackground = ODGetThemeInt(section, "ColorBackground", (int)d.ColorBackground);
    d.ColorBkSelected = ODGetThemeInt(section, "ColorBkSelected", (int)d.ColorBkSelected);
    d.ColorBkSelectedNoFocus = ODGetThemeInt(section, "ColorBkSelectedNoFocus", (int)d.ColorBkSelectedNoFocus);
    d.ColorText = ODGetThemeInt(section, "ColorText", (int)d.ColorText);
    d.ColorTextSelected = ODGetThemeInt(section, "ColorTextSelected", (int)d.ColorTextSelected);
    d.ColorTextSelectedNoFocus = ODGetThemeInt(section, "ColorTextSelectedNoFocus", (int)d.ColorTextSelectedNoFocus);
    d.ColorGrid = ODGetThemeInt(section, "ColorGrid", (int)d.ColorGrid);
    d.Color3DFace = ODGetThemeInt(section, "Color3DFace", (int)d.Color3DFace);
    d.Color3DLight = ODGetThemeInt(section, "Color3DLight", (int)d.Color3DLight);
    d.Color3DShadow = ODGetThemeInt(section, "Color3DShadow", (int)d.Color3DShadow);
    d.Color3DHilight = ODGetThemeInt(section, "Color3DHilight", (int)d.Color3DHilight);
    d.Color3DDarkShadow = ODGetThemeInt(section, "Color3DDarkShadow", (int)d.Color3DDarkShadow);
    // Only the picture numbers are stored; this function creates no picture.
    d.BkImageID = ODGetThemeInt(section, "BkImageID", (int)d.BkImageID);
    d.TopLeftImageID = ODGetThemeInt(section, "TopLeftImageID", (int)d.TopLeftImageID);
    d.TopImageID = ODGetThemeInt(section, "TopImageID", (int)d.TopImageID);
    d.LeftImageID = ODGetThemeInt(section, "LeftImageID", (int)d.LeftImageID);
}
