// See ChatDlg.h.
#include "ChatDlg.h"

#include "SoundManager.h"
#include "VnChatLogin.h"

BEGIN_MESSAGE_MAP(CChatDlg, CDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CChatDlg::CChatDlg(CWnd* pParent)
    : CDialog(IDD_CHAT_DIALOG, pParent), m_bLegacy(FALSE)
{
}

void CChatDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHAT_CONTROL, m_chat);
}

BOOL CChatDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_chat.StartDialog();
    m_chat.Method48(0, FALSE);
    m_chat.Method70(FALSE);
    FitControl();
    char path[MAX_PATH];
    HMODULE ocx = ::GetModuleHandleA("VnChatex.ocx");
    DWORD n = ocx ? ::GetModuleFileNameA(ocx, path, sizeof path) : 0;
    if (n > 0 && n < sizeof path)
        m_bLegacy = IsLegacyFile(path);
    return TRUE;
}

BOOL CChatDlg::IsLegacyFile(LPCSTR path)
{
    return GetFileStamp(path, 2) < CHAT_FIRST_TEXT_VERSION;
}

void CChatDlg::FitControl()
{
    if (!m_chat.GetSafeHwnd())
        return;
    CRect rc;
    GetClientRect(&rc);
    // Through 1 x 1 so that the control repaints even when the size did not change.
    m_chat.MoveWindow(0, 0, 1, 1, FALSE);
    m_chat.MoveWindow(0, 0, rc.Width(), rc.Height(), TRUE);
}

void CChatDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    FitControl();
}

BOOL CChatDlg::LoginChat()
{
    return LoginChatControl(&m_chat, 0, 0, NULL);
}

int CChatDlg::AddText(LPCSTR text)
{
    if (m_bLegacy)
        return 1;
    m_chat.AddText(text);
    return 0;
}

void CChatDlg::EnableChat(BOOL enable)
{
    if (m_chat.GetSafeHwnd())
        m_chat.EnableWindow(enable);
    if (m_hWnd)
        EnableWindow(enable);
}

