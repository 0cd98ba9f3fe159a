// See GameDlg.h. Set-up, the timers, painting and the window's management; the frame and
// the background are composed in GameDlgFrame.cpp, the skin is loaded in GameDlgSkin.cpp.
#include "GameDlg.h"

#include <new>
#include <string.h>

#include "ChatDlg.h"
#include "GameApp.h"
#include "HelpDlg.h"
#include "PetDlg.h"
#include "SettingDlg.h"
#include "MusicPlayer.h"
#include "ODMsgDlg.h"
#include "ODTheme.h"
#include "SkinValues.h"
#include "VnFileVersion.h"
#include "VnMsgBox.h"
#include "VnResource.h"
#include "VnSoundList.h"
#include "VnWaitDlg.h"

// Runs the game's table window: it builds the table, redraws it from a timer into a back buffer,
// and manages full screen, music, the pet and closing. OnInitDialog holds back network messages
// while the chat pane, skin, buffers and portraits are made, and attaches the table to the socket
// last. After that three timers drive the play: one moves the aim and composes the frame, one
// counts seconds for the round and the shot, one keeps the table fresh between rounds. Painting
// just copies the finished back buffer. Settings and player records are shared through theApp, and
// every closing path that ends the dialog goes through CloseTable, which detaches the table before
// leaving the game.
#define IDS_TITLE 7
#define IDS_CHEAT_NOTICE 10   // the resource library's text; %s is the kind of cheat
#define IDS_ROUND_RUNNING 18
#define IDS_LOADING 19
#define PORTRAIT_OPTION 0x2D000
#define PORTRAIT_ID_BASE 0x0F0F0F0F
#define PORTRAIT_BORDER 2
#define FULL_WIDTH 800
#define FULL_HEIGHT 600

BEGIN_MESSAGE_MAP(CGameDlg, CDialog)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_QUERYDRAGICON()
    ON_WM_TIMER()
    ON_WM_ERASEBKGND()
    ON_WM_NCHITTEST()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_SETFOCUS()
    ON_WM_ACTIVATE()
    ON_MESSAGE(WM_USER + 1, OnEngineEvent)
    ON_MESSAGE(WM_USER + 2, OnItemArrived)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_GETMINMAXINFO()
    ON_WM_CLOSE()
    ON_WM_HELPINFO()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CGameDlg::CGameDlg()
    : CDialog(IDD_GAME_DIALOG), target(NULL), aimAngle(90), lastKeyAngle(90), shotsInFlight(-1),
      roundRunning(FALSE), itemGap(2), chat(NULL), redrawCount(1), aimGuideSteps(-1), emergencyCount(0), lastItemUseTick(GetTickCount()),
      hIcon(NULL), keyStep(3), mouseDivisor(4), resultShown(FALSE), aimGuideOn(TRUE), platformIsNew(FALSE),
      splash(NULL), skinIni(NULL), portraitCount(0), mouseMode(FALSE), keyAiming(FALSE), fullScreen(FALSE),
      shotTimer(10), startCountdown(0), turnLeft(FALSE), turnRight(FALSE), captionHeight(30),
      captionRect(0, 0, 0, 0), titleRect(0, 0, 0, 0), chatFocused(FALSE), musicPlaying(FALSE),
      itemCount(0)
{
    memset(colourSequence, 0, sizeof colourSequence);
    memset(activeEffects, 0, sizeof activeEffects);
    view.BindBoards(this);
    memset(boardOrigins, 0, sizeof boardOrigins);
    memset(indexPoints, 0, sizeof indexPoints);
    memset(userFramePoints, 0, sizeof userFramePoints);
    itemBarOrigin.x = itemBarOrigin.y = 0;
    savedPos.x = savedPos.y = 0;
    for (int s = 0; s < 4; s++)
        resultOrder[s] = -1;
    chatRect.SetRectEmpty();
    // The desktop's size and colour depth are taken before any mode change; they are what each
    // return from full screen sets again.
    screenWidth = GetSystemMetrics(SM_CXSCREEN);
    screenHeight = GetSystemMetrics(SM_CYSCREEN);
    HDC dc = ::GetDC(NULL);
    screenBits = dc ? GetDeviceCaps(dc, BITSPIXEL) : 0;
    if (dc)
        ::ReleaseDC(NULL, dc);
}

CGameDlg::~CGameDlg()
{
    // CloseTable clears fullScreen after restoring the display, so this acts just when the object
    // goes without that step.
    if (fullScreen)
        SetDisplayMode(screenWidth, screenHeight, screenBits);
    if (splash) {
        splash->DestroyWindow();
        delete splash;
    }
    delete chat;
}

// ---- Set-up ---------------------------------------------------------------------------------

BOOL CGameDlg::OnInitDialog()
{
    // The order of the steps below matters: the chat control's module gives the folder for the
    // theme and the music player, the skin gives the size of the buffers, and the buffers give the
    // size of the window. A step that fails posts WM_CLOSE and returns, and the close then runs
    // from the modal loop.
    CVnFileVersion lobby;
    platformIsNew = lobby.LoadFromShare("VnWorld.exe", NULL) && lobby.AtLeast("2.7.0.0");

    hIcon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(128));
    CDialog::OnInitDialog();
    // No message is handled before the window is complete.
    theApp.socket.SuspendReceive();

    // No table without its chat pane; the pane stays hidden until it has its place.
    chat = new (std::nothrow) CChatDlg(this);
    if (!chat || !chat->Create(IDD_CHAT_DIALOG, this)) {
        // Deleting NULL is harmless, so one branch serves both a failed allocation and a failed
        // window. The pointer is cleared because the destructor deletes chat as well.
        delete chat;
        chat = NULL;
        FailStart(NULL);
        return TRUE;
    }
    if (theApp.lobbyLaunched)
        chat->LoginChat(&theApp.socket);

    // The control library's theme and the music player live beside the chat control.
    char folder[MAX_PATH];
    HMODULE ocx = ::GetModuleHandleA("VnChatex.ocx");
    DWORD n = ocx ? ::GetModuleFileNameA(ocx, folder, sizeof folder) : 0;
    // Cuts the file name off the module's path: C:\Lobby\VnChatex.ocx becomes C:\Lobby. A control
    // that is not loaded, a failed query and a truncated path all leave slash NULL, which ends the
    // set-up below.
    char* slash = n > 0 && n < sizeof folder ? strrchr(folder, '\\') : NULL;
    if (slash)
        *slash = 0;
    if (!slash || !StartControls(folder)) {
        FailStart(NULL);  // the control library has said which file it misses
        return TRUE;
    }
    StartMusicPlayer(folder, m_hWnd);

    CString loading;
    loading.LoadString(IDS_LOADING);
    // The loading window is optional: when it cannot be allocated the set-up goes on without it,
    // and each later use tests the pointer.
    splash = new (std::nothrow) CVnWaitDlg(loading, FALSE, this);
    if (splash)
        splash->SetTopMost();

    // musicPlaying records the setting that has been acted on; OpenSettings compares it with
    // theApp.musicOn to see whether anything changed.
    musicPlaying = theApp.musicOn;
    // The system caption goes because the table draws its own inside the client area; OnNcHitTest
    // makes that strip behave like a real one.
    ModifyStyle(WS_CAPTION, 0);
    target = &view.m_back;

    if (!LoadSkin("skin.vnr")) {
        CString text;
        text.Format("无法载入皮肤文件 skin.vnr：%s 缺失或已损坏。", SkinFailure());
        FailStart(text);
        return FALSE;
    }
    // The background bitmap comes from the skin, so its size is known once LoadSkin has succeeded.
    // Both off-screen surfaces take that size, and the window takes it from the back buffer.
    const int width = view.m_bkbmp.GetWidth(), height = view.m_bkbmp.GetHeight();
    if (!view.m_back.Create(width, height) || !background.Create(width, height)) {
        PostMessage(WM_CLOSE);
        return FALSE;
    }
    captionRect.SetRect(0, 0, view.m_back.GetWidth(), captionHeight);
    if (musicPlaying)
        StartMusic(1);

    // SWP_NOMOVE makes the two zeros irrelevant; this call sets the size alone, and CenterWindow
    // then places the window by that size.
    SetWindowPos(NULL, 0, 0, view.m_back.GetWidth(), view.m_back.GetHeight(), SWP_NOMOVE | SWP_NOZORDER);
    CenterWindow();
    SetIcon(hIcon, TRUE);
    SetIcon(hIcon, FALSE);
    aimAngle = 90;

    // The chat pane gets its place here because chatRect is still empty until the skin has been
    // loaded.
    if (chat && chat->GetSafeHwnd()) {
        chat->MoveWindow(chatRect.left, chatRect.top, chatRect.Width(), chatRect.Height());
        chat->ShowWindow(SW_SHOW);
    }
    SetFocus();

    mouseMode = theApp.mouseDefault;
    SetButtonState(BTN_MOUSE, mouseMode ? BTN_STATE_PRESSED : BTN_STATE_NORMAL);
    // A spectator cannot choose a team, start a round or change the pet, so those buttons are
    // switched off.
    if (theApp.spectator) {
        static const int watchOff[] = {BTN_TEAM_A, BTN_TEAM_B, BTN_TEAM_FREE, BTN_START, BTN_PET};
        for (int b : watchOff)
            EnableButton(b, FALSE);
    }

    CString title;
    title.LoadString(IDS_TITLE);
    CFont font;
    font.CreateFont(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "宋体");
    // The title is rendered once into its own surface, and colour 0 becomes the key so that the
    // black around the white letters is not drawn.
    if (RenderText(title, &titlePic, &font, RGB(255, 255, 255), 0, 0))
        titlePic.SetColorKey(0);

    // The timers start after the back buffer exists. Their messages wait until this function has
    // returned to a message loop or something below runs one, such as a message box.
    SetTimer(TIMER_FRAME, FRAME_MS, NULL);
    SetTimer(TIMER_SECOND, 1000, NULL);
    SetTimer(TIMER_KEEPALIVE, 3000, NULL);

    theApp.socket.ResumeReceive();
    EnableButton(BTN_EMERGENCY, FALSE);

    CreatePortraitFrames();
    // CreatePortraitFrames has already reported the failure and posted WM_CLOSE. The table is
    // never attached to the socket in this case, and CloseTable removes the loading window.
    if (portraitCount < 0)
        return TRUE;

    RefreshPortraits();
    redrawCount++;
    if (splash) {
        splash->DestroyWindow();
        delete splash;
        splash = NULL;
    }
    // Stored after centring, since LeaveFullScreen puts the window back at this position.
    CRect rc;
    GetWindowRect(&rc);
    savedPos = rc.TopLeft();
    // The window is complete: the game's messages that waited for it run now, in order.
    theApp.socket.AttachTable(this);
    theApp.DumpMemory();
    // The keys are the table's from the start: TRUE would hand the focus to the first
    // control, the chat pane.
    SetFocus();
    return FALSE;
}

// One hidden portrait frame per player present; portraitCount -1 when one failed.
void CGameDlg::CreatePortraitFrames()
{
    portraitCount = 0;
    for (int v = 0; v < 4; v++) {
        const PlayerRecord& p = theApp.players[v];
        if (!p.name[0])
            continue;
        // The child id counts the frames made, not the views: with players in views 0 and 2 alone,
        // the ids are the base and the base plus 1, while the array index stays the view.
        if (!portraitFrames[v].Create(p.name, PORTRAIT_OPTION, this, PORTRAIT_ID_BASE + portraitCount,
                                      PORTRAIT_BORDER)) {
            ShowMsgBox("创建澜川秀失败!", MB_OK, 0);
            PostMessage(WM_CLOSE);
            portraitCount = -1;
            return;
        }
        portraitFrames[v].ShowWindow(SW_HIDE);
        portraitCount++;
        view.SetExpression(v, 0);
    }
}

void CGameDlg::FailStart(LPCSTR text)
{
    startFailed = TRUE;
    // The loading window was made topmost, so it is removed before the message box opens.
    if (splash) {
        splash->DestroyWindow();
        delete splash;
        splash = NULL;
    }
    if (text)
        ShowMsgBox(text, MB_OK | MB_ICONSTOP, 0);
    // Posted rather than sent, because the caller is still inside OnInitDialog; the close is
    // handled after the set-up has returned.
    PostMessage(WM_CLOSE);
}

BOOL CGameDlg::StartControls(LPCSTR folder)
{
    char path[MAX_PATH];
    // sizeof counts the terminating zero, so the suffix takes 27 bytes. A folder of up to 233
    // characters fits the 260-byte buffer exactly, and a longer one is refused before anything is
    // copied.
    if (strlen(folder) + sizeof "\\odctrls\\Tessavune_skn.ini" > sizeof path)
        return FALSE;
    strcpy(path, folder);
    strcat(path, "\\odctrls\\Tessavune_skn.ini");
    return ODInit(path, ODTHEME_INI);
}

// ---- Timers ---------------------------------------------------------------------------------

void CGameDlg::OnTimer(UINT nIDEvent)
{
    switch (nIDEvent) {
    case TIMER_FRAME:
        OnFrameTimer();
        break;
    case TIMER_SECOND:
        OnSecondTimer();
        break;
    case TIMER_KEEPALIVE:
        OnKeepAliveTimer();
        break;
    default:
        CDialog::OnTimer(nIDEvent);
    }
}

void CGameDlg::OnFrameTimer()
{
    // Nothing to draw into before the back buffer exists.
    if (!view.m_back.GetWidth())
        return;
    // The aim is changed before the frame is composed, so the picture shows this tick's angle.
    // Invalidate then leads to OnPaint, which copies the result to the screen.
    SwingShooter();
    ApplyKeyTurn();
    ApplyMouseAim();
    ComposeFrame();
    Invalidate(TRUE);
}

void CGameDlg::OnSecondTimer()
{
    // The test for a value above zero keeps a finished countdown at 0. A start value of 3 begins
    // the round on the third tick, and that same tick already counts against the shot timer below.
    if (startCountdown > 0 && --startCountdown == 0)
        roundRunning = TRUE;
    DumpRound();
    TickExpressions();
    // Spectators have no shot to time and send no heartbeat; OnKeepAliveTimer keeps their
    // connection alive.
    if (theApp.spectator)
        return;
    if (roundRunning && theApp.players[0].status == 3) {
        // The warning sounds from 5 downwards and the shot is forced below 0. Starting at 10, the
        // first warning comes on the fifth tick and the launch on the eleventh, so the second that
        // shows 0 can still be used by the player.
        shotTimer--;
        if (shotTimer < 6 && theApp.players[0].status == 3)
            PlayEffect(9);
        if (shotTimer < 0)
            Launch(0, NULL, 0);
    }
    // 8-byte header (no extra word), then u32 seat.
    DWORD msg[3] = {GM_HEARTBEAT, 4, theApp.localSeat};
    // Goes through the application's single send path, which applies the heartbeat rule shared by
    // all the game's messages.
    SendToServer((const NetMessageHeader*)msg);
}

void CGameDlg::OnKeepAliveTimer()
{
    if (theApp.spectator)
        theApp.SendKeepAlive();
    // During a round the portraits are left alone; between rounds they are refreshed every three
    // seconds, and raising redrawCount accompanies the change.
    if (!roundRunning) {
        RefreshPortraits();
        redrawCount++;
    }
}

// ---- Sounds ---------------------------------------------------------------------------------

void CGameDlg::PlayEffect(int n)
{
    // Effect n's place among soundPaths.
    static const int slot[11] = {-1, 2, 3, 4, 5, 6, 7, 10, 11, 8, 9};
    // The range test comes before the table is read, which also keeps the -1 of entry 0 from being
    // used as an index. The order is not linear: effect 6 is sound path 7, effect 7 is path 10 and
    // effect 9 is path 8.
    if (theApp.effectsOn && n >= 1 && n <= 10)
        g_soundList.Play(soundPaths[slot[n]], 0);
}

void CGameDlg::StartMusic(int track)
{
    if (track == 1 || track == 2)
        PlayMusic(soundPaths[track == 1 ? SOUND_MUSIC1 : SOUND_MUSIC2], TRUE);
}

// ---- Painting -------------------------------------------------------------------------------

void CGameDlg::Paint(CDC& dc)
{
    // Before the back buffer is made there is nothing to copy, and the window is left as it is.
    if (view.m_back.GetWidth())
        view.m_back.DrawToDC(dc.GetSafeHdc(), NULL, 0, 0);
}

void CGameDlg::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

LRESULT CGameDlg::OnPrintClient(WPARAM wParam, LPARAM)
{
    // The caller supplies the device context, so the table can be drawn into another picture; no
    // BeginPaint takes place here.
    CDC* dc = CDC::FromHandle((HDC)wParam);
    if (dc)
        Paint(*dc);
    return 0;
}

BOOL CGameDlg::OnEraseBkgnd(CDC*)
{
    return TRUE;  // the frame covers the whole face; erasing would flicker
}

HCURSOR CGameDlg::OnQueryDragIcon()
{
    return (HCURSOR)hIcon;
}

// ---- The window -----------------------------------------------------------------------------

UINT CGameDlg::OnNcHitTest(CPoint point)
{
    CPoint client = point;
    ScreenToClient(&client);
    // Answering HTCAPTION lets the system drag the window by the drawn caption. It also turns a
    // double click there into a non-client one, handled by OnNcLButtonDblClk. The caption buttons
    // are excluded so that they still get ordinary clicks, and in full screen the strip is plain
    // client area.
    if (!fullScreen && captionRect.PtInRect(client) && !IsOnCaptionButton(client))
        return HTCAPTION;
    return CDialog::OnNcHitTest(point);
}

void CGameDlg::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // In full screen the caption counts as client area, so a double click on it arrives here and
    // not at OnNcLButtonDblClk.
    if (!captionRect.PtInRect(point)) {
        CDialog::OnLButtonDblClk(nFlags, point);
        return;
    }
    if (fullScreen)
        LeaveFullScreen(TRUE);
    else
        EnterFullScreen(TRUE);
}

// Not passed on: the default would maximise the window.
void CGameDlg::OnNcLButtonDblClk(UINT, CPoint)
{
    if (!fullScreen) {
        EnterFullScreen(FALSE);
        return;
    }
    LeaveFullScreen(FALSE);
    SetWindowPos(&CWnd::wndTopMost, savedPos.x, savedPos.y, 0, 0, SWP_NOSIZE);
}

void CGameDlg::EnterFullScreen(BOOL moveWindow)
{
    fullScreen = TRUE;
    SetDisplayMode(FULL_WIDTH, FULL_HEIGHT, 16);
    ShowMaximiseAsRestore(TRUE);
    // With moveWindow FALSE just the display mode and the button change, and the window keeps its
    // position.
    if (moveWindow)
        SetWindowPos(NULL, 0, 0, FULL_WIDTH, FULL_HEIGHT, SWP_NOZORDER);
}

void CGameDlg::LeaveFullScreen(BOOL moveWindow)
{
    fullScreen = FALSE;
    SetDisplayMode(screenWidth, screenHeight, screenBits);
    ShowMaximiseAsRestore(FALSE);
    // Both branches return the window to savedPos; moveWindow decides whether its size is set
    // again too.
    if (moveWindow)
        SetWindowPos(NULL, savedPos.x, savedPos.y, FULL_WIDTH, FULL_HEIGHT, SWP_NOZORDER);
    else
        SetWindowPos(NULL, savedPos.x, savedPos.y, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
}

void CGameDlg::Minimise()
{
    ShowWindow(SW_MINIMIZE);
    // Minimising gives the desktop its own mode back. The flag is cleared with it, so the window
    // is in windowed mode when it is restored.
    if (fullScreen) {
        fullScreen = FALSE;
        SetDisplayMode(screenWidth, screenHeight, screenBits);
        ShowMaximiseAsRestore(FALSE);
    }
}

void CGameDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CDialog::OnGetMinMaxInfo(info);
    RECT work;
    // This message also arrives while the window is being created, when the back buffer has no
    // size yet; the default maximum then stands.
    if (view.m_back.GetWidth()) {
        info->ptMaxSize.x = view.m_back.GetWidth();
        info->ptMaxSize.y = view.m_back.GetHeight();
    }
    // The maximised window starts at the work area's corner, so a taskbar at the top or left does
    // not cover it.
    if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) {
        info->ptMaxPosition.x = work.left;
        info->ptMaxPosition.y = work.top;
    }
}

// A click on the table while one of its boxes holds it (the table is disabled then) brings the
// box up again, as the system does for a disabled owner: another program's window may have
// come over it since it opened.
BOOL CGameDlg::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // HTERROR is -2 and nHitTest is unsigned, hence the cast for the comparison.
    if (nHitTest == UINT(HTERROR) && (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN)) {
        // GetLastActivePopup returns the window itself when it owns no popup, so that case is
        // excluded. A disabled popup is passed over as well, since it could not take the click.
        HWND popup = ::GetLastActivePopup(m_hWnd);
        if (popup && popup != m_hWnd && ::IsWindowEnabled(popup)) {
            ::BringWindowToTop(popup);
            ::SetForegroundWindow(popup);
            return TRUE;
        }
    }
    return CDialog::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CGameDlg::OnHelpInfo(HELPINFO*)
{
    CHelpDlg help(this);
    help.DoModal();
    return TRUE;
}

void CGameDlg::ChoosePet()
{
    // The dialog gets a pointer to the first animation of each of the three pets; they stay the
    // view's own.
    CGifAnim* pets[3] = {&view.m_petAnims[0][0], &view.m_petAnims[1][0], &view.m_petAnims[2][0]};
    CPetDlg dlg(theApp.players[0].pet, this, pets);
    // Cancelling or choosing the present pet again sends nothing to the server.
    if (dlg.DoModal() != IDOK || dlg.GetPet() == theApp.players[0].pet)
        return;
    // The local record changes before the message is built, so the message and the expression set
    // below both use the new pet.
    theApp.players[0].pet = BYTE(dlg.GetPet());
    // 8-byte header (no extra word), then u32 seat and u32 pet.
    DWORD msg[4] = {GM_PET, 8, theApp.localSeat, theApp.players[0].pet};
    SendToServer((const NetMessageHeader*)msg);
    SetPlayerExpression(0, TRUE);
}

void CGameDlg::OpenSettings()
{
    CSettingDlg dlg(theApp, this);
    if (dlg.DoModal() != IDOK)
        return;
    // The music follows a changed setting; music already playing goes on.
    if (theApp.musicOn == musicPlaying)
        return;
    // Switching on during play (status 3) starts track 2, otherwise track 1.
    if (!theApp.musicOn)
        StopMusic();
    else
        StartMusic(theApp.players[0].status == 3 ? 2 : 1);
    // Without this the next visit to the settings would see the same change again and restart or
    // stop the music once more.
    musicPlaying = theApp.musicOn;
}

// ---- Closing --------------------------------------------------------------------------------

// A player cannot leave a running round while the connection lives; a spectator can, and so
// can anyone once the connection closed or a send failed.
BOOL CGameDlg::CloseRefused()
{
    // Every condition must hold for a refusal, so one is enough to let the window close: a player
    // in a running round stays, but may go as soon as sendFailed is set.
    return !theApp.spectator && !theApp.sendFailed && roundRunning && theApp.socket.IsOpen()
        && theApp.socket.GetConnectState() == 2;
}

void CGameDlg::OnClose()
{
    if (CloseRefused()) {
        CString text;
        text.LoadString(IDS_ROUND_RUNNING);
        // The box runs its own message loop, and the table stays open when it returns.
        ODMessageBox(text, "", MB_OK | MB_SETFOREGROUND, 0, FALSE, this);
        if (fullScreen)
            LeaveFullScreen(TRUE);
        return;
    }
    CloseTable();
}

void CGameDlg::CloseTable()
{
    if (fullScreen) {
        SetDisplayMode(screenWidth, screenHeight, screenBits);
        fullScreen = FALSE;
        StopMusic();
    }
    // A set-up that failed half-way leaves its loading window up.
    if (splash) {
        splash->DestroyWindow();
        delete splash;
        splash = NULL;
    }
    // No handler may run on a half-closed table.
    theApp.socket.AttachTable(NULL);
    // Comes after AttachTable(NULL), so messages that arrive while the game is being left find no
    // table to act on.
    theApp.socket.Leave();
    // Ends the modal loop, and DoModal returns in InitInstance. The window test is needed because
    // CheatNotice can get here without a window.
    if (m_hWnd && ::IsWindow(m_hWnd))
        CDialog::OnCancel();
}

CGameState& CGameDlg::State()
{
    return theApp;
}

CGameBoard& CGameDlg::Board(DWORD view)
{
    // The mask keeps the index within the four boards: 5 gives board 1.
    return boards[view & 3];
}

void CGameDlg::SendToServer(const NetMessageHeader* msg)
{
    // The application's version takes a pointer to non-const, hence the cast; callers here can
    // pass messages as const.
    theApp.SendToServer(const_cast<NetMessageHeader*>(msg));
}

void CGameDlg::CheatNotice(LPCSTR word)
{
    CString fmt, text;
    fmt.LoadString(IDS_CHEAT_NOTICE);
    text.Format(fmt, (LPCSTR)word);
    // Without a window the box is opened with no owner. It is modal, so the music stops and the
    // table closes once the player has answered.
    ODMessageBox(text, "", MB_OK | MB_SETFOREGROUND, 0, FALSE, m_hWnd ? this : NULL);
    StopMusic();
    // The modal loop ends with the close and the program's exit code is then 0.
    CloseTable();
}

// ---- The game view's owner ------------------------------------------------------------------

int CGameDlg::ViewPlayerStatus(int slot)
{
    // The slot wraps to 0 to 3, so 4 reads the record of slot 0.
    return (int)theApp.players[slot & 3].status;
}

int CGameDlg::ViewPlayerPet(int slot)
{
    return theApp.players[slot & 3].pet;
}

void CGameDlg::ViewSendMessage(UINT msg, DWORD wParam, DWORD lParam)
{
    // SendMessage returns after the table has handled the message, so its effects are in place
    // when the view goes on. Without a window the message is dropped.
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::SendMessage(m_hWnd, msg, wParam, lParam);
}

void CGameDlg::ShowItemEffect(DWORD v, int effect)
{
    // Effect 0 adds a shield; any other value adds a revenge.
    if (effect == 0)
        view.AddShield(int(v & 3));
    else
        view.AddRevenge(int(v & 3));
}

void CGameDlg::ViewFatalError(const char* text)
{
    ::MessageBoxA(m_hWnd, text, "", MB_OK | MB_ICONERROR);
    // ExitProcess ends the program without running this object's destructor, so the desktop's mode
    // has to be restored here.
    if (fullScreen)
        SetDisplayMode(screenWidth, screenHeight, screenBits);
    ::ExitProcess(1);
}
