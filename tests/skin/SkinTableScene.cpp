// Linked into TvSkinTable.exe beside the real table window: at the table's first frame timer
// four players sit at the table with their score panels, a round runs and the boards fill
// with pops, so that a screenshot shows the default skin as in play. Nothing of it is in the
// program.
#include <windows.h>

#include <string.h>

#include "GameApp.h"

namespace {

HHOOK g_hook = NULL;
BOOL g_done = FALSE;

void FillTable()
{
    CGameDlg& d = theApp.dlg;
    static const char* const names[4] = {"player1", "player2", "player3", "player4"};
    static const char* const nicknames[4] = {"泡泡高手", "请稍候", "小刺猬", "对战王"};
    static const LONG scores[4] = {1250, -30, 480, 99999};
    unsigned seed = 20261219u;
    for (int v = 0; v < 4; v++) {
        PlayerRecord& p = theApp.players[v];
        strcpy(p.name, names[v]);
        strcpy(p.nickname, nicknames[v]);
        p.score = scores[v];
        p.status = v == 2 ? 4 : 3;          // view 2 has lost: its pops show grey
        p.team = v == 0 || v == 1 ? 1 : 2;
        p.pet = (BYTE)(1 + v % 3);
        BYTE pairs[CGameBoard::kMapSize * 2] = {};
        const int rows = v == 0 ? 7 : 5 + v;
        for (int c = 0; c < CGameBoard::kMapSize; c++) {
            seed = seed * 1103515245u + 12345u;
            const int row = c / CGameBoard::kCols;
            pairs[c * 2] = row >= 1 && row < 1 + rows ? BYTE(1 + (seed >> 16) % 7) : 0;
        }
        d.boards[v].SetLayout(pairs, 1, 3, 6);
        d.view.SetExpression(v, v == 3 ? 4 : 0);
    }
    d.roundRunning = TRUE;
    d.shotsInFlight = 0;
    d.aimAngle = 70;
    d.view.SetShooterAngle(70, 0);
    d.RedrawScorePanel(-1);
}

LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* m = (const MSG*)lParam;
    if (code == HC_ACTION && wParam == PM_REMOVE && !g_done && m->message == WM_TIMER &&
        m->wParam == TIMER_FRAME &&
        m->hwnd == theApp.dlg.GetSafeHwnd()) {
        g_done = TRUE;
        FillTable();
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}

struct InstallHook {
    InstallHook() { g_hook = SetWindowsHookExA(WH_GETMESSAGE, OnMessage, NULL, GetCurrentThreadId()); }
} g_install;

}  // namespace
