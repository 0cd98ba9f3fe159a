// The table window: the game's only top-level window, a captionless dialog (template 1000)
// whose face is drawn into a 16-bit back buffer. It holds the four boards and the table's
// state, runs the game with three timers (frame, second, keep-alive), composes each frame
// and manages the window (caption drag, full screen, minimise, closing).
#pragma once

#include <afxwin.h>

#include "GameBoard.h"
#include "GameMsgHandlers.h"
#include "GameMsgIds.h"
#include "GameState.h"
#include "GameView.h"
#include "ItemRules.h"
#include "RoundRules.h"
#include "SkinButton.h"
#include "Surface16.h"
#include "TableSkin.h"
#include "VnAvatar.h"

class CChatDlg;
class CIniFile;
class CVnWaitDlg;

#define IDD_GAME_DIALOG 1000

// The table's timers.
#define TIMER_FRAME 1          // every 30 ms: input, animation, frame
#define TIMER_SECOND 2         // every second: count-downs, the heartbeat
#define TIMER_KEEPALIVE 3      // every 3 s: a spectator's keep-alive, the idle redraw
#define FRAME_MS 30

// The thirteen skin buttons, in the order of the table's button array.
enum TableButton
{
    BTN_START, BTN_SETTING, BTN_HELP, BTN_EMERGENCY, BTN_PET, BTN_QUIT,
    BTN_TEAM_FREE, BTN_TEAM_A, BTN_TEAM_B, BTN_MOUSE, BTN_CLOSE, BTN_MINIMISE, BTN_MAXIMISE,
    TABLE_BUTTONS
};

// Skin button states.
#define BTN_STATE_NORMAL 1
#define BTN_STATE_PRESSED 3

// soundPaths, in the order of the skin's "Sound" keys: background music 1 and 2, then the
// effects launch, bounce, stick, clear, fall, item launch, count-down, mouse over, won, lost.
#define SOUND_MUSIC1 0
#define SOUND_MUSIC2 1
#define SOUND_PATHS 12

class CGameDlg : public CDialog, public IGameMsgTarget, public IGameViewOwner, public IRoundHost
{
public:
    CGameDlg();
    ~CGameDlg() override;

// Operations
    // The close that cannot be refused: the display mode and the music back when in full
    // screen, the goodbye to the server with the connection closed, then the modal loop ends.
    void CloseTable();
    void ComposeFrame();                 // the next frame into the back buffer
    void RebuildBackground();            // the static table into `background`
    void RefreshPortraits();             // the portrait controls into the portrait pictures
    static BOOL SmallPortrait(HDC screen, HBITMAP captured, SIZE size, CSurface16* out);
    // The text as a picture: lines split at "\n", each at x = 0 one line height plus lineGap
    // below the last, on a picture as wide as the widest line filled with backColour.
    static BOOL RenderText(LPCSTR text, CSurface16* surface, CFont* font, COLORREF textColour,
                           COLORREF backColour, int lineGap);
    void EnterFullScreen(BOOL moveWindow);
    void LeaveFullScreen(BOOL moveWindow);
    void PlayEffect(int n) override;     // effect sound 1..10 when effects are on
    void StartMusic(int track);          // background music 1 or 2 through the music player
    // The pet dialog with the local player's pet; a changed pet is stored, announced to the
    // server and shown.
    void ChoosePet();
    // The settings dialog; on OK the music follows the new setting.
    void OpenSettings();
    // TRUE when set-up stopped on a file the table cannot do without; the process then ends
    // with a failure code.
    BOOL StartFailed() const { return startFailed; }

// Skin (GameDlgSkin.cpp): the skin file; the skin buttons (GameDlgInput.cpp)
    BOOL LoadSkin(LPCSTR path);
    void SetButtonState(int button, int state);
    void EnableButton(int button, BOOL enable);
    void ShowMaximiseAsRestore(BOOL restore);
    void DrawButtons(CSurface16* surface);
    BOOL IsOnCaptionButton(CPoint point);   // close, minimise, maximise, mouse, setting, help
    int ButtonAt(CPoint point);             // the button under the point, or -1

// Data: the picture and the game
    CSurface16* target;                      // where drawing goes: the view's back buffer, or background while rebuilt
    CSurface16 background;                   // the static part of the table
    CGameBoard boards[4];                    // one per view
    int aimAngle;                            // degrees; 90 at construction and at every round start
    int lastKeyAngle;                        // the angle after the last key turn
    int shotsInFlight;                       // -1 before the first round, 0 at each round start
    BOOL roundRunning;                       // a round is running (set at start-up for a late spectator)
    BYTE colourSequence[GM_SEQUENCE_LENGTH]; // the server's pop colours
    POINT boardOrigins[4];                   // the skin's "User%d" points
    POINT itemBarOrigin;                     // the skin's "First"
    int itemGap;                             // pixels between held items; 2 by default
    CGameView view;                          // pictures, sprite lists, shooters, pets; holds the back buffer
    CChatDlg* chat;                          // the chat pane, or NULL when it cannot be made
    int redrawCount;                         // pending rebuilds of the background; 1 at construction
    int aimGuideSteps;                       // the server's guide limit: -1 until set, 0 off
    int emergencyCount;                      // emergency uses left
    DWORD lastItemUseTick;                   // GetTickCount of the last item use
    HICON hIcon;                             // icon 128 of the resource module
    int keyStep;                             // 3: degrees per frame of a turn key
    int mouseDivisor;                        // 4: pixels of mouse offset per degree
    int resultOrder[4];                      // by seat: 1..4, -1 none
    BOOL resultShown;                        // the order pictures are drawn
    BOOL aimGuideOn;                         // 1: the aiming dots are drawn
    BOOL platformIsNew;                      // the lobby program is 2.7.0.0 or newer
    CVnWaitDlg* splash;                      // the loading window during set-up, else NULL
    CIniFile* skinIni;                       // the skin file while the skin loads
    CVnAvatarFrame portraitFrames[4];        // the players' portrait controls, kept hidden
    int portraitCount;                       // portrait frames created

// Data: the skin's pictures and places
    CSurface16 portraitPics[4];              // each view's large portrait (magenta key)
    CSurface16 smallPortraitPics[4];         // views 1..3: the small portrait (magenta key)
    CSurface16 indexPics[4][3];              // "Index%d" 1..4 for team 0, 1, 2
    POINT indexPoints[4];                    // the skin's "Indexpt"
    CSurface16 bigOrderPics[4][4];           // "BigOrder%d": teams 0..2, then the alpha mask
    CSurface16 smallOrderPics[4][4];         // "SmallOrder%d": likewise
    CSurface16 framePics[3][3];              // Mid, Left, Right frame: team A, team B, mask
    POINT userFramePoints[4];                // "UserFrame%d"
    CSurface16 helpPic;                      // "HelpPic", shown while seated
    CSurface16 countDownPic;                 // "CountDown": digits 0..5 side by side
    CRect chatRect;                          // the skin's "chatrc" (x, y, x + width, y + height)
    BOOL mouseMode;                          // the mouse aims and the right button launches
    BOOL keyAiming;                          // a turn key was pressed since the mouse last moved
    BOOL fullScreen;                         // the display is switched to 800 x 600
    POINT savedPos;                          // the window's top-left at the end of set-up
    int screenWidth, screenHeight, screenBits;   // the display mode at construction
    int shotTimer;                           // seconds left for the shot; 10 at construction
    int startCountdown;                      // seconds to the round's start; 0 none
    BOOL turnLeft, turnRight;                // a turn key is held
    int captionHeight;                       // the draggable strip's height; 30 by default
    CRect captionRect;                       // (0, 0, back-buffer width, captionHeight)
    CSurface16 titlePic;                     // the rendered title
    CRect titleRect;                         // the skin's "TitleRC"; its top-left places the title
    BOOL chatFocused;                        // the last click was inside chatRect
    BOOL musicPlaying;                       // the music setting as last applied
    CString soundPaths[SOUND_PATHS];         // see SOUND_MUSIC1
    CSkinButton buttons[TABLE_BUTTONS];      // the windowless skin buttons (TableButton order)
    CSurface16 buttonPics[TABLE_BUTTONS];    // their four-state strips
    CSurface16 restorePic;                   // the maximise button's strip in full screen
    ItemRecord items[20];                    // the skin's item definitions, key order
    int itemCount;                           // items in use
    ActiveEffect activeEffects[ACTIVE_EFFECTS];  // head first; only the head acts

// Launching and landing (GameDlgLaunch.cpp)
    void SendOwnFalls(DWORD seat);           // the local board's falling pops, told to the server
    afx_msg LRESULT OnEngineEvent(WPARAM wParam, LPARAM lParam);   // a pop's flight ended
    afx_msg LRESULT OnItemArrived(WPARAM wParam, LPARAM lParam);   // an item's flight ended
    const ItemRecord* FindItemRecord(BYTE kind, BOOL last) const;
    void EffectUsed();                       // the head effect's count - 1; moves up at 0

// Input (GameDlgInput.cpp)
    BOOL PreTranslateMessage(MSG* msg) override;
    void ApplyKeyTurn();
    void ApplyMouseAim();
    CRect HeldSlotRect(int slot) const;      // a held slot's icon on the bar; empty when empty

// IGameMsgTarget
    CGameState& State() override;
    CGameBoard& Board(DWORD view) override;
    BOOL IsRoundRunning() override { return roundRunning; }
    void SetRoundRunning(BOOL running) override { roundRunning = running; }
    BYTE* ColourSequence() override { return colourSequence; }
    void SendToServer(const NetMessageHeader* msg) override;
    void PanelRedraw() override { redrawCount++; }
    void RedrawScorePanel(int view) override;   // GameDlgSeats.cpp
    void CheatNotice(LPCSTR word) override;
    void SetPlayerExpression(DWORD view, BOOL refresh) override;
    void SetTimedExpression(DWORD view, int kind, int seconds) override;
    void TurnShooter(DWORD v, int angle) override { view.SetShooterAngle(angle, int(v & 3)); }
    void SetAimGuideSteps(int steps) override { aimGuideSteps = steps; }
    void FreezeView() override { view.m_bFrozen = TRUE; }
    void ShowItemEffect(DWORD v, int effect) override;
    void PlayItemSound(BYTE kind) override;
    void Launch(DWORD view, const NetMessageHeader* msg, int angle) override;
    void OnFall(const NetMessageHeader* msg) override;
    void OnPopAdded(const NetMessageHeader* msg) override;
    void OnAddBubbles(const NetMessageHeader* msg) override;
    void OnRandomBubbles(const NetMessageHeader* msg) override;
    void OnClearRows(const NetMessageHeader* msg) override;

// Items, the emergency action and the expressions (GameDlgItems.cpp)
    void OnItemGiven(const NetMessageHeader* msg) override;
    void OnUseItem(const NetMessageHeader* msg) override;
    void OnItemUsed(const NetMessageHeader* msg) override;
    void OnItemQueued(const NetMessageHeader* msg) override;
    void OnEmergency(const NetMessageHeader* msg) override;
    void OnEmergencyState(const NetMessageHeader* msg) override;
    void UseItemOnPlayer(int view, int slot);   // at most once per 100 ms
    void Emergency();                    // the emergency button and key
    void DrawHeldItems();                // the item bar into the back buffer
    void TickExpressions();              // each second: timed expressions count down
    void ClearLocalItems() override;     // the held items and the active effects emptied
    int CheckedView(DWORD seat);         // the view of a seat 0..3, else -1
    int ItemRecordOf(BYTE kind);         // index in items of the first record of kind, -1 none
    void SendWords(DWORD id, const DWORD* words, int count);
    void SendWordsTo(void (CGameDlg::*handler)(const NetMessageHeader*), DWORD id, const DWORD* words);
    void ItemChatLine(int u, int t, DWORD userSeat, DWORD targetSeat, BYTE kind);
    CHeldItems heldItems;                // the item bar, slot 0 at the front
    CExpressions expressions[4];         // per view
    int dragItem = -1;                   // the held slot being dragged, -1 none

// Seats, the start and the results (GameDlgSeats.cpp)
    void JoinTeam(int team);             // 0 free, 1 team A, 2 team B
    void Ready();                        // nothing while ready or playing
    void AddChatText(LPCSTR text);       // a line in the chat pane
    void OnGameStart(const NetMessageHeader* msg) override;
    void OnPlayerFinished(const NetMessageHeader* msg) override;
    void OnPeerReady(const NetMessageHeader* msg) override;
    void OnBoardReset(const NetMessageHeader* msg) override;
    void OnBackToSeat() override;
    void OnResult(const NetMessageHeader* msg) override;
    void OnStartRefused(DWORD id, int verdict) override;   // a line in the chat pane
    void ShowTeamButtons();              // the held team's button pressed, the other two not
    void OnPlayerDropped(const NetMessageHeader* notice) override;
    void OnPlayerBack(const NetMessageHeader* notice) override;
    void BoardLoaded(DWORD view) override;
    void ShowResultText(DWORD view, BOOL won, LONG points) override;
    void UnfreezeView() override;
    RoundTable TakeRound() const;        // the round members as the rules take them
    void PutRound(const RoundTable& r);
    void DumpRound();                    // test runs only: see the .cpp
    CSurface16 scoreText[4];             // per view: name, nickname and score, keyed black
    CSurface16 keptPortraits[4];         // a dropped player's small portrait before it turned grey
    BOOL portraitKept[4] = {};           // keptPortraits[view] holds the copy

// IGameViewOwner
    CGameBoard* ViewBoard(int slot) override { return &boards[slot & 3]; }
    int ViewPlayerStatus(int slot) override;
    int ViewPlayerPet(int slot) override;
    BOOL ViewRoundRunning() override { return roundRunning; }
    int ViewShotsInFlight() override { return shotsInFlight; }
    int ViewAimAngle() override { return aimAngle; }
    void ViewPlayEffect(int n) override { PlayEffect(n); }
    int ViewGuideLimit() override { return aimGuideSteps; }
    void ViewSendMessage(UINT msg, DWORD wParam, DWORD lParam) override;
    void ViewFatalError(const char* text) override;
    int ViewEffectKind() override;       // GameDlgItems.cpp: the head effect's kind, 0 when spent
    const CSurface16* ViewItemPicture(int itemId) override;
    int ViewItemBar(POINT* origin, int* gap, const CSurface16** icons, int max) override;

// The swinging shooter of effect 6 (GameDlgInput.cpp)
    // Once a frame while the round runs under effect 6: a new target when the aim is within
    // 10 degrees of it, then the aim 10 degrees towards it.
    void SwingShooter();
    int swingTarget = 20;                // degrees, 20..160; kept from one swing to the next
    int (*swingRandom)(int lo, int hi) = RandRange;   // the target's source; tests put their own

protected:
// Overridables
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange*) override {}
    void OnOK() override {}        // Enter never ends the table
    void OnCancel() override {}    // nor does Escape

// Message handlers
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg UINT OnNcHitTest(CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnClose();
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    void OnFrameTimer();
    void OnSecondTimer();
    void OnKeepAliveTimer();
    void Paint(CDC& dc);
    void DrawCountDigit(int digit);
    void DrawOrderPictures();
    void CreatePortraitFrames();
    BOOL StartControls(LPCSTR folder);   // the control library with the theme; FALSE when it fails
    // Set-up stops on a file it needs: the loading window goes, text (when given) is shown in a
    // box, and the table closes with StartFailed set.
    void FailStart(LPCSTR text);
    BOOL startFailed = FALSE;            // set-up stopped on a missing or damaged file
    void Minimise();
    BOOL CloseRefused();
    // GameDlgLaunch.cpp
    void ReplayLaunch(DWORD view, const NetMessageHeader* msg);
    void LandLocal(BYTE colour, int kind, int angle);
    void LandReplay(int slot, BYTE colour, int row, int column);
    void LandOutside(int slot, BYTE colour, int position);
    // Rounds of seven pops rising into view v's board, positions 1 to 7 (7 down to 1 when
    // descending), round r in colours ((p + r) mod 7) + 1 for a random r.
    void RisingRounds(int v, DWORD rounds, BOOL descending);
    void LandPeerPop(int slot, BYTE colour, int row, int column);
    // A flight of a pop; when the view cannot show it, it lands at once.
    void StartFlight(BYTE colour, const POINT* points, int count, int row, int column, int slot,
                     int kind, int speed, int angle);
    void FallFrom(int slot, BoardCell* cell, int bottomY);
    void RiseTo(int slot, BoardCell* cell, BYTE colour, int kind, int angle);
    void RefillQueue(int slot);
    int BoardBottom(int slot) const;         // 13 row heights + 2 radii below the skin's User point
    void DumpBoards();
};
