// The list benchmark's own half: the library's list control, filled, sorted, scrolled and
// repainted the same way as the system's list view in ListBench.cpp.
#include <afxwin.h>

#include <chrono>

#include "ListBenchOwn.h"
#include "ODListCtrl.h"

namespace
{
using Clock = std::chrono::steady_clock;

// The double duration keeps fractions of a millisecond, which an integer cast would drop.
double Ms(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

class BenchApp : public CWinApp
{
};

// Sets up MFC on first need and remembers success across calls. After a failed AfxWinInit, started
// stays FALSE, so the next call tries again with the application object that already exists.
BOOL StartClassLibrary()
{
    static BOOL started = FALSE;
    if (!started) {
        // The CWinApp constructor registers the new object as the one AfxGetApp returns, so its
        // pointer need not be kept here.
        if (AfxGetApp() == NULL)
            new BenchApp;
        started = AfxWinInit(::GetModuleHandleA(NULL), NULL, ::GetCommandLineA(), SW_SHOWNORMAL);
    }
    return started;
}
}  // namespace

BenchTimes RunOwnList(HWND host, int rows, int columns, int width, int height, int repaints, BenchCellText text)
{
    BenchTimes t = {};
    if (!StartClassLibrary())
        return t;
    CODListCtrl list;
    RECT r = {0, 0, width, height};
    if (!list.Create(WS_CHILD | WS_VISIBLE, r, CWnd::FromHandle(host), 1))
        return t;
    for (int c = 0; c < columns; ++c) {
        char title[32];
        snprintf(title, sizeof title, "Column %d", c);
        list.InsertColumn(c, title, 0, 120);
    }
    // Paints the empty list before the clock starts, so this first paint does not count towards
    // fill.
    list.UpdateWindow();

    char cell[64];
    Clock::time_point start = Clock::now();
    list.SendMessage(WM_SETREDRAW, FALSE, 0);
    for (int row = 0; row < rows; ++row) {
        text(row, 0, cell, sizeof cell);
        list.InsertItem(row, cell, row);
        for (int c = 1; c < columns; ++c) {
            text(row, c, cell, sizeof cell);
            list.SetItemText(row, c, cell);
        }
    }
    list.SendMessage(WM_SETREDRAW, TRUE, 0);
    list.Invalidate(TRUE);
    // UpdateWindow paints at once instead of leaving WM_PAINT for a message loop, so the paint
    // falls inside the measured time.
    list.UpdateWindow();
    t.fill = Ms(start);

    start = Clock::now();
    list.SortItems(2, TRUE);
    list.UpdateWindow();
    t.sort = Ms(start);

    start = Clock::now();
    list.SendMessage(WM_VSCROLL, SB_TOP, 0);
    list.UpdateWindow();
    int last = -1;
    // Ends once a page down leaves the top row unchanged. With tops 0, 20, 35, 35 it counts three
    // pages: the last one moved nothing but was still sent and timed.
    for (;;) {
        const int top = list.GetTopRow();
        if (top == last)
            break;
        last = top;
        list.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        list.UpdateWindow();
        ++t.pages;
    }
    t.scroll = Ms(start);
    t.bottomRow = last;

    start = Clock::now();
    for (int i = 0; i < repaints; ++i) {
        list.Invalidate(TRUE);
        list.UpdateWindow();
    }
    t.repaint = Ms(start) / repaints;
    list.DestroyWindow();
    t.ran = TRUE;
    return t;
}
