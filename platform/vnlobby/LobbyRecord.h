// The 496-byte launch block as the lobby writes it, and the quoting of its command line.
// Little-endian; every text is cut to its field minus one and NUL-terminated.
//
//   0 u32 seat (1-based)  4 name[20]         24 second text[20]   44 text C[40]
//  84 u16 log-in number  86 text B[40]      126 game host[40]    166 u16 game port
// 168 lobby text[256]   424 chat host[40]   464 u16 chat port    466 chat text[16]
// 484 u32 chat number   488 u32 lobby number 492 4 bytes of zero
#pragma once

#include <cstddef>
#include <string>

const size_t kLobbyBlockSize = 496;
const int kLobbyArgsShort = 13;  // without the lobby number
const int kLobbyArgsLong = 14;

// Fills `block` from the 13 or 14 launch arguments (seat, name, second text, text C, log-in
// number, text B, game host, game port, lobby text, chat host, chat port, chat text, chat
// number[, lobby number]). False, with `block` zero, when the count is wrong, the seat is
// below 1 or a port is outside 1 to 65535.
bool BuildLobbyBlock(int count, const char* const* args, unsigned char* block);

// Appends " " and `arg` quoted so that the C library's command-line parser reads it back.
void AppendQuotedArg(std::string& cmd, const char* arg);
