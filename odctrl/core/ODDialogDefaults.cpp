// Built-in class defaults and the theme loader of the dialog (its title bar: ODTitleBarDefaults).
#include "ODDialogDefaults.h"
#include "ODTitleBarDefaults.h"

#include <string.h>

// Fills the dialog's class defaults in two stages. BuiltIn supplies a complete starting set for
// g_odDialogDefaults, and ODDialogLoadDefaults later overwrites that same global from the theme.
// The built-in values must be in place before the load, because the load hands them back as
// fallbacks.
ODDialogDefaults ODDialogDefaults::BuiltIn() {
    ODDialogDefaults d;
    // Zeroing turns the image descriptions into empty strings, so no character array is left
    // without a terminator.
    memset(&d, 0, sizeof(d));
    d.BorderColor = RGB(0, 0, 255);
    // Both ends of the gradient get the same system colour, so the client area looks flat until a
    // theme sets them apart. The colour is read once, here.
    d.ClientStartColor = GetSysColor(COLOR_BTNFACE);
    d.ClientEndColor = GetSysColor(COLOR_BTNFACE);
    d.ClientBkMode = 0;
    return d;
}

ODDialogDefaults g_odDialogDefaults = ODDialogDefaults::BuiltIn();

// Loading a second theme starts from what the first one left, not from BuiltIn.
void ODDialogLoadDefaults() {
    ODTitleBarLoadDefaults("ODDialog");
    const char* section = "ODDialog";
    ODDialogDefaults& d = g_odDialogDefaults;
    // sizeof gives the full buffer size because these members are arrays; with pointer members it
    // would give the pointer's size.
    ODReadThemeText(section, "ClientBkImg", d.ClientBkImg, sizeof(d.ClientBkImg));
    d.BorderColor = ODGetThemeInt(section, "BorderColor", (int)d.BorderColor);
    d.ClientStartColor = ODGetThemeInt(section, "ClientStartColor", (int)d.ClientStartColor);
    d.ClientEndColor = ODGetThemeInt(section, "ClientEndColor", (int)d.ClientEndColor);
    d.ClientBkMode = ODGetThemeInt(section, "ClientBkMode", (int)d.ClientBkMode);
    ODReadThemeText(section, "EdgeLeftImg", d.EdgeLeftImg, sizeof(d.EdgeLeftImg));
    ODReadThemeText(section, "EdgeRightImg", d.EdgeRightImg, sizeof(d.EdgeRightImg));
    ODReadThemeText(section, "EdgeTopImg", d.EdgeTopImg, sizeof(d.EdgeTopImg));
    ODReadThemeText(section, "EdgeBottomImg", d.EdgeBottomImg, sizeof(d.EdgeBottomImg));
    ODReadThemeText(section, "EdgeLeftTopImg", d.EdgeLeftTopImg, sizeof(d.EdgeLeftTopImg));
    ODReadThemeText(section, "EdgeRightTopImg", d.EdgeRightTopImg, sizeof(d.EdgeRightTopImg));
    ODReadThemeText(section, "EdgeLeftBottomImg", d.EdgeLeftBottomImg, sizeof(d.EdgeLeftBottomImg));
    ODReadThemeText(section, "EdgeRightBottomImg", d.EdgeRightBottomImg, sizeof(d.EdgeRightBottomImg));
    ODReadThemeText(section, "BorderLeftImg", d.BorderLeftImg, sizeof(d.BorderLeftImg));
    ODReadThemeText(section, "BorderRightImg", d.BorderRightImg, sizeof(d.BorderRightImg));
    ODReadThemeText(section, "BorderTopImg", d.BorderTopImg, sizeof(d.BorderTopImg));
    ODReadThemeText(section, "BorderBottomImg", d.BorderBottomImg, sizeof(d.BorderBottomImg));
    ODReadThemeText(section, "BorderLeftTopImg", d.BorderLeftTopImg, sizeof(d.BorderLeftTopImg));
    ODReadThemeText(section, "BorderRightTopImg", d.BorderRightTopImg, sizeof(d.BorderRightTopImg));
    ODReadThemeText(section, "BorderLeftBottomImg", d.BorderLeftBottomImg, sizeof(d.BorderLeftBottomImg));
    ODReadThemeText(section, "BorderRightBottomImg", d.BorderRightBottomImg, sizeof(d.BorderRightBottomImg));
}
