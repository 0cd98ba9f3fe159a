// CAsyncSocket: a socket whose events come as messages to the thread's hidden notification
// window and are routed to the object's On* handlers through the thread's handle map. Each
// attached socket has its own message number, so that notifications still queued for a
// closed socket never reach a later socket that got the same handle.
#include "afxsockimpl.h"

#include <string.h>

// Ties a Winsock handle to an object and turns its network events into virtual calls. Attach takes
// a message number, enters the object in the thread's map and selects events on the thread's
// notification window. SocketWndProc hands each message to DoCallBack, which looks the object up
// and calls its handler, or defers the message while a blocking call runs. Map, queue and window
// live in a per-thread state, so a socket must be used and closed on the thread that attached it.
// Close and Detach undo the registration before the handle is closed or handed back.
IMPLEMENT_DYNAMIC(CAsyncSocket, CObject)

// ---- Thread state and the notification window -------------------------------------------------

AFX_SOCKET_STATE* AfxGetSocketState()
{
    // Never destroyed: a socket held by a static object may still close at process exit,
    // after the thread's own objects are gone.
    static thread_local AFX_SOCKET_STATE* s_pState = NULL;
    if (!s_pState)
        s_pState = new AFX_SOCKET_STATE;
    return s_pState;
}

static LRESULT CALLBACK SocketWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    AFX_SOCKET_STATE* pState = AfxGetSocketState();
    if (message == WM_SOCKET_NOTIFY) {
        // Posted when the outermost blocking call ends with notifications still queued; they are
        // delivered here, outside that call.
        CSocket::ProcessAuxQueue();
        return 0;
    }
    if (message >= WM_SOCKET_NOTIFY_FIRST && message <= WM_SOCKET_NOTIFY_LAST) {
        // While a blocking call waits, every notification waits behind it, in order.
        if (pState->m_nBlocking > 0) {
            CSocket::AuxQueueAdd(message, wParam, lParam);
            return 0;
        }
        // Older deferred notifications go first, otherwise this one would overtake them.
        CSocket::ProcessAuxQueue();
        CAsyncSocket::DoCallBack(message, wParam, lParam);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

HWND AfxGetSocketWindow()
{
    AFX_SOCKET_STATE* pState = AfxGetSocketState();
    // The remembered window may have been destroyed since; IsWindow notices that and a new one is
    // made.
    if (pState->m_hSocketWindow && IsWindow(pState->m_hSocketWindow))
        return pState->m_hSocketWindow;
    static const char kClass[] = "AfxSocketNotify";
    HINSTANCE hInst = GetModuleHandle(NULL);
    WNDCLASSA wc;
    // The class is registered for the whole process but the window is made per thread, so later
    // threads find the class here and skip the registration.
    if (!GetClassInfoA(hInst, kClass, &wc)) {
        memset(&wc, 0, sizeof wc);
        wc.lpfnWndProc = SocketWndProc;
        wc.hInstance = hInst;
        wc.lpszClassName = kClass;
        if (!RegisterClassA(&wc))
            return NULL;
    }
    // A message-only window: never shown, never enumerated as a top-level window.
    pState->m_hSocketWindow = CreateWindowExA(0, kClass, "Socket Notification Sink", 0, 0, 0, 0, 0,
                                              HWND_MESSAGE, NULL, hInst, NULL);
    return pState->m_hSocketWindow;
}

BOOL AFXAPI AfxSocketInit(WSADATA* lpwsaData)
{
    WSADATA data;
    if (WSAStartup(MAKEWORD(1, 1), &data) != 0)
        return FALSE;
    // WSAStartup has succeeded at this point, so refusing a version other than 1.1 has to be
    // balanced by WSACleanup.
    if (LOBYTE(data.wVersion) != 1 || HIBYTE(data.wVersion) != 1) {
        WSACleanup();
        return FALSE;
    }
    if (lpwsaData)
        *lpwsaData = data;
    return TRUE;
}

void AFXAPI AfxSocketTerm()
{
    WSACleanup();
}

// ---- CAsyncSocket ---------------------------------------------------------------------------

CAsyncSocket::CAsyncSocket() : m_hSocket(INVALID_SOCKET), m_nNotifyMsg(0)
{
}

// Hands out the thread's next message number and wraps from the last to the first. The range holds
// 0x1000 = 4096 numbers, so a number comes round again after 4096 attaches on the thread.
UINT PASCAL CAsyncSocket::NextNotifyMessage()
{
    AFX_SOCKET_STATE* pState = AfxGetSocketState();
    UINT n = pState->m_nNextNotify;
    pState->m_nNextNotify = n == WM_SOCKET_NOTIFY_LAST ? WM_SOCKET_NOTIFY_FIRST : n + 1;
    return n;
}

CAsyncSocket::~CAsyncSocket()
{
    // The derived part is already gone in a destructor, so this class's Close is named outright.
    if (m_hSocket != INVALID_SOCKET)
        CAsyncSocket::Close();
}

// Looks only in the calling thread's map; a handle attached on another thread gives NULL.
CAsyncSocket* PASCAL CAsyncSocket::FromHandle(SOCKET hSocket)
{
    AFX_SOCKET_STATE* pState = AfxGetSocketState();
    auto it = pState->m_mapSockets.find(hSocket);
    return it == pState->m_mapSockets.end() ? NULL : it->second;
}

BOOL CAsyncSocket::Socket(int nSocketType, long lEvent, int nProtocolType, int nAddressFormat)
{
    ASSERT(m_hSocket == INVALID_SOCKET);
    SOCKET h = socket(nAddressFormat, nSocketType, nProtocolType);
    if (h == INVALID_SOCKET)
        return FALSE;
    if (!Attach(h, lEvent)) {
        // closesocket can replace the thread's last error, so the code left by Attach is saved and
        // put back for GetLastError.
        int err = WSAGetLastError();
        closesocket(h);
        WSASetLastError(err);
        return FALSE;
    }
    return TRUE;
}

BOOL CAsyncSocket::Create(UINT nSocketPort, int nSocketType, long lEvent, LPCTSTR lpszSocketAddress)
{
    if (!Socket(nSocketType, lEvent))
        return FALSE;
    if (Bind(nSocketPort, lpszSocketAddress))
        return TRUE;
    // Close makes Winsock calls of its own, so the error of Bind is kept across it.
    int err = WSAGetLastError();
    Close();
    WSASetLastError(err);
    return FALSE;
}

// The window, the message number and the map entry must be in place before AsyncSelect, because
// events can be posted as soon as it succeeds. On failure the object holds no handle again, and
// hSocket stays open and remains the caller's to close.
BOOL CAsyncSocket::Attach(SOCKET hSocket, long lEvent)
{
    if (hSocket == INVALID_SOCKET) {
        WSASetLastError(WSAENOTSOCK);
        return FALSE;
    }
    AFX_SOCKET_STATE* pState = AfxGetSocketState();
    if (!AfxGetSocketWindow()) {
        WSASetLastError(WSAENOBUFS);
        return FALSE;
    }
    m_hSocket = hSocket;
    m_nNotifyMsg = NextNotifyMessage();
    pState->m_mapSockets[hSocket] = this;
    if (AsyncSelect(lEvent))
        return TRUE;
    pState->m_mapSockets.erase(hSocket);
    m_hSocket = INVALID_SOCKET;
    return FALSE;
}

// Stops the notifications, unregisters the object and gives the open handle to the caller, or
// INVALID_SOCKET if there was none. WSAAsyncSelect has made the handle non-blocking, and
// cancelling the events does not change that back.
SOCKET CAsyncSocket::Detach()
{
    SOCKET h = m_hSocket;
    if (h != INVALID_SOCKET) {
        WSAAsyncSelect(h, AfxGetSocketWindow(), 0, 0);
        KillSocket(h, this);
    }
    m_hSocket = INVALID_SOCKET;
    return h;
}

// Removes the map entry only while it still points at pSocket, so that an entry taken over by
// another object on the same handle survives. The number 0 lies outside the notification range and
// matches no socket message.
void PASCAL CAsyncSocket::KillSocket(SOCKET hSocket, CAsyncSocket* pSocket)
{
    AFX_SOCKET_STATE* pState = AfxGetSocketState();
    auto it = pState->m_mapSockets.find(hSocket);
    if (it != pState->m_mapSockets.end() && it->second == pSocket)
        pState->m_mapSockets.erase(it);
    pSocket->m_nNotifyMsg = 0;
}

// Does nothing on an object without a handle, so a second call is harmless. The map entry goes
// before closesocket, since the system may give the same handle value to a new socket once this
// one is closed.
void CAsyncSocket::Close()
{
    if (m_hSocket == INVALID_SOCKET)
        return;
    SOCKET h = m_hSocket;
    WSAAsyncSelect(h, AfxGetSocketWindow(), 0, 0);
    KillSocket(h, this);
    m_hSocket = INVALID_SOCKET;
    closesocket(h);
}

// WSAAsyncSelect replaces the socket's earlier event set, so lEvent must name all events wanted; 0
// turns notifications off. It also makes the socket non-blocking, which is why calls fail with
// WSAEWOULDBLOCK instead of waiting.
BOOL CAsyncSocket::AsyncSelect(long lEvent)
{
    if (m_hSocket == INVALID_SOCKET) {
        WSASetLastError(WSAENOTSOCK);
        return FALSE;
    }
    HWND hWnd = AfxGetSocketWindow();
    if (!hWnd) {
        WSASetLastError(WSAENOBUFS);
        return FALSE;
    }
    return WSAAsyncSelect(m_hSocket, hWnd, m_nNotifyMsg, lEvent) != SOCKET_ERROR;
}

// The argument goes both ways: its value is passed in, and the result is written back only on
// success. With NULL, 0 is passed and the result dropped.
BOOL CAsyncSocket::IOCtl(long lCommand, DWORD* lpArgument)
{
    u_long arg = lpArgument ? *lpArgument : 0;
    if (ioctlsocket(m_hSocket, lCommand, &arg) == SOCKET_ERROR)
        return FALSE;
    if (lpArgument)
        *lpArgument = arg;
    return TRUE;
}

// Builds an IPv4 address in network byte order. A NULL or empty host gives INADDR_ANY, dotted text
// is converted directly, and other text goes to gethostbyname, which holds the thread until the
// name is resolved. A failed lookup is reported as WSAEINVAL, whatever the resolver's own code
// was.
BOOL PASCAL CAsyncSocket::FillAddress(LPCTSTR lpszHost, UINT nPort, SOCKADDR_IN* pAddr)
{
    memset(pAddr, 0, sizeof *pAddr);
    pAddr->sin_family = AF_INET;
    pAddr->sin_port = htons((u_short)nPort);
    if (!lpszHost || !*lpszHost) {
        pAddr->sin_addr.s_addr = htonl(INADDR_ANY);
        return TRUE;
    }
    unsigned long a = inet_addr(lpszHost);
    // inet_addr returns INADDR_NONE for text it cannot parse and also for the broadcast address,
    // so that one text is tested apart and not looked up as a name.
    if (a == INADDR_NONE && strcmp(lpszHost, "255.255.255.255") != 0) {
        hostent* he = gethostbyname(lpszHost);
        if (!he || he->h_addrtype != AF_INET || !he->h_addr_list[0]) {
            WSASetLastError(WSAEINVAL);
            return FALSE;
        }
        // The resolver's addresses are already in network order; the first one is taken.
        memcpy(&a, he->h_addr_list[0], 4);
    }
    pAddr->sin_addr.s_addr = a;
    return TRUE;
}

BOOL CAsyncSocket::Bind(UINT nSocketPort, LPCTSTR lpszSocketAddress)
{
    SOCKADDR_IN addr;
    if (!FillAddress(lpszSocketAddress, nSocketPort, &addr))
        return FALSE;
    return Bind((SOCKADDR*)&addr, sizeof addr);
}

BOOL CAsyncSocket::Bind(const SOCKADDR* lpSockAddr, int nSockAddrLen)
{
    return bind(m_hSocket, lpSockAddr, nSockAddrLen) != SOCKET_ERROR;
}

BOOL CAsyncSocket::Connect(LPCTSTR lpszHostAddress, UINT nHostPort)
{
    SOCKADDR_IN addr;
    if (!FillAddress(lpszHostAddress, nHostPort, &addr))
        return FALSE;
    return Connect((SOCKADDR*)&addr, sizeof addr);
}

// Goes through the virtual ConnectHelper, so that CSocket's waiting version also runs when the
// call is made through the base class.
BOOL CAsyncSocket::Connect(const SOCKADDR* lpSockAddr, int nSockAddrLen)
{
    return ConnectHelper(lpSockAddr, nSockAddrLen);
}

// The socket is non-blocking, so FALSE with WSAEWOULDBLOCK means that the connection is still
// being made; OnConnect brings the result.
BOOL CAsyncSocket::ConnectHelper(const SOCKADDR* lpSockAddr, int nSockAddrLen)
{
    return connect(m_hSocket, lpSockAddr, nSockAddrLen) != SOCKET_ERROR;
}

BOOL CAsyncSocket::Listen(int nConnectionBacklog)
{
    return listen(m_hSocket, nConnectionBacklog) != SOCKET_ERROR;
}

BOOL CAsyncSocket::Accept(CAsyncSocket& rConnectedSocket, SOCKADDR* lpSockAddr, int* lpSockAddrLen)
{
    ASSERT(rConnectedSocket.m_hSocket == INVALID_SOCKET);
    SOCKET h = accept(m_hSocket, lpSockAddr, lpSockAddrLen);
    if (h == INVALID_SOCKET)
        return FALSE;
    // An accepted handle inherits the listener's event selection together with the listener's
    // message number. Attach selects again with a new number, and messages for this handle that
    // still carry the old one fail the check in DoCallBack.
    if (!rConnectedSocket.Attach(h)) {
        closesocket(h);
        return FALSE;
    }
    return TRUE;
}

// A result of 0 on a stream means that the peer has closed the connection; SOCKET_ERROR with
// WSAEWOULDBLOCK means that nothing has arrived yet.
int CAsyncSocket::Receive(void* lpBuf, int nBufLen, int nFlags)
{
    return recv(m_hSocket, (char*)lpBuf, nBufLen, nFlags);
}

// On a stream the count returned may be less than nBufLen, and sending the rest is left to the
// caller.
int CAsyncSocket::Send(const void* lpBuf, int nBufLen, int nFlags)
{
    return send(m_hSocket, (const char*)lpBuf, nBufLen, nFlags);
}

int CAsyncSocket::ReceiveFromHelper(void* lpBuf, int nBufLen, SOCKADDR* lpSockAddr, int* lpSockAddrLen, int nFlags)
{
    return recvfrom(m_hSocket, (char*)lpBuf, nBufLen, nFlags, lpSockAddr, lpSockAddrLen);
}

int CAsyncSocket::SendToHelper(const void* lpBuf, int nBufLen, const SOCKADDR* lpSockAddr, int nSockAddrLen, int nFlags)
{
    return sendto(m_hSocket, (const char*)lpBuf, nBufLen, nFlags, lpSockAddr, nSockAddrLen);
}

// Address and port are written only on success. The receive goes through the virtual helper, where
// CSocket does its waiting.
int CAsyncSocket::ReceiveFrom(void* lpBuf, int nBufLen, CString& rSocketAddress, UINT& rSocketPort, int nFlags)
{
    SOCKADDR_IN addr;
    int len = sizeof addr;
    memset(&addr, 0, sizeof addr);
    int n = ReceiveFromHelper(lpBuf, nBufLen, (SOCKADDR*)&addr, &len, nFlags);
    if (n != SOCKET_ERROR) {
        rSocketPort = ntohs(addr.sin_port);
        rSocketAddress = inet_ntoa(addr.sin_addr);
    }
    return n;
}

int CAsyncSocket::SendTo(const void* lpBuf, int nBufLen, UINT nHostPort, LPCTSTR lpszHostAddress, int nFlags)
{
    SOCKADDR_IN addr;
    if (!FillAddress(lpszHostAddress, nHostPort, &addr))
        return SOCKET_ERROR;
    // FillAddress turned NULL into INADDR_ANY, which is no destination; here NULL means broadcast.
    // Winsock allows that only on a socket with SO_BROADCAST set.
    if (!lpszHostAddress)
        addr.sin_addr.s_addr = htonl(INADDR_BROADCAST);
    return SendToHelper(lpBuf, nBufLen, (SOCKADDR*)&addr, sizeof addr, nFlags);
}

BOOL CAsyncSocket::GetSockName(SOCKADDR* lpSockAddr, int* lpSockAddrLen)
{
    return getsockname(m_hSocket, lpSockAddr, lpSockAddrLen) != SOCKET_ERROR;
}

BOOL CAsyncSocket::GetSockName(CString& rSocketAddress, UINT& rSocketPort)
{
    SOCKADDR_IN addr;
    int len = sizeof addr;
    memset(&addr, 0, sizeof addr);
    if (!GetSockName((SOCKADDR*)&addr, &len))
        return FALSE;
    // The port arrives in network order: port 80 is stored as the bytes 0x00 0x50, and ntohs makes
    // 80 of them on any machine.
    rSocketPort = ntohs(addr.sin_port);
    rSocketAddress = inet_ntoa(addr.sin_addr);
    return TRUE;
}

BOOL CAsyncSocket::GetPeerName(SOCKADDR* lpSockAddr, int* lpSockAddrLen)
{
    return getpeername(m_hSocket, lpSockAddr, lpSockAddrLen) != SOCKET_ERROR;
}

BOOL CAsyncSocket::GetPeerName(CString& rPeerAddress, UINT& rPeerPort)
{
    SOCKADDR_IN addr;
    int len = sizeof addr;
    memset(&addr, 0, sizeof addr);
    if (!GetPeerName((SOCKADDR*)&addr, &len))
        return FALSE;
    rPeerPort = ntohs(addr.sin_port);
    rPeerAddress = inet_ntoa(addr.sin_addr);
    return TRUE;
}

BOOL CAsyncSocket::SetSockOpt(int nOptionName, const void* lpOptionValue, int nOptionLen, int nLevel)
{
    return setsockopt(m_hSocket, nLevel, nOptionName, (const char*)lpOptionValue, nOptionLen) != SOCKET_ERROR;
}

BOOL CAsyncSocket::GetSockOpt(int nOptionName, void* lpOptionValue, int* lpOptionLen, int nLevel)
{
    return getsockopt(m_hSocket, nLevel, nOptionName, (char*)lpOptionValue, lpOptionLen) != SOCKET_ERROR;
}

// The default handlers ignore their event; a derived class overrides those it needs.
void CAsyncSocket::OnReceive(int) {}
void CAsyncSocket::OnSend(int) {}
void CAsyncSocket::OnOutOfBandData(int) {}
void CAsyncSocket::OnAccept(int) {}
void CAsyncSocket::OnConnect(int) {}
void CAsyncSocket::OnClose(int) {}

// The handler may close or even delete the socket, so pSocket must not be touched after the
// switch.
void PASCAL CAsyncSocket::DoCallBack(UINT message, WPARAM wParam, LPARAM lParam)
{
    CAsyncSocket* pSocket = FromHandle((SOCKET)wParam);
    if (!pSocket || pSocket->m_nNotifyMsg != message)
        return;   // closed, or an earlier socket's late notification
    // One message carries one event, in the low word of lParam, with its error code in the high
    // word; 0 means success.
    int nErrorCode = WSAGETSELECTERROR(lParam);
    switch (WSAGETSELECTEVENT(lParam)) {
    case FD_READ: pSocket->OnReceive(nErrorCode); break;
    case FD_WRITE: pSocket->OnSend(nErrorCode); break;
    case FD_OOB: pSocket->OnOutOfBandData(nErrorCode); break;
    case FD_ACCEPT: pSocket->OnAccept(nErrorCode); break;
    case FD_CONNECT: pSocket->OnConnect(nErrorCode); break;
    case FD_CLOSE: pSocket->OnClose(nErrorCode); break;
    }
}
