// See ChatDlg.h.
#include "ChatDlg.h"

#include "SoundManager.h"
#include "VnChatLogin.h"
#include "VnGameSocket.h"

// Keeps the chat control stretched over the dialog, feeds it text lines and lends it to a game
// connection as the target of chat scores. Creating the window binds the control and settles
// whether its file is old, and AddText relies on that answer. LoginChat registers a static
// callback with this object as its context, so the pairing is undone both when the window is
// destroyed and when the object is.
BEGIN_MESSAGE_MAP(CChatDlg, CDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CChatDlg::CChatDlg(CWnd* pParent)
    : CDialog(IDD_CHAT_DIALOG, pParent), m_bLegacy(FALSE), m_pSocket(NULL)
{
}

CChatDlg::~CChatDlg()
{
    Unpublish();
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
    // A result of 0 means failure and a result equal to the buffer size means a cut path. Either
    // way m_bLegacy stays FALSE and text is passed on.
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
    // WM_SIZE can arrive while the dialog is being created, before DoDataExchange has attached the
    // control.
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

BOOL CChatDlg::LoginChat(CVnGameSocket* socket)
{
    BOOL ok = LoginChatControl(&m_chat, 0, 0, NULL);
    if (socket) {
        // Releases the previous connection first, so that it does not keep a callback into this
        // dialog once m_pSocket names another one.
        Unpublish();
        socket->SetChatScoreCallback(ScoreToChat, this);
        m_pSocket = socket;
    }
    return ok;
}

// The control goes with the window: the connection must not reach it afterwards.
void CChatDlg::OnDestroy()
{
    Unpublish();
    CDialog::OnDestroy();
}

void CChatDlg::Unpublish()
{
    if (m_pSocket)
        m_pSocket->SetChatScoreCallback(NULL, NULL);
    // With the pointer cleared a second call does nothing, so OnDestroy and the destructor can
    // both call this.
    m_pSocket = NULL;
}

// Only while the control's window exists.
void CChatDlg::ScoreToChat(void* context, LPCTSTR name, long chatValue)
{
    CChatDlg* self = (CChatDlg*)context;
    if (self && ::IsWindow(self->m_chat.GetSafeHwnd()))
        self->m_chat.SetScore(name, chatValue);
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

