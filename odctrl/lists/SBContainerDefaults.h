// The class defaults of the scroll-bar container.
// SBContainerLoadDefaults reads them from section "SBContainer" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CSBContainerWnd copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct SBContainerDefaults {
    int ScrollSize;     // bar width and height, arrow lengths, skin sizes
    int ScrollImageID;  // skin picture number
    int MinSliderSize;  // minimum thumb length

    static SBContainerDefaults BuiltIn();   // the values before any theme is read
};

extern SBContainerDefaults g_sbContainerDefaults;
void SBContainerLoadDefaults();
