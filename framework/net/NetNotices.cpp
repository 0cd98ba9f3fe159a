// Reading the framework messages' bodies and building the two answers (see NetNotices.h).
#include "NetNotices.h"
#include "Sha256.h"

#include <string.h>

#include "NetFraming.h"

// Button sets of the message box: OK, OK-Cancel, Abort-Retry-Ignore, Yes-No-Cancel, Yes-No,
// Retry-Cancel.
#define NET_BOX_BUTTON_SETS 6

DWORD NetFieldU32(const BYTE* body, DWORD len, DWORD off)
{
    if (off > len || len - off < 4)
        return 0;
    return NetGetU32(body + off);
}

std::string NetFieldText(const BYTE* body, DWORD len, DWORD off, DWORD max)
{
    if (off >= len)
        return std::string();
    DWORD n = len - off < max ? len - off : max;
    const BYTE* p = body + off;
    const void* nul = memchr(p, 0, n);
    if (nul)
        n = DWORD((const BYTE*)nul - p);
    return std::string((const char*)p, n);
}

UINT NetServerBoxType(DWORD type)
{
    if ((type & 0xF) >= NET_BOX_BUTTON_SETS)
        type &= ~0xFu;
    return UINT(type);
}

int NetServerSeconds(DWORD seconds)
{
    return LONG(seconds) < 0 ? 0 : int(seconds);
}

BOOL NetParseNotice(const BYTE* body, DWORD len, NetNotice* out)
{
    if (len < 28)
        return FALSE;
    out->textId = NetGetU32(body);
    out->boxType = NetServerBoxType(NetGetU32(body + 4));
    out->expected = NetGetU32(body + 8);
    out->linkFlag = NetGetU32(body + 12);
    out->closeAfter = NetGetU32(body + 16) != 0;
    out->quitAfter = NetGetU32(body + 20) != 0;
    DWORD area = NetGetU32(body + 24);
    DWORD areaEnd = area > len - 28 ? len : 28 + area;   // the area ends with the body at the latest
    DWORD linkAt = 28;
    out->text.clear();
    if (out->textId == 0) {
        out->text = NetFieldText(body, areaEnd, 28);
        linkAt += DWORD(out->text.size()) + 1;
    }
    out->link = NetFieldText(body, areaEnd, linkAt);
    out->codePage = NET_NOTICE_CODE_PAGE;
    if (areaEnd < len && len - areaEnd >= 4)
        out->codePage = NetGetU32(body + areaEnd);
    return TRUE;
}

BOOL NetParseBoxRequest(const BYTE* body, DWORD len, NetBoxRequest* out)
{
    if (len <= 16)
        return FALSE;
    out->tag = NetGetU32(body);
    out->boxType = NetServerBoxType(NetGetU32(body + 4));
    out->seconds = NetServerSeconds(NetGetU32(body + 8));
    out->wantInput = NetGetU32(body + 12) != 0;
    out->text = NetFieldText(body, len, 16);
    return TRUE;
}

BOOL NetParseTextMessage(const BYTE* body, DWORD len, NetTextMessage* out)
{
    if (len < 12)
        return FALSE;
    out->stringId = NetGetU32(body);
    out->boxType = NetServerBoxType(NetGetU32(body + 4));
    out->seconds = NetServerSeconds(NetGetU32(body + 8));
    out->text = NetFieldText(body, len, 12);
    return TRUE;
}

BOOL NetParseAutoPlay(const BYTE* body, DWORD len, NetAutoPlay* out)
{
    if (len < 4)
        return FALSE;
    out->mode = WORD(body[0] | (body[1] << 8));
    out->valueA = body[2];
    out->valueB = body[3];
    out->name = NetFieldText(body, len, 4);
    return TRUE;
}

std::vector<NetScoreEntry> NetParseScoreList(const BYTE* body, DWORD len)
{
    std::vector<NetScoreEntry> list;
    for (DWORD off = 0; off <= len && len - off >= NET_SCORE_ENTRY_SIZE; off += NET_SCORE_ENTRY_SIZE) {
        NetScoreEntry e;
        e.name = NetFieldText(body + off, NET_NAME_SIZE, 0);
        e.chatValue = LONG(NetGetU32(body + off + 20));
        e.shownValue = LONG(NetGetU32(body + off + 24));
        list.push_back(e);
    }
    return list;
}

BOOL NetParsePopupNotice(const BYTE* body, DWORD len, NetPopupNotice* out)
{
    if (len < NET_POPUP_SIZE)
        return FALSE;
    out->title = NetFieldText(body, 128, 0);
    out->link = NetFieldText(body + 128, 512, 0);
    out->width = NetGetU32(body + 640);
    out->height = NetGetU32(body + 644);
    return TRUE;
}

SIZE NetClampPopupSize(DWORD width, DWORD height, SIZE workArea)
{
    SIZE s;
    s.cx = workArea.cx < 0 ? 0 : (width > DWORD(workArea.cx) ? workArea.cx : LONG(width));
    s.cy = workArea.cy < 0 ? 0 : (height > DWORD(workArea.cy) ? workArea.cy : LONG(height));
    return s;
}

BOOL NetParseTransformBody(const BYTE* body, DWORD len, NetTransformBody* out)
{
    if (len < 16 || body == NULL)
        return FALSE;
    DWORD l1 = NetGetU32(body + 8), l2 = NetGetU32(body + 12);
    if (l1 == 0 || l2 == 0 || l1 > len - 16 || l2 > len - 16 - l1)
        return FALSE;
    out->sendState = NetGetU32(body);
    out->recvState = NetGetU32(body + 4);
    out->send = body + 16;
    out->sendLen = l1;
    out->recv = body + 16 + l1;
    out->recvLen = l2;
    return TRUE;
}

BOOL NetTransformPermitted(const NetTransformBody& t, const char* permittedList)
{
    BYTE digest[SHA256_SIZE];
    Sha256(t.send, t.sendLen, digest);
    if (!Sha256ListContains(permittedList, digest))
        return FALSE;
    Sha256(t.recv, t.recvLen, digest);
    return Sha256ListContains(permittedList, digest);
}

std::string NetSeatRecordName(const BYTE* body, DWORD len)
{
    if (len < NET_SEAT_RECORD_SIZE)
        return std::string();
    return NetFieldText(body, NET_NAME_SIZE, 0);
}

static std::string Answer(DWORD id, const BYTE* body, DWORD len)
{
    std::string m(12, '\0');
    NetPutU32((BYTE*)&m[0], id);
    NetPutU32((BYTE*)&m[4], len);
    m.append((const char*)body, len);
    return m;
}

std::string NetBoxAnswer(DWORD tag, DWORD button, const char* typed)
{
    std::string body(8, '\0');
    NetPutU32((BYTE*)&body[0], tag);
    NetPutU32((BYTE*)&body[4], button);
    if (typed && *typed)
        body.append(typed, strlen(typed) + 1);
    return Answer(NET_BOX_ANSWER_ID, (const BYTE*)body.data(), DWORD(body.size()));
}

std::string NetLocalAddressAnswer(DWORD addrNetOrder, WORD port)
{
    BYTE body[8] = {};
    memcpy(body, &addrNetOrder, 4);   // already in wire order as it lies in memory
    body[4] = BYTE(port >> 8);        // network order in the low 16 bits of a little-endian word
    body[5] = BYTE(port);
    return Answer(NET_LOCAL_ADDRESS_ANSWER_ID, body, sizeof body);
}
