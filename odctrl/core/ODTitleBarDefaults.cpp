// Built-in class defaults and the theme loader of the title bar.
#include "ODTitleBarDefaults.h"
#include "ODTxtMovDefaults.h"

#include <string.h>

// Keeps one global set of title bar defaults: built-in values at program start, then whatever a
// theme section overrides. CODTitleBar reads the set when constructed and again in ApplyTheme, so
// a load has to come before ApplyTheme to be seen. Loading again works on the values already
// there; assign BuiltIn() first to drop those of an earlier theme.
ODTitleBarDefaults ODTitleBarDefaults::BuiltIn() {
    ODTitleBarDefaults d;
    // Clears the image descriptions too, since they get no built-in text below.
    memset(&d, 0, sizeof(d));
    d.TxtMovNormalColor = RGB(255, 255, 255);
    // Both ends are the same blue, so the built-in gradient is one flat colour.
    d.TitleStartColor = RGB(0, 0, 255);
    d.TitleEndColor = RGB(0, 0, 255);
    d.TitleBkMode = 0;
    d.TitleAlign = 0;
    ODCopyText(d.TitleMove, sizeof(d.TitleMove), "0.0");
    d.TitleSyeMenuPos.x = 14;
    // 65535 is ODTITLE_CENTRE, which centres the item vertically; the x values are gaps in pixels.
    d.TitleSyeMenuPos.y = 65535;
    d.TitleMinBtnPos.x = 2;
    d.TitleMinBtnPos.y = 65535;
    d.TitleMaxBtnPos.x = 2;
    d.TitleMaxBtnPos.y = 65535;
    d.TitleExitBtnPos.x = 4;
    d.TitleExitBtnPos.y = 65535;
    d.TitleTextPos.x = 6;
    d.TitleTextPos.y = 65535;
    return d;
}

ODTitleBarDefaults g_odTitleBarDefaults = ODTitleBarDefaults::BuiltIn();

void ODTitleBarLoadDefaults(const char* section) {
    // The caption text is a text mover and ApplyTheme begins with its defaults, so they are loaded
    // along with the title's own.
    ODTxtMovLoadDefaults();
    ODTitleBarDefaults& d = g_odTitleBarDefaults;
    d.TxtMovNormalColor = ODGetThemeInt(section, "TxtMovNormalColor", (int)d.TxtMovNormalColor);
    d.TitleStartColor = ODGetThemeInt(section, "TitleStartColor", (int)d.TitleStartColor);
    d.TitleEndColor = ODGetThemeInt(section, "TitleEndColor", (int)d.TitleEndColor);
    d.TitleBkMode = ODGetThemeInt(section, "TitleBkMode", (int)d.TitleBkMode);
    d.TitleAlign = ODGetThemeInt(section, "TitleAlign", (int)d.TitleAlign);
    ODReadThemeText(section, "TitleMove", d.TitleMove, sizeof(d.TitleMove));
    ODReadThemeText(section, "TitleStartImg", d.TitleStartImg, sizeof(d.TitleStartImg));
    ODReadThemeText(section, "TitleCenterImg", d.TitleCenterImg, sizeof(d.TitleCenterImg));
    ODReadThemeText(section, "TitleEndImg", d.TitleEndImg, sizeof(d.TitleEndImg));
    ODReadThemeText(section, "TitleSyeMenuImg", d.TitleSyeMenuImg, sizeof(d.TitleSyeMenuImg));
    ODReadThemeText(section, "TitleMinBtnImg", d.TitleMinBtnImg, sizeof(d.TitleMinBtnImg));
    ODReadThemeText(section, "TitleMaxBtnImg", d.TitleMaxBtnImg, sizeof(d.TitleMaxBtnImg));
    ODReadThemeText(section, "TitleExitBtnImg", d.TitleExitBtnImg, sizeof(d.TitleExitBtnImg));
    ODReadThemeText(section, "TitleZoomBtnImg", d.TitleZoomBtnImg, sizeof(d.TitleZoomBtnImg));
    ODGetThemePoint(section, "TitleSyeMenuPos", &d.TitleSyeMenuPos);
    ODGetThemePoint(section, "TitleMinBtnPos", &d.TitleMinBtnPos);
    ODGetThemePoint(section, "TitleMaxBtnPos", &d.TitleMaxBtnPos);
    ODGetThemePoint(section, "TitleExitBtnPos", &d.TitleExitBtnPos);
    ODGetThemePoint(section, "TitleTextPos", &d.TitleTextPos);
}
