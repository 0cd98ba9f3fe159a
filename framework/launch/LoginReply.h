// The game server's answer to the log-in (body after the 12-byte header):
//   0 u16 entry count   2 u16 log-in word   4 entries, 48 bytes each:
//     u16 seat (0-based), u16 code page of the nickname (0: the client's own),
//     char name[20], char nickname[20], u32 further value
//   then optionally u32 length + bytes (block 1), u32 length + bytes (block 2).
#pragma once

#include "vntypes.h"

#define LOGIN_ENTRY_SIZE 48
#define LOGIN_ENTRY_NAME 4        // offset of the name in an entry
#define LOGIN_ENTRY_NICKNAME 24   // offset of the nickname
#define LOGIN_ENTRY_TEXT 20       // size of either text
#define LOGIN_MAX_SEAT 3          // entries for higher seats are not players of the table

struct LoginReply
{
    int count;          // entries kept in `entries` (seats 0 to 3 only)
    WORD loginWord;     // kept for the chat log-in
    BYTE* entries;      // count entries of LOGIN_ENTRY_SIZE, inside the body
    DWORD block1Len;    // first trailing block: 0 when absent or not fitting
    BYTE* block1;       //   its bytes inside the body, or NULL
    DWORD block2Len;    // second trailing block, likewise
    BYTE* block2;
};

// Reads the body in place: FALSE when it is shorter than 4 + count x 48. Names and
// nicknames are terminated within their 20 bytes; entries whose seat is above 3 are
// dropped and the rest moved together. The blocks are read only when wantBlocks is set
// (block 2 only after block 1); one whose length word or bytes do not fit has length 0.
BOOL ParseLoginReply(BYTE* body, DWORD length, BOOL wantBlocks, LoginReply* out);

// The code-page converter as the log-in uses it: `src` into `dst` (dstSize bytes,
// NUL-terminated); returns the length or -1.
typedef int (*LoginNickConvertFn)(const char* src, char* dst, int dstSize, UINT fromCp, UINT toCp,
                                  void* context);

// Nicknames given in another code page than currentCp are converted and put back cut to
// 19 bytes at a character boundary of currentCp; then every entry's code-page word is
// cleared. Without a converter (NULL) the entries stay as they are.
void ConvertLoginNicknames(LoginReply* reply, UINT currentCp, LoginNickConvertFn convert,
                           void* context);

// Copies `src` into `dst` (dstSize bytes, NUL-terminated) without splitting a two-byte
// character of code page `cp` (932, 936, 949, 950; others are single-byte).
void CopyAtCharBoundary(char* dst, size_t dstSize, const char* src, UINT cp);

// The log-in word of the last successful log-in, kept process-wide for the chat log-in.
void SetLoginWord(WORD word);
WORD GetLoginWord();
