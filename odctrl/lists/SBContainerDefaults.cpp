// Built-in class defaults and the theme loader of the scroll-bar container.
#include "SBContainerDefaults.h"

#include <string.h>

SBContainerDefaults SBContainerDefaults::BuiltIn() {
    SBContainerDefaults d;
    memset(&d, 0, sizeof(d));
    d.ScrollSize = 13;
    d.ScrollImageID = 0;
    d.MinSliderSize = 8;
    return d;
}

SBContainerDefaults g_sbContainerDefaults = SBContainerDefaults::BuiltIn();

void SBContainerLoadDefaults() {
    const char* section = "SBContainer";
    SBContainerDefaults& d = g_sbContainerDefaults;
    d.ScrollSize = ODGetThemeInt(section, "ScrollSize", (int)d.ScrollSize);
    d.ScrollImageID = ODGetThemeInt(section, "ScrollImageID", (int)d.ScrollImageID);
    d.MinSliderSize = ODGetThemeInt(section, "MinSliderSize", (int)d.MinSliderSize);
}
