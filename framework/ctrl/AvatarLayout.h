// Where a portrait frame puts the 150 x 190 figure inside an area of any size, the frame's
// size for a border, and which status mark a set of status flags shows.
#pragma once

#include "vntypes.h"

#define AVATAR_FIGURE_CX 150
#define AVATAR_FIGURE_CY 190

// Mark bitmaps of the resource library.
#define IDB_AVATAR_MARK_02 29708
#define IDB_AVATAR_MARK_04 29709
#define IDB_AVATAR_MARK_30 29712
#define IDB_AVATAR_MARK_40 29713

// The area that an offset is computed for: width 0 counts as 71, height 0 as 96.
SIZE AvatarArea(int width, int height);
// The figure's offset inside an area of that size (integer divisions truncate toward zero).
POINT AvatarOffset(int width, int height);
// The frame's size for a border: (2 x border + 60) x (2 x border + 84).
SIZE AvatarFrameSize(int border);
// The mark for the flags: 0x40 wins over 0x04, over 0x20 or 0x10, over 0x02; 0: no mark.
UINT AvatarMarkBitmap(DWORD flags);
// Where a mark of bw x bh goes in figure coordinates: the bottom-right corner of the visible
// inner area (inner x inner), moved by the figure's offset where that offset is negative.
POINT AvatarMarkPosition(int innerWidth, int innerHeight, int bw, int bh, POINT offset);
