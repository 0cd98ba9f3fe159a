// Built-in class defaults and the theme loader of the progress bar's blocks.
#include "ODProgressBlockDefaults.h"

#include <string.h>

// Holds one global set of block settings that starts with built-in values and is overwritten in
// place by the theme loader. CODProgress copies from that set in its constructor and in
// ApplyTheme, so loading alone changes no existing bar.
ODProgressBlockDefaults ODProgressBlockDefaults::BuiltIn() {
    ODProgressBlockDefaults d;
    // Clears the picture names too, so both begin as empty strings.
    memset(&d, 0, sizeof(d));
    // COLORREF stores blue in the high byte: 0x875A32 is red 50, green 90, blue 135.
    d.BlockEdgeColor = 0x875A32;
    d.BlockFaceColor = 0xDCBEA0;
    d.BlockEdgeHIColor = 0x875A32;
    d.BlockFaceHIColor = 0xFFDCBE;
    d.BlockFill = 0;
    d.BlockCount = 20;
    d.BlockSmooth = 5;
    d.BlockSpace = 1;
    d.BlockMode = 0;
    return d;
}

ODProgressBlockDefaults g_odProgressBlockDefaults = ODProgressBlockDefaults::BuiltIn();

// Since current values serve as fallbacks, switching themes keeps earlier settings for absent keys
// instead of returning to BuiltIn.
void ODProgressLoadBlockDefaults() {
    const char* section = "ODProgress";
    ODProgressBlockDefaults& d = g_odProgressBlockDefaults;
    d.BlockEdgeColor = ODGetThemeInt(section, "BlockEdgeColor", (int)d.BlockEdgeColor);
    d.BlockFaceColor = ODGetThemeInt(section, "BlockFaceColor", (int)d.BlockFaceColor);
    d.BlockEdgeHIColor = ODGetThemeInt(section, "BlockEdgeHIColor", (int)d.BlockEdgeHIColor);
    d.BlockFaceHIColor = ODGetThemeInt(section, "BlockFaceHIColor", (int)d.BlockFaceHIColor);
    d.BlockFill = ODGetThemeInt(section, "BlockFill", (int)d.BlockFill);
    d.BlockFill = ODGetThemeInt(section, "BlockFill", d.BlockFill);   // read twice, as themes expect
    d.BlockCount = ODGetThemeInt(section, "BlockCount", (int)d.BlockCount);
    d.BlockSmooth = ODGetThemeInt(section, "BlockSmooth", (int)d.BlockSmooth);
    d.BlockSpace = ODGetThemeInt(section, "BlockSpace", (int)d.BlockSpace);
    d.BlockMode = ODGetThemeInt(section, "BlockMode", (int)d.BlockMode);
    ODReadThemeText(section, "BlockImg", d.BlockImg, sizeof(d.BlockImg));
    ODReadThemeText(section, "VertBlockImg", d.VertBlockImg, sizeof(d.VertBlockImg));
}
