// Built-in class defaults and the theme loader of the progress bar (blocks: ODProgressBlockDefaults).
#include "ODProgressDefaults.h"
#include "ODProgressBlockDefaults.h"

#include <string.h>

// Holds the progress bar's class defaults in one global, g_odProgressDefaults, which starts with
// the built-in values. ODProgressLoadDefaults then overwrites it in place from the theme, after
// the block defaults have been loaded. Since each key falls back to the global's current value, a
// second load builds on the first and does not return to the built-in values.
ODProgressDefaults ODProgressDefaults::BuiltIn() {
    ODProgressDefaults d;
    // Zeroing the whole struct makes the six picture names empty strings, as no later line here
    // sets them.
    memset(&d, 0, sizeof(d));
    d.BkgndColor = GetSysColor(COLOR_BTNFACE);
    d.TextColor = GetSysColor(COLOR_BTNTEXT);
    d.TextOnBarColor = GetSysColor(COLOR_CAPTIONTEXT);
    // A COLORREF is laid out as 0x00BBGGRR, so this is blue; equal start and end colours give a
    // gradient with no visible change.
    d.BarStartColor = 0xFF0000;
    d.BarEndColor = 0xFF0000;
    d.BkMode = 0;
    d.PrgMode = 0;
    d.BorderColor = 0xFFFFFF;
    d.BorderWidth = 1;
    return d;
}

ODProgressDefaults g_odProgressDefaults = ODProgressDefaults::BuiltIn();

void ODProgressLoadDefaults() {
    ODProgressLoadBlockDefaults();
    const char* section = "ODProgress";
    ODProgressDefaults& d = g_odProgressDefaults;
    d.BkgndColor = ODGetThemeInt(section, "BkgndColor", (int)d.BkgndColor);
    d.TextColor = ODGetThemeInt(section, "TextColor", (int)d.TextColor);
    d.TextOnBarColor = ODGetThemeInt(section, "TextOnBarColor", (int)d.TextOnBarColor);
    d.BarStartColor = ODGetThemeInt(section, "BarStartColor", (int)d.BarStartColor);
    d.BarEndColor = ODGetThemeInt(section, "BarEndColor", (int)d.BarEndColor);
    d.BkMode = ODGetThemeInt(section, "BkMode", (int)d.BkMode);
    d.PrgMode = ODGetThemeInt(section, "PrgMode", (int)d.PrgMode);
    d.BorderColor = ODGetThemeInt(section, "BorderColor", (int)d.BorderColor);
    d.BorderWidth = ODGetThemeInt(section, "BorderWidth", (int)d.BorderWidth);
    // The buffer size goes along with each name, so it must stay the sizeof of the array itself.
    ODReadThemeText(section, "BkImg", d.BkImg, sizeof(d.BkImg));
    ODReadThemeText(section, "VertBkImg", d.VertBkImg, sizeof(d.VertBkImg));
    ODReadThemeText(section, "BarImg", d.BarImg, sizeof(d.BarImg));
    ODReadThemeText(section, "VertBarImg", d.VertBarImg, sizeof(d.VertBarImg));
    ODReadThemeText(section, "GrowImg", d.GrowImg, sizeof(d.GrowImg));
    ODReadThemeText(section, "VertGrowImg", d.VertGrowImg, sizeof(d.VertGrowImg));
}
