// Every message of the table. Ids 0x0002D0xx are the clients' (relayed by the server to the
// table's other clients), 0x8002D0xx the server's with the 12-byte header. Bodies are
// little-endian; the validator (GameMsgCheck.h) holds each one's layout and ranges.
#pragma once

#include "GameMessages.h"   // GM_PET, GM_HEARTBEAT

#define GM_TEAM 0x0002D001u             // u32 seat, u32 team (0 free, 1 A, 2 B)
#define GM_READY 0x0002D002u            // u32 seat, u32 0
#define GM_GAME_START 0x8002D003u       // i32 seat (-1 all), u32 ceiling, 224 cell bytes, i32 sequence index
#define GM_PLAYER_FINISHED 0x8002D004u  // u32 seat, u32 outcome (0 won)
#define GM_LAUNCH 0x0002D005u           // u32 seat, angle, colour word, row, column, cleared, fallen, u16 cells[]
#define GM_IGNORED_06 0x0002D006u
#define GM_FALL 0x0002D007u             // u32 seat, u32 count, u16 cells[count]
#define GM_ITEM_GIVEN 0x8002D008u       // u32 seat, u8 kind, 3 bytes, u32 value
#define GM_ADD_BUBBLES 0x8002D009u      // u32 0, u32 seat, u32 count, u16 entries[count] (position << 8 | colour)
#define GM_IGNORED_0B 0x8002D00Bu
#define GM_USE_ITEM 0x0002D00Du         // u32 user seat, u32 target seat, u32 kind, u32 0
#define GM_ITEM_USED 0x8002D00Eu        // u32 user seat, u32 target seat, u8 kind, 3 bytes, u32 count, u32 silent
#define GM_SET_CELL 0x8002D011u         // u32 seat, u32 item, u32 row, u32 column
#define GM_BOARD_RESET 0x8002D014u      // u32 seat, u32 ceiling, i32 sequence index, 224 cell bytes
#define GM_IGNORED_18 0x8002D018u
#define GM_AIM 0x0002D019u              // u32 seat, u32 angle
#define GM_CEILING_DOWN 0x0002D01Au     // u32 0, u32 seat, u32 echo flag
#define GM_CEILING_UP 0x0002D01Bu       // u32 0, u32 seat, u32 echo flag
#define GM_RANDOM_BUBBLES 0x8002D01Cu   // u32 0, u32 seat, u32 rounds
#define GM_BACK_TO_SEAT 0x8002D01Du     // u32 seat
#define GM_CLEAR_ROWS 0x0002D01Eu       // u32 0, u32 seat, u32 rows
#define GM_RESULT 0x8002D024u           // i32 result[4], i32 order[4], by seat
#define GM_POP_SEQUENCE 0x8002D025u     // u8 colours[255]
#define GM_POP_ADDED 0x8002D026u        // u32 seat, u8 colour, u8 row, u8 column, u8 0
#define GM_CHEAT_NOTICE 0x8002D027u     // u8 kind
#define GM_SCORE 0x8002D028u            // u32 seat, i32 score
#define GM_ITEM_EFFECT_A 0x8002D029u    // u32 seat
#define GM_EMERGENCY 0x0002D02Au        // u32 seat
#define GM_ITEM_EFFECT_B 0x8002D02Bu    // u32 seat
#define GM_FREEZE_VIEW 0x8002D02Du      // u32 seat
#define GM_SEAT_STATUS 0x8002D02Fu      // u32 code[4], by seat
#define GM_AIM_GUIDE 0x8002D030u        // i32 steps (0 off, negative no limit)
#define GM_ITEM_QUEUED 0x0002D031u      // u32 seat, u8 given kind, u8 dropped kind, u16 0
#define GM_EMERGENCY_STATE 0x8002D032u  // i32 count

#define GM_SEQUENCE_LENGTH 255          // colours in the pop sequence
#define GM_BOARD_CELL_BYTES 224         // 14 rows x 8 cells x (colour, item)
