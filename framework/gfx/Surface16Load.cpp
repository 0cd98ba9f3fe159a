// CSurface16::FromMemory: picture bytes of any format the picture decoder knows.
#include <windows.h>

#include "Surface16.h"

// The picture decoder: GIF, PNG, BMP or JPEG bytes to a bitmap that the caller deletes.
HBITMAP DecodeImageBytes(const BYTE* bytes, int length);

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
