// CVnGameSocket: connecting. The blocking TCP connect runs on a worker thread with a record
// of its own (VnConnectAttempt) while the interface thread waits; the SOCKS handshakes then
// run on the interface thread with exact reads. Proxy settings come from the registry, a
// replacement port from the platform's language-string file.
#include "VnGameSocket.h"

#include <afxwin.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "SocksProto.h"
#include "VnGameSocketImpl.h"

// ---- The attempt record -----------------------------------------------------------------------

static VnConnectAttempt* NewAttempt(const char* pszHost, int nPort, BOOL bProxy, int nLastError)
{
    VnConnectAttempt* a = new VnConnectAttempt;
    a->refs = 1;
    InitializeCriticalSection(&a->lock);
    a->sock = INVALID_SOCKET;
    a->abandoned = FALSE;
    a->state = 1;
    a->error = nLastError;   // kept when not even a socket can be had
    a->proxy = bProxy;
    lstrcpynA(a->host, pszHost ? pszHost : "", sizeof a->host);
    a->port = nPort;
    return a;
}

static void AddRef(VnConnectAttempt* a)
{
    InterlockedIncrement(&a->refs);
}

static void Release(VnConnectAttempt* a)
{
    if (InterlockedDecrement(&a->refs) != 0)
        return;
    if (a->sock != INVALID_SOCKET)
        closesocket(a->sock);
    DeleteCriticalSection(&a->lock);
    delete a;
}

// Closes the attempt's socket once, whichever thread gets there first.
static void CloseAttemptSocket(VnConnectAttempt* a)
{
    EnterCriticalSection(&a->lock);
    SOCKET s = a->sock;
    a->sock = INVALID_SOCKET;
    LeaveCriticalSection(&a->lock);
    if (s != INVALID_SOCKET)
        closesocket(s);
}

static void FailAttempt(VnConnectAttempt* a, LONG nError)
{
    CloseAttemptSocket(a);
    InterlockedExchange(&a->error, nError);
    InterlockedExchange(&a->state, 0);
}

void CVnGameSocket::ConnectBlocking(VnConnectAttempt* a)
{
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    if (s == INVALID_SOCKET) {
        InterlockedExchange(&a->state, 0);
        return;
    }
    EnterCriticalSection(&a->lock);
    BOOL bAbandoned = a->abandoned;
    if (!bAbandoned)
        a->sock = s;
    LeaveCriticalSection(&a->lock);
    if (bAbandoned) {
        closesocket(s);
        InterlockedExchange(&a->state, 0);
        return;
    }
    SOCKADDR_IN local = {};
    local.sin_family = AF_INET;
    if (bind(s, (SOCKADDR*)&local, sizeof local) == SOCKET_ERROR) {
        FailAttempt(a, WSAGetLastError());
        return;
    }
    SOCKADDR_IN addr = {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons((u_short)a->port);
    addr.sin_addr.s_addr = inet_addr(a->host);
    if (addr.sin_addr.s_addr == INADDR_NONE) {
        hostent* he = gethostbyname(a->host);
        if (!he || he->h_addrtype != AF_INET || !he->h_addr_list[0]) {
            FailAttempt(a, WSAGetLastError() ? WSAGetLastError() : WSAHOST_NOT_FOUND);
            return;
        }
        memcpy(&addr.sin_addr, he->h_addr_list[0], 4);
    }
    if (connect(s, (SOCKADDR*)&addr, sizeof addr) == SOCKET_ERROR) {
        FailAttempt(a, a->proxy ? VNERR_PROXY_CONNECT : WSAGetLastError());
        return;
    }
    InterlockedExchange(&a->state, 2);
}

DWORD WINAPI CVnGameSocket::ConnectThreadProc(LPVOID pParam)
{
    VnConnectAttempt* a = (VnConnectAttempt*)pParam;
    ConnectBlocking(a);
    Release(a);
    return 0;
}

void CVnGameSocket::KillConnectThread()
{
    if (m_pAttempt) {
        EnterCriticalSection(&m_pAttempt->lock);
        m_pAttempt->abandoned = TRUE;
        LeaveCriticalSection(&m_pAttempt->lock);
        // Its connect returns; the worker then finds the socket gone and touches nothing else.
        CloseAttemptSocket(m_pAttempt);
        Release(m_pAttempt);
        m_pAttempt = NULL;
    }
    if (m_hConnectThread) {
        CloseHandle(m_hConnectThread);
        m_hConnectThread = NULL;
    }
}

// ---- Settings ------------------------------------------------------------------------------------

static BOOL ReadRaw(HKEY hKey, const char* pszName, void* pBuf, DWORD nSize)
{
    DWORD n = nSize;
    return RegQueryValueExA(hKey, pszName, NULL, NULL, (BYTE*)pBuf, &n) == ERROR_SUCCESS;
}

void CVnGameSocket::LoadProxySettings()
{
    m_bProxy = FALSE;
    SecureZeroMemory(m_szProxyPassword, sizeof m_szProxyPassword);
    HKEY hKey;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, VN_PROXY_KEY, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return;
    DWORD dwEnable = 0;
    memset(m_szProxyServer, 0, sizeof m_szProxyServer);
    m_nProxyPort = m_nSocksVersion = 0;
    BOOL bAll = ReadRaw(hKey, "ProxyEnable", &dwEnable, 4) && ReadRaw(hKey, "SocksServer", m_szProxyServer, 40)
                && ReadRaw(hKey, "SocksPort", &m_nProxyPort, 4) && ReadRaw(hKey, "SocksVersion", &m_nSocksVersion, 4);
    m_szProxyServer[sizeof m_szProxyServer - 1] = 0;
    if (bAll && dwEnable && m_szProxyServer[0] && m_nProxyPort && (m_nSocksVersion == 4 || m_nSocksVersion == 5)) {
        m_bProxy = TRUE;
        memset(m_szProxyUser, 0, sizeof m_szProxyUser);
        ReadRaw(hKey, "UserName", m_szProxyUser, 64);
        ReadRaw(hKey, "Password", m_szProxyPassword, 64);
        m_szProxyUser[sizeof m_szProxyUser - 1] = 0;
        m_szProxyPassword[sizeof m_szProxyPassword - 1] = 0;
    }
    RegCloseKey(hKey);
}

static BOOL FileExists(const char* pszPath)
{
    return GetFileAttributesA(pszPath) != INVALID_FILE_ATTRIBUTES;
}

int GetP80Port(int nPort)
{
    char szFolder[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, szFolder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return 0;
    char* pSlash = strrchr(szFolder, '\\');
    if (!pSlash)
        return 0;
    *pSlash = 0;
    char szLower[MAX_PATH];
    lstrcpynA(szLower, szFolder, MAX_PATH);
    CharLowerA(szLower);
    char szFile[MAX_PATH + 32] = "";
    const char* pShare = NULL;
    for (const char* p = strstr(szLower, "\\share"); p; p = strstr(p + 1, "\\share"))
        pShare = p;
    if (pShare) {
        snprintf(szFile, sizeof szFile, "%.*s\\Share\\Lexvale.ini", int(pShare - szLower), szFolder);
    } else {
        char* pUp = strrchr(szFolder, '\\');
        if (pUp)
            snprintf(szFile, sizeof szFile, "%.*s\\Share\\Lexvale.ini", int(pUp - szFolder), szFolder);
    }
    if (!szFile[0] || !FileExists(szFile)) {
        szFile[0] = 0;
        HKEY hKey;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Corvantine\\Game\\share", 0, KEY_READ, &hKey) == ERROR_SUCCESS) {
            char szPath[1025] = "";
            DWORD nSize = 1024;
            if (RegQueryValueExA(hKey, "Path", NULL, NULL, (BYTE*)szPath, &nSize) == ERROR_SUCCESS) {
                szPath[nSize < 1024 ? nSize : 1024] = 0;
                char szCandidate[1100];
                snprintf(szCandidate, sizeof szCandidate, "%s\\Lexvale.ini", szPath);
                if (strlen(szCandidate) < MAX_PATH && FileExists(szCandidate))
                    lstrcpynA(szFile, szCandidate, sizeof szFile);
            }
            RegCloseKey(hKey);
        }
    }
    if (!szFile[0])
        return 0;
    char szKey[16], szValue[64];
    snprintf(szKey, sizeof szKey, "%d", nPort);
    GetPrivateProfileStringA("P80Port", szKey, "", szValue, sizeof szValue, szFile);
    return szValue[0] ? atoi(szValue) : 0;
}

// ---- Connect ---------------------------------------------------------------------------------------

BOOL CVnGameSocket::Connect(LPCTSTR lpszHost, UINT nPort, BOOL bShowErrors)
{
    if (m_bConnecting)
        return FALSE;
    Close();
    m_bConnecting = TRUE;
    m_nCloseReason = 0;
    LoadProxySettings();
    BOOL bProxy = m_bProxy;   // Close (on failure) clears the connection's copy
    if (m_nP80Port == 0)
        m_nP80Port = GetP80Port(int(nPort));
    UINT nGamePort = m_nP80Port > 0 ? UINT(m_nP80Port) : nPort;
    if (bProxy) {
        lstrcpynA(m_szTargetHost, m_szProxyServer, sizeof m_szTargetHost);
        m_nTargetPort = int(m_nProxyPort);
    } else {
        lstrcpynA(m_szTargetHost, lpszHost ? lpszHost : "", sizeof m_szTargetHost);
        m_nTargetPort = int(nGamePort);
    }
    BOOL bSavedShow = m_bShowErrors;
    m_bShowErrors = bShowErrors;

    BOOL bOk = FALSE;
    m_nConnectState = 1;
    VnConnectAttempt* a = NewAttempt(m_szTargetHost, m_nTargetPort, bProxy, m_nLastError);   // Connect's reference
    m_pAttempt = a;
    AddRef(a);   // the connection's, dropped by KillConnectThread
    AddRef(a);   // the worker's
    DWORD tid;
    m_hConnectThread = CreateThread(NULL, 0, ConnectThreadProc, a, 0, &tid);
    if (!m_hConnectThread) {
        Release(a);   // no worker
        KillConnectThread();
    } else {
        DWORD dwStart = GetTickCount();
        BOOL bWaited = TRUE;
        while (a->state == 1) {
            if (m_pAttempt != a) {
                // Closed from a message handled during the wait: given up, no message.
                m_nLastError = VNERR_WAIT_CANCELLED;
                bWaited = FALSE;
                break;
            }
            if (!WaitTick(dwStart, m_bPumpWhileWaiting)) {
                bWaited = FALSE;   // timed out or cancelled
                break;
            }
        }
        if (bWaited && m_pAttempt == a) {
            CloseHandle(m_hConnectThread);
            m_hConnectThread = NULL;
            m_nConnectState = a->state;
            SOCKET s = INVALID_SOCKET;
            if (a->state == 2) {
                EnterCriticalSection(&a->lock);
                s = a->sock;
                a->sock = INVALID_SOCKET;   // handed over
                LeaveCriticalSection(&a->lock);
            } else {
                m_nLastError = a->error;
            }
            Release(m_pAttempt);
            m_pAttempt = NULL;
            m_hConnectedSocket = s;
            if (s != INVALID_SOCKET) {
                if (!CSocket::Attach(s)) {
                    m_nLastError = WSAGetLastError();
                    closesocket(s);
                } else {
                    bOk = TRUE;
                }
            }
        } else {
            KillConnectThread();
        }
    }
    Release(a);

    if (bOk && bProxy) {
        bOk = m_nSocksVersion == 4 ? Socks4Connect(lpszHost, nGamePort) : Socks5Connect(lpszHost, nGamePort);
        if (!bOk && !m_bTimedOut)
            m_nLastError = VNERR_PROXY_REQUEST;
    }
    SecureZeroMemory(m_szProxyPassword, sizeof m_szProxyPassword);
    if (bOk && m_bClosePending) {
        // The peer closed right after the handshake.
        m_bClosePending = FALSE;
        m_nLastError = m_nPendingCloseError;
        bOk = FALSE;
    }
    if (bOk) {
        m_bProxy = bProxy;
        if (m_nP80Port > 0) {
            BYTE msg[16];
            NetPutU32(msg, FM_P80PORT);
            NetPutU32(msg + 4, 8);
            NetPutU32(msg + 8, nPort);
            NetPutU32(msg + 12, m_dwP80Word);
            SendAndWait((NetMessageHeader*)msg, NULL, 0);
        }
        m_bShowErrors = bSavedShow;
        m_bConnecting = FALSE;
        return TRUE;
    }
    OnClose(m_nLastError);
    m_bShowErrors = bSavedShow;
    m_bConnecting = FALSE;
    return FALSE;
}

// ---- SOCKS handshakes --------------------------------------------------------------------------

BOOL CVnGameSocket::Socks4Connect(LPCTSTR lpszHost, UINT nPort)
{
    char szUser[257];
    DWORD n = sizeof szUser;
    if (!GetUserNameA(szUser, &n))
        szUser[0] = 0;
    BYTE req[SOCKS_REQUEST_MAX];
    UINT nLen = Socks4BuildConnect(req, sizeof req, lpszHost, WORD(nPort), szUser);
    if (!nLen || !SendBytes(req, int(nLen)))
        return FALSE;
    BYTE reply[SOCKS4_REPLY_SIZE];
    return ReceiveExact(reply, sizeof reply, 0) && Socks4Granted(reply, sizeof reply);
}

BOOL CVnGameSocket::Socks5Connect(LPCTSTR lpszHost, UINT nPort)
{
    BYTE buf[SOCKS_REQUEST_MAX];
    BYTE reply[4 + 1 + 255 + 2];
    UINT nLen = Socks5BuildGreeting(buf, sizeof buf);
    if (!SendBytes(buf, int(nLen)) || !ReceiveExact(reply, 2, 0))
        return FALSE;
    int nMethod = Socks5ChosenMethod(reply, 2);
    if (nMethod < 0)
        return FALSE;
    if (nMethod == SOCKS5_METHOD_USERPASS) {
        nLen = Socks5BuildAuth(buf, sizeof buf, m_szProxyUser, m_szProxyPassword);
        BOOL bSent = nLen && SendBytes(buf, int(nLen));
        SecureZeroMemory(buf, sizeof buf);
        if (!bSent || !ReceiveExact(reply, 2, 0) || !Socks5AuthAccepted(reply, 2))
            return FALSE;
    }
    nLen = Socks5BuildConnect(buf, sizeof buf, lpszHost, WORD(nPort));
    if (!nLen || !SendBytes(buf, int(nLen)) || !ReceiveExact(reply, SOCKS5_REPLY_HEAD, 0))
        return FALSE;
    if (Socks5ReplyCode(reply, SOCKS5_REPLY_HEAD) != 0)
        return FALSE;
    // The bound address is as long as its type says; the game stream starts after it.
    int nTotal = Socks5ReplySize(reply, SOCKS5_REPLY_HEAD);
    if (nTotal < 0)
        return FALSE;
    return ReceiveExact(reply + SOCKS5_REPLY_HEAD, nTotal - SOCKS5_REPLY_HEAD, 0);
}
