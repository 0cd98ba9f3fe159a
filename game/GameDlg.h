// The table window. Until the table itself is built it is the plain captionless window of
// template 1000 that closes with Escape or WM_CLOSE; it keeps the one flag that start-up sets.
#pragma once

#include <afxwin.h>

#define IDD_GAME_DIALOG 1000

class CGameDlg : public CDialog
{
public:
    CGameDlg();

// Data
    BOOL roundRunning;  // a round is running (set at start-up for a spectator who arrives late)

protected:
    BOOL OnInitDialog() override;
};
