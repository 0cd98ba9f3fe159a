// CSurface16::FromMemory: picture bytes of any format the picture decoder knows.
#include <windows.h>

#include "ImageDecode.h"
#include "Surface16.h"

BOOL CSurface16::FromMemory(const BYTE* bytes, int length)
{
    if (bytes == NULL || length <= 0)
        return FALSE;
    HBITMAP bitmap = DecodeImageBytes(bytes, length);
    if (bitmap == NULL)
        return FALSE;
    BOOL ok = FromHBITMAP(bitmap);
    DeleteObject(bitmap);
    return ok;
}
