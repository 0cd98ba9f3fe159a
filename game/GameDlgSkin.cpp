// The table window's skin: the skin file with its pictures, places and sounds, and the
// thirteen skin buttons drawn into the frame.
#include "GameDlg.h"

// Loads nothing and reports failure.
BOOL CGameDlg::LoadSkin(LPCSTR)
{
    return FALSE;
}

// There are no skin buttons: nothing is set, drawn or hit.
void CGameDlg::SetButtonState(int, int) {}
void CGameDlg::EnableButton(int, BOOL) {}
void CGameDlg::ShowMaximiseAsRestore(BOOL) {}
void CGameDlg::DrawButtons(CSurface16*) {}

BOOL CGameDlg::IsOnCaptionButton(CPoint)
{
    return FALSE;
}

int CGameDlg::ButtonAt(CPoint)
{
    return -1;
}
