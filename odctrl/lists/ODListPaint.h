// The list control's drawing rules without a window: the colours of a row and of a cell, the
// look of a check state, and the image-strip flags of a cell image.
#pragma once

#include "vntypes.h"

// The own style bits that steer the colours.
#define ODLS_SELNOFOCUS 0x2  // the selection shows without the focus
#define ODLS_KEEPCOLOR 0x4   // a cell's own text colour stays on selected rows
#define ODLS_ODDCOLOR 0x8    // odd display rows take palette colour 0

struct ODListColorSet
{
    COLORREF background;           // ColorBackground
    COLORREF bkSelected;           // ColorBkSelected
    COLORREF bkSelectedNoFocus;    // ColorBkSelectedNoFocus
    COLORREF text;                 // ColorText
    COLORREF textSelected;         // ColorTextSelected
    COLORREF textSelectedNoFocus;  // ColorTextSelectedNoFocus
    COLORREF face3D;               // Color3DFace: background of a disabled control
};

struct ODListColorQuery
{
    DWORD style;              // the control's own style bits
    BOOL enabled;             // the window is enabled
    BOOL focused;             // the control has the focus
    BOOL selected;            // the row's selected bit
    BOOL odd;                 // odd display index
    BOOL newItemRow;          // row -1: always filled
    BOOL picture;             // a background picture is shown
    int rowColor;             // row's palette index, -1 none
    int cellColor;            // cell's d, -1 none
    BOOL focusCell;           // the focused cell of the row
    const COLORREF* palette;  // palette colours
    int paletteCount;         // entries in palette
};

struct ODListColors
{
    COLORREF rowBack;   // background of the row
    BOOL fillRow;       // the row is filled (not when the picture shows through)
    COLORREF cellBack;  // background of the cell (the plain background for the focused cell)
    BOOL fillCell;      // the cell is filled on its own
    COLORREF text;      // the cell's text colour
};

// The colours of one cell of a row; palette indexes outside the palette count as none.
ODListColors ODListCellColors(const ODListColorSet& set, const ODListColorQuery& q);

// DrawFrameControl flags of the list.
#define ODDFCS_BUTTONCHECK 0x0000
#define ODDFCS_BUTTONRADIO 0x0004
#define ODDFCS_CHECKED 0x0400
#define ODDFCS_FLAT 0x4000

// A check state 0..7 as a DrawFrameControl state (base plus radio and checked) and whether a red
// cross is drawn over it; FALSE (nothing drawn) for any other state.
BOOL ODListCheckLook(int check, UINT base, UINT* dfcState, BOOL* cross);

// CImageStrip::DrawFrame flags for a cell image under drawing mode mode (bit 0 keyed always).
UINT ODListImageFlags(int mode, DWORD rowState, BOOL selected, BOOL focused);

// Top of a picture of height h centred in [top, bottom).
int ODListCentreTop(int top, int bottom, int h);
