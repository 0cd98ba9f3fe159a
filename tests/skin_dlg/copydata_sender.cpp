// Sends WM_COPYDATA with a data word to a window from another process; the exit code is the
// window's answer. usage: copydata_sender <hwnd> <data word>, both in hexadecimal.
#include <stdlib.h>
#include <windows.h>

int main(int argc, char** argv)
{
    COPYDATASTRUCT cds;
    if (argc != 3)
        return 99;
    HWND h = (HWND)(ULONG_PTR)strtoul(argv[1], NULL, 16);
    cds.dwData = strtoul(argv[2], NULL, 16);
    cds.cbData = 0;
    cds.lpData = NULL;
    return (int)SendMessageA(h, WM_COPYDATA, 0, (LPARAM)&cds);
}
