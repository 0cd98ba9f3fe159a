// Framing of the game-server stream and the assembly of one complete message at a time.
// Every message, both directions, little-endian:
//   u32 id      bit 31: the header has a third word; bit 30: the body is compressed
//   u32 length  body bytes after the header (the header is not counted)
//   u32 extra   present only when bit 31 of the id is set
// A compressed body (bit 30, id not 0xFFFFFFFF): u32 uncompressed length, then zlib data.
#pragma once

#include "vntypes.h"

#define NET_ID_EXTRA_BIT 0x80000000u   // header carries the extra word; replies set it
#define NET_ID_COMPRESSED_BIT 0x40000000u
#define NET_ID_DISCONNECT 0xFFFFFFFFu  // never inflated although bit 30 is set
// No table message comes near this; a longer one is a broken or hostile peer.
#define NET_BODY_CAP (16u * 1024u * 1024u)

// The wire header; `extra` exists on the wire only when bit 31 of `id` is set.
struct NetMessageHeader {
    DWORD id;      // message id with its two flag bits
    DWORD length;  // body bytes
    DWORD extra;   // third word (12-byte form only)
};

inline UINT NetHeaderSize(DWORD id) { return (id & NET_ID_EXTRA_BIT) ? 12u : 8u; }
inline const BYTE* NetBody(const NetMessageHeader* m) { return (const BYTE*)m + NetHeaderSize(m->id); }
inline BOOL NetIsCompressed(DWORD id) { return (id & NET_ID_COMPRESSED_BIT) && id != NET_ID_DISCONNECT; }

inline DWORD NetGetU32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((DWORD)p[3] << 24); }
inline void NetPutU32(BYTE* p, DWORD v) { p[0] = BYTE(v); p[1] = BYTE(v >> 8); p[2] = BYTE(v >> 16); p[3] = BYTE(v >> 24); }

// How many more bytes belong to the message whose first `have` bytes are in `buf`:
// up to the 8th byte while the fixed header is incomplete, then up to the message's end.
// 0: the message is complete; -1: its body is longer than NET_BODY_CAP.
int NetBytesWanted(const BYTE* buf, UINT have);

// zlib's uncompress contract: (dest, dest length in/out, source, source length) -> 0 ok.
typedef int (*NetUncompressFn)(BYTE* dest, unsigned long* destLen, const BYTE* src, unsigned long srcLen);

// Rebuilds a complete compressed message as a plain one in a new malloc'd block: the same
// header with bit 30 cleared and the length that inflation produced, then the inflated
// bytes. NULL when the body is shorter than its length word, announces more than the cap,
// memory runs out or `uncompress` fails.
NetMessageHeader* NetInflateMessage(const BYTE* msg, UINT size, NetUncompressFn uncompress);

// The receive buffer: bytes of the message now arriving, never more than one message.
class CNetFrameAssembler
{
public:
    CNetFrameAssembler() : m_pBuf(NULL), m_nHave(0), m_nAlloc(0) {}
    ~CNetFrameAssembler() { Free(); }
    CNetFrameAssembler(const CNetFrameAssembler&) = delete;
    CNetFrameAssembler& operator=(const CNetFrameAssembler&) = delete;

// Operations
    int Wanted() const { return NetBytesWanted(m_pBuf, m_nHave); }
    BYTE* Reserve(UINT count);   // room for `count` more bytes; NULL when memory runs out
    void Commit(UINT count) { m_nHave += count; }
    BYTE* Detach();              // the complete message (malloc'd); the buffer is empty after
    void Free();

// Accessors
    const BYTE* Data() const { return m_pBuf; }
    UINT Size() const { return m_nHave; }

private:
    BYTE* m_pBuf;    // malloc'd, or NULL
    UINT m_nHave;    // bytes of the current message received
    UINT m_nAlloc;   // bytes allocated
};
