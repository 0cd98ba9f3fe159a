// List control benchmark: fills a list of rows of five columns, sorts it by its third column,
// scrolls it from top to bottom a page at a time (each page painted) and repaints it, and
// prints the time of each beside the same on the system's list view, in the same run.
//   bench_list [rows]          (default 100000)
#include <windows.h>
#include <commctrl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <chrono>

#include "ListBenchOwn.h"

namespace
{
using Clock = std::chrono::steady_clock;

// Measures two list controls with the same work and prints their times side by side. The main
// function creates one host window, runs the own list and then the system's list view in it, and
// drains the message queue between the stages. Both get the same sizes and the same cell text
// function, and both return a BenchTimes that is printed row by row. The system list's handle is
// kept in a global because its sort callback has to query the control.
double Ms(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

const int kColumns = 5;
const int kWidth = 640, kHeight = 480;
const int kRepaints = 50;

// The text of a cell: column 2 a pseudo-random word (what the sort orders), the others
// fixed patterns.
void CellText(int row, int col, char* out, size_t size)
{
    if (col == 2) {
        // Unsigned arithmetic wraps, so a row number gives the same word in every run and both
        // lists sort equal data. Row 0 starts from 12345; the first step gives 3554416254, whose
        // upper half 54236 is divisible by 26, so its word begins with 'a'.
        unsigned s = (unsigned)row * 2654435761u + 12345u;
        char word[9];
        for (int i = 0; i < 8; ++i) {
            s = s * 1103515245u + 12345u;
            // The upper bits are taken because the low bits of such a generator repeat after short
            // periods.
            word[i] = (char)('a' + (s >> 16) % 26);
        }
        word[8] = '\0';
        snprintf(out, size, "%s", word);
    } else {
        snprintf(out, size, "r%06d c%d", row, col);
    }
}

HWND MakeHost()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "ListBenchHost";
    // A system colour used as a class brush needs one added to its index.
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    RegisterClassA(&wc);
    // Topmost: another program's window over it on the display would change what painting costs.
    HWND h = CreateWindowExA(WS_EX_TOPMOST, "ListBenchHost", "list bench", WS_POPUP | WS_VISIBLE, 0, 0, kWidth,
                             kHeight, NULL, NULL, wc.hInstance, NULL);
    return h;
}

// Takes what is queued and returns without waiting, so leftover messages of one stage are not
// handled during the next one's timing.
void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// The system's list view: items by LVM_INSERTITEM and LVM_SETITEMTEXT, sorting by
// LVM_SORTITEMSEX with a compare that reads both texts, as a program does.
HWND g_sys;
// With LVM_SORTITEMSEX, a and b are current item indexes, not the items' own data, so they can be
// used directly to fetch the texts.
int CALLBACK CompareSys(LPARAM a, LPARAM b, LPARAM col)
{
    char ta[64], tb[64];
    LVITEMA it = {};
    it.iSubItem = (int)col;
    it.cchTextMax = sizeof ta;
    it.pszText = ta;
    SendMessageA(g_sys, LVM_GETITEMTEXTA, (WPARAM)a, (LPARAM)&it);
    it.pszText = tb;
    it.cchTextMax = sizeof tb;
    SendMessageA(g_sys, LVM_GETITEMTEXTA, (WPARAM)b, (LPARAM)&it);
    return lstrcmpA(ta, tb);
}

BenchTimes RunSystem(HWND host, int rows)
{
    BenchTimes t = {};
    g_sys = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, 0, 0,
                            kWidth, kHeight, host, (HMENU)1, GetModuleHandleA(NULL), NULL);
    // The zeroed result has ran unset, which makes the program exit with 1.
    if (g_sys == NULL)
        return t;
    char text[64];
    for (int c = 0; c < kColumns; ++c) {
        LVCOLUMNA col = {};
        col.mask = LVCF_TEXT | LVCF_WIDTH;
        snprintf(text, sizeof text, "Column %d", c);
        col.pszText = text;
        col.cx = 120;
        SendMessageA(g_sys, LVM_INSERTCOLUMNA, c, (LPARAM)&col);
    }
    // Paints the empty list before the clock starts, so that this first paint is not counted as
    // filling.
    UpdateWindow(g_sys);

    Clock::time_point start = Clock::now();
    // With redraw off the inserts do not paint; the fill time then includes just the one full
    // paint forced after the loop.
    SendMessageA(g_sys, WM_SETREDRAW, FALSE, 0);
    // Announces the count so that the control can reserve memory once instead of growing with the
    // inserts.
    SendMessageA(g_sys, LVM_SETITEMCOUNT, rows, 0);
    for (int r = 0; r < rows; ++r) {
        LVITEMA it = {};
        it.mask = LVIF_TEXT;
        it.iItem = r;
        CellText(r, 0, text, sizeof text);
        it.pszText = text;
        // The column texts go to the index the control returns, not to an assumed one.
        int at = (int)SendMessageA(g_sys, LVM_INSERTITEMA, 0, (LPARAM)&it);
        for (int c = 1; c < kColumns; ++c) {
            LVITEMA sub = {};
            sub.iSubItem = c;
            CellText(r, c, text, sizeof text);
            sub.pszText = text;
            SendMessageA(g_sys, LVM_SETITEMTEXTA, at, (LPARAM)&sub);
        }
    }
    SendMessageA(g_sys, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(g_sys, NULL, TRUE);
    UpdateWindow(g_sys);
    t.fill = Ms(start);

    start = Clock::now();
    SendMessageA(g_sys, LVM_SORTITEMSEX, 2, (LPARAM)CompareSys);
    // Forces the paint now, so the sort time includes showing the new order.
    UpdateWindow(g_sys);
    t.sort = Ms(start);

    start = Clock::now();
    SendMessageA(g_sys, WM_VSCROLL, SB_TOP, 0);
    UpdateWindow(g_sys);
    int last = -1;
    // Stops when a page down no longer moves the top row. With top rows 0, 25 and 30, three page
    // downs are counted, the last of which did not move, and bottomRow becomes 30, the top row of
    // the last page.
    for (;;) {
        int top = (int)SendMessageA(g_sys, LVM_GETTOPINDEX, 0, 0);
        if (top == last)
            break;
        last = top;
        SendMessageA(g_sys, WM_VSCROLL, SB_PAGEDOWN, 0);
        UpdateWindow(g_sys);
        ++t.pages;
    }
    t.scroll = Ms(start);
    t.bottomRow = last;

    start = Clock::now();
    for (int i = 0; i < kRepaints; ++i) {
        InvalidateRect(g_sys, NULL, TRUE);
        UpdateWindow(g_sys);
    }
    // The average of one repaint, not the total.
    t.repaint = Ms(start) / kRepaints;
    Pump();
    DestroyWindow(g_sys);
    t.ran = TRUE;
    return t;
}

// The dash is padded to 13 characters, the width of a time with its unit, to keep the columns
// aligned. A ratio below 1 means the own list was faster: 12 ms against 24 ms prints 0.50x.
void Row(const char* what, double own, double sys, BOOL ownRan)
{
    char ownText[32];
    if (ownRan)
        snprintf(ownText, sizeof ownText, "%10.1f ms", own);
    else
        snprintf(ownText, sizeof ownText, "%13s", "-");
    printf("  %-34s %s %10.1f ms", what, ownText, sys);
    if (ownRan && sys > 0)
        printf("   %5.2fx", own / sys);
    printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    int rows = argc > 1 ? atoi(argv[1]) : 100000;
    // Text that is not a number becomes 0 in atoi and is rejected here as well.
    if (rows < 1 || rows > 10000000) {
        fprintf(stderr, "usage: bench_list [rows 1..10000000]\n");
        return 2;
    }
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    HWND host = MakeHost();
    Pump();
    BenchTimes own = RunOwnList(host, rows, kColumns, kWidth, kHeight, kRepaints, CellText);
    Pump();
    BenchTimes sys = RunSystem(host, rows);
    Pump();
    DestroyWindow(host);

    printf("List control, %d rows of %d columns, %d x %d pixels     own list    system list   own/system\n", rows,
           kColumns, kWidth, kHeight);
    Row("fill", own.fill, sys.fill, own.ran);
    Row("sort by column 2", own.sort, sys.sort, own.ran);
    char what[64];
    snprintf(what, sizeof what, "scroll to the bottom (%d/%d pages)", own.pages, sys.pages);
    Row(what, own.scroll, sys.scroll, own.ran);
    snprintf(what, sizeof what, "repaint (one of %d)", kRepaints);
    Row(what, own.repaint, sys.repaint, own.ran);
    if (!own.ran)
        printf("  (the own list control did not run)\n");
    // Only the system list decides the exit code; an own list that did not run is just reported.
    return sys.ran ? 0 : 1;
}
