// Helpers of the list window tests.
#pragma once

#include <windows.h>

#include "tvkit/MsgSeq.h"

// Messages that come from other programs taking and giving back the activation on the shared
// display while tests run side by side: they say nothing about the control. The focus goes
// with the activation (the parent gets WM_KILLFOCUS, then WM_SETFOCUS when it comes back);
// a test of the control's own focus records them again with rec.Record().
inline void IgnoreActivation(tvkit::MsgRecorder& rec)
{
    for (UINT m : {WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_QUERYNEWPALETTE, WM_PALETTEISCHANGING,
                   WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_GETMINMAXINFO, WM_NCCALCSIZE, WM_MOVE, WM_SIZE,
                   WM_IME_SETCONTEXT, WM_IME_NOTIFY, WM_SETFOCUS, WM_KILLFOCUS})
        rec.Ignore(m);
}
