// The launch record the lobby hands the client: 496 bytes, little-endian, texts
// NUL-terminated within their fields. It arrives as 13 or 14 command-line arguments or as
// a named file mapping holding the same bytes.
//
//   0 u32 seat word      4 name[20]        24 second text[20]   44 text C[40]
//  84 u16 log-in number 86 text B[40]     126 game host[40]    166 u16 game port
// 168 lobby text[256]  424 chat host[40]  464 u16 chat port    466 chat text[16]
// 484 u32 chat number  488 u32 lobby number 492 4 bytes not filled from the command line
#pragma once

#include <string>

#include "vntypes.h"

#define LAUNCH_RECORD_SIZE 496

struct LaunchRecord
{
    DWORD seatWord;         // the lobby's 1-based seat; minus one once read (see ReadLaunchRecord)
    char name[20];          // the user's own name
    char secondText[20];    // second user text (chat log-in)
    char textC[40];         // log-in text C (log-in body)
    WORD loginNumber;       // log-in number (log-in body)
    char textB[40];         // log-in text B (log-in body, chat log-in)
    char gameHost[40];      // game server: dotted address or host name
    WORD gamePort;          //   and port, 1 to 65535
    char lobbyText[256];    // the lobby's own text; carried, not used
    char chatHost[40];      // chat server
    WORD chatPort;          //   and port, 1 to 65535
    char chatText[16];      // optional chat log-in text
    DWORD chatNumber;       // optional chat log-in number
    DWORD lobbyNumber;      // the lobby's own number; 0 when not given
    BYTE reserved[4];       // not filled from the command line
};

static_assert(sizeof(LaunchRecord) == LAUNCH_RECORD_SIZE, "the lobby's record is 496 bytes");
static_assert(offsetof(LaunchRecord, loginNumber) == 84 && offsetof(LaunchRecord, gamePort) == 166 &&
              offsetof(LaunchRecord, chatHost) == 424 && offsetof(LaunchRecord, chatText) == 466 &&
              offsetof(LaunchRecord, chatNumber) == 484 && offsetof(LaunchRecord, reserved) == 492,
              "field offsets as the lobby writes them");

// Why a launch record was refused.
enum LaunchRecordError
{
    LAUNCH_OK = 0,
    LAUNCH_NO_RECORD,     // the argument count fits neither form
    LAUNCH_SHORT_BLOCK,   // the shared block holds fewer than 496 bytes
    LAUNCH_BAD_SEAT,      // the lobby's seat is below 1
    LAUNCH_BAD_PORT,      // a port outside 1 to 65535
    LAUNCH_NO_MAPPING,    // the named mapping cannot be opened or mapped
};

// The command-line form: argv[0] the program, then 13 or 14 arguments (seat, name, second
// text, text C, log-in number, text B, game host, game port, lobby text, chat host, chat
// port, chat text, chat number[, lobby number]). Texts are cut to their field size minus
// one; numbers read as atol does. The seat is stored minus one. On refusal *rec is zero.
LaunchRecordError ParseLaunchArgs(int argc, const char* const* argv, LaunchRecord* rec);

// The shared-memory form: the first 496 of `size` bytes. Every text is terminated within its
// field; the seat is stored minus one. On refusal *rec is zero.
LaunchRecordError ParseLaunchBlock(const void* data, size_t size, LaunchRecord* rec);

// Appends " " and `arg` quoted so that the C library's command-line parser reads it back
// unchanged (how the lobby passes the texts).
void AppendLaunchArg(std::string& cmd, const char* arg);

// The process-wide record, and reading it at start-up: the command line (13 or 14
// arguments) or the file mapping named by the only argument, opened read-only. FALSE when
// neither form fits, the mapping cannot be had or the record is refused; the record is
// then zero. The log-in texts are never written to a log or shown.
extern LaunchRecord g_launchRecord;
BOOL ReadLaunchRecord();
// The reason of the last ReadLaunchRecord.
LaunchRecordError GetLaunchRecordError();
