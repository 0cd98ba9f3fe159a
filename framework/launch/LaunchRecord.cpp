// Parsing both forms of the lobby's launch record; see LaunchRecord.h for the layout.
#include "LaunchRecord.h"

#include <stdlib.h>
#include <string.h>

namespace {

void CopyText(char* field, size_t fieldSize, const char* text)
{
    size_t n = strlen(text);
    if (n > fieldSize - 1)
        n = fieldSize - 1;
    memcpy(field, text, n);
    field[n] = 0;
}

// The record's texts, so that a block from the lobby can be terminated field by field.
struct TextField { size_t offset, size; };
const TextField kTextFields[] = {
    {offsetof(LaunchRecord, name), 20},      {offsetof(LaunchRecord, secondText), 20},
    {offsetof(LaunchRecord, textC), 40},     {offsetof(LaunchRecord, textB), 40},
    {offsetof(LaunchRecord, gameHost), 40},  {offsetof(LaunchRecord, lobbyText), 256},
    {offsetof(LaunchRecord, chatHost), 40},  {offsetof(LaunchRecord, chatText), 16},
};

// atol as the Windows C library has it: decimal, saturated at the 32-bit range.
long ReadNumber(const char* text)
{
    long long v = strtoll(text, NULL, 10);
    if (v > 0x7FFFFFFFLL)
        v = 0x7FFFFFFFLL;
    if (v < -0x80000000LL)
        v = -0x80000000LL;
    return long(v);
}

BOOL IsPort(long value)
{
    return value >= 1 && value <= 65535;
}

// The lobby's seat and both ports as they arrived; stores the seat minus one.
LaunchRecordError Finish(LaunchRecord* rec, long seat, long gamePort, long chatPort)
{
    LaunchRecordError err = LAUNCH_OK;
    if (seat < 1)
        err = LAUNCH_BAD_SEAT;
    else if (!IsPort(gamePort) || !IsPort(chatPort))
        err = LAUNCH_BAD_PORT;
    if (err != LAUNCH_OK) {
        memset(rec, 0, sizeof *rec);
        return err;
    }
    rec->seatWord = DWORD(seat) - 1;
    return LAUNCH_OK;
}

} // namespace

LaunchRecordError ParseLaunchArgs(int argc, const char* const* argv, LaunchRecord* rec)
{
    memset(rec, 0, sizeof *rec);
    if ((argc != 14 && argc != 15) || !argv)
        return LAUNCH_NO_RECORD;
    for (int i = 1; i < argc; ++i)
        if (!argv[i])
            return LAUNCH_NO_RECORD;
    long seat = ReadNumber(argv[1]);
    CopyText(rec->name, sizeof rec->name, argv[2]);
    CopyText(rec->secondText, sizeof rec->secondText, argv[3]);
    CopyText(rec->textC, sizeof rec->textC, argv[4]);
    rec->loginNumber = WORD(ReadNumber(argv[5]));
    CopyText(rec->textB, sizeof rec->textB, argv[6]);
    CopyText(rec->gameHost, sizeof rec->gameHost, argv[7]);
    long gamePort = ReadNumber(argv[8]);
    CopyText(rec->lobbyText, sizeof rec->lobbyText, argv[9]);
    CopyText(rec->chatHost, sizeof rec->chatHost, argv[10]);
    long chatPort = ReadNumber(argv[11]);
    CopyText(rec->chatText, sizeof rec->chatText, argv[12]);
    rec->chatNumber = DWORD(ReadNumber(argv[13]));
    rec->lobbyNumber = argc == 15 ? DWORD(ReadNumber(argv[14])) : 0;
    rec->gamePort = WORD(gamePort);
    rec->chatPort = WORD(chatPort);
    return Finish(rec, seat, gamePort, chatPort);
}

LaunchRecordError ParseLaunchBlock(const void* data, size_t size, LaunchRecord* rec)
{
    memset(rec, 0, sizeof *rec);
    if (!data || size < LAUNCH_RECORD_SIZE)
        return LAUNCH_SHORT_BLOCK;
    memcpy(rec, data, LAUNCH_RECORD_SIZE);
    for (const TextField& f : kTextFields)
        ((char*)rec)[f.offset + f.size - 1] = 0;
    // The seat word is unsigned in the block; anything above LONG's range is no seat.
    long seat = rec->seatWord > 0x7FFFFFFF ? -1 : long(rec->seatWord);
    return Finish(rec, seat, rec->gamePort, rec->chatPort);
}

void AppendLaunchArg(std::string& cmd, const char* arg)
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
