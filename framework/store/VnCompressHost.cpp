// The compression binding of the host build: zlib itself, as VnCompress.dll wraps it.
#include <zlib.h>

#include "VnCompress.h"

// Serves the compression calls straight from zlib, so there is no library to load and this call
// always succeeds.
BOOL LoadCompressLibrary()
{
    return TRUE;
}

int ZipUncompress(BYTE* dest, int destSize, const BYTE* source, int sourceLength)
{
    if (!dest || destSize <= 0 || !source || sourceLength <= 0)
        return 0;
    // zlib reads the room in dest from out and replaces it with the count produced; a result too
    // large for dest gives 0.
    uLongf out = (uLongf)destSize;
    if (uncompress(dest, &out, source, (uLong)sourceLength) != Z_OK)
        return 0;
    return (int)out;
}

int ZipCompress(BYTE* dest, int destSize, const BYTE* source, int sourceLength)
{
    if (!dest || destSize <= 0 || !source || sourceLength < 0)
        return 0;
    uLongf out = (uLongf)destSize;
    if (compress2(dest, &out, source, (uLong)sourceLength, Z_DEFAULT_COMPRESSION) != Z_OK)
        return 0;
    return (int)out;
}
