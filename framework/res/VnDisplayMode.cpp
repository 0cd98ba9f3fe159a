// The display-mode change of full-screen play. The change is made for this run only
// (CDS_FULLSCREEN, never stored in the registry) and is undone however the process ends:
// a normal exit, a failed start-up, an unhandled exception or std::terminate.
#include <windows.h>
#include <exception>
#include <stdlib.h>

#include "VnResource.h"

namespace {

volatile LONG g_changed = 0;     // 1 while a mode of ours is set
LONG g_undoRegistered = 0;       // the undo hooks are installed once
LPTOP_LEVEL_EXCEPTION_FILTER g_previousFilter = NULL;
std::terminate_handler g_previousTerminate = NULL;

void RestoreDisplayMode()
{
    if (InterlockedExchange(&g_changed, 0))
        ChangeDisplaySettingsA(NULL, 0);  // back to the mode the registry holds
}

void AtExitRestore()
{
    RestoreDisplayMode();
}

LONG WINAPI CrashRestore(EXCEPTION_POINTERS* info)
{
    RestoreDisplayMode();
    return g_previousFilter ? g_previousFilter(info) : EXCEPTION_CONTINUE_SEARCH;
}

void TerminateRestore()
{
    RestoreDisplayMode();
    if (g_previousTerminate)
        g_previousTerminate();
    abort();
}

void RegisterUndo()
{
    if (InterlockedExchange(&g_undoRegistered, 1))
        return;
    atexit(AtExitRestore);
    g_previousFilter = SetUnhandledExceptionFilter(CrashRestore);
    g_previousTerminate = std::set_terminate(TerminateRestore);
}

} // namespace

BOOL SetDisplayMode(int width, int height, int bitsPerPixel)
{
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsA(NULL, ENUM_CURRENT_SETTINGS, &mode))
        return FALSE;

    // Asking for the mode the registry holds ends our change instead of making another.
    DEVMODEA stored = {};
    stored.dmSize = sizeof stored;
    if (g_changed && EnumDisplaySettingsA(NULL, ENUM_REGISTRY_SETTINGS, &stored) &&
        (int)stored.dmPelsWidth == width && (int)stored.dmPelsHeight == height &&
        (int)stored.dmBitsPerPel == bitsPerPixel) {
        if (ChangeDisplaySettingsA(NULL, 0) != DISP_CHANGE_SUCCESSFUL)
            return FALSE;
        g_changed = 0;
        return TRUE;
    }

    mode.dmBitsPerPel = bitsPerPixel;
    mode.dmPelsWidth = width;
    mode.dmPelsHeight = height;
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    RegisterUndo();
    if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL)
        return FALSE;
    g_changed = 1;
    return TRUE;
}
