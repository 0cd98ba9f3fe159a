// Helpers of the framework window tests (see ui_win_helpers.h).
#include "ui_win_helpers.h"

#include <stdio.h>

#include "tvkit/Files.h"

namespace uitest {

HMODULE UseResourceLibrary()
{
    // Kept for later calls once loaded. A failed load leaves it NULL, so the next call tries
    // again.
    static HMODULE s_module = NULL;
    if (!s_module) {
        // No separator is added, so the folder has to end with one.
        s_module = ::LoadLibraryA((tvkit::ProgramFolder() + "Tessavune_Res.dll").c_str());
        if (s_module)
            AfxSetResourceHandle(s_module);
    }
    return s_module;
}

std::wstring WindowTextW(HWND hWnd)
{
    wchar_t buf[1024] = {};
    int n = ::GetWindowTextW(hWnd, buf, 1024);
    return std::wstring(buf, n > 0 ? n : 0);
}

std::wstring Wide(const char* cp936)
{
    wchar_t buf[1024] = {};
    int n = ::MultiByteToWideChar(936, 0, cp936, -1, buf, 1024);
    // With length -1 the count includes the terminator, hence n - 1. Text that does not fit the
    // buffer makes the call return 0 and gives an empty string.
    return std::wstring(buf, n > 0 ? n - 1 : 0);
}

namespace {

struct FindState
{
    int id;
    HWND found;
};

BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam)
{
    FindState* st = reinterpret_cast<FindState*>(lParam);
    char cls[16] = {};
    ::GetClassNameA(hWnd, cls, sizeof cls);
    if (strcmp(cls, "#32770") == 0 && ::IsWindowVisible(hWnd) && ::GetDlgItem(hWnd, st->id)) {
        st->found = hWnd;
        // FALSE ends the enumeration, so the first match is kept.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND FindThreadDialog(int controlId)
{
    FindState st = {controlId, NULL};
    ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&st));
    return st.found;
}

Driver* Driver::s_current = NULL;

Driver::Driver(std::function<bool()> step, UINT period, DWORD timeout)
    : m_step(step), m_start(::GetTickCount()), m_timeout(timeout), m_timedOut(false),
      m_inStep(false)
{
    // The timer callback gets no user pointer and finds its driver here, so only one Driver may
    // exist at a time.
    s_current = this;
    m_timer = ::SetTimer(NULL, 0, period, OnTimer);
}

Driver::~Driver()
{
    if (m_timer)
        ::KillTimer(NULL, m_timer);
    s_current = NULL;
}

void CALLBACK Driver::OnTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    Driver* d = s_current;
    // Drops ticks left over from another timer, and ticks that arrive while a step is itself
    // pumping messages.
    if (!d || d->m_timer != id || d->m_inStep)
        return;
    d->m_inStep = true;
    bool more = d->m_step();
    d->m_inStep = false;
    // The unsigned difference stays right when the tick count wraps. A step that finishes late is
    // no timeout.
    if (more && ::GetTickCount() - d->m_start > d->m_timeout) {
        d->m_timedOut = true;
        more = false;
        // Close whatever box is still open so that the test goes on.
        if (HWND box = ::GetActiveWindow())
            ::PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    }
    if (!more) {
        ::KillTimer(NULL, d->m_timer);
        // Keeps the destructor from killing the timer twice.
        d->m_timer = 0;
    }
}

void Pump(DWORD ms, HWND dialog)
{
    DWORD start = ::GetTickCount();
    do {
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            // IsDialogMessage has already dispatched what it accepts; going on would handle the
            // message twice.
            if (dialog && ::IsDialogMessageA(dialog, &msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(5);
    } while (::GetTickCount() - start < ms);
}

}  // namespace uitest
