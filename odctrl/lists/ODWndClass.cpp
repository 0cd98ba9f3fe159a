// See ODWndClass.h.
#include "ODWndClass.h"

#include <string.h>

void ODRegisterWndClass(const char* name, UINT style)
{
    WNDCLASSA wc;
    HINSTANCE instance = AfxGetInstanceHandle();
    if (::GetClassInfoA(instance, name, &wc))
        return;
    memset(&wc, 0, sizeof wc);
    wc.style = style;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = name;
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
}
