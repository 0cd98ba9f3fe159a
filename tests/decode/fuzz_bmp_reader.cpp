// Fuzz target: the BMP reader on arbitrary bytes; every byte it hands out is read.
#include <cstddef>
#include <cstdint>
#include "BmpReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0x7FFFFFFF)
        return 0;
    BmpImage image;
    if (!ReadBmp(data, int(size), &image))
        return 0;
    if (image.bits < data || image.bits + image.bitsBytes > data + size
        || image.bitsBytes != DWORD(image.rowBytes) * DWORD(image.height)
        || image.infoBytes > int(sizeof image.info))
        __builtin_trap();
    volatile unsigned sum = 0;
    for (DWORD i = 0; i < image.bitsBytes; i++)
        sum = sum + image.bits[i];
    (void)sum;
    return 0;
}
