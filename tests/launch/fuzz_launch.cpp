// Arbitrary bytes as the lobby's shared block and as a log-in reply body: nothing is read
// outside the input, every kept text ends within its field and the kept entries fit.
#include <stdlib.h>
#include <string.h>
#include <vector>

#include "LaunchRecord.h"
#include "LoginReply.h"

static int Copy(const char* src, char* dst, int dstSize, UINT, UINT, void*)
{
    size_t n = strlen(src);
    if (n >= size_t(dstSize))
        n = dstSize - 1;
    memcpy(dst, src, n);
    dst[n] = 0;
    return int(n);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LaunchRecord rec;
    if (ParseLaunchBlock(data, size, &rec) == LAUNCH_OK) {
        if (rec.gamePort == 0 || rec.chatPort == 0 || strnlen(rec.name, 20) == 20 ||
            strnlen(rec.chatText, 16) == 16 || strnlen(rec.lobbyText, 256) == 256)
            abort();
    }

    std::vector<BYTE> body(data, data + size);
    LoginReply reply;
    if (ParseLoginReply(body.empty() ? NULL : body.data(), DWORD(size), TRUE, &reply)) {
        if (4 + size_t(reply.count) * LOGIN_ENTRY_SIZE > size)
            abort();
        ConvertLoginNicknames(&reply, 936, Copy, NULL);
        for (int i = 0; i < reply.count; ++i) {
            const BYTE* e = reply.entries + i * LOGIN_ENTRY_SIZE;
            if ((e[0] | (e[1] << 8)) > LOGIN_MAX_SEAT || strnlen((const char*)e + 4, 20) == 20 ||
                strnlen((const char*)e + 24, 20) == 20)
                abort();
        }
        const BYTE* end = body.data() + size;
        if ((reply.block1 && reply.block1 + reply.block1Len > end) ||
            (reply.block2 && reply.block2 + reply.block2Len > end))
            abort();
    }
    return 0;
}
