// CVnGameSocket: the platform's messages from the server (notices and boxes, disconnect and
// kick reasons, dropped and returning players, hosted play, score lists, the local-address
// request, the switcher) and the hooks through which the owner reacts. The bodies are read
// by NetNotices.cpp; server texts are only ever arguments of our own formats.
#include "VnGameSocket.h"

#include <afxwin.h>
#include <string.h>

#include "NetNotices.h"
#include "VnGameSocketImpl.h"
#include "VnLinkOpener.h"
#include "VnLinkPolicy.h"
#include "TextFlyer.h"
#include "WebNoticeDlg.h"

#include "LaunchRecord.h"
#include "VnResource.h"

namespace {

// The own name of the launch record, terminated within its field.
CString LaunchName()
{
    return CString(g_launchRecord.name, int(strnlen(g_launchRecord.name, sizeof g_launchRecord.name)));
}

BOOL IsName(const CString& own, const std::string& name, BOOL bNoCase)
{
    if (own.IsEmpty())
        return FALSE;
    return bNoCase ? own.CompareNoCase(name.c_str()) == 0 : own == name.c_str();
}

// A string of the resource library with one server text as its argument.
CString FormatId(UINT nId, const std::string& arg)
{
    CString fmt, s;
    fmt.LoadString(nId);
    s.Format(fmt, arg.c_str());
    return s;
}

CString FormatIdNumbers(UINT nId, int a, int b)
{
    CString fmt, s;
    fmt.LoadString(nId);
    s.Format(fmt, a, b);
    return s;
}

std::string BodyText(const NetMessageHeader* pMsg)
{
    return NetFieldText(NetBody(pMsg), pMsg->length, 0);
}

// Suspends receiving for as long as a box of the handler is up.
class CReceivePause
{
public:
    explicit CReceivePause(CVnGameSocket* pSock) : m_pSock(pSock) { pSock->SuspendReceive(); }
    ~CReceivePause() { m_pSock->ResumeReceive(); }
    CReceivePause(const CReceivePause&) = delete;
    CReceivePause& operator=(const CReceivePause&) = delete;

private:
    CVnGameSocket* m_pSock;
};

}  // namespace

// ---- Showing ----------------------------------------------------------------------------------

int CVnGameSocket::ShowTextDirect(LPCTSTR lpszText, UINT nType, int nSeconds)
{
    if (!m_bShowErrors)
        return 0;
    if (m_pfnShowText)
        return m_pfnShowText(lpszText, nType, nSeconds > 0 ? nSeconds : -1);
    return ShowMsgBox(lpszText, nType, nSeconds);
}

int CVnGameSocket::ShowIdDirect(UINT nStringId, UINT nType)
{
    if (!m_bShowErrors)
        return 0;
    return VnShowIdDirect(m_pfnShowId, nStringId, nType);
}

void CVnGameSocket::AddChatLine(LPCTSTR text)
{
    if (m_pLineSink)
        m_pLineSink->AddText(text);
}

BOOL CVnGameSocket::IsMainWindowVisible()
{
    CWnd* pMain = AfxGetMainWnd();
    return pMain && pMain->m_hWnd && (::GetWindowLongA(pMain->m_hWnd, GWL_STYLE) & WS_VISIBLE);
}

void CVnGameSocket::SetOwnNameOverride(LPCSTR lpszName)
{
    memset(m_szOwnName, 0, sizeof m_szOwnName);
    if (lpszName)
        strncpy(m_szOwnName, lpszName, sizeof m_szOwnName - 1);
}

// ---- Dispatch ---------------------------------------------------------------------------------

BOOL CVnGameSocket::OnMessage(NetMessageHeader* pMsg)
{
    switch (pMsg->id) {
    case FM_STREAM_TRANSFORM:
        InstallStreamTransform(pMsg);
        return TRUE;
    case FM_SWITCH_REGISTER:
        OnSwitchRegister(pMsg);
        return TRUE;
    case FM_NOTICE:
        OnNotice(pMsg);
        return TRUE;
    case FM_PLAYER_DROPPED:
    case FM_PLAYER_BACK: {
        CString line;
        line.Format(pMsg->id == FM_PLAYER_DROPPED ? "[%s] 断线了..." : "[%s] 断线后回来了", BodyText(pMsg).c_str());
        AddChatLine(line);
        if (pMsg->id == FM_PLAYER_DROPPED)
            OnPlayerDropped(pMsg);
        else
            OnPlayerBack(pMsg);
        return TRUE;
    }
    case FM_CLOSE_WORD:
        m_dwClosed = NetFieldU32(NetBody(pMsg), pMsg->length, 0);
        return TRUE;
    case FM_MESSAGE_BOX:
        OnMessageBox(pMsg);
        return TRUE;
    case FM_LOCAL_ADDRESS:
        OnLocalAddress();
        return TRUE;
    case FM_MESSAGE:
        OnTextMessage(pMsg);
        return TRUE;
    case FM_SEAT_RECORD:
        OnSeatRecord(pMsg);
        return TRUE;
    case FM_POPUP_NOTICE:
        if (!m_bWebNotices)
            return FALSE;
        OnPopupNotice(pMsg);
        return TRUE;
    case FM_KICKED: {
        Close();
        m_nCloseReason = VN_CLOSE_KICKED;
        ShowTextDirect(FormatId(IDS_NET_KICKED, BodyText(pMsg)), MB_ICONSTOP, 0);
        OnClose(-1);
        return FALSE;
    }
    case FM_SERVER_QUIT:
        OnServerQuit();
        return TRUE;
    case FM_HOSTED_LEFT:
        OnHostedLeftMessage(pMsg);
        return TRUE;
    case FM_AUTOPLAY:
        OnAutoPlayMessage(pMsg);
        return TRUE;
    case FM_SERVER_WORD:
        m_dwServerWord = pMsg->extra;
        return TRUE;
    case FM_SCORE_LIST:
        OnScoreList(pMsg);
        return TRUE;
    case FM_DISCONNECT:
        OnDisconnect(pMsg);
        return FALSE;
    }
    return FALSE;
}

// ---- Handlers ---------------------------------------------------------------------------------

void CVnGameSocket::OnDisconnect(NetMessageHeader* pMsg)
{
    // A plain string goes by its number, a formatted one as its text.
    std::string text = BodyText(pMsg);
    UINT nId = 0;
    CString shown;
    switch (pMsg->extra) {
    case 1:
        m_nCloseReason = 1;
        shown = FormatId(IDS_NET_DISCONNECTED_BY, text);
        break;
    case 2:
        m_nCloseReason = 2;
        nId = IDS_NET_SERVER_CLOSED;
        break;
    case 4:
        m_nCloseReason = 3;
        if (IsName(LaunchName(), text, FALSE))
            nId = IDS_NET_LOGGED_IN_ELSEWHERE;
        else
            shown = FormatId(IDS_NET_NAME_ELSEWHERE, text);
        break;
    case 8:
        m_nCloseReason = 4;
        shown = FormatId(IDS_NET_DISCONNECTED, text);
        break;
    default:
        m_nCloseReason = VN_CLOSE_NONE;
        nId = IDS_NET_DISCONNECT_OTHER;
        break;
    }
    Close();
    if (nId)
        ShowIdDirect(nId, MB_ICONSTOP);
    else
        ShowTextDirect(shown, MB_ICONSTOP, 0);
    OnClose(-1);
}

void CVnGameSocket::OnNotice(NetMessageHeader* pMsg)
{
    NetNotice n;
    if (!NetParseNotice(NetBody(pMsg), pMsg->length, &n))
        return;
    BOOL bAnswerOk = TRUE;
    BOOL bText = FALSE;
    CString text;
    if (n.textId == 0) {
        bText = TRUE;
        text = n.text.c_str();
        PFN_TRANSTRCODEPAGE pfnConvert = GetTranStrCodePage();
        if (pfnConvert && int(n.codePage) != GetCurrentCodePage()) {
            // Converted into a buffer of the same size; without memory the text stays as sent.
            char* buf = (char*)malloc(n.text.size() + 1);
            if (buf) {
                buf[0] = 0;
                if (pfnConvert(n.text.c_str(), buf, n.codePage, GetCurrentCodePage(), 0x5F5F) >= 0) {
                    buf[n.text.size()] = 0;
                    text = buf;
                }
                free(buf);
            }
        }
    } else if (n.textId != NET_NOTICE_NO_TEXT) {
        text = LoadLangString(n.textId);
        bText = TRUE;
    }
    if (bText && ShowText(text, n.boxType, 0) != int(n.expected))
        bAnswerOk = FALSE;
    if (n.linkFlag != NET_NOTICE_NO_LINK && bAnswerOk && !n.link.empty())
        VnOpenLink(n.link.c_str());   // web addresses only; a refused one has no further effect
    if (n.closeAfter)
        Close();
    if (n.quitAfter) {
        m_dwClosed = 1;
        m_dwQuit = 1;
        OnKicked(NULL);
    }
}

void CVnGameSocket::OnMessageBox(NetMessageHeader* pMsg)
{
    NetBoxRequest r;
    if (!NetParseBoxRequest(NetBody(pMsg), pMsg->length, &r))
        return;
    char* typed = NULL;
    int nButton = ShowMsgBoxEx(r.text.c_str(), r.boxType, r.seconds, r.wantInput ? &typed : NULL);
    std::string answer = NetBoxAnswer(r.tag, DWORD(nButton), r.wantInput ? typed : NULL);
    free(typed);
    SendAndWait((const NetMessageHeader*)answer.data(), NULL, 0);
}

void CVnGameSocket::OnTextMessage(NetMessageHeader* pMsg)
{
    NetTextMessage m;
    if (!NetParseTextMessage(NetBody(pMsg), pMsg->length, &m))
        return;
    CReceivePause pause(this);
    if (m.stringId == 0)
        ShowText(m.text.c_str(), m.boxType, m.seconds);
    else
        ShowTextId(m.stringId, m.boxType, m.seconds);
}

void CVnGameSocket::OnLocalAddress()
{
    SOCKADDR_IN addr;
    int nLen = sizeof addr;
    memset(&addr, 0, sizeof addr);
    if (!IsOpen() || !GetSockName((SOCKADDR*)&addr, &nLen) || addr.sin_family != AF_INET)
        return;
    std::string answer = NetLocalAddressAnswer(addr.sin_addr.s_addr, ntohs(addr.sin_port));
    SendAndWait((const NetMessageHeader*)answer.data(), NULL, 0);
}

void CVnGameSocket::OnScoreList(NetMessageHeader* pMsg)
{
    std::vector<NetScoreEntry> list = NetParseScoreList(NetBody(pMsg), pMsg->length);
    CReceivePause pause(this);
    if (m_pfnChatScore) {
        for (const NetScoreEntry& e : list)
            m_pfnChatScore(m_pChatScoreContext, e.name.c_str(), e.chatValue);
    }
    // A list without a whole entry still shows its heading.
    if (pMsg->extra != 1 || !IsMainWindowVisible())
        return;
    CString text;
    text.LoadString(IDS_NET_SCORES);
    for (const NetScoreEntry& e : list) {
        CString line;
        line.Format("[%s] : %d\n", e.name.c_str(), int(e.shownValue));
        text += line;
    }
    ShowText(text, MB_ICONINFORMATION, 30);
}

void CVnGameSocket::OnSeatRecord(NetMessageHeader* pMsg)
{
    std::string name = NetSeatRecordName(NetBody(pMsg), pMsg->length);
    CString own = m_szOwnName[0] ? CString(m_szOwnName, int(strnlen(m_szOwnName, sizeof m_szOwnName)))
                                 : LaunchName();
    if (!name.empty() && IsName(own, name, TRUE))
        memcpy(m_seatRecord, NetBody(pMsg), sizeof m_seatRecord);
}

void CVnGameSocket::OnAutoPlayMessage(NetMessageHeader* pMsg)
{
    NetAutoPlay a;
    if (!NetParseAutoPlay(NetBody(pMsg), pMsg->length, &a))
        return;
    if (pMsg->extra != 1) {
        // The own player's request failed.
        CReceivePause pause(this);
        if (a.mode == 1)
            ShowTextId(IDS_NET_AUTOPLAY_REFUSED, 0, 5);
        else if (a.valueA == 0 && a.valueB == 0)
            ShowTextId(IDS_NET_AUTOPLAY_FAILED, 0, 5);
        else
            ShowText(FormatIdNumbers(IDS_NET_AUTOPLAY_WAIT, a.valueB, 0), 0, 5);
        OnAutoPlay(pMsg);
        return;
    }
    {
        CReceivePause pause(this);
        OnAutoPlay(pMsg);
    }
    if (IsName(LaunchName(), a.name, TRUE)) {
        if (!IsMainWindowVisible())
            return;
        UINT nId = a.mode == 1 ? IDS_NET_AUTOPLAY_ON : a.mode == 2 ? IDS_NET_AUTOPLAY_TIMEOUT : IDS_NET_AUTOPLAY_CHANGED;
        ShowTextDirect(FormatIdNumbers(nId, a.valueA, a.valueB), MB_ICONINFORMATION, nId == IDS_NET_AUTOPLAY_CHANGED ? 5 : 0);
        return;
    }
    CString line;
    if (a.mode == 0)
        line.Format("[%s] 解除了托管状态", a.name.c_str());
    else if (a.mode == 2)
        line.Format("[%s] 因为超时进入了托管状态，现在由服务器暂时代他玩...", a.name.c_str());
    else
        line.Format("[%s] 进入了托管状态，现在由服务器暂时代他玩...", a.name.c_str());
    AddChatLine(line);
}

void CVnGameSocket::OnHostedLeftMessage(NetMessageHeader* pMsg)
{
    std::string name = BodyText(pMsg);
    CReceivePause pause(this);
    if (!IsName(LaunchName(), name, TRUE)) {
        CString line;
        line.Format("[%s] 托管退出了游戏", name.c_str());
        AddChatLine(line);
        OnHostedLeft(pMsg);
    } else if (pMsg->extra == 1) {
        m_bHostedLeft = TRUE;
        Close();
        CWnd* pMain = AfxGetMainWnd();
        if (pMain && pMain->m_hWnd)
            pMain->SendMessage(WM_CLOSE);
    } else {
        ShowTextId(IDS_NET_HOSTED_LEAVE_FAILED, 0, 5);
    }
}

// ---- Hooks ------------------------------------------------------------------------------------

void CVnGameSocket::OnKicked(NetMessageHeader*)
{
    if (!IsOpen())
        return;
    m_nCloseReason = VN_CLOSE_QUIT;
    OnClose(-1);
}

void CVnGameSocket::OnPlayerDropped(NetMessageHeader* pMsg)
{
    CReceivePause pause(this);
    ShowText(FormatId(IDS_NET_PLAYER_DROPPED, BodyText(pMsg)), 0, 5);
}

void CVnGameSocket::OnPlayerBack(NetMessageHeader* pMsg)
{
    CReceivePause pause(this);
    ShowText(FormatId(IDS_NET_PLAYER_BACK, BodyText(pMsg)), 0, 5);
}

void CVnGameSocket::OnAutoPlay(NetMessageHeader*) {}
void CVnGameSocket::OnHostedLeft(NetMessageHeader*) {}

void CVnGameSocket::OnServerQuit()
{
    m_dwClosed = 1;
    m_dwQuit = 1;
    ShowIdDirect(IDS_NET_SERVER_QUIT, MB_ICONINFORMATION);
    CWnd* pMain = AfxGetMainWnd();
    if (pMain && pMain->m_hWnd)
        pMain->SendMessage(WM_CLOSE);
}

void CVnGameSocket::OnSwitchRegister(NetMessageHeader*)
{
    m_bSwitchRegistered = TRUE;
    char name[MAX_PATH];
    VnProgramFileName(name, sizeof name);
    RegisterWithSwitcher(name, GetCurrentProcessId(), TRUE);
}

void CVnGameSocket::OnPopupNotice(NetMessageHeader* pMsg)
{
    NetPopupNotice p;
    if (!NetParsePopupNotice(NetBody(pMsg), pMsg->length, &p) || p.link.empty())
        return;
    // Only web pages are shown; any other address opens nothing.
    if (!VnIsWebPageAddress(p.link.c_str()))
        return;
    CReceivePause pause(this);
    if (!m_pWebNotice)
        m_pWebNotice = new CWebNoticeDlg(AfxGetMainWnd());
    RECT work;
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0))
        SetRect(&work, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    SIZE area = {work.right - work.left, work.bottom - work.top};
    SIZE size = NetClampPopupSize(p.width, p.height, area);
    // A notice whose window cannot be made is not shown.
    if (!m_pWebNotice->Create(int(size.cx), int(size.cy)))
        return;
    m_pWebNotice->SetTitle(p.title.c_str());
    m_pWebNotice->Navigate(p.link.c_str());
}

void VnProgramFileName(char* pszOut, DWORD nSize)
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, path, sizeof path);
    path[n < sizeof path ? n : sizeof path - 1] = 0;
    const char* name = strrchr(path, '\\');
    lstrcpynA(pszOut, name ? name + 1 : path, int(nSize));
}

BOOL RegisterWithSwitcher(LPCSTR lpszProgram, DWORD dwProcessId, BOOL bRegister)
{
    HKEY hKey;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, VN_MPID_KEY, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL) == ERROR_SUCCESS) {
        if (bRegister)
            RegSetValueExA(hKey, lpszProgram, 0, REG_DWORD, (const BYTE*)&dwProcessId, sizeof dwProcessId);
        else
            RegDeleteValueA(hKey, lpszProgram);
        RegCloseKey(hKey);
    }
    HWND hSwitch = FindWindowA(NULL, VN_SWITCH_WINDOW);
    if (hSwitch)
        PostMessageA(hSwitch, VN_WM_SWITCH_REGISTER, WPARAM(bRegister), 0);
    return TRUE;
}
