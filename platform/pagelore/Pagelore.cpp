// Pagelore.dll, our stand-in for the platform's code-page converter: text from one code page
// to another through UTF-16, written into a destination of a known size and never past it.
// A result that does not fit is cut after its last whole character and always ends in a NUL.
#include <windows.h>
#include <string.h>
#include <vector>

namespace {

// Source bytes as UTF-16; false for an unknown code page.
bool ToWide(const char* src, int srcLen, UINT cp, std::vector<WCHAR>* wide)
{
    wide->clear();
    if (srcLen == 0)
        return true;
    int n = MultiByteToWideChar(cp, 0, src, srcLen, NULL, 0);
    if (n <= 0)
        return false;
    wide->resize(n);
    return MultiByteToWideChar(cp, 0, src, srcLen, wide->data(), n) == n;
}

// Code pages for which WideCharToMultiByte takes no default character.
bool RefusesDefaultChar(UINT cp)
{
    return cp == CP_UTF7 || cp == CP_UTF8 || cp == 54936 || (cp >= 50220 && cp <= 50229) ||
           (cp >= 57002 && cp <= 57011);
}

// Writes the characters of `wide` one by one while they fit before the NUL; returns the
// length written, or -1 for an unknown code page.
int FromWide(const std::vector<WCHAR>& wide, UINT cp, char defaultChar, char* dst, int dstSize)
{
    char fallback[2] = {defaultChar, 0};
    const char* def = defaultChar && !RefusesDefaultChar(cp) ? fallback : NULL;
    int written = 0;
    size_t i = 0;
    while (i < wide.size()) {
        int units = (IS_HIGH_SURROGATE(wide[i]) && i + 1 < wide.size() &&
                     IS_LOW_SURROGATE(wide[i + 1])) ? 2 : 1;
        char bytes[16];
        int n = WideCharToMultiByte(cp, 0, &wide[i], units, bytes, sizeof bytes, def, NULL);
        if (n <= 0) {
            dst[written] = 0;
            return written == 0 && i == 0 ? -1 : written;
        }
        if (written + n > dstSize - 1)
            break;
        memcpy(dst + written, bytes, n);
        written += n;
        i += units;
    }
    dst[written] = 0;
    return written;
}

int Convert(const char* src, int srcLen, char* dst, int dstSize, UINT fromCp, UINT toCp,
            char defaultChar)
{
    if (!src || !dst || dstSize <= 0 || srcLen < 0)
        return -1;
    std::vector<WCHAR> wide;
    // Read the whole source before writing: the destination may be the source itself.
    if (!ToWide(src, srcLen, fromCp, &wide)) {
        dst[0] = 0;
        return -1;
    }
    return FromWide(wide, toCp, defaultChar, dst, dstSize);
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
