// Reading the log-in reply's entries and blocks within the body; see LoginReply.h.
#include "LoginReply.h"

#include <string.h>

namespace {

WORD s_wLoginWord;  // set by the log-in, read by the chat log-in

WORD GetU16(const BYTE* p) { return WORD(p[0] | (p[1] << 8)); }
DWORD GetU32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (DWORD(p[3]) << 24); }

BOOL IsLeadByte(BYTE b, UINT cp)
{
    switch (cp) {
    case 932:
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950:
        return b >= 0x81 && b <= 0xFE;
    default:
        return FALSE;
    }
}

// A block at `pos` (length word, then bytes); moves pos past it when it fits.
void ReadBlock(BYTE* body, DWORD length, DWORD& pos, BOOL& fits, DWORD* blockLen, BYTE** block)
{
    *blockLen = 0;
    *block = NULL;
    if (!fits || length - pos < 4) {
        fits = FALSE;
        return;
    }
    DWORD n = GetU32(body + pos);
    if (n > length - pos - 4) {
        fits = FALSE;
        return;
    }
    *blockLen = n;
    *block = body + pos + 4;
    pos += 4 + n;
}

} // namespace

void CopyAtCharBoundary(char* dst, size_t dstSize, const char* src, UINT cp)
{
    if (dstSize == 0)
        return;
    size_t i = 0;
    while (src[i]) {
        size_t n = IsLeadByte(BYTE(src[i]), cp) && src[i + 1] ? 2 : 1;
        if (i + n > dstSize - 1)
            break;
        memcpy(dst + i, src + i, n);
        i += n;
    }
    dst[i] = 0;
}

BOOL ParseLoginReply(BYTE* body, DWORD length, BOOL wantBlocks, LoginReply* out)
{
    memset(out, 0, sizeof *out);
    if (!body || length < 4)
        return FALSE;
    DWORD count = GetU16(body);
    if (count > (length - 4) / LOGIN_ENTRY_SIZE)
        return FALSE;
    out->loginWord = GetU16(body + 2);
    out->entries = body + 4;

    DWORD pos = 4 + count * LOGIN_ENTRY_SIZE;  // the blocks follow all entries as sent
    BYTE* kept = out->entries;
    for (DWORD i = 0; i < count; ++i) {
        BYTE* e = body + 4 + i * LOGIN_ENTRY_SIZE;
        if (GetU16(e) > LOGIN_MAX_SEAT)
            continue;
        e[LOGIN_ENTRY_NAME + LOGIN_ENTRY_TEXT - 1] = 0;
        e[LOGIN_ENTRY_NICKNAME + LOGIN_ENTRY_TEXT - 1] = 0;
        if (kept != e)
            memmove(kept, e, LOGIN_ENTRY_SIZE);
        kept += LOGIN_ENTRY_SIZE;
        ++out->count;
    }

    if (wantBlocks) {
        BOOL fits = TRUE;
        ReadBlock(body, length, pos, fits, &out->block1Len, &out->block1);
        ReadBlock(body, length, pos, fits, &out->block2Len, &out->block2);
    }
    return TRUE;
}

void ConvertLoginNicknames(LoginReply* reply, UINT currentCp, LoginNickConvertFn convert,
                           void* context)
{
    if (!convert)
        return;
    for (int i = 0; i < reply->count; ++i) {
        BYTE* e = reply->entries + i * LOGIN_ENTRY_SIZE;
        UINT cp = GetU16(e + 2);
        if (cp != 0 && cp != currentCp) {
            char* nick = (char*)e + LOGIN_ENTRY_NICKNAME;
            // Room for a converter that widens the text; the field takes what fits.
            char converted[4 * LOGIN_ENTRY_TEXT];
            memset(converted, 0, sizeof converted);
            if (convert(nick, converted, int(sizeof converted), cp, currentCp, context) >= 0) {
                converted[sizeof converted - 1] = 0;
                CopyAtCharBoundary(nick, LOGIN_ENTRY_TEXT, converted, currentCp);
            }
        }
        e[2] = e[3] = 0;
    }
}

void SetLoginWord(WORD word)
{
    s_wLoginWord = word;
}

WORD GetLoginWord()
{
    return s_wLoginWord;
}
