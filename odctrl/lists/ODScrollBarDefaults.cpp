// Built-in class defaults and the theme loader of the scroll bar.
#include "ODScrollBarDefaults.h"

#include <string.h>

ODScrollBarDefaults ODScrollBarDefaults::BuiltIn() {
    ODScrollBarDefaults d;
    memset(&d, 0, sizeof(d));
    d.FixedSliderSize = -1;
    return d;
}

ODScrollBarDefaults g_odScrollBarDefaults = ODScrollBarDefaults::BuiltIn();

void ODScrollBarLoadDefaults() {
    const char* section = "ScrollBarEx";
    ODScrollBarDefaults& d = g_odScrollBarDefaults;
    d.FixedSliderSize = ODGetThemeInt(section, "FixedSliderSize", (int)d.FixedSliderSize);
}
