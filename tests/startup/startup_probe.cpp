// Helper of the start-up test, run under Wine beside the program:
//   startup_probe expect          the pixel size of template 1000 made into a window: "w h"
//   startup_probe find <seconds>  waits for the program's visible top-level window (the
//                                 program TV_PROGRAM names, else Tessavune.exe):
//                                 "x y w h style"; exit code 1 when none appears in time
//   startup_probe close           posts WM_CLOSE to that window
//   startup_probe escape          posts the Escape key to it
//   startup_probe click <x> <y>   posts a left click at that point of its client area
//   startup_probe text            the texts of that window's static controls, one a line
#include <windows.h>
#include <tlhelp32.h>
#include <stdio.h>
#include <string.h>

namespace {

INT_PTR CALLBACK QuietDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

bool IsProgramProcess(DWORD pid)
{
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32First(snap, &entry); more; more = Process32Next(snap, &entry)) {
        if (entry.th32ProcessID == pid) {
            char program[MAX_PATH] = "Tessavune.exe";
            GetEnvironmentVariableA("TV_PROGRAM", program, sizeof program);
            found = lstrcmpiA(entry.szExeFile, program) == 0;
            break;
        }
    }
    CloseHandle(snap);
    return found;
}

BOOL CALLBACK FindProgramWindow(HWND hwnd, LPARAM result)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (IsWindowVisible(hwnd) && IsProgramProcess(pid)) {
        *(HWND*)result = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND ProgramWindow()
{
    HWND found = NULL;
    EnumWindows(FindProgramWindow, (LPARAM)&found);
    return found;
}

int Expect()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return 2;
    strcpy(strrchr(path, '\\') + 1, "Tessavune_Res.dll");
    HMODULE lib = LoadLibraryA(path);
    if (!lib)
        return 2;
    HWND dlg = CreateDialogParamA(lib, MAKEINTRESOURCEA(1000), NULL, QuietDialogProc, 0);
    if (!dlg)
        return 3;
    RECT r;
    GetWindowRect(dlg, &r);
    printf("%ld %ld\n", r.right - r.left, r.bottom - r.top);
    DestroyWindow(dlg);
    return 0;
}

int Find(int seconds)
{
    for (DWORD start = GetTickCount(); GetTickCount() - start < (DWORD)seconds * 1000; Sleep(100)) {
        HWND hwnd = ProgramWindow();
        if (hwnd) {
            RECT r;
            GetWindowRect(hwnd, &r);
            printf("%ld %ld %ld %ld 0x%08lx\n", r.left, r.top, r.right - r.left, r.bottom - r.top,
                   (unsigned long)GetWindowLongA(hwnd, GWL_STYLE));
            return 0;
        }
    }
    return 1;
}

BOOL CALLBACK PrintStaticText(HWND child, LPARAM)
{
    char cls[32] = "", text[512] = "";
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpiA(cls, "Static") == 0 && GetWindowTextA(child, text, sizeof text) > 0)
        printf("%s\n", text);
    return TRUE;
}

int Text()
{
    HWND hwnd = ProgramWindow();
    if (!hwnd)
        return 1;
    EnumChildWindows(hwnd, PrintStaticText, 0);
    return 0;
}

int Post(UINT message, WPARAM wParam, LPARAM lParam = 0)
{
    HWND hwnd = ProgramWindow();
    if (!hwnd)
        return 1;
    PostMessageA(hwnd, message, wParam, lParam);
    return 0;
}

int Click(int x, int y)
{
    if (Post(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)) || Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)))
        return 1;
    return Post(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && strcmp(argv[1], "expect") == 0)
        return Expect();
    if (argc >= 3 && strcmp(argv[1], "find") == 0)
        return Find(atoi(argv[2]));
    if (argc >= 2 && strcmp(argv[1], "close") == 0)
        return Post(WM_CLOSE, 0);
    if (argc >= 2 && strcmp(argv[1], "escape") == 0)
        return Post(WM_KEYDOWN, VK_ESCAPE);
    if (argc >= 2 && strcmp(argv[1], "text") == 0)
        return Text();
    if (argc >= 4 && strcmp(argv[1], "click") == 0)
        return Click(atoi(argv[2]), atoi(argv[3]));
    fprintf(stderr, "usage: startup_probe expect | find <seconds> | close | escape | text | click <x> <y>\n");
    return 2;
}
