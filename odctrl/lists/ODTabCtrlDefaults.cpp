// Built-in class defaults and the theme loader of the tab control.
#include "ODTabCtrlDefaults.h"

#include <string.h>

ODTabCtrlDefaults ODTabCtrlDefaults::BuiltIn() {
    ODTabCtrlDefaults d;
    memset(&d, 0, sizeof(d));
    d.ColorBorder = 0x00143057;
    d.ColorSelTab = 0x00DCF3FF;
    d.ColorBackTab = 0x00B5D1E2;
    d.ColorTabText = 0;
    d.ColorBackTabText = 0;
    d.DefBkImage = 0;
    d.FlipLeftOutImage = 0;
    d.FlipLeftInImage = 0;
    d.FlipRightOutImage = 0;
    d.FlipRightInImage = 0;
    d.FlipTopOutImage = 0;
    d.FlipTopInImage = 0;
    d.FlipBottomOutImage = 0;
    d.FlipBottomInImage = 0;
    return d;
}

ODTabCtrlDefaults g_odTabCtrlDefaults = ODTabCtrlDefaults::BuiltIn();

void ODTabCtrlLoadDefaults() {
    const char* section = "ODTabCtrl";
    ODTabCtrlDefaults& d = g_odTabCtrlDefaults;
    d.ColorBorder = ODGetThemeInt(section, "ColorBorder", (int)d.ColorBorder);
    d.ColorSelTab = ODGetThemeInt(section, "ColorSelTab", (int)d.ColorSelTab);
    d.ColorBackTab = ODGetThemeInt(section, "ColorBackTab", (int)d.ColorBackTab);
    d.ColorTabText = ODGetThemeInt(section, "ColorTabText", (int)d.ColorTabText);
    d.ColorBackTabText = ODGetThemeInt(section, "ColorBackTabText", (int)d.ColorBackTabText);
    d.DefBkImage = ODGetThemeInt(section, "DefBkImage", (int)d.DefBkImage);
    d.FlipLeftOutImage = ODGetThemeInt(section, "FlipLeftOutImage", (int)d.FlipLeftOutImage);
    d.FlipLeftInImage = ODGetThemeInt(section, "FlipLeftInImage", (int)d.FlipLeftInImage);
    d.FlipRightOutImage = ODGetThemeInt(section, "FlipRightOutImage", (int)d.FlipRightOutImage);
    d.FlipRightInImage = ODGetThemeInt(section, "FlipRightInImage", (int)d.FlipRightInImage);
    d.FlipTopOutImage = ODGetThemeInt(section, "FlipTopOutImage", (int)d.FlipTopOutImage);
    d.FlipTopInImage = ODGetThemeInt(section, "FlipTopInImage", (int)d.FlipTopInImage);
    d.FlipBottomOutImage = ODGetThemeInt(section, "FlipBottomOutImage", (int)d.FlipBottomOutImage);
    d.FlipBottomInImage = ODGetThemeInt(section, "FlipBottomInImage", (int)d.FlipBottomInImage);
}
