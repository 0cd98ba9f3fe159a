// CVnGameSocket: framing and reception, closing and error messages, the stream transform.
// Waits are in VnGameSocketWait.cpp, connecting and the proxies in VnGameSocketConnect.cpp.
#include "VnGameSocket.h"
#include "NetNotices.h"

#include <afxwin.h>
#include <stdlib.h>
#include <string.h>

#include "Sha256.h"
#include "VnGameSocketImpl.h"
#include "WebNoticeDlg.h"

// ---- VnZip.dll -------------------------------------------------------------------------------

typedef int (__cdecl* VnZipFn)(BYTE* dest, unsigned long* destLen, const BYTE* src, unsigned long srcLen);

// Loaded from the program's folder on first use; a failed load is tried again next time.
static NetUncompressFn GetVnZipUncompress()
{
    static CRITICAL_SECTION s_lock;
    static LONG s_init = 0;
    static HMODULE s_hZip = NULL;
    static VnZipFn s_pfnUncompress = NULL;
    if (InterlockedCompareExchange(&s_init, 1, 0) == 0) {
        InitializeCriticalSection(&s_lock);
        InterlockedExchange(&s_init, 2);
    }
    while (s_init != 2)
        Sleep(0);
    EnterCriticalSection(&s_lock);
    if (!s_hZip) {
        char path[MAX_PATH + 16];
        DWORD n = GetModuleFileNameA(NULL, path, MAX_PATH);
        char* slash = n && n < MAX_PATH ? strrchr(path, '\\') : NULL;
        if (slash) {
            strcpy(slash + 1, "VnZip.dll");
            s_hZip = LoadLibraryA(path);
        }
        if (s_hZip) {
            FARPROC c = GetProcAddress(s_hZip, "compress");
            s_pfnUncompress = (VnZipFn)(void (*)())GetProcAddress(s_hZip, "uncompress");
            if (!c || !s_pfnUncompress) {
                FreeLibrary(s_hZip);
                s_hZip = NULL;
                s_pfnUncompress = NULL;
            }
        }
    }
    NetUncompressFn fn = (NetUncompressFn)s_pfnUncompress;
    LeaveCriticalSection(&s_lock);
    return fn;
}

// ---- Message boxes ------------------------------------------------------------------------------

static BOOL CALLBACK PostCancelMode(HWND hWnd, LPARAM)
{
    PostMessage(hWnd, WM_CANCELMODE, 0, 0);
    return TRUE;
}

static void CancelModesOfMainWindow()
{
    CWnd* pMain = AfxGetMainWnd();
    if (pMain && pMain->m_hWnd)
        EnumChildWindows(pMain->m_hWnd, PostCancelMode, 0);
}

int CVnGameSocket::ShowText(LPCTSTR lpszText, UINT nType, int nSeconds)
{
    CancelModesOfMainWindow();
    if (m_pfnShowText)
        return m_pfnShowText(lpszText, nType, nSeconds);
    return ShowMsgBox(lpszText, nType, nSeconds);
}

int CVnGameSocket::ShowTextId(UINT nStringId, UINT nType, int nSeconds)
{
    CancelModesOfMainWindow();
    if (m_pfnShowId)
        return m_pfnShowId(nStringId, nType, nSeconds);
    return ShowMsgBoxId(nStringId, nType, nSeconds);
}

int VnShowIdDirect(VnShowIdFn pfnShowId, UINT nStringId, UINT nType)
{
    if (pfnShowId)
        return pfnShowId(nStringId, nType, -1);
    return ShowMsgBoxId(nStringId, nType, 0);
}

void CVnGameSocket::ReportSocketError(int nError)
{
    if (!m_bShowErrors)
        return;
    UINT nId;
    switch (nError) {
    case -1:
    case VNERR_WAIT_CANCELLED: return;   // the text was shown already, or the user cancelled
    case 0:
    case WSAECONNRESET: nId = IDS_NET_CLOSED; break;
    case WSAECONNREFUSED: nId = IDS_NET_REFUSED; break;
    case WSAENETRESET: nId = IDS_NET_DROPPED; break;
    case WSAECONNABORTED: nId = IDS_NET_ABORTED; break;
    case WSAETIMEDOUT: nId = IDS_NET_TIMEOUT; break;
    case VNERR_PROXY_CONNECT: nId = IDS_NET_PROXY_CONNECT; break;
    case VNERR_PROXY_REQUEST: nId = IDS_NET_PROXY_REQUEST; break;
    case WSAHOST_NOT_FOUND: nId = IDS_NET_HOST_NOT_FOUND; break;
    default: nId = IDS_NET_ERROR; break;
    }
    VnShowIdDirect(m_pfnShowId, nId, MB_ICONEXCLAMATION);
}

// ---- Construction ---------------------------------------------------------------------------

CVnGameSocket::CVnGameSocket()
{
    m_pfnShowText = NULL;
    m_pfnShowId = NULL;
    m_bProxy = FALSE;
    memset(&m_lastHeader, 0, sizeof m_lastHeader);
    m_nPlayerCount = 0;
    m_pPlayerEntries = NULL;
    m_nBlock1Len = m_nBlock2Len = 0;
    m_pBlock1 = m_pBlock2 = NULL;
    m_dwLoginResult = 0;
    m_bLoginResultHigh = FALSE;
    m_nDispatchDepth = 0;
    m_bShowErrors = TRUE;
    m_hConnectThread = NULL;
    m_hConnectedSocket = INVALID_SOCKET;
    m_nCloseReason = 0;
    m_pfnChatScore = NULL;
    m_pChatScoreContext = NULL;
    m_pLineSink = NULL;
    m_nConnectState = 0;
    m_szTargetHost[0] = 0;
    m_nTargetPort = 0;
    m_nLastError = VNERR_NOT_CONNECTED;
    m_nWaitTimeout = 30;
    m_pbCancel = NULL;
    m_bTimedOut = FALSE;
    m_bReceiveEnabled = TRUE;
    m_bReceivePending = FALSE;
    m_bPaused2 = FALSE;
    memset(m_waits, 0, sizeof m_waits);
    m_bClosing = FALSE;
    memset(m_szProxyServer, 0, sizeof m_szProxyServer);
    m_nProxyPort = 0;
    m_nSocksVersion = 0;
    memset(m_szProxyUser, 0, sizeof m_szProxyUser);
    memset(m_szProxyPassword, 0, sizeof m_szProxyPassword);
    m_nWaitDepth = 0;
    m_bLoginWait = FALSE;
    m_bSendTransform = m_bRecvTransform = FALSE;
    m_dwSendState = m_dwRecvState = 0;
    m_pSendRoutine = m_pRecvRoutine = NULL;
    m_bConnecting = FALSE;
    m_bPumpWhileWaiting = TRUE;
    m_dwClosed = 1;
    m_dwQuit = 0;
    m_dwServerWord = 0;
    m_bHostedLeft = FALSE;
    m_bSwitchRegistered = FALSE;
    memset(m_seatRecord, 0, sizeof m_seatRecord);
    m_pWebNotice = NULL;
    m_nP80Port = 0;
    m_dwP80Word = 0;
    m_bWebNotices = TRUE;
    memset(m_szOwnName, 0, sizeof m_szOwnName);
    m_pAttempt = NULL;
    m_bExactRead = FALSE;
    VnReadPermittedTransforms(m_szPermitted, sizeof m_szPermitted);
    Reset();
}

CVnGameSocket::~CVnGameSocket()
{
    Close();
    delete m_pWebNotice;
}

// ---- Closing --------------------------------------------------------------------------------

void CVnGameSocket::Close()
{
    m_dwClosed = 1;
    m_bClosing = TRUE;
    KillConnectThread();
    m_nConnectState = 0;
    CSocket::Close();
    Reset();
    m_bClosing = FALSE;
    if (m_pWebNotice && m_pWebNotice->GetSafeHwnd())
        m_pWebNotice->DestroyWindow();
}

void CVnGameSocket::Reset()
{
    m_hSocket = INVALID_SOCKET;
    m_nConnectState = 0;
    m_nLastError = VNERR_NOT_CONNECTED;
    m_bTimedOut = FALSE;
    for (WaitSlot& s : m_waits) {
        free(s.reply);
        memset(&s, 0, sizeof s);
    }
    m_bReceiveEnabled = TRUE;
    m_bReceivePending = FALSE;
    m_bPaused2 = FALSE;
    m_recv.Free();
    m_bProxy = FALSE;
    m_nWaitDepth = 0;
    m_bLoginWait = FALSE;
    m_bSendTransform = m_bRecvTransform = FALSE;
    m_dwSendState = m_dwRecvState = 0;
    m_nDispatchDepth = 0;
    m_bClosePending = FALSE;
    m_nPendingCloseError = 0;
    ReleaseTransforms();
}

void CVnGameSocket::OnClose(int nErrorCode)
{
    if (m_bExactRead && !m_bClosing) {
        // The bytes the peer sent before closing are still to be read; the exact read
        // finds the end of the stream itself, and its caller reports one failure.
        m_bClosePending = TRUE;
        m_nPendingCloseError = nErrorCode;
        return;
    }
    if (m_bSwitchRegistered) {
        char name[MAX_PATH];
        VnProgramFileName(name, sizeof name);
        RegisterWithSwitcher(name, GetCurrentProcessId(), FALSE);
    }
    m_dwClosed = 1;
    m_nLastError = nErrorCode;
    if (m_bClosing)
        return;
    CSocket::OnClose(nErrorCode);
    Close();
    ReportSocketError(nErrorCode);
}

// ---- Pausing --------------------------------------------------------------------------------

void CVnGameSocket::SuspendReceive()
{
    m_bReceiveEnabled = FALSE;
    if (IsOpen())
        AsyncSelect(0);
}

void CVnGameSocket::ResumeReceive()
{
    if (m_bReceiveEnabled)
        return;
    m_bReceiveEnabled = TRUE;
    if (!IsOpen() || m_bPaused2)
        return;
    AsyncSelect(AFX_SOCK_ALL_EVENTS);
    if (m_bReceivePending) {
        m_bReceivePending = FALSE;
        OnReceive(0);
    }
}

void CVnGameSocket::SendKeepAlive()
{
    if (!IsOpen())
        return;
    NetMessageHeader msg = {FM_KEEPALIVE, 0, 0};
    SendAndWait(&msg, NULL, 0);
}

void CVnGameSocket::Leave()
{
    if (!IsOpen())
        return;
    NetMessageHeader msg = {FM_LEAVE, 0, 0};
    SendAndWait(&msg, NULL, 0);
    GracefulClose();
    Close();
}

void CVnGameSocket::GracefulClose()
{
    Sleep(2000);
}

// ---- Sending and receiving ------------------------------------------------------------------

int CVnGameSocket::Send(const void* lpBuf, int nBufLen, int nFlags)
{
    if (!m_bSendTransform || !m_pSendRoutine)
        return CSocket::Send(lpBuf, nBufLen, nFlags);
    if (nBufLen <= 0)
        return CSocket::Send(lpBuf, nBufLen, nFlags);
    BYTE* copy = (BYTE*)malloc(nBufLen);
    if (!copy) {
        OnClose(-1);
        return 0;
    }
    memcpy(copy, lpBuf, nBufLen);
    ((VnTransformFn)(uintptr_t)m_pSendRoutine)(copy, DWORD(nBufLen), &m_dwSendState);
    int n = CSocket::Send(copy, nBufLen, nFlags);
    free(copy);
    return n;
}

int CVnGameSocket::Receive(void* lpBuf, int nBufLen, int nFlags)
{
    // One non-blocking read: the callers read only what FIONREAD announced, or poll
    // (ReceiveExact) with their own time-out.
    int n = CAsyncSocket::Receive(lpBuf, nBufLen, nFlags);
    if (m_bRecvTransform && m_pRecvRoutine && n != 0 && n != SOCKET_ERROR)
        ((VnTransformFn)(uintptr_t)m_pRecvRoutine)((BYTE*)lpBuf, DWORD(n), &m_dwRecvState);
    return n;
}

BOOL CVnGameSocket::SendBytes(const void* lpBuf, int nLen)
{
    int n = Send(lpBuf, nLen, 0);
    return n != SOCKET_ERROR && n != 0;
}

void CVnGameSocket::OnReceive(int nErrorCode)
{
    m_nLastError = nErrorCode;
    if (nErrorCode != 0) {
        OnClose(nErrorCode);
        return;
    }
    if (!m_bReceiveEnabled || m_bPaused2) {
        m_bReceivePending = TRUE;
        return;
    }
    DWORD nAvail = 0;
    if (!IOCtl(FIONREAD, &nAvail) || nAvail == 0) {
        AsyncSelect(0);
        AsyncSelect(AFX_SOCK_ALL_EVENTS);
        return;
    }
    int nWanted = m_recv.Wanted();
    if (nWanted < 0) {
        OnClose(m_nLastError);
        return;
    }
    UINT n = nAvail < UINT(nWanted) ? nAvail : UINT(nWanted);
    BYTE* pDest = m_recv.Reserve(n);
    if (!pDest) {
        OnClose(m_nLastError);
        return;
    }
    int nRead = Receive(pDest, int(n), 0);
    if (nRead == 0) {
        OnClose(WSAGetLastError());
        return;
    }
    if (nRead == SOCKET_ERROR) {
        int err = WSAGetLastError();
        if (err != WSAEWOULDBLOCK && err != WSAEINPROGRESS)
            OnClose(err);
        return;
    }
    m_recv.Commit(UINT(nRead));
    nWanted = m_recv.Wanted();
    if (nWanted < 0) {   // the header announces more than any message may hold
        OnClose(m_nLastError);
        return;
    }
    if (nWanted > 0)
        return;

    UINT nSize = m_recv.Size();
    NetMessageHeader* pMsg = (NetMessageHeader*)m_recv.Detach();
    memset(&m_lastHeader, 0, sizeof m_lastHeader);
    memcpy(&m_lastHeader, pMsg, NetHeaderSize(pMsg->id));
    if (NetIsCompressed(pMsg->id)) {
        NetMessageHeader* pPlain = NetInflateMessage((const BYTE*)pMsg, nSize, GetVnZipUncompress());
        free(pMsg);
        if (!pPlain) {
            OnClose(m_nLastError);
            return;
        }
        pMsg = pPlain;
        memcpy(&m_lastHeader, pMsg, 8);
    }
    Dispatch(pMsg);
}

void CVnGameSocket::Dispatch(NetMessageHeader* pMsg)
{
    BOOL bTaken = FALSE;
    for (WaitSlot& s : m_waits) {
        if (!s.active || s.awaitedId != pMsg->id)
            continue;
        if (!s.keep) {
            s.arrived = TRUE;
        } else if (!bTaken) {
            // A later keeping slot for the same id gets nothing and goes on waiting.
            s.arrived = TRUE;
            s.reply = pMsg;
            bTaken = TRUE;
        }
    }
    if (bTaken)
        return;
    m_nDispatchDepth++;
    try {
        OnMessage(pMsg);
    } catch (...) {
        // No handler may leave the game half-updated; the process ends, and says so.
        ExitProcess(VN_EXIT_HANDLER_EXCEPTION);
    }
    free(pMsg);
    if (m_nDispatchDepth > 0)
        m_nDispatchDepth--;
}

// ---- Stream transform ------------------------------------------------------------------------

void VnReadPermittedTransforms(char* pszOut, DWORD nSize)
{
    pszOut[0] = 0;
    HKEY hKey;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, VN_TRANSFORM_KEY, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return;
    DWORD type = 0, n = nSize - 1;
    if (RegQueryValueExA(hKey, VN_TRANSFORM_VALUE, NULL, &type, (BYTE*)pszOut, &n) != ERROR_SUCCESS
        || (type != REG_SZ && type != REG_EXPAND_SZ && type != REG_MULTI_SZ)) {
        n = 0;
    }
    pszOut[n < nSize ? n : nSize - 1] = 0;
    // A multi-string holds NULs between its digests; any separator will do.
    for (DWORD i = 0; i + 1 < n; i++) {
        if (pszOut[i] == 0)
            pszOut[i] = ' ';
    }
    RegCloseKey(hKey);
}

// Writable while copied, executable afterwards, never both at once.
static BYTE* CopyToExecutable(const BYTE* pCode, DWORD nLen)
{
    BYTE* p = (BYTE*)VirtualAlloc(NULL, nLen, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!p)
        return NULL;
    memcpy(p, pCode, nLen);
    DWORD old;
    if (!VirtualProtect(p, nLen, PAGE_EXECUTE_READ, &old)) {
        VirtualFree(p, 0, MEM_RELEASE);
        return NULL;
    }
    FlushInstructionCache(GetCurrentProcess(), p, nLen);
    return p;
}

void CVnGameSocket::ReleaseTransforms()
{
    if (m_pSendRoutine)
        VirtualFree(m_pSendRoutine, 0, MEM_RELEASE);
    if (m_pRecvRoutine)
        VirtualFree(m_pRecvRoutine, 0, MEM_RELEASE);
    m_pSendRoutine = m_pRecvRoutine = NULL;
}

BOOL CVnGameSocket::InstallStreamTransform(const NetMessageHeader* pMsg)
{
    // Both routines must lie inside the body and be on the deployment's list.
    NetTransformBody t;
    if (!NetParseTransformBody(NetBody(pMsg), pMsg->length, &t) ||
        !NetTransformPermitted(t, m_szPermitted)) {
        OnClose(-1);
        return FALSE;
    }
    m_bSendTransform = m_bRecvTransform = TRUE;
    m_dwSendState = t.sendState;
    m_dwRecvState = t.recvState;
    BYTE* pSend = CopyToExecutable(t.send, t.sendLen);
    BYTE* pRecv = pSend ? CopyToExecutable(t.recv, t.recvLen) : NULL;
    if (!pRecv) {
        if (pSend)
            VirtualFree(pSend, 0, MEM_RELEASE);
        OnClose(-1);
        return FALSE;
    }
    ReleaseTransforms();
    m_pSendRoutine = pSend;
    m_pRecvRoutine = pRecv;
    return TRUE;
}
