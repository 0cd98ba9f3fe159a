// See GameDlg.h. The course of a round on the table window: team, ready, the start, peers
// ready, players finished, the results, back to seat, the board reset and dropped and
// returning players. The rules themselves are RoundRules.cpp's.
#include "GameDlg.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>

#include "ChatDlg.h"
#include "GameApp.h"
#include "GameMsgCheck.h"
#include "ODMsgDlg.h"
#include "RoundRules.h"

#define IDS_BACK_TO_SEAT 8
#define IDS_READY 31

// Copies the six round members into a value for the rule functions to change; PutRound writes it
// back. OnGameStart, OnPlayerFinished and OnResult wrap their rule call in this pair, so a field
// handled by only one of the two would lose its change.
RoundTable CGameDlg::TakeRound() const
{
    RoundTable r;
    r.roundRunning = roundRunning;
    r.startCountdown = startCountdown;
    memcpy(r.resultOrder, resultOrder, sizeof r.resultOrder);
    r.resultShown = resultShown;
    r.shotsInFlight = shotsInFlight;
    r.shotTimer = shotTimer;
    return r;
}

// Overwrites all six members, so whatever a callback wrote straight to one of them while the rule
// ran is replaced by the copy's value.
void CGameDlg::PutRound(const RoundTable& r)
{
    roundRunning = r.roundRunning;
    startCountdown = r.startCountdown;
    // The size is the destination's here and in TakeRound, so both arrays must stay equally long.
    memcpy(resultOrder, r.resultOrder, sizeof resultOrder);
    resultShown = r.resultShown;
    shotsInFlight = r.shotsInFlight;
    shotTimer = r.shotTimer;
}

// A resource string formatted with one argument; the argument is never the format.
static CString FormatString(UINT id, LPCSTR arg)
{
    CString fmt, text;
    fmt.LoadString(id);
    text.Format(fmt, arg);
    return text;
}

void CGameDlg::AddChatText(LPCSTR text)
{
    if (chat)
        chat->AddText(text);
}

void CGameDlg::JoinTeam(int team)
{
    RoundJoinTeam(*this, (DWORD)team);
    ShowTeamButtons();
}

void CGameDlg::ShowTeamButtons()
{
    // The index is the team number as players[0].team holds it: 0 free, 1 A, 2 B.
    static const int teamButtons[3] = {BTN_TEAM_FREE, BTN_TEAM_A, BTN_TEAM_B};
    for (DWORD team = 0; team < 3; team++) {
        const int b = teamButtons[team];
        // A disabled button keeps its look, so a caller that enables buttons has to do so before
        // it calls ShowTeamButtons.
        if (!buttons[b].IsEnabled())
            continue;
        SetButtonState(b, theApp.players[0].team == team ? BTN_STATE_PRESSED : BTN_STATE_NORMAL);
    }
}

void CGameDlg::Ready()
{
    if (theApp.players[0].status == 2 || theApp.players[0].status == 3)
        return;
    // Stand-alone there is nobody to start a round: the table stays as it is.
    if (!theApp.lobbyLaunched)
        return;
    // Locked before the rule runs, so the choices stay fixed while the player is ready.
    // OnPlayerFinished frees start and pet again, OnResult the team buttons.
    static const int locked[] = {BTN_TEAM_A, BTN_TEAM_B, BTN_TEAM_FREE, BTN_START, BTN_PET};
    for (int b : locked)
        EnableButton(b, FALSE);
    RoundReady(*this);
    CString text;
    text.LoadString(IDS_READY);
    AddChatText(text);
    redrawCount++;
}

// A negative argument renders every occupied view, 0 to 3 just that one. A view with status 0 is
// skipped and its surface stays as it was.
void CGameDlg::RedrawScorePanel(int only)
{
    CFont font;
    font.CreateFont(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "宋体");
    for (int v = 0; v < 4; v++) {
        const PlayerRecord& p = theApp.players[v];
        if ((only >= 0 && v != only) || p.status == 0)
            continue;
        CString text;
        text.Format("%s\n%s\n%ld", p.name, p.nickname, (long)p.score);
        if (RenderText(text, &scoreText[v], &font, RGB(255, 255, 255), 0, 0))
            scoreText[v].SetColorKey(0);
    }
    redrawCount++;
}

void CGameDlg::OnGameStart(const NetMessageHeader* msg)
{
    RoundTable r = TakeRound();
    RoundGameStart(*this, *this, r, msg);
    PutRound(r);
    if (theApp.musicOn)
        StartMusic(2);
    // Only the table window itself aims; the chat pane keeps what is typed into it.
    CWnd* focus = GetFocus();
    // The focus is read before SetFocus below can move it. GetFocus gives NULL while another
    // program has the focus; both tests are then false, and the window flashes and comes to the
    // top.
    BOOL tableFocused = focus && focus->GetSafeHwnd() == m_hWnd;
    BOOL chatFocusedNow = focus && chat && chat->GetSafeHwnd() &&
                          (focus->GetSafeHwnd() == chat->GetSafeHwnd() || chat->IsChild(focus));
    if (tableFocused) {
        if (!theApp.spectator) {
            CPoint centre(view.m_back.GetWidth() / 2, view.m_back.GetHeight() / 2);
            // SetCursorPos takes screen coordinates, while the centre was worked out in the
            // window's own.
            ClientToScreen(&centre);
            ::SetCursorPos(centre.x, centre.y);
        }
        // The kept angle and the drawn shooter are set together, because neither line updates the
        // other.
        aimAngle = 90;
        view.SetShooterAngle(90, 0);
    } else if (!chatFocusedNow) {
        FlashWindow(TRUE);
        BringWindowToTop();
    }
    if (!theApp.spectator)
        SetFocus();
    redrawCount++;
}

void CGameDlg::OnPeerReady(const NetMessageHeader* msg)
{
    RoundPeerReady(*this, msg);
}

void CGameDlg::OnPlayerFinished(const NetMessageHeader* msg)
{
    RoundTable r = TakeRound();
    BOOL local = RoundPlayerFinished(*this, *this, r, msg);
    PutRound(r);
    // The round state is already written back, whoever finished. The buttons and the music change
    // only when the rule reports the local player.
    if (!local)
        return;
    EnableButton(BTN_EMERGENCY, FALSE);
    if (!theApp.spectator) {
        EnableButton(BTN_START, TRUE);
        EnableButton(BTN_PET, TRUE);
    }
    if (theApp.musicOn)
        StartMusic(1);
}

void CGameDlg::OnResult(const NetMessageHeader* msg)
{
    RoundTable r = TakeRound();
    RoundResult(*this, *this, r, msg);
    PutRound(r);
    // A spectator picks no team.
    if (theApp.spectator)
        return;
    EnableButton(BTN_TEAM_A, TRUE);
    EnableButton(BTN_TEAM_B, TRUE);
    EnableButton(BTN_TEAM_FREE, TRUE);
    // Has to follow the three EnableButton calls, since ShowTeamButtons passes over disabled
    // buttons.
    ShowTeamButtons();
}

void CGameDlg::OnBackToSeat()
{
    JoinTeam(0);
    CString text;
    text.LoadString(IDS_BACK_TO_SEAT);
    ODMessageBox(text, "", MB_OK | MB_SETFOREGROUND, 0, FALSE, this);
    // With status 1 the player gets past the check at the top of Ready again.
    theApp.players[0].status = 1;
    boards[0].SetLayout(NULL, 0, 0, 0);
    SetPlayerExpression(0, TRUE);
    static const int freed[] = {BTN_TEAM_FREE, BTN_TEAM_A, BTN_TEAM_B, BTN_START};
    for (int b : freed)
        EnableButton(b, TRUE);
    // JoinTeam has already made this call, but team buttons still locked by Ready were skipped
    // then. Now that they are enabled, the free team can show as pressed.
    ShowTeamButtons();
}

// The door's verdict in the player's words.
static const char* RefusalReason(int verdict)
{
    switch (verdict) {
    case GMV_TOO_SHORT: return "消息不完整";
    case GMV_SEAT: return "座位号超出范围";
    case GMV_ROW:
    case GMV_COLUMN: return "格子超出棋盘";
    case GMV_COUNT: return "数目超出范围";
    case GMV_COLOUR: return "泡泡颜色超出范围";
    case GMV_SEQUENCE: return "颜色序号超出范围";
    case GMV_CEILING: return "顶板位置超出范围";
    default: return "内容有误";
    }
}

// Nothing of the message was applied: the table stays as it was, so that the next start
// loads as any start does.
void CGameDlg::OnStartRefused(DWORD id, int verdict)
{
    CString text;
    // Any id other than GM_GAME_START gets the board reset wording, so another kind of refused
    // message would need its own branch.
    if (id == GM_GAME_START)
        text.Format("服务器的开局消息有误（%s），本局的棋盘没有载入。", RefusalReason(verdict));
    else
        text.Format("服务器的棋盘重置消息有误（%s），棋盘没有重置。", RefusalReason(verdict));
    AddChatText(text);
}

void CGameDlg::OnBoardReset(const NetMessageHeader* msg)
{
    // This rule receives no RoundTable, so there is nothing to put back afterwards.
    RoundBoardReset(*this, *this, msg);
}

void CGameDlg::OnPlayerDropped(const NetMessageHeader* notice)
{
    // The name may fill the body without a closing NUL, so the search for its end stops after the
    // given length.
    std::string name((const char*)NetBody(notice), strnlen((const char*)NetBody(notice), notice->length));
    AddChatText(FormatString(ROUND_STR_DROPPED, name.c_str()));
    int v = RoundFindNamedView(theApp, NetBody(notice), notice->length);
    if (v < 0)
        return;
    // Set before the portrait is looked at, so the status is recorded even when the view has no
    // picture.
    theApp.players[v].status = 4;
    CSurface16& pic = smallPortraitPics[v];
    if (pic.GetWidth() <= 0 || pic.GetHeight() <= 0)
        return;
    // The colour picture is saved once only. Without the flag a second drop notice would copy the
    // grey picture over it, and OnPlayerBack could not restore the colours.
    if (!portraitKept[v]) {
        // If no copy can be made, the portrait stays in colour, because greying it could not be
        // undone.
        if (!keptPortraits[v].Create(pic.GetWidth(), pic.GetHeight()))
            return;
        keptPortraits[v].Blt(&pic, NULL, 0, 0);
        portraitKept[v] = TRUE;
    }
    // The top left pixel gives the background colour. Pixels equal to it are left alone, so that
    // the background still matches the key after the greying.
    const WORD key = pic.GetPixel16(0, 0);
    for (int y = 0; y < pic.GetHeight(); y++) {
        WORD* row = pic.GetRow(y);
        for (int x = 0; x < pic.GetWidth(); x++)
            if (row[x] != key)
                row[x] = RoundGreyPixel(row[x]);
    }
    redrawCount++;
}

void CGameDlg::OnPlayerBack(const NetMessageHeader* notice)
{
    std::string name((const char*)NetBody(notice), strnlen((const char*)NetBody(notice), notice->length));
    AddChatText(FormatString(ROUND_STR_BACK, name.c_str()));
    int v = RoundFindNamedView(theApp, NetBody(notice), notice->length, portraitKept);
    if (v < 0)
        return;
    // The kept copy and its flag remain, so a later drop greys the picture again without saving it
    // anew.
    smallPortraitPics[v].Blt(&keptPortraits[v], NULL, 0, 0);
    redrawCount++;
}

void CGameDlg::BoardLoaded(DWORD)
{
    redrawCount++;
    DumpBoards();
}

void CGameDlg::ShowResultText(DWORD v, BOOL won, LONG points)
{
    CString fmt, text;
    fmt.LoadString(won ? ROUND_STR_WON : ROUND_STR_LOST);
    text.Format(fmt, (int)points);
    // The mask keeps the view within 0 to 3: 5 would become 1.
    view.AddScoreText(int(v & 3), text);
}

void CGameDlg::UnfreezeView()
{
    view.m_bFrozen = FALSE;
}

// For the tests that start the real program: when TV_ROUND_DUMP names a file, the round's
// state goes there each second (written beside it, then moved into place): per view the
// status, team, score, pop index, ceiling, queue and cells, then the round members, the held
// items (kind/state), the active effects (kind:count) and the emergency uses left.
void CGameDlg::DumpRound()
{
    const char* path = getenv("TV_ROUND_DUMP");
    if (!path || !*path)
        return;
    // Whoever polls the file finds the previous state or the new one, not a half-written one.
    std::string part = std::string(path) + ".part";
    FILE* f = fopen(part.c_str(), "wb");
    if (!f)
        return;
    fprintf(f, "local %lu running %d shown %d order %d %d %d %d\n", (unsigned long)theApp.localSeat,
            roundRunning ? 1 : 0, resultShown ? 1 : 0, resultOrder[0], resultOrder[1], resultOrder[2],
            resultOrder[3]);
    for (int v = 0; v < 4; v++) {
        const PlayerRecord& p = theApp.players[v];
        const CGameBoard& b = boards[v];
        fprintf(f, "view %d status %lu team %lu score %ld pop %lu ceiling %d queue %d %d cells ", v,
                (unsigned long)p.status, (unsigned long)p.team, (long)p.score, (unsigned long)p.popIndex,
                b.m_nCeiling, b.m_queue[0], b.m_queue[1]);
        // One hex digit per cell, row by row with no separator: the cell in row 2, column 3 is
        // digit 2 * kCols + 3, counted from 0. Only the low four bits of the colour are written,
        // so 18 would appear as 2.
        for (int r = 0; r < CGameBoard::kRows; r++)
            for (int c = 0; c < CGameBoard::kCols; c++)
                fprintf(f, "%x", b.m_cells[r][c].colour & 15);
        fprintf(f, "\n");
    }
    fprintf(f, "held");
    // An empty slot has a negative record and is written with kind 0, which avoids indexing items
    // with it.
    for (const HeldItem& h : heldItems.slots)
        fprintf(f, " %d/%d", h.record >= 0 ? items[h.record].kind : 0, h.state);
    fprintf(f, "\neffects");
    for (const ActiveEffect& e : activeEffects)
        if (e.kind)
            fprintf(f, " %d:%d", e.kind, e.count);
    fprintf(f, "\nemergency %d\n", emergencyCount);
    fclose(f);
    // The file is closed first, as Windows does not move a file that is open this way. Without the
    // replace flag each move after the first would fail on the existing target.
    MoveFileExA(part.c_str(), path, MOVEFILE_REPLACE_EXISTING);
}
