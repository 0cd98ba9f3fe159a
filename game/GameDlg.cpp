// See GameDlg.h.
#include "GameDlg.h"

#include <string.h>

#include "ChatDlg.h"
#include "GameApp.h"
#include "ODTheme.h"
#include "VnMsgBox.h"
#include "VnResource.h"

#define IDS_CHEAT_NOTICE 10   // the resource library's text; %s is the kind of cheat

CGameDlg::CGameDlg()
    : CDialog(IDD_GAME_DIALOG), roundRunning(FALSE), redrawCount(1), fullScreen(FALSE), chat(NULL),
      aimGuideSteps(-1)
{
    memset(colourSequence, 0, sizeof colourSequence);
    view.BindBoards(this);
    screenWidth = GetSystemMetrics(SM_CXSCREEN);
    screenHeight = GetSystemMetrics(SM_CYSCREEN);
    HDC dc = ::GetDC(NULL);
    screenBits = dc ? GetDeviceCaps(dc, BITSPIXEL) : 0;
    if (dc)
        ::ReleaseDC(NULL, dc);
}

CGameDlg::~CGameDlg()
{
    delete chat;
}

BOOL CGameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    HICON icon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(128));
    SetIcon(icon, TRUE);
    SetIcon(icon, FALSE);
    // The table goes on without its chat pane when the chat control cannot be made. The pane
    // stays hidden until the skin gives it its place.
    chat = new CChatDlg(this);
    if (chat->Create(IDD_CHAT_DIALOG, this)) {
        if (theApp.lobbyLaunched)
            chat->LoginChat();
    } else {
        delete chat;
        chat = NULL;
    }
    if (!StartControls())
        PostMessage(WM_CLOSE);
    // The window is complete: the game's messages that waited for it run now, in order.
    theApp.socket.AttachTable(this);
    return TRUE;
}

BOOL CGameDlg::StartControls()
{
    // The controls' theme lies beside the chat control (this program's folder when that
    // control is not loaded).
    char path[MAX_PATH];
    HMODULE chatModule = ::GetModuleHandleA("VnChatex.ocx");
    DWORD n = ::GetModuleFileNameA(chatModule, path, MAX_PATH);
    char* slash = (n > 0 && n < MAX_PATH) ? strrchr(path, '\\') : NULL;
    if (!slash || (size_t)(slash + 1 - path) + sizeof("odctrls\\Tessavune_skn.ini") > sizeof(path))
        return FALSE;
    strcpy(slash + 1, "odctrls\\Tessavune_skn.ini");
    return ODInit(path, ODTHEME_INI);
}

CGameState& CGameDlg::State()
{
    return theApp;
}

CGameBoard& CGameDlg::Board(DWORD view)
{
    return boards[view & 3];
}

void CGameDlg::SendToServer(const NetMessageHeader* msg)
{
    theApp.SendToServer(const_cast<NetMessageHeader*>(msg));
}

void CGameDlg::CloseTable()
{
    if (fullScreen) {
        // The music player is not part of this program yet; only the display mode returns.
        SetDisplayMode(screenWidth, screenHeight, screenBits);
        fullScreen = FALSE;
    }
    // No handler may run on a half-closed table.
    theApp.socket.AttachTable(NULL);
    theApp.socket.Leave();
    if (m_hWnd && ::IsWindow(m_hWnd))
        CDialog::OnCancel();
}

void CGameDlg::CheatNotice(LPCSTR word)
{
    CString fmt, text;
    fmt.LoadString(IDS_CHEAT_NOTICE);
    text.Format(fmt, word);
    ShowMsgBox(text, MB_OK, 0);
    // The modal loop ends with the close and the program's exit code is then 0.
    CloseTable();
}

int CGameDlg::ViewPlayerStatus(int slot)
{
    return (int)theApp.players[slot & 3].status;
}

int CGameDlg::ViewPlayerPet(int slot)
{
    return theApp.players[slot & 3].pet;
}

void CGameDlg::ViewSendMessage(UINT msg, DWORD wParam, DWORD lParam)
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::SendMessage(m_hWnd, msg, wParam, lParam);
}

void CGameDlg::SetPlayerExpression(DWORD v, BOOL)
{
    // By status: seated and ready 0; playing 0, or 2 once the board is 9 rows high; lost 3; won 4.
    const int slot = int(v & 3);
    static const int kByStatus[6] = {-1, 0, 0, 0, 3, 4};
    const DWORD status = theApp.players[slot].status;
    if (status > 5 || kByStatus[status] < 0)
        return;
    int kind = kByStatus[status];
    if (status == 3 && boards[slot].GetHeight() >= 9)
        kind = 2;
    view.SetExpression(slot, kind);
}

void CGameDlg::ShowItemEffect(DWORD v, int effect)
{
    if (effect == 0)
        view.AddShield(int(v & 3));
    else
        view.AddRevenge(int(v & 3));
}

void CGameDlg::ViewFatalError(const char* text)
{
    ::MessageBoxA(m_hWnd, text, "", MB_OK | MB_ICONERROR);
    if (fullScreen)
        SetDisplayMode(screenWidth, screenHeight, screenBits);
    ::ExitProcess(1);
}
