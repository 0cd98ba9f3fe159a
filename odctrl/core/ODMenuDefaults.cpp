// Built-in class defaults and the theme loader of the popup menu.
#include "ODMenuDefaults.h"

#include <string.h>

ODMenuDefaults ODMenuDefaults::BuiltIn() {
    ODMenuDefaults d;
    memset(&d, 0, sizeof(d));
    d.ColumnColor = 0x0000FF;
    d.TextBkColor = 0xAFD0E1;
    d.ImageBkColor = 0xAFD0E1;
    d.SepHiLightColor = 0xECFFFF;
    d.SepShadowColor = 0x3B5279;
    d.ItemBkNormalColor = 0xAFD0E1;
    d.ItemBkMoveColor = 0x5D7D9C;
    d.ItemEdgeMoveColor = 0x5D7D9C;
    d.ItemTextNormalColor = 0xFFFFFF;
    d.ItemTextDisableColor = GetSysColor(COLOR_GRAYTEXT);
    return d;
}

ODMenuDefaults g_odMenuDefaults = ODMenuDefaults::BuiltIn();

void ODMenuLoadDefaults() {
    const char* section = "ODMenu";
    ODMenuDefaults& d = g_odMenuDefaults;
    ODReadThemeText(section, "EdgeLeftImg", d.EdgeLeftImg, sizeof(d.EdgeLeftImg));
    ODReadThemeText(section, "EdgeRightImg", d.EdgeRightImg, sizeof(d.EdgeRightImg));
    ODReadThemeText(section, "EdgeTopImg", d.EdgeTopImg, sizeof(d.EdgeTopImg));
    ODReadThemeText(section, "EdgeBottomImg", d.EdgeBottomImg, sizeof(d.EdgeBottomImg));
    ODReadThemeText(section, "EdgeLeftTopImg", d.EdgeLeftTopImg, sizeof(d.EdgeLeftTopImg));
    ODReadThemeText(section, "EdgeRightTopImg", d.EdgeRightTopImg, sizeof(d.EdgeRightTopImg));
    ODReadThemeText(section, "EdgeLeftBottomImg", d.EdgeLeftBottomImg, sizeof(d.EdgeLeftBottomImg));
    ODReadThemeText(section, "EdgeRightBottomImg", d.EdgeRightBottomImg, sizeof(d.EdgeRightBottomImg));
    d.ColumnColor = ODGetThemeInt(section, "ColumnColor", (int)d.ColumnColor);
    d.TextBkColor = ODGetThemeInt(section, "TextBkColor", (int)d.TextBkColor);
    d.ImageBkColor = ODGetThemeInt(section, "ImageBkColor", (int)d.ImageBkColor);
    d.SepHiLightColor = ODGetThemeInt(section, "SepHiLightColor", (int)d.SepHiLightColor);
    d.SepShadowColor = ODGetThemeInt(section, "SepShadowColor", (int)d.SepShadowColor);
    d.ItemBkNormalColor = ODGetThemeInt(section, "ItemBkNormalColor", (int)d.ItemBkNormalColor);
    d.ItemBkMoveColor = ODGetThemeInt(section, "ItemBkMoveColor", (int)d.ItemBkMoveColor);
    d.ItemEdgeMoveColor = ODGetThemeInt(section, "ItemEdgeMoveColor", (int)d.ItemEdgeMoveColor);
    d.ItemTextNormalColor = ODGetThemeInt(section, "ItemTextNormalColor", (int)d.ItemTextNormalColor);
    d.ItemTextDisableColor = ODGetThemeInt(section, "ItemTextDisableColor", (int)d.ItemTextDisableColor);
}
