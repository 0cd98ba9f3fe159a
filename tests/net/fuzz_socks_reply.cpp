// Reads arbitrary bytes as the proxy's answers to each handshake step, the way the
// connection does: fixed-size replies, then the SOCKS5 reply sized by its address type.
#include <stdlib.h>
#include <string.h>

#include "SocksProto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Socks4Granted(data, UINT(size));
    Socks5ChosenMethod(data, UINT(size));
    Socks5AuthAccepted(data, UINT(size));
    size_t pos = 0;
    while (size - pos >= SOCKS5_REPLY_HEAD) {
        const uint8_t* head = data + pos;
        int code = Socks5ReplyCode(head, SOCKS5_REPLY_HEAD);
        int total = Socks5ReplySize(head, SOCKS5_REPLY_HEAD);
        if (code < 0 || code > 255)
            abort();
        if (total < 0)
            break;
        if (total < SOCKS5_REPLY_HEAD || total > 4 + 1 + 255 + 2)
            abort();
        pos += size_t(total) <= size - pos ? size_t(total) : size - pos;
    }
    // Requests built from the input as a host name stay within the buffer they were given.
    char host[300];
    size_t hl = size < sizeof host - 1 ? size : sizeof host - 1;
    memcpy(host, data, hl);
    host[hl] = 0;
    BYTE out[SOCKS_REQUEST_MAX];
    for (UINT cap = 0; cap <= 16; cap += 8) {
        if (Socks4BuildConnect(out, cap, host, 80, "u") > cap || Socks5BuildConnect(out, cap, host, 80) > cap)
            abort();
    }
    if (Socks5BuildConnect(out, sizeof out, host, 80) > sizeof out || Socks5BuildAuth(out, sizeof out, host, host) > sizeof out)
        abort();
    BYTE addr[4];
    NetParseDottedIPv4(host, addr);
    return 0;
}
