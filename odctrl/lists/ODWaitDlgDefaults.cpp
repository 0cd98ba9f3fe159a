// Built-in class defaults and the theme loader of the wait dialog.
#include "ODWaitDlgDefaults.h"

#include <string.h>

ODWaitDlgDefaults ODWaitDlgDefaults::BuiltIn() {
    ODWaitDlgDefaults d;
    memset(&d, 0, sizeof(d));
    d.ImageID = 0;
    d.TextID = 0;
    d.DialogID = 0;
    d.BtnID = 2;
    d.ProgressID = 0;
    d.Mode = 0;
    return d;
}

ODWaitDlgDefaults g_odWaitDlgDefaults = ODWaitDlgDefaults::BuiltIn();

void ODWaitDlgLoadDefaults() {
    const char* section = "ODWaitDlg";
    ODWaitDlgDefaults& d = g_odWaitDlgDefaults;
    d.ImageID = ODGetThemeInt(section, "ImageID", (int)d.ImageID);
    d.TextID = ODGetThemeInt(section, "TextID", (int)d.TextID);
    d.DialogID = ODGetThemeInt(section, "DialogID", (int)d.DialogID);
    d.BtnID = ODGetThemeInt(section, "BtnID", (int)d.BtnID);
    d.ProgressID = ODGetThemeInt(section, "ProgressID", (int)d.ProgressID);
    ODReadThemeText(section, "Image", d.Image, sizeof(d.Image));
    d.Mode = ODGetThemeInt(section, "Mode", (int)d.Mode);
}
