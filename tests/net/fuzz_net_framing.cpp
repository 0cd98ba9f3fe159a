// Feeds arbitrary bytes through the frame assembler in pieces whose sizes the input picks,
// and inflates every complete message that claims a compressed body.
#include <stdlib.h>
#include <string.h>
#include <zlib.h>

#include "NetFraming.h"

static int ZUncompress(BYTE* d, unsigned long* dl, const BYTE* s, unsigned long sl)
{
    uLongf n = *dl;
    int r = uncompress(d, &n, s, sl);
    *dl = n;
    return r;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    UINT step = 1 + data[0] % 13;   // piece size pattern
    data++;
    size--;
    CNetFrameAssembler as;
    size_t pos = 0;
    while (pos < size) {
        int want = as.Wanted();
        if (want < 0)
            break;   // the connection would close here
        if (want == 0)
            abort();
        UINT n = UINT(want) < step ? UINT(want) : step;
        if (n > size - pos)
            n = UINT(size - pos);
        BYTE* dst = as.Reserve(n);
        if (!dst)
            abort();
        memcpy(dst, data + pos, n);
        as.Commit(n);
        pos += n;
        step = 1 + (step * 7 + n) % 29;
        if (as.Wanted() == 0) {
            UINT msgSize = as.Size();
            BYTE* msg = as.Detach();
            if (msgSize != NetHeaderSize(NetGetU32(msg)) + NetGetU32(msg + 4))
                abort();
            if (NetIsCompressed(NetGetU32(msg))) {
                NetMessageHeader* out = NetInflateMessage(msg, msgSize, ZUncompress);
                if (out && (out->id & NET_ID_COMPRESSED_BIT))
                    abort();
                free(out);
            }
            free(msg);
        }
    }
    return 0;
}
