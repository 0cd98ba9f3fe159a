// VnPNG.dll: PNG decoding for the client through the system's imaging component.
// Every returned bitmap belongs to the caller. The encoders are not part of this
// stand-in: they report failure.
#include <windows.h>
#include <wincodec.h>
#include <cstring>
#include <vector>
#include "CodecCommon.h"

#define VN_EXPORT extern "C" __declspec(dllexport)

namespace {

// Every chunk (length, type, data, checksum) must lie inside the bytes up to IEND: a cut
// file is refused even when its pixel data happens to be complete.
bool ChunksComplete(const BYTE* bytes, int length)
{
    if (!bytes || length < 8)
        return false;
    size_t size = size_t(length), pos = 8;
    while (size - pos >= 12) {
        const BYTE* c = bytes + pos;
        size_t n = size_t(c[0]) << 24 | c[1] << 16 | c[2] << 8 | c[3];
        if (n > size - pos - 12)
            return false;
        if (memcmp(c + 4, "IEND", 4) == 0)
            return true;
        pos += 12 + n;
    }
    return false;
}

}  // namespace

// bytes, length -> a 32-bit top-down DIB section (alpha dropped); no palette.
VN_EXPORT BOOL WINAPI LoadPNGFromMem(const BYTE* bytes, int length, HBITMAP* bitmap,
                                     HPALETTE* palette, int* width, int* height)
{
    if (palette)
        *palette = NULL;
    if (!ChunksComplete(bytes, length))
        return FALSE;
    return vncodec::WicDecode(GUID_ContainerFormatPng, bytes, length, bitmap, width, height);
}

VN_EXPORT BOOL WINAPI LoadPNGFile(const char* path, HBITMAP* bitmap, HPALETTE* palette,
                                  int* width, int* height)
{
    return vncodec::LoadFileWith(LoadPNGFromMem, path, bitmap, palette, width, height);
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
