// Boards for the tests, written and read as 14 strings of 8 characters: '.' empty, '1'..'7'
// a colour. The eighth character of a short row is ignored by the board itself.
#pragma once

#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include "GameBoard.h"

namespace tvkit {

// A board without pops.
const char* const kEmptyBoard[14] = {"........", "........", "........", "........", "........",
                                     "........", "........", "........", "........", "........",
                                     "........", "........", "........", "........"};

inline void LoadBoardPicture(CGameBoard& board, const char* const rows[14], int ceiling = 0)
{
    BYTE pairs[CGameBoard::kMapSize * 2] = {};
    for (int r = 0; r < 14; r++) {
        ASSERT_EQ(strlen(rows[r]), 8u) << "row " << r;
        for (int c = 0; c < 8; c++)
            pairs[(r * 8 + c) * 2] = rows[r][c] == '.' ? 0 : (BYTE)(rows[r][c] - '0');
    }
    ASSERT_TRUE(board.SetLayout(pairs, ceiling, 0, 0));
}

// The board back as a picture, for messages and comparisons.
inline std::string BoardPicture(const CGameBoard& board)
{
    std::string s;
    for (int r = 0; r < 14; r++) {
        for (int c = 0; c < 8; c++) {
            BYTE colour = board.m_cells[r][c].colour;
            s += colour ? (char)('0' + colour % 10) : '.';
        }
        s += '\n';
    }
    return s;
}

inline std::string MapPicture(const BYTE* map)
{
    std::string s;
    for (int i = 0; i < CGameBoard::kMapSize; i++) {
        s += map[i] ? 'x' : '.';
        if (i % 8 == 7)
            s += '\n';
    }
    return s;
}

inline int CountMarks(const BYTE* map)
{
    int n = 0;
    for (int i = 0; i < CGameBoard::kMapSize; i++)
        n += map[i] != 0;
    return n;
}

}  // namespace tvkit
