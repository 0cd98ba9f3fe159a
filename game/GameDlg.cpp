// See GameDlg.h.
#include "GameDlg.h"

#include <string.h>

#include "ChatDlg.h"
#include "GameApp.h"
#include "VnMsgBox.h"
#include "VnResource.h"

#define IDS_CHEAT_NOTICE 10   // the resource library's text; %s is the kind of cheat

CGameDlg::CGameDlg()
    : CDialog(IDD_GAME_DIALOG), roundRunning(FALSE), redrawCount(1), fullScreen(FALSE), chat(NULL)
{
    memset(colourSequence, 0, sizeof colourSequence);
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
    // The window is complete: the game's messages that waited for it run now, in order.
    theApp.socket.AttachTable(this);
    return TRUE;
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
