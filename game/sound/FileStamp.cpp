// See FileStamp.h.
#include "FileStamp.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Reads files into padded heap buffers and reduces their bytes to a 32-bit stamp. FileContentStamp
// reads the whole file through ReadWholeFile, runs ContentChecksum over it and frees the buffer.
// An empty file gets the same stamp as an unreadable one, since ReadWholeFile returns NULL when
// there is nothing to read.
#define CHECKSUM_KEY 0x6D2B79F5u
#define CHECKSUM_STEP 0x01234567u

BYTE* ReadWholeFile(LPCSTR path, DWORD* pSize, DWORD prefix, DWORD extra, DWORD offset, DWORD length)
{
    if (pSize)
        *pSize = 0;
    if (!path)
        return NULL;
    FILE* f = fopen(path, "rb");
    if (!f)
        return NULL;
    BYTE* buf = NULL;
    long end = -1;
    if (fseek(f, 0, SEEK_END) == 0)
        end = ftell(f);
    if (end >= 0 && (unsigned long)end >= offset) {
        DWORD avail = (DWORD)end - offset;
        // With a file of 100 bytes, offset 90 and length 20, avail is 10 and so n is 10.
        DWORD n = (length == 0 || length > avail) ? avail : length;
        if (extra == 0)
            extra = 1;
        // Stated worst case: the sizes must add up without wrapping.
        unsigned long long total = (unsigned long long)prefix + n + extra;
        if (n > 0 && total <= 0x7FFFFFFFull && fseek(f, (long)offset, SEEK_SET) == 0) {
            buf = (BYTE*)malloc((size_t)total);
            if (buf) {
                // A short read discards the buffer, and *pSize is then still 0.
                if (fread(buf + prefix, 1, n, f) == n) {
                    memset(buf + prefix + n, 0, extra);
                    if (pSize)
                        *pSize = n;
                } else {
                    free(buf);
                    buf = NULL;
                }
            }
        }
    }
    fclose(f);
    return buf;
}

DWORD ContentChecksum(const BYTE* data, DWORD size)
{
    DWORD sum = 0, word = 0, key = CHECKSUM_KEY;
    for (DWORD i = 0; i < size; i++) {
        word = (word << 8) | data[i];
        // For the bytes 01 02 03 04 05 the fourth completes the word 0x01020304, sum becomes
        // 0x6D2B79F5 + 0x01020304 = 0x6E2D7CF9, and the leftover 05 makes the result 0x6E2D7CFE.
        if ((i & 3) == 3) {
            sum = (key ^ sum) + word;
            word = 0;
            key -= CHECKSUM_STEP;
        }
    }
    return sum + word;
}

DWORD FileContentStamp(LPCSTR path)
{
    DWORD size = 0;
    BYTE* data = ReadWholeFile(path, &size, 0, 1, 0, 0);
    if (!data)
        return 0xFFFFFFFFu;
    DWORD stamp = ContentChecksum(data, size);
    free(data);
    return stamp;
}
