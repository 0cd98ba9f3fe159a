// The table window. Until the table itself is drawn it is the plain captionless window of
// template 1000; it already holds the state the game's message handlers change (the four
// boards, the colour sequence, the round flag) and is their target once it is set up.
#pragma once

#include <afxwin.h>

#include "GameBoard.h"
#include "GameMsgHandlers.h"
#include "GameMsgIds.h"
#include "GameView.h"

class CChatDlg;

#define IDD_GAME_DIALOG 1000

class CGameDlg : public CDialog, public IGameMsgTarget, public IGameViewOwner
{
public:
    CGameDlg();
    ~CGameDlg() override;

// Operations
    // The close that cannot be refused: the display mode back when in full screen, the
    // goodbye to the server with the connection closed, then the modal loop ends.
    void CloseTable();

// Data
    CGameBoard boards[4];                    // one per view
    BOOL roundRunning;                       // a round is running (set at start-up for a late spectator)
    BYTE colourSequence[GM_SEQUENCE_LENGTH]; // the server's pop colours
    int redrawCount;                         // pending rebuilds of the background; 1 at construction
    BOOL fullScreen;                         // the display is switched to 800 x 600
    int screenWidth, screenHeight, screenBits;   // the display mode at construction
    CChatDlg* chat;                          // the chat pane, or NULL when it cannot be made
    CGameView view;                          // pictures, sprite lists, shooters, pets
    int aimGuideSteps;                       // the server's guide limit: -1 until set, 0 off

// IGameMsgTarget
    CGameState& State() override;
    CGameBoard& Board(DWORD view) override;
    BOOL IsRoundRunning() override { return roundRunning; }
    void SetRoundRunning(BOOL running) override { roundRunning = running; }
    BYTE* ColourSequence() override { return colourSequence; }
    void SendToServer(const NetMessageHeader* msg) override;
    void PanelRedraw() override { redrawCount++; }
    void RedrawScorePanel(int) override { redrawCount++; }
    void CheatNotice(LPCSTR word) override;
    // The expressions show at once on the view; their timing is not kept.
    void SetPlayerExpression(DWORD view, BOOL refresh) override;
    void SetTimedExpression(DWORD v, int kind, int) override { view.SetExpression(int(v & 3), kind); }
    void TurnShooter(DWORD v, int angle) override { view.SetShooterAngle(angle, int(v & 3)); }
    void SetAimGuideSteps(int steps) override { aimGuideSteps = steps; }
    void FreezeView() override { view.m_bFrozen = TRUE; }
    void ShowItemEffect(DWORD v, int effect) override;
    void PlayEffect(int) override {}
    void PlayItemSound(BYTE) override {}
    // Launching, items, seats and results: not built; the checked message changes nothing.
    void Launch(DWORD, const NetMessageHeader*, int) override {}
    void OnFall(const NetMessageHeader*) override {}
    void OnPopAdded(const NetMessageHeader*) override {}
    void OnAddBubbles(const NetMessageHeader*) override {}
    void OnRandomBubbles(const NetMessageHeader*) override {}
    void OnClearRows(const NetMessageHeader*) override {}
    void OnItemGiven(const NetMessageHeader*) override {}
    void OnUseItem(const NetMessageHeader*) override {}
    void OnItemUsed(const NetMessageHeader*) override {}
    void OnItemQueued(const NetMessageHeader*) override {}
    void OnEmergency(const NetMessageHeader*) override {}
    void OnEmergencyState(const NetMessageHeader*) override {}
    void OnGameStart(const NetMessageHeader*) override {}
    void OnPlayerFinished(const NetMessageHeader*) override {}
    void OnPeerReady(const NetMessageHeader*) override {}
    void OnBoardReset(const NetMessageHeader*) override {}
    void OnBackToSeat() override {}
    void OnResult(const NetMessageHeader*) override {}
    void OnPlayerDropped(const NetMessageHeader*) override {}
    void OnPlayerBack(const NetMessageHeader*) override {}

// IGameViewOwner
    CGameBoard* ViewBoard(int slot) override { return &boards[slot & 3]; }
    int ViewPlayerStatus(int slot) override;
    int ViewPlayerPet(int slot) override;
    BOOL ViewRoundRunning() override { return roundRunning; }
    void ViewPlayEffect(int n) override { PlayEffect(n); }
    int ViewGuideLimit() override { return aimGuideSteps; }
    void ViewSendMessage(UINT msg, DWORD wParam, DWORD lParam) override;
    void ViewFatalError(const char* text) override;

protected:
    BOOL OnInitDialog() override;
    BOOL StartControls();   // starts the control library with the theme; FALSE when it fails
};
