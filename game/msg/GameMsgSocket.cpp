// See GameMsgSocket.h.
#include <afxwin.h>

#include "GameMsgSocket.h"

#include <stdlib.h>
#include <string.h>

#include "GameMsgCheck.h"

namespace {

// Closing the connection closes the table as the user would: through the thread's main window.
void CloseTableWindow(CGameMsgHandler*, int)
{
    CWnd* pWnd = AfxGetMainWnd();
    if (pWnd && ::IsWindow(pWnd->m_hWnd))
        pWnd->SendMessage(WM_CLOSE);
}

void TablePlayerDropped(CGameMsgHandler* owner, NetMessageHeader* notice)
{
    if (owner && owner->target)
        owner->target->OnPlayerDropped(notice);
}

void TablePlayerBack(CGameMsgHandler* owner, NetMessageHeader* notice)
{
    if (owner && owner->target)
        owner->target->OnPlayerBack(notice);
}

}  // namespace

CGameSocket::CGameSocket()
    : owner(NULL), handlerCount(0), onClosed(NULL), onKicked(NULL), onPlayerDropped(NULL),
      onPlayerBack(NULL), onAutoPlay(NULL), onHostedLeft(NULL), runDefaultOnDropped(FALSE),
      runDefaultOnBack(FALSE), m_nHeld(0)
{
    memset(handlerIds, 0, sizeof handlerIds);
    memset(handlers, 0, sizeof handlers);
    memset(m_held, 0, sizeof m_held);
}

CGameSocket::~CGameSocket()
{
    for (int i = 0; i < m_nHeld; i++)
        free(m_held[i]);
    m_nHeld = 0;
}

// ---- The table ------------------------------------------------------------------------------

BOOL CGameSocket::AddHandler(DWORD id, GameMsgHandlerFn handler)
{
    if (handlerCount >= GAME_MAX_HANDLERS)
        return FALSE;
    handlerIds[handlerCount] = id;
    handlers[handlerCount] = handler;
    handlerCount++;
    return TRUE;
}

void CGameSocket::RegisterServerHandlers(CGameMsgHandler* msgHandler)
{
    owner = msgHandler;
    onClosed = CloseTableWindow;
    onPlayerDropped = TablePlayerDropped;
    onPlayerBack = TablePlayerBack;
    runDefaultOnDropped = FALSE;
    runDefaultOnBack = FALSE;
    for (const GameMsgRegistration& r : g_serverHandlers)
        AddHandler(r.id, r.handler);
}

int CGameSocket::FindHandler(DWORD id) const
{
    for (int i = 0; i < handlerCount; i++)
        if (handlerIds[i] == id)
            return i;
    return -1;
}

NetMessageHeader* CGameSocket::CopyMessage(const NetMessageHeader* pMsg)
{
    size_t size = NetHeaderSize(pMsg->id) + (size_t)pMsg->length;
    // Room for the whole header struct even when the message has the 8-byte form.
    NetMessageHeader* pCopy = (NetMessageHeader*)malloc(size < sizeof(NetMessageHeader) ? sizeof(NetMessageHeader) : size);
    if (pCopy)
        memcpy(pCopy, pMsg, size);
    return pCopy;
}

void CGameSocket::RunHandler(int index, const NetMessageHeader* pMsg)
{
    NetMessageHeader* pCopy = CopyMessage(pMsg);
    if (!pCopy)
        return;   // dropped
    // A handler may show a box or run a dialog: no further message may reach the table
    // meanwhile. Notifications already paused by our caller stay paused.
    BOOL bWasEnabled = IsReceiveEnabled();
    SuspendReceive();
    handlers[index](pCopy, owner);
    if (bWasEnabled)
        ResumeReceive();
    free(pCopy);
}

BOOL CGameSocket::Hold(const NetMessageHeader* pMsg)
{
    if (m_nHeld >= GAME_MAX_HELD)
        return FALSE;
    NetMessageHeader* pCopy = CopyMessage(pMsg);
    if (!pCopy)
        return FALSE;
    m_held[m_nHeld++] = pCopy;
    return TRUE;
}

void CGameSocket::AttachTable(IGameMsgTarget* target)
{
    if (!owner)
        return;
    owner->target = target;
    if (!target)
        return;
    // Handlers may attach again or close: take the list first.
    NetMessageHeader* held[GAME_MAX_HELD];
    int count = m_nHeld;
    memcpy(held, m_held, sizeof held);
    m_nHeld = 0;
    for (int i = 0; i < count; i++) {
        int index = FindHandler(held[i]->id);
        if (index >= 0 && TableReady())
            RunHandler(index, held[i]);
        free(held[i]);
    }
}

// ---- Overridables ---------------------------------------------------------------------------

BOOL CGameSocket::OnMessage(NetMessageHeader* pMsg)
{
    if (CVnGameSocket::OnMessage(pMsg))
        return TRUE;
    if (!TableReady()) {
        // Before the table window exists (the log-in, the window's set-up) a game message
        // waits for it; one that finds no room is dropped.
        if (!IsGameMessageId(pMsg->id) && FindHandler(pMsg->id) < 0)
            return FALSE;
        Hold(pMsg);
        return TRUE;
    }
    int index = FindHandler(pMsg->id);
    if (index < 0)
        return FALSE;
    RunHandler(index, pMsg);
    return TRUE;
}

void CGameSocket::OnClose(int nErrorCode)
{
    if (m_bClosing || m_bExactRead) {
        // Not a close yet: the framework finishes a blocking read first, or is closing itself.
        CVnGameSocket::OnClose(nErrorCode);
        return;
    }
    int previous = GetConnectState();
    m_nConnectState = 0;
    CVnGameSocket::OnClose(nErrorCode);
    if (onClosed)
        onClosed(owner, previous);
}

void CGameSocket::OnKicked(NetMessageHeader* pMsg)
{
    if (onKicked)
        onKicked(owner, pMsg);
    else
        CVnGameSocket::OnKicked(pMsg);
}

void CGameSocket::OnPlayerDropped(NetMessageHeader* pMsg)
{
    if (!onPlayerDropped || runDefaultOnDropped)
        CVnGameSocket::OnPlayerDropped(pMsg);
    if (onPlayerDropped)
        onPlayerDropped(owner, pMsg);
}

void CGameSocket::OnPlayerBack(NetMessageHeader* pMsg)
{
    if (!onPlayerBack || runDefaultOnBack)
        CVnGameSocket::OnPlayerBack(pMsg);
    if (onPlayerBack)
        onPlayerBack(owner, pMsg);
}

void CGameSocket::OnAutoPlay(NetMessageHeader* pMsg)
{
    if (onAutoPlay)
        onAutoPlay(owner, pMsg);
}

void CGameSocket::OnHostedLeft(NetMessageHeader* pMsg)
{
    if (onHostedLeft)
        onHostedLeft(owner, pMsg);
}
