// Built-in class defaults and the theme loader of the list box.
#include "ODListBoxDefaults.h"

#include <string.h>

// Seeds one global set of list box colours from the system colours during static initialisation,
// then lets a theme load overwrite them one by one. Each load falls back on the values already in
// the set, so a second load builds on the first and not on the system colours.
ODListBoxDefaults ODListBoxDefaults::BuiltIn() {
    ODListBoxDefaults d;
    memset(&d, 0, sizeof(d));
    d.ColorNormalBk = GetSysColor(COLOR_WINDOW);
    d.ColorSelBk = GetSysColor(COLOR_HIGHLIGHT);
    d.ColorNormalText = GetSysColor(COLOR_WINDOWTEXT);
    d.ColorSelText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    d.ColorHotText = 0xFF0000;
    return d;
}

ODListBoxDefaults g_odListBoxDefaults = ODListBoxDefaults::BuiltIn();

void ODListBoxLoadDefaults() {
    const char* section = "ODListBox";
    ODListBoxDefaults& d = g_odListBoxDefaults;
    d.ColorNormalBk = ODGetThemeInt(section, "ColorNormalBk", (int)d.ColorNormalBk);
    d.ColorSelBk = ODGetThemeInt(section, "ColorSelBk", (int)d.ColorSelBk);
    d.ColorNormalText = ODGetThemeInt(section, "ColorNormalText", (int)d.ColorNormalText);
    d.ColorSelText = ODGetThemeInt(section, "ColorSelText", (int)d.ColorSelText);
    d.ColorHotText = ODGetThemeInt(section, "ColorHotText", (int)d.ColorHotText);
}
