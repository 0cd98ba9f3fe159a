// Bodies of the framework messages the server sends, and the client's two answers. Every
// field is read within the body: a fixed field beyond its end counts as 0, a text ends at
// its NUL or at the body's end. Offsets from the body start, little-endian:
//   FM_NOTICE        0 text (0: in the area, ~0: none, else a language string), 4 box flags,
//                    8 expected answer, 12 link flag (~0: none), 16 close, 20 quit,
//                    24 area length, 28 area (text 0: text NUL link NUL; else link NUL),
//                    28 + area length: u32 code page, when at least 4 bytes follow
//   FM_MESSAGE_BOX   0 tag, 4 box flags, 8 seconds, 12 want input, 16 text
//   FM_MESSAGE       0 string number (0: the text), 4 box flags, 8 seconds, 12 text
//   FM_AUTOPLAY      0 u16 mode, 2 u8 value A, 3 u8 value B, 4 player name
//   FM_SCORE_LIST    entries of 28 bytes: name[20], i32 chat value, i32 shown value
//   FM_POPUP_NOTICE  0 title[128], 128 link[512], 640 width, 644 height
//   FM_SEAT_RECORD   44 bytes, beginning with name[20]
#pragma once

#include <string>
#include <vector>

#include "vntypes.h"

#define NET_NOTICE_NO_TEXT 0xFFFFFFFFu
#define NET_NOTICE_NO_LINK 0xFFFFFFFFu
#define NET_NOTICE_CODE_PAGE 936         // a notice without its code-page word
#define NET_SEAT_RECORD_SIZE 44
#define NET_NAME_SIZE 20                 // player names in fixed fields (a NUL ends them sooner)
#define NET_POPUP_SIZE 648
#define NET_SCORE_ENTRY_SIZE 28
#define NET_BOX_ANSWER_ID 0x80000230u    // answer to FM_MESSAGE_BOX
#define NET_LOCAL_ADDRESS_ANSWER_ID 0x80000231u

// A u32 at `off`; 0 when it does not lie wholly inside the body.
DWORD NetFieldU32(const BYTE* body, DWORD len, DWORD off);
// The text at `off` up to its NUL, the body's end or `max` bytes, whichever comes first.
std::string NetFieldText(const BYTE* body, DWORD len, DWORD off, DWORD max = 0xFFFFFFFFu);

// A box type from the server: a button set outside the message box's table becomes OK.
UINT NetServerBoxType(DWORD type);
// Seconds of a count-down from the server: negative ones mean none.
int NetServerSeconds(DWORD seconds);

struct NetNotice
{
    DWORD textId;      // 0 the text below, NET_NOTICE_NO_TEXT none, else a language string
    UINT boxType;      // box flags, button set checked
    DWORD expected;    // the answer that allows the link
    DWORD linkFlag;    // NET_NOTICE_NO_LINK: no link
    BOOL closeAfter;   // close the connection afterwards
    BOOL quitAfter;    // quit afterwards
    std::string text;  // text 0 only
    std::string link;
    UINT codePage;     // of the text
};
// FALSE when the body is shorter than its 28 fixed bytes.
BOOL NetParseNotice(const BYTE* body, DWORD len, NetNotice* out);

struct NetBoxRequest
{
    DWORD tag;         // copied into the answer
    UINT boxType;
    int seconds;
    BOOL wantInput;
    std::string text;
};
// FALSE when the body carries no text (16 bytes or fewer): such a request is ignored.
BOOL NetParseBoxRequest(const BYTE* body, DWORD len, NetBoxRequest* out);

struct NetTextMessage
{
    DWORD stringId;    // 0: the text
    UINT boxType;
    int seconds;
    std::string text;
};
// FALSE when the body is shorter than its 12 fixed bytes.
BOOL NetParseTextMessage(const BYTE* body, DWORD len, NetTextMessage* out);

struct NetAutoPlay
{
    WORD mode;
    BYTE valueA, valueB;
    std::string name;
};
// FALSE when the body is shorter than its 4 fixed bytes.
BOOL NetParseAutoPlay(const BYTE* body, DWORD len, NetAutoPlay* out);

struct NetScoreEntry
{
    std::string name;  // at most 20 bytes
    LONG chatValue;    // for the chat control
    LONG shownValue;   // for the box
};
// length / 28 entries; a trailing part of an entry is left out.
std::vector<NetScoreEntry> NetParseScoreList(const BYTE* body, DWORD len);

struct NetPopupNotice
{
    std::string title; // at most 128 bytes
    std::string link;  // at most 512 bytes
    DWORD width, height;
};
// FALSE when the body is shorter than its 648 bytes.
BOOL NetParsePopupNotice(const BYTE* body, DWORD len, NetPopupNotice* out);

// A popup's size from the server, no larger than the work area.
SIZE NetClampPopupSize(DWORD width, DWORD height, SIZE workArea);

// The name a seat record begins with; empty when the body is not a whole record.
std::string NetSeatRecordName(const BYTE* body, DWORD len);

// The stream transform's body: u32 send state, u32 receive state, u32 send routine length,
// u32 receive routine length, then the two routines' bytes. send and recv point into the body.
struct NetTransformBody
{
    DWORD sendState, recvState;
    const BYTE* send;
    DWORD sendLen;
    const BYTE* recv;
    DWORD recvLen;
};
// FALSE unless both routines are non-empty and lie inside the body's len bytes.
BOOL NetParseTransformBody(const BYTE* body, DWORD len, NetTransformBody* out);
// Both routines' digests are on the permitted list (a multi-string of hex digests).
BOOL NetTransformPermitted(const NetTransformBody& t, const char* permittedList);

// Complete answers (12-byte header, extra word 0). The box answer: tag, chosen button, and
// the typed text with its NUL when there is one. The local-address answer: the IPv4 address
// as it lies in memory in network order, then the port in network order in the low 16 bits.
std::string NetBoxAnswer(DWORD tag, DWORD button, const char* typed);
std::string NetLocalAddressAnswer(DWORD addrNetOrder, WORD port);
