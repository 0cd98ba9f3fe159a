// Arbitrary bytes as the hand cursor resource.
#include <stdlib.h>
#include <vector>

#include "VnCursorFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<BYTE> file(data, data + size);  // exact size, so ASan sees any overread
    std::vector<BYTE> bits;
    if (VnCursorResourceBits(file.data(), file.size(), bits) && (bits.size() < 44 || bits.size() > size))
        abort();
    return 0;
}
