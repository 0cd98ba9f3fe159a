// The course of a round at the table as the round messages drive it: the start, peers
// ready, a player finished, the results, the board reset, the local player's team and ready,
// and the dropped and returning players. Portable: the table window supplies the target and
// the round members; tests supply a recorder.
#pragma once

#include "GameMsgHandlers.h"

// The table window's members that a round changes beside the player records.
struct RoundTable
{
    BOOL roundRunning;     // play is on
    int startCountdown;    // seconds to the start; 3 at the start
    int resultOrder[4];    // by seat: the order values of the last result; -1 none
    BOOL resultShown;      // the order pictures are drawn
    int shotsInFlight;     // 0 at the start
    int shotTimer;         // 10 at the start
};

// What the round rules need of the table window beyond the message target.
class IRoundHost
{
public:
    virtual ~IRoundHost() {}
    virtual void BoardLoaded(DWORD view) = 0;   // the view's board picture is redrawn
    virtual void ClearLocalItems() = 0;         // the effect queue and the held items emptied
    // String 5 (won) or 6 (lost) formatted with `points` as the view's floating score text.
    virtual void ShowResultText(DWORD view, BOOL won, LONG points) = 0;
    virtual void UnfreezeView() = 0;            // the game view's animations run again
};

// The ids of the resource strings the rules use.
#define ROUND_STR_WON 5
#define ROUND_STR_LOST 6
#define ROUND_STR_DROPPED 20
#define ROUND_STR_BACK 21

// Handlers of checked messages (the door passed them).
void RoundGameStart(IGameMsgTarget& t, IRoundHost& h, RoundTable& r, const NetMessageHeader* msg);
void RoundPeerReady(IGameMsgTarget& t, const NetMessageHeader* msg);
// Returns TRUE when the local seat finished.
BOOL RoundPlayerFinished(IGameMsgTarget& t, IRoundHost& h, RoundTable& r, const NetMessageHeader* msg);
void RoundResult(IGameMsgTarget& t, IRoundHost& h, RoundTable& r, const NetMessageHeader* msg);
void RoundBoardReset(IGameMsgTarget& t, IRoundHost& h, const NetMessageHeader* msg);

// Local actions. JoinTeam sets the team and sends GM_TEAM; Ready does nothing (FALSE) while
// ready or playing, else empties the local board, sets status 2 and sends GM_READY.
void RoundJoinTeam(IGameMsgTarget& t, DWORD team);
BOOL RoundReady(IGameMsgTarget& t);

// The first of views 1 to 3 whose player's name equals `name` byte for byte (the name ends
// at a NUL or after `length` bytes) and, when `only` is given, whose only[view] is set; -1 none.
int RoundFindNamedView(const CGameState& state, const BYTE* name, DWORD length,
                       const BOOL* only = NULL);

// The grey of a portrait pixel (5-6-5): g = 0.299 R + 0.587 G + 0.114 B on 8-bit
// components, truncated, stored as (g, g, g).
WORD RoundGreyPixel(WORD pixel);
