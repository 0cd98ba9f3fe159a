// The client side of the SOCKS handshakes, as bytes: SOCKS4 and its 4a form (a host name
// after the user id, address 0.0.0.1), SOCKS5 (RFC 1928) with the user name and password
// sub-negotiation (RFC 1929). Builders return the request length, 0 when it cannot be built.
//   SOCKS4 reply:  ver, code (90 granted), port[2], addr[4]                       8 bytes
//   SOCKS5 reply:  ver, rep (0 ok), rsv, atyp, addr (1: 4 bytes, 3: len + name,
//                  4: 16 bytes), port[2]
#pragma once

#include "vntypes.h"

#define SOCKS4_REPLY_SIZE 8
#define SOCKS4_GRANTED 90
#define SOCKS5_METHOD_NONE 0
#define SOCKS5_METHOD_USERPASS 2
#define SOCKS5_REPLY_HEAD 5   // enough of a reply to know its whole length
#define SOCKS_REQUEST_MAX 600 // room for any request built here

// A strict dotted IPv4 address "a.b.c.d", each part 0-255; FALSE for anything else.
BOOL NetParseDottedIPv4(const char* text, BYTE addr[4]);

// CONNECT request; a host that is not a dotted address goes in the 4a form.
UINT Socks4BuildConnect(BYTE* out, UINT cap, const char* host, WORD port, const char* userId);
BOOL Socks4Granted(const BYTE* reply, UINT size);

// Greeting offering "no authentication" and "user name and password".
UINT Socks5BuildGreeting(BYTE* out, UINT cap);
// The method the proxy chose, or -1 when it is neither of the two offered.
int Socks5ChosenMethod(const BYTE* reply, UINT size);
// Sub-negotiation; names longer than 255 bytes cannot be sent.
UINT Socks5BuildAuth(BYTE* out, UINT cap, const char* user, const char* password);
BOOL Socks5AuthAccepted(const BYTE* reply, UINT size);
// CONNECT by IPv4 address (type 1) or by name (type 3).
UINT Socks5BuildConnect(BYTE* out, UINT cap, const char* host, WORD port);
// Whole length of a reply from its first SOCKS5_REPLY_HEAD bytes; -1 for an unknown
// address type.
int Socks5ReplySize(const BYTE* head, UINT size);
// The reply code (0 succeeded), or -1 when the head is too short.
int Socks5ReplyCode(const BYTE* head, UINT size);
