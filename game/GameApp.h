// The application object: start-up, the player table and settings it shares with the rest
// of the game, and the one path by which the game sends to the server.
#pragma once

#include <afxwin.h>

#include "GameDlg.h"
#include "GameSocket.h"
#include "GameState.h"
#include "SoundManager.h"

class CGameApp : public CWinApp, public CGameState
{
public:
    CGameApp();

// Operations
    BOOL LoadLaunchData();                    // FALSE only when the login fails
    void LoadSettings();                      // the registry table, then the pet is announced
    void SendToServer(NetMessageHeader* msg); // the heartbeat rule; callers use no result
    void SendKeepAlive();
    void DumpMemory() const;                  // test runs only (see the .cpp); the table set up

// Overridables
    BOOL InitInstance() override;             // start-up; FALSE in every case
    int ExitInstance() override;              // 0 once the table window ran, 1 when start-up stopped

// Data
    CGameDlg dlg;             // the table window, run modally for the whole game
    CGameSocket socket;       // the game-server connection with the handler table
    CGameMsgHandler msgHandler;   // the owner handed to the handlers and callbacks
    DWORD animKeyColour;      // 0xFFFFFF: the multi-frame animation's key colour
    CString programFolder;    // the current directory at construction, ending in "\"
    CSoundManager soundManager;   // playing sound items, stopped at the end

private:
    void DumpPlayers() const;  // test runs only: see the .cpp
    void DumpSettings() const; // likewise
    int m_nExitCode;          // the process's exit code: 1 until the table window has run
};

extern CGameApp theApp;
