// Reads the first image of a .cur file (layout in VnCursorFile.h).
#include "VnCursorFile.h"

namespace {

WORD U16(const BYTE* p)
{
    return WORD(p[0] | (p[1] << 8));
}

DWORD U32(const BYTE* p)
{
    return DWORD(p[0]) | (DWORD(p[1]) << 8) | (DWORD(p[2]) << 16) | (DWORD(p[3]) << 24);
}

}  // namespace

BOOL VnCursorResourceBits(const BYTE* file, size_t size, std::vector<BYTE>& bits)
{
    bits.clear();
    if (!file || size < 6 + 16)
        return FALSE;
    if (U16(file) != 0 || U16(file + 2) != 2 || U16(file + 4) == 0)
        return FALSE;
    if (size < 6 + 16 * size_t(U16(file + 4)))
        return FALSE;
    const BYTE* entry = file + 6;
    DWORD imageSize = U32(entry + 8);
    DWORD offset = U32(entry + 12);
    if (imageSize < 40 || offset > size || imageSize > size - offset)
        return FALSE;
    if (U32(file + offset) != 40)  // a BITMAPINFOHEADER; PNG images are not taken
        return FALSE;
    bits.reserve(4 + imageSize);
    bits.insert(bits.end(), entry + 4, entry + 8);  // hot spot x, y
    bits.insert(bits.end(), file + offset, file + offset + imageSize);
    return TRUE;
}
