// The lobby's launch block and command-line quoting.
#include "LobbyRecord.h"

#include <cstdlib>
#include <cstring>

namespace {

// Numbers read as atol would, held within 32 bits.
long Number(const char* text)
{
    long long v = strtoll(text, NULL, 10);
    if (v > 0x7FFFFFFFLL)
        v = 0x7FFFFFFFLL;
    if (v < -0x80000000LL)
        v = -0x80000000LL;
    return long(v);
}

void PutText(unsigned char* block, size_t offset, size_t size, const char* text)
{
    size_t n = strlen(text);
    if (n > size - 1)
        n = size - 1;
    memcpy(block + offset, text, n);
}

void PutU16(unsigned char* block, size_t offset, unsigned long v)
{
    block[offset] = (unsigned char)(v & 0xFF);
    block[offset + 1] = (unsigned char)((v >> 8) & 0xFF);
}

void PutU32(unsigned char* block, size_t offset, unsigned long v)
{
    PutU16(block, offset, v & 0xFFFF);
    PutU16(block, offset + 2, (v >> 16) & 0xFFFF);
}

bool IsPort(long v)
{
    return v >= 1 && v <= 65535;
}

}  // namespace

bool BuildLobbyBlock(int count, const char* const* args, unsigned char* block)
{
    memset(block, 0, kLobbyBlockSize);
    if ((count != kLobbyArgsShort && count != kLobbyArgsLong) || !args)
        return false;
    for (int i = 0; i < count; ++i)
        if (!args[i])
            return false;
    long seat = Number(args[0]);
    long gamePort = Number(args[7]);
    long chatPort = Number(args[10]);
    if (seat < 1 || !IsPort(gamePort) || !IsPort(chatPort))
        return false;
    PutU32(block, 0, (unsigned long)seat);
    PutText(block, 4, 20, args[1]);
    PutText(block, 24, 20, args[2]);
    PutText(block, 44, 40, args[3]);
    PutU16(block, 84, (unsigned long)Number(args[4]) & 0xFFFF);
    PutText(block, 86, 40, args[5]);
    PutText(block, 126, 40, args[6]);
    PutU16(block, 166, (unsigned long)gamePort);
    PutText(block, 168, 256, args[8]);
    PutText(block, 424, 40, args[9]);
    PutU16(block, 464, (unsigned long)chatPort);
    PutText(block, 466, 16, args[11]);
    PutU32(block, 484, (unsigned long)Number(args[12]));
    PutU32(block, 488, count == kLobbyArgsLong ? (unsigned long)Number(args[13]) : 0);
    return true;
}

void AppendQuotedArg(std::string& cmd, const char* arg)
{
    cmd += " \"";
    size_t slashes = 0;
    for (const char* p = arg; *p; ++p) {
        if (*p == '\\') {
            ++slashes;
            continue;
        }
        // Backslashes are doubled only before a quote, which gets one of its own.
        cmd.append(*p == '"' ? slashes * 2 + 1 : slashes, '\\');
        slashes = 0;
        cmd += *p;
    }
    cmd.append(slashes * 2, '\\');
    cmd += '"';
}
