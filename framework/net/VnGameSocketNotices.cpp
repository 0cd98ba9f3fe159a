// CVnGameSocket: the platform's own messages from the server that end or describe the
// connection (disconnect and kick reasons, the closed flag, the server word, the own seat
// record, the local-address request, the server quitting). Bodies are read only within
// their length; server texts are only ever arguments of a format.
#include "VnGameSocket.h"

#include <afxwin.h>
#include <string.h>

#include "LaunchRecord.h"
#include "VnGameSocketImpl.h"

#define IDS_DISCONNECT_1 29920   // takes the body text
#define IDS_DISCONNECT_2 29917
#define IDS_DISCONNECT_4_OWN 29918
#define IDS_DISCONNECT_8 29921   // takes the body text
#define IDS_DISCONNECT_OTHER 29922
#define IDS_KICKED 29919         // takes the body text
#define IDS_SERVER_QUIT 29934
#define IDS_DISCONNECT_4_OTHER 29935  // takes the body text

namespace {

// The body's text from `offset`: up to its NUL or the body's end.
CString BodyText(const NetMessageHeader* pMsg, DWORD offset)
{
    CString s;
    if (offset >= pMsg->length)
        return s;
    const char* p = (const char*)NetBody(pMsg) + offset;
    DWORD n = DWORD(strnlen(p, pMsg->length - offset));
    memcpy(s.GetBuffer(int(n) + 1), p, n);
    s.ReleaseBuffer(int(n));
    return s;
}

// A u32 of the body; a field beyond the end counts as 0.
DWORD BodyU32(const NetMessageHeader* pMsg, DWORD offset)
{
    return pMsg->length >= 4 && offset <= pMsg->length - 4 ? NetGetU32(NetBody(pMsg) + offset) : 0;
}

CString FormatId(UINT id, const CString& arg)
{
    CString format, text;
    if (!format.LoadString(id))
        return text;
    text.Format(format, (LPCTSTR)arg);
    return text;
}

} // namespace

// Shows what ends the connection directly (no cancel-mode step) with the stop icon:
// a plain string by number, or a formatted text.
void CVnGameSocket::ShowEnding(UINT nStringId, const CString& text)
{
    if (!m_bShowErrors)
        return;
    if (nStringId) {
        VnShowIdDirect(m_pfnShowId, nStringId, MB_ICONSTOP);
    } else if (m_pfnShowText) {
        m_pfnShowText(text, MB_ICONSTOP, -1);
    } else {
        ShowMsgBox(text, MB_ICONSTOP, 0);
    }
}

BOOL CVnGameSocket::OnEndingMessage(NetMessageHeader* pMsg, BOOL* pHandled)
{
    *pHandled = TRUE;
    switch (pMsg->id) {
    case FM_DISCONNECT: {
        CString body = BodyText(pMsg, 0);
        UINT id = 0;
        CString text;
        switch (pMsg->extra) {
        case 1: m_nCloseReason = 1; text = FormatId(IDS_DISCONNECT_1, body); break;
        case 2: m_nCloseReason = 2; id = IDS_DISCONNECT_2; break;
        case 4:
            m_nCloseReason = 3;
            if (body == g_launchRecord.name)
                id = IDS_DISCONNECT_4_OWN;
            else
                text = FormatId(IDS_DISCONNECT_4_OTHER, body);
            break;
        case 8: m_nCloseReason = 4; text = FormatId(IDS_DISCONNECT_8, body); break;
        default: m_nCloseReason = 0; id = IDS_DISCONNECT_OTHER; break;
        }
        int reason = m_nCloseReason;
        Close();
        m_nCloseReason = reason;
        ShowEnding(id, text);
        OnClose(-1);
        return FALSE;  // offered to the owner after acting
    }
    case FM_KICKED: {
        CString text = FormatId(IDS_KICKED, BodyText(pMsg, 0));
        Close();
        m_nCloseReason = 5;
        ShowEnding(0, text);
        OnClose(-1);
        return FALSE;
    }
    case FM_CLOSE_WORD:
        m_dwClosed = BodyU32(pMsg, 0);
        return TRUE;
    case FM_SERVER_WORD:
        m_dwServerWord = pMsg->extra;
        return TRUE;
    case FM_SEAT_RECORD: {
        BYTE record[44];
        memset(record, 0, sizeof record);
        memcpy(record, NetBody(pMsg), pMsg->length < sizeof record ? pMsg->length : sizeof record);
        char name[21];
        memcpy(name, record, 20);
        name[20] = 0;
        const char* own = m_szOwnName[0] ? m_szOwnName : g_launchRecord.name;
        if (lstrcmpiA(name, own) == 0)
            memcpy(m_seatRecord, record, sizeof record);
        return TRUE;
    }
    case FM_LOCAL_ADDRESS: {
        SOCKADDR_IN sa;
        int n = sizeof sa;
        memset(&sa, 0, sizeof sa);
        if (!GetSockName((SOCKADDR*)&sa, &n) || sa.sin_family != AF_INET)
            return TRUE;  // nothing to tell
        BYTE reply[12 + 8];
        NetPutU32(reply, 0x80000231);
        NetPutU32(reply + 4, 8);
        NetPutU32(reply + 8, 0);
        memcpy(reply + 12, &sa.sin_addr, 4);   // network byte order, as it stands
        memset(reply + 16, 0, 4);
        memcpy(reply + 16, &sa.sin_port, 2);   // network byte order in the low 16 bits
        SendAndWait((NetMessageHeader*)reply, NULL, 0);
        return TRUE;
    }
    case FM_SERVER_QUIT:
        OnServerQuit();
        return TRUE;
    }
    *pHandled = FALSE;
    return FALSE;
}

void CVnGameSocket::OnServerQuit()
{
    m_dwClosed = 1;
    m_dwQuit = 1;
    if (m_bShowErrors) {
        if (m_pfnShowId)
            m_pfnShowId(IDS_SERVER_QUIT, MB_ICONINFORMATION, -1);
        else
            ShowMsgBoxId(IDS_SERVER_QUIT, MB_ICONINFORMATION, 0);
    }
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_CLOSE);
}
