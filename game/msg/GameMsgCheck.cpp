// See GameMsgCheck.h. One case per message id; each reads only within `length`.
#include "GameMsgCheck.h"

#include "GameMsgIds.h"

namespace {

DWORD U32(const BYTE* body, DWORD at) { return NetGetU32(body + at); }

GameMsgVerdict Seat(const BYTE* body, DWORD at)
{
    return U32(body, at) <= GM_MAX_SEAT ? GMV_OK : GMV_SEAT;
}

GameMsgVerdict RowColumn(DWORD row, DWORD column)
{
    if (row > GM_MAX_ROW)
        return GMV_ROW;
    if (column > GM_MAX_COLUMN)
        return GMV_COLUMN;
    return GMV_OK;
}

// `count` u16 cells, (row << 8) + column each, at body + at.
GameMsgVerdict CellList(const BYTE* body, DWORD length, DWORD at, DWORD count)
{
    if (count > GM_BOARD_CELLS || count > (length - at) / 2)
        return GMV_COUNT;
    for (DWORD i = 0; i < count; i++) {
        const BYTE* p = body + at + 2 * i;
        GameMsgVerdict v = RowColumn(p[1], p[0]);
        if (v != GMV_OK)
            return v;
    }
    return GMV_OK;
}

// The 224 bytes of a board: (colour, item) per cell.
GameMsgVerdict BoardCells(const BYTE* cells)
{
    for (int i = 0; i < GM_BOARD_CELL_BYTES; i += 2)
        if (cells[i] > GM_MAX_COLOUR)
            return GMV_COLOUR;
    return GMV_OK;
}

#define NEED(n) do { if (length < (n)) return GMV_TOO_SHORT; } while (0)
#define CHECK(expr) do { GameMsgVerdict v_ = (expr); if (v_ != GMV_OK) return v_; } while (0)

}  // namespace

GameMsgVerdict CheckGameMessageBody(DWORD id, const BYTE* body, DWORD length)
{
    if (!body)
        length = 0;
    switch (id) {
    case GM_IGNORED_06:
    case GM_IGNORED_0B:
    case GM_IGNORED_18:
        return GMV_OK;   // accepted and never read

    case GM_TEAM:
        NEED(8);
        CHECK(Seat(body, 0));
        return U32(body, 4) <= 2 ? GMV_OK : GMV_VALUE;

    case GM_PET:
        NEED(8);
        CHECK(Seat(body, 0));
        return (U32(body, 4) >= 1 && U32(body, 4) <= 3) ? GMV_OK : GMV_VALUE;

    case GM_READY:
    case GM_PLAYER_FINISHED:
    case GM_AIM:
    case GM_SCORE:
    case GM_ITEM_QUEUED:
        NEED(8);
        return Seat(body, 0);

    case GM_BACK_TO_SEAT:
    case GM_ITEM_EFFECT_A:
    case GM_ITEM_EFFECT_B:
    case GM_EMERGENCY:
    case GM_FREEZE_VIEW:
        NEED(4);
        return Seat(body, 0);

    case GM_ITEM_GIVEN:
        NEED(12);
        return Seat(body, 0);

    case GM_USE_ITEM:
        NEED(16);
        CHECK(Seat(body, 0));
        return Seat(body, 4);

    case GM_ITEM_USED:
        NEED(20);
        CHECK(Seat(body, 0));
        return Seat(body, 4);

    case GM_GAME_START: {
        NEED(236);
        LONG seat = (LONG)U32(body, 0);
        if (seat != -1 && (seat < 0 || seat > GM_MAX_SEAT))
            return GMV_SEAT;
        if (U32(body, 4) > GM_MAX_CEILING)
            return GMV_CEILING;
        CHECK(BoardCells(body + 8));
        return U32(body, 232) < GM_SEQUENCE_LENGTH ? GMV_OK : GMV_SEQUENCE;
    }

    case GM_BOARD_RESET:
        // A sequence index outside the sequence keeps the player's own position: not refused.
        NEED(12 + GM_BOARD_CELL_BYTES);
        CHECK(Seat(body, 0));
        if (U32(body, 4) > GM_MAX_CEILING)
            return GMV_CEILING;
        return BoardCells(body + 12);

    case GM_LAUNCH: {
        NEED(28);
        CHECK(Seat(body, 0));
        if (((U32(body, 8) >> 16) & 0xFF) > GM_MAX_COLOUR)
            return GMV_COLOUR;
        CHECK(RowColumn(U32(body, 12), U32(body, 16)));
        DWORD cleared = U32(body, 20), fallen = U32(body, 24);
        if (cleared > GM_BOARD_CELLS || fallen > GM_BOARD_CELLS)
            return GMV_COUNT;
        return CellList(body, length, 28, cleared + fallen);
    }

    case GM_FALL:
        NEED(8);
        CHECK(Seat(body, 0));
        return CellList(body, length, 8, U32(body, 4));

    case GM_ADD_BUBBLES: {
        NEED(12);
        CHECK(Seat(body, 4));
        DWORD count = U32(body, 8);
        if (count > GM_BOARD_CELLS || count > (length - 12) / 2)
            return GMV_COUNT;
        for (DWORD i = 0; i < count; i++)
            if (body[12 + 2 * i] > GM_MAX_COLOUR)   // low byte: the colour
                return GMV_COLOUR;
        return GMV_OK;
    }

    case GM_SET_CELL:
        NEED(16);
        CHECK(Seat(body, 0));
        return RowColumn(U32(body, 8), U32(body, 12));

    case GM_CEILING_DOWN:
    case GM_CEILING_UP:
        NEED(12);
        return Seat(body, 4);

    case GM_RANDOM_BUBBLES:
        NEED(12);
        CHECK(Seat(body, 4));
        return U32(body, 8) <= GM_MAX_RANDOM_ROUNDS ? GMV_OK : GMV_COUNT;

    case GM_CLEAR_ROWS:
        NEED(12);
        CHECK(Seat(body, 4));
        return U32(body, 8) <= GM_MAX_ROW + 1 ? GMV_OK : GMV_COUNT;

    case GM_RESULT:
        NEED(32);
        return GMV_OK;

    case GM_POP_SEQUENCE:
        NEED(GM_SEQUENCE_LENGTH);
        for (int i = 0; i < GM_SEQUENCE_LENGTH; i++)
            if (body[i] > GM_MAX_COLOUR)
                return GMV_COLOUR;
        return GMV_OK;

    case GM_POP_ADDED:
        NEED(8);
        CHECK(Seat(body, 0));
        if (body[4] > GM_MAX_COLOUR)
            return GMV_COLOUR;
        return RowColumn(body[5], body[6]);

    case GM_CHEAT_NOTICE:
        NEED(1);
        return GMV_OK;

    case GM_SEAT_STATUS:
        NEED(16);
        return GMV_OK;

    case GM_AIM_GUIDE:
    case GM_EMERGENCY_STATE:
        NEED(4);
        return GMV_OK;
    }
    return GMV_UNKNOWN_ID;
}
