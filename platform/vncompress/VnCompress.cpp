// VnCompress.dll: the platform's compression library for resource packs, here a thin layer
// over zlib's stream format. Both entries take the output buffer and its size, the input and
// its length, and return the output length, 0 on failure.
#include <windows.h>
#include <zlib.h>

extern "C" int WINAPI VnZipCompressBlock(BYTE* dest, int destSize, const BYTE* source,
                                         int sourceLength)
{
    if (!dest || destSize <= 0 || !source || sourceLength < 0)
        return 0;
    uLongf out = (uLongf)destSize;
    if (compress2(dest, &out, source, (uLong)sourceLength, Z_DEFAULT_COMPRESSION) != Z_OK)
        return 0;
    return (int)out;
}

extern "C" int WINAPI VnZipUncompressBlock(BYTE* dest, int destSize, const BYTE* source,
                                           int sourceLength)
{
    if (!dest || destSize <= 0 || !source || sourceLength <= 0)
        return 0;
    uLongf out = (uLongf)destSize;
    if (uncompress(dest, &out, source, (uLong)sourceLength) != Z_OK)
        return 0;
    return (int)out;
}
