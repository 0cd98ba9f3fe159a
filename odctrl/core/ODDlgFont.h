// Where a library control finds its font: the nearest dialog above it, else its parent; and
// the built-in font it starts with.
#pragma once

#include <windows.h>

// TRUE when the window is a system dialog (class "#32770").
BOOL ODIsDialogWindow(HWND window);

// The font of the nearest dialog above the control, else its parent's (or its own without a
// parent), else the icon-title font; FALSE when none can be read.
BOOL ODFindDialogFont(HWND control, LOGFONT* out);

// The library's built-in font: "宋体" of the given height (-12 the edit and the menu, -14 the
// button and the text mover), weight 400, the GB2312 character set, the rest as the controls
// were designed with.
void ODBuiltInFont(LOGFONT* out, LONG height);
