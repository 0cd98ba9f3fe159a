// Which addresses the program opens from a text, the server or the skin: only web addresses.
// Portable, so the rule is tested on every build; VnLinkOpener.h opens what it accepts.
#pragma once

#include <stddef.h>

#include "vntypes.h"

#define VN_LINK_OPEN_MAX 272  // room for the longest link address with "http://" put in front

// Accepts an http:// or https:// address (scheme in any case) with a host, and a bare "www."
// address, which becomes http://. Refuses everything else: programs, files, shares, other
// schemes, and any byte outside the characters an address may hold (blanks, quotes, control
// characters, bytes of 0x80 or above). On success out holds the address to open.
BOOL VnCheckLinkAddress(const char* address, char* out, size_t outSize);

// The addresses a page is shown for in the program's own browser window: http:// or https://
// (scheme in any case) with a host, and no blanks or control characters. Unlike the rule
// above, nothing is opened outside the program, so any other character may stand.
BOOL VnIsWebPageAddress(const char* address);
