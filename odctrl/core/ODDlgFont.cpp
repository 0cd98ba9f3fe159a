// Font lookup shared by the library's edit and static, and the controls' built-in font.
#include "ODDlgFont.h"

#include <string.h>

namespace {

// Finds a font by asking windows with WM_GETFONT and reading the LOGFONT behind the handle. A
// window that answers NULL, or a handle that does not yield a full LOGFONT, counts as not found,
// and ODFindDialogFont then moves on to its next source.
BOOL FontOf(HWND window, LOGFONT* out)
{
    HFONT font = window ? (HFONT)SendMessageA(window, WM_GETFONT, 0, 0) : NULL;
    return font != NULL && GetObjectA(font, sizeof(*out), out) == sizeof(*out);
}

}  // namespace

void ODBuiltInFont(LOGFONT* f, LONG height)
{
    memset(f, 0, sizeof(*f));
    f->lfHeight = height;
    f->lfWeight = 400;
    f->lfCharSet = 134;
    f->lfOutPrecision = 3;
    f->lfClipPrecision = 2;
    f->lfQuality = 1;
    f->lfPitchAndFamily = 2;
    strcpy(f->lfFaceName, "宋体");
}

BOOL ODIsDialogWindow(HWND window)
{
    // A longer class name is cut to 15 characters, which still cannot equal the six of "#32770".
    char name[16] = {0};
    return window != NULL && GetClassNameA(window, name, sizeof(name)) > 0 && strcmp(name, "#32770") == 0;
}

BOOL ODFindDialogFont(HWND control, LOGFONT* out)
{
    BOOL found = FALSE;
    HWND parent = ::GetParent(control);
    // A dialog whose font cannot be read does not end the walk; the next one further up is tried.
    for (HWND w = parent; w != NULL && !found; w = ::GetParent(w))
        if (ODIsDialogWindow(w))
            found = FontOf(w, out);
    if (!found)
        found = FontOf(parent ? parent : control, out);
    if (!found)
        found = SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(*out), out, 0);
    return found;
}
