// VnAvatar.ocx's public header: the portrait control's class id, the dispatch ids it answers
// and the sizes of its figure and user record.
#pragma once

#include <windows.h>

DEFINE_GUID(CLSID_VnAvatar, 0x6c1d7a20, 0x3f52, 0x4b8e, 0x9a, 0x41, 0x2e, 0x70, 0x5b, 0x11, 0xc4, 0x10);

enum {
    VNAVATAR_DISPID_QUERY = 1,            // I2 by reference -> I4
    VNAVATAR_DISPID_SET_USER_RECORD = 8,  // I4 by reference (record), I4 size -> I4
    VNAVATAR_DISPID_SET_OVERLAY = 10,     // I2 x, y, width, height, I4 by reference (HBITMAP or null) -> I4
    VNAVATAR_DISPID_OPTION_12 = 12,       // I4 -> I4
    VNAVATAR_DISPID_OPTION_14 = 14,       // I4 -> I4
    VNAVATAR_DISPID_OPTION_20 = 20,       // I4 -> I4
    VNAVATAR_DISPID_DRAW_TO = 23,         // I4 x 9: dc, x, y, source x, source y, width, height, 0, 0 -> I4
};

#define VNAVATAR_FIGURE_CX 150    // the portrait's figure, in pixels
#define VNAVATAR_FIGURE_CY 190
#define VNAVATAR_RECORD_SIZE 116  // the user record of SetUserRecord
