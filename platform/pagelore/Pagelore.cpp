// Pagelore.dll, our stand-in for the platform's code-page converter: its exports over the
// portable core (PageloreCore.h) with the system's code pages.
#include <windows.h>
#include <string.h>

#include "PageloreCore.h"

namespace {

int SystemToWide(void*, unsigned cp, const char* src, int srcLen, uint16_t* out, int outLen)
{
    return MultiByteToWideChar(cp, 0, src, srcLen, reinterpret_cast<WCHAR*>(out), outLen);
}

int SystemFromWide(void*, unsigned cp, const uint16_t* w, int units, char* out, int outSize,
                   const char* defaultChar)
{
    return WideCharToMultiByte(cp, 0, reinterpret_cast<const WCHAR*>(w), units, out, outSize,
                               defaultChar, NULL);
}

int Convert(const char* src, int srcLen, char* dst, int dstSize, UINT fromCp, UINT toCp,
            char defaultChar)
{
    static const PageloreCodec system = {SystemToWide, SystemFromWide, NULL};
    return PageloreConvert(src, srcLen, dst, dstSize, fromCp, toCp, defaultChar, system);
}

} // namespace

extern "C" {

// A NUL-terminated text into a destination of dstSize bytes.
__declspec(dllexport) int WINAPI TranCodePage(LPCSTR src, LPSTR dst, int dstSize, UINT fromCp,
                                              UINT toCp)
{
    return Convert(src, src ? (int)strlen(src) : 0, dst, dstSize, fromCp, toCp, 0);
}

// srcLen bytes (NULs included) into a destination of dstSize bytes, NUL-terminated.
__declspec(dllexport) int WINAPI TranDatCodePage(const BYTE* src, int srcLen, LPSTR dst,
                                                 int dstSize, UINT fromCp, UINT toCp)
{
    return Convert((const char*)src, srcLen, dst, dstSize, fromCp, toCp, 0);
}

// A NUL-terminated text into a destination of the source's size (its length + 1); the low
// byte of defaultChars stands for characters the destination code page lacks (0: "?").
__declspec(dllexport) int WINAPI TranStrCodePage(LPCSTR src, LPSTR dst, UINT fromCp, UINT toCp,
                                                 UINT defaultChars)
{
    if (!src)
        return -1;
    int len = (int)strlen(src);
    return Convert(src, len, dst, len + 1, fromCp, toCp, (char)(defaultChars & 0xFF));
}

} // extern "C"
