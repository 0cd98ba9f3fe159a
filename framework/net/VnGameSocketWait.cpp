// CVnGameSocket: sending with or without waiting for a reply, the ten wait slots, the wait
// step with its time-out question, message pumping, and the exact reads of the handshakes.
#include "VnGameSocket.h"

#include <afxwin.h>
#include <stdlib.h>

#include "VnGameSocketImpl.h"

#define VN_REPLY_NOTICE_ONLY ((NetMessageHeader**)1)

BOOL CVnGameSocket::SendAndWait(const NetMessageHeader* pMsg, NetMessageHeader** ppReply, DWORD dwAwaitedId)
{
    if (!IsOpen() || m_bLoginWait)
        return FALSE;
    if (pMsg) {
        DWORD nLen = NetHeaderSize(pMsg->id) + pMsg->length;
        if (pMsg->length > NET_BODY_CAP || !SendBytes(pMsg, int(nLen)))
            return FALSE;
    }
    if (!ppReply)
        return TRUE;
    if (!dwAwaitedId) {
        if (!pMsg)
            return FALSE;   // nothing to derive the awaited id from
        dwAwaitedId = pMsg->id | NET_ID_EXTRA_BIT;
    }
    int nSlot = 0;
    while (nSlot < VN_WAIT_SLOTS && m_waits[nSlot].active)
        nSlot++;
    if (nSlot == VN_WAIT_SLOTS) {
        OnClose(m_nLastError);
        return FALSE;
    }
    WaitSlot& slot = m_waits[nSlot];
    slot.awaitedId = dwAwaitedId;
    free(slot.reply);
    slot.reply = NULL;
    slot.arrived = FALSE;
    slot.active = TRUE;
    slot.keep = ppReply != VN_REPLY_NOTICE_ONLY;
    BOOL bKeep = slot.keep;
    if (pMsg && (pMsg->id == FM_LOGIN_OLD || pMsg->id == FM_LOGIN))
        m_bLoginWait = TRUE;

    DWORD dwStart = GetTickCount();
    m_nWaitDepth++;
    while (!slot.arrived) {
        if (!IsOpen()) {
            slot.active = FALSE;   // Reset has emptied the slot already
            return FALSE;
        }
        if (!WaitTick(dwStart, TRUE)) {
            slot.active = FALSE;
            if (bKeep)
                OnClose(m_nLastError);
            else if (m_nWaitDepth > 0)
                m_nWaitDepth--;
            WSASetLastError(VNERR_NO_REPLY);
            return FALSE;
        }
    }
    slot.active = FALSE;
    if (bKeep) {
        *ppReply = slot.reply;
        slot.reply = NULL;
    }
    m_bLoginWait = FALSE;
    if (m_nWaitDepth > 0)
        m_nWaitDepth--;
    return TRUE;
}

BOOL CVnGameSocket::WaitTick(DWORD& dwStartTick, BOOL bPump)
{
    if ((GetTickCount() - dwStartTick) / 1000 >= DWORD(m_nWaitTimeout)) {
        if (m_bShowErrors)
            VnShowIdDirect(m_pfnShowId, IDS_NET_WAIT_QUESTION, MB_YESNO | MB_ICONQUESTION);
        // Whatever the answer, the wait is over.
        if (m_pbCancel)
            *m_pbCancel = TRUE;
        m_bTimedOut = TRUE;
        m_nLastError = WSAETIMEDOUT;
        return FALSE;
    }
    if (m_pbCancel && *m_pbCancel) {
        m_bTimedOut = TRUE;
        m_nLastError = VNERR_WAIT_CANCELLED;
        return FALSE;
    }
    if (bPump)
        PumpOneMessage();
    else
        Sleep(10);
    return TRUE;
}

void CVnGameSocket::PumpOneMessage()
{
    MSG msg;
    if (!PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        Sleep(1);
        return;
    }
    if (msg.message == WM_QUIT) {
        // The modal loop that owns the quit must still see it.
        PostQuitMessage(int(msg.wParam));
        Sleep(1);
        return;
    }
    CWinThread* pThread = AfxGetThread();
    if (pThread && pThread->PreTranslateMessage(&msg))
        return;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}

BOOL CVnGameSocket::ReceiveExact(void* lpBuf, int nCount, int nFlags)
{
    if (!IsOpen())
        return FALSE;
    BOOL bWasEnabled = m_bReceiveEnabled;
    m_bReceiveEnabled = FALSE;   // the notification path must not read these bytes
    DWORD dwStart = GetTickCount();
    m_nWaitDepth++;
    BOOL bWasExact = m_bExactRead;
    m_bExactRead = TRUE;
    BYTE* p = (BYTE*)lpBuf;
    BOOL bOk = TRUE;
    while (nCount > 0) {
        if (!WaitTick(dwStart, TRUE) || !IsOpen()) {
            bOk = FALSE;
            break;
        }
        int n = Receive(p, nCount, nFlags);
        if (n == SOCKET_ERROR) {
            int err = WSAGetLastError();
            if (err == WSAEWOULDBLOCK || err == WSAEINPROGRESS)
                continue;
            m_nLastError = err;
            bOk = FALSE;
            break;
        }
        if (n == 0) {
            // The peer closed before the reply was whole: it will never come.
            m_nLastError = WSAECONNRESET;
            bOk = FALSE;
            break;
        }
        p += n;
        nCount -= n;
    }
    m_bExactRead = bWasExact;
    if (IsOpen())
        m_bReceiveEnabled = bWasEnabled;
    if (m_nWaitDepth > 0)
        m_nWaitDepth--;
    // After a failure the caller closes with its own error; after a success a close that
    // came meanwhile waits for the caller (Connect) to deliver it once the handshake is over.
    if (!bOk)
        m_bClosePending = FALSE;
    return bOk;
}
