// VnJPG.dll: JPEG decoding for the client through the system's imaging component.
// Every returned bitmap and data handle belongs to the caller. The encoders are not part of
// this stand-in: they report failure.
#include <windows.h>
#include <wincodec.h>
#include <vector>
#include "CodecCommon.h"

#define VN_EXPORT extern "C" __declspec(dllexport)

// bytes, length -> a 32-bit top-down DIB section; no palette.
VN_EXPORT BOOL WINAPI LoadJpgFromMem(const BYTE* bytes, int length, HBITMAP* bitmap,
                                     HPALETTE* palette, int* width, int* height)
{
    if (palette)
        *palette = NULL;
    return vncodec::WicDecode(GUID_ContainerFormatJpeg, bytes, length, bitmap, width, height);
}

VN_EXPORT BOOL WINAPI LoadJpgFile(const char* path, HBITMAP* bitmap, HPALETTE* palette,
                                  int* width, int* height)
{
    return vncodec::LoadFileWith(LoadJpgFromMem, path, bitmap, palette, width, height);
}

// The pixels as BGRX rows, top row first, in a data handle.
VN_EXPORT HGLOBAL WINAPI LoadJpgImageDataFromMem(const BYTE* bytes, int length, int* width, int* height)
{
    return vncodec::WicDecodePixels(GUID_ContainerFormatJpeg, bytes, length, width, height);
}

VN_EXPORT HGLOBAL WINAPI LoadJpgFileImageData(const char* path, int* width, int* height)
{
    std::vector<BYTE> bytes;
    if (!vncodec::ReadFileBytes(path, &bytes))
        return NULL;
    return LoadJpgImageDataFromMem(bytes.data(), int(bytes.size()), width, height);
}

VN_EXPORT void* WINAPI GetPointerFromHandleLock(HGLOBAL handle)
{
    return handle ? GlobalLock(handle) : NULL;
}

VN_EXPORT BOOL WINAPI UnLockDataHandle(HGLOBAL handle)
{
    return handle ? GlobalUnlock(handle) : FALSE;
}

VN_EXPORT BOOL WINAPI FreeDataHandle(HGLOBAL handle)
{
    return handle ? GlobalFree(handle) == NULL : FALSE;
}

// Encoding is not provided by this stand-in.
VN_EXPORT BOOL WINAPI WriteBitmapToJpeg(HBITMAP, const char*, int)
{
    return FALSE;
}

VN_EXPORT BOOL WINAPI WriteDibToJpeg(const BITMAPINFO*, const void*, const char*, int)
{
    return FALSE;
}

VN_EXPORT HGLOBAL WINAPI WriteDibToJpegMEM(const BITMAPINFO*, const void*, int, int*)
{
    return NULL;
}
