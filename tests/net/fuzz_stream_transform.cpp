// Arbitrary bytes as the stream transform's body: a kept body's two routines are non-empty
// and lie inside it, and their digests are checked against a permitted list.
#include <stdlib.h>
#include <vector>

#include "NetNotices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<BYTE> body(data, data + size);  // exact size, so ASan sees any overread
    NetTransformBody t;
    if (!NetParseTransformBody(body.empty() ? NULL : body.data(), DWORD(size), &t))
        return 0;
    const BYTE* end = body.data() + size;
    if (t.sendLen == 0 || t.recvLen == 0 || t.send < body.data() || t.recv < t.send + t.sendLen ||
        t.recvLen > size_t(end - t.recv))
        abort();
    // The digest of "abc", and one that no routine has.
    static const char kList[] =
        "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\0"
        "0000000000000000000000000000000000000000000000000000000000000000\0";
    NetTransformPermitted(t, kList);
    return 0;
}
