// A skin of plain test pictures for the table window's tests, linked into TvTable.exe in
// place of the skin loader: every picture is one solid colour of exact 16-bit value, so that
// a test can tell the layers apart by their pixels. TV_TEST_ROUND=1 starts with a running
// round, TV_TEST_COUNTDOWN=n with the start count-down at n. TV_TEST_BOARD names a file with a
// layout for every board (14 rows of 8: '.' empty, '1'..'7' a colour, 'a'..'g' colour 1..7
// carrying item 3) and a fifteenth line with the local queue's two colours: the boards get
// their places and pops their pictures, and the table is ready for its first shot. The
// thirteen buttons are solid strips at the places of TestSkinColours.h. The music tracks are
// tv_test_music1.wav and tv_test_music2.wav of the program's folder.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "GameDlg.h"
#include "TestSkinColours.h"

namespace {

const POINT kBoardOrigins[4] = {{TEST_BOARD_X, TEST_BOARD_Y}, {TEST_BOARD1_X, TEST_BOARD1_Y}, {20, 270}, {500, 60}};

void Solid(CSurface16& s, int w, int h, COLORREF c)
{
    if (s.Create(w, h))
        s.FillRect(0, 0, w, h, CSurface16::ColorTo565(c));
}

void TestBoards(CGameDlg& dlg, const char* path)
{
    FILE* f = fopen(path, "r");
    if (!f)
        return;
    BYTE pairs[CGameBoard::kMapSize * 2] = {};
    char line[64];
    for (int r = 0; r < CGameBoard::kRows && fgets(line, sizeof line, f); r++)
        for (int c = 0; c < CGameBoard::kCols && line[c] >= '.'; c++) {
            const char k = line[c];
            pairs[(r * 8 + c) * 2] = k >= '1' && k <= '7' ? BYTE(k - '0') : k >= 'a' && k <= 'g' ? BYTE(k - 'a' + 1) : 0;
            pairs[(r * 8 + c) * 2 + 1] = k >= 'a' && k <= 'g' ? 3 : 0;
        }
    int first = 1, second = 2;
    if (fgets(line, sizeof line, f))
        sscanf(line, "%d %d", &first, &second);
    fclose(f);
    for (int v = 0; v < 4; v++) {
        CGameBoard& b = dlg.boards[v];
        b.SetRadius(v == 0 ? 16 : 8);
        dlg.boardOrigins[v] = kBoardOrigins[v];
        b.m_nOriginX = kBoardOrigins[v].x + b.m_nRadius;
        b.m_nOriginY = kBoardOrigins[v].y + b.m_nRadius;
        b.SetLayout(pairs, 0, first, second);
        POINT shooter;
        b.GetShooterPos(&shooter);
        dlg.view.SetShooterPos(shooter.x, shooter.y, v);
    }
    // Pop pictures: the mask white, each colour its own shade.
    for (int i = 0; i < 10; i++) {
        const COLORREF c = i == 0 ? RGB(255, 255, 255) : RGB(40 * (i % 7), 255 - 30 * i, 120 + 12 * i);
        Solid(dlg.view.m_pops[i], 32, 32, c);
        if (i < 9)
            Solid(dlg.view.m_smallPops[i], 16, 16, c);
    }
    dlg.shotsInFlight = 0;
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
        boardOrigins[v] = kBoardOrigins[v];
        // As the skin loader does: the board's own origin lies one radius inside its frame.
        boards[v].m_nOriginX = kBoardOrigins[v].x + boards[v].m_nRadius;
        boards[v].m_nOriginY = kBoardOrigins[v].y + boards[v].m_nRadius;
        POINT shooter;
        boards[v].GetShooterPos(&shooter);
        view.SetShooterPos(shooter.x, shooter.y, v);
    }
    // Two items: kind 3 (an effect) and kind 54 (empties the bar).
    static const BYTE kinds[] = {3, 54};
    for (int i = 0; i < 2; i++) {
        items[i].kind = kinds[i];
        Solid(items[i].icon, TEST_ITEM_W, TEST_ITEM_H, i == 0 ? TEST_ITEM_COLOUR : TEST_ITEM2_COLOUR);
        // The label: a bar of its own colour on the black key.
        if (items[i].label.Create(TEST_LABEL_W, TEST_LABEL_H)) {
            items[i].label.FillRect(0, 0, TEST_LABEL_W, TEST_LABEL_H, 0);
            items[i].label.FillRect(0, 2, TEST_LABEL_W, TEST_LABEL_H - 4,
                                    CSurface16::ColorTo565(TEST_LABEL_COLOUR(i)));
            items[i].label.SetColorKey(0);
        }
        snprintf(items[i].text, sizeof items[i].text, "item%d:test", kinds[i]);
        // The picture on a pop: a square of its colour inside a border of the key colour.
        if (items[i].picture2.Create(TEST_ITEM_PIC_W, TEST_ITEM_PIC_W)) {
            items[i].picture2.FillRect(0, 0, TEST_ITEM_PIC_W, TEST_ITEM_PIC_W, CSurface16::ColorTo565(RGB(0, 0, 8)));
            items[i].picture2.FillRect(4, 4, TEST_ITEM_PIC_W - 8, TEST_ITEM_PIC_W - 8,
                                       CSurface16::ColorTo565(TEST_ITEM_PIC_COLOUR));
            items[i].picture2.SetColorKeyFirstPixel();
        }
    }
    char folder[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, folder, sizeof folder);
    char* slash = n > 0 && n < sizeof folder ? strrchr(folder, '\\') : NULL;
    if (slash) {
        slash[1] = 0;
        soundPaths[SOUND_MUSIC1] = CString(folder) + "tv_test_music1.wav";
        soundPaths[SOUND_MUSIC2] = CString(folder) + "tv_test_music2.wav";
    }
    itemCount = 2;
    // The buttons: four solid frames each, at their test places.
    for (int b = 0; b < TABLE_BUTTONS; b++) {
        CSurface16& strip = buttonPics[b];
        if (!strip.Create(4 * TEST_BUTTON_W, TEST_BUTTON_H))
            return FALSE;
        for (int state = 1; state <= 4; state++)
            strip.FillRect((state - 1) * TEST_BUTTON_W, 0, TEST_BUTTON_W, TEST_BUTTON_H,
                           CSurface16::ColorTo565(TEST_BUTTON_COLOUR(b, state)));
        buttons[b].SetOwner(this);
        POINT at = {TEST_BUTTON_X(b), TEST_BUTTON_Y(b)};
        buttons[b].SetPos(at);
        if (!buttons[b].SetImage(&strip, 4, FALSE, NULL))
            return FALSE;
    }
    itemBarOrigin.x = 20;
    itemBarOrigin.y = 400;
    const char* round = getenv("TV_TEST_ROUND");
    if (round && atoi(round) == 1)
        roundRunning = TRUE;
    const char* count = getenv("TV_TEST_COUNTDOWN");
    if (count)
        startCountdown = atoi(count);
    if (const char* board = getenv("TV_TEST_BOARD"))
        TestBoards(*this, board);
    return TRUE;
}
