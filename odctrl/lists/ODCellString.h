// The packed cells of one list-control row. Each cell is written as
//   "(" a "," b "," c "," d "," n ")" text "|"
// a image number, b overlay image, c check state, d text colour as a palette index (each -1 for
// none), n the text's length in bytes (-1: no text). Cell k starts after the k-th "|". One
// formatted cell holds at most 287 characters (a 288-byte buffer with its terminator).
#pragma once

#include <stddef.h>

#include <string>

#include "vntypes.h"

#define ODCELL_BUFFER_SIZE 288  // one formatted cell and its terminator
#define ODCELL_SEPARATOR '|'

struct ODCell
{
    int image;         // a: image number in the image strip, -1 none
    int overlay;       // b: overlay image number, -1 none
    int check;         // c: check state 0..7, -1 no check box
    int color;         // d: text colour as a palette index, -1 ColorText
    BOOL hasText;      // n was not -1
    std::string text;  // code page 936, without "|"
};

// A cell with every number -1 and no text.
ODCell ODCellBlank();

// Bytes of text[0..len) that fit in max bytes without splitting a double-byte character (a
// byte >= 0x80 starts one); a lead byte with no second byte, or a NUL, ends the text.
size_t ODCellCutText(const char* text, size_t len, size_t max);

// The formatted cell with its separator, never longer than ODCELL_BUFFER_SIZE - 1: the text is
// cut at a character boundary to fit, and a "|" in it (alone or as a second byte) is a blank.
std::string ODCellFormat(const ODCell& cell);

// k blank cells.
std::string ODCellBlankRow(int count);

// Where cell k lies: [*begin, *end), end at its "|" or the string's end. FALSE when the row
// has fewer cells.
BOOL ODCellLocate(const std::string& row, int k, size_t* begin, size_t* end);

// Cell k read back; a missing cell, or one whose five numbers do not all parse, is blank
// (and FALSE is returned).
BOOL ODCellGet(const std::string& row, int k, ODCell* out);

// Writes cell k, first adding blank cells when the row is shorter. FALSE for k < 0.
BOOL ODCellSet(std::string* row, int k, const ODCell& cell);

// Inserts a blank cell before cell k (after the last when k is past it); removes cell k.
BOOL ODCellInsert(std::string* row, int k);
BOOL ODCellRemove(std::string* row, int k);

// A palette index as stored in a cell or a row: -1 when outside [0, count).
int ODCellPaletteIndex(int index, int count);
