// VnPNG.dll: PNG decoding for the client through the system's imaging component.
// Every returned bitmap belongs to the caller. The encoders are not part of this
// stand-in: they report failure.
#include <windows.h>
#include <wincodec.h>
#include <vector>
#include "CodecCommon.h"

#define VN_EXPORT extern "C" __declspec(dllexport)

// bytes, length -> a 32-bit top-down DIB section (alpha dropped); no palette.
VN_EXPORT BOOL WINAPI LoadPNGFromMem(const BYTE* bytes, int length, HBITMAP* bitmap,
                                     HPALETTE* palette, int* width, int* height)
{
    if (palette)
        *palette = NULL;
    return vncodec::WicDecode(GUID_ContainerFormatPng, bytes, length, bitmap, width, height);
}

VN_EXPORT BOOL WINAPI LoadPNGFile(const char* path, HBITMAP* bitmap, HPALETTE* palette,
                                  int* width, int* height)
{
    std::vector<BYTE> bytes;
    if (palette)
        *palette = NULL;
    if (!vncodec::ReadFileBytes(path, &bytes))
        return FALSE;
    return LoadPNGFromMem(bytes.data(), int(bytes.size()), bitmap, palette, width, height);
}

// Encoding is not provided by this stand-in.
VN_EXPORT HGLOBAL WINAPI WriteBmpToPNGMem(HBITMAP, int*)
{
    return NULL;
}

VN_EXPORT BOOL WINAPI WriteBmpToPNGFile(HBITMAP, const char*)
{
    return FALSE;
}

VN_EXPORT HGLOBAL WINAPI WriteImageDataToPNGMem(const void*, int, int, int, int*)
{
    return NULL;
}
