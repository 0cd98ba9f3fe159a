// The list control's records that travel to and from the parent: the hit-test record, the
// two drawing notifications (-2048 the extra-height area of a row, -2063 a cell the parent
// draws) and the edit record of -2057, -2058 and -2062.
#pragma once

#include <windows.h>

struct ODLVITEM;
struct ODListTreeNode;

struct ODLVHITTESTINFO
{
    POINT pt;                // in: client coordinates
    UINT flags;              // out: ODLVHT_ (ODListInput.h)
    ODListTreeNode* node;    // tree mode
    int row;                 // row number, -2 none
    int col;                 // column number, -1 none
    int displayRow;          // -2 none
    int displayCol;          // -1 none
    RECT part;               // the cell (in tree mode the first column's)
};

struct ODNMLVEXTRAAREA
{
    NMHDR hdr;
    int unused;    // not set
    int row;       // the row number
    DWORD state;   // the row's state
    HDC hdc;       // where to draw
    RECT area;     // the row's left and right, from the plain row height to its bottom
    LPARAM data;   // the row's data
};

struct ODNMLVDRAWCELL
{
    NMHDR hdr;
    ODLVITEM* item;  // the cell as read for drawing
    HDC hdc;         // where to draw
    RECT rect;       // the cell narrowed by the cell margin on both sides
};

struct ODNMLVEDIT
{
    NMHDR hdr;
    int unused;      // 0
    int row;         // row number
    int col;         // column number
    BOOL hasButton;  // the library's editor shows a "..." button
    HWND editor;     // the editor window (the parent's own after a non-zero -2057 reply)
    RECT rect;       // the cell, client coordinates of the list
    int key;         // starting key (-2057) or ending key (-2058)
    char* text;      // -2057 the cell's text (NULL none), -2058 the editor's, -2062 a 256-byte buffer
    LPARAM data;     // -2057 the row's data
};
