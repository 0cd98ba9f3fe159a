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
#define TEST_ITEM_W 24                     // the item icons, from the bar at (20, 400)
#define TEST_ITEM_H 24
#define TEST_ITEM_COLOUR RGB(0, 200, 0)
