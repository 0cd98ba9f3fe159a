// The class defaults of the dialog (its title bar: ODTitleBarDefaults).
// ODDialogLoadDefaults reads them from section "ODDialog" of the theme, each key with the current
// value as its default, so a key the theme lacks keeps the value it had. CODDialog copies
// them into every property whose set flag is clear.
#pragma once

#include "ODTheme.h"

struct ODDialogDefaults {
    char ClientBkImg[ODIMAGE_DESC_SIZE];           // client background, tiled
    COLORREF BorderColor;                          // frame bands
    COLORREF ClientStartColor;                     // client gradient at the left
    COLORREF ClientEndColor;                       // client gradient at the right
    int ClientBkMode;                              // 1: ClientBkImg; otherwise the gradient
    char EdgeLeftImg[ODIMAGE_DESC_SIZE];           // frame, left, of a window with a caption
    char EdgeRightImg[ODIMAGE_DESC_SIZE];          // frame, right, of a window with a caption
    char EdgeTopImg[ODIMAGE_DESC_SIZE];            // frame, top, of a window with a caption
    char EdgeBottomImg[ODIMAGE_DESC_SIZE];         // frame, bottom, of a window with a caption
    char EdgeLeftTopImg[ODIMAGE_DESC_SIZE];        // frame, lefttop, of a window with a caption
    char EdgeRightTopImg[ODIMAGE_DESC_SIZE];       // frame, righttop, of a window with a caption
    char EdgeLeftBottomImg[ODIMAGE_DESC_SIZE];     // frame, leftbottom, of a window with a caption
    char EdgeRightBottomImg[ODIMAGE_DESC_SIZE];    // frame, rightbottom, of a window with a caption
    char BorderLeftImg[ODIMAGE_DESC_SIZE];         // frame, left, without a caption; empty: the Edge image
    char BorderRightImg[ODIMAGE_DESC_SIZE];        // frame, right, without a caption; empty: the Edge image
    char BorderTopImg[ODIMAGE_DESC_SIZE];          // frame, top, without a caption; empty: the Edge image
    char BorderBottomImg[ODIMAGE_DESC_SIZE];       // frame, bottom, without a caption; empty: the Edge image
    char BorderLeftTopImg[ODIMAGE_DESC_SIZE];      // frame, lefttop, without a caption; empty: the Edge image
    char BorderRightTopImg[ODIMAGE_DESC_SIZE];     // frame, righttop, without a caption; empty: the Edge image
    char BorderLeftBottomImg[ODIMAGE_DESC_SIZE];   // frame, leftbottom, without a caption; empty: the Edge image
    char BorderRightBottomImg[ODIMAGE_DESC_SIZE];  // frame, rightbottom, without a caption; empty: the Edge image

    static ODDialogDefaults BuiltIn();   // the values before any theme is read
};

extern ODDialogDefaults g_odDialogDefaults;
void ODDialogLoadDefaults();
