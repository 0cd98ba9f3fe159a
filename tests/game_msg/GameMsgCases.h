// The table of message cases shared by the door's tests, the handler tests and the fuzz
// target's seeds: for each message of the table a good body and every refused variant.
#pragma once

#include <string>
#include <vector>

#include "GameMsgCheck.h"
#include "GameMsgIds.h"
#include "tvkit/Message.h"

using tvkit::Body;
using tvkit::Message;

// Builds a list of message bodies, each with the verdict the message check should give it. Good
// bodies sit at the upper limits of their fields where they can, and most refused ones differ from
// a good body in a single field, so that a wrong verdict points to one rule. Bodies are
// little-endian bytes without a message header, and the offsets given to at() count from the start
// of the body. A changed message layout therefore means changing the good body, its fixed size and
// those offsets together.
struct GameMsgCase
{
    std::string name;
    DWORD id;
    std::string body;
    GameMsgVerdict verdict;
};

// A board's cells: every colour `colour`, items 0.
inline std::string Cells(BYTE colour = 1)
{
    // A cell is two bytes, the colour first and then the item.
    Body b;
    for (int i = 0; i < GM_BOARD_CELL_BYTES / 2; i++)
        b.u8(colour).u8(0);
    return b.bytes;
}

inline std::vector<GameMsgCase> GameMsgCases()
{
    std::vector<GameMsgCase> rows;
    auto good = [&](const char* name, DWORD id, const Body& b) { rows.push_back({name, id, b.bytes, GMV_OK}); };
    auto bad = [&](const char* name, DWORD id, const Body& b, GameMsgVerdict v) { rows.push_back({name, id, b.bytes, v}); };
    // A good body and the same cut one byte short of its fixed part.
    auto pair = [&](const char* name, DWORD id, const Body& b, size_t fixed) {
        good(name, id, b);
        Body shorter = b;
        bad((std::string(name) + " too short").c_str(), id, shorter.cut(fixed - 1), GMV_TOO_SHORT);
    };

    pair("team", GM_TEAM, Body().u32(1).u32(2), 8);
    bad("team seat", GM_TEAM, Body().u32(4).u32(0), GMV_SEAT);
    bad("team value", GM_TEAM, Body().u32(1).u32(3), GMV_VALUE);
    pair("ready", GM_READY, Body().u32(3).u32(0), 8);
    bad("ready seat", GM_READY, Body().u32(0xFFFFFFFF).u32(0), GMV_SEAT);

    Body start = Body().u32(0xFFFFFFFF).u32(13);
    start.bytes += Cells(9);
    start.u32(254);
    // 4 bytes of seat, 4 of ceiling, 224 of cells and 4 of sequence position make 236. The seat
    // 0xFFFFFFFF is accepted here, and 13, 9 and 254 are the highest ceiling, colour and position
    // that pass.
    pair("game start", GM_GAME_START, start, 236);
    // All four bytes are replaced because the good seat is 0xFFFFFFFF; changing the first alone
    // would not give 4.
    bad("game start seat", GM_GAME_START, Body(start).at(0, 4).at(1, 0).at(2, 0).at(3, 0), GMV_SEAT);
    // 0xFFFFFFFE shows that only -1 is let through, not every negative seat.
    bad("game start seat -2", GM_GAME_START, Body(start).at(0, 0xFE), GMV_SEAT);
    bad("game start ceiling", GM_GAME_START, Body(start).at(4, 14), GMV_CEILING);
    // Byte 230 is the colour of the last of the 112 cells, so a check that stops early fails here.
    bad("game start colour", GM_GAME_START, Body(start).at(8 + 2 * 111, 10), GMV_COLOUR);
    bad("game start sequence", GM_GAME_START, Body(start).at(232, 255), GMV_SEQUENCE);
    bad("game start sequence -1", GM_GAME_START, Body(start).at(232, 0xFF).at(233, 0xFF).at(234, 0xFF).at(235, 0xFF), GMV_SEQUENCE);

    pair("finished", GM_PLAYER_FINISHED, Body().u32(2).u32(0), 8);
    bad("finished seat", GM_PLAYER_FINISHED, Body().u32(9).u32(0), GMV_SEAT);

    // seat, angle, colour 9 kind 1, row 13 column 7, 1 cleared, 1 fallen, their cells.
    Body launch = Body().u32(1).u32(90).u32(9 << 16 | 1).u32(13).u32(7).u32(1).u32(1).u16(13 << 8 | 7).u16(0);
    pair("launch", GM_LAUNCH, launch, 28);
    bad("launch seat", GM_LAUNCH, Body(launch).at(0, 4), GMV_SEAT);
    // Colour and kind share the word at 8; the colour is its upper half, so its low byte is at 10.
    bad("launch colour", GM_LAUNCH, Body(launch).at(10, 10), GMV_COLOUR);
    bad("launch row", GM_LAUNCH, Body(launch).at(12, 14), GMV_ROW);
    bad("launch column", GM_LAUNCH, Body(launch).at(16, 8), GMV_COLUMN);
    // One cleared and two fallen cells need 28 + 6 = 34 bytes, and the body has 32.
    bad("launch count past body", GM_LAUNCH, Body(launch).at(24, 2), GMV_COUNT);
    bad("launch count past board", GM_LAUNCH, Body(launch).at(20, 0xFF).at(21, 0xFF).at(22, 0xFF).at(23, 0x7F), GMV_COUNT);
    // 0xFFFFFFFF + 1 wraps to 0 in 32 bits, which would seem to fit, so testing only the sum of
    // the two counts is not enough.
    bad("launch counts wrap", GM_LAUNCH, Body(launch).at(20, 0xFF).at(21, 0xFF).at(22, 0xFF).at(23, 0xFF), GMV_COUNT);
    // Byte 29 is the row of the cleared cell and byte 30 the column of the fallen one, so both
    // lists are covered.
    bad("launch cell row", GM_LAUNCH, Body(launch).at(29, 14), GMV_ROW);
    bad("launch cell column", GM_LAUNCH, Body(launch).at(30, 8), GMV_COLUMN);

    // These messages have no fixed part to fall short of; even an empty body is good.
    good("ignored 06", GM_IGNORED_06, Body());
    good("ignored 0B", GM_IGNORED_0B, Body().u8(1));
    good("ignored 18", GM_IGNORED_18, Body());

    Body fall = Body().u32(0).u32(2).u16(0x0000).u16(0x0D07);
    pair("fall", GM_FALL, fall, 8);
    bad("fall seat", GM_FALL, Body(fall).at(0, 5), GMV_SEAT);
    bad("fall count past body", GM_FALL, Body(fall).at(4, 3), GMV_COUNT);
    // The body really holds 113 cells, so only the board's limit of 112 can refuse it.
    Body bigFall = Body().u32(0).u32(113);
    bigFall.fill(226, 0);
    bad("fall count past board", GM_FALL, bigFall, GMV_COUNT);
    bad("fall cell row", GM_FALL, Body(fall).at(11, 14), GMV_ROW);
    bad("fall cell column", GM_FALL, Body(fall).at(10, 8), GMV_COLUMN);

    pair("item given", GM_ITEM_GIVEN, Body().u32(3).u8(101).fill(3, 0).u32(7), 12);
    bad("item given seat", GM_ITEM_GIVEN, Body().u32(4).u8(101).fill(3, 0).u32(7), GMV_SEAT);

    Body add = Body().u32(0).u32(1).u32(2).u16(1 << 8 | 9).u16(7 << 8 | 1);
    pair("add bubbles", GM_ADD_BUBBLES, add, 12);
    // The seat is the second word here, after a word that is not refused in any row.
    bad("add bubbles seat", GM_ADD_BUBBLES, Body(add).at(4, 4), GMV_SEAT);
    bad("add bubbles count past body", GM_ADD_BUBBLES, Body(add).at(8, 3), GMV_COUNT);
    bad("add bubbles count past board", GM_ADD_BUBBLES, Body(add).at(9, 1), GMV_COUNT);
    // Byte 14 is the colour of the second cell; the first stays valid.
    bad("add bubbles colour", GM_ADD_BUBBLES, Body(add).at(14, 10), GMV_COLOUR);

    pair("use item", GM_USE_ITEM, Body().u32(0).u32(3).u32(55).u32(0), 16);
    bad("use item user", GM_USE_ITEM, Body().u32(4).u32(3).u32(55).u32(0), GMV_SEAT);
    bad("use item target", GM_USE_ITEM, Body().u32(0).u32(4).u32(55).u32(0), GMV_SEAT);
    pair("item used", GM_ITEM_USED, Body().u32(1).u32(2).u8(51).fill(3, 0).u32(1).u32(0), 20);
    bad("item used user", GM_ITEM_USED, Body().u32(7).u32(2).u8(51).fill(3, 0).u32(1).u32(0), GMV_SEAT);
    bad("item used target", GM_ITEM_USED, Body().u32(1).u32(7).u8(51).fill(3, 0).u32(1).u32(0), GMV_SEAT);

    pair("set cell", GM_SET_CELL, Body().u32(0).u32(5).u32(13).u32(7), 16);
    bad("set cell seat", GM_SET_CELL, Body().u32(4).u32(5).u32(0).u32(0), GMV_SEAT);
    bad("set cell row", GM_SET_CELL, Body().u32(0).u32(5).u32(14).u32(0), GMV_ROW);
    bad("set cell column", GM_SET_CELL, Body().u32(0).u32(5).u32(0).u32(8), GMV_COLUMN);

    Body reset = Body().u32(2).u32(0).u32(0xFFFFFFFF);
    reset.bytes += Cells(0);
    // Three words come before the cells, so the colour of the first cell is at byte 12, where game
    // start has it at 8. Colour 0 is valid.
    pair("board reset", GM_BOARD_RESET, reset, 236);
    bad("board reset seat", GM_BOARD_RESET, Body(reset).at(0, 4), GMV_SEAT);
    bad("board reset ceiling", GM_BOARD_RESET, Body(reset).at(4, 200), GMV_CEILING);
    bad("board reset colour", GM_BOARD_RESET, Body(reset).at(12, 10), GMV_COLOUR);

    pair("aim", GM_AIM, Body().u32(1).u32(45), 8);
    bad("aim seat", GM_AIM, Body().u32(4).u32(45), GMV_SEAT);
    pair("ceiling down", GM_CEILING_DOWN, Body().u32(0).u32(0).u32(0), 12);
    bad("ceiling down seat", GM_CEILING_DOWN, Body().u32(0).u32(4).u32(0), GMV_SEAT);
    pair("ceiling up", GM_CEILING_UP, Body().u32(0).u32(3).u32(1), 12);
    // As a signed number this seat is negative and would pass a plain "less than 4" test.
    bad("ceiling up seat", GM_CEILING_UP, Body().u32(0).u32(0x80000000).u32(0), GMV_SEAT);
    pair("random bubbles", GM_RANDOM_BUBBLES, Body().u32(0).u32(1).u32(16), 12);
    bad("random bubbles seat", GM_RANDOM_BUBBLES, Body().u32(0).u32(4).u32(1), GMV_SEAT);
    bad("random bubbles rounds", GM_RANDOM_BUBBLES, Body().u32(0).u32(1).u32(0xFFFFFFFF), GMV_COUNT);
    pair("back to seat", GM_BACK_TO_SEAT, Body().u32(0), 4);
    bad("back to seat seat", GM_BACK_TO_SEAT, Body().u32(4), GMV_SEAT);
    pair("clear rows", GM_CLEAR_ROWS, Body().u32(0).u32(2).u32(14), 12);
    bad("clear rows seat", GM_CLEAR_ROWS, Body().u32(0).u32(4).u32(1), GMV_SEAT);
    // 14 rows are the whole board and still allowed; 15 is the first count refused.
    bad("clear rows count", GM_CLEAR_ROWS, Body().u32(0).u32(2).u32(15), GMV_COUNT);
    // Has no refused values, only a short form; negative numbers are valid in it.
    pair("result", GM_RESULT, Body().u32(12).u32(-12).u32(0).u32(0).u32(1).u32(2).u32(0xFFFFFFFF).u32(9), 32);

    Body seq;
    for (int i = 0; i < GM_SEQUENCE_LENGTH; i++)
        seq.u8(BYTE(i % 10));
    pair("pop sequence", GM_POP_SEQUENCE, seq, GM_SEQUENCE_LENGTH);
    // Offset 254 is also the highest sequence position that game start accepts.
    bad("pop sequence colour", GM_POP_SEQUENCE, Body(seq).at(254, 10), GMV_COLOUR);

    pair("pop added", GM_POP_ADDED, Body().u32(1).u8(9).u8(13).u8(7).u8(0), 8);
    bad("pop added seat", GM_POP_ADDED, Body().u32(4).u8(1).u8(0).u8(0).u8(0), GMV_SEAT);
    bad("pop added colour", GM_POP_ADDED, Body().u32(1).u8(10).u8(0).u8(0).u8(0), GMV_COLOUR);
    bad("pop added row", GM_POP_ADDED, Body().u32(1).u8(1).u8(14).u8(0).u8(0), GMV_ROW);
    bad("pop added column", GM_POP_ADDED, Body().u32(1).u8(1).u8(0).u8(8).u8(0), GMV_COLUMN);

    pair("cheat notice", GM_CHEAT_NOTICE, Body().u8(9), 1);
    pair("score", GM_SCORE, Body().u32(3).u32(-40), 8);
    bad("score seat", GM_SCORE, Body().u32(4).u32(1), GMV_SEAT);
    pair("item effect A", GM_ITEM_EFFECT_A, Body().u32(2), 4);
    bad("item effect A seat", GM_ITEM_EFFECT_A, Body().u32(4), GMV_SEAT);
    pair("item effect B", GM_ITEM_EFFECT_B, Body().u32(3), 4);
    // The low byte of 0x100 is 0, a valid seat, so the whole word has to be tested.
    bad("item effect B seat", GM_ITEM_EFFECT_B, Body().u32(0x100), GMV_SEAT);
    pair("pet", GM_PET, Body().u32(1).u32(3), 8);
    bad("pet seat", GM_PET, Body().u32(4).u32(3), GMV_SEAT);
    // 0 and 4 lie on either side of the valid pets 1 to 3.
    bad("pet 0", GM_PET, Body().u32(1).u32(0), GMV_VALUE);
    bad("pet 4", GM_PET, Body().u32(1).u32(4), GMV_VALUE);
    pair("freeze", GM_FREEZE_VIEW, Body().u32(0), 4);
    bad("freeze seat", GM_FREEZE_VIEW, Body().u32(4), GMV_SEAT);
    pair("seat status", GM_SEAT_STATUS, Body().u32(1).u32(2).u32(4).u32(8), 16);
    pair("aim guide", GM_AIM_GUIDE, Body().u32(0xFFFFFFFF), 4);
    pair("item queued", GM_ITEM_QUEUED, Body().u32(0).u8(101).u8(55).u16(0), 8);
    bad("item queued seat", GM_ITEM_QUEUED, Body().u32(4).u8(101).u8(55).u16(0), GMV_SEAT);
    pair("emergency", GM_EMERGENCY, Body().u32(3), 4);
    bad("emergency seat", GM_EMERGENCY, Body().u32(4), GMV_SEAT);
    pair("emergency state", GM_EMERGENCY_STATE, Body().u32(2), 4);

    // The heartbeat has an id of its own but is refused as unknown when it arrives, whatever its
    // body.
    bad("heartbeat is not received", GM_HEARTBEAT, Body().u32(0), GMV_UNKNOWN_ID);
    bad("framework id", 0x225, Body().u32(0), GMV_UNKNOWN_ID);
    return rows;
}
