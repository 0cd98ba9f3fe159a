// Built-in class defaults and the theme loader of the button.
#include "ODButtonDefaults.h"

#include <string.h>

ODButtonDefaults ODButtonDefaults::BuiltIn() {
    ODButtonDefaults d;
    memset(&d, 0, sizeof(d));
    d.ColorBkIn = GetSysColor(COLOR_BTNFACE);
    d.ColorFgIn = GetSysColor(COLOR_BTNTEXT);
    d.ColorBkOut = GetSysColor(COLOR_BTNFACE);
    d.ColorFgOut = GetSysColor(COLOR_BTNTEXT);
    d.ColorBkFocus = GetSysColor(COLOR_BTNFACE);
    d.ColorFgFocus = GetSysColor(COLOR_BTNTEXT);
    d.ColorSolidBorder = GetSysColor(COLOR_BTNTEXT);
    d.Color3DTopLeft = GetSysColor(COLOR_3DHILIGHT);
    d.Color3DBottomRight = GetSysColor(COLOR_BTNSHADOW);
    d.ColorCheckFgIn = GetSysColor(COLOR_BTNTEXT);
    d.ColorCheckFgOut = GetSysColor(COLOR_BTNTEXT);
    d.ColorCheckFgFocus = GetSysColor(COLOR_BTNTEXT);
    d.ColorRadioFgIn = GetSysColor(COLOR_BTNTEXT);
    d.ColorRadioFgOut = GetSysColor(COLOR_BTNTEXT);
    d.ColorRadioFgFocus = GetSysColor(COLOR_BTNTEXT);
    d.ImageBtnChecked = 0;
    d.ImageBtnUnchecked = 0;
    d.TransBtnChecked = (COLORREF)-1;
    d.TransBtnUnchecked = 0;
    d.ImageBtnRadioed = 0;
    d.ImageBtnUnradioed = 0;
    d.TransBtnRadioed = 0;
    d.TransBtnUnradioed = 0;
    d.ImageBtnOut = 0;
    d.ImageBtnIn = 0;
    d.TransBtnOut = 0;
    d.TransBtnIn = 0;
    d.SetSizeToContent = 1;
    d.DefaultMakeIrregular = 0;
    return d;
}

ODButtonDefaults g_odButtonDefaults = ODButtonDefaults::BuiltIn();

void ODButtonLoadDefaults() {
    const char* section = "ODButton";
    ODButtonDefaults& d = g_odButtonDefaults;
    d.ColorBkIn = ODGetThemeInt(section, "ColorBkIn", (int)d.ColorBkIn);
    d.ColorFgIn = ODGetThemeInt(section, "ColorFgIn", (int)d.ColorFgIn);
    d.ColorBkOut = ODGetThemeInt(section, "ColorBkOut", (int)d.ColorBkOut);
    d.ColorFgOut = ODGetThemeInt(section, "ColorFgOut", (int)d.ColorFgOut);
    d.ColorBkFocus = ODGetThemeInt(section, "ColorBkFocus", (int)d.ColorBkFocus);
    d.ColorFgFocus = ODGetThemeInt(section, "ColorFgFocus", (int)d.ColorFgFocus);
    d.ColorSolidBorder = ODGetThemeInt(section, "ColorSolidBorder", (int)d.ColorSolidBorder);
    d.Color3DTopLeft = ODGetThemeInt(section, "Color3DTopLeft", (int)d.Color3DTopLeft);
    d.Color3DBottomRight = ODGetThemeInt(section, "Color3DBottomRight", (int)d.Color3DBottomRight);
    d.ColorCheckFgIn = ODGetThemeInt(section, "ColorCheckFgIn", (int)d.ColorCheckFgIn);
    d.ColorCheckFgOut = ODGetThemeInt(section, "ColorCheckFgOut", (int)d.ColorCheckFgOut);
    d.ColorCheckFgFocus = ODGetThemeInt(section, "ColorCheckFgFocus", (int)d.ColorCheckFgFocus);
    d.ColorRadioFgIn = ODGetThemeInt(section, "ColorRadioFgIn", (int)d.ColorRadioFgIn);
    d.ColorRadioFgOut = ODGetThemeInt(section, "ColorRadioFgOut", (int)d.ColorRadioFgOut);
    d.ColorRadioFgFocus = ODGetThemeInt(section, "ColorRadioFgFocus", (int)d.ColorRadioFgFocus);
    d.ImageBtnChecked = ODGetThemeInt(section, "ImageBtnChecked", (int)d.ImageBtnChecked);
    d.ImageBtnUnchecked = ODGetThemeInt(section, "ImageBtnUnchecked", (int)d.ImageBtnUnchecked);
    d.TransBtnChecked = ODGetThemeInt(section, "TransBtnChecked", (int)d.TransBtnChecked);
    d.TransBtnUnchecked = ODGetThemeInt(section, "TransBtnUnchecked", (int)d.TransBtnUnchecked);
    d.ImageBtnRadioed = ODGetThemeInt(section, "ImageBtnRadioed", (int)d.ImageBtnRadioed);
    d.ImageBtnUnradioed = ODGetThemeInt(section, "ImageBtnUnradioed", (int)d.ImageBtnUnradioed);
    d.TransBtnRadioed = ODGetThemeInt(section, "TransBtnRadioed", (int)d.TransBtnRadioed);
    d.TransBtnUnradioed = ODGetThemeInt(section, "TransBtnUnradioed", (int)d.TransBtnUnradioed);
    d.ImageBtnOut = ODGetThemeInt(section, "ImageBtnOut", (int)d.ImageBtnOut);
    d.ImageBtnIn = ODGetThemeInt(section, "ImageBtnIn", (int)d.ImageBtnIn);
    d.TransBtnOut = ODGetThemeInt(section, "TransBtnOut", (int)d.TransBtnOut);
    d.TransBtnIn = ODGetThemeInt(section, "TransBtnIn", (int)d.TransBtnIn);
    d.SetSizeToContent = ODGetThemeInt(section, "SetSizeToContent", (int)d.SetSizeToContent);
    d.DefaultMakeIrregular = ODGetThemeInt(section, "DefaultMakeIrregular", (int)d.DefaultMakeIrregular);
}
