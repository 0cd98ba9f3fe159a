// A skin of plain test pictures for the table window's tests, linked into TvTable.exe in
// place of the skin loader: every picture is one solid colour of exact 16-bit value, so that
// a test can tell the layers apart by their pixels. TV_TEST_ROUND=1 starts with a running
// round, TV_TEST_COUNTDOWN=n with the start count-down at n.
#include <stdlib.h>

#include "GameDlg.h"
#include "TestSkinColours.h"

namespace {

void Solid(CSurface16& s, int w, int h, COLORREF c)
{
    if (s.Create(w, h))
        s.FillRect(0, 0, w, h, CSurface16::ColorTo565(c));
}

} // namespace

BOOL CGameDlg::LoadSkin(LPCSTR)
{
    Solid(view.m_bkbmp, TEST_TABLE_W, TEST_TABLE_H, TEST_TABLE_COLOUR);
    Solid(helpPic, TEST_HELP_W, TEST_HELP_H, TEST_HELP_COLOUR);
    // Six digits side by side, each its own shade of blue.
    if (countDownPic.Create(6 * TEST_DIGIT_W, TEST_DIGIT_H))
        for (int d = 0; d < 6; d++)
            countDownPic.FillRect(d * TEST_DIGIT_W, 0, TEST_DIGIT_W, TEST_DIGIT_H,
                                  CSurface16::ColorTo565(TEST_DIGIT_COLOUR(d)));
    captionHeight = TEST_CAPTION_H;
    chatRect.SetRect(TEST_CHAT_X, TEST_CHAT_Y, TEST_CHAT_X + TEST_CHAT_W, TEST_CHAT_Y + TEST_CHAT_H);
    titleRect.SetRect(TEST_TITLE_X, TEST_TITLE_Y, TEST_TITLE_X + 100, TEST_TITLE_Y + 20);
    for (int v = 0; v < 4; v++) {
        boards[v].m_nRadius = v == 0 ? 16 : 8;
        boards[v].m_nRowHeight = v == 0 ? 28 : 14;
    }
    boardOrigins[0].x = TEST_BOARD_X;
    boardOrigins[0].y = TEST_BOARD_Y;
    const char* round = getenv("TV_TEST_ROUND");
    if (round && atoi(round) == 1)
        roundRunning = TRUE;
    const char* count = getenv("TV_TEST_COUNTDOWN");
    if (count)
        startCountdown = atoi(count);
    return TRUE;
}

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
