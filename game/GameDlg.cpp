// See GameDlg.h.
#include "GameDlg.h"

CGameDlg::CGameDlg() : CDialog(IDD_GAME_DIALOG), roundRunning(FALSE)
{
}

BOOL CGameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    HICON icon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(128));
    SetIcon(icon, TRUE);
    SetIcon(icon, FALSE);
    return TRUE;
}
