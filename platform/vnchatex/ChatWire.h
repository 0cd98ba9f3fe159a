// The chat control's wire form with its chat server (tools/tableserver.py serves one a table).
// A frame is u8 kind, u16 payload length (little-endian), then the payload, of at most
// kMaxPayload bytes; a longer one ends the connection on either side.
//   from the control: 1 log-in: the user's name (1..19 bytes)
//                     2 line: the text (1..240 bytes)
//   from the server:  0x81 log-in answer: 1 byte, 1 in, 2 refused (the name is not at the table)
//                     0x82 line: the sender's name, NUL, the text
// Names and texts are code page 936 bytes, none below 0x20.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string>

namespace chatwire {

enum Kind : uint8_t
{
    kLogin = 1,
    kLine = 2,
    kAnswer = 0x81,
    kRelayed = 0x82,
};

enum Limits : size_t
{
    kHeader = 3,
    kMaxName = 19,
    kMaxText = 240,
    kMaxPayload = kMaxName + 1 + kMaxText,
};

enum Answer : uint8_t
{
    kIn = 1,
    kRefused = 2,
};

// 1..max bytes, none below 0x20.
bool IsText(const std::string& s, size_t max);

// Appends the frame to out; false (out unchanged) when the name or text is not IsText.
bool PutLogin(std::string& out, const std::string& name);
bool PutLine(std::string& out, const std::string& text);

struct Frame
{
    uint8_t kind;          // Kind
    std::string payload;   // at most kMaxPayload bytes
};

enum Taken
{
    kNeedMore,   // no whole frame at the front yet
    kTook,       // *f holds the first frame, which is gone from buf
    kTooLong,    // the first frame's length is over kMaxPayload
};
Taken TakeFrame(std::string& buf, Frame* f);

// A relayed line's name and text; false when the payload is not name NUL text within the limits.
bool SplitRelayed(const std::string& payload, std::string* name, std::string* text);

}  // namespace chatwire
