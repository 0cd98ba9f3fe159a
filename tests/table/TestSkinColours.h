// The test skin's pictures and places, shared by TvTable.exe and the tests that read its
// window. Colours are exact RGB565 values.
#pragma once

#define TEST_TABLE_W 640
#define TEST_TABLE_H 480
#define TEST_TABLE_COLOUR RGB(0, 64, 128)
#define TEST_HELP_W 220                    // at (270, 95): under the count-down digit
#define TEST_HELP_H 200
#define TEST_HELP_COLOUR RGB(200, 200, 0)
#define TEST_DIGIT_W 20
#define TEST_DIGIT_H 30
#define TEST_DIGIT_COLOUR(d) RGB(0, 0, 8 + 40 * (d))
#define TEST_CAPTION_H 30
#define TEST_CHAT_X 420
#define TEST_CHAT_Y 320
#define TEST_CHAT_W 200
#define TEST_CHAT_H 140
#define TEST_TITLE_X 8
#define TEST_TITLE_Y 8
#define TEST_BOARD_X 250                   // view 0's origin; its centre is (378, 258)
#define TEST_BOARD_Y 60
#define TEST_BOARD1_X 20                   // view 1's origin: 128 x 198 (radius 8, rows 14)
#define TEST_BOARD1_Y 60
#define TEST_ITEM_W 24                     // the item icons, from the bar at (20, 400)
#define TEST_ITEM_H 24
#define TEST_ITEM_COLOUR RGB(0, 200, 0)      // kind 3
#define TEST_ITEM2_COLOUR RGB(200, 100, 0)   // kind 54
#define TEST_ITEM_PIC_W 16                   // an item's picture on a pop: a 8 x 8 square in a keyed border
#define TEST_ITEM_PIC_COLOUR RGB(248, 0, 0)
#define TEST_LABEL_W 40                      // the labels: rows 2..5 of their colour, keyed black
#define TEST_LABEL_H 8
#define TEST_LABEL_COLOUR(i) ((i) == 0 ? RGB(248, 248, 0) : RGB(248, 0, 248))

// The thirteen skin buttons (GameDlg.h's order: start, setting, help, emergency, pet, quit,
// team free, team A, team B, mouse, close, minimise, maximise), each a strip of four frames
// (normal, hover, pressed, disabled) of one solid colour each. The caption's six (setting,
// help, mouse, close, minimise, maximise) lie in a row at the caption's right end; the others
// in a column left of view 0's board, below the start-up test's plain stretch.
#define TEST_BUTTON_W 16
#define TEST_BUTTON_H 16
#define TEST_BUTTON_X(b) (TEST_BUTTON_CAPTION(b) ? 420 + 20 * TEST_BUTTON_SLOT(b) : 230)
#define TEST_BUTTON_Y(b) (TEST_BUTTON_CAPTION(b) ? 7 : 250 + 24 * TEST_BUTTON_SLOT(b))
#define TEST_BUTTON_CAPTION(b) ((b) == 1 || (b) == 2 || (b) >= 9)
// The place in the row (caption) or column (others).
#define TEST_BUTTON_SLOT(b) \
    ((b) == 1 ? 0 : (b) == 2 ? 1 : (b) >= 9 ? (b) - 7 : (b) == 0 ? 3 : (b) == 3 ? 4 : (b) == 4 ? 5 : (b) == 5 ? 6 : (b) - 6)
#define TEST_BUTTON_COLOUR(b, state) RGB(8 * (b), 64 * (state) - 8, 248 - 8 * (b))
