// What the application object shares with the rest of the game and that needs no Windows:
// the player records, the seat-to-view mapping, the settings table with its pet repair,
// the player table from the login reply and the send rule with its heartbeat limit.
#pragma once

#include "vntypes.h"
#include "NetFraming.h"

// One of the four players in display order (view 0 is the local or the watched player).
struct PlayerRecord
{
    PlayerRecord();

    char name[20];      // NUL-terminated account name; empty: the seat is unoccupied
    char nickname[20];  // NUL-terminated second text, shown under the name
    DWORD seat;         // the server's seat number
    DWORD lobbyValue;   // the last 32-bit value of the login entry; stored only
    DWORD status;       // 0 empty, 1 seated, 2 ready, 3 playing, 4 lost, 5 won
    DWORD team;         // 0 free, 1 team A, 2 team B
    DWORD popIndex;     // pops taken from the colour sequence
    LONG score;         // as the server last reported it
    BYTE pet;           // 1 to 3; 2 by default
};

// Integer settings by section and key (the application profile in the program).
class IProfileStore
{
public:
    virtual ~IProfileStore() {}
    virtual int GetInt(LPCSTR section, LPCSTR key, int defaultValue) = 0;
    virtual void WriteInt(LPCSTR section, LPCSTR key, int value) = 0;
};

// The clock and the connection that SendThrough uses.
class IGameSendPort
{
public:
    virtual ~IGameSendPort() {}
    virtual long long NowSeconds() = 0;                  // the C library's time()
    virtual BOOL Send(const NetMessageHeader* msg) = 0;  // FALSE when the send failed
};

// The second of the last send; set to the time of the first call.
struct HeartbeatClock
{
    BOOL started;          // FALSE until the first call
    long long lastSecond;  // time() of the last send (or of the first call)
};

// A login reply's player entry, 48 bytes: u16 seat, u16 code page of the nickname,
// char name[20], char nickname[20], u32 further value.
#define LOGIN_ENTRY_SIZE 48

// rand() % (hi - lo + 1) + lo; -1 when hi is below lo.
int RandRange(int lo, int hi);

class CGameState
{
public:
    CGameState();

// Operations
    // Server seat -> display slot 0 to 3, and back. The local seat (modulo 4 when watching)
    // shows in view 0, higher seats keep their number and lower seats move up by one.
    DWORD SeatToView(DWORD seat) const;
    DWORD ViewToSeat(DWORD view) const;

    // The settings table into the members; a pet of 0 or above 3 becomes 2 and 2 is
    // written back.
    void ReadSettings(IProfileStore& profile);

    // After a successful login: the local seat from the (raised) seat word and the player
    // table from `count` entries of LOGIN_ENTRY_SIZE bytes. Entries with an empty name and
    // entries for a seat above 3 are skipped; names are cut to 19 bytes.
    void TakeLogin(DWORD seatWord, const BYTE* entries, int count);

    // Nothing while watching; a heartbeat in a second in which something was already sent
    // is dropped; any other message is sent. A failed send of a lobby-launched run sets
    // sendFailed for good.
    void SendThrough(const NetMessageHeader* msg, HeartbeatClock& clock, IGameSendPort& port);

// Data
    DWORD localSeat;             // 0 to 3 a player, 4 or more a spectator
    PlayerRecord players[4];     // in display order
    BOOL spectator;              // localSeat is above 3
    BOOL lobbyLaunched;          // a launch record was found
    BOOL sendFailed;             // a send failed in a lobby-launched run; never cleared
    BYTE keys[10];               // Left, Right, Launch, Switch, Player1-4, Emergency, Start
    BOOL musicOn;                // background music
    BOOL effectsOn;              // effect sounds
    BOOL mouseDefault;           // mouse aiming is the default input
    DWORD mode;                  // 0: the Player keys count display positions, else seats
};
