// Helpers of the list window tests.
#pragma once

#include <windows.h>

#include "tvkit/MsgSeq.h"

// Messages that come from other programs taking and giving back the activation on the shared
// display while tests run side by side: they say nothing about the control.
inline void IgnoreActivation(tvkit::MsgRecorder& rec)
{
    for (UINT m : {WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_QUERYNEWPALETTE, WM_PALETTEISCHANGING,
                   WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_GETMINMAXINFO, WM_NCCALCSIZE, WM_MOVE, WM_SIZE,
                   WM_IME_SETCONTEXT, WM_IME_NOTIFY})
        rec.Ignore(m);
}
