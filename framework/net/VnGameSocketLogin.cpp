// CVnGameSocket: the log-in to the game server from the lobby's launch record, and the
// reply's player entries and trailing blocks, read within the reply's body.
#include "VnGameSocket.h"

#include <memory>

#include "VnSkinWaitDlg.h"

#include <afxwin.h>
#include <stdlib.h>
#include <string.h>

#include "LaunchRecord.h"
#include "LoginReply.h"
#include "VnGameSocketImpl.h"
#include "VnResource.h"
#include "VnWaitDlg.h"

#define IDS_LOGIN_WAIT 29908
#define IDS_LOGIN_NO_RECORD 29912
#define IDS_LOGIN_SENDING 29913
#define IDS_LOGIN_REFUSED 29914
#define IDS_LOGIN_REFUSED_4 29915

#define FM_LOGIN_BODY 108

namespace {

NetMessageHeader* s_pLoginReply;    // the last reply: its entries stay pointed at for the run

void CopyField(BYTE* field, size_t size, const char* text)
{
    size_t n = strnlen(text, size);
    memcpy(field, text, n);
}

struct NickConverter
{
    PFN_TRANSTRCODEPAGE convert;  // the converter library's entry
};

int ConvertNick(const char* src, char* dst, int dstSize, UINT fromCp, UINT toCp, void* context)
{
    // The converter writes a text of the source's size at most; dst is larger than that.
    if (int(strlen(src)) + 1 > dstSize)
        return -1;
    return ((NickConverter*)context)->convert(src, dst, fromCp, toCp, 0x5F5F);
}

void WaitCursor(BOOL bOn)
{
    if (CWinApp* app = AfxGetApp())
        bOn ? app->BeginWaitCursor() : app->EndWaitCursor();
}

} // namespace

BOOL CVnGameSocket::Login(LaunchRecord* pRecord, int* pCount, void** ppEntries, DWORD* pBlock1Len,
                          BYTE** ppBlock1, DWORD* pBlock2Len, BYTE** ppBlock2)
{
    if (!pRecord || !pCount || !ppEntries)
        return FALSE;
    *pCount = 0;
    *ppEntries = NULL;
    if (pBlock1Len)
        *pBlock1Len = 0;
    if (pBlock2Len)
        *pBlock2Len = 0;

    // The skinned wait window when the skin settings are on, else the plain one.
    CVnWaitDlg wait;
    std::unique_ptr<CVnSkinWaitDlg> skinned;
    if (VnSkinSettings().enabled)
        skinned.reset(new CVnSkinWaitDlg(NULL, FALSE, AfxGetMainWnd(), NULL));
    auto showWait = [&](UINT id) {
        if (skinned)
            skinned->ShowRes(id, FALSE, FALSE);
        else
            wait.SetTextId(id, FALSE);
    };
    auto closeWait = [&]() {
        if (skinned && skinned->GetSafeHwnd())
            skinned->DestroyWindow();
        if (wait.GetSafeHwnd())
            wait.DestroyWindow();
    };
    showWait(IDS_LOGIN_WAIT);
    WaitCursor(TRUE);
    if (!Connect(pRecord->gameHost, pRecord->gamePort, TRUE)) {
        WaitCursor(FALSE);
        closeWait();
        return FALSE;
    }
    showWait(IDS_LOGIN_SENDING);
    closeWait();

    // 8-byte header, then name, text B, text C, number, seat, the constant 3, three zeros.
    BYTE msg[8 + FM_LOGIN_BODY];
    memset(msg, 0, sizeof msg);
    NetPutU32(msg, FM_LOGIN);
    NetPutU32(msg + 4, FM_LOGIN_BODY);
    BYTE* body = msg + 8;
    CopyField(body, 20, pRecord->name);
    CopyField(body + 20, 40, pRecord->textB);
    CopyField(body + 60, 40, pRecord->textC);
    body[100] = BYTE(pRecord->loginNumber);
    body[101] = BYTE(pRecord->loginNumber >> 8);
    body[102] = BYTE(pRecord->seatWord);
    body[103] = BYTE(pRecord->seatWord >> 8);
    body[104] = 3;
    NetMessageHeader* reply = NULL;
    if (!SendAndWait((NetMessageHeader*)msg, &reply, 0) || !reply) {
        free(reply);
        WaitCursor(FALSE);
        return FALSE;
    }
    SuspendReceive();  // the owner resumes once its handlers are in place

    DWORD result = NetHeaderSize(reply->id) == 12 ? reply->extra : 0;
    LoginReply parsed;
    BOOL ok = (result & 0xFF) == 1 &&
              ParseLoginReply((BYTE*)NetBody(reply), reply->length, pBlock1Len != NULL, &parsed);
    if (!ok) {
        // A malformed reply is refused like a refusal without a reason.
        free(reply);
        Close();
        WaitCursor(FALSE);
        if (m_bShowErrors)
            VnShowIdDirect(m_pfnShowId, (result & 0xFF) == 4 ? IDS_LOGIN_REFUSED_4 : IDS_LOGIN_REFUSED,
                           MB_ICONSTOP);
        return FALSE;
    }

    free(s_pLoginReply);
    s_pLoginReply = reply;
    SetLoginWord(parsed.loginWord);
    NickConverter converter = {GetTranStrCodePage()};
    if (converter.convert)
        ConvertLoginNicknames(&parsed, GetCurrentCodePage(), &ConvertNick, &converter);
    *pCount = parsed.count;
    *ppEntries = parsed.entries;
    if (pBlock1Len) {
        *pBlock1Len = parsed.block1Len;
        if (ppBlock1)
            *ppBlock1 = parsed.block1;
        if (pBlock2Len)
            *pBlock2Len = parsed.block2Len;
        if (ppBlock2)
            *ppBlock2 = parsed.block2;
    }
    m_dwLoginResult = result;
    m_bLoginResultHigh = (result & 0x80000000) != 0;
    WaitCursor(FALSE);
    return TRUE;
}

BOOL CVnGameSocket::LoginFromLaunchRecord()
{
    if (__argc == 14 || __argc == 15) {
        if (!ReadLaunchRecord()) {
            if (m_bShowErrors)
                VnShowIdDirect(m_pfnShowId, IDS_LOGIN_NO_RECORD, MB_ICONSTOP);
            return FALSE;
        }
    } else {
        g_launchRecord.seatWord -= 1;
    }
    BOOL ok = Login(&g_launchRecord, &m_nPlayerCount, &m_pPlayerEntries, &m_nBlock1Len, &m_pBlock1,
                    &m_nBlock2Len, &m_pBlock2);
    g_launchRecord.seatWord += 1;
    return ok;
}
