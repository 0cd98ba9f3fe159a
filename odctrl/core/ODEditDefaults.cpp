// Built-in class defaults and the theme loader of the single-line edit.
#include "ODEditDefaults.h"

#include <string.h>

// Supplies the values an edit falls back on when neither the program nor its own settings give
// one. The set is filled once from the system colours and fixed texts while the program starts,
// and the loader later lays the theme's keys over that same shared object. System colours are
// sampled at that moment, so a later change of the desktop colours does not reach the set by
// itself.
ODEditDefaults ODEditDefaults::BuiltIn() {
    ODEditDefaults d;
    // Leaves TextFont, BkImg and PwdImg, which get no value below, as empty strings.
    memset(&d, 0, sizeof(d));
    d.DisableTextColor = GetSysColor(COLOR_WINDOWTEXT);
    d.TextColor = GetSysColor(COLOR_WINDOWTEXT);
    d.BkgndColor = GetSysColor(COLOR_WINDOW);
    d.DisableBkgndColor = GetSysColor(COLOR_GRAYTEXT);
    d.SelTextColor = GetSysColor(COLOR_WINDOW);
    d.SelBkgndColor = GetSysColor(COLOR_HIGHLIGHT);
    d.BorderColor = GetSysColor(COLOR_WINDOWTEXT);
    d.BorderWidth = 1;
    d.UsePwdImg = 0;
    d.BkMode = 0;
    ODCopyText(d.PwdChar, sizeof(d.PwdChar), "*");
    ODCopyText(d.MenuCut, sizeof(d.MenuCut), "剪切");
    ODCopyText(d.MenuCopy, sizeof(d.MenuCopy), "复制");
    ODCopyText(d.MenuPaste, sizeof(d.MenuPaste), "粘贴");
    ODCopyText(d.MenuClear, sizeof(d.MenuClear), "删除");
    ODCopyText(d.MenuSelAll, sizeof(d.MenuSelAll), "全选");
    return d;
}

// Runs during static initialisation, so a static object in another source file may see this still
// zeroed if it is constructed first.
ODEditDefaults g_odEditDefaults = ODEditDefaults::BuiltIn();

// Builds on the current values, not on BuiltIn: after one theme sets BorderWidth to 3, loading a
// second without that key leaves 3, not 1.
void ODEditLoadDefaults() {
    const char* section = "ODEdit";
    ODEditDefaults& d = g_odEditDefaults;
    d.DisableTextColor = ODGetThemeInt(section, "DisableTextColor", (int)d.DisableTextColor);
    d.TextColor = ODGetThemeInt(section, "TextColor", (int)d.TextColor);
    d.BkgndColor = ODGetThemeInt(section, "BkgndColor", (int)d.BkgndColor);
    d.DisableBkgndColor = ODGetThemeInt(section, "DisableBkgndColor", (int)d.DisableBkgndColor);
    d.SelTextColor = ODGetThemeInt(section, "SelTextColor", (int)d.SelTextColor);
    d.SelBkgndColor = ODGetThemeInt(section, "SelBkgndColor", (int)d.SelBkgndColor);
    d.BorderColor = ODGetThemeInt(section, "BorderColor", (int)d.BorderColor);
    d.BorderWidth = ODGetThemeInt(section, "BorderWidth", (int)d.BorderWidth);
    d.UsePwdImg = ODGetThemeInt(section, "UsePwdImg", (int)d.UsePwdImg);
    d.BkMode = ODGetThemeInt(section, "BkMode", (int)d.BkMode);
    // sizeof gives the full buffer size only because these fields are arrays; a pointer field
    // would pass its own size.
    ODReadThemeText(section, "PwdChar", d.PwdChar, sizeof(d.PwdChar));
    ODReadThemeText(section, "TextFont", d.TextFont, sizeof(d.TextFont));
    ODReadThemeText(section, "BkImg", d.BkImg, sizeof(d.BkImg));
    ODReadThemeText(section, "PwdImg", d.PwdImg, sizeof(d.PwdImg));
    ODReadThemeText(section, "MenuCut", d.MenuCut, sizeof(d.MenuCut));
    ODReadThemeText(section, "MenuCopy", d.MenuCopy, sizeof(d.MenuCopy));
    ODReadThemeText(section, "MenuPaste", d.MenuPaste, sizeof(d.MenuPaste));
    ODReadThemeText(section, "MenuClear", d.MenuClear, sizeof(d.MenuClear));
    ODReadThemeText(section, "MenuSelAll", d.MenuSelAll, sizeof(d.MenuSelAll));
}
