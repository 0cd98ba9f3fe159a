// Built-in class defaults and the theme loader of the text mover (captions and statics).
#include "ODTxtMovDefaults.h"

#include <string.h>

// Holds the text mover's default colours in one process-wide object, which starts from built-in
// values and is later overwritten field by field from the theme.
ODTxtMovDefaults ODTxtMovDefaults::BuiltIn() {
    ODTxtMovDefaults d;
    memset(&d, 0, sizeof(d));
    d.TxtMovNormalColor = 0x000000;
    d.TxtMovFocusColor = 0x000000;
    // A COLORREF has blue in its high byte, so 0xFF0000 here is blue and 0x0000FF below is red.
    d.TxtMovLinkerColor = 0xFF0000;
    d.TxtMovLinkerFocusColor = 0x0000FF;
    d.TxtMovVisitedColor = 0x800080;
    return d;
}

ODTxtMovDefaults g_odTxtMovDefaults = ODTxtMovDefaults::BuiltIn();

void ODTxtMovLoadDefaults() {
    const char* section = "ODTxtMov";
    ODTxtMovDefaults& d = g_odTxtMovDefaults;
    // The current value is the fallback, so loading twice is harmless.
    d.TxtMovNormalColor = ODGetThemeInt(section, "TxtMovNormalColor", (int)d.TxtMovNormalColor);
    d.TxtMovFocusColor = ODGetThemeInt(section, "TxtMovFocusColor", (int)d.TxtMovFocusColor);
    d.TxtMovLinkerColor = ODGetThemeInt(section, "TxtMovLinkerColor", (int)d.TxtMovLinkerColor);
    d.TxtMovLinkerFocusColor = ODGetThemeInt(section, "TxtMovLinkerFocusColor", (int)d.TxtMovLinkerFocusColor);
    d.TxtMovVisitedColor = ODGetThemeInt(section, "TxtMovVisitedColor", (int)d.TxtMovVisitedColor);
}
