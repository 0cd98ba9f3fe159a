// Running this thread's messages, for the edit's and the menu's tests.
#pragma once

#include <windows.h>

namespace odedit_test {

// Dispatches every message waiting now.
inline void Pump()
{
    MSG m;
    while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
}

// Dispatches this thread's messages for ms milliseconds (input from the display server
// arrives meanwhile).
inline void PumpFor(DWORD ms)
{
    DWORD start = GetTickCount();
    do {
        Pump();
        Sleep(5);
    } while (GetTickCount() - start < ms);
}

}  // namespace odedit_test
