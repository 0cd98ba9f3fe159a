// The door of every game message: its body's minimum length and the ranges of the fields
// that the handlers use as indices or counts. A message that fails is ignored before
// anything is indexed. Portable.
#pragma once

#include "vntypes.h"
#include "NetFraming.h"

#define GM_MAX_SEAT 3
#define GM_MAX_ROW 13
#define GM_MAX_COLUMN 7       // a long row's last cell; a short row's is checked on the board
#define GM_MAX_COLOUR 9
#define GM_MAX_CEILING 13
#define GM_BOARD_CELLS 112    // 14 x 8: no list of cells can name more
#define GM_MAX_RANDOM_ROUNDS 16  // rounds of seven pops: more than fill a board

// Why a body was refused, for tests and the log.
enum GameMsgVerdict
{
    GMV_OK = 0,
    GMV_UNKNOWN_ID,     // not a message of the table
    GMV_TOO_SHORT,      // body shorter than its fixed part
    GMV_SEAT,           // a seat outside 0..3 (or -1 where "every player" is allowed)
    GMV_ROW,            // a row outside 0..13
    GMV_COLUMN,         // a column outside 0..7
    GMV_COUNT,          // more entries than the body holds or than a board holds
    GMV_COLOUR,         // a colour outside 0..9
    GMV_SEQUENCE,       // a sequence index outside 0..254
    GMV_CEILING,        // a ceiling outside 0..13
    GMV_VALUE,          // another field outside its set (team, pet)
};

// Checks the body of message `id`, `length` bytes at `body`.
GameMsgVerdict CheckGameMessageBody(DWORD id, const BYTE* body, DWORD length);

// An id of the table's messages.
inline BOOL IsGameMessageId(DWORD id) { return CheckGameMessageBody(id, NULL, 0) != GMV_UNKNOWN_ID; }

// The same for a complete message as it is handed over (header, then body).
inline GameMsgVerdict CheckGameMessage(const NetMessageHeader* msg)
{
    return CheckGameMessageBody(msg->id, NetBody(msg), msg->length);
}
