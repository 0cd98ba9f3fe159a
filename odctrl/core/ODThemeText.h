// The theme's text forms, read without Windows so that they are tested on the host too:
//   colour        "#r#g#b"  decimal, missing numbers 0, each cut to 8 bits -> COLORREF
//   integer       anything else, read as atoi reads it; empty -> the default
//   point         "(x,y)"   what does not parse is 0
//   image         kind,id[,transparent,columns,rows,frames,delay]  (-1, 1, 1, 1, 0 when absent;
//                 fields 3 to 7 read as atoi, so an empty field is 0)
//   font          face,height[,weight[,charset]]  blanks around a field are dropped; height as a
//                 LOGFONT's (negative: the characters' height in pixels), 1..1000 either way;
//                 weight 0..1000 (400 when absent), charset 0..255 (134 when absent)
#pragma once

#include "vntypes.h"

#include <stdarg.h>

enum { ODIMAGE_FIELD_SIZE = 512 };   // one field of an image description, with its zero

struct ODImageDesc {
    int kind;                        // 0 a picture of the theme by number, 1 a GIF file
    char id[ODIMAGE_FIELD_SIZE];     // the number (kind 0) or the path (kind 1), as written
    int transparent;                 // -1 none, 0..3 a corner pixel, else a COLORREF
    int columns;                     // frames across the bitmap
    int rows;                        // rows of frames
    int frames;                      // frames per row the animation cycles through
    int delay;                       // milliseconds between steps
};

enum { ODFONT_FACE_SIZE = 32 };      // a LOGFONT's face name, with its zero

struct ODFontDesc {
    char face[ODFONT_FACE_SIZE];     // 1..31 bytes
    int height;                      // LOGFONT height, not 0
    int weight;                      // 0..1000
    int charset;                     // 0..255
};

// atoi's reading: leading blanks and a sign, digits up to the first other character; 0 when
// no digit comes first; NULL is 0.
int ODAtoi(const char* value);
int ODParseThemeInt(const char* value, int def);
BOOL ODParseThemePoint(const char* value, POINT* point);
// FALSE for an empty description or one of fewer than two fields.
BOOL ODParseImageDesc(const char* description, ODImageDesc* out);

// FALSE, out untouched, for an empty description, a face that is empty or too long, a
// number that is not all digits (after an optional sign for the height) or out of range, or
// more than four fields.
BOOL ODParseFontDesc(const char* description, ODFontDesc* out);

// Splits text at every separator into up to maxParts buffers of partSize bytes each (given
// after partSize as char*), in order; a longer part is cut to partSize - 1. Returns the number
// of separators plus one, also when parts were dropped; 0 for maxParts 0 or no text.
int ODSplitString(char separator, const char* text, int maxParts, int partSize, ...);
int ODSplitStringV(char separator, const char* text, int maxParts, int partSize, va_list parts);
// The same into an array of buffers.
int ODSplitStringArray(char separator, const char* text, int maxParts, int partSize, char** parts);
