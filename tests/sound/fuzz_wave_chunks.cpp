// The wave reader on arbitrary bytes: it reads nothing outside the file, and what it accepts
// lies inside the file and is a whole number of blocks of a PCM format.
#include <stdint.h>

#include "WaveChunks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WaveData w;
    if (!ParseWave(data, size, &w))
        return 0;
    if (w.format.formatTag != 1 || w.format.blockAlign == 0 || w.dataSize == 0 || w.dataSize % w.format.blockAlign)
        __builtin_trap();
    if (w.dataOffset > size || w.dataSize > size - w.dataOffset)
        __builtin_trap();
    return 0;
}
