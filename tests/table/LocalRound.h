// The tests of the table window's own sources: a round running for the local player, seat 0
// playing, the colours 1 to 7 in turn and the queue (3, 4) ready for the first shot.
#pragma once

#include "GameApp.h"
#include "GameDlg.h"

inline void StartLocalRound(CGameDlg& dlg)
{
    theApp.players[0].status = 3;
    theApp.players[0].popIndex = 0;
    theApp.spectator = FALSE;
    theApp.sendFailed = FALSE;
    dlg.roundRunning = TRUE;
    dlg.shotsInFlight = 0;
    for (int i = 0; i < 255; i++)
        dlg.colourSequence[i] = BYTE(1 + i % 7);
    dlg.boards[0].m_queue[0] = 3;
    dlg.boards[0].m_queue[1] = 4;
}
