// The game's message handlers and what they reach: the table window's entry points
// (IGameMsgTarget), the owner object registered with the handler table (CGameMsgHandler),
// and the start-up list of ids and handlers in registration order. Portable: the table
// window implements the target, tests implement it with a recorder.
#pragma once

#include <string>

#include "vntypes.h"
#include "NetFraming.h"

class CGameState;
class CGameBoard;

// What the handlers change and call. The table window implements it once it is set up; the
// entry points of launching, items, seats and results receive the message after it passed
// the door (GameMsgCheck.h).
class IGameMsgTarget
{
public:
    virtual ~IGameMsgTarget() {}

// The application's state and the table's
    virtual CGameState& State() = 0;                   // seats and the four player records
    virtual CGameBoard& Board(DWORD view) = 0;         // view 0..3
    virtual BOOL IsRoundRunning() = 0;
    virtual void SetRoundRunning(BOOL running) = 0;
    virtual BYTE* ColourSequence() = 0;                // GM_SEQUENCE_LENGTH colours

// Services
    virtual void SendToServer(const NetMessageHeader* msg) = 0;   // the application's send rule
    virtual void PanelRedraw() = 0;                    // the background is rebuilt next frame
    virtual void RedrawScorePanel(int view) = 0;       // -1: every view
    virtual void SetPlayerExpression(DWORD view, BOOL refresh) = 0;
    virtual void SetTimedExpression(DWORD view, int kind, int seconds) = 0;
    virtual void TurnShooter(DWORD view, int angle) = 0;
    virtual void SetAimGuideSteps(int steps) = 0;      // 0 off, negative no limit
    virtual void FreezeView() = 0;                     // until the next board reset
    virtual void ShowItemEffect(DWORD view, int effect) = 0;   // 0: effect A, 1: effect B
    virtual void PlayEffect(int n) = 0;
    virtual void PlayItemSound(BYTE kind) = 0;
    // String 10 with `word` in the themed box; then the table closes the normal way (display
    // mode, music, goodbye to the server) and the program ends with code 0.
    virtual void CheatNotice(LPCSTR word) = 0;

// Entry points of the launching, item and seat work
    virtual void Launch(DWORD view, const NetMessageHeader* msg, int angle) = 0;
    virtual void OnFall(const NetMessageHeader* msg) = 0;
    virtual void OnPopAdded(const NetMessageHeader* msg) = 0;
    virtual void OnAddBubbles(const NetMessageHeader* msg) = 0;
    virtual void OnRandomBubbles(const NetMessageHeader* msg) = 0;
    virtual void OnClearRows(const NetMessageHeader* msg) = 0;
    virtual void OnItemGiven(const NetMessageHeader* msg) = 0;
    virtual void OnUseItem(const NetMessageHeader* msg) = 0;
    virtual void OnItemUsed(const NetMessageHeader* msg) = 0;
    virtual void OnItemQueued(const NetMessageHeader* msg) = 0;
    virtual void OnEmergency(const NetMessageHeader* msg) = 0;
    virtual void OnEmergencyState(const NetMessageHeader* msg) = 0;
    virtual void OnGameStart(const NetMessageHeader* msg) = 0;
    virtual void OnPlayerFinished(const NetMessageHeader* msg) = 0;
    virtual void OnPeerReady(const NetMessageHeader* msg) = 0;
    virtual void OnBoardReset(const NetMessageHeader* msg) = 0;
    virtual void OnBackToSeat() = 0;
    virtual void OnResult(const NetMessageHeader* msg) = 0;
    // A round start (GM_GAME_START) or a board reset (GM_BOARD_RESET) that the door refused,
    // with the door's verdict (GameMsgCheck.h); nothing of it was applied.
    virtual void OnStartRefused(DWORD id, int verdict) = 0;

// Connection callbacks
    virtual void OnPlayerDropped(const NetMessageHeader* notice) = 0;
    virtual void OnPlayerBack(const NetMessageHeader* notice) = 0;
};

// The owner handed to every handler and callback. It has no behaviour of its own; its
// target is the table window while it exists, NULL before (handlers then do nothing).
class CGameMsgHandler
{
public:
    CGameMsgHandler() : target(NULL) {}
    virtual ~CGameMsgHandler() {}

// Data
    std::string text1;          // empty
    std::string text2;          // empty
    IGameMsgTarget* target;     // the table window, or NULL until it is set up
};

// A handler takes the whole message (header and body) and its owner.
typedef void (*GameMsgHandlerFn)(NetMessageHeader* msg, void* owner);

struct GameMsgRegistration
{
    DWORD id;
    GameMsgHandlerFn handler;
};

// The start-up table, in registration order (GM_FALL twice; the first entry serves).
#define GM_SERVER_HANDLER_COUNT 36
extern const GameMsgRegistration g_serverHandlers[GM_SERVER_HANDLER_COUNT];

// The handler registered first for `id`, or NULL.
GameMsgHandlerFn FindServerHandler(DWORD id);
