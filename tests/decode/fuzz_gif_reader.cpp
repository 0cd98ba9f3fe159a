// Fuzz target: the GIF reader on arbitrary bytes, every frame read and every index touched.
#include <cstddef>
#include <cstdint>
#include "GifReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GifReader reader;
    if (!reader.Open(data, size))
        return 0;
    volatile unsigned sum = reader.BackgroundColour();
    GifFrame frame;
    for (int pass = 0; pass < 2; pass++) {
        for (int n = 0; n < 64 && reader.NextFrame(frame); n++) {
            if (frame.indices.size() != size_t(frame.width) * frame.height)
                __builtin_trap();
            for (uint8_t b : frame.indices)
                sum = sum + b;
            for (const GifRgb& c : frame.localPalette)
                sum = sum + c.r + c.g + c.b;
        }
        reader.Rewind();
    }
    (void)sum;
    return 0;
}
