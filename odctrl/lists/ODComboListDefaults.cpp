// Built-in class defaults and the theme loader of the combo with a list control (its own copy of the combo box's keys).
#include "ODComboListDefaults.h"

#include <string.h>

ODComboListDefaults ODComboListDefaults::BuiltIn() {
    ODComboListDefaults d;
    memset(&d, 0, sizeof(d));
    d.ColorBk = GetSysColor(COLOR_WINDOW);
    d.ImageDropBtnIn = 0;
    d.ImageDropBtnOut = 0;
    return d;
}

ODComboListDefaults g_odComboListDefaults = ODComboListDefaults::BuiltIn();

void ODComboListLoadDefaults() {
    const char* section = "ODComboBox";
    ODComboListDefaults& d = g_odComboListDefaults;
    d.ColorBk = ODGetThemeInt(section, "ColorBk", (int)d.ColorBk);
    d.ImageDropBtnIn = ODGetThemeInt(section, "ImageDropBtnIn", (int)d.ImageDropBtnIn);
    d.ImageDropBtnOut = ODGetThemeInt(section, "ImageDropBtnOut", (int)d.ImageDropBtnOut);
}
