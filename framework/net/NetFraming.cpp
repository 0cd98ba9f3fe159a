// Header arithmetic, message assembly and the rebuilding of compressed messages.
#include "NetFraming.h"

#include <stdlib.h>
#include <string.h>

int NetBytesWanted(const BYTE* buf, UINT have)
{
    if (have < 8)
        return int(8 - have);
    DWORD id = NetGetU32(buf);
    DWORD length = NetGetU32(buf + 4);
    if (length > NET_BODY_CAP)
        return -1;
    UINT total = NetHeaderSize(id) + length;
    return have >= total ? 0 : int(total - have);
}

NetMessageHeader* NetInflateMessage(const BYTE* msg, UINT size, NetUncompressFn uncompress)
{
    if (size < 8 || !uncompress)
        return NULL;
    DWORD id = NetGetU32(msg);
    UINT headerSize = NetHeaderSize(id);
    if (size < headerSize)
        return NULL;
    DWORD bodyLen = NetGetU32(msg + 4);
    if (bodyLen > size - headerSize || bodyLen < 4)
        return NULL;
    const BYTE* body = msg + headerSize;
    DWORD rawLen = NetGetU32(body);
    if (rawLen > NET_BODY_CAP)
        return NULL;
    // One spare byte so that an empty result still gets a block of its own.
    BYTE* out = (BYTE*)malloc(headerSize + rawLen + 1);
    if (!out)
        return NULL;
    unsigned long outLen = rawLen;
    if (uncompress(out + headerSize, &outLen, body + 4, bodyLen - 4) != 0 || outLen > rawLen) {
        free(out);
        return NULL;
    }
    memcpy(out, msg, headerSize);
    NetPutU32(out, id & ~NET_ID_COMPRESSED_BIT);
    NetPutU32(out + 4, DWORD(outLen));
    return (NetMessageHeader*)out;
}

BYTE* CNetFrameAssembler::Reserve(UINT count)
{
    if (count > NET_BODY_CAP + 12 || m_nHave + count < m_nHave)
        return NULL;
    UINT need = m_nHave + count;
    if (need > m_nAlloc) {
        BYTE* grown = (BYTE*)realloc(m_pBuf, need);
        if (!grown)
            return NULL;   // the old block stays
        m_pBuf = grown;
        m_nAlloc = need;
    }
    return m_pBuf + m_nHave;
}

BYTE* CNetFrameAssembler::Detach()
{
    BYTE* p = m_pBuf;
    m_pBuf = NULL;
    m_nHave = m_nAlloc = 0;
    return p;
}

void CNetFrameAssembler::Free()
{
    free(m_pBuf);
    m_pBuf = NULL;
    m_nHave = m_nAlloc = 0;
}
