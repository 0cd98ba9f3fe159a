// Byte layouts of the SOCKS4/4a and SOCKS5 client messages.
#include "SocksProto.h"

#include <string.h>

BOOL NetParseDottedIPv4(const char* text, BYTE addr[4])
{
    if (!text)
        return FALSE;
    const char* p = text;
    for (int part = 0; part < 4; part++) {
        if (part > 0) {
            if (*p != '.')
                return FALSE;
            p++;
        }
        int digits = 0;
        unsigned value = 0;
        while (*p >= '0' && *p <= '9') {
            value = value * 10 + unsigned(*p - '0');
            if (++digits > 3 || value > 255)
                return FALSE;
            p++;
        }
        if (digits == 0)
            return FALSE;
        addr[part] = BYTE(value);
    }
    return *p == '\0';
}

UINT Socks4BuildConnect(BYTE* out, UINT cap, const char* host, WORD port, const char* userId)
{
    if (!host || !out)
        return 0;
    if (!userId)
        userId = "";
    BYTE addr[4];
    BOOL byName = !NetParseDottedIPv4(host, addr);
    if (byName) {
        if (!*host)
            return 0;
        addr[0] = addr[1] = addr[2] = 0;
        addr[3] = 1;
    }
    size_t userLen = strlen(userId) + 1;
    size_t hostLen = byName ? strlen(host) + 1 : 0;
    size_t total = 8 + userLen + hostLen;
    if (total > cap)
        return 0;
    out[0] = 4;
    out[1] = 1;
    out[2] = BYTE(port >> 8);
    out[3] = BYTE(port);
    memcpy(out + 4, addr, 4);
    memcpy(out + 8, userId, userLen);
    if (byName)
        memcpy(out + 8 + userLen, host, hostLen);
    return UINT(total);
}

BOOL Socks4Granted(const BYTE* reply, UINT size)
{
    return reply && size >= SOCKS4_REPLY_SIZE && reply[1] == SOCKS4_GRANTED;
}

UINT Socks5BuildGreeting(BYTE* out, UINT cap)
{
    if (!out || cap < 4)
        return 0;
    out[0] = 5;
    out[1] = 2;
    out[2] = SOCKS5_METHOD_NONE;
    out[3] = SOCKS5_METHOD_USERPASS;
    return 4;
}

int Socks5ChosenMethod(const BYTE* reply, UINT size)
{
    if (!reply || size < 2)
        return -1;
    if (reply[1] == SOCKS5_METHOD_NONE || reply[1] == SOCKS5_METHOD_USERPASS)
        return reply[1];
    return -1;
}

UINT Socks5BuildAuth(BYTE* out, UINT cap, const char* user, const char* password)
{
    if (!out)
        return 0;
    if (!user)
        user = "";
    if (!password)
        password = "";
    size_t ul = strlen(user), pl = strlen(password);
    if (ul > 255 || pl > 255 || 3 + ul + pl > cap)
        return 0;
    BYTE* p = out;
    *p++ = 1;
    *p++ = BYTE(ul);
    memcpy(p, user, ul);
    p += ul;
    *p++ = BYTE(pl);
    memcpy(p, password, pl);
    p += pl;
    return UINT(p - out);
}

BOOL Socks5AuthAccepted(const BYTE* reply, UINT size)
{
    return reply && size >= 2 && reply[1] == 0;
}

UINT Socks5BuildConnect(BYTE* out, UINT cap, const char* host, WORD port)
{
    if (!out || !host)
        return 0;
    BYTE addr[4];
    BYTE* p = out;
    if (NetParseDottedIPv4(host, addr)) {
        if (cap < 10)
            return 0;
        *p++ = 5; *p++ = 1; *p++ = 0; *p++ = 1;
        memcpy(p, addr, 4);
        p += 4;
    } else {
        size_t hl = strlen(host);
        if (hl == 0 || hl > 255 || 7 + hl > cap)
            return 0;
        *p++ = 5; *p++ = 1; *p++ = 0; *p++ = 3;
        *p++ = BYTE(hl);
        memcpy(p, host, hl);
        p += hl;
    }
    *p++ = BYTE(port >> 8);
    *p++ = BYTE(port);
    return UINT(p - out);
}

int Socks5ReplySize(const BYTE* head, UINT size)
{
    if (!head || size < SOCKS5_REPLY_HEAD)
        return -1;
    switch (head[3]) {
    case 1: return 4 + 4 + 2;
    case 3: return 4 + 1 + head[4] + 2;
    case 4: return 4 + 16 + 2;
    default: return -1;
    }
}

int Socks5ReplyCode(const BYTE* head, UINT size)
{
    if (!head || size < 2)
        return -1;
    return head[1];
}
