// The application object's portable rules; see GameState.h.
#include "GameState.h"

#include <stdlib.h>
#include <string.h>

#include "GameMessages.h"

namespace {

// The settings table: section, key, default. The first ten are keys[0] to keys[9].
struct SettingRow
{
    const char* section;
    const char* key;
    int defaultValue;
};

// Row order is the contract: ReadSettings stores row i in keys[i], so moving a row gives its key
// to another action.
const SettingRow kKeyRows[10] = {
    {"KEYBOARD", "Left", 37},    {"KEYBOARD", "Right", 39},   {"KEYBOARD", "Launch", 32},
    {"KEYBOARD", "Switch", 83},  {"KEYBOARD", "Player1", 49}, {"KEYBOARD", "Player2", 50},
    {"KEYBOARD", "Player3", 51}, {"KEYBOARD", "Player4", 52}, {"KEYBOARD", "Emergency", 114},
    {"KEYBOARD", "Start", 113},
};

// A text field of `width` bytes copied into a record field of 20: at most 19 bytes and a NUL,
// whether or not the source is terminated within its field.
void CopyName(char (&dst)[20], const BYTE* src, size_t width)
{
    size_t n = 0;
    while (n < width && n < sizeof dst - 1 && src[n])
        ++n;
    memcpy(dst, src, n);
    // Clears the whole rest of the field, so nothing of a longer earlier name remains. A source
    // with all 20 bytes filled gives 19 characters and one NUL.
    memset(dst + n, 0, sizeof dst - n);
}

inline DWORD GetU32(const BYTE* p) { return NetGetU32(p); }
inline WORD GetU16(const BYTE* p) { return (WORD)(p[0] | (p[1] << 8)); }

} // namespace

PlayerRecord::PlayerRecord()
{
    // Wipes the record as raw bytes, so it must hold plain data only; the pet is set afterwards or
    // it would be wiped too.
    memset(this, 0, sizeof *this);
    pet = 2;
}

// Both ends are included: for 1 and 3 the span is 3, the remainder 0 to 2 and the result 1 to 3. A
// reversed range gives -1.
int RandRange(int lo, int hi)
{
    if (hi < lo)
        return -1;
    long long span = (long long)hi - lo + 1;  // no overflow for the widest range
    return (int)(rand() % span + lo);
}

CGameState::CGameState()
    : localSeat(0), spectator(FALSE), lobbyLaunched(FALSE), sendFailed(FALSE), musicOn(FALSE),
      effectsOn(FALSE), mouseDefault(FALSE), mode(0)
{
    memset(keys, 0, sizeof keys);
}

// The own seat is view 0, lower seats move up by one and higher ones keep their number. With own
// seat 2, seats 0, 1, 2, 3 become views 1, 2, 0, 3. ViewToSeat is the inverse, so change both
// together.
DWORD CGameState::SeatToView(DWORD seat) const
{
    DWORD s = spectator ? localSeat % 4 : localSeat;
    if (seat == s)
        return 0;
    return seat > s ? seat : seat + 1;
}

DWORD CGameState::ViewToSeat(DWORD view) const
{
    DWORD s = spectator ? localSeat % 4 : localSeat;
    if (view == 0)
        return s;
    return view > s ? view : view - 1;
}

void CGameState::ReadSettings(IProfileStore& profile)
{
    for (int i = 0; i < 10; ++i)
        keys[i] = (BYTE)profile.GetInt(kKeyRows[i].section, kKeyRows[i].key, kKeyRows[i].defaultValue);
    mode = (DWORD)profile.GetInt("KEYBOARD", "Mode", 0);
    musicOn = profile.GetInt("SOUND", "MUSIC", 1);
    effectsOn = profile.GetInt("SOUND", "EFFECT", 1);
    mouseDefault = profile.GetInt("KEYBOARD", "MouseDefault", 1);
    int pet = profile.GetInt("PET", "CURRENTPET", 2);
    // Tested before the cast to BYTE, which would turn 258 into a valid 2. The default is also
    // written back to the profile.
    if (pet == 0 || pet > 3 || pet < 0) {
        pet = 2;
        profile.WriteInt("PET", "CURRENTPET", 2);
    }
    players[0].pet = (BYTE)pet;
}

void CGameState::TakeLogin(DWORD seatWord, const BYTE* entries, int count)
{
    // The word counts from 1, so 1 to 4 are players and 5 gives seat 4, a spectator. Both members
    // must be set before the loop, since SeatToView reads them.
    localSeat = seatWord - 1;
    spectator = localSeat > 3;
    for (int i = 0; entries && i < count; ++i) {
        const BYTE* e = entries + (size_t)i * LOGIN_ENTRY_SIZE;
        DWORD seat = GetU16(e);
        if (!e[4] || seat > 3)
            continue;  // an empty seat, or a seat no view shows
        DWORD view = SeatToView(seat);
        if (view > 3)
            continue;
        PlayerRecord& p = players[view];
        CopyName(p.name, e + 4, 20);
        CopyName(p.nickname, e + 24, 20);
        p.seat = seat;
        p.lobbyValue = GetU32(e + 44);
        p.status = 1;
        p.team = 0;
    }
}

void CGameState::SendThrough(const NetMessageHeader* msg, HeartbeatClock& clock, IGameSendPort& port)
{
    if (spectator || !msg)
        return;
    if (!clock.started) {
        clock.started = TRUE;
        clock.lastSecond = port.NowSeconds();
    }
    long long now = port.NowSeconds();
    // A heartbeat is dropped if the clock already stands at this second: after another message in
    // second 100, the next one goes out in 101 at the earliest.
    if (now == clock.lastSecond && msg->id == GM_HEARTBEAT)
        return;
    if (now != clock.lastSecond)
        clock.lastSecond = now;
    // Send must stay the left operand, or nothing would be sent when the lobby did not launch the
    // game.
    if (!port.Send(msg) && lobbyLaunched)
        sendFailed = TRUE;
}
