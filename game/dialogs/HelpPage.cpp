// See HelpPage.h.
#include "HelpPage.h"

#include <string.h>

namespace {

// Turns a page name into a web address or a file path below a given folder. HelpPageAddress tries
// the web form first and hands everything else, a null page included, to HelpPagePath. Both empty
// the output before checking anything, so a refusal leaves no partial text.
bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Every step of the path is a name: none empty, "." or "..", no ':' (addresses, drives,
// streams), no control characters.
bool IsRelativePage(const char* page)
{
    if (!page || !*page || IsSeparator(page[0]))
        return false;
    const char* step = page;
    for (const char* p = page;; ++p) {
        unsigned char c = (unsigned char)*p;
        if (c == ':' || (c != 0 && c < 0x20) || c == 0x7F)
            return false;
        // The terminating zero closes the last step just as a separator does, so "a/" is refused
        // for its empty last step.
        if (c == 0 || IsSeparator((char)c)) {
            size_t n = size_t(p - step);
            if (n == 0 || (n == 1 && step[0] == '.') || (n == 2 && step[0] == '.' && step[1] == '.'))
                return false;
            if (c == 0)
                return true;
            step = p + 1;
        }
    }
}

// "http://" or "https://" in any case, followed by a host and no blank or control character.
bool IsWebAddress(const char* page)
{
    static const char* const kSchemes[] = {"http://", "https://"};
    for (const char* scheme : kSchemes) {
        size_t n = strlen(scheme), i = 0;
        // Setting bit 0x20 lowers a capital, so 'H' (0x48) matches 'h' (0x68); a page shorter than
        // the scheme stops at its zero.
        while (i < n && page[i] && (page[i] | 0x20) == scheme[i])
            ++i;
        if (i < n)
            continue;
        if (!page[n] || page[n] == '/')
            return false;
        for (const char* p = page + n; *p; ++p)
            if ((unsigned char)*p <= 0x20 || *p == 0x7F)
                return false;
        return true;
    }
    return false;
}

}  // namespace

bool HelpPageAddress(const char* folder, const char* page, char* out, size_t size)
{
    if (!out || size == 0)
        return false;
    out[0] = 0;
    if (page && IsWebAddress(page)) {
        size_t n = strlen(page);
        if (n + 1 > size)
            return false;
        memcpy(out, page, n + 1);
        return true;
    }
    return HelpPagePath(folder, page, out, size);
}

bool HelpPagePath(const char* folder, const char* page, char* out, size_t size)
{
    if (!out || size == 0)
        return false;
    out[0] = 0;
    if (!folder || !*folder || !IsRelativePage(page))
        return false;
    size_t f = strlen(folder);
    // Trailing separators are dropped because one is added below; a folder made only of separators
    // shrinks to nothing and is refused.
    while (f > 0 && IsSeparator(folder[f - 1]))
        --f;
    size_t p = strlen(page);
    // Room for the joining backslash and the final zero: a folder of 7 and a page of 9 need 18
    // bytes.
    if (f == 0 || f + 1 + p + 1 > size)
        return false;
    memcpy(out, folder, f);
    out[f] = '\\';
    for (size_t i = 0; i < p; ++i)
        out[f + 1 + i] = page[i] == '/' ? '\\' : page[i];
    out[f + 1 + p] = 0;
    return true;
}
