// Built-in class defaults and the theme loader of the combo box.
#include "ODComboBoxDefaults.h"

#include <string.h>

// Fills the starting colour and the two picture ids, then lets the theme overwrite them in place.
// The global is built during static initialisation, so it holds usable values even when no theme
// is loaded.
ODComboBoxDefaults ODComboBoxDefaults::BuiltIn() {
    ODComboBoxDefaults d;
    memset(&d, 0, sizeof(d));
    d.ColorBk = GetSysColor(COLOR_WINDOW);
    d.ImageDropBtnIn = 0;
    d.ImageDropBtnOut = 0;
    return d;
}

ODComboBoxDefaults g_odComboBoxDefaults = ODComboBoxDefaults::BuiltIn();

void ODComboBoxLoadDefaults() {
    const char* section = "ODComboBox";
    ODComboBoxDefaults& d = g_odComboBoxDefaults;
    d.ColorBk = ODGetThemeInt(section, "ColorBk", (int)d.ColorBk);
    d.ImageDropBtnIn = ODGetThemeInt(section, "ImageDropBtnIn", (int)d.ImageDropBtnIn);
    d.ImageDropBtnOut = ODGetThemeInt(section, "ImageDropBtnOut", (int)d.ImageDropBtnOut);
}
