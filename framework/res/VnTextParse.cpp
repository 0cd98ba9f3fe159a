// Text rules of the resource and profile readers; see VnTextParse.h.
#include "VnTextParse.h"

#include <ctype.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

namespace {

inline bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Length in bytes of the character at p (a lead byte before the NUL counts alone).
inline int CharLength(const char* p) { return IsLeadByte((unsigned char)p[0]) && p[1] ? 2 : 1; }

inline bool IsBlankOrComma(char c) { return c == ' ' || c == '\t' || c == ','; }

// atoi without its undefined overflow: saturated at the int range.
int Decimal(const char* text)
{
    long long v = strtoll(text, NULL, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return (int)v;
}

// A bounded copy with single-byte ASCII letters lower-cased (second bytes untouched).
void LowerCopy(char* dst, const char* src, size_t cap)
{
    size_t n = 0;
    while (src[n] && n + 1 < cap) {
        if (IsLeadByte((unsigned char)src[n]) && src[n + 1]) {
            if (n + 2 >= cap)
                break;  // never keep half a character
            dst[n] = src[n];
            dst[n + 1] = src[n + 1];
            n += 2;
        } else {
            dst[n] = (char)tolower((unsigned char)src[n]);
            ++n;
        }
    }
    dst[n] = 0;
}

} // namespace

int ParseNumber(const char* text)
{
    if (!text)
        return 0;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        uint32_t v = 0;
        for (const char* p = text + 2; isxdigit((unsigned char)*p); ++p)
            v = v * 16 + (uint32_t)(isdigit((unsigned char)*p) ? *p - '0' : (tolower((unsigned char)*p) - 'a' + 10));
        return (int)v;
    }
    return Decimal(text);
}

const char* NextNumber(const char* text, int* out)
{
    if (!text || !*text)
        return NULL;
    while (IsBlankOrComma(*text))
        ++text;
    if (*text && out)
        *out = Decimal(text);
    while (*text && !IsBlankOrComma(*text))
        ++text;
    while (IsBlankOrComma(*text))
        ++text;
    return text;
}

void ParseVersionText(const char* text, WORD parts[4])
{
    parts[0] = parts[1] = parts[2] = parts[3] = 0;
    if (!text)
        return;
    char copy[64];
    strncpy(copy, text, sizeof copy - 1);
    copy[sizeof copy - 1] = 0;
    char sep = strchr(copy, '.') ? '.' : ',';
    const char* p = copy;
    for (int i = 0; i < 4 && *p; ++i) {
        parts[i] = (WORD)Decimal(p);
        p = strchr(p, sep);
        if (!p)
            break;
        ++p;
    }
}

BOOL VersionAtLeast(const WORD have[4], const WORD want[4])
{
    for (int i = 0; i < 4; ++i) {
        if (have[i] > want[i])
            return TRUE;
        if (have[i] < want[i])
            return FALSE;
    }
    return TRUE;
}

uint64_t VersionFromNumbers(const char* text)
{
    int parts[4] = {0, 0, 0, 0};
    const char* p = text;
    for (int i = 0; i < 4 && p; ++i)
        p = NextNumber(p, &parts[i]);
    uint64_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 16) | (WORD)parts[i];
    return v;
}

COLORREF ColorFromIniValue(const char* value, COLORREF defaultColour)
{
    if (!value || !*value)
        return defaultColour;
    if (!value[1])
        return (COLORREF)Decimal(value);
    const char* comma = strchr(value, ',');
    if (!comma) {
        uint32_t n = (uint32_t)ParseNumber(value);
        return RGB((n >> 16) & 0xFF, (n >> 8) & 0xFF, n & 0xFF);
    }
    int r = Decimal(value), g = Decimal(comma + 1), b = 0;
    const char* second = strchr(comma + 1, ',');
    if (second)
        b = Decimal(second + 1);
    return RGB(r, g, b);
}

void PairFromIniValue(const char* value, int pair[2])
{
    if (!value || !*value)
        return;
    pair[0] = Decimal(value);
    const char* comma = strchr(value, ',');
    if (comma)
        pair[1] = Decimal(comma + 1);
}

int ReverseFindMbcs(const char* text, const char* pattern, int start)
{
    if (!text || !*text || !pattern || !*pattern || start < -1)
        return -1;
    size_t len = strlen(text), plen = strlen(pattern);
    int found = -1;
    for (size_t p = 0; p < len; p += CharLength(text + p)) {
        if (start != -1 && p > (size_t)start)
            break;
        if (p > 0 && p + plen <= len && memcmp(text + p, pattern, plen) == 0)
            found = (int)p;
    }
    return found;
}

const char* StrStrNoCase(const char* text, const char* pattern)
{
    if (!text || !pattern)
        return NULL;
    char t[1024], s[1024];
    LowerCopy(t, text, sizeof t);
    LowerCopy(s, pattern, sizeof s);
    size_t tlen = strlen(t), slen = strlen(s);
    for (size_t p = 0; p + slen <= tlen; p += CharLength(t + p)) {
        if (memcmp(t + p, s, slen) == 0)
            return text + p;
    }
    return NULL;
}

void StripFileName(char* path)
{
    if (!path)
        return;
    char* cut = path;  // no separator: the path becomes empty
    for (char* p = path; *p; p += CharLength(p)) {
        if (*p == '\\' || *p == ':')
            cut = p;
    }
    *cut = 0;
}

BOOL IsResourceNameOf(const char* programName, const char* libraryName)
{
    static const char suffix[] = "Resource";
    if (!programName || !libraryName)
        return FALSE;
    size_t plen = strlen(programName), llen = strlen(libraryName), slen = sizeof suffix - 1;
    return llen >= plen && llen >= slen && strncmp(libraryName, programName, plen) == 0 &&
           strcmp(libraryName + llen - slen, suffix) == 0;
}
