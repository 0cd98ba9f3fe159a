// Arbitrary bytes as the log-in's hand-over to the game state: a seat word, then whole
// entries of the reply. Every kept player has a terminated name and nickname, a seat of 0
// to 3, and the local seat shows in view 0.
#include <stdlib.h>
#include <string.h>
#include <vector>

#include "GameState.h"
#include "LoginReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    DWORD seatWord =
        DWORD(data[0]) | DWORD(data[1]) << 8 | DWORD(data[2]) << 16 | DWORD(data[3]) << 24;
    // Exactly the entries' bytes, so that ASan sees a read beyond the last one.
    int count = int((size - 4) / LOGIN_ENTRY_SIZE);
    std::vector<BYTE> entries(data + 4, data + 4 + size_t(count) * LOGIN_ENTRY_SIZE);
    CGameState state;
    state.TakeLogin(seatWord, entries.empty() ? NULL : entries.data(), count);
    for (const PlayerRecord& p : state.players) {
        if (strnlen(p.name, sizeof p.name) == sizeof p.name ||
            strnlen(p.nickname, sizeof p.nickname) == sizeof p.nickname)
            abort();
        if (p.name[0] && p.seat > 3)
            abort();
    }
    if (!state.spectator && state.SeatToView(state.localSeat) != 0)
        abort();
    return 0;
}
