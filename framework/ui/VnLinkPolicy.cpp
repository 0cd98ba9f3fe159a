// The web-address rule behind every link the program opens (see VnLinkPolicy.h).
#include "VnLinkPolicy.h"

#include <string.h>

namespace {

bool StartsNoCase(const char* s, const char* lowerPattern)
{
    for (; *lowerPattern; ++s, ++lowerPattern) {
        char c = *s;
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != *lowerPattern)
            return false;
    }
    return true;
}

bool IsAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The characters of an address (RFC 3986: unreserved, reserved and the percent sign). What
// is left out is what a command line or a handler's argument template could split or quote.
bool IsAddressChar(char c)
{
    return IsAlnum(c) || (c != '\0' && strchr("-._~:/?#[]@!$&'()*+,;=%", c) != NULL);
}

}  // namespace

BOOL VnCheckLinkAddress(const char* address, char* out, size_t outSize)
{
    if (!out || outSize == 0)
        return FALSE;
    out[0] = '\0';
    if (!address)
        return FALSE;
    const char* prefix = "";
    const char* host;
    if (StartsNoCase(address, "http://")) {
        host = address + 7;
    } else if (StartsNoCase(address, "https://")) {
        host = address + 8;
    } else if (StartsNoCase(address, "www.")) {
        prefix = "http://";
        host = address;
    } else {
        return FALSE;
    }
    // A host must follow: "http:///x" or "http://" alone name no site.
    if (!IsAlnum(host[0]) && host[0] != '[')
        return FALSE;
    for (const char* p = address; *p; ++p)
        if (!IsAddressChar(*p))
            return FALSE;
    size_t need = strlen(prefix) + strlen(address);
    if (need >= outSize)
        return FALSE;
    strcpy(out, prefix);
    strcat(out, address);
    return TRUE;
}

BOOL VnIsWebPageAddress(const char* address)
{
    if (!address)
        return FALSE;
    const char* host;
    if (StartsNoCase(address, "http://"))
        host = address + 7;
    else if (StartsNoCase(address, "https://"))
        host = address + 8;
    else
        return FALSE;
    if (!IsAlnum(host[0]) && host[0] != '[' && (unsigned char)host[0] < 0x80)
        return FALSE;
    for (const unsigned char* p = (const unsigned char*)address; *p; ++p)
        if (*p <= 0x20 || *p == 0x7F)
            return FALSE;
    return TRUE;
}
