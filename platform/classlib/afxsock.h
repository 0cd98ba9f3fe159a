// The class library's sockets over Windows Sockets 1.1: CAsyncSocket, whose events arrive
// as messages of one hidden notification window per thread (WSAAsyncSelect), and CSocket,
// whose calls block while pumping that thread's socket notifications.
#pragma once

#include "afx.h"
#include <winsock.h>   // Windows Sockets 1.1, as windows.h already brings it

// Messages of the hidden notification window (private to the socket classes).
// WM_SOCKET_NOTIFY: posted by the socket classes with wParam 0 and lParam 0: deliver the
//   notifications deferred while a blocking call ran.
// WM_SOCKET_NOTIFY_FIRST to WM_SOCKET_NOTIFY_LAST: posted by Windows Sockets. Every Attach
//   takes the next number of the range, so that a notification still queued for a closed
//   socket never reaches a later socket that got the same handle. wParam: SOCKET; lParam:
//   WSAGETSELECTEVENT / WSAGETSELECTERROR.
#define WM_SOCKET_NOTIFY 0x0373
#define WM_SOCKET_NOTIFY_FIRST (WM_USER + 0x1000)
#define WM_SOCKET_NOTIFY_LAST (WM_USER + 0x1FFF)

#define AFX_SOCK_ALL_EVENTS (FD_READ | FD_WRITE | FD_OOB | FD_ACCEPT | FD_CONNECT | FD_CLOSE)

BOOL AFXAPI AfxSocketInit(WSADATA* lpwsaData = NULL);
void AFXAPI AfxSocketTerm();

class CAsyncSocket : public CObject
{
    DECLARE_DYNAMIC(CAsyncSocket)
public:
    CAsyncSocket();
    virtual ~CAsyncSocket();

// Construction
    BOOL Create(UINT nSocketPort = 0, int nSocketType = SOCK_STREAM,
                long lEvent = AFX_SOCK_ALL_EVENTS, LPCTSTR lpszSocketAddress = NULL);
    BOOL Socket(int nSocketType = SOCK_STREAM, long lEvent = AFX_SOCK_ALL_EVENTS,
                int nProtocolType = 0, int nAddressFormat = PF_INET);
    BOOL Attach(SOCKET hSocket, long lEvent = AFX_SOCK_ALL_EVENTS);
    SOCKET Detach();

// Attributes
    operator SOCKET() const { return m_hSocket; }
    static CAsyncSocket* PASCAL FromHandle(SOCKET hSocket);
    static int PASCAL GetLastError() { return WSAGetLastError(); }
    BOOL GetSockName(CString& rSocketAddress, UINT& rSocketPort);
    BOOL GetSockName(SOCKADDR* lpSockAddr, int* lpSockAddrLen);
    BOOL GetPeerName(CString& rPeerAddress, UINT& rPeerPort);
    BOOL GetPeerName(SOCKADDR* lpSockAddr, int* lpSockAddrLen);
    BOOL SetSockOpt(int nOptionName, const void* lpOptionValue, int nOptionLen, int nLevel = SOL_SOCKET);
    BOOL GetSockOpt(int nOptionName, void* lpOptionValue, int* lpOptionLen, int nLevel = SOL_SOCKET);

// Operations
    BOOL Bind(UINT nSocketPort, LPCTSTR lpszSocketAddress = NULL);
    BOOL Bind(const SOCKADDR* lpSockAddr, int nSockAddrLen);
    BOOL Connect(LPCTSTR lpszHostAddress, UINT nHostPort);
    BOOL Connect(const SOCKADDR* lpSockAddr, int nSockAddrLen);
    BOOL Listen(int nConnectionBacklog = 5);
    BOOL ShutDown(int nHow = 1) { return shutdown(m_hSocket, nHow) != SOCKET_ERROR; }
    BOOL IOCtl(long lCommand, DWORD* lpArgument);
    BOOL AsyncSelect(long lEvent = AFX_SOCK_ALL_EVENTS);
    int ReceiveFrom(void* lpBuf, int nBufLen, CString& rSocketAddress, UINT& rSocketPort, int nFlags = 0);
    int SendTo(const void* lpBuf, int nBufLen, UINT nHostPort, LPCTSTR lpszHostAddress = NULL, int nFlags = 0);

// Overridables
    virtual BOOL Accept(CAsyncSocket& rConnectedSocket, SOCKADDR* lpSockAddr = NULL, int* lpSockAddrLen = NULL);
    virtual void Close();
    virtual int Receive(void* lpBuf, int nBufLen, int nFlags = 0);
    virtual int Send(const void* lpBuf, int nBufLen, int nFlags = 0);
    virtual void OnReceive(int nErrorCode);
    virtual void OnSend(int nErrorCode);
    virtual void OnOutOfBandData(int nErrorCode);
    virtual void OnAccept(int nErrorCode);
    virtual void OnConnect(int nErrorCode);
    virtual void OnClose(int nErrorCode);
protected:
    virtual BOOL ConnectHelper(const SOCKADDR* lpSockAddr, int nSockAddrLen);
    virtual int ReceiveFromHelper(void* lpBuf, int nBufLen, SOCKADDR* lpSockAddr, int* lpSockAddrLen, int nFlags);
    virtual int SendToHelper(const void* lpBuf, int nBufLen, const SOCKADDR* lpSockAddr, int nSockAddrLen, int nFlags);

// Implementation
public:
    SOCKET m_hSocket;    // INVALID_SOCKET when none is open
    UINT m_nNotifyMsg;   // this socket's notification message, from the range above

    // Routes one notification to its socket's On* handler (the window's and the deferred
    // path); a notification of an earlier socket on the same handle is dropped.
    static void PASCAL DoCallBack(UINT message, WPARAM wParam, LPARAM lParam);
protected:
    static BOOL PASCAL FillAddress(LPCTSTR lpszHost, UINT nPort, SOCKADDR_IN* pAddr);
    static void PASCAL KillSocket(SOCKET hSocket, CAsyncSocket* pSocket);
    static UINT PASCAL NextNotifyMessage();
};

class CSocket : public CAsyncSocket
{
    DECLARE_DYNAMIC(CSocket)
public:
    CSocket();
    virtual ~CSocket();

// Construction
    BOOL Create(UINT nSocketPort = 0, int nSocketType = SOCK_STREAM, LPCTSTR lpszSocketAddress = NULL);
    BOOL Attach(SOCKET hSocket);

// Attributes
    BOOL IsBlocking() const { return m_pbBlocking != NULL; }
    static CSocket* PASCAL FromHandle(SOCKET hSocket);

// Operations
    void CancelBlockingCall();
    BOOL Connect(LPCTSTR lpszHostAddress, UINT nHostPort);
    BOOL Connect(const SOCKADDR* lpSockAddr, int nSockAddrLen);

// Overridables
    virtual BOOL Accept(CAsyncSocket& rConnectedSocket, SOCKADDR* lpSockAddr = NULL, int* lpSockAddrLen = NULL);
    virtual void Close();
    virtual int Receive(void* lpBuf, int nBufLen, int nFlags = 0);
    virtual int Send(const void* lpBuf, int nBufLen, int nFlags = 0);
protected:
    virtual BOOL ConnectHelper(const SOCKADDR* lpSockAddr, int nSockAddrLen);
    virtual int ReceiveFromHelper(void* lpBuf, int nBufLen, SOCKADDR* lpSockAddr, int* lpSockAddrLen, int nFlags);
    virtual int SendToHelper(const void* lpBuf, int nBufLen, const SOCKADDR* lpSockAddr, int nSockAddrLen, int nFlags);
    // Called while a blocking call waits; the default lets WM_PAINT through. FALSE: nothing done.
    virtual BOOL OnMessagePending();
    // Waits for one of uStopFlag's events of this socket; FALSE when the call was cancelled.
    virtual BOOL PumpMessages(UINT uStopFlag);

// Implementation
public:
    // Queues a notification that arrived while a blocking call ran on this thread.
    static void PASCAL AuxQueueAdd(UINT message, WPARAM wParam, LPARAM lParam);
    // Delivers the queued notifications; returns how many.
    static int PASCAL ProcessAuxQueue();
    int m_nTimeOut;          // ms between the blocking call's checks (OnMessagePending, retry)
protected:
    BOOL* m_pbBlocking;      // points at the running blocking call's flag, or NULL
    int m_nConnectError;     // error of the FD_CONNECT that ended a blocking Connect, -1 none
    BOOL m_bCancelled;       // CancelBlockingCall ended the running blocking call
};
