// Built-in class defaults and the theme loader of the common base window.
#include "ODNcMgrWndDefaults.h"

#include <string.h>

ODNcMgrWndDefaults ODNcMgrWndDefaults::BuiltIn() {
    ODNcMgrWndDefaults d;
    memset(&d, 0, sizeof(d));
    d.ColorBorder = RGB(0, 0, 255);
    return d;
}

ODNcMgrWndDefaults g_odNcMgrWndDefaults = ODNcMgrWndDefaults::BuiltIn();

void ODNcMgrWndLoadDefaults() {
    const char* section = "ODNcMgrWnd";
    ODNcMgrWndDefaults& d = g_odNcMgrWndDefaults;
    d.ColorBorder = ODGetThemeInt(section, "ColorBorder", (int)d.ColorBorder);
}
