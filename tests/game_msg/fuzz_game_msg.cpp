// Fuzz target of the game messages' door and handlers: the first byte picks a message id of
// the table (or, past its end, takes the next four bytes as a raw id); the rest is the body.
// A body the door passes is handed to its handler on a recording table; a refused start or
// reset only reports its verdict. The first run also replays the case table and stops on any
// verdict that differs from it.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string>

#include "GameMsgCases.h"
#include "GameMsgCheck.h"
#include "GameMsgHandlers.h"
#include "RecordingTarget.h"

static void Handle(DWORD id, const std::string& body)
{
    GameMsgVerdict v = CheckGameMessageBody(id, (const BYTE*)body.data(), DWORD(body.size()));
    GameMsgHandlerFn fn = FindServerHandler(id);
    if (!fn)
        return;
    static RecordingTarget* t = new RecordingTarget();
    static CGameMsgHandler owner;
    owner.target = t;
    t->calls.clear();
    t->sent.clear();
    t->entryMessages.clear();
    t->roundRunning = (body.size() & 1) != 0;
    Message m(id, body);
    fn(m.header(), &owner);
    // A refused start or reset is only reported, with the door's own verdict.
    char report[32] = "";
    if (id == GM_GAME_START || id == GM_BOARD_RESET)
        snprintf(report, sizeof report, "refused %05X %d", unsigned(id & 0xFFFFF), int(v));
    const bool reported = t->calls.size() == 1 && t->calls[0] == report && t->sent.empty();
    if (v != GMV_OK && !t->calls.empty() && !reported) {
        fprintf(stderr, "refused message %08X reached the table\n", (unsigned)id);
        abort();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool replayed = false;
    if (!replayed) {
        replayed = true;
        for (const GameMsgCase& c : GameMsgCases()) {
            if (CheckGameMessageBody(c.id, (const BYTE*)c.body.data(), DWORD(c.body.size())) != c.verdict) {
                fprintf(stderr, "case \"%s\" has another verdict\n", c.name.c_str());
                abort();
            }
            Handle(c.id, c.body);
        }
    }
    if (size < 1)
        return 0;
    DWORD id;
    size_t at = 1;
    if (data[0] < GM_SERVER_HANDLER_COUNT) {
        id = g_serverHandlers[data[0]].id;
    } else {
        if (size < 5)
            return 0;
        id = data[1] | data[2] << 8 | data[3] << 16 | (DWORD)data[4] << 24;
        at = 5;
    }
    Handle(id, std::string((const char*)data + at, size - at));
    return 0;
}
