// Reads arbitrary bytes as every framework message body the server may send. Each body is
// copied into a block of exactly its length, so that a read past its end is caught.
#include <stdlib.h>
#include <string.h>

#include "NetNotices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    BYTE* body = (BYTE*)malloc(size ? size : 1);
    if (!body)
        return 0;
    memcpy(body, data, size);
    DWORD len = DWORD(size);

    NetNotice n;
    if (NetParseNotice(body, len, &n) && n.text.size() + n.link.size() > len)
        abort();
    NetBoxRequest b;
    if (NetParseBoxRequest(body, len, &b) && (b.text.size() > len - 16 || b.seconds < 0 || (b.boxType & 0xF) > 5))
        abort();
    NetTextMessage t;
    if (NetParseTextMessage(body, len, &t) && (t.text.size() > len - 12 || t.seconds < 0 || (t.boxType & 0xF) > 5))
        abort();
    NetAutoPlay a;
    if (NetParseAutoPlay(body, len, &a) && a.name.size() > len - 4)
        abort();
    if (NetParseScoreList(body, len).size() != len / NET_SCORE_ENTRY_SIZE)
        abort();
    NetPopupNotice p;
    if (NetParsePopupNotice(body, len, &p) && (p.title.size() > 128 || p.link.size() > 512))
        abort();
    if (NetSeatRecordName(body, len).size() > NET_NAME_SIZE)
        abort();
    for (DWORD off = 0; off <= len + 4; off++) {
        NetFieldU32(body, len, off);
        if (NetFieldText(body, len, off).size() > (off < len ? len - off : 0))
            abort();
    }
    free(body);
    return 0;
}
