// CSocket: blocking calls over CAsyncSocket. A call that would block pumps only this
// thread's socket notifications (and WM_PAINT, through OnMessagePending) until its own
// event arrives; every other notification is deferred and delivered, in order, once no
// blocking call runs. Every m_nTimeOut ms the call tries again, so that a call whose event
// is not selected (notifications paused) still ends when the socket is ready.
#include "afxsockimpl.h"

// Makes the non-blocking calls of CAsyncSocket wait. A call is tried, and while it fails with
// WSAEWOULDBLOCK, PumpMessages runs until a matching event, a close, a timeout or a cancel ends
// the wait. Connect is started once and then waits for the result that PumpMessages stores in
// m_nConnectError. m_pbBlocking marks the one wait a socket may have, so a second call on it fails
// with WSAEINPROGRESS. The thread's count of running waits holds the handlers back until it is
// zero again.
IMPLEMENT_DYNAMIC(CSocket, CAsyncSocket)

CSocket::CSocket() : m_nTimeOut(2000), m_pbBlocking(NULL), m_nConnectError(-1), m_bCancelled(FALSE)
{
}

CSocket::~CSocket()
{
    if (m_hSocket != INVALID_SOCKET)
        CSocket::Close();
}

// The cast is not checked at run time, so the handle must belong to a CSocket.
CSocket* PASCAL CSocket::FromHandle(SOCKET hSocket)
{
    return (CSocket*)CAsyncSocket::FromHandle(hSocket);
}

BOOL CSocket::Create(UINT nSocketPort, int nSocketType, LPCTSTR lpszSocketAddress)
{
    return CAsyncSocket::Create(nSocketPort, nSocketType, AFX_SOCK_ALL_EVENTS, lpszSocketAddress);
}

BOOL CSocket::Attach(SOCKET hSocket)
{
    return CAsyncSocket::Attach(hSocket, AFX_SOCK_ALL_EVENTS);
}

// Clears the local flag of the running PumpMessages, which then returns FALSE with WSAEINTR.
// m_bCancelled tells this end from one brought by an event. Without a running wait nothing
// happens.
void CSocket::CancelBlockingCall()
{
    if (m_pbBlocking) {
        *m_pbBlocking = FALSE;
        m_bCancelled = TRUE;
    }
}

void CSocket::Close()
{
    // Cancelled first, so that a call waiting further up the stack ends with WSAEINTR and does not
    // try the closed socket again.
    CancelBlockingCall();
    CAsyncSocket::Close();
}

BOOL CSocket::Connect(LPCTSTR lpszHostAddress, UINT nHostPort)
{
    return CAsyncSocket::Connect(lpszHostAddress, nHostPort);
}

BOOL CSocket::Connect(const SOCKADDR* lpSockAddr, int nSockAddrLen)
{
    return ConnectHelper(lpSockAddr, nSockAddrLen);
}

BOOL CSocket::ConnectHelper(const SOCKADDR* lpSockAddr, int nSockAddrLen)
{
    if (m_pbBlocking) {
        WSASetLastError(WSAEINPROGRESS);
        return FALSE;
    }
    m_nConnectError = -1;
    if (CAsyncSocket::ConnectHelper(lpSockAddr, nSockAddrLen))
        return TRUE;
    if (WSAGetLastError() != WSAEWOULDBLOCK)
        return FALSE;
    // A pump that ends by timeout or close leaves m_nConnectError at -1, and the wait goes on.
    // FD_CONNECT sets it to 0 for success or to the error code.
    while (PumpMessages(FD_CONNECT)) {
        if (m_nConnectError != -1) {
            WSASetLastError(m_nConnectError);
            return m_nConnectError == 0;
        }
    }
    return FALSE;
}

BOOL CSocket::Accept(CAsyncSocket& rConnectedSocket, SOCKADDR* lpSockAddr, int* lpSockAddrLen)
{
    if (m_pbBlocking) {
        WSASetLastError(WSAEINPROGRESS);
        return FALSE;
    }
    while (!CAsyncSocket::Accept(rConnectedSocket, lpSockAddr, lpSockAddrLen)) {
        if (WSAGetLastError() != WSAEWOULDBLOCK || !PumpMessages(FD_ACCEPT))
            return FALSE;
    }
    return TRUE;
}

int CSocket::Receive(void* lpBuf, int nBufLen, int nFlags)
{
    if (m_pbBlocking) {
        WSASetLastError(WSAEINPROGRESS);
        return SOCKET_ERROR;
    }
    int n;
    while ((n = CAsyncSocket::Receive(lpBuf, nBufLen, nFlags)) == SOCKET_ERROR) {
        // After a close the retry returns the data still buffered, or 0 once the peer has closed
        // and all of it has been read.
        if (WSAGetLastError() != WSAEWOULDBLOCK || !PumpMessages(FD_READ))
            return SOCKET_ERROR;
    }
    return n;
}

// Repeats until the whole buffer is taken: of 10000 bytes the first send may take 4096, then p
// moves on and left is 5904. An error part way returns SOCKET_ERROR without telling how much had
// gone. A length of 0 returns 0 without a send.
int CSocket::Send(const void* lpBuf, int nBufLen, int nFlags)
{
    if (m_pbBlocking) {
        WSASetLastError(WSAEINPROGRESS);
        return SOCKET_ERROR;
    }
    const char* p = (const char*)lpBuf;
    int left = nBufLen;
    while (left > 0) {
        int n = CAsyncSocket::Send(p, left, nFlags);
        if (n == SOCKET_ERROR) {
            if (WSAGetLastError() != WSAEWOULDBLOCK || !PumpMessages(FD_WRITE))
                return SOCKET_ERROR;
            continue;
        }
        p += n;
        left -= n;
    }
    return nBufLen;
}

int CSocket::ReceiveFromHelper(void* lpBuf, int nBufLen, SOCKADDR* lpSockAddr, int* lpSockAddrLen, int nFlags)
{
    if (m_pbBlocking) {
        WSASetLastError(WSAEINPROGRESS);
        return SOCKET_ERROR;
    }
    int n;
    while ((n = CAsyncSocket::ReceiveFromHelper(lpBuf, nBufLen, lpSockAddr, lpSockAddrLen, nFlags)) == SOCKET_ERROR) {
        if (WSAGetLastError() != WSAEWOULDBLOCK || !PumpMessages(FD_READ))
            return SOCKET_ERROR;
    }
    return n;
}

// A datagram is taken whole or not at all, so there is no remainder to loop over as in Send.
int CSocket::SendToHelper(const void* lpBuf, int nBufLen, const SOCKADDR* lpSockAddr, int nSockAddrLen, int nFlags)
{
    if (m_pbBlocking) {
        WSASetLastError(WSAEINPROGRESS);
        return SOCKET_ERROR;
    }
    int n;
    while ((n = CAsyncSocket::SendToHelper(lpBuf, nBufLen, lpSockAddr, nSockAddrLen, nFlags)) == SOCKET_ERROR) {
        if (WSAGetLastError() != WSAEWOULDBLOCK || !PumpMessages(FD_WRITE))
            return SOCKET_ERROR;
    }
    return n;
}

BOOL CSocket::OnMessagePending()
{
    MSG msg;
    if (PeekMessage(&msg, NULL, WM_PAINT, WM_PAINT, PM_REMOVE))
        DispatchMessage(&msg);
    return FALSE;
}

// Takes only the notification window's messages, so input for other windows stays queued. TRUE
// means that the caller should try again, not that its event came.
BOOL CSocket::PumpMessages(UINT uStopFlag)
{
    AFX_SOCKET_STATE* pState = AfxGetSocketState();
    BOOL bBlocking = TRUE;
    m_pbBlocking = &bBlocking;
    m_bCancelled = FALSE;
    // A count, because waits nest: a paint handler run by OnMessagePending can start a wait on
    // another socket.
    pState->m_nBlocking++;
    DWORD dwStart = GetTickCount();

    while (bBlocking) {
        MSG msg;
        if (pState->m_hSocketWindow && PeekMessage(&msg, pState->m_hSocketWindow, 0, 0, PM_REMOVE)) {
            if (msg.message < WM_SOCKET_NOTIFY_FIRST || msg.message > WM_SOCKET_NOTIFY_LAST) {
                // WM_SOCKET_NOTIFY is dropped, since the queue cannot be delivered during a wait;
                // a new one is posted when the last wait ends.
                if (msg.message != WM_SOCKET_NOTIFY)
                    DispatchMessage(&msg);
            } else if (msg.message == m_nNotifyMsg && (SOCKET)msg.wParam == m_hSocket && m_hSocket != INVALID_SOCKET) {
                UINT nEvent = WSAGETSELECTEVENT(msg.lParam);
                if (nEvent == FD_CLOSE) {
                    // The call ends and tries once more; the close is delivered afterwards.
                    AuxQueueAdd(msg.message, msg.wParam, msg.lParam);
                    bBlocking = FALSE;
                } else if (nEvent & uStopFlag) {
                    if (nEvent == FD_CONNECT)
                        m_nConnectError = WSAGETSELECTERROR(msg.lParam);
                    // The awaited event is used up here: the waiting call deals with it and the
                    // On* handler is not called.
                    bBlocking = FALSE;
                } else {
                    AuxQueueAdd(msg.message, msg.wParam, msg.lParam);
                }
            } else {
                AuxQueueAdd(msg.message, msg.wParam, msg.lParam);
            }
            continue;
        }
        OnMessagePending();
        // The unsigned subtraction stays right when GetTickCount wraps. With m_nTimeOut 2000 and
        // 1500 ms gone, the wait below lasts at most 500 ms.
        DWORD dwElapsed = GetTickCount() - dwStart;
        if (dwElapsed >= DWORD(m_nTimeOut))
            break;   // let the call try again
        // OnMessagePending may have run code that cancelled this call, and then there is nothing
        // to wait for.
        if (bBlocking)
            MsgWaitForMultipleObjects(0, NULL, FALSE, DWORD(m_nTimeOut) - dwElapsed, QS_ALLINPUT);
    }

    pState->m_nBlocking--;
    m_pbBlocking = NULL;
    // Posted and not delivered here, so that no handler runs inside the call that is just ending.
    if (pState->m_nBlocking == 0 && !pState->m_queueAux.empty() && pState->m_hSocketWindow)
        PostMessage(pState->m_hSocketWindow, WM_SOCKET_NOTIFY, 0, 0);
    if (m_bCancelled) {
        m_bCancelled = FALSE;
        WSASetLastError(WSAEINTR);
        return FALSE;
    }
    return TRUE;
}

void PASCAL CSocket::AuxQueueAdd(UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg = {};
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    AfxGetSocketState()->m_queueAux.push_back(msg);
}

int PASCAL CSocket::ProcessAuxQueue()
{
    AFX_SOCKET_STATE* pState = AfxGetSocketState();
    int n = 0;
    while (!pState->m_queueAux.empty() && pState->m_nBlocking == 0) {
        MSG msg = pState->m_queueAux.front();
        // Removed before the handler runs, because the handler may come back to this function and
        // must not find the same entry again.
        pState->m_queueAux.pop_front();
        CAsyncSocket::DoCallBack(msg.message, msg.wParam, msg.lParam);
        n++;
    }
    return n;
}
