// Checks of the theme's binary resources taken from a pack, read without Windows:
//   dialog template   DLGTEMPLATE or DLGTEMPLATEEX (dlgVer 1, signature 0xFFFF), its menu,
//                     class and title (0x0000 none, 0xFFFF + ordinal, or UTF-16 text), the
//                     font when DS_SETFONT, then every item on a 4-byte boundary with its
//                     class, title and creation data; the whole must lie inside the bytes.
//   cursor file       ICONDIR (0, type 2, count), 16-byte entries (width, height, colours,
//                     0, hotspot x, hotspot y, u32 size, u32 offset), the images after.
#pragma once

#include "vntypes.h"

// TRUE when bytes hold one whole template of either form.
BOOL ODCheckDialogTemplate(const BYTE* bytes, size_t size);

struct ODCursorImage {
    int width, height;      // 0 in the file means 256
    int hotX, hotY;         // hotspot
    size_t offset, size;    // the image's bytes inside the file
};
// The first image of a cursor file whose bytes lie inside it; FALSE for anything else.
BOOL ODParseCursorFile(const BYTE* bytes, size_t size, ODCursorImage* out);
