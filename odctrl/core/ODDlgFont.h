// Where a library control finds its font: the nearest dialog above it, else its parent.
#pragma once

#include <windows.h>

// TRUE when the window is a system dialog (class "#32770").
BOOL ODIsDialogWindow(HWND window);

// The font of the nearest dialog above the control, else its parent's (or its own without a
// parent), else the icon-title font; FALSE when none can be read.
BOOL ODFindDialogFont(HWND control, LOGFONT* out);
