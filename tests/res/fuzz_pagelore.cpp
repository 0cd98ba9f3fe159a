// Arbitrary bytes as a conversion for the code-page converter's core, over made-up code pages:
// 1 one byte a unit (bytes 0x80 and above have no place in it), 2 a double-byte page (a lead
// byte 0x81 and above takes the next byte; a lead byte at the end is an error), 3 unknown.
// The result always ends in a NUL inside the destination, which is never overrun.
#include <stdlib.h>
#include <string.h>
#include <vector>

#include "PageloreCore.h"

namespace {

int ToWide(void*, unsigned cp, const char* src, int n, uint16_t* out, int outLen)
{
    std::vector<uint16_t> w;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(src);
    for (int i = 0; i < n; ++i) {
        if (cp == 1)
            w.push_back(s[i]);
        else if (cp == 2 && s[i] >= 0x81) {
            if (i + 1 == n)
                return 0;
            w.push_back(uint16_t(s[i] << 8 | s[i + 1]));
            ++i;
        } else if (cp == 2)
            w.push_back(s[i]);
        else
            return 0;
    }
    if (out == NULL)
        return int(w.size());
    if (int(w.size()) > outLen)
        return 0;
    memcpy(out, w.data(), w.size() * sizeof(uint16_t));
    return int(w.size());
}

int FromWide(void*, unsigned cp, const uint16_t* w, int units, char* out, int outSize,
             const char* def)
{
    char bytes[4];
    int n = 0;
    if (cp == 1) {
        if (units == 1 && w[0] < 0x80)
            bytes[n++] = char(w[0]);
        else if (def)
            bytes[n++] = def[0];
        else
            return 0;
    } else if (cp == 2) {
        for (int i = 0; i < units; ++i) {
            if (w[i] >= 0x100)
                bytes[n++] = char(w[i] >> 8);
            bytes[n++] = char(w[i]);
        }
    } else
        return 0;
    if (n > outSize)
        return 0;
    memcpy(out, bytes, size_t(n));
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    unsigned from = 1 + data[0] % 3, to = 1 + data[1] % 3;
    int dstSize = data[2] % 40;
    char defaultChar = char(data[3]);
    std::vector<char> src(data + 4, data + size);
    std::vector<char> dst(static_cast<size_t>(dstSize) + 0);  // exact size, so ASan sees an overrun
    PageloreCodec codec = {ToWide, FromWide, NULL};
    int n = PageloreConvert(src.empty() ? "" : src.data(), int(src.size()), dst.data(), dstSize,
                            from, to, defaultChar, codec);
    if (dstSize <= 0) {
        if (n != -1)
            abort();
        return 0;
    }
    if (n < -1 || n > dstSize - 1 || dst[n < 0 ? 0 : n] != 0)
        abort();
    return 0;
}
