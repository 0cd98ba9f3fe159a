// CGameSocket: the game's connection, the framework's connection with the game's table of
// at most 100 message ids and handlers. The framework sees every message first; the rest
// are looked up here and handed, as a private copy, to their handler while the socket's
// notifications are paused. Messages that come before the table window exists wait for it.
#pragma once

#include "VnGameSocket.h"

#include "GameMsgHandlers.h"

#define GAME_MAX_HANDLERS 100
#define GAME_MAX_HELD 64      // messages kept while the table window is not there yet

// Connection closed: (owner, the connection state word before the close).
typedef void (*GameClosedFn)(CGameMsgHandler* owner, int previousState);
// Framework notices: (owner, the notice message).
typedef void (*GameNoticeFn)(CGameMsgHandler* owner, NetMessageHeader* notice);

class CGameSocket : public CVnGameSocket
{
public:
    CGameSocket();
    ~CGameSocket() override;

// Operations
    BOOL AddHandler(DWORD id, GameMsgHandlerFn handler);   // FALSE, nothing added, when full
    // The start-up table and callbacks; called once, with the notifications suspended.
    void RegisterServerHandlers(CGameMsgHandler* msgHandler);
    // The table window once it is set up (NULL when it goes away); the messages that
    // waited for it are handled now, in their order.
    void AttachTable(IGameMsgTarget* target);

// Accessors
    int GetHandlerCount() const { return handlerCount; }
    DWORD GetHandlerId(int index) const { return index >= 0 && index < handlerCount && index < GAME_MAX_HANDLERS ? handlerIds[index] : 0; }
    int GetHeldCount() const { return m_nHeld; }
    int GetPlayerCount() const { return m_nPlayerCount; }   // the last login reply's entries
    const BYTE* GetPlayerEntries() const { return (const BYTE*)m_pPlayerEntries; }

// Overridables
    void OnClose(int nErrorCode) override;
    BOOL OnMessage(NetMessageHeader* pMsg) override;
    void OnKicked(NetMessageHeader* pMsg) override;
    void OnPlayerDropped(NetMessageHeader* pMsg) override;
    void OnPlayerBack(NetMessageHeader* pMsg) override;
    void OnAutoPlay(NetMessageHeader* pMsg) override;
    void OnHostedLeft(NetMessageHeader* pMsg) override;

// Data
    CGameMsgHandler* owner;                        // handed to handlers and callbacks
    int handlerCount;                              // entries used, at most GAME_MAX_HANDLERS
    DWORD handlerIds[GAME_MAX_HANDLERS];           // message ids; the first match wins
    GameMsgHandlerFn handlers[GAME_MAX_HANDLERS];  // one per id
    GameClosedFn onClosed;                         // connection closed, or NULL
    GameNoticeFn onKicked;                         // kick notice, or NULL: the framework's default
    GameNoticeFn onPlayerDropped;                  // a player's connection dropped, or NULL
    GameNoticeFn onPlayerBack;                     // a dropped player is back, or NULL
    GameNoticeFn onAutoPlay;                       // auto-play notice, or NULL
    GameNoticeFn onHostedLeft;                     // host-left notice, or NULL
    BOOL runDefaultOnDropped;                      // the framework's default runs before onPlayerDropped
    BOOL runDefaultOnBack;                         // the same for onPlayerBack

private:
    BOOL TableReady() const { return owner && owner->target; }
    int FindHandler(DWORD id) const;
    BOOL Hold(const NetMessageHeader* pMsg);
    void RunHandler(int index, const NetMessageHeader* pMsg);
    static NetMessageHeader* CopyMessage(const NetMessageHeader* pMsg);

    NetMessageHeader* m_held[GAME_MAX_HELD];   // malloc'd copies, oldest first
    int m_nHeld;                               // entries of m_held in use
};
