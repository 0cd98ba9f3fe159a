// Helpers of the framework window tests under Wine: the resource library as the class
// library's resource source, a driver that acts on a modal box from inside its own loop,
// message pumping; pictures of windows from the test kit.
#pragma once

#include <afxwin.h>

#include "tvkit/Pixels.h"

#include <functional>
#include <string>
#include <vector>

namespace uitest {

// Loads Tessavune_Res.dll from the program's folder and makes it the resource handle.
HMODULE UseResourceLibrary();

// Wide text of a window, for comparing Chinese texts without code-page doubts.
std::wstring WindowTextW(HWND hWnd);
std::wstring Wide(const char* cp936);

// The visible dialog (class #32770) of this thread that holds the control id, or null.
HWND FindThreadDialog(int controlId);

// Runs step every period ms on this thread's message loop (a modal box's loop included) until
// it returns false; gives up after timeout ms.
class Driver
{
public:
    Driver(std::function<bool()> step, UINT period = 50, DWORD timeout = 10000);
    ~Driver();
    bool TimedOut() const { return m_timedOut; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD);
    std::function<bool()> m_step;
    UINT_PTR m_timer;
    DWORD m_start, m_timeout;
    bool m_timedOut;
    bool m_inStep;
    static Driver* s_current;
};

// Handles this thread's messages for ms milliseconds, through IsDialogMessage for dialog.
void Pump(DWORD ms, HWND dialog = NULL);

// Pictures of windows come from the test kit.
using tvkit::Picture;
using tvkit::PrintClient;
using tvkit::SavePicture;
using tvkit::WindowPixels;

}  // namespace uitest
