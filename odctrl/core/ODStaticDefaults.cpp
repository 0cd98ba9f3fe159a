// Built-in class defaults and the theme loader of the static.
#include "ODStaticDefaults.h"
#include "ODTxtMovDefaults.h"

#include <string.h>

// Supplies the static's class defaults in two stages: a record built at program start from fixed
// values and system colours, then overwritten key by key on each theme load.
ODStaticDefaults ODStaticDefaults::BuiltIn() {
    ODStaticDefaults d;
    memset(&d, 0, sizeof(d));
    d.BorderColor = RGB(255, 255, 255);
    d.BorderWidth = 1;
    d.BkStartColor = GetSysColor(COLOR_BTNFACE);
    d.BkEndColor = GetSysColor(COLOR_BTNFACE);
    d.TxtMovStopOnFocus = 1;
    d.BkMode = 0;
    d.FocusCursor = 0;
    return d;
}

ODStaticDefaults g_odStaticDefaults = ODStaticDefaults::BuiltIn();

void ODStaticLoadDefaults() {
    // The text mover's defaults are loaded along with the static's own, since each static holds a
    // mover.
    ODTxtMovLoadDefaults();
    const char* section = "ODStatic";
    ODStaticDefaults& d = g_odStaticDefaults;
    d.BorderColor = ODGetThemeInt(section, "BorderColor", (int)d.BorderColor);
    // Values carry over between themes: after a theme with BorderWidth 3, one without the key
    // leaves 3, not the built-in 1.
    d.BorderWidth = ODGetThemeInt(section, "BorderWidth", (int)d.BorderWidth);
    d.BkStartColor = ODGetThemeInt(section, "BkStartColor", (int)d.BkStartColor);
    d.BkEndColor = ODGetThemeInt(section, "BkEndColor", (int)d.BkEndColor);
    d.TxtMovStopOnFocus = ODGetThemeInt(section, "TxtMovStopOnFocus", (int)d.TxtMovStopOnFocus);
    d.BkMode = ODGetThemeInt(section, "BkMode", (int)d.BkMode);
    ODReadThemeText(section, "BkImg", d.BkImg, sizeof(d.BkImg));
    d.FocusCursor = ODGetThemeInt(section, "FocusCursor", (int)d.FocusCursor);
}
