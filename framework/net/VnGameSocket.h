// CVnGameSocket: the connection to the game server, one TCP stream on CSocket driven by the
// socket window's notifications on the interface thread: framing and one message per
// notification, replies and blocking waits, connecting (directly or through SOCKS4, 4a or 5)
// on a worker thread, the optional stream transform, closing and the error messages.
#pragma once

#include <afxsock.h>

#include "NetFraming.h"

struct LaunchRecord;
class CTextFlyer;
class CWebNoticeDlg;
struct VnConnectAttempt;

// Messages of the framework (client to server).
#define FM_LOGIN_OLD 0x100
#define FM_LOGIN 0x200
#define FM_KEEPALIVE 0x201
#define FM_LEAVE 0x202
#define FM_P80PORT 0x663
// Framework messages from the server (handled by OnMessage).
#define FM_STREAM_TRANSFORM 0x160
#define FM_SWITCH_REGISTER 0x1A1
#define FM_NOTICE 0x225
#define FM_PLAYER_DROPPED 0x229
#define FM_PLAYER_BACK 0x22A
#define FM_CLOSE_WORD 0x22D
#define FM_MESSAGE_BOX 0x230
#define FM_LOCAL_ADDRESS 0x231
#define FM_MESSAGE 0x234
#define FM_SEAT_RECORD 0x244
#define FM_POPUP_NOTICE 0x249
#define FM_KICKED 0x80000202
#define FM_SERVER_QUIT 0x80000219
#define FM_HOSTED_LEFT 0x8000021A
#define FM_AUTOPLAY 0x8000021B
#define FM_SERVER_WORD 0x8000021C
#define FM_SCORE_LIST 0x80000233
#define FM_DISCONNECT 0xFFFFFFFF

// The connection's own error codes, beside the Windows Sockets ones.
#define VNERR_WAIT_CANCELLED 10200
#define VNERR_PROXY_CONNECT 10201
#define VNERR_PROXY_REQUEST 10202
#define VNERR_NO_REPLY 10203
#define VNERR_NOT_CONNECTED 10300

// String numbers of the connection's messages in the resource library.
#define IDS_NET_CLOSED 29900
#define IDS_NET_REFUSED 29901
#define IDS_NET_DROPPED 29902
#define IDS_NET_ABORTED 29903
#define IDS_NET_PROXY_CONNECT 29904
#define IDS_NET_PROXY_REQUEST 29905
#define IDS_NET_ERROR 29906
#define IDS_NET_TIMEOUT 29907
#define IDS_NET_HOST_NOT_FOUND 29909
#define IDS_NET_WAIT_QUESTION 29910

// An exception escaping a message handler ends the process with this code.
#define VN_EXIT_HANDLER_EXCEPTION 3

#define VN_WAIT_SLOTS 10
#define VN_TRANSFORM_KEY "Software\\Corvantine\\Game\\Share\\Transform"
#define VN_TRANSFORM_VALUE "Permitted"   // REG_SZ: SHA-256 digests in hex, any separators
#define VN_PROXY_KEY "Software\\Corvantine\\Game\\Share\\Proxy"
// One REG_DWORD per running game, named after its program file: its process id.
#define VN_MPID_KEY "Software\\Corvantine\\Game\\Share\\Settings\\MPID"
#define VN_SWITCH_WINDOW "switch window"
#define VN_WM_SWITCH_REGISTER 0x1212   // to the switch window: wParam register, lParam 0

// Close reasons the game's close handling reads.
#define VN_CLOSE_NONE 0                // 1 to 4: the server's disconnect reasons 1, 2, 4, 8
#define VN_CLOSE_KICKED 5
#define VN_CLOSE_QUIT 6

// String numbers of the framework messages' texts.
#define IDS_NET_SERVER_CLOSED 29917
#define IDS_NET_LOGGED_IN_ELSEWHERE 29918
#define IDS_NET_KICKED 29919           // %s reason
#define IDS_NET_DISCONNECTED_BY 29920  // %s reason
#define IDS_NET_DISCONNECTED 29921     // %s reason
#define IDS_NET_DISCONNECT_OTHER 29922
#define IDS_NET_PLAYER_DROPPED 29929   // %s name
#define IDS_NET_PLAYER_BACK 29930      // %s name
#define IDS_NET_SERVER_QUIT 29934
#define IDS_NET_NAME_ELSEWHERE 29935   // %s name
#define IDS_NET_AUTOPLAY_REFUSED 29940
#define IDS_NET_AUTOPLAY_FAILED 29941
#define IDS_NET_AUTOPLAY_WAIT 29942    // %d value B
#define IDS_NET_AUTOPLAY_ON 29943      // %d %d values A, B
#define IDS_NET_HOSTED_LEAVE_FAILED 29944
#define IDS_NET_SCORES 29945
#define IDS_NET_AUTOPLAY_TIMEOUT 29946 // %d %d
#define IDS_NET_AUTOPLAY_CHANGED 29947 // %d %d

typedef int (*VnShowTextFn)(LPCTSTR lpszText, UINT nType, int nSeconds);
typedef int (*VnShowIdFn)(UINT nStringId, UINT nType, int nSeconds);
// Hands one entry of a score list to the chat control (its name and chat value); the owner
// skips entries whose chat window no longer exists.
typedef void (*VnChatScoreFn)(void* pContext, LPCTSTR lpszName, long nChatValue);
// A transform routine as the server sends it: C convention, bytes changed in place.
typedef void (__cdecl* VnTransformFn)(BYTE* pBytes, DWORD nCount, DWORD* pState);

struct WaitSlot
{
    BOOL active;                // a call is waiting on this slot
    DWORD awaitedId;            // the message id that satisfies the wait
    NetMessageHeader* reply;    // malloc'd reply, only when the slot keeps it
    BOOL arrived;               // a message with the awaited id has arrived
    BOOL keep;                  // the waiting call takes the reply itself
};

class CVnGameSocket : public CSocket
{
public:
    CVnGameSocket();
    virtual ~CVnGameSocket();

// Operations
    virtual BOOL Connect(LPCTSTR lpszHost, UINT nPort, BOOL bShowErrors);
    virtual BOOL SendAndWait(const NetMessageHeader* pMsg, NetMessageHeader** ppReply, DWORD dwAwaitedId);
    void SuspendReceive();
    void ResumeReceive();
    void SendKeepAlive();
    void Leave();
    void GracefulClose();
    void Reset();
    void KillConnectThread();
    BOOL ReceiveExact(void* lpBuf, int nCount, int nFlags);
    BOOL WaitTick(DWORD& dwStartTick, BOOL bPump);
    void PumpOneMessage();
    BOOL InstallStreamTransform(const NetMessageHeader* pMsg);
    int ShowText(LPCTSTR lpszText, UINT nType, int nSeconds);
    int ShowTextId(UINT nStringId, UINT nType, int nSeconds);
    void ReportSocketError(int nError);
    void LoadProxySettings();
    // Connects to the record's game server and logs in; the entries and blocks point into the
    // reply, kept for the run. Receiving stays suspended after a successful log-in.
    BOOL Login(LaunchRecord* pRecord, int* pCount, void** ppEntries, DWORD* pBlock1Len, BYTE** ppBlock1,
               DWORD* pBlock2Len, BYTE** ppBlock2);
    // The game's log-in: the process-wide launch record into the connection's own fields.
    BOOL LoginFromLaunchRecord();
    virtual void AddChatLine(LPCTSTR lpszText);
    BOOL IsMainWindowVisible();

// Attributes
    BOOL IsOpen() const { return m_hSocket != INVALID_SOCKET; }
    void SetShowCallbacks(VnShowTextFn pfnText, VnShowIdFn pfnId) { m_pfnShowText = pfnText; m_pfnShowId = pfnId; }
    // The chat control that gets the score lists' chat values; NULL detaches it.
    void SetChatScoreCallback(VnChatScoreFn pfn, void* pContext) { m_pfnChatScore = pfn; m_pChatScoreContext = pContext; }
    void SetShowErrors(BOOL bShow) { m_bShowErrors = bShow; }
    void SetWaitTimeout(int nSeconds) { m_nWaitTimeout = nSeconds; }
    void SetCancelFlag(BOOL* pbCancel) { m_pbCancel = pbCancel; }
    void SetPumpWhileWaiting(BOOL bPump) { m_bPumpWhileWaiting = bPump; }
    int GetLastErrorCode() const { return m_nLastError; }
    int GetConnectState() const { return m_nConnectState; }
    BOOL IsReceiveEnabled() const { return m_bReceiveEnabled; }
    BOOL IsTimedOut() const { return m_bTimedOut; }
    const NetMessageHeader& GetLastHeader() const { return m_lastHeader; }
    DWORD GetClosedFlag() const { return m_dwClosed; }
    DWORD GetQuitFlag() const { return m_dwQuit; }
    int GetCloseReason() const { return m_nCloseReason; }
    DWORD GetServerWord() const { return m_dwServerWord; }
    BOOL IsHostedLeft() const { return m_bHostedLeft; }
    BOOL IsSwitchRegistered() const { return m_bSwitchRegistered; }
    const BYTE* GetSeatRecord() const { return m_seatRecord; }
    void SetWebNotices(BOOL bAllowed) { m_bWebNotices = bAllowed; }
    // The text flyer that chat lines go to (NULL: none), owned by the caller.
    void SetLineSink(CTextFlyer* pSink) { m_pLineSink = pSink; }
    void SetOwnNameOverride(LPCSTR lpszName);

// Overridables
    virtual void Close();
    virtual int Receive(void* lpBuf, int nBufLen, int nFlags = 0);
    virtual int Send(const void* lpBuf, int nBufLen, int nFlags = 0);
    virtual void OnReceive(int nErrorCode);
    virtual void OnClose(int nErrorCode);
    virtual BOOL OnMessage(NetMessageHeader* pMsg);
    virtual void OnKicked(NetMessageHeader* pMsg);
    virtual void OnPlayerDropped(NetMessageHeader* pMsg);
    virtual void OnPlayerBack(NetMessageHeader* pMsg);
    virtual void OnAutoPlay(NetMessageHeader* pMsg);
    virtual void OnHostedLeft(NetMessageHeader* pMsg);
    virtual void OnServerQuit();
    virtual void OnSwitchRegister(NetMessageHeader* pMsg);
    virtual void OnPopupNotice(NetMessageHeader* pMsg);

// Implementation
protected:
    static void ConnectBlocking(VnConnectAttempt* pAttempt);   // the worker's body: touches only pAttempt
    BOOL Socks4Connect(LPCTSTR lpszHost, UINT nPort);
    BOOL Socks5Connect(LPCTSTR lpszHost, UINT nPort);
    BOOL SendBytes(const void* lpBuf, int nLen);        // whole buffer through Send; FALSE on error or 0
    BOOL Inflate(NetMessageHeader** ppMsg);
    void Dispatch(NetMessageHeader* pMsg);
    void ReleaseTransforms();
    int ShowTextDirect(LPCTSTR lpszText, UINT nType, int nSeconds);
    int ShowIdDirect(UINT nStringId, UINT nType);
    void OnDisconnect(NetMessageHeader* pMsg);
    void OnNotice(NetMessageHeader* pMsg);
    void OnMessageBox(NetMessageHeader* pMsg);
    void OnTextMessage(NetMessageHeader* pMsg);
    void OnLocalAddress();
    void OnScoreList(NetMessageHeader* pMsg);
    void OnSeatRecord(NetMessageHeader* pMsg);
    void OnAutoPlayMessage(NetMessageHeader* pMsg);
    void OnHostedLeftMessage(NetMessageHeader* pMsg);
    static DWORD WINAPI ConnectThreadProc(LPVOID pParam);

    VnShowTextFn m_pfnShowText;     // shows a connection text instead of a message box, or NULL
    VnShowIdFn m_pfnShowId;         // the same for texts by string number, or NULL
    BOOL m_bProxy;                  // this connection goes through the proxy
    NetMessageHeader m_lastHeader;  // header of the last complete message (extra 0 for 8-byte ones)
    int m_nPlayerCount;             // player entries of the last login reply
    void* m_pPlayerEntries;         // the login reply's player entries (inside the reply)
    DWORD m_nBlock1Len;             // the login reply's first trailing block: length
    BYTE* m_pBlock1;                //   and start
    DWORD m_nBlock2Len;             // the second trailing block: length
    BYTE* m_pBlock2;                //   and start
    DWORD m_dwLoginResult;          // the login reply's result word
    BOOL m_bLoginResultHigh;        // bit 31 of it was set
    int m_nDispatchDepth;           // messages being handled right now
    BOOL m_bShowErrors;             // errors and notices become message boxes
    HANDLE m_hConnectThread;        // the running connect worker, or NULL
    SOCKET m_hConnectedSocket;      // the socket the last worker handed over
    int m_nCloseReason;             // 0 none, 1-4 disconnect reasons, 5 kicked, 6 told to quit
    VnChatScoreFn m_pfnChatScore;   // takes the score lists' chat values, or NULL
    void* m_pChatScoreContext;      // handed to m_pfnChatScore
    CTextFlyer* m_pLineSink;        // sink for chat lines, or NULL
    volatile LONG m_nConnectState;  // 0 failed or idle, 1 connecting, 2 connected
    char m_szTargetHost[256];       // host the worker connects to (the worker has its own copy)
    int m_nTargetPort;              // port the worker connects to
    int m_nLastError;               // Windows Sockets error or one of VNERR_*
    int m_nWaitTimeout;             // seconds a blocking wait lasts
    BOOL* m_pbCancel;               // set by someone else to cancel a wait, or NULL
    BOOL m_bTimedOut;               // the last wait timed out or was cancelled
    BOOL m_bReceiveEnabled;         // notifications read the stream
    BOOL m_bReceivePending;         // a notification came while receiving was disabled
    BOOL m_bPaused2;                // second pause switch: notifications only remembered
    WaitSlot m_waits[VN_WAIT_SLOTS];// waiting calls, offered arriving messages in this order
    CNetFrameAssembler m_recv;      // bytes of the message now arriving
    BOOL m_bClosing;                // Close is running
    char m_szProxyServer[40];       // proxy host
    DWORD m_nProxyPort;             // proxy port
    DWORD m_nSocksVersion;          // 4 or 5
    char m_szProxyUser[64];         // SOCKS5 user name
    char m_szProxyPassword[64];     // SOCKS5 password: a secret, never logged or shown
    int m_nWaitDepth;               // blocking waits in progress
    BOOL m_bLoginWait;              // a login request is being awaited
    BOOL m_bSendTransform;          // outgoing bytes pass through the send routine
    BOOL m_bRecvTransform;          // incoming bytes pass through the receive routine
    DWORD m_dwSendState;            // the send routine's state word
    DWORD m_dwRecvState;            // the receive routine's state word
    BYTE* m_pSendRoutine;           // executable copy (VirtualAlloc), or NULL
    BYTE* m_pRecvRoutine;           // executable copy (VirtualAlloc), or NULL
    BOOL m_bConnecting;             // a Connect is in progress
    BOOL m_bPumpWhileWaiting;       // waits dispatch window messages
    DWORD m_dwClosed;               // 1 after construction and every close; message 0x22D sets it
    DWORD m_dwQuit;                 // told to quit
    DWORD m_dwServerWord;           // the extra word of message 0x8000021C
    BOOL m_bHostedLeft;             // the own player was taken over by the server and left
    BOOL m_bSwitchRegistered;       // registered with the platform's switcher
    BYTE m_seatRecord[44];          // the own seat record
    CWebNoticeDlg* m_pWebNotice;    // the web notice window, or NULL
    int m_nP80Port;                 // replacement port, 0 none or not looked up
    DWORD m_dwP80Word;              // the word sent with it (0)
    BOOL m_bWebNotices;             // web notices allowed
    char m_szOwnName[20];           // own-name override for seat records

    VnConnectAttempt* m_pAttempt;   // the running connect attempt (shared with its worker)
    BOOL m_bExactRead;              // ReceiveExact runs: a close notification waits for it
    BOOL m_bClosePending;           // a close notification came during ReceiveExact
    int m_nPendingCloseError;       //   and its error code
    char m_szPermitted[4096];       // permitted transform digests, read at construction
};

// Registers (or unregisters) a running game with the platform's switcher: the MPID value of
// the program file's name, then a note to the switch window when there is one. TRUE.
BOOL RegisterWithSwitcher(LPCSTR lpszProgram, DWORD dwProcessId, BOOL bRegister);

// Looks the replacement port of `nPort` up in the platform's language-string file; 0: none.
int GetP80Port(int nPort);
