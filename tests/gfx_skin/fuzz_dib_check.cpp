// Fuzz target: the BMP checks of the skin bitmap's file loading. Every byte the accepted
// layout names is read, so that a layout reaching outside the input shows under ASan.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "DibCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A private copy, so that reads past the end hit the allocation's edge.
    BYTE* bytes = (BYTE*)malloc(size ? size : 1);
    if (bytes == NULL)
        return 0;
    memcpy(bytes, data, size);
    DibLayout layout;
    if (CheckBmpBytes(bytes, size, &layout)) {
        const BYTE* dib = bytes + DIB_FILE_HEADER;
        if (DibPixelOffset(dib) != layout.pixelOffset)
            abort();
        unsigned sum = 0;
        for (DWORD i = 0; i < layout.pixelOffset + layout.pixelBytes; i++)
            sum += dib[i];
        volatile unsigned sink = sum;
        (void)sink;
    }
    free(bytes);
    return 0;
}
