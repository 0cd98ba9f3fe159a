// The converter's core (see PageloreCore.h).
#include "PageloreCore.h"

#include <string.h>

#include <vector>

namespace {

bool IsHighSurrogate(uint16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(uint16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Source bytes as UTF-16; false for an unknown code page.
bool ToWide(const char* src, int srcLen, unsigned cp, const PageloreCodec& c,
            std::vector<uint16_t>* wide)
{
    wide->clear();
    if (srcLen == 0)
        return true;
    int n = c.toWide(c.ctx, cp, src, srcLen, NULL, 0);
    if (n <= 0)
        return false;
    wide->resize(size_t(n));
    return c.toWide(c.ctx, cp, src, srcLen, wide->data(), n) == n;
}

// Code pages for which the system takes no default character.
bool RefusesDefaultChar(unsigned cp)
{
    return cp == 65000 || cp == 65001 || cp == 54936 || (cp >= 50220 && cp <= 50229) ||
           (cp >= 57002 && cp <= 57011);
}

// Writes the characters of `wide` one by one while they fit before the NUL; returns the
// length written, or -1 for an unknown code page.
int FromWide(const std::vector<uint16_t>& wide, unsigned cp, char defaultChar,
             const PageloreCodec& c, char* dst, int dstSize)
{
    char fallback[2] = {defaultChar, 0};
    const char* def = defaultChar && !RefusesDefaultChar(cp) ? fallback : NULL;
    int written = 0;
    size_t i = 0;
    while (i < wide.size()) {
        int units = (IsHighSurrogate(wide[i]) && i + 1 < wide.size() && IsLowSurrogate(wide[i + 1]))
                        ? 2
                        : 1;
        char bytes[16];
        int n = c.fromWide(c.ctx, cp, &wide[i], units, bytes, int(sizeof bytes), def);
        if (n <= 0 || n > int(sizeof bytes)) {
            dst[written] = 0;
            return written == 0 && i == 0 ? -1 : written;
        }
        if (written + n > dstSize - 1)
            break;
        memcpy(dst + written, bytes, size_t(n));
        written += n;
        i += size_t(units);
    }
    dst[written] = 0;
    return written;
}

}  // namespace

int PageloreConvert(const char* src, int srcLen, char* dst, int dstSize, unsigned fromCp,
                    unsigned toCp, char defaultChar, const PageloreCodec& codec)
{
    if (!src || !dst || dstSize <= 0 || srcLen < 0)
        return -1;
    std::vector<uint16_t> wide;
    // Read the whole source before writing: the destination may be the source itself.
    if (!ToWide(src, srcLen, fromCp, codec, &wide)) {
        dst[0] = 0;
        return -1;
    }
    return FromWide(wide, toCp, defaultChar, codec, dst, dstSize);
}
